// Reinforcement items for the completion tests: straight bars laid out as single bars on a member.
#pragma once

#include "calc/reinforcement/BewehrungXML.h"
#include "geometry/B3dPoint.h"
#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bewtest {

inline std::string Zahl(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

inline std::string Punkt(const std::string& name, B3dPoint p)
{
    std::string t = "<";
    t += name;
    t += "><x>" + Zahl(p.x) + "</x><y>" + Zahl(p.y) + "</y><z>" + Zahl(p.z) + "</z></";
    t += name;
    return t + ">";
}

// A layout of single bars from von to bis on the member.
struct Lage {
    B3dPoint von;
    B3dPoint bis;
    int anzahl = 2;
    const char* stab = "S1";
    double aserf = 0;
};

inline std::string Verlegung(const std::string& name, const Lage& l)
{
    std::string anzahl = std::to_string(l.anzahl);
    return "<Verlegung Name='" + name + "' Typ='Einzel' Aserf='" + Zahl(l.aserf) + "'><Stab>" + l.stab +
        "</Stab><Anzahl>" + anzahl + "</Anzahl><Strecke>" + Punkt("von", l.von) + Punkt("bis", l.bis) +
        "</Strecke></Verlegung>";
}

// An item of straight bars of the given length (ds 1.2, As 1.131, steel "B550"); its layouts are named V1, V2, …
inline std::string Item(const std::string& name, const std::string& attribute, const std::vector<Lage>& lagen,
                        double laenge = 100)
{
    std::string t = "<Bewehrung Name='" + name + "' " + attribute +
        "><Eisen Name='12' Typ='Stab' Liste='Stäbe' Material='B550'><Stab Typ='Längs'><Definition><ds>1.2</ds>"
        "<As>1.131</As></Definition><Biegeform Typ='Gerade'><Länge Typ='Gerade'>" +
        Zahl(laenge) + "</Länge></Biegeform></Stab></Eisen>";
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        std::string name = "V";
        name += std::to_string(i + 1);
        t += Verlegung(name, lagen[i]);
    }
    return t + "</Bewehrung>";
}

inline Bewehrungsanordnung Anordnung(const std::string& items)
{
    CMarkupSTL doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost><Bewehrungsanordnung>" + items + "</Bewehrungsanordnung></mavrost>"));
    Bewehrungsanordnung a;
    EXPECT_TRUE(BewehrungsanordnungFromXML(doc, a).empty());
    return a;
}

}  // namespace bewtest
