#include "geometry/B2dPoint.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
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
    const double a = std::acos(std::clamp(v.x / len, -1.0, 1.0));
    return v.y / len < 0.0 ? 2.0 * std::numbers::pi - a : a;
}

B2dPoint B2dUnitNormal(B2dPoint v)
{
    const double len = B2dLength(v);
    if (len < B2dTol::zero)
        return {1.0, 0.0};
    return {-v.y / len, v.x / len};
}
