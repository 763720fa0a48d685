// The bounds the input check holds a job to, each with why that value.
#pragma once

namespace eingabe {

// A position or a load place may stand this far (cm) beyond its member's ends: coordinates are written with one
// decimal, so a member end of 600.04 may read as 600.0 and 600.1 alike.
inline constexpr double kLageToleranz = 0.1;
// One kilometre (cm): longer than any single building component; beyond it the completions would write positions
// without bound.
inline constexpr double kGroessteLaenge = 100000.0;
// Positions of one member: a search writes each position's tables every pass.
inline constexpr int kGroessteAnzahlPositionen = 10000;
// No building value comes near it; a larger one is a typing mistake or an overflow of the writing program.
inline constexpr double kGroessterBetrag = 1e9;

}  // namespace eingabe
