// The steel check's tolerances, stated once; lengths cm, stresses kN/cm².
#pragma once

namespace EC3Tol {

// A yield strength equals a grade's when this close: documents give fy to 0.1 N/mm² (0.01 kN/cm²).
inline constexpr double streckgrenze = 1e-6;
// The plastic neutral axis is found to this share of the section's depth: far below the
// rounding of any modulus a table prints.
inline constexpr double nulllinie = 1e-12;

// An alternative interaction method replaces (6.61)/(6.62) only when it gives more by this much: the tables
// print two decimals, so a smaller excess changes no printed verdict.
inline constexpr double methodenwahl = 0.001;

}  // namespace EC3Tol
