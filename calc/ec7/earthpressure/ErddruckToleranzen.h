// Tolerances of the earth-pressure routines.
#pragma once

namespace erddruckTol {

// Two pressure lines of slopes closer than this count as parallel.
constexpr double kParallel = 0.001;
// A cut abscissa below this is taken as 0 (cm-scale noise).
constexpr double kNullAbszisse = 0.00001;

}  // namespace erddruckTol
