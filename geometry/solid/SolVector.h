#pragma once
// Small vector arithmetic on B3dPoint for the solid modeller.
#include <cmath>

#include "geometry/B3dPoint.h"

namespace SolVec {

inline B3dPoint Add(const B3dPoint& a, const B3dPoint& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline B3dPoint Sub(const B3dPoint& a, const B3dPoint& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline B3dPoint Scale(const B3dPoint& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline B3dPoint Neg(const B3dPoint& a)
{
    return {-a.x, -a.y, -a.z};
}
inline double Dot(const B3dPoint& a, const B3dPoint& b)
{
    return B3dDot(a, b);
}
inline B3dPoint Cross(const B3dPoint& a, const B3dPoint& b)
{
    return B3dCross(a, b);
}
inline double Length(const B3dPoint& a)
{
    return B3dLength(a);
}
inline double Distance(const B3dPoint& a, const B3dPoint& b)
{
    return Length(Sub(a, b));
}
// a + t (b - a)
inline B3dPoint Lerp(const B3dPoint& a, const B3dPoint& b, double t)
{
    return Add(a, Scale(Sub(b, a), t));
}

// Every component below tol in magnitude.
inline bool Small(const B3dPoint& a, double tol)
{
    return std::fabs(a.x) < tol && std::fabs(a.y) < tol && std::fabs(a.z) < tol;
}
// Coincidence per coordinate.
inline bool Same(const B3dPoint& a, const B3dPoint& b, double tol)
{
    return Small(Sub(a, b), tol);
}
// Parallel and pointing the same way: cross-product components below tol, positive dot product.
inline bool SameDirection(const B3dPoint& a, const B3dPoint& b, double tol)
{
    return Small(Cross(a, b), tol) && Dot(a, b) > 0.0;
}

}  // namespace SolVec
