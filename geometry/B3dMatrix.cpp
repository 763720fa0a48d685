#include "geometry/B3dMatrix.h"

#include "geometry/SquareMatrix.h"

#include <cmath>

B3dMatrix::B3dMatrix()
{
    Init(1);
}

B3dMatrix::B3dMatrix(int kind)
{
    Init(1);
    Init(kind);
}

int B3dMatrix::Init(int kind)
{
    return square_matrix::Init(m, kind);
}

B3dMatrix B3dMatrix::Multiply(const B3dMatrix& other) const
{
    B3dMatrix out;
    square_matrix::Multiply(m, other.m, out.m);
    return out;
}

B3dPoint B3dMatrix::Apply(B3dPoint p) const
{
    const B3dPoint v = ApplyVector(p);
    return {v.x + m[0][3], v.y + m[1][3], v.z + m[2][3]};
}

B3dPoint B3dMatrix::ApplyVector(B3dPoint v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

void B3dMatrix::SetTranslation(B3dPoint t)
{
    Init(1);
    m[0][3] = t.x;
    m[1][3] = t.y;
    m[2][3] = t.z;
}

namespace {

// Identity with the plane rotation (cos, sin / -sin, cos) placed on the axes i and j.
void SetPlaneRotation(B3dMatrix& r, int i, int j, double a)
{
    r.Init(1);
    const double c = std::cos(a), s = std::sin(a);
    r.m[i][i] = c;
    r.m[i][j] = s;
    r.m[j][i] = -s;
    r.m[j][j] = c;
}

}  // namespace

void B3dMatrix::SetRotationX(double a)
{
    SetPlaneRotation(*this, 1, 2, a);
}

// Rows (cos, 0, -sin) and (sin, 0, cos): the pair (z, x) in the order of the other two.
void B3dMatrix::SetRotationY(double a)
{
    SetPlaneRotation(*this, 2, 0, a);
}

void B3dMatrix::SetRotationZ(double a)
{
    SetPlaneRotation(*this, 0, 1, a);
}

void B3dMatrix::SetRotationXYZ(double a, double b, double c)
{
    B3dMatrix rx, ry, rz;
    rx.SetRotationX(a);
    ry.SetRotationY(b);
    rz.SetRotationZ(c);
    *this = B3dMatrix().Multiply(rz).Multiply(ry).Multiply(rx);
}

void B3dMatrix::SetFrame(B3dPoint origin, B3dPoint e1, B3dPoint e2, B3dPoint e3)
{
    Init(1);
    const B3dPoint cols[4] = {e1, e2, e3, origin};
    for (int c = 0; c < 4; ++c) {
        m[0][c] = cols[c].x;
        m[1][c] = cols[c].y;
        m[2][c] = cols[c].z;
    }
}

B3dPlane B3dMatrix::TransformPlane(const B3dPlane& plane) const
{
    const B3dPoint n {plane[0], plane[1], plane[2]};
    const B3dPoint n2 = ApplyVector(n);
    const B3dPoint p0 = Apply(n * -plane[3]);
    return {n2.x, n2.y, n2.z, -B3dDot(p0, n2)};
}
