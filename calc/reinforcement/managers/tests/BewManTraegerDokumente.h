// Beam documents the manager tests and benchmarks edit: sections, bars and stirrups placed in them.
#pragma once

#include "BewManDokumente.h"

#include <string>

// A 30/50 section and, for the required areas, the member S1 on it.
inline const std::string kQuerschnitte =
    "<Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand><b>30</b><h>50</h>"
    "</Zustand></Querschnitt><Querschnitt Name='Q2'><Zustand><b>30</b><h>60</h>"
    "<VerschiebungY>5</VerschiebungY><VerschiebungZ>-2</VerschiebungZ></Zustand>"
    "</Querschnitt></Querschnitte><Stäbe><Stab Name='S1' Querschnitt='Q1'/></Stäbe>";

inline void Durchmesser(Bewehrung& b, double ds)
{
    WahlListeEintrag e;
    e.Name.fmtcpy("%g", ds * 10);
    e.ds = ds;
    e.As = 3.14159265 * ds * ds / 4;
    b.SetEisenDefinition(e);
}

// A straight longitudinal bar of n bars from y to y2 at height z.
inline Bewehrung Stab(const char* name, const char* seite, const char* bezug, double ds, double y, double y2, double z,
                      int n = 3)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", name, "Wahl", bezug);
    b.Funktion = 1;
    b.Darstellung = seite;
    Durchmesser(b, ds);
    b.ClearVerlegungen();
    BewVerlegungCreate(b, "Einzel");
    BewVerlegung& v = *b.Verlegungen[0].get();
    v.Achse.Stab = "S1";
    v.SetAnzahl(n);
    v.Strecke.von = {0, y, z};
    v.Strecke.bis = {0, y2, z};
    return b;
}

// A stirrup of ds 1 whose layout starts at (y, z), outside 24 x 44.
inline Bewehrung Buegel(const char* bezug, double y, double z, double haken = 135)
{
    Bewehrung b = Vorlagenbewehrung("Schubbügel", "S", "Wahl", bezug);
    Durchmesser(b, 1);
    BewBiegeform& f = *b.Eisen->Laengs.Biegeform.get();
    f.SetMasseBuegel(24, 44, 10, haken, 1);
    BewVerlegung& v = *b.Verlegungen[0].get();
    v.Strecke.von = {0, y, z};
    v.Strecke.bis = {400, y, z};
    return b;
}

// Web side bars of ds 1.2 in upright rows at y -10.4 and 10.4 from z zu to zo, spacing 15.
inline Bewehrung Steg(const char* bezug, double zu, double zo)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "W", "Wahl", bezug);
    b.Funktion = 2;
    Durchmesser(b, 1.2);
    BewVerlegung& v = *b.Verlegungen[0].get();
    v.Achse.Stab = "S1";
    v.SetAbstand(15);
    v.Strecke.von = {50, -10.4, zu};
    v.Strecke.bis = {50, -10.4, zo};
    b.AddVerlegung(v);
    b.Verlegungen[1]->Strecke.von.y = b.Verlegungen[1]->Strecke.bis.y = 10.4;
    return b;
}
