/*
 * Builds, combines, applies and inverts plane transformations held as 3x3 matrices. Each setter
 * starts again from the identity, so it replaces the earlier contents; transformations are
 * combined with Multiply. Applying one to a point or vector reads the top two rows only, without a
 * perspective divide, so the bottom row is taken to be 0, 0, 1.
 */
#include "geometry/B2dMatrix.h"

#include "geometry/B2dTolerance.h"
#include "geometry/SquareMatrix.h"

#include <cmath>

B2dMatrix::B2dMatrix()
{
    Init(1);
}

B2dMatrix::B2dMatrix(int kind)
{
    // An unknown kind leaves the matrix as it is, so without this identity the elements would stay
    // uninitialised.
    Init(1);
    Init(kind);
}

int B2dMatrix::Init(int kind)
{
    return square_matrix::Init(m, kind);
}

B2dMatrix B2dMatrix::Multiply(const B2dMatrix& other) const
{
    B2dMatrix out;
    square_matrix::Multiply(m, other.m, out.m);
    return out;
}

B2dPoint B2dMatrix::Apply(B2dPoint p) const
{
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2]};
}

// Leaves out the third column: directions and differences of points must not shift with the
// translation.
B2dPoint B2dMatrix::ApplyVector(B2dPoint v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y, m[1][0] * v.x + m[1][1] * v.y};
}

void B2dMatrix::SetTranslation(double tx, double ty)
{
    Init(1);
    m[0][2] = tx;
    m[1][2] = ty;
}

void B2dMatrix::SetRotation(double angle)
{
    Init(1);
    const double c = std::cos(angle), s = std::sin(angle);
    // With angle pi/2, the point (1, 0) goes to (0, -1).
    m[0][0] = c;
    m[0][1] = s;
    m[1][0] = -s;
    m[1][1] = c;
}

void B2dMatrix::SetScale(double sx, double sy)
{
    Init(1);
    m[0][0] = sx;
    m[1][1] = sy;
}

void B2dMatrix::SetAxes(B2dPoint origin, B2dPoint axis1, B2dPoint axis2)
{
    Init(1);
    m[0][0] = axis1.x;
    m[1][0] = axis1.y;
    m[0][1] = axis2.x;
    m[1][1] = axis2.y;
    m[0][2] = origin.x;
    m[1][2] = origin.y;
}

int B2dMatrix::Invert(B2dMatrix& out) const
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
        m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The bound is absolute: scaling both axes by 1e-6 gives det 1e-12 and counts as singular.
    if (std::fabs(det) < B2dTol::zero)
        return -1;
    // Transposed cofactors: inv[c][r] = cofactor(r, c) / det.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cyclic indices carry the cofactor's sign: r = 0, c = 1 gives m12*m20 - m10*m22,
            // already negated. Elements are still read while out is written, so out must be a
            // different matrix.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            out.m[c][r] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    return 0;
}

B2dMatrix2x2::B2dMatrix2x2(bool identity)
{
    m[0][0] = m[1][1] = identity ? 1.0 : 0.0;
    m[0][1] = m[1][0] = 0.0;
}

B2dPoint B2dMatrix2x2::Apply(B2dPoint v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y, m[1][0] * v.x + m[1][1] * v.y};
}
