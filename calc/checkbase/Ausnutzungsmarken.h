// The marks a result table writes in place of a utilisation ratio, one per meaning. The
// checks write them with "%.0f", so a reader compares them exactly.
#pragma once

namespace ausnutzung {

// Not computable: the divisor of the ratio is zero, or the design found no state.
inline constexpr double nichtBerechenbar = 9999;
// Not checkable: the check cannot hold whatever the load, or a demand has no provision.
inline constexpr double nichtNachweisbar = 1000;
// Without load: the place carries nothing the check could compare.
inline constexpr double ohneEinwirkung = 1001;

}  // namespace ausnutzung
