/*
 * Tests the geometric queries on faces, planes, lines and whole solids against values that can be
 * worked out by hand. Small boxes and prisms are built and then asked for point classification,
 * intersections, volume, centroid and inertia. ClassifyPoint returns 0 outside, 1 inside, 2 on an
 * edge and 3 on a vertex, and leaves the edge or vertex it met in SolHit, which has to be read
 * before the next classification. Several checks place values on either side of a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/solid/SolGeometry.h"
#include "geometry/solid/SolLine.h"
#include "geometry/solid/SolPlane.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/tests/SolTestShapes.h"

namespace {

// The face of a box at z = 0.
SolFace* Bottom(SolSolid& s)
{
    for (SolFace* f = s.faces; f; f = f->next) {
        const auto* p = static_cast<const SolPlane*>(f);
        // Normals point into the solid, so the face at z = 0 has c = 1 and d = 0, while the top of
        // a box of height 2 has c = -1 and d = 2.
        if (p->c > 0.5 && std::fabs(p->d) < 1e-12)
            return f;
    }
    return nullptr;
}

TEST(SolFaceClassify, PointsOnEdgesCornersInsideAndOutside)
{
    SolSolid s;
    MakeBox(s, {0, 0, 0}, {2, 2, 2});
    SolFace* f = Bottom(s);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ClassifyPoint({1, 1, 0}), 1);
    EXPECT_EQ(f->ClassifyPoint({3, 1, 0}), 0);
    EXPECT_EQ(f->ClassifyPoint({1, 1, 1e-7}), 0);  // off the plane
    EXPECT_EQ(f->ClassifyPoint({1, 0, 0}), 2);
    ASSERT_TRUE(SolHit().edge);
    EXPECT_EQ(SolHit().vertex, nullptr);
    const B3dPoint onEdge = SolHit().edge->PointAt(SolHit().t);
    ExpectPoint(onEdge, 1, 0, 0);
    EXPECT_EQ(f->ClassifyPoint({2, 2, 0}), 3);
    ASSERT_TRUE(SolHit().vertex);
    ExpectPoint(SolHit().vertex->pos, 2, 2, 0);
}

TEST(SolFaceClassify, HoleRingExcludesItsInside)
{
    // The bottom face of a big box with the reversed bottom ring of a small box as a hole.
    SolSolid big, small;
    MakeBox(big, {0, 0, 0}, {4, 4, 1});
    MakeBox(small, {1, 1, 0}, {3, 3, 1});
    small.Revert();
    SolFace* f = Bottom(big);
    SolFace* hole = nullptr;
    for (SolFace* g = small.faces; g; g = g->next) {
        const auto* p = static_cast<const SolPlane*>(g);
        if (p->c < -0.5 && std::fabs(p->d) < 1e-12)
            hole = g;
    }
    ASSERT_TRUE(f && hole);
    SolLoop* ring = hole->loops;
    std::vector<const SolLoop*> rings = {f->loops, ring};
    // (2,2) lies within the hole ring and counts as outside, (0.5,2) lies between the two rings,
    // and (1,2) lies on an edge of the hole.
    EXPECT_EQ(f->ClassifyPoint({2, 2, 0}, rings), 0);
    EXPECT_EQ(f->ClassifyPoint({0.5, 2, 0}, rings), 1);
    EXPECT_EQ(f->ClassifyPoint({1, 2, 0}, rings), 2);
}

TEST(SolPlaneProjection, DominantAxisAndReversal)
{
    // The projection drops the axis with the largest normal component. Dropping y leaves (x, z),
    // and x cross z is -y, so the normal (0,-1,0) keeps the orientation and (0,1,0) reverses it.
    const struct {
        double a, b, c;
        int axis;
        bool reverses;
    } cases[] = {
        {0, -1, 0, 1, false}, {0, 1, 0, 1, true},  {1, 0, 0, 0, false},     {-1, 0, 0, 0, true},
        {0, 0, 1, 2, false},  {0, 0, -1, 2, true}, {0.6, 0, 0.8, 2, false},
    };
    for (const auto& c : cases) {
        SolPlane p(c.a, c.b, c.c, 0);
        EXPECT_EQ(p.DominantAxis(), c.axis) << c.a << c.b << c.c;
        EXPECT_EQ(p.ProjectionReverses(), c.reverses) << c.a << c.b << c.c;
    }
    SolPlane p(0, -1, 0, 5);
    const B3dPoint q = p.FromParameters(2, 3);
    ExpectPoint(q, 2, 5, 3);
}

TEST(SolPlaneIntersectLine, ParallelLinesGiveNoParameter)
{
    SolPlane p(0, 0, 1, -1);
    std::vector<double> ts = {7};
    // The two arguments are points on the line, unlike in SolSolid::IntersectLine, which takes a
    // point and a direction. The old entry 7 must be gone although no intersection is found.
    p.IntersectLine({0, 0, 0}, {1, 0, 0}, ts);
    EXPECT_TRUE(ts.empty());
    p.IntersectLine({0, 0, 1}, {1, 0, 1}, ts);  // in the plane
    EXPECT_TRUE(ts.empty());
    p.IntersectLine({0, 0, 0}, {0, 0, 4}, ts);
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_DOUBLE_EQ(ts[0], 0.25);
}

TEST(SolPlaneSameSurface, OrientationAndConstants)
{
    SolPlane p(0, 0, 1, -1);
    // The result is 1 for the same plane, 2 for the same plane facing the other way and 0
    // otherwise. A gap of 5e-9 in d still counts as equal, 2e-8 does not. The plane (0,0,-1,-1) is
    // z = -1, so it is not p reversed.
    EXPECT_EQ(p.SameSurface(SolPlane(0, 0, 1, -1 + 5e-9)), 1);
    EXPECT_EQ(p.SameSurface(SolPlane(0, 0, 1, -1 + 2e-8)), 0);
    EXPECT_EQ(p.SameSurface(SolPlane(0, 0, -1, 1)), 2);
    EXPECT_EQ(p.SameSurface(SolPlane(0, 0, -1, -1)), 0);
    EXPECT_EQ(p.SameSurface(SolPlane(0, 1, 0, -1)), 0);
    EXPECT_EQ(p.SameSurface(SolNullFace()), 0);
}

TEST(SolLineCurve, ParameterBoundsSubCurveAndSameCurve)
{
    SolLine l({0, 0, 0}, {1, 0, 0});
    double t = 0;
    EXPECT_TRUE(l.ParameterOf({1 + 5e-11, 0, 0}, t));
    // A point beyond the end is accepted at 5e-11 and refused at 1e-9. The parameter is written
    // even when the answer is false, which the next check relies on.
    EXPECT_FALSE(l.ParameterOf({1 + 1e-9, 0, 0}, t));
    EXPECT_NEAR(t, 1 + 1e-9, 1e-15);
    EXPECT_FALSE(l.ParameterOf({0.5, 1e-7, 0}, t));
    SolLine open({0, 0, 0}, {1, 0, 0}, false, true);
    EXPECT_TRUE(open.ParameterOf({3, 0, 0}, t));
    // An empty or backward range gives null; a valid one gives a new line that the caller must
    // delete.
    EXPECT_EQ(l.SubCurve(0.5, 0.5), nullptr);
    EXPECT_EQ(l.SubCurve(0.6, 0.5), nullptr);
    SolLine* sub = l.SubCurve(0.25, 0.5);
    ASSERT_TRUE(sub);
    ExpectPoint(sub->p0, 0.25, 0, 0);
    delete sub;
    EXPECT_TRUE(l.SameCurve(SolLine({1, 0, 0}, {0, 0, 0})));
    EXPECT_FALSE(l.SameCurve(SolLine({1, 0, 0}, {0, 1, 0})));
}

TEST(SolFaceEquation, NewellPlaneOfARing)
{
    SolSolid s;
    s.mvfs(1, 1, {0, 0, 0}, -1);
    s.mev(1, 1, 2, {1, 0, 0});
    s.mev(1, 2, 3, {2, 0, 0});
    s.mef(3, 1, 1, 2, -1);  // a triangle ring of three collinear points
    // Collinear points enclose no area, so the coefficients must come out as zeros and not as the
    // result of dividing by a zero length.
    const SolPlaneEquation collinear = faceeq(s.FindFace(2)->loops);
    EXPECT_EQ(collinear.a, 0);
    EXPECT_EQ(collinear.c, 0);
    EXPECT_EQ(collinear.d, 0);

    SolSolid sq;
    sq.mvfs(1, 1, {0, 0, 0}, -1);
    sq.mev(1, 1, 2, {1, 0, 0});
    sq.mev(1, 2, 3, {1, 1, 0});
    sq.mev(1, 3, 4, {0, 1, 0});
    sq.mef(4, 1, 1, 2, -1);  // two faces with the square ring in either sense
    const SolPlaneEquation e1 = faceeq(sq.FindFace(1)->loops);
    const SolPlaneEquation e2 = faceeq(sq.FindFace(2)->loops);
    // One of the two faces runs (0,0,0), (1,0,0), (1,1,0), (0,1,0).
    EXPECT_NEAR(std::max(e1.c, e2.c), 1.0, 1e-12);
    EXPECT_NEAR(std::min(e1.c, e2.c), -1.0, 1e-12);
    EXPECT_EQ(e1.d, 0);
}

TEST(SolCheckGeometry, RejectsAVertexOffItsPlanesAndCoincidentVertices)
{
    SolSolid s;
    MakeBox(s, {0, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(s.CheckGeometry());
    SolSolid moved(s);
    moved.vertices->pos.z += 1e-6;
    EXPECT_FALSE(moved.CheckGeometry());
    SolSolid twins(s);
    SolSolid other;
    MakeBox(other, {0, 0, 0}, {1, 1, 1});
    twins.Absorb(other);  // every vertex twice
    EXPECT_TRUE(twins.CheckStructure());
    EXPECT_FALSE(twins.CheckGeometry());
}

TEST(SolInteriorPoint, LiesInsideEveryFaceOfAPrism)
{
    SolSolid s;
    // An L-shaped outline with a reflex corner.
    MakePrism(s, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, {0, 0, 2});
    ASSERT_TRUE(s.CheckGeometry());
    EXPECT_NEAR(s.Volume(), 10.0, 1e-9);
    for (const SolFace* f = s.faces; f; f = f->next) {
        B3dPoint p;
        // For the L-shaped faces the average of the corners, (4/3, 4/3), and the centroid, (1.1,
        // 1.1), both lie beyond the reflex corner (1, 1) and so outside the face. Neither would do
        // as an interior point.
        ASSERT_EQ(f->InteriorPoint(p), 0);
        EXPECT_EQ(f->ClassifyPoint(p), 1);
    }
}

TEST(SolMass, BlockVolumeCentroidAndTranslation)
{
    SolSolid s;
    s.MakeBlock({2, 3, 4}, -1, -1, -1);
    EXPECT_NEAR(s.Volume(), 24.0, 1e-9);
    ExpectPoint(s.Centroid(), 1, 1.5, 2);
    s.Transform({10, 0, 0});
    EXPECT_TRUE(s.CheckGeometry());
    EXPECT_NEAR(s.Volume(), 24.0, 1e-9);
    ExpectPoint(s.Centroid(), 11, 1.5, 2);
    for (const SolFace* f = s.faces; f; f = f->next) {
        // Moving by 10 in x changes d by -10 * a: the face x = 0 gets 0 - 10 = -10, and the face x
        // = 2, with a = -1, gets 2 + 10 = 12.
        const auto* p = static_cast<const SolPlane*>(f);
        if (p->a > 0.5) {
            EXPECT_NEAR(p->d, -10, 1e-12);
        } else if (p->a < -0.5) {
            EXPECT_NEAR(p->d, 12, 1e-12);
        }
    }
    SolSolid empty;
    EXPECT_EQ(empty.Volume(), 0.0);
    ExpectPoint(empty.Centroid(), 0, 0, 0);
}

TEST(SolMass, InertiaTermsOfABlockAboutTheOrigin)
{
    SolSolid s;
    s.MakeBlock({2, 3, 4}, -1, -1, -1);
    double sum[3][3] = {};
    for (const SolFace* f = s.faces; f; f = f->next) {
        double t[3][3];
        f->InertiaTerm(t, {0, 0, 0});
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                sum[i][j] += t[i][j];
    }
    // The terms are compared only as a sum over the faces. With V = 24 the first diagonal entry is
    // V * (9 + 16) / 3 = 200, and the xy entry is -V * 2 * 3 / 4 = -36.
    const double expected[3][3] = {{200, -36, -48}, {-36, 160, -72}, {-48, -72, 104}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(sum[i][j], expected[i][j], 1e-9) << i << j;
}

TEST(SolMass, RotatedPrismKeepsItsVolume)
{
    // A triangle prism along a skew axis: volume = base area times height along the normal.
    SolSolid s;
    MakePrism(s, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, {1, 2, 5});
    EXPECT_TRUE(s.CheckGeometry());
    // Only the z part of the sweep vector counts as height over the base area 4 * 3 / 2 = 6. The
    // centroid is that of the base, (4/3, 1, 0), moved by half the vector.
    EXPECT_NEAR(s.Volume(), 6.0 * 5.0, 1e-9);
    const B3dPoint c = s.Centroid();
    ExpectPoint(c, 4.0 / 3 + 0.5, 1 + 1, 2.5);
}

TEST(SolRay, ParametersInFaceListOrder)
{
    SolSolid s;
    MakeBox(s, {0, 0, 0}, {2, 2, 2});
    std::vector<double> ts;
    ASSERT_EQ(s.IntersectLine({1, 1, 1}, {0, 0, 1}, ts), 0);
    std::vector<double> sorted = ts;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_NEAR(sorted[0], -1, 1e-12);
    EXPECT_NEAR(sorted[1], 1, 1e-12);
    // This direction passes through two edges of the box, at (0,0,1) and (2,2,1). Each edge
    // belongs to two faces that both report the hit, so each parameter comes twice.
    s.IntersectLine({1, 1, 1}, {1, 1, 0}, ts);
    sorted = ts;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_NEAR(sorted[0], -1, 1e-12);
    EXPECT_NEAR(sorted[1], -1, 1e-12);
    EXPECT_NEAR(sorted[2], 1, 1e-12);
    EXPECT_NEAR(sorted[3], 1, 1e-12);
}

TEST(SolHalfSpace, OneUnboundedPlane)
{
    SolSolid h;
    ASSERT_EQ(h.MakeHalfSpace(1, 0, 0, -1, 111), 0);
    ASSERT_TRUE(h.faces);
    // The plane x = 1 is a single face without a loop. With no ring to bound it, a point of the
    // plane counts as inside.
    EXPECT_EQ(h.faces->loops, nullptr);
    EXPECT_EQ(h.faces->surfaceNo, 111);
    EXPECT_EQ(h.faces->id, 0);
    EXPECT_TRUE(h.CheckStructure());
    EXPECT_EQ(h.faces->ClassifyPoint({1, 5, 5}), 1);
    EXPECT_TRUE(h.shells.empty());
}

}  // namespace
