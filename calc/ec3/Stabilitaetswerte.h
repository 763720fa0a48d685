// The pieces of the stability kernels that room temperature and fire share: slendernesses and critical forces,
// the critical moment, the modulus of the class, the amplification factors and the buckling curve of fire.
#pragma once

#include "calc/ec3/MetallStab.h"

// M_cr of a doubly symmetric section under the moment shape of C_1 = 1 / k_c², fork supports (k = k_w = 1), the
// load at the shear centre, with the record's E and G (kNcm).
double KritischesMoment(const MetallStab& s, double iz, double l);
// λ̄_LT = k_c f_LT λ̄_z of the simplified method from the room-temperature λ̄_z; sets f_LT.
double VereinfachteKippschlankheit(MetallStab& s, double lambdaZ);
// The modulus of the class (6.55); 0 for a class outside 1 to 4.
double Kippmodul(int klasse, double wpl, double wel, double weff);
// α_2, α_3 = 1 / (1 − gamma |N_Ed| l² / (π² modul I)), at least 1; Instabil when a bracket is not positive.
void Vergroesserung(MetallStab& s, double gamma, double modul);
// The utilisation of an interaction equation by the main plane: the first equation (about axis 2) amplifies
// its axis-2 term under "2,1" and its axis-3 term under "3,1", the second the other way; another plane sets none.
void Hauptebenensumme(const MetallStab& s, MetallStab::Interaktionsglieder& g, bool ersteGleichung);
// The imperfection of every buckling curve in fire, 0.65 √(235 / f_y) (EN 1993-1-2 (4.7)).
double BrandImperfektion(const MetallStab& s);
// χ_fi = 1 / (Φ + √(Φ² − λ̄²)) with Φ = (1 + α λ̄ + λ̄²) / 2, at most 1 (EN 1993-1-2 (4.6), (4.19)).
double ChiBrand(double alpha, double lambda, double& phi);
