#include "calc/reinforcement/BewBiegelaenge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Mandrel diameter: 4 ds up to 16 mm bars, 7 ds above.
double Biegerollendurchmesser(double ds)
{
    return ds <= 1.6 ? 4 * ds : 7 * ds;
}

double Biegelaenge(double winkel, double ds, double gerade)
{
    const double d = Biegerollendurchmesser(ds);
    return (d / 2 + ds / 2) * std::numbers::pi * std::abs(winkel) / 180 + gerade - (d / 2 + ds);
}

}  // namespace

double EC2_Biegelaenge(double winkel, double ds)
{
    const double gerade = std::abs(winkel) < 135 ? std::max(10 * ds, 7.0) : std::max(5 * ds, 5.0);
    return Biegelaenge(winkel, ds, gerade);
}

double EC2_Biegelaenge5ds(double winkel, double ds)
{
    return Biegelaenge(winkel, ds, 5 * ds);
}
