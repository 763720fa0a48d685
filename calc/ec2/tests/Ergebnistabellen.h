// Reading result tables back for the tests: a table by name, counts of a text, and small records.
#pragma once

#include "calc/ec2/B1992Adapter.h"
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

// The content of the first element of that name inside the text, whatever its attributes.
inline std::string Element(const std::string& text, const std::string& name)
{
    std::size_t von = text.find("<" + name);
    while (von != std::string::npos && text[von + name.size() + 1] != '>' && text[von + name.size() + 1] != ' ')
        von = text.find("<" + name, von + 1);
    if (von == std::string::npos)
        return "";
    const std::size_t start = text.find('>', von) + 1;
    return text.substr(start, text.find("</" + name + ">", start) - start);
}

// A 30 x 50 beam of C25/30 with two bottom bars of B550 in one group.
inline EC2Bemessung Balken()
{
    EC2Bemessung b;
    b.Bauteil = "Träger";
    b.QuerschnittTyp = "Rechteck";
    BemQuerschnitt& q = b.Querschnitt;
    q.Beton.Aendern().Teile.push_back(querschnitt::Beton(querschnitt::Rechteck(-15, -25, 15, 25)));
    q.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{-10, -20}, {10, -20}}, 3.14));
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
    // The concrete and the links carry the reduced V' = 110, the strut takes V = 120.
    q.FaktorVRdc = 80.0 / 110;
    q.FaktorDruckstrebe = 400.0 / 120;
    q.FaktorBuegel = 150.0 / 110;
    q.KeineSchubbemessung = false;
    q.Buegelname = "B1";
    q.asw2 = 5.0;
    b.Asv2 = 4.0;
    b.Asw2 = 5.0;
    b.bV2 = b.bV3 = 30;
    return b;
}

// Rectangle 30/50 under M = -100 kNm, 3 x 3.14 (d_s 2.0) at y = -20, E_s 20000, f_ctm 0.29 kN/cm², with the
// service laws and both serviceability flags; the concrete part held by the record as the check holds it.
inline EC2Bemessung Gebrauchsbalken()
{
    using namespace querschnitt;
    EC2Bemessung b;
    b.Bauteil = "Träger";
    BemQuerschnitt& q = b.Querschnitt;
    b.Beton = Beton(Rechteck(-15, -25, 15, 25), 3.0);
    b.Beton.Aendern().Material.Arbeitslinien = {ParabelRechteck(3.0), Linear(3000, false, 1), Linear(3000, true, 2)};
    b.Beton.Aendern().Material.Alpha = 1;
    b.Beton.Aendern().Material.Em = 3000;
    b.Beton.Aendern().Material.fctm = 0.29;
    BewGruppe g = Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14);
    g.Material.Arbeitslinien = {Linear(20000, true, 1), Linear(20000, true, 2)};
    g.Material.Em = 20000;
    q.Bewehrung.Aendern().Gruppen.push_back(g);
    q.Mx = -100;
    q.t = q.t0;
    b.tKurzzeit = q.t0;
    q.RissbreiteBerechnen = q.DurchbiegungBerechnen = true;
    return b;
}

// The example beam 30/60 of C30/37 (f_cd = 1.0 * 3.0 / 1.5 = 2.0) ...
inline BetonTeil TraegerBeton()
{
    BetonTeil beton = querschnitt::Beton(querschnitt::Rechteck(-15, -30, 15, 30), 3.0);
    beton.Material.Alpha = 1.0;
    return beton;
}

// ... at one place as its member record: 3 bars of 3.1416 cm² of B550 (f_yd = 55 / 1.15 = 47.826) at d = 55
// under M_Ed = 324 kNm and V_Ed (kN), strut angle 40 degrees, links of a_sw (cm²/m) at 15 cm when given.
inline B1992::Adapter Traegerstelle(double VEd, double asw)
{
    B1992::Adapter a;
    a.Ort.Aendern().KonstruktionsregelTyp = "Träger";
    a.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{-10, -25}, {0, -25}, {10, -25}}, 3.1416));
    a.MEd = 32400;
    a.V2Ed = a.V2EdRed = VEd;
    a.QuerschnittHoehe = 60;
    NeigungDaten& g = a.Reihen.Aendern().Gesamt;
    g.Theta = 40;
    if (asw > 0) {
        g.Winkel = 90;
        g.AsZ = asw;
        g.Abstand = 15;
        g.Name = "B1";
    }
    return a;
}

}  // namespace ergebnis
