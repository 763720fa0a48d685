#pragma once
// The punching check's tolerances, stated once; lengths in cm, angles in radians.

#include "calc/concrete/Betontoleranz.h"

namespace DstTol {

// The zero test of the concrete code.
using BetonTol::istNull;
using BetonTol::null;
// A shadow narrower than this (radians) cuts nothing away.
inline constexpr double schattenWinkel = 0.01;
// The rays that find a shadow's ends on a perimeter are turned this far either way, so that they
// never run exactly through a corner of the chain (radians).
inline constexpr double strahlVersatz = 1e-4;
// Pieces of a cut perimeter shorter than this are dropped (cm).
inline constexpr double kurzesStueck = 0.01;
// The search for u_out gives up at this distance from the column (cm): a perimeter whose length
// no longer grows (openings shadowing every direction) would search forever.
inline constexpr double maxAbstand = 10000;

}  // namespace DstTol

namespace DstTol {

// The links of one row are raised at most to this count while a diameter is made to fit: a
// permitted diameter of about zero would raise them without end.
inline constexpr double maxAnzahl = 10000;

}  // namespace DstTol
