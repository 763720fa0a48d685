// Randomised pairs of prisms: every set operation either fails openly or gives
// volumes that add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "geometry/solid/SolSolid.h"
#include "geometry/solid/tests/SolTestShapes.h"

namespace {

// Box with one corner at o and edges a u, b v, h (u x v); u and v orthonormal.
void MakeFramedBox(SolSolid& s, const B3dPoint& o, const B3dPoint& u, const B3dPoint& v, double a, double b, double h)
{
    MakePrism(s, {o, o + u * a, o + u * a + v * b, o + v * b}, B3dCross(u, v) * h);
}

class PairMaker {
public:
    explicit PairMaker(unsigned seed) : rng(seed) { }

    // Kind 0: boxes on a half-unit grid (touching, overlapping, nested, sharing faces);
    // 1: a box and a prism turned about z; 2: a box and a prism in general position;
    // 3: a small turned prism inside or across a face of a box; 4: an L-shaped
    // prism turned about z; 5: a prism over a convex polygon in general position;
    // 6: two turned boxes of one frame, shifted by whole or half edges so that
    // they share faces or parts of faces.
    void Make(int kind, SolSolid& a, SolSolid& b, bool& axisAligned, double& overlap)
    {
        const B3dPoint lo {Grid(), Grid(), Grid()};
        const B3dPoint hi {lo.x + 0.5 + Grid(), lo.y + 0.5 + Grid(), lo.z + 0.5 + Grid()};
        MakeBox(a, lo, hi);
        axisAligned = kind == 0;
        if (kind == 6) {
            B3dPoint u {Unit() - 0.5, Unit() - 0.5, Unit() - 0.5};
            u = u * (1 / B3dLength(u));
            const B3dPoint v = B3dPerpendicular(u);
            const B3dPoint w = B3dCross(u, v);
            const B3dPoint o {Unit() * 4, Unit() * 4, Unit() * 4};
            const double ea = 0.5 + Grid(), eb = 0.5 + Grid(), eh = 0.5 + Grid();
            MakeFramedBox(a, o, u, v, ea, eb, eh);
            const double steps[] = {0, 0.5, 1};
            const B3dPoint shift =
                u * (ea * steps[grid(rng) % 3]) + v * (eb * steps[grid(rng) % 3]) + w * (eh * steps[grid(rng) % 3]);
            MakeFramedBox(b, o + shift, u, v, ea, eb, eh);
        } else if (kind == 0) {
            const B3dPoint lo2 {Grid(), Grid(), Grid()};
            const B3dPoint hi2 {lo2.x + 0.5 + Grid(), lo2.y + 0.5 + Grid(), lo2.z + 0.5 + Grid()};
            MakeBox(b, lo2, hi2);
            overlap = 1;
            const double l1[] = {lo.x, lo.y, lo.z}, h1[] = {hi.x, hi.y, hi.z};
            const double l2[] = {lo2.x, lo2.y, lo2.z}, h2[] = {hi2.x, hi2.y, hi2.z};
            for (int k = 0; k < 3; ++k)
                overlap *= std::max(0.0, std::min(h1[k], h2[k]) - std::max(l1[k], l2[k]));
        } else if (kind == 1) {
            const double t = Unit() * 6.283185307179586;
            MakeFramedBox(b, {Unit() * 4, Unit() * 4, Grid()}, {std::cos(t), std::sin(t), 0},
                          {-std::sin(t), std::cos(t), 0}, 0.5 + Unit() * 3, 0.5 + Unit() * 3, 0.5 + Grid());
        } else if (kind == 4) {
            const double t = Unit() * 6.283185307179586;
            const B3dPoint u {std::cos(t), std::sin(t), 0}, v {-std::sin(t), std::cos(t), 0};
            const B3dPoint o {Unit() * 4, Unit() * 4, Grid()};
            const double w = 0.5 + Unit() * 3, h = 0.5 + Unit() * 3, tw = w * (0.2 + 0.6 * Unit()),
                         th = h * (0.2 + 0.6 * Unit());
            MakePrism(b, {o, o + u * w, o + u * w + v * th, o + u * tw + v * th, o + u * tw + v * h, o + v * h},
                      {0, 0, 0.5 + Grid()});
        } else if (kind == 5) {
            B3dPoint u {Unit() - 0.5, Unit() - 0.5, Unit() - 0.5};
            u = u * (1 / B3dLength(u));
            const B3dPoint v = B3dPerpendicular(u);
            const B3dPoint c {1 + Unit() * 3, 1 + Unit() * 3, 1 + Unit() * 3};
            const int corners = 3 + int(Unit() * 5);
            std::vector<B3dPoint> outline;
            for (int i = 0; i < corners; ++i) {
                const double angle = 6.283185307179586 * (i + 0.8 * Unit()) / corners;
                const double radius = 0.5 + Unit() * 2;
                outline.push_back(c + u * (radius * std::cos(angle)) + v * (radius * std::sin(angle)));
            }
            MakePrism(b, outline, B3dCross(u, v) * (0.3 + Unit() * 3));
        } else {
            B3dPoint u {Unit() - 0.5, Unit() - 0.5, Unit() - 0.5};
            u = u * (1 / B3dLength(u));
            const B3dPoint v = B3dPerpendicular(u);
            const double size = kind == 2 ? 3 : 0.4;
            const B3dPoint o = kind == 2 ? B3dPoint {Unit() * 4, Unit() * 4, Unit() * 4}
                                         : B3dPoint {lo.x + Unit() * (hi.x - lo.x), lo.y + Unit() * (hi.y - lo.y),
                                                     lo.z + Unit() * (hi.z - lo.z)};
            MakeFramedBox(b, o, u, v, 0.1 + Unit() * size, 0.1 + Unit() * size, 0.1 + Unit() * size);
        }
    }

    double Unit() { return unit(rng); }

private:
    double Grid() { return grid(rng) * 0.5; }

    std::mt19937 rng;
    std::uniform_int_distribution<int> grid {0, 8};
    std::uniform_real_distribution<double> unit {0.0, 1.0};
};

TEST(SolSetopRandom, VolumesAddUpOrTheOperationFails)
{
    PairMaker maker(20261215);
    int complete = 0;
    const int pairs = 2100;
    for (int iter = 0; iter < pairs; ++iter) {
        SolSolid a, b;
        bool axisAligned = false;
        double overlap = 0;
        maker.Make(iter % 7, a, b, axisAligned, overlap);
        const double va = a.Volume();
        const double vb = b.Volume();
        ASSERT_GT(va, 0);
        ASSERT_GT(vb, 0);
        double v[3] = {0, 0, 0};
        bool ok[3] = {false, false, false};
        for (int op : {SolUnion, SolIntersect, SolDifference}) {
            SolSolid x(a), y(b), r;
            ok[op] = r.setop(x, y, op) == 0;
            if (!ok[op])
                continue;
            v[op] = r.Volume();
            EXPECT_TRUE(r.CheckStructure()) << iter << " op " << op;
            EXPECT_TRUE(r.CheckGeometry()) << iter << " op " << op;
            EXPECT_TRUE(!x.faces && !y.faces) << iter << " op " << op;
            ExpectNormalsIntoMaterial(r);
        }
        const double tol = 1e-7 * (1 + va + vb);
        if (ok[SolIntersect]) {
            EXPECT_GE(v[SolIntersect], -tol) << iter;
            EXPECT_LE(v[SolIntersect], std::min(va, vb) + tol) << iter;
            if (axisAligned) {
                EXPECT_NEAR(v[SolIntersect], overlap, tol) << iter;
            }
        }
        if (ok[SolUnion] && ok[SolIntersect]) {
            EXPECT_NEAR(v[SolUnion], va + vb - v[SolIntersect], tol) << iter;
        }
        if (ok[SolDifference] && ok[SolIntersect]) {
            EXPECT_NEAR(v[SolDifference], va - v[SolIntersect], tol) << iter;
        }
        if (ok[SolUnion] && ok[SolDifference]) {
            EXPECT_NEAR(v[SolUnion], v[SolDifference] + vb, tol) << iter;
        }
        complete += ok[0] && ok[1] && ok[2];

        // Unite and Subtract keep the solid whole when they fail.
        if (!ok[SolUnion]) {
            SolSolid total(a), other(b);
            EXPECT_EQ(total.Unite(other), -1);
            EXPECT_NEAR(total.Volume(), va, tol) << iter;
        }
    }
    // Failures are the unions of solids touching along an edge or in a point, which
    // have no manifold result, and slivers below the area tolerance: rare.
    EXPECT_GT(complete, pairs * 9 / 10);
}

TEST(SolSetopRandom, PlaneCutsKeepTheVolume)
{
    PairMaker maker(4711);
    int cut = 0;
    const int solids = 400;
    for (int iter = 0; iter < solids; ++iter) {
        SolSolid s, unused;
        bool axisAligned = false;
        double overlap = 0;
        maker.Make(2, unused, s, axisAligned, overlap);
        B3dPoint n {maker.Unit() - 0.5, maker.Unit() - 0.5, maker.Unit() - 0.5};
        if (iter % 2)
            n = {0, 0, 1};
        n = n * (1 / B3dLength(n));
        const double d = -(B3dDot(n, s.Centroid()) + (maker.Unit() - 0.5) * 2);
        const double volume = s.Volume();
        SolSolid pos, neg;
        if (s.SplitByPlane(n.x, n.y, n.z, d, pos, neg, 111) != 0) {
            EXPECT_NEAR(s.Volume(), volume, 1e-9) << iter;
            continue;
        }
        ++cut;
        EXPECT_NEAR(pos.Volume() + neg.Volume(), volume, 1e-7) << iter;
        EXPECT_GE(pos.Volume(), -1e-9);
        EXPECT_GE(neg.Volume(), -1e-9);
        for (const SolSolid* part : {&pos, &neg}) {
            if (!part->faces)
                continue;
            EXPECT_TRUE(part->CheckStructure()) << iter;
            EXPECT_TRUE(part->CheckGeometry()) << iter;
            // Every vertex of a part lies on its side of the plane.
            const double sign = part == &pos ? 1 : -1;
            for (const SolVertex* v = part->vertices; v; v = v->next)
                EXPECT_GE(sign * (B3dDot(n, v->pos) + d), -1e-8) << iter;
        }
    }
    EXPECT_GT(cut, solids * 9 / 10);
}

}  // namespace
