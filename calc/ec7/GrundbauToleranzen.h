// Tolerances of the foundation check and of its earth-pressure routines.
#pragma once

namespace erddruckTol {

// Two pressure lines of slopes closer than this count as parallel.
constexpr double kParallel = 0.001;
// A cut abscissa below this is taken as 0 (cm-scale noise).
constexpr double kNullAbszisse = 0.00001;

// Heights of pressure ordinates [m] closer than this count as equal.
constexpr double kHoehe = 0.001;
// A surcharge ordinate pair whose top lies this low [m] gives no load.
constexpr double kAuflastOben = 0.009;

// A base pressure below this [kN/m²] is rounding noise at its zero point.
constexpr double kPressung = 1e-9;

}  // namespace erddruckTol

namespace grundbauTol {

// A horizontal total resultant above this [kN] points to the earth side of a wall.
constexpr double kRxErdseite = 0.001;
// An overhang of the edge strip beside its wall below this [m] is none.
constexpr double kKeinUeberstand = 0.001;
// The compressed zone carries the resultant through its load point to this [cm] ...
constexpr double kLastpunkt = 0.001;
// ... within this many passes, or it is not computable.
constexpr int kDruckzoneDurchgaenge = 100;
// A load point closer than this [m] to an edge of the base leaves no pressure figure for the body's forces.
constexpr double kRandabstandNachbearbeitung = 0.05;
// A settlement-table query this close to a column or row takes its value (the ratios are given to 3 digits).
constexpr double kTafelspalte = 0.001;
// Slice boundaries closer than this [cm] in x are one.
constexpr double kLamellenAbstand = 0.1;
// Two meetings of a body's outline with a vertical line closer than this [cm] are one (a corner met by both of
// its pieces).
constexpr double kGleitkreisTreffer = 1e-9;
// A slope-failure search tries at most this many centres (a 316 x 316 grid).
constexpr double kGleitkreisMittelpunkte = 1e5;
// A slip circle's utilisation not settled after this many rounds leaves the circle not computable.
constexpr int kGleitkreisRunden = 10000;

}  // namespace grundbauTol
