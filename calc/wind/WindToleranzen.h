// The tolerances and limits of the wind evaluation, each once, with why.
#pragma once

namespace wind {

// The page's coordinates are whole units (cm): every coordinate read and every overlay result lies on this grid.
inline constexpr double kRaster = 1.0;
// Two neighbouring edges of a ring whose slopes differ by less than this (rad, ≈ 2°) are one straight edge.
inline constexpr double kGeradeWinkel = 0.035;
// An edge shorter than this (3 grid units) is noise of the page's drawing, its middle point is dropped.
inline constexpr double kKurzeKante = 3.0;
// A zone left after clipping by higher-ranked zones must be larger than this to count (units²).
inline constexpr double kRestflaeche = 5.0;
// A common part of two zones must be larger than this to count as an intersection (units², 10 × 10).
inline constexpr double kSchnittflaeche = 100.0;
// The direction of a vertical edge (π/2 as the page writes it).
inline constexpr double kSenkrecht = 1.570796326795;
// Each force component adds this to the weights of the points, so that zero forces still place a point.
inline constexpr double kGewichtZuschlag = 0.0001;
// A force component below this counts as none when a free roof places its resultant.
inline constexpr double kKeineKraft = 1e-10;

}  // namespace wind
