#pragma once
// Degree-to-radian factors of the concrete formulas: the short pi some clauses were first written with, and the
// full one.

#include "geometry/Angles.h"

namespace Betonwinkel {

// The pi of the punching and strut clauses, kept so their results stay as they were tabulated.
inline constexpr double piKurz = 3.14159265359;
inline constexpr double radProGradKurz = piKurz / 180.0;
inline constexpr double radProGrad = angles::radiansPerDegree;

}  // namespace Betonwinkel
