#pragma once

// A point or vector of the body and solid models.
struct B3dPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline B3dPoint operator+(B3dPoint a, B3dPoint b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline B3dPoint operator-(B3dPoint a, B3dPoint b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline B3dPoint operator*(B3dPoint a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline B3dPoint operator*(double s, B3dPoint a)
{
    return {a.x * s, a.y * s, a.z * s};
}

double B3dDot(B3dPoint a, B3dPoint b);
B3dPoint B3dCross(B3dPoint a, B3dPoint b);
double B3dLength(B3dPoint v);
// A unit vector perpendicular to v; v must not vanish.
B3dPoint B3dPerpendicular(B3dPoint v);
