// The steps of a c/t classification that steel and aluminium share: the end stresses of the plate
// parts from the section's points, and the section class from the graded parts.
#pragma once

#include "calc/sections/berQuer.h"

#include <functional>

// End stresses closer than this (kN/cm²) count as equal.
inline constexpr double kGleicheSpannung = 0.001;
// Three points of a section spanning a smaller parallelogram (cm²) lie on one line: they fix no stress plane.
inline constexpr double kEbeneMindestflaeche = 1e-6;
// ψ of a plate without compression.
inline constexpr double kOhneDruck = -100;

// σ1, σ2 of each part from the points within toleranz (cm) of its ends (the last one found counts; an end near
// none takes the stress of the plane through the points), then
// σ_max, σ_min, ψ and the stress distribution ("Zug" with ψ −100 and class 0 without compression; an
// outstand "fallend" when its larger stress is at its supported end, else "steigend"). Only parts
// switched "Ein" read points when nurEingeschaltete.
void Endspannungen(HeapVector<PlatePart>& teile, const berQuer& q, double toleranz, bool nurEingeschaltete);

// Grades every part with compression by einstufen (in section groups 7, 9 and 10 every part), takes the
// largest class of the outer parts (of the inner ones when that is 0) as the section's class and fills the
// working list with the more compressed part of each index; in class 4 it marks its face.
int Querschnittsklasse(berQuer& q, int gruppe, const std::function<void(PlatePart&)>& einstufen);
