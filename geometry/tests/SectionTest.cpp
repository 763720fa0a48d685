// Section values of standard outlines against their closed forms.

#include "Shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace shapes;
constexpr double pi = std::numbers::pi;

// A region with its expected area, centroid and moments. ix, iy and ixy refer to axes through the
// centroid, not through the origin.
struct SectionCase {
    const char* name;
    B2dRegion region;
    double area, xc, yc, ix, iy, ixy;
};

// Compares the region's single queries with the expected values, allowing a relative error of rel.
void ExpectSection(const SectionCase& c, double rel)
{
    SCOPED_TRACE(c.name);
    // The floor of 1e-9 keeps expected zeros testable: with rel = 1e-10 an area of 200 may be off
    // by 2e-8, an expected 0 by 1e-9.
    const auto tol = [rel](double v) { return std::max(1e-9, std::fabs(v) * rel); };
    EXPECT_NEAR(c.region.Area(), c.area, tol(c.area));
    const B2dPoint g = c.region.Centroid();
    EXPECT_NEAR(g.x, c.xc, tol(c.xc) + 1e-9);
    EXPECT_NEAR(g.y, c.yc, tol(c.yc) + 1e-9);
    const auto [ix, iy] = c.region.SecondMoments();
    EXPECT_NEAR(ix, c.ix, tol(c.ix));
    EXPECT_NEAR(iy, c.iy, tol(c.iy));
    // The tolerance is scaled by ix, because an expected ixy of 0 says nothing about the size of
    // the terms that cancel in it.
    EXPECT_NEAR(c.region.ProductMoment(), c.ixy, tol(c.ix));
}

// Second moment of a rounded rectangle about its own centre, from its parts:
// the cross of two rectangles and four quarter discs.
double RoundedIx(double w, double h, double r)
{
    // The two rectangles, w by h - 2r and w - 2r by h, overlap in the middle, so the third term
    // takes off the part counted twice.
    double ix =
        w * std::pow(h - 2 * r, 3) / 12 + (w - 2 * r) * std::pow(h, 3) / 12 - (w - 2 * r) * std::pow(h - 2 * r, 3) / 12;
    // Area of one quarter disc, and the distance of its centroid from its straight edges.
    const double q = pi * r * r / 4, d = 4 * r / (3 * pi);
    const double iq = (pi / 16 - 4 / (9 * pi)) * std::pow(r, 4);  // quarter disc about its centroid
    // Distance of a quarter disc's centroid from the middle axis: for h = 50 and r = 6 it is 25 -
    // 6 + 2.546 = 21.546. The parallel-axis term q * e * e below then moves each disc's own moment
    // to that axis.
    const double e = h / 2 - r + d;
    ix += 4 * (iq + q * e * e);
    return ix;
}

TEST(SectionProperties, StandardOutlinesMatchClosedForms)
{
    const double rw = 30, rh = 50, rr = 6;
    // Each rounded corner replaces a square of side rr by a quarter disc, so the four together
    // lose (4 - pi) * rr * rr.
    const double rArea = rw * rh - (4 - pi) * rr * rr;
    // Holes enter as negative parts. For the eccentric one, 200 * 10 - 24 * 4 = 1904 over the area
    // 176 puts the centroid at x = 10.82, and iy moves both rectangles to that axis. The filleted
    // rectangle gets its iy from RoundedIx with width and height swapped.
    const std::vector<SectionCase> cases = {
        {"rectangle 10x20", Region({Rect(0, 0, 10, 20)}), 200, 5, 10, 10 * 8000 / 12.0, 20 * 1000 / 12.0, 0},
        {"rectangle with hole", Region({Rect(0, 0, 10, 10), Reversed(Rect(3, 3, 7, 7))}), 84, 5, 5,
         (10000 - 256) / 12.0, (10000 - 256) / 12.0, 0},
        {"eccentric hole", Region({Rect(0, 0, 20, 10), Reversed(Rect(2, 2, 6, 8))}), 176, (2000 - 96) / 176.0, 5,
         (20 * 1000 - 4 * 216) / 12.0,
         10 * 8000 / 12.0 + 200 * std::pow(10 - (2000 - 96) / 176.0, 2) -
             (6 * 64 / 12.0 + 24 * std::pow(4 - (2000 - 96) / 176.0, 2)),
         0},
        {"circle d=40 at the origin", Region({Circle({0, 0}, 20)}), pi * 400, 0, 0, pi * 160000 / 4, pi * 160000 / 4,
         0},
        // Moved 50 cm off the origin the centroidal values stay the same.
        {"circle d=40 far off", Region({Circle({50, 50}, 20)}), pi * 400, 50, 50, pi * 160000 / 4, pi * 160000 / 4, 0},
        {"filleted rectangle", Region({RoundedRect(100, -40, rw, rh, rr)}), rArea, 115, -15, RoundedIx(rw, rh, rr),
         RoundedIx(rh, rw, rr), 0},
        {"tube", Region({Circle({10, 5}, 10), Circle({10, 5}, 8, false)}), pi * 36, 10, 5, pi * (10000 - 4096) / 4,
         pi * (10000 - 4096) / 4, 0},
    };
    for (const auto& c : cases)
        ExpectSection(c, 1e-10);
}

TEST(SectionProperties, ProductMomentOfAnAngle)
{
    // L 10x10x2 from two rectangles: Ixy by the parallel-axis sum of its legs.
    const B2dRegion l = Region({Polygon({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}})});
    // The legs are 10 x 2 centred at (5, 1) and 2 x 8 centred at (1, 6). Both have no product
    // moment about their own centres, so only the shift terms remain: with xc = yc = 3.222 they
    // add up to about -177.8.
    const double a1 = 20, a2 = 16, a = 36;
    const double xc = (a1 * 5 + a2 * 1) / a, yc = (a1 * 1 + a2 * 6) / a;
    const double ixy = a1 * (5 - xc) * (1 - yc) + a2 * (1 - xc) * (6 - yc);
    EXPECT_NEAR(l.ProductMoment(), ixy, 1e-9);
    EXPECT_NEAR(l.PrincipalAngle(), 45.0, 1e-9);  // symmetric about the diagonal
    const auto [i1, i2] = l.PrincipalMoments();
    const auto [ix, iy] = l.SecondMoments();
    // With ix equal to iy the principal moments are ix plus and minus the size of ixy. As ixy is
    // negative here, ix - ixy is the larger one, about 314.2 + 177.8 = 492, and i1 comes first as
    // the greater.
    EXPECT_NEAR(i1, ix - ixy, 1e-9);
    EXPECT_NEAR(i2, ix + ixy, 1e-9);
}

TEST(SectionProperties, ModuliAndPrincipalAngles)
{
    const B2dRegion tall = Region({Rect(0, 0, 10, 20)});
    // A modulus is the moment over the distance to the outermost fibre: 6666.7 / 10 = 666.7, which
    // is 10 * 400 / 6.
    const auto [wx, wy] = tall.SectionModuli();
    EXPECT_NEAR(wx, 10 * 400 / 6.0, 1e-9);
    EXPECT_NEAR(wy, 20 * 100 / 6.0, 1e-9);
    // The angle belongs to the axis of the greater moment. For the tall rectangle that is the x
    // axis, giving 0; for the wide one it is the y axis, giving 90.
    EXPECT_EQ(tall.PrincipalAngle(), 0.0);
    EXPECT_NEAR(Region({Rect(0, 0, 20, 10)}).PrincipalAngle(), 90.0, 1e-12);

    const B2dRegion square = Region({Rect(0, 0, 10, 10)});
    const auto [ix, iy] = square.SecondMoments();
    // Compared exactly: in a square no direction stands out, and the angle has to come out as
    // plain 0.
    EXPECT_EQ(ix, iy);
    EXPECT_EQ(square.PrincipalAngle(), 0.0);

    // Turned counter-clockwise by 30 degrees the tall rectangle's first axis follows.
    B2dRegion turned = Region({Rect(-5, -10, 5, 10)});
    B2dMatrix rot;
    rot.SetRotation(-pi / 6);
    turned.Transform(rot);
    EXPECT_NEAR(turned.PrincipalAngle(), 30.0, 1e-9);
    const auto [i1, i2] = turned.PrincipalMoments();
    EXPECT_NEAR(i1, 10 * 8000 / 12.0, 1e-8);
    EXPECT_NEAR(i2, 20 * 1000 / 12.0, 1e-8);
}

TEST(SectionProperties, SectionValuesAgreeWithTheSingleQueries)
{
    // A rounded outline with an off-centre triangular hole, then turned, so that no value vanishes
    // through symmetry.
    B2dRegion r = Region({RoundedRect(10, 20, 30, 12, 3), Reversed(Polygon({{15, 24}, {22, 24}, {15, 29}}))});
    B2dMatrix m;
    m.SetRotation(0.4);
    r.Transform(m);
    const B2dSectionValues v = r.SectionValues();
    // Exact equality is meant from here on: the combined query and the single ones must agree to
    // the last bit, not just within a tolerance.
    EXPECT_EQ(v.area, r.Area());
    EXPECT_EQ(v.centroid.x, r.Centroid().x);
    EXPECT_EQ(v.centroid.y, r.Centroid().y);
    EXPECT_EQ(v.ix, r.SecondMoments().first);
    EXPECT_EQ(v.iy, r.SecondMoments().second);
    EXPECT_EQ(v.ixy, r.ProductMoment());
    EXPECT_EQ(v.wx, r.SectionModuli().first);
    EXPECT_EQ(v.wy, r.SectionModuli().second);
    EXPECT_EQ(v.principalAngle, r.PrincipalAngle());
    EXPECT_EQ(v.i1, r.PrincipalMoments().first);
    EXPECT_EQ(v.i2, r.PrincipalMoments().second);
    // Guards the test itself: with a product moment of 0 the comparison of ixy would prove little.
    EXPECT_NE(v.ixy, 0.0);
}

TEST(SectionProperties, OrientationCarriesTheSign)
{
    const B2dRegion cw = Region({Reversed(Rect(0, 0, 10, 20))});
    EXPECT_NEAR(cw.Area(), -200, 1e-12);
    EXPECT_NEAR(cw.SecondMoments().first, -10 * 8000 / 12.0, 1e-9);
    // The centroid is a quotient of first moment and area, so the sign cancels: -1000 / -200 = 5.
    const B2dPoint g = cw.Centroid();
    EXPECT_NEAR(g.x, 5, 1e-12);
    EXPECT_NEAR(g.y, 10, 1e-12);
}

// Far from the origin the values keep their precision: the integrals are taken about a
// point of the region. A unit circle (I = pi/4, exact arc terms) and a 10x20 rectangle
// (Ix = 10 * 20^3 / 12) moved out to 1e4 and 1e5.
TEST(SectionProperties, ValuesFarFromTheOrigin)
{
    // Integrals about the origin could not pass at 1e5: ix would be the small remainder of numbers
    // near pi * 1e10, where neighbouring doubles lie about 4e-6 apart, while 1e-12 is asked for.
    for (double far : {0.0, 1e4, 1e5}) {
        SCOPED_TRACE(far);
        const B2dSectionValues circle = Region({Circle({far, far}, 1)}).SectionValues();
        EXPECT_NEAR(circle.area, pi, 1e-12 * pi);
        // Absolute at the origin and relative further out, since a coordinate of 1e5 cannot be
        // held to 1e-12.
        EXPECT_NEAR(circle.centroid.x, far, 1e-12 * std::max(1.0, far));
        EXPECT_NEAR(circle.ix, pi / 4, 1e-12);
        EXPECT_NEAR(circle.iy, pi / 4, 1e-12);
        const B2dSectionValues rect = Region({Rect(far, -far, far + 10, -far + 20)}).SectionValues();
        EXPECT_NEAR(rect.ix, 10 * 8000 / 12.0, 1e-9);
        EXPECT_NEAR(rect.iy, 20 * 1000 / 12.0, 1e-9);
        EXPECT_EQ(rect.ixy, 0.0);
        EXPECT_NEAR(rect.centroid.y, -far + 10, 1e-12 * std::max(1.0, far));
        EXPECT_EQ(rect.principalAngle, 0.0);
    }
}

TEST(SectionProperties, EmptyAndDegenerateRegions)
{
    const B2dRegion empty;
    // Without area there is nothing to divide by, so the values that are quotients must also come
    // back as 0 and not as NaN.
    EXPECT_EQ(empty.Area(), 0.0);
    EXPECT_EQ(empty.Centroid().x, 0.0);
    EXPECT_EQ(empty.SecondMoments().first, 0.0);
    EXPECT_EQ(empty.SectionModuli().first, 0.0);
    EXPECT_EQ(empty.PrincipalAngle(), 0.0);
    // Preset to 7 to show that an empty region leaves the caller's points as they were.
    B2dPoint hi {7, 7}, lo {7, 7};
    empty.BoundingBox(hi, lo);
    EXPECT_EQ(hi.x, 7.0);

    // Three points on one line: a contour exists, but it encloses nothing, and the angle must
    // still be a finite number.
    const B2dRegion flat = Region({Polygon({{0, 0}, {10, 0}, {5, 0}})});
    EXPECT_EQ(flat.Area(), 0.0);
    EXPECT_TRUE(std::isfinite(flat.PrincipalAngle()));
}

TEST(B2dContour, ClosureAndClassification)
{
    B2dContour gap;
    gap.Add(std::make_unique<B2dLine>(B2dPoint {0, 0}, B2dPoint {10, 0}));
    gap.Add(std::make_unique<B2dLine>(B2dPoint {10, 0}, B2dPoint {10, 10}));
    gap.Add(std::make_unique<B2dLine>(B2dPoint {10, 10}, B2dPoint {0, 1e-5}));
    // The last end lies 1e-5 from the first start. A gap as large as the tolerance still counts as
    // open, and the Closed flag follows the latest check.
    EXPECT_FALSE(gap.CheckClosed(1e-5));
    EXPECT_FALSE(gap.flags & B2dContour::Closed);
    EXPECT_TRUE(gap.CheckClosed(1.2e-5));
    EXPECT_TRUE(gap.flags & B2dContour::Closed);
    // A contour without segments is never closed, however generous the tolerance.
    EXPECT_FALSE(B2dContour().CheckClosed(1));

    const B2dContour sq = Rect(0, 0, 10, 10);
    const B2dContour cw = Reversed(sq);
    // With 1 as second argument the answer ignores the orientation: 1 inside, 0 outside, 2 at the
    // corner. With 0 the orientation counts, so for the clockwise square the inside gives 0 and
    // the outside 1.
    EXPECT_EQ(sq.Classify({10, 10}, 1), 2);
    EXPECT_EQ(sq.Classify({5, 5}, 1), 1);
    EXPECT_EQ(cw.Classify({5, 5}, 1), 1);
    EXPECT_EQ(cw.Classify({5, 5}, 0), 0);
    EXPECT_EQ(cw.Classify({15, 5}, 0), 1);
    EXPECT_EQ(sq.Classify({15, 5}, 1), 0);
    EXPECT_EQ(sq.Classify({5, 5}, 4), 3);
    // On an edge away from the corners either side is accepted; callers cannot rely on one of
    // them.
    const int mid = sq.Classify({5, 0}, 1);
    EXPECT_TRUE(mid == 0 || mid == 1);

    const B2dContour circle = Circle({0, 0}, 2);
    EXPECT_EQ(circle.Classify({0.5, 0.5}, 0), 1);
    EXPECT_EQ(circle.Classify({3, 0.5}, 0), 0);
}

TEST(B2dContour, CopiesAreDeepAndReverseKeepsShape)
{
    B2dContour a = RoundedRect(0, 0, 10, 8, 2);
    a.parent = 3;
    B2dContour b = a;
    EXPECT_EQ(b.parent, 3);
    // Moves only the copy. If the two contours shared segments, the centroid of a would move to
    // 105 as well.
    b.Transform([] {
        B2dMatrix m;
        m.SetTranslation(100, 0);
        return m;
    }());
    EXPECT_NEAR(a.Centroid(true).x, 5, 1e-12);
    EXPECT_NEAR(b.Centroid(true).x, 105, 1e-12);
    const double area = a.SignedArea(true);
    a.Reverse();
    EXPECT_NEAR(a.SignedArea(true), -area, 1e-12);
    EXPECT_TRUE(a.CheckClosed(1e-9));
    // The straight parts are 10 - 4 = 6 and 8 - 4 = 4, each twice, and the four quarter arcs make
    // one full circle of radius 2. Reversing must leave this length as it was.
    EXPECT_NEAR(a.Length(), 2 * (6 + 4) + 2 * pi * 2, 1e-12);
}

}  // namespace
