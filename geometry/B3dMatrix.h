#pragma once

#include "geometry/B3dPoint.h"

#include <array>

// A plane (nx, ny, nz, d): nx*x + ny*y + nz*z + d = 0.
using B3dPlane = std::array<double, 4>;

// Homogeneous 4x4 transformation, row-major m[row][column]; points are columns
// (x, y, z, 1), the translation is the fourth column.
class B3dMatrix {
public:
    double m[4][4];

    B3dMatrix();  // identity
    explicit B3dMatrix(int kind);

    // As B2dMatrix::Init: 0 all zero, 1 identity, otherwise kind - 1 and unchanged.
    int Init(int kind);

    B3dMatrix Multiply(const B3dMatrix& other) const;
    B3dPoint Apply(B3dPoint p) const;
    B3dPoint ApplyVector(B3dPoint v) const;

    void SetTranslation(B3dPoint t);
    void SetRotationX(double a);
    void SetRotationY(double a);
    void SetRotationZ(double a);
    // Rz(c) * Ry(b) * Rx(a).
    void SetRotationXYZ(double a, double b, double c);
    // Columns e1, e2, e3 and origin: maps local coordinates into the frame.
    void SetFrame(B3dPoint origin, B3dPoint e1, B3dPoint e2, B3dPoint e3);

    // The image of a plane; the normal is not renormalised (exact for rigid motions).
    B3dPlane TransformPlane(const B3dPlane& plane) const;
};
