// The c/t classification of an aluminium section under one load pattern (EN 1999-1-1 6.1.4): the
// slenderness β of each plate part, its class by the limits of Table 6.2 and the section's class.
#pragma once

#include "calc/sections/berQuer.h"

#include <string>

struct AluminiumStab;

// The actions of one load pattern (kN, kNcm); the flange moment of warping torsion M_Fl,Ed = B / (h − t_f).
struct Einwirkungen {
    double M2 = 0, M3 = 0, N = 0, V3 = 0, V2 = 0, MFl = 0, Tt = 0, Tw = 0;
};

// β_1/ε, β_2/ε, β_3/ε of internal parts and of outstands (Table 6.2).
struct Schlankheitsgrenzen {
    double innen[3], abstehend[3];
};

// "Klasse A ungeschweißt" … "Klasse B geschweißt" from the material's "A" or "B" and the manufacture; any
// other text stays as it is.
std::string KnickklasseVoll(const std::string& knickklasse, const std::string& herstellung);
// The limits of that full text; false for any other text.
bool Grenzen(const std::string& knickklasseVoll, Schlankheitsgrenzen& g);

// Grades every plate part of q with compression under e, whose point stresses q holds, and returns the
// section's class (1 to 4; 0 when no part is in compression). The parts keep their β, limit and class.
int KlassifizierungEC9(const AluminiumStab& s, berQuer& q, const Einwirkungen& e);

// The effective section of a class-4 section brutto, graded under e (EN 1999-1-1 6.1.5): built from the
// gross section's working parts, then once more from the end stresses on that first effective section.
// The caller owns it; its working parts carry ρ_c, t_eff and their zones. Throws when a difference of the
// outline cannot be traced.
berQuer* EffektiverQuerschnittEC9(const AluminiumStab& s, const berQuer& brutto, const Einwirkungen& e);
