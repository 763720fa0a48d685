// The tolerances of the frame solver, stated once.
#pragma once

namespace rimtex {

// A pivot below this share of its original diagonal means the freedom has no
// stiffness of its own: a mechanism or an unsupported direction.
inline constexpr double PivotAnteil = 1e-9;
// Shorter elements have no direction (lengths are in decimetres).
inline constexpr double MinLaenge = 1e-9;
// A member whose horizontal share is below this is vertical: its local z is -X.
inline constexpr double SenkrechtAnteil = 1e-9;

}  // namespace rimtex
