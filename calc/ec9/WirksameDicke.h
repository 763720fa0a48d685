// Local buckling of class-4 plate parts by effective thickness (EN 1999-1-1 6.1.5): ρ_c of Table 6.3,
// t_eff = ρ_c t over the compressed width b_c, and the outline that keeps the middle t_eff of each plate.
#pragma once

#include "calc/sections/berQuer.h"

#include <string>

// C1, C2 of Table 6.3: for outstands and for internal parts.
struct Beulkonstanten {
    double abstehend[2], innen[2];
};
// The constants of the full buckling class text ("Klasse A ungeschweißt" …); false for any other text
// (with the limits of Table 6.2 in KlassifizierungEC9).
bool Konstanten(const std::string& knickklasseVoll, Beulkonstanten& k);

// ρ_c = C1 / (β/ε) − C2 / (β/ε)² (6.12) of a class-4 part, 1 for another class; an unsymmetrical outstand
// ("US") at most 120 / (β/ε)² (6.13); never above 1.
double Abminderungsbeiwert(const PlatePart& p, const Beulkonstanten& k, double epsilon);

// The section kind and manufacture the zones depend on.
struct Zonenart {
    int art = 0;
    bool walz = true;
};
// ρ_c, t_eff, b_c, b_t and the zone (the plate's rectangle over b_c, in partOutline) of every compressed part.
void Zonen(HeapVector<PlatePart>& teile, const Beulkonstanten& k, double epsilon, const Zonenart& z);

// The two bands of a part's zone that lose the outer layers (t − t_eff)/2, counter-clockwise, moved ±(t_eff + t)/2
// across the part and lengthened by the band allowance along it; false for a part without a zone.
bool Baender(const PlatePart& p, B2dContour (&baender)[2]);
// basis without the two outer layers (t − t_eff)/2 of every part's zone, band by band; false when a
// difference cannot be traced.
bool WirksamerUmriss(const B2dRegion& basis, const HeapVector<PlatePart>& teile, B2dRegion& umriss);
