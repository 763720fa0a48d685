// The cross sections' tolerances and marker values, stated once; lengths in cm.
#pragma once

namespace SectionTol {

// Zero test of lengths, radii, areas, moments and divisors: far below any dimension of a
// section, far above the rounding of its values.
inline constexpr double zero = 1e-10;
// Outlines read or built close when each end meets the next start this closely: stored
// outlines carry their corners with a few decimals, so ends may differ by their rounding.
inline constexpr double closure = 1e-5;
// An arc of exactly a whole number of 15-degree steps keeps that number of chords: the
// rounding of its sweep must not start another one.
inline constexpr double chordStep = 1e-9;
// A plate part whose ends differ by less than this across is horizontal (or vertical):
// the ends of drawn walls differ by rounding only.
inline constexpr double partAxis = 0.001;
// A principal angle (degrees) below this is taken as 0: the rounding of the second
// moments of symmetric sections turns their axes by less.
inline constexpr double principalAngle = 0.09;
// Not a tolerance: the radius the program writes for a fillet a profile does not have,
// so that the corner still becomes an arc; compared exactly.
inline constexpr double noRadius = 1e-5;

}  // namespace SectionTol
