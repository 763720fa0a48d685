#include "calc/statics/GrundbauLast.h"

#include "geometry/Angles.h"

#include <cmath>

Lastresultierende Resultierende(const std::vector<GrundbauLast>& zeilen, double gammaH, double gammaV)
{
    Lastresultierende r;
    for (const GrundbauLast& z : zeilen) {
        r.Fx += z.Fx * gammaH;
        r.Fy += z.Fy * gammaH;
        r.Fz += z.Fz * gammaV;
        r.M_l += z.Fy * gammaH * z.z + z.Fz * gammaV * z.y + z.Mx;
        r.M_b += z.Fx * gammaH * z.z + z.Fz * gammaV * z.x + z.My;
    }
    r.H = std::hypot(r.Fx, r.Fy);
    if (r.H != 0)
        r.Neigung = 90 - std::atan(r.Fz / std::abs(r.H)) * angles::degreesPerRadian;
    if (r.Fz != 0) {
        r.e_b = r.M_b / r.Fz;
        r.e_l = r.M_l / r.Fz;
    }
    if (r.Fx != 0)
        r.Richtung = std::abs(std::atan(r.Fy / r.Fx)) * angles::degreesPerRadian;
    else if (r.Fy != 0)
        r.Richtung = 90;
    r.R = std::hypot(r.Fz, r.H);
    if (r.Fz < 0)
        r.R = -r.R;
    return r;
}
