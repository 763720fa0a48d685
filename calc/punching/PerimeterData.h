// The punching links counted on one part of a control perimeter.
#pragma once

#include "geometry/B2dPoint.h"

#include <vector>

namespace B1992 {

struct PerimeterData {
    int Reihe = 0;  // link row this perimeter is, 1 = innermost; 0 = none
    // The configured link settings "Erster", "Abstand" (also taken as s_t)
    // and "Winkel" (degrees).
    double Erster = 0;
    double sr = 0;
    double st = 0;
    double Asw = 0;  // sum of the areas of the links counted
    double alpha = 0;
    double dsMax = 0;  // largest diameter among the links counted
    double AsMin = 0;  // smallest area among the links counted
    std::vector<B2dPoint> Punkte;  // in counting order
};

}  // namespace B1992
