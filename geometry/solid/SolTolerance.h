#pragma once
// The solid modeller's tolerances, stated once; lengths in the caller's unit (cm).

namespace SolTol {

// Points, plane constants and curve parameters coincide within this: well above the
// rounding of coordinates built by sweeps and cuts of bodies some metres large, well below
// any dimension a body has.
inline constexpr double coincide = 1e-8;
// Two unit directions are the same, a normal or a face area vanishes: differences of unit
// vectors (and areas of degenerate faces) this small come from rounding, not from shape.
inline constexpr double direction = 1e-6;
// Cross products of unit normals and parameter margins of a curve's ends: parallel within
// the rounding of normalised vectors.
inline constexpr double parallel = 1e-10;
// The second-order comparison of curvatures along a sector edge, relative to its scale:
// curvature terms carry products of two rounded directions.
inline constexpr double curvature = 1e-12;
// A shell's volume below this has no centroid (the cube of the point tolerance).
inline constexpr double volume = 1e-24;

}  // namespace SolTol
