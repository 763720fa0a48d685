// What the combination reader derives from the load groups of a combination
// and the slope-failure parameters: both the input record and the model
// carry them, the preparation hands them over whole.
#pragma once

#include "kernel/text.h"

#include <array>

struct Lastgruppenwerte {
    // The load group "-OF": inclination from the vertical [°], effective
    // dimensions [m, m²], axis word of b', signed R, R_x and R_y, direction
    // of H in plan [°], eccentricities [cm].
    double OF_Neigung = 0;
    double OF_l_eff = 0;
    double OF_b_eff = 0;
    double OF_A_eff = 0;
    Ttext OF_RichtungB = "X";
    double OF_R = 0;
    std::array<double, 2> OF_Werte {};
    double OF_RichtungH = 0;
    double OF_ex = 0;
    double OF_ey = 0;
    // The statics had no results of "-OF": the values are those of the combination's resultant.
    bool OF_Ersatz = false;
    // The load group "-Ea": the sliding check's design resultant.
    double Ea_Neigung = 0;
    double Ea_R = 0;
    double Ea_V = 0;
    double Ea_Hx = 0;
    double Ea_Hy = 0;
};

// The parameter "Gelbruch" [cm].
struct Gelbruchparameter {
    double GelbruchX = 0;
    double GelbruchY = 0;
    double Raster = 0;
    double BereichX = 0;
    double BereichY = 0;
    double LamBreite = 0;
};
