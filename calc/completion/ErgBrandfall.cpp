#include "calc/completion/ErgBrandfall.h"

#include "calc/checkbase/Fehler.h"
#include "calc/completion/Brandfalltabelle.h"
#include "calc/completion/DokumentWerte.h"
#include "calc/completion/Temperaturverlauf.h"
#include "calc/sections/berQuerCreate.h"
#include "platform/Daten.h"
#include "xml/ArbeitsXML.h"

#include <memory>

namespace {

// The section factor below which EN 1993-1-2 takes 10 1/m.
constexpr double kAmVMin = 10;

// Only a state listed under Zustände with Typ "Brand" is a fire state.
bool IstBrandZustand(XMLParser& doc, const std::string& name)
{
    doc.SavePosition("tmpIstBrandZustand");
    const bool brand =
        doc.FindElementWhere("/mavrost/Zustände/Zustand", "Name", name) && doc.GetAttribute("Typ") == "Brand";
    doc.RestorePosition("tmpIstBrandZustand");
    return brand;
}

// Appends the child to the current element unless it has one of that name.
void FuegeHinzu(XMLParser& doc, const char* name, double wert)
{
    doc.ResetChildPosition();
    if (!doc.FindChildElement(name))
        erg::HaengeKindAn(doc, std::string("<") + name + ">" + erg::Sechsstellig(wert) + "</" + name + ">");
}

void Ersetze(XMLParser& doc, const char* name, double wert)
{
    doc.ResetChildPosition();
    while (doc.FindChildElement(name))
        doc.RemoveChildElement();
    FuegeHinzu(doc, name, wert);
}

struct Werkstoff {
    std::string Norm;
    std::string Name;
    double fu = 0;
    double fy = 0;
    double E = 0;
    bool stahl() const { return Norm == "1993-1-1" || Norm == "1993-1-4"; }
};

Werkstoff LiesWerkstoff(XMLParser& doc)
{
    Werkstoff w;
    doc.SavePosition("tmpLiesWerkstoff");
    if (doc.FindElement("/mavrost/Materialien/Material")) {
        w.Norm = doc.GetAttribute("Norm");
        w.Name = doc.GetAttribute("Name");
        if (doc.IntoElement() && doc.FindElement())
            w.E = TextToDouble(erg::KindDaten(doc, "E_Modul"));
    }
    if (doc.FindElementWhere("/mavrost/Materialien/Material", "Name", w.Name) && doc.IntoElement() &&
        doc.FindElement("Zustand")) {
        w.fu = TextToDouble(erg::KindDaten(doc, "fu"));
        w.fy = TextToDouble(erg::KindDaten(doc, "fy"));
    }
    doc.RestorePosition("tmpLiesWerkstoff");
    return w;
}

// Heats every section state of a fire state; the answer is the temperature of the last one (0 without).
double Querschnittstemperaturen(XMLParser& doc, const Werkstoff& w, std::string& fehler)
{
    double T = 0;
    doc.SavePosition("tmpQuerschnittstemperaturen");
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement()) {
        while (doc.FindElement("Querschnitt")) {
            const std::string typ = doc.GetAttribute("Typ");
            doc.IntoElement();
            while (doc.FindElement("Zustand")) {
                std::unique_ptr<berQuer> q(berQuerCreate(typ.c_str()));
                if (!q)
                    continue;
                q->FromXML(doc);
                const std::string zustand = doc.GetAttribute("Name");
                if (IstBrandZustand(doc, zustand)) {
                    double amv = q->AmV;
                    if (amv != 0 && amv < kAmVMin)
                        amv = kAmVMin;
                    FuegeHinzu(doc, "UA", amv);
                    Temperaturverlauf verlauf;
                    verlauf.AmV = amv;
                    // A shape without a shadow factor is heated unshadowed, not kept cold.
                    verlauf.Schattenfaktor = q->AmVFactor != 0 ? q->AmVFactor : 1.0;
                    verlauf.Feuerwiderstandsdauer = TextToDouble(erg::KindDaten(doc, "Brandschutz"));
                    if (verlauf.Berechne(w.Norm)) {
                        T = verlauf.Ergebnis;
                        FuegeHinzu(doc, "Temperatur", T);
                    } else {
                        fehler +=
                            FehlerElement("Die Feuerwiderstandsdauer von " + erg::KindDaten(doc, "Brandschutz") +
                                          " min im Zustand '" + zustand + "' liegt über der berechneten Branddauer.");
                    }
                }
                if (q->AmVFactor != 0)
                    FuegeHinzu(doc, "ksh", q->AmVFactor);
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpQuerschnittstemperaturen");
    return T;
}

// The table Typ of a steel: a stainless steel is named by its steel number.
std::string TabellenTyp(const Werkstoff& w)
{
    if (w.Norm != "1993-1-4")
        return w.Name;
    const size_t blank = w.Name.find(' ');
    return blank == std::string::npos || blank == 0 ? w.Name : w.Name.substr(0, blank);
}

bool StahlWerte(XMLParser& doc, const Werkstoff& w, const BrandfallTabelle& zeilen, double T, std::string& fehler)
{
    const BrandfallEintrag k = InterpoliereStahl(zeilen, T);
    double ky = k.ky_Theta;
    if (k.k2_Theta != 0) {
        if (w.fy <= 0) {
            fehler += FehlerElement("Die Streckgrenze fy des Materials '" + w.Name + "' fehlt für den Brandfall.");
            return false;
        }
        ky = (k.k0p_Theta * w.fy + k.k2_Theta * (k.ku_Theta * w.fu - k.k0p_Theta * w.fy)) / w.fy;
    }
    Ersetze(doc, "E_Modul", w.E * k.kE_Theta);
    FuegeHinzu(doc, "ky_Theta", ky);
    FuegeHinzu(doc, "kp_Theta", k.kp_Theta);
    FuegeHinzu(doc, "kp_Theta_4", k.kp_Theta_4);
    FuegeHinzu(doc, "kE_Theta", k.kE_Theta);
    return true;
}

void AluWerte(XMLParser& doc, const BrandfallTabelle& zeilen, double T)
{
    const BrandfallEintrag kalt = InterpoliereAlu(zeilen, 20);
    const BrandfallEintrag k = InterpoliereAlu(zeilen, T);
    Ersetze(doc, "E_Modul", k.Eal_Theta / 10);
    FuegeHinzu(doc, "ky_Theta", k.ky_Theta);
    FuegeHinzu(doc, "E_Modul_stabil", kalt.Eal_Theta / 10);
}

}  // namespace

Ttext ErgaenzeBrandfallTabelle(XMLParser& doc, const platform::DatenDatei& stahlTabelle)
{
    std::string fehler;
    const Werkstoff w = LiesWerkstoff(doc);
    const double T = Querschnittstemperaturen(doc, w, fehler);
    if (T == 0)
        return Ttext(fehler.c_str());
    BrandfallTabelle zeilen;
    if (w.stahl()) {
        XMLParser tabellen;
        if (!stahlTabelle.fehler.empty())
            fehler += FehlerElement(stahlTabelle.fehler);
        else if (!tabellen.Load(stahlTabelle.pfad.c_str()) || !LeseStahlTabelle(tabellen, zeilen, TabellenTyp(w)))
            fehler += FehlerElement("Die Brandfalltabelle für '" + w.Name + "' fehlt in " +
                                    stahlTabelle.pfad.filename().string() + ".");
    } else if (!LeseAluTabelle(doc, zeilen, "/mavrost/Materialien/Material/TabBrandfall/Tabelle")) {
        fehler += FehlerElement("Das Material '" + w.Name + "' hat keine Brandfalltabelle.");
    }
    if (zeilen.empty())
        return Ttext(fehler.c_str());
    doc.SavePosition("tmpErgaenzeBrandfallTabelle");
    if (doc.FindElement("/mavrost/Materialien/Material") && doc.IntoElement()) {
        while (doc.FindElement("Zustand")) {
            if (!IstBrandZustand(doc, doc.GetAttribute("Name")))
                continue;
            if (w.stahl()) {
                if (!StahlWerte(doc, w, zeilen, T, fehler))
                    break;
            } else {
                AluWerte(doc, zeilen, T);
            }
        }
    }
    doc.RestorePosition("tmpErgaenzeBrandfallTabelle");
    return Ttext(fehler.c_str());
}

Ttext ErgaenzeBrandfall(ArbeitsXML& arbeit)
{
    return ErgaenzeBrandfallTabelle(arbeit, platform::DatenDateiFinden("DatenBank\\Tabelle Brandfall EC3.xml"));
}
