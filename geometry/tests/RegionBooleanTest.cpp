/*
 * Checks Intersect, Unite and Subtract of plane regions against areas, contour counts and
 * orientations worked out by hand. An operation is called on the first operand, fills a separate
 * result region and returns whether it worked, so the tests look at that return before they read
 * the result. Counter-clockwise contours count as positive area and clockwise ones as negative,
 * and Subtract hands its result back reversed, which makes the expected differences negative or
 * zero. The last tests call ExtractPart, NextCrossing and Nest directly, with small inputs whose
 * answers can be followed by eye.
 */
#include "Shapes.h"

#include "geometry/B2dTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace shapes;
constexpr double pi = std::numbers::pi;

// Two operands and the signed areas expected of the three operations on them. For
// counter-clockwise operands the values obey union = A + B - intersection and difference = -(A -
// intersection): the first case has 100 + 100 - 25 = 175 and -(100 - 25) = -75.
struct BooleanCase {
    const char* name;
    B2dRegion a, b;
    double intersection, unionArea, difference;  // difference as returned: negative
};

TEST(RegionBoolean, AreasOfStandardCases)
{
    const B2dContour sq = Rect(0, 0, 10, 10);
    // Contacts without common area, at a corner or along an edge, must give intersection 0 and
    // still succeed. In the case with hole and bar, the bar covers 2 * 10 of the square but 2 * 4
    // of that lies over the hole, leaving 12. The filleted bars cross in a plain 4 x 4 square,
    // away from their rounded corners, each of which takes (4 - pi) / 4 off its bar.
    std::vector<BooleanCase> cases = {
        {"overlapping squares", Region({sq}), Region({Rect(5, 5, 15, 15)}), 25, 175, -75},
        {"B inside A", Region({sq}), Region({Rect(2, 2, 4, 4)}), 4, 100, -96},
        {"A inside B", Region({Rect(2, 2, 4, 4)}), Region({sq}), 4, 100, 0},
        {"disjoint", Region({sq}), Region({Rect(20, 0, 30, 10)}), 0, 200, -100},
        {"touching at a corner", Region({sq}), Region({Rect(10, 10, 20, 20)}), 0, 200, -100},
        {"sharing a whole edge", Region({sq}), Region({Rect(10, 0, 20, 10)}), 0, 200, -100},
        {"sharing part of an edge", Region({sq}), Region({Rect(10, 3, 20, 7)}), 0, 140, -100},
        {"same bottom edge, overlapping", Region({sq}), Region({Rect(5, 0, 15, 5)}), 25, 125, -75},
        {"equal squares", Region({sq}), Region({Rect(0, 0, 10, 10)}), 100, 100, 0},
        {"inside sharing three sides", Region({sq}), Region({Rect(0, 0, 5, 10)}), 50, 100, -50},
        {"strip across", Region({sq}), Region({Rect(-5, 4, 15, 6)}), 20, 120, -80},
        {"square with hole and bar", Region({sq, Reversed(Rect(3, 3, 7, 7))}), Region({Rect(4, -5, 6, 15)}), 12,
         84 + 40 - 12, -(84 - 12)},
        {"circle and square", Region({Circle({10, 10}, 5)}), Region({sq}), 25 * pi / 4, 100 + 75 * pi / 4,
         -75 * pi / 4},
        {"two circles", Region({Circle({0, 0}, 2)}), Region({Circle({2, 0}, 2)}),
         2 * 4 * std::acos(0.5) - 2 * std::sqrt(3.0), 8 * pi - (8 * std::acos(0.5) - 2 * std::sqrt(3.0)),
         -(4 * pi - (8 * std::acos(0.5) - 2 * std::sqrt(3.0)))},
        {"filleted bars crossing", Region({RoundedRect(0, 4, 20, 4, 1)}), Region({RoundedRect(8, 0, 4, 12, 1)}), 16,
         (80 - (4 - pi)) + (48 - (4 - pi)) - 16, -((80 - (4 - pi)) - 16)},
    };
    // Outlines sharing part of a circle.
    B2dContour upperHalf;
    // The arc takes centre, radius, start angle and sweep: it runs from (5, 0) over the top to
    // (-5, 0), where the line closes the outline counter-clockwise.
    upperHalf.Add(std::make_unique<B2dArc>(B2dPoint {0, 0}, 5, 0, pi));
    upperHalf.Add(std::make_unique<B2dLine>(B2dPoint {-5, 0}, B2dPoint {5, 0}));
    B2dContour leftHalf;
    leftHalf.Add(std::make_unique<B2dLine>(B2dPoint {0, -5}, B2dPoint {0, 5}));
    // Starts at (0, 5) and sweeps half a turn to (0, -5), so it runs on the other outline's arc
    // between pi / 2 and pi. That quarter is the common area, 25 * pi / 4.
    leftHalf.Add(std::make_unique<B2dArc>(B2dPoint {0, 0}, 5, pi / 2, pi));
    cases.push_back({"half discs sharing a quarter arc", Region({upperHalf}), Region({leftHalf}), 25 * pi / 4,
                     75 * pi / 4, -25 * pi / 4});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Working copies, so that the table entry stays as the reference for the operand checks
        // below. The same r serves all three operations, so contours left over from one of them
        // would show in the next area.
        B2dRegion a = c.a, b = c.b, r;
        ASSERT_TRUE(a.Intersect(b, r));
        EXPECT_NEAR(r.Area(), c.intersection, 1e-9);
        ASSERT_TRUE(a.Unite(b, r));
        EXPECT_NEAR(r.Area(), c.unionArea, 1e-9);
        ASSERT_TRUE(a.Subtract(b, r));
        EXPECT_NEAR(r.Area(), c.difference, 1e-9);
        // The operands hold their own contours again.
        EXPECT_EQ(a.Count(), c.a.Count());
        EXPECT_EQ(b.Count(), c.b.Count());
        EXPECT_NEAR(a.Area(), c.a.Area(), 1e-12);
        EXPECT_NEAR(b.Area(), c.b.Area(), 1e-12);
    }
}

TEST(RegionBoolean, OverlappingSquaresKeepTheConvention)
{
    B2dRegion a = Region({Rect(0, 0, 10, 10)}), b = Region({Rect(5, 5, 15, 15)}), r;
    ASSERT_TRUE(a.Intersect(b, r));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.contours[0].Orientation(), 1);
    EXPECT_TRUE(r.contours[0].CheckClosed(1e-9));
    // The common square runs from 5 to 10 both ways, hence 7.5.
    const B2dPoint g = r.Centroid();
    EXPECT_NEAR(g.x, 7.5, 1e-12);
    EXPECT_NEAR(g.y, 7.5, 1e-12);
    EXPECT_EQ(r.contours[0].parent, -1);

    ASSERT_TRUE(a.Unite(b, r));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.contours[0].Orientation(), 1);
    EXPECT_TRUE(r.contours[0].CheckClosed(1e-9));

    ASSERT_TRUE(a.Subtract(b, r));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.contours[0].Orientation(), -1);  // returned reversed
}

TEST(RegionBoolean, SubtractingAnInnerPartMakesAHole)
{
    B2dRegion a = Region({Rect(0, 0, 10, 10)}), b = Region({Rect(2, 2, 4, 4)}), r;
    ASSERT_TRUE(a.Subtract(b, r));
    ASSERT_EQ(r.Count(), 2);
    // Subtract returned the result reversed; turning it back gives the usual form, an outer
    // contour counter-clockwise and its hole clockwise, with area 100 - 4 = 96.
    r.Reverse();
    EXPECT_NEAR(r.Area(), 96, 1e-12);
    int solids = 0, holes = 0;
    for (const auto& c : r.contours)
        (c.Orientation() == 1 ? solids : holes)++;
    EXPECT_EQ(solids, 1);
    EXPECT_EQ(holes, 1);
}

TEST(RegionBoolean, EmptyOperandsAndComplements)
{
    B2dRegion a = Region({Rect(0, 0, 10, 10)}), empty, r;
    ASSERT_TRUE(a.Unite(empty, r));
    EXPECT_NEAR(r.Area(), 100, 1e-12);
    ASSERT_TRUE(empty.Unite(a, r));
    EXPECT_NEAR(r.Area(), 100, 1e-12);
    // An empty intersection is a success with no contours, not a failure.
    ASSERT_TRUE(a.Intersect(empty, r));
    EXPECT_EQ(r.Count(), 0);

    // A clockwise square stands for everything outside it.
    B2dRegion outside = Region({Reversed(Rect(0, 0, 10, 10))});
    // The far square lies wholly in the complement and survives with its area of 100; the inner
    // one lies wholly in the excluded part, so nothing remains.
    B2dRegion far = Region({Rect(20, 0, 30, 10)}), in = Region({Rect(2, 2, 4, 4)});
    ASSERT_TRUE(outside.Intersect(far, r));
    EXPECT_NEAR(r.Area(), 100, 1e-12);
    ASSERT_TRUE(outside.Intersect(in, r));
    EXPECT_EQ(r.Count(), 0);
}

// Operands whose edges run nearly on each other are snapped together first: a copy off
// by a few 1e-9 is the same square, not a disjoint one.
TEST(RegionBoolean, NearlyCoincidentOperandsAreSnapped)
{
    const double turn = pi / 6;
    // Builds the 10 x 10 square turned by 30 degrees, with corners rounded to 8 decimals. The
    // shift d is in units of the last decimal, added to x and taken from y before rounding: with
    // 0.6 the corner (0, 0) becomes (1e-8, -1e-8), while other coordinates move by one digit or
    // not at all.
    auto turned = [&](double d) {
        std::vector<B2dPoint> pts;
        for (B2dPoint p : {B2dPoint {0, 0}, B2dPoint {10, 0}, B2dPoint {10, 10}, B2dPoint {0, 10}}) {
            const B2dPoint q {p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
            // As "%.8f" stores it: the last digit rounded.
            pts.push_back({std::round(q.x * 1e8 + d) / 1e8, std::round(q.y * 1e8 - d) / 1e8});
        }
        return Polygon(pts);
    };
    const struct {
        const char* name;
        B2dContour a, b;
    } cases[] = {
        {"shifted by (2e-9, 2e-9)", Rect(0, 0, 10, 10), Rect(2e-9, 2e-9, 10 + 2e-9, 10 + 2e-9)},
        {"shifted by 5e-9 along x", Rect(0, 0, 10, 10), Rect(5e-9, 0, 10 + 5e-9, 10)},
        {"turned, stored one digit apart", turned(0), turned(0.6)},
    };
    // Snapping moves each boundary by at most the tolerance.
    const double slack = 40 * B2dTol::snap;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B2dRegion a = Region({c.a}), b = Region({c.b}), r;
        ASSERT_TRUE(a.Intersect(b, r));
        EXPECT_NEAR(r.Area(), 100, slack);
        // One contour means that no thin slivers are left between the nearly equal edges.
        EXPECT_EQ(r.Count(), 1);
        ASSERT_TRUE(a.Unite(b, r));
        EXPECT_NEAR(r.Area(), 100, slack);
        EXPECT_EQ(r.Count(), 1);
        ASSERT_TRUE(a.Subtract(b, r));
        EXPECT_NEAR(r.Area(), 0, slack);
        // The operands keep their own corners.
        EXPECT_EQ(b.contours[0].segments[0]->StartPoint().x, c.b.segments[0]->StartPoint().x);
    }
}

// Two notches meeting at their tips: the intersection touches itself there and comes out
// as two contours, each passing the point once.
TEST(RegionBoolean, PinchedResultSplitsIntoTwoContours)
{
    // Both notches have their tip at (2, 2), A's opening to the left and B's to the right. B's
    // notch is 2 wide at x = 5, 3 away from the tip, so at A's edge x = 4 it is 4/3 wide and
    // covers 4/3 * 2 / 2 = 4/3.
    B2dRegion a = Region({Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 3}, {2, 2}, {0, 1}})});
    B2dRegion b = Region({Polygon({{-1, -1}, {5, -1}, {5, 1}, {2, 2}, {5, 3}, {5, 5}, {-1, 5}})});
    B2dRegion r;
    ASSERT_TRUE(a.Intersect(b, r));
    // 16 less the notch of A (area 2) and the part of B's notch inside A (4/3).
    EXPECT_NEAR(r.Area(), 16 - 2 - 4.0 / 3, 1e-12);
    ASSERT_EQ(r.Count(), 2);
    for (const auto& c : r.contours) {
        EXPECT_EQ(c.Orientation(), 1);
        // Counts segments starting at the tip. In a closed contour a vertex is the start of one
        // segment per passage, so a single contour running through both halves would count 2.
        int atTip = 0;
        for (const auto& s : c.segments)
            atTip += B2dDistance(s->StartPoint(), {2, 2}) < 1e-12 ? 1 : 0;
        EXPECT_EQ(atTip, 1);
    }
    EXPECT_NEAR(r.contours[0].SignedArea(true) + r.contours[1].SignedArea(true), 16 - 2 - 4.0 / 3, 1e-12);
}

// A self-crossing outline cannot be traced: the failure reaches the caller with nothing
// half-built in the result, and the operands are restored.
TEST(RegionBoolean, FailuresAreReported)
{
    // The edges (0, 0)-(10, 10) and (10, 0)-(0, 10) cross at (5, 5).
    B2dRegion bowtie = Region({Polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}})});
    B2dRegion bar = Region({Rect(2, -1, 8, 11)});
    // Filled beforehand, so that a count of 0 proves the failing call cleared it; it is filled
    // again before Unite for the same reason.
    B2dRegion r = Region({Rect(0, 0, 1, 1)});
    EXPECT_FALSE(bowtie.Intersect(bar, r));
    EXPECT_EQ(r.Count(), 0);
    r = Region({Rect(0, 0, 1, 1)});
    EXPECT_FALSE(bowtie.Unite(bar, r));
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(bowtie.Count(), 1);
    EXPECT_EQ(bar.Count(), 1);
    EXPECT_NEAR(bar.Area(), 72, 1e-12);
    EXPECT_EQ(bowtie.contours[0].segments[0]->StartPoint().x, 0.0);

    // The result cannot be an operand.
    EXPECT_FALSE(bar.Intersect(bar, bar));
    EXPECT_FALSE(bar.Unite(bowtie, bar));
    EXPECT_FALSE(bar.Subtract(bowtie, bowtie));
    EXPECT_NEAR(bar.Area(), 72, 1e-12);
    EXPECT_EQ(bowtie.Count(), 1);
}

TEST(RegionBoolean, ExtractPartWrapsAround)
{
    const B2dContour sq = Rect(0, 0, 10, 10);
    B2dContour out;
    // Start and end are the same point, the middle of side 2, and this means the whole way round
    // rather than an empty part: half of side 2, sides 3, 0 and 1, then the other half of side 2
    // make five pieces.
    ASSERT_TRUE(sq.ExtractPart(2, 0.5, 2, 0.5, true, out));
    ASSERT_EQ(out.Count(), 5);
    EXPECT_NEAR(out[0].StartPoint().x, 5, 1e-12);
    EXPECT_NEAR(out[4].EndPoint().x, 5, 1e-12);
    EXPECT_TRUE(out.CheckClosed(1e-12));

    B2dContour back;
    // Passed in as a position on the source contour, side 1 at 0.25, and returned as the same
    // position on the extracted part.
    int index = 1;
    double param = 0.25;
    // Going backward from the middle of side 1 to the middle of side 0 gives two pieces, each
    // running against its side.
    ASSERT_TRUE(sq.ExtractPart(1, 0.5, 0, 0.5, false, back, &index, &param));
    ASSERT_EQ(back.Count(), 2);
    EXPECT_NEAR(back[0].StartPoint().y, 5, 1e-12);
    EXPECT_NEAR(back[1].EndPoint().x, 5, 1e-12);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(param, 0.5, 1e-12);  // 0.25 on the side is halfway down the piece from 0.5 to 0

    // The square has sides 0 to 3, so a start on side 7 is refused.
    EXPECT_FALSE(sq.ExtractPart(7, 0, 0, 0, true, back));
}

TEST(RegionBoolean, NextCrossingGoesRoundTheContour)
{
    // Read as segment plus t, contour 0 has crossings at 1.5 and 3.2 and contour 1 has one at 0.1.
    // The arguments after the list are contour, segment, t and the number of segments.
    B2dIntersectionList list(3);
    list[0].segment = 1;
    list[0].t = 0.5;
    list[1].segment = 3;
    list[1].t = 0.2;
    list[2].segment = 0;
    list[2].t = 0.1;
    list[2].contour = 1;
    EXPECT_EQ(B2dRegion::NextCrossing(list, 0, 1, 0.6, 4), 1);
    // From 3.5 the search wraps past the end to 1.5. Record 2 at 0.1 would come sooner, but it
    // belongs to the other contour and must be passed over.
    EXPECT_EQ(B2dRegion::NextCrossing(list, 0, 3, 0.5, 4), 0);
    EXPECT_EQ(B2dRegion::NextCrossing(list, 0, 1, 0.5, 4), 1);  // a record at the position comes last
    // Contour 2 has no records, which gives -1.
    EXPECT_EQ(B2dRegion::NextCrossing(list, 2, 0, 0, 4), -1);
}

TEST(RegionBoolean, NestingFindsInnermostParents)
{
    // Contour 0 comes before its parent 1, so the result must not depend on larger contours being
    // listed first. Contour 2 lies inside both 0 and 1 and must take the inner one, 0.
    B2dRegion r = Region({Rect(2, 2, 8, 8), Rect(0, 0, 10, 10), Rect(4, 4, 6, 6), Rect(20, 0, 30, 10)});
    r.Nest();
    EXPECT_EQ(r.contours[0].parent, 1);
    EXPECT_EQ(r.contours[1].parent, -1);
    EXPECT_EQ(r.contours[2].parent, 0);
    EXPECT_EQ(r.contours[3].parent, -1);
}

}  // namespace
