#include "geometry/B2dPoint.h"
#include "geometry/B2dTolerance.h"

#include <cmath>
#include <numbers>

double B2dDot(B2dPoint a, B2dPoint b)
{
    return a.x * b.x + a.y * b.y;
}

double B2dCross(B2dPoint a, B2dPoint b)
{
    return a.x * b.y - a.y * b.x;
}

double B2dLength(B2dPoint v)
{
    return std::hypot(v.x, v.y);
}

double B2dDistance(B2dPoint a, B2dPoint b)
{
    return B2dLength(b - a);
}

double B2dVectorAngle(B2dPoint v)
{
    const double len = B2dLength(v);
    if (len <= B2dTol::zero)
        return 0.0;
    // atan2 keeps the full precision near the axes, where the arc cosine of x / |v| loses
    // half the digits (1e-8 rad: an arc rebuilt through its ends would miss them by that).
    const double a = std::atan2(v.y, v.x);
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a + 0.0;
}

B2dPoint B2dUnitNormal(B2dPoint v)
{
    const double len = B2dLength(v);
    if (len < B2dTol::zero)
        return {1.0, 0.0};
    return {-v.y / len, v.x / len};
}
