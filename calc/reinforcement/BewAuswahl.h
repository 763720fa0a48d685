// The working record of one selection task: the parameters of the choice,
// the loaded list, the reference data of the placement and the segment data
// of the length adjustment. Each user makes its own; copies share nothing.
#pragma once

#include "calc/reinforcement/WahlListe.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <map>

struct BewAuswahl {
    // Flag word of the selection mode (1, 2, 4, 8, 16, 32).
    int Modus = 0;
    WahlListe Liste;
    // Required area the choice must cover (cm², per metre or in total).
    double Aserf = 0;
    double maxds = 0;
    // Raised to the chosen diameter by the choice for one layout.
    double minds = 0;
    double maxs = 0;
    // Smallest clear spacing: a spacing must reach mins + ds.
    double mins = 0;
    double Mindestanzahl = 0;
    double Breite = 0;
    double Hoehe = 0;
    // Provided minus required area of the current candidate.
    double Ueberschuss = 0;
    // Layout the requirement is for.
    Ttext VerlName;
    int Anzahl = 0;
    // The area is that of a mesh's cross direction.
    bool Quer = false;
    // Shift factors of a layout; below 1e-10 an axis is off.
    B3dPoint Faktor;
    // Point of the member section towards which growing bars move.
    B3dPoint Referenzpunkt;
    B3dPoint VerlBeginn;
    B3dPoint VerlEnde;
    // Length of the start segment the requirement gives; 0: none.
    double Laenge = 0;
    bool BeginnGleichEnde = false;
    double LaengeVorn = 0;
    double LaengeNach = 0;
    // "Add" or "Rem" for an angle hook at that end, else empty.
    Ttext WinkelhakenVorn;
    Ttext WinkelhakenNach;
    Ttext DirBeginn;
    Ttext DirEnde;
    int SegmentBeginn = 0;
    int SegmentEnde = 0;
    double ZulBeginn = 0;
    double ZulEnde = 0;
    // Leg index -> length limit.
    std::map<int, double> SegmentGrenzen;
    // Spacing grid: a spacing counts only when Raster / spacing is whole; 0: none.
    double Raster = 0;
};
