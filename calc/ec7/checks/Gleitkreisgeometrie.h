// The geometry of one slip circle of the slope-failure search: entry and exit on the terrain, the slice
// boundaries with their slip points, the five bodies above the slip surface, the slices with their weights and
// loads, and the moments of the wall loads about the centre.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"
#include "calc/ec7/checks/GleitkreisErgebnis.h"

// What every circle of one search takes of the model [degrees, kN/m², kN/m³, cm].
struct Gleitkreisboden {
    double thetaL = 0;  // slip-plane inclination of the passive wedge (air side)
    double thetaE1 = 0, thetaE2 = 0;  // of the active wedge against the first and the second earth-side edge
    double phiUeber = 0, phiUnter = 0;  // design friction angles above and below the base underside
    double c = 0;  // design cohesion below the base underside
    double gammaUeber = 0, gammaUnter = 0, gammaBeton = 0;
    double lamBreite = 0;  // largest slice width
};

// A wall the search can draw circles for: ten outline points and terrain on both sides; otherwise
// std::invalid_argument saying what it lacks.
void PruefeStuetzmauer(const StuetzmauerModell& wand);

// The cuts of the five bodies by the vertical through each slice boundary, which only the drawing shows: the search
// makes them for the governing circle alone.
void Grenzschnitte(GleitkreisErgebnis& r);

// Fills r for the circle through the heel's bottom corner whose centre lies by versatz from the middle of the base
// at the height of the stem's top, up to the slices' forces (the iteration's) and the boundaries' cuts:
// everything else of r is set anew, its lists keep their storage. A wall with fewer than ten outline points or
// without terrain on a side, a circle that misses the first terrain edge of a side and a slice boundary without a
// slip point throw std::invalid_argument saying why.
void Gleitkreisgeometrie(const StuetzmauerModell& wand, const Gleitkreisboden& boden, B2dPoint versatz,
                         GleitkreisErgebnis& r);

// The cut of a body by the vertical line at x: of three meetings the second and third, else the first two; an
// all-zero cut when it meets the body fewer than twice.
LamellenSchnitt SchneideKoerper(const std::vector<Strecke>& koerper, double x);
