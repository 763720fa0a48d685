#pragma once
// The one zero test of the concrete code: the formulas, the section design and punching.

#include <cmath>

namespace BetonTol {

// Zero test of lengths, areas, forces, stresses and strains: far below any value a section or a
// slab carries, far above the rounding of sums over a few hundred strips.
inline constexpr double null = 1e-10;
inline bool istNull(double v)
{
    return std::fabs(v) < null;
}

}  // namespace BetonTol
