#pragma once

// A point or vector of the planar geometry.
struct B2dPoint {
    double x = 0.0;
    double y = 0.0;

    // Exactly the same point: snapping makes shared vertices bitwise equal.
    friend bool operator==(B2dPoint, B2dPoint) = default;
};

inline B2dPoint operator+(B2dPoint a, B2dPoint b)
{
    return {a.x + b.x, a.y + b.y};
}
inline B2dPoint operator-(B2dPoint a, B2dPoint b)
{
    return {a.x - b.x, a.y - b.y};
}
inline B2dPoint operator-(B2dPoint a)
{
    return {-a.x, -a.y};
}
inline B2dPoint operator*(B2dPoint a, double s)
{
    return {a.x * s, a.y * s};
}
inline B2dPoint operator*(double s, B2dPoint a)
{
    return {a.x * s, a.y * s};
}
inline B2dPoint operator/(B2dPoint a, double s)
{
    return {a.x / s, a.y / s};
}

double B2dDot(B2dPoint a, B2dPoint b);
// z component of a x b: positive when b lies counter-clockwise of a.
double B2dCross(B2dPoint a, B2dPoint b);
double B2dLength(B2dPoint v);
double B2dDistance(B2dPoint a, B2dPoint b);
// Direction angle of v in [0, 2pi); 0 for a vanishing vector.
double B2dVectorAngle(B2dPoint v);
// v turned a quarter counter-clockwise, unit length; (1, 0) for a vanishing vector.
B2dPoint B2dUnitNormal(B2dPoint v);
