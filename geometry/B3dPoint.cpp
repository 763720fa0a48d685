#include "geometry/B3dPoint.h"

#include <cmath>

double B3dDot(B3dPoint a, B3dPoint b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

B3dPoint B3dCross(B3dPoint a, B3dPoint b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double B3dLength(B3dPoint v)
{
    return std::sqrt(B3dDot(v, v));
}

B3dPoint B3dPerpendicular(B3dPoint v)
{
    const double ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    // The reference axis is the one after the largest component, so it is never parallel to v.
    B3dPoint h;
    if (ax > ay)
        h = ax > az ? B3dPoint {0, 1, 0} : B3dPoint {1, 0, 0};
    else
        h = ay > az ? B3dPoint {0, 0, 1} : B3dPoint {1, 0, 0};
    const B3dPoint w = h - v * (B3dDot(v, h) / B3dDot(v, v));
    return w * (1.0 / B3dLength(w));
}
