// The tolerances of the check framework, stated once.
#pragma once

namespace nachweis {

// A value below this counts as zero: far below any moment in kNcm, force in
// kN or length in cm the checks produce.
inline constexpr double kNull = 1e-10;
// A member's extreme bending moment (kNcm) below this is no governing place.
inline constexpr double kMomentSchwelle = 0.01;
// Serviceability results closer than this count as equal; the second
// result then decides.
inline constexpr double kGebtaugVorrang = 0.005;
// A moment this close to zero (kNcm) on the far side counts as crossing zero.
inline constexpr double kNulldurchgang = 0.01;

}  // namespace nachweis
