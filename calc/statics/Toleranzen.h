// The tolerances of the statics, stated once.
#pragma once

namespace statik {

// A statics value below this counts as zero (and is written as "0"): far
// below any force in kN or moment in kNcm the systems produce.
inline constexpr double kNull = 1e-10;
// A later combination line replaces a governing extreme only when it is
// more extreme by this much: equal results keep the first line.
inline constexpr double kKandidatVorrang = 1e-4;
// Left and right side of a position count as equal below this difference,
// well under the two decimals forces are written with.
inline constexpr double kSeitenGleich = 0.1;
// A shear jump between the sides of at least this marks a concentrated load.
inline constexpr double kKonLast = 0.01;
// Member-wide deflection: distances of the "no deflection towards the
// normal" kind start at 1000; this margin keeps 1000 itself in that kind.
inline constexpr double kAbstandRand = 1e-6;

}  // namespace statik
