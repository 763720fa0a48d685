// One load row of the foundation model and the resultant of a list of rows
// at the centre of the foundation base.
#pragma once

#include "kernel/text.h"

#include <cstdint>
#include <vector>

// Forces in kN (kN/m per metre run), moments in kNcm, positions in cm from
// the centre of the base.
struct GrundbauLast {
    Ttext Name;
    Ttext Typ;  // action type, such as "Ständig"
    int32_t Art = 0;  // load kind: 0 foundation, 1 wall, ...
    int32_t Nummer = 0;  // the integer of the combination's row
    double H = 0;
    double Fx = 0;
    double Fy = 0;
    double Fz = 0;  // vertical, compression positive
    double R = 0;
    double Mx = 0;  // adds to the moment of the eccentricity along y
    double My = 0;  // adds to the moment of the eccentricity along x
    double Mz = 0;
    double x = 0;
    double y = 0;
    double z = 0;  // lever of the horizontal forces
    // Carried with the row; the resultant does not apply them.
    double Faktor1 = 1.0;
    double Faktor2 = 1.0;
};

// The row part holds H, R_x (Fx), R_y (Fy), R_z (Fz) and R of the resultant.
struct Lastresultierende : GrundbauLast {
    double e_b = 0;  // eccentricity along the width b [cm]
    double e_l = 0;  // eccentricity along the length l [cm]
    double Zusatzwert = 0;
    double M_b = 0;
    double M_l = 0;
    double Neigung = 0;  // inclination from the vertical [°]
    double Richtung = 0;  // direction of H in plan [°]
    // The eccentricities once more, where the base-pressure routines read them.
    double e_b2 = 0;
    double e_l2 = 0;
};

// The resultant of the rows at the centre of the base, the horizontal forces times gammaH, the vertical
// ones times gammaV.
Lastresultierende Resultierende(const std::vector<GrundbauLast>& zeilen, double gammaH, double gammaV);
