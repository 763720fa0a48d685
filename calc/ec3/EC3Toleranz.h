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

// An ineffective zone whose box comes this close (cm) to the outline's box is enlarged by the factor about its
// centroid before it is cut out, so that no sliver of the outline's edge is left.
inline constexpr double randberuehrung = 0.0005;
inline constexpr double zonenvergroesserung = 1.001;
// A centroid shift of the effective section below this (cm) is the rounding of the region arithmetic of a
// symmetric cut: N e_N would print as 0.
inline constexpr double schwerpunkt = 1e-6;

}  // namespace EC3Tol
