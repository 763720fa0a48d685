#pragma once
// The reinforcement model's tolerances, stated once; lengths in cm, angles in degrees.

namespace BewTol {

// Zero test of lengths, spacings, diameters, shift factors and bend angles: far below any
// dimension a bar schedule shows (millimetres), far above the rounding of a few metres.
inline constexpr double zero = 1e-10;

// A bar counts as inside the member's section box this far outside it: a millimetre.
inline constexpr double box = 0.1;

// Two provided areas (cm² or cm²/m) count as equal within this: far below a bar schedule's
// two decimals, far above the rounding of a sum of a hundred bars.
inline constexpr double area = 1e-6;

}  // namespace BewTol
