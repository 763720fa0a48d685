// One prismatic volume of the body model: a section swept along an axis.
#pragma once

#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "drawing/KoerperQuerschnitt.h"
#include "kernel/text.h"

#include <string>
#include <vector>

class SolSolid;

class KoerperVolumen {
public:
    // Both outlines into 3-D on the true axis; false when the axis is missing.
    bool PlaceSections(bool quarterTurn);
    void ComputeBounds();
    // view codes 0..5; the volume is visible when its extent along the view axis meets [low, high].
    void UpdateCutVisibility(int viewCode, double low, double high);
    bool SameOutline() const;
    // Places the outlines and sweeps the start section along the axis; on failure the reason.
    bool BuildSolid(bool quarterTurn, SolSolid& solid, std::string& fehler);
    Ttext ToXML() const;

    Ttext Name;
    Ttext Startquerschnitt;
    KoerperPunkte Start;
    Ttext Endquerschnitt;
    KoerperPunkte Ende;
    Ttext Aggregat;
    std::vector<B3dPoint> Pfad;
    double MaxX = 0, MaxY = 0, MaxZ = 0, MinX = 0, MinY = 0, MinZ = 0;
    bool Sichtbar = true;

private:
    // Section frame at origin, (x, y, z) -> origin + x v + y u + z w, with the quarter turn.
    B3dMatrix Frame(B3dPoint origin, bool quarterTurn) const;
};

// The rotation (x, y, z) -> (y, -x, z) of a quarter turn.
B3dMatrix QuarterTurn();
