// The tolerances and limits of the load completions, stated once.
#pragma once

namespace ergTol {

// A load value, factor or stiffness below this counts as zero: far below any
// force in kN, moment in kNcm or factor the pages enter.
inline constexpr double kNull = 1e-10;
// A temperature within this of a table row takes that row's values: the
// tables give whole degrees.
inline constexpr double kTabellenTreffer = 0.001;
// A centroid shift below this (cm) gives no eccentricity of a fire copy: it
// would vanish in the two decimals the loads are shown with.
inline constexpr double kAusmitteMin = 0.01;

}  // namespace ergTol
