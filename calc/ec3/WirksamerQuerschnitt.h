// The effective section of a class-4 metal member: a copy of the gross section whose outline is the
// reduced one, its values and point lists recomputed from that outline; and the gross outline it is cut from.
#pragma once

#include "calc/sections/berQuer.h"

#include <memory>

// The gross outline of one section and state as every effective section starts from it: counter-clockwise, with
// its box and centroid. Made once when the section is read; every place's check shares it.
struct Bruttoumriss {
    B2dRegion region;
    B2dPoint max, min, schwerpunkt;
    double flaeche = 0;
};
std::shared_ptr<const Bruttoumriss> BruttoumrissVon(const B2dRegion& umriss);

// A new section of basis's kind with outline umriss; name, type, torsion constant, fire factor and class
// stay basis's. The caller owns it.
berQuer* QuerschnittMitUmriss(const berQuer& basis, const B2dRegion& umriss);
