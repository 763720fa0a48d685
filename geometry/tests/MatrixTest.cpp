/*
 * Pins down the conventions of the 2D and 3D matrix classes: which way rotations turn, which
 * factor of a product acts first, and what the return codes mean. Most tests build a matrix with a
 * setter, push a point with small integer coordinates through it and compare the result with
 * values worked out by hand. Points are treated as column vectors, so translations sit in the last
 * column. Comparisons mostly go through shared helpers with an absolute tolerance of 1e-12, which
 * suits the small magnitudes used here.
 */
#include "geometry/B2dMatrix.h"
#include "geometry/B3dMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void ExpectPoint(B2dPoint p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

void ExpectPoint(B3dPoint p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

// N cannot be deduced from the arguments, so callers spell out both the matrix type and its size.
template <class M, int N> void ExpectSame(const M& a, const M& b)
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-12) << r << "," << c;
}

TEST(B2dMatrix, InitKinds)
{
    B2dMatrix m;
    m.SetTranslation(3, 4);
    // An unsupported kind returns kind - 1, so 2 gives 1 and -3 gives -4, while the valid kinds 0
    // (zero) and 1 (identity) return 0.
    EXPECT_EQ(m.Init(2), 1);
    EXPECT_EQ(m.m[0][2], 3.0);  // unchanged
    EXPECT_EQ(m.Init(-3), -4);
    EXPECT_EQ(m.Init(0), 0);
    for (auto& row : m.m)
        for (double v : row)
            EXPECT_EQ(v, 0.0);
    EXPECT_EQ(m.Init(1), 0);
    ExpectSame<B2dMatrix, 3>(m, B2dMatrix());
    // The constructor has no return code, so an unsupported kind has to leave an identity.
    ExpectSame<B2dMatrix, 3>(B2dMatrix(7), B2dMatrix());
}

TEST(B2dMatrix, RotationTurnsClockwise)
{
    B2dMatrix r;
    r.SetRotation(pi / 2);
    // With y pointing up, a positive angle takes +x to -y.
    ExpectPoint(r.Apply({1, 0}), 0, -1);
    ExpectPoint(r.Apply({0, 1}), 1, 0);
}

TEST(B2dMatrix, MultiplyAppliesRightFactorFirst)
{
    B2dMatrix t, s;
    t.SetTranslation(1, 2);
    s.SetScale(2, 3);
    // Scaling first gives (2, 3), then the shift gives (3, 5); in the opposite order (1, 1) moves
    // to (2, 3) and scales to (4, 9).
    ExpectPoint(t.Multiply(s).Apply({1, 1}), 3, 5);
    ExpectPoint(s.Multiply(t).Apply({1, 1}), 4, 9);
    ExpectPoint(t.ApplyVector({1, 1}), 1, 1);
}

TEST(B2dMatrix, AxesMapLocalCoordinates)
{
    B2dMatrix a;
    a.SetAxes({10, 20}, {0, 1}, {-1, 0});
    // Origin plus 2 times the first axis plus 3 times the second: (10 - 3, 20 + 2).
    ExpectPoint(a.Apply({2, 3}), 7, 22);
}

TEST(B2dMatrix, InvertGivesInverseOfGeneralMatrix)
{
    B2dMatrix a;
    a.m[0][0] = 2;
    a.m[0][1] = 1;
    a.m[0][2] = 5;
    a.m[1][0] = -1;
    a.m[1][1] = 3;
    a.m[1][2] = 7;
    // A bottom row other than 0, 0, 1 makes this a projective matrix, so an inverse that handled
    // only the affine part would fail.
    a.m[2][0] = 0.5;
    a.m[2][1] = 0.25;
    a.m[2][2] = 2;
    B2dMatrix inv;
    ASSERT_EQ(a.Invert(inv), 0);
    ExpectSame<B2dMatrix, 3>(a.Multiply(inv), B2dMatrix());

    B2dMatrix id, out;
    ASSERT_EQ(id.Invert(out), 0);
    ExpectSame<B2dMatrix, 3>(out, B2dMatrix());
}

TEST(B2dMatrix, InvertRejectsNearlySingular)
{
    B2dMatrix a;
    // The determinant is 1e-11: not zero, but small enough to be refused. The output must then
    // keep its previous contents.
    a.SetScale(1e-11, 1);
    B2dMatrix out;
    out.SetTranslation(9, 9);
    EXPECT_EQ(a.Invert(out), -1);
    EXPECT_EQ(out.m[0][2], 9.0);
    EXPECT_EQ(out.m[0][0], 1.0);
}

TEST(B2dMatrix2x2, ZeroOrIdentity)
{
    ExpectPoint(B2dMatrix2x2(true).Apply({2, 3}), 2, 3);
    ExpectPoint(B2dMatrix2x2(false).Apply({2, 3}), 0, 0);
    B2dMatrix2x2 m(false);
    m.m[0][1] = 2;
    m.m[1][0] = -1;
    B2dMatrix2x2 copy = m;
    ExpectPoint(copy.Apply({2, 3}), 6, -2);
}

TEST(B3dMatrix, InitKinds)
{
    B3dMatrix m;
    EXPECT_EQ(m.Init(2), 1);
    ExpectSame<B3dMatrix, 4>(m, B3dMatrix());
    EXPECT_EQ(m.Init(0), 0);
    EXPECT_EQ(m.m[3][3], 0.0);
}

TEST(B3dMatrix, Rotations)
{
    const double a = 0.3;
    B3dMatrix rx, ry, rz, xyz;
    rx.SetRotationX(a);
    ry.SetRotationY(a);
    rz.SetRotationZ(a);
    const double c = std::cos(a), s = std::sin(a);
    // The sine signs fix the turning direction about each axis; flipping one would transpose that
    // rotation.
    ExpectPoint(rx.Apply({0, 1, 0}), 0, c, -s);
    ExpectPoint(ry.Apply({1, 0, 0}), c, 0, s);
    ExpectPoint(ry.Apply({0, 0, 1}), -s, 0, c);
    ExpectPoint(rz.Apply({1, 0, 0}), c, -s, 0);

    xyz.SetRotationXYZ(a, 0, 0);
    ExpectSame<B3dMatrix, 4>(xyz, rx);

    xyz.SetRotationXYZ(0.1, 0.2, 0.3);
    B3dMatrix x1, y1, z1;
    x1.SetRotationX(0.1);
    y1.SetRotationY(0.2);
    z1.SetRotationZ(0.3);
    // The X rotation acts first and Z last. Three different angles are needed, since the
    // single-angle check above cannot reveal the order.
    ExpectSame<B3dMatrix, 4>(xyz, z1.Multiply(y1).Multiply(x1));
}

TEST(B3dMatrix, TranslationAndFrame)
{
    B3dMatrix t;
    t.SetTranslation({1, 2, 3});
    ExpectPoint(t.Apply({1, 1, 1}), 2, 3, 4);
    ExpectPoint(t.ApplyVector({1, 1, 1}), 1, 1, 1);

    B3dMatrix f;
    f.SetFrame({10, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    // The first argument is the origin and the rest are the images of x, y and z: 10 + 3 * 1 in x,
    // then 1 in y and 2 in z.
    ExpectPoint(f.Apply({1, 2, 3}), 13, 1, 2);
    EXPECT_EQ(f.m[3][3], 1.0);
}

TEST(B3dMatrix, TransformPlane)
{
    B3dMatrix t;
    t.SetTranslation({0, 0, 5});
    // A plane holds a, b, c, d of ax + by + cz + d = 0, so moving z = 0 up by 5 gives z - 5 = 0.
    const B3dPlane p = t.TransformPlane({0, 0, 1, 0});
    EXPECT_DOUBLE_EQ(p[2], 1.0);
    EXPECT_DOUBLE_EQ(p[3], -5.0);

    // A rigid motion: points on the plane x = 2 stay on the image plane.
    B3dMatrix r, m;
    r.SetRotationXYZ(0.4, -0.7, 1.1);
    t.SetTranslation({3, -1, 2});
    m = t.Multiply(r);
    const B3dPlane q = m.TransformPlane({1, 0, 0, -2});
    for (B3dPoint pt : {B3dPoint {2, 0, 0}, B3dPoint {2, 5, -3}, B3dPoint {2, -1, 7}}) {
        const B3dPoint im = m.Apply(pt);
        EXPECT_NEAR(q[0] * im.x + q[1] * im.y + q[2] * im.z + q[3], 0.0, 1e-12);
    }
}

TEST(B3dPoint, PerpendicularPicksLaterAxisOnTies)
{
    // A vector has infinitely many perpendiculars, so these cases fix the exact direction and
    // sign; the general vector below is checked only for orthogonality and unit length.
    ExpectPoint(B3dPerpendicular({1, 1, 0}), 0, 0, 1);
    ExpectPoint(B3dPerpendicular({0, 0, 2}), 1, 0, 0);
    ExpectPoint(B3dPerpendicular({3, 0, 0}), 0, 1, 0);
    const B3dPoint v {0.3, -2, 1.5};
    const B3dPoint w = B3dPerpendicular(v);
    EXPECT_NEAR(B3dDot(v, w), 0.0, 1e-12);
    EXPECT_NEAR(B3dLength(w), 1.0, 1e-12);
}

}  // namespace
