// One reinforcement row of a place ("Gesamt", "GurtLinks", "GurtRechts"):
// the links or transverse bars and the strut angle. Areas in cm², lengths
// in cm, angles in degrees.
#pragma once

#include "calc/common/GeteilterText.h"

struct NeigungDaten {
    double AsY = 0;
    double AsZ = 0;
    double Abstand = 0;
    GeteilterText Name;
    // 90 for bars in y or z, 0 for bars in x.
    double Winkel = 0;
    // Strut angle; only a parameter set gives it.
    double Theta = 0;
    // Available length before and after the section.
    double LaengeVor = 0;
    double LaengeNach = 0;
};
