// The self-weight rows of a retaining wall: foundation body and wall stem.
#pragma once

#include "calc/ec7/StuetzmauerDaten.h"
#include "calc/statics/GrundbauLast.h"
#include "geometry/B2dPoint.h"

#include <vector>

// Marks a row as the wall's self weight "EG", a permanent load every
// combination of the wall names; the soil standing on the foundation moves
// with the wall and takes the same factors.
void AlsEigengewicht(GrundbauLast& last);

// Appends "EG" of the foundation (Art 0), then of the stem (Art 1), to both
// lists; the levers are taken from the base centre (outline points 0 and 9).
int StuetzmauerEigengewicht(const StuetzmauerDaten& daten, const std::vector<B2dPoint>& kontur,
                            const std::vector<B2dPoint>& wand, const std::vector<B2dPoint>& fundament,
                            std::vector<GrundbauLast>& aeussere, std::vector<GrundbauLast>& innere);
