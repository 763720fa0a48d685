#pragma once
// The reinforcement model's tolerances, stated once; lengths in cm, angles in degrees.

namespace BewTol {

// Zero test of lengths, spacings, diameters, shift factors and bend angles: far below any
// dimension a bar schedule shows (millimetres), far above the rounding of a few metres.
inline constexpr double zero = 1e-10;

}  // namespace BewTol
