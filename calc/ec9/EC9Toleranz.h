// The aluminium check's tolerances, stated once; lengths cm.
#pragma once

namespace EC9Tol {

// A centroid shift of the effective section below this is rounding of the region operations, not a
// loss of one side: it forms no additional moment (the tables print lengths to 0.01 cm).
inline constexpr double schwerpunktVersatz = 1e-6;
// The bands taken off a plate are lengthened by this factor about their centre, so that their ends cut
// through the outline's edges instead of running along them.
inline constexpr double bandUeberstand = 1.0001;
// A part is horizontal when its angle is this close to 0 (degrees).
inline constexpr double waagrecht = 1e-10;

}  // namespace EC9Tol
