// A section outline as the rings of one face: the outer ring first, then
// the holes, which the prism swept from the outer ring loses.
#pragma once

#include "geometry/B3dMatrix.h"
#include "drawing/KoerperQuerschnitt.h"

#include <string>
#include <vector>

class SolSolid;

// Splits the points by ring number; false with the reason when the rings
// cannot form one face (too few points, a ring outside the outer ring).
bool SectionRings(const KoerperPunkte& points, std::vector<KoerperPunkte>& rings, std::string& fehler);
// The prism of the outer ring placed by frame and swept by the vector, less the holes.
bool SweepRings(const std::vector<KoerperPunkte>& rings, const B3dMatrix& frame, B3dPoint sweep, SolSolid& solid);
