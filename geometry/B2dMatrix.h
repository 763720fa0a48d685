#pragma once

#include "geometry/B2dPoint.h"

// Homogeneous 3x3 transformation of the plane, row-major m[row][column].
// A point (x, y) is the column (x, y, 1): the translation is the third column.
class B2dMatrix {
public:
    double m[3][3];

    B2dMatrix();  // identity
    explicit B2dMatrix(int kind);

    // kind 0: all zero, kind 1: identity; both return 0. Any other kind returns kind - 1
    // and leaves the matrix unchanged.
    int Init(int kind);

    // this * other: this applied after other.
    B2dMatrix Multiply(const B2dMatrix& other) const;
    B2dPoint Apply(B2dPoint p) const;
    B2dPoint ApplyVector(B2dPoint v) const;

    void SetTranslation(double tx, double ty);
    // Turns points clockwise by angle (radians): coordinates in axes turned counter-clockwise.
    void SetRotation(double angle);
    void SetScale(double sx, double sy);
    // Maps local (u, v) to origin + u*axis1 + v*axis2.
    void SetAxes(B2dPoint origin, B2dPoint axis1, B2dPoint axis2);

    // Inverse into out: -1 (out untouched) when |det| < 1e-10, else 0.
    int Invert(B2dMatrix& out) const;
};

// The 2x2 matrix of the solid modeller's surface curvature, row-major.
class B2dMatrix2x2 {
public:
    double m[2][2];

    explicit B2dMatrix2x2(bool identity);
    B2dPoint Apply(B2dPoint v) const;
};
