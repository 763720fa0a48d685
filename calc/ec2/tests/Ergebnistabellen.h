// Reading result tables back for the tests: a table by name, counts of a text, and a small record.
#pragma once

#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <string>

namespace ergebnis {

// The first table of that name, "" when there is none.
inline std::string Tabelle(const std::string& text, const std::string& name)
{
    const std::size_t von = text.find("<Erg Name='" + name + "'");
    if (von == std::string::npos)
        return "";
    return text.substr(von, text.find("</Erg>", von) + 6 - von);
}

inline int Anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + teil.size()))
        ++n;
    return n;
}

// The content of the first element of that name inside the text.
inline std::string Element(const std::string& text, const std::string& name)
{
    const std::size_t von = text.find("<" + name + ">");
    if (von == std::string::npos)
        return "";
    const std::size_t start = von + name.size() + 2;
    return text.substr(start, text.find("</" + name + ">", start) - start);
}

// A 30 x 50 beam of C25/30 with two bottom bars of B550 in one group.
inline EC2Bemessung Balken()
{
    EC2Bemessung b;
    b.Bauteil = "Träger";
    b.QuerschnittTyp = "Rechteck";
    BemQuerschnitt& q = b.Querschnitt;
    q.Beton.Teile.push_back(querschnitt::Beton(querschnitt::Rechteck(-15, -25, 15, 25)));
    q.Bewehrung.Gruppen.push_back(querschnitt::Staebe({{-10, -20}, {10, -20}}, 3.14));
    q.Ac = 1500;
    q.d = 45;
    return b;
}

// A beam with shear links and torsion, every table at the given level.
inline EC2Bemessung Schubbalken(int stufe)
{
    EC2Bemessung b = Balken();
    for (int& s : b.Schalter)
        s = stufe;
    BemQuerschnitt& q = b.Querschnitt;
    q.V1 = 120;
    q.V1Strich = 110;
    q.VRdcErgebnis = 80;
    q.VRdmax = 400;
    q.VRds1 = 150;
    q.FaktorVRdc = 0.667;
    q.FaktorDruckstrebe = 3.64;
    q.FaktorBuegel = 1.25;
    q.KeineSchubbemessung = false;
    q.Buegelname = "B1";
    q.asw2 = 5.0;
    b.Asv2 = 4.0;
    b.Asw2 = 5.0;
    b.bV2 = b.bV3 = 30;
    return b;
}

}  // namespace ergebnis
