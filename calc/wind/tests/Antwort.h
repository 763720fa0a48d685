// The answer of the wind evaluation read back for the tests: zones with their values and shells.
#pragma once

#include "calc/wind/Geos.h"
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Seitendokument.h"
#include "xml/XMLParser.h"

#include <map>
#include <string>
#include <vector>

namespace wind::test {

struct Schale {
    std::string Area, Cx, Cy;
    Ring Punkte;
    std::vector<Ring> Loecher;
};

struct Antwortbereich {
    std::map<std::string, std::string> Attribute;
    std::map<std::string, std::map<std::string, std::string>> Werte;  // Bereich1..4 → attributes
    std::vector<Schale> Schalen;
};

struct Antwort {
    std::map<std::string, std::string> Wurzel;
    std::vector<Antwortbereich> Bereiche;
    std::string LetztesKind;
    std::string Fehlertext;
};

inline std::map<std::string, std::string> Attribute(XMLParser& d, std::initializer_list<const char*> namen)
{
    std::map<std::string, std::string> a;
    for (const char* n : namen)
        a[n] = d.GetAttribute(n);
    return a;
}

inline Ring Punkte(XMLParser& d)
{
    Ring r;
    while (d.FindElement("p"))
        r.push_back({TextToDouble(d.GetAttribute("x")), TextToDouble(d.GetAttribute("y"))});
    return r;
}

inline Antwort LeseAntwort(const std::string& text)
{
    Antwort a;
    XMLParser d;
    d.SetDocument(text.c_str());
    d.FindElement("mavrost");
    a.Wurzel = Attribute(d, {"Typ", "Info", "Bezeichnung"});
    d.IntoElement();
    while (d.FindElement()) {
        a.LetztesKind = d.GetTagName();
        if (a.LetztesKind == "Fehler")
            a.Fehlertext = d.GetAttribute("Text");
        if (a.LetztesKind != "Bereich")
            continue;
        Antwortbereich& b = a.Bereiche.emplace_back();
        b.Attribute = Attribute(d,
                                {"Name", "Lage", "Höhe", "Streifen", "Kriterium", "GrafikID", "Bezeichnung", "Dir",
                                 "Lastfall", "Fx", "Fy", "Fz", "Px", "Py", "Pz"});
        d.IntoElement();
        while (d.FindElement()) {
            const std::string tag = d.GetTagName();
            if (tag.rfind("Bereich", 0) == 0) {
                b.Werte[tag] = Attribute(d, {"Anströmrichtung", "Bezeichnung", "id", "Wert", "Neigung"});
            } else if (tag == "shell") {
                Schale& s = b.Schalen.emplace_back();
                d.IntoElement();
                d.FindElement("Centroid");
                s.Cx = d.GetAttribute("x");
                s.Cy = d.GetAttribute("y");
                s.Area = d.FindFirstElementData("Area");
                s.Punkte = Punkte(d);
                d.ResetCurrentPosition();
                while (d.FindIntoElement("hole")) {
                    s.Loecher.push_back(Punkte(d));
                    d.OutOfElement();
                }
                d.OutOfElement();
            }
        }
        d.OutOfElement();
    }
    return a;
}

// The answer of one request on a document given as text.
inline Antwort Auswerten(const std::string& dokument, const Detailstufenanfrage& anfrage)
{
    XMLParser d = Dokument(dokument);
    WLAuswertung w;
    return LeseAntwort(w.addDetailstufen(d, anfrage));
}

inline double Zahl(const std::string& text)
{
    return TextToDouble(text);
}

}  // namespace wind::test
