// The effective section of a class-4 metal member: a copy of the gross section whose outline is the
// reduced one, its values and point lists recomputed from that outline.
#pragma once

#include "calc/sections/berQuer.h"

// A new section of basis's kind with outline umriss; name, type, torsion constant, fire factor and class
// stay basis's. The caller owns it.
berQuer* QuerschnittMitUmriss(const berQuer& basis, const B2dRegion& umriss);
