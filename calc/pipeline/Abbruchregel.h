// The figures of the run's stop rule, each with the reason for its value.
#pragma once

#include <cstddef>

// A search stops for standstill only after this many recorded measures: the
// first passes of a search may repeat a measure while the selection settles.
inline constexpr std::size_t kStillstandMindestWerte = 7;

// The last measure and the four before it: five passes without a fall are
// taken as a search that no longer improves.
inline constexpr std::size_t kStillstandFenster = 5;

// Utilisations are reported with two decimals; a change below 1e-4 is no
// fall of the measure but rounding in the checks' results.
inline constexpr double kStillstandToleranz = 1e-4;

// A pass whose measure is the mark ausnutzung::nichtNachweisbar is not
// recorded (calc/checkbase/Ausnutzungsmarken.h).
