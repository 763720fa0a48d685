#include "Shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace shapes;
using I = B2dIntersection;

int Classes(const B2dIntersection& r)
{
    return r.flags & I::Classes;
}

TEST(ContourIntersections, LineThroughSquare)
{
    const B2dContour sq = Rect(0, 0, 10, 10);
    B2dIntersectionList list;
    const B2dLine cut({-5, 4}, {15, 4});
    ASSERT_EQ(sq.Intersections(cut, list), 2);
    EXPECT_LT(list[0].u, list[1].u);
    EXPECT_NEAR(list[0].x, 0, 1e-12);
    ASSERT_EQ(sq.IntersectSegment(cut, list), 2);
    EXPECT_NE(Classes(list[0]), Classes(list[1]));
    EXPECT_EQ(Classes(list[0]), I::CrossToRight);  // right edge: the cut leaves the material
    EXPECT_EQ(Classes(list[1]), I::CrossToLeft);  // left edge: it enters
}

struct CutCase {
    const char* name;
    B2dPoint a, b;
    int records;
    int crossings;
};

// Cut lines through vertices report each meeting point once, crossing or touching; a
// stretch along an edge is one meeting. Chords are the pieces inside the open region.
TEST(ContourIntersections, CutLinesThroughVertices)
{
    // An outline with a re-entrant corner at (5, 5).
    const B2dContour notch = Polygon({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}});
    const B2dContour sq = Rect(0, 0, 10, 10);
    const CutCase cases[] = {
        {"diagonal through two corners", {-1, -1}, {11, 11}, 2, 2},
        {"touching one corner", {-1, 1}, {1, -1}, 1, 0},
        {"along the bottom edge", {-5, 0}, {15, 0}, 1, 0},
        {"through the mid of the left edge", {-5, 5}, {15, 5}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B2dIntersectionList list;
        EXPECT_EQ(sq.Intersections(B2dLine(c.a, c.b), list), c.records);
        int crossings = 0;
        for (const auto& r : list)
            crossings += (r.flags & I::Crossing) ? 1 : 0;
        EXPECT_EQ(crossings, c.crossings);
    }

    // Horizontal at the notch vertex: the line touches it from above; crossings at the
    // outer edges bound the one chord of width 10.
    B2dIntersectionList list;
    notch.Intersections(B2dLine({-5, 5}, {15, 5}), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].flags & (I::TouchLeft | I::TouchRight));
    EXPECT_TRUE(list[0].flags & I::Crossing);
    EXPECT_TRUE(list[2].flags & I::Crossing);

    // Along the inner edge of an L the chord ends where the edge begins.
    const B2dContour ell = Polygon({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}});
    ell.Intersections(B2dLine({-5, 2}, {15, 2}), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Classes(list[0]), I::CrossToLeft);
    EXPECT_EQ(Classes(list[1]), I::CrossToRight);
    EXPECT_NEAR(list[1].x - list[0].x, 2.0, 1e-12);

    // Vertical through the notch vertex crosses there once.
    notch.Intersections(B2dLine({5, -5}, {5, 15}), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NEAR(list[1].y, 5, 1e-12);
    EXPECT_TRUE(list[1].flags & I::Crossing);
}

// Cuts of a filleted outline where arcs meet their straight neighbours tangentially.
TEST(ContourIntersections, CutsThroughFilletJunctions)
{
    const B2dContour c = RoundedRect(0, 0, 10, 8, 2);
    struct Case {
        const char* name;
        double y;
        int records, crossings;
        double width;
    } const cases[] = {
        {"at the junctions of the lower fillets", 2, 2, 2, 10},
        {"through the lower fillets", 1, 2, 2, 10 - 2 * (2 - std::sqrt(3.0))},
        {"along the bottom edge into the fillets", 0, 1, 0, 0},
        {"above the outline", 9, 0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        B2dIntersectionList list;
        EXPECT_EQ(c.Intersections(B2dLine({-5, k.y}, {15, k.y}), list), k.records);
        std::vector<double> xs;
        for (const auto& r : list)
            if (r.flags & I::Crossing)
                xs.push_back(r.x);
        ASSERT_EQ(static_cast<int>(xs.size()), k.crossings);
        if (xs.size() == 2) {
            EXPECT_NEAR(xs[1] - xs[0], k.width, 1e-9);
        }
    }
}

TEST(ContourIntersections, TangentLineTouchesCircle)
{
    const B2dContour circle = Circle({0, 0}, 1);
    B2dIntersectionList list;
    ASSERT_EQ(circle.IntersectSegment(B2dLine({-2, 1}, {2, 1}), list), 1);
    EXPECT_EQ(Classes(list[0]), I::TouchRight);  // the line runs outside, right of the circle
    ASSERT_EQ(circle.IntersectSegment(B2dLine({-2, 0.5}, {2, 0.5}), list), 2);
}

TEST(ContourIntersections, ContoursMeetingAtACornerMergeIntoOne)
{
    // A corner of the tilted square lies on the side of the other square.
    const B2dContour a = Rect(0, 0, 10, 10);
    const B2dContour b = Polygon({{10, 5}, {15, 0}, {20, 5}, {15, 10}});
    B2dIntersectionList list;
    ASSERT_EQ(a.IntersectContour(b, list), 1);
    EXPECT_TRUE(list[0].flags & (I::TouchLeft | I::TouchRight));
    EXPECT_FALSE(b.IsInside(a, 1));
    EXPECT_FALSE(a.IsInside(b, 1));

    // Pushed in by one, the corner crosses both ways.
    const B2dContour c = Polygon({{9, 5}, {14, 0}, {19, 5}, {14, 10}});
    ASSERT_EQ(a.IntersectContour(c, list), 2);
    EXPECT_NE(Classes(list[0]), Classes(list[1]));
    EXPECT_TRUE(list[0].flags & I::Crossing);
    EXPECT_TRUE(list[1].flags & I::Crossing);
}

TEST(ContourIntersections, SharedEdgeStretches)
{
    const B2dContour a = Rect(0, 0, 10, 10);
    B2dIntersectionList list;
    // Side by side, sharing part of the edge x = 10: they only touch.
    a.IntersectContour(Rect(10, 2, 20, 8), list);
    for (const auto& r : list)
        EXPECT_FALSE(r.flags & I::Crossing);
    // Overlapping, sharing the bottom edge from 5 to 10: crossings in and out.
    a.IntersectContour(Rect(5, 0, 15, 5), list);
    int left = 0, right = 0;
    for (const auto& r : list) {
        left += (r.flags & I::CrossToLeft) ? 1 : 0;
        right += (r.flags & I::CrossToRight) ? 1 : 0;
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    // Identical contours have no crossing, one meeting that runs along all the way round,
    // and lie inside each other.
    a.IntersectContour(Rect(0, 0, 10, 10), list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].flags & (I::Classes | I::Along), I::Along);
    EXPECT_TRUE(a.IsInside(Rect(0, 0, 10, 10), 1));
    // Inside, sharing three sides.
    EXPECT_TRUE(Rect(0, 0, 5, 10).IsInside(a, 1));
    EXPECT_FALSE(a.IsInside(Rect(0, 0, 5, 10), 1));
}

TEST(ContourIntersections, RegionCutSortsAcrossContours)
{
    const B2dRegion tube = Region({Rect(0, 0, 10, 10), Reversed(Rect(3, 3, 7, 7))});
    B2dIntersectionList list;
    ASSERT_EQ(tube.Intersections(B2dLine({-1, 5}, {11, 5}), list), 4);
    const double xs[] = {0, 3, 7, 10};
    const int contour[] = {0, 1, 1, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(list[k].x, xs[k], 1e-12);
        EXPECT_EQ(list[k].contour, contour[k]);
    }
}

TEST(ContourIntersections, EmptyContourGivesNothing)
{
    B2dIntersectionList list(3);
    EXPECT_EQ(B2dContour().Intersections(B2dLine({0, 0}, {1, 1}), list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(B2dContour().IntersectContour(Rect(0, 0, 1, 1), list), 0);
}

}  // namespace
