#pragma once
// What the shear and the torsion check share: the strength reduction of cracked concrete.

#include "calc/ec2/EC2Material.h"

// A designation beginning with "L" marks lightweight concrete.
bool Leichtbeton(const EC2Material& m);
// nu = 0.6 (1 - f_ck / 250); lightweight concrete takes its own factor in place of 0.6.
double Schubabminderung(const EC2Material& m, double faktorLeicht);
