// Small wind-page documents for the tests: zones and forces of one form, outlines given as numbers.
#pragma once

#include "calc/wind/WLAuswertung.h"

#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace wind::test {

using Eckpunkte = std::vector<std::pair<std::string, std::string>>;

struct Flaechenangabe {
    Flaechenangabe(Eckpunkte punkte, std::string dir = "0", std::string lage = "D", std::string seite = "oben")
        : Punkte(std::move(punkte)), Dir(std::move(dir)), Lage(std::move(lage)), Seite(std::move(seite))
    {
    }
    Eckpunkte Punkte;  // x and y as the page writes them
    std::string Dir;
    std::string Lage;
    std::string Seite;
};

inline std::string Z(double v)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}

inline Flaechenangabe Rechteck(double x0, double y0, double x1, double y1, std::string dir = "0",
                               std::string seite = "oben", std::string lage = "D")
{
    return Flaechenangabe(Eckpunkte {{Z(x0), Z(y0)}, {Z(x1), Z(y0)}, {Z(x1), Z(y1)}, {Z(x0), Z(y1)}}, dir, lage, seite);
}

struct Druckangabe {
    Druckangabe(std::string typ, double w_, std::string id_ = "1", std::string phi = "")
        : Typ(std::move(typ)), w(w_), id(std::move(id_)), Phi(std::move(phi))
    {
    }
    std::string Typ;  // coefficient and load case
    double w;
    std::string id;
    std::string Phi;  // written only when given
};

// A zone (pressure branch) or a force zone (force branch) with its areas.
struct Bereichsangabe {
    Bereichsangabe(std::string name, std::string bezeichnung, std::vector<Druckangabe> druecke,
                   std::vector<Flaechenangabe> flaechen, std::string neigung = "0")
        : Name(std::move(name)),
          Bezeichnung(std::move(bezeichnung)),
          Druecke(std::move(druecke)),
          Flaechen(std::move(flaechen)),
          Neigung(std::move(neigung))
    {
    }
    std::string Name;
    std::string Bezeichnung;
    std::vector<Druckangabe> Druecke;
    std::vector<Flaechenangabe> Flaechen;
    std::string Neigung;
};

struct Kraftangabe {
    int Lastfall = 1;
    double F = 0;
    double Winkel = 0;
};

struct Kraftbereichsangabe {
    std::string Name;
    std::vector<Kraftangabe> Kraefte;
    std::vector<Flaechenangabe> Flaechen;
};

inline void Flaechen(std::ostringstream& s, const std::vector<Flaechenangabe>& flaechen)
{
    for (const Flaechenangabe& f : flaechen) {
        s << "<Fläche Dir=\"" << f.Dir << "\" Lage=\"" << f.Lage << "\" Seite=\"" << f.Seite << "\"><Koordinaten>";
        for (const auto& [x, y] : f.Punkte)
            s << "<Punkt><x>" << x << "</x><y>" << y << "</y></Punkt>";
        s << "</Koordinaten></Fläche>";
    }
}

// werte: the children of /mavrost/Formen/Form/Werte; formTyp: /mavrost/Formen/Form/Typ.
inline std::string Seitendokument(const std::vector<Bereichsangabe>& bereiche, const std::string& formName = "Dach",
                                  const std::string& formTyp = "Flachdach", const std::string& werte = "",
                                  const std::string& ergebnisTyp = "", int ze = 600)
{
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><mavrost><Formen><Form><Typ>" << formTyp << "</Typ><Werte>"
      << werte << "</Werte></Form></Formen><WLErgebnis><Ort><Form Name=\"" << formName << "\" Typ=\"" << ergebnisTyp
      << "\" Bezeichnung=\"Flachdach\"><Höhe><Streifen>1</Streifen><ze>" << ze << "</ze><Richtung>";
    for (const Bereichsangabe& b : bereiche) {
        s << "<Bereich Name=\"" << b.Name << "\" Bezeichnung=\"" << b.Bezeichnung << "\" Neigung=\"" << b.Neigung
          << "\">";
        for (const Druckangabe& d : b.Druecke) {
            s << "<Winddruck Typ=\"" << d.Typ << "\" id=\"" << d.id << "\"><w>" << Z(d.w) << "</w>";
            if (!d.Phi.empty())
                s << "<Phi>" << d.Phi << "</Phi>";
            s << "</Winddruck>";
        }
        Flaechen(s, b.Flaechen);
        s << "</Bereich>";
    }
    s << "</Richtung></Höhe></Form></Ort></WLErgebnis></mavrost>";
    return s.str();
}

inline std::string Kraftdokument(const std::vector<Kraftbereichsangabe>& bereiche, const std::string& formName,
                                 const std::string& formTyp, const std::string& werte, const std::string& ergebnisTyp,
                                 const std::string& bezeichnung = "Dach")
{
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><mavrost><Formen><Form><Typ>" << formTyp << "</Typ><Werte>"
      << werte << "</Werte></Form></Formen><WLErgebnis><Ort><Form Name=\"" << formName << "\" Typ=\"" << ergebnisTyp
      << "\"><Höhe><Windkraft Bezeichnung=\"" << bezeichnung << "\">";
    for (const Kraftbereichsangabe& b : bereiche) {
        s << "<Bereich Name=\"" << b.Name << "\">";
        for (const Kraftangabe& k : b.Kraefte)
            s << "<Winddruck Lastfall=\"" << k.Lastfall << "\"><F>" << Z(k.F) << "</F><Winkel>" << Z(k.Winkel)
              << "</Winkel></Winddruck>";
        Flaechen(s, b.Flaechen);
        s << "</Bereich>";
    }
    s << "</Windkraft></Höhe></Form></Ort></WLErgebnis></mavrost>";
    return s.str();
}

inline XMLParser Dokument(const std::string& text)
{
    XMLParser d;
    d.SetDocument(text.c_str());
    return d;
}

// A request of the zone branch for one pair, direction "0", load case "1", coefficient "e10".
inline Detailstufenanfrage Zonenanfrage(std::vector<Detailstufe> stufen, std::vector<std::string> seite = {"oben"})
{
    return {std::move(stufen), {"0"}, false, {"e10"}, "D", std::move(seite), {"1"}, {}, "", "Dach"};
}

}  // namespace wind::test
