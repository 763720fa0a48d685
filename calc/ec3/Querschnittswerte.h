// The values a steel section record derives from its dimensions: first moments, plastic moduli,
// torsion and warping constants, buckling curves and shear areas (units of SteelSectionData).
#pragma once

#include "calc/ec3/SteelSectionData.h"

#include <vector>

// S2, S3, Wpl2, Wpl3, It, Iw by kind. The open shapes keep the first moments and the torsion
// constants the document gives; hollow and solid ones always take the formulas.
void Querschnittswerte(SteelSectionData& q);

// i2, i3 = √(I / A) where the document gives none.
void Traegheitsradien(SteelSectionData& q);

// ksly, kslz by kind (EN 1993-1-1 Table 6.2); fy only tells S460 (46 kN/cm²) apart. Aluminium
// sections take the rolled shapes' curves also when welded.
void Knickspannungslinien(SteelSectionData& q, double fy);

// Av2, Av3, AFlansch, ASteg by kind (EN 1993-1-1 6.2.6(3)); welded I sections see MitStreckgrenze.
void Schubflaechen(SteelSectionData& q);

// The shear area parallel to the web of a welded I section, η hw tw, with η of EN 1993-1-5 5.1(2).
double SchubflaecheGeschweisst(const SteelSectionData& q, double fy);

// A strip of a section across the bending axis, from y0 to y1, of width w.
struct Streifen {
    double y0, y1, w;
};
// The plastic modulus of the strips about the axis that halves their area.
double PlastischesWiderstandsmoment(const std::vector<Streifen>& teile);
// Two fillets of radius rho against a face at y0, the section lying towards larger y.
void Ausrundungen(std::vector<Streifen>& teile, double y0, double rho);
