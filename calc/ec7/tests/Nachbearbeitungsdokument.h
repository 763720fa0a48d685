// A foundation component for the post-processing: a pad 200 × 200 cm, the check entries "B"
// (flexural) and "C" (characteristic) of the state GZT, the punching results of combination K, and the
// base-pressure records the test puts into each entry.
#pragma once

#include "calc/ec7/GrundbauModell.h"

#include <string>

namespace ec7test {

// Pad 200 × 200 cm, column 40/40 at the centre; R_z at (e_b, e_l).
inline std::string Sohldruck(double R, double e_b, double e_l, int art = 0)
{
    GrundbauModell m;
    m.Fundamentform = art;
    m.LaengeX = m.LaengeY = 200;
    m.c1 = m.c2 = 40;
    m.k_G = 1.0 / 6;
    m.k_Q = 1.0 / 9;
    m.Koecher = {100, 60, 80, 40, 0, 0, 250, 0, 0, 120};
    m.ResGesamt.Fz = m.ResStaendig.Fz = R;
    m.ResGesamt.e_b = m.ResStaendig.e_b = e_b;
    m.ResGesamt.e_l = m.ResStaendig.e_l = e_l;
    m.RechnerischeFlaeche();
    m.Druckzonen();
    m.Sohldruck();
    return static_cast<const char*>(m.StatikSohldruckToXML("G,Q", "2"));
}

inline std::string Dokument(const std::string& biege, const std::string& charakteristisch,
                            const std::string& querschnitte = "")
{
    return "<mavrost>" + querschnitte +
        "<Plattensystem Typ='Punkt' Art='Fundament'><LängeX>200</LängeX><LängeY>200</LängeY><h>50</h>"
        "<c1>40</c1><c2>40</c2></Plattensystem>"
        "<Nachweise Name='EC7'><Zustand Name='GZT'>"
        "<Nachweis Name='B' Typ='BiegeSchub' Kombination='K' Dir='2' MinMax='Max'/>"
        "<Nachweis Name='C' Typ='Charakteristisch' Kombination='K' Dir='2' MinMax='Max'/></Zustand></Nachweise>"
        "<Durchstanzen><Pos><Seite><Zustand><Statik><Kombination Name='K'>"
        "<Erg Typ='F' Dir='1'><Max Typ='G,Q' MaxMin='2'>500</Max></Erg>"
        "<Erg Typ='M' Dir='2'><Max Typ='G' MaxMin='2'>5000</Max></Erg>"
        "<Erg Typ='M' Dir='3'><Max Typ='Q' MaxMin='2'>-3000</Max></Erg>"
        "</Kombination></Statik></Zustand></Seite></Pos></Durchstanzen>"
        "<Grundbau><Zustand Name='GZT'><Nachweis Name='P'><Nachweis Name='B'>" +
        biege + "</Nachweis><Nachweis Name='C'>" + charakteristisch +
        "</Nachweis></Nachweis></Zustand></Grundbau></mavrost>";
}

}  // namespace ec7test
