#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void ExpectPoint(B2dPoint p, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(B2dPoint, VectorAngleAndNormal)
{
    EXPECT_NEAR(B2dVectorAngle({0, -1}), 1.5 * pi, 1e-12);
    EXPECT_EQ(B2dVectorAngle({0, 0}), 0.0);
    EXPECT_NEAR(B2dVectorAngle({-1, 0}), pi, 1e-12);
    ExpectPoint(B2dUnitNormal({0, 0}), 1, 0);
    ExpectPoint(B2dUnitNormal({3, 0}), 0, 1);
}

// Directions a hair off the axes keep their angle to the last digits (the arc cosine of
// x / |v| lost it to 1e-8 there); reference: the angle a of (cos a, sin a).
TEST(B2dPoint, VectorAngleNearTheAxes)
{
    const struct {
        B2dPoint v;
        double angle;
    } cases[] = {
        {{1, 1e-9}, 1e-9},
        {{1, -1e-9}, 2 * pi - 1e-9},
        {{-1, 3e-9}, pi - 3e-9},
        {{-1, -3e-9}, pi + 3e-9},
        {{2e-9, 1}, pi / 2 - 2e-9},
        {{50, 50 * 7e-10}, 7e-10},
        {{1, -0.0}, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(B2dVectorAngle(c.v), c.angle, 1e-15) << c.v.x << ", " << c.v.y;
}

TEST(B2dLine, BasicsAndParameters)
{
    B2dLine l({0, 0}, {4, 0});
    EXPECT_EQ(l.kind, 1);
    EXPECT_EQ(l.tag, -1);
    EXPECT_DOUBLE_EQ(l.Length(), 4.0);
    ExpectPoint(l.TangentAt(0.3), 1, 0);
    B2dPoint p {9, 9};
    EXPECT_FALSE(l.PointAt(1.5, p));
    ExpectPoint(p, 9, 9);
    EXPECT_TRUE(l.PointAt(0.25, p));
    ExpectPoint(p, 1, 0);
    double t = -5;
    EXPECT_TRUE(l.ParameterOf({3, 0}, t));
    EXPECT_DOUBLE_EQ(t, 0.75);
    B2dLine unit({0, 0}, {1, 0});
    t = -5;
    EXPECT_FALSE(unit.ParameterOf({0.5, 1e-9}, t));
    EXPECT_EQ(t, -5.0);
    EXPECT_FALSE(unit.ParameterOf({1.5, 0}, t));
    l.tag = 7;
    double remap = 0.5;
    auto sub = l.SubSegment(0.25, 0.75, &remap);
    EXPECT_EQ(sub->tag, 7);
    ExpectPoint(sub->StartPoint(), 1, 0);
    ExpectPoint(sub->EndPoint(), 3, 0);
    EXPECT_DOUBLE_EQ(remap, 0.5);
    B2dLine d;
    d.SetDirection({1, 1}, {0, 2}, 3);
    ExpectPoint(d.EndPoint(), 1, 4);
    EXPECT_NEAR(d.Direction(), pi / 2, 1e-12);
}

TEST(B2dLine, WindingAngleAndDerivatives)
{
    B2dLine l({1, -1}, {1, 1});
    double a = 0;
    EXPECT_EQ(l.WindingAngle({0, 0}, a), 0);
    EXPECT_NEAR(a, pi / 2, 1e-12);
    EXPECT_EQ(l.WindingAngle({1, 1}, a), -1);
    B2dPoint v;
    bool vanishes = true;
    EXPECT_TRUE(l.Derivative(0.5, 1, v, vanishes));
    EXPECT_FALSE(vanishes);
    ExpectPoint(v, 0, 2);
    EXPECT_TRUE(l.Derivative(0.5, 2, v, vanishes));
    EXPECT_TRUE(vanishes);
    EXPECT_FALSE(l.Derivative(0.5, -1, v, vanishes));
}

TEST(B2dLine, LineIntersections)
{
    B2dIntersectionList list;
    B2dLine a({0, 0}, {2, 0}), b({1, -1}, {1, 1});
    ASSERT_EQ(a.IntersectWith(b, list), 1);
    EXPECT_DOUBLE_EQ(list[0].t, 0.5);
    EXPECT_DOUBLE_EQ(list[0].u, 0.5);
    EXPECT_EQ(list[0].flags, B2dIntersection::OnThis | B2dIntersection::OnOther);

    list.clear();
    B2dLine parallel({0, 1}, {2, 1});
    EXPECT_EQ(a.IntersectWith(parallel, list), 0);
    B2dLine apart({3, 0}, {5, 0});
    EXPECT_EQ(a.IntersectWith(apart, list), 0);

    // Collinear lines running on each other give the ends of the shared stretch.
    B2dLine over({3, 0}, {1, 0});
    ASSERT_EQ(a.IntersectWith(over, list), 2);
    EXPECT_DOUBLE_EQ(list[0].t, 0.5);
    EXPECT_DOUBLE_EQ(list[0].u, 1.0);
    EXPECT_DOUBLE_EQ(list[1].t, 1.0);
    EXPECT_DOUBLE_EQ(list[1].u, 0.5);
    EXPECT_TRUE(list[0].flags & B2dIntersection::Overlap);

    B2dPoint p;
    EXPECT_EQ(B2dLineIntersect(a, b, p), 3);
    ExpectPoint(p, 1, 0);
    B2dLine far({5, -1}, {5, 1});
    EXPECT_EQ(B2dLineIntersect(a, far, p), 2);
    EXPECT_EQ(B2dLineIntersect(a, parallel, p), -1);
}

// Lines meeting at an end of one at a small angle: the meeting is that end, exactly. From
// the lines' equations it lands by the rounding over the angle's sine away from it.
TEST(B2dLine, LinesMeetingAtAnEndAtASmallAngle)
{
    const B2dPoint corner {-45.696692976315148, 9.2697655924875555};
    const B2dPoint a0 {-13.7, 5.1}, a1 {86.3, 47.9};
    const B2dPoint onA = a0 + (a1 - a0) * 0.3;
    const B2dPoint far = onA + B2dPoint {-100.0, -42.8 + 4e-7};
    const struct {
        const char* name;
        B2dLine a, b;
        B2dPoint at;
        double t, u;
    } cases[] = {
        {"sharing an end, 4.3e-7 apart", B2dLine({-61.809508737486254, 114.77537129314551}, corner),
         B2dLine({-61.809550829331265, 114.77534202686051}, corner), corner, 1.0, 1.0},
        {"starting on the other, 4e-9 apart", B2dLine(a0, a1), B2dLine(onA, far), onA, 0.3, 0.0},
        {"ending on the other, 4e-9 apart", B2dLine(far, onA), B2dLine(a0, a1), onA, 1.0, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B2dIntersectionList list;
        ASSERT_EQ(c.a.IntersectWith(c.b, list), 1);
        EXPECT_EQ(list[0].x, c.at.x);
        EXPECT_EQ(list[0].y, c.at.y);
        EXPECT_NEAR(list[0].t, c.t, 1e-12);
        EXPECT_NEAR(list[0].u, c.u, 1e-12);
        EXPECT_EQ(list[0].flags, B2dIntersection::OnThis | B2dIntersection::OnOther);
    }
}

TEST(B2dArc, LineMeetsCircle)
{
    const B2dArc arc({0, 0}, 1, 0, pi);
    B2dIntersectionList list;
    B2dLine secant({-2, 0.5}, {2, 0.5});
    ASSERT_EQ(secant.IntersectWith(arc, list), 2);
    EXPECT_GT(list[0].t, list[1].t);
    EXPECT_TRUE(list[0].flags & B2dIntersection::OnOther);

    list.clear();
    B2dLine tangent({-2, 1}, {2, 1});
    ASSERT_EQ(tangent.IntersectWith(arc, list), 1);
    EXPECT_TRUE(list[0].flags & B2dIntersection::TangentContact);
    EXPECT_NEAR(list[0].u, 0.5, 1e-12);

    list.clear();
    B2dLine miss({-2, 2}, {2, 2});
    EXPECT_EQ(miss.IntersectWith(arc, list), 0);

    // The arc side swaps t and u of the line's records.
    ASSERT_EQ(arc.IntersectWith(secant, list), 2);
    EXPECT_TRUE(list[0].flags & B2dIntersection::OnThis);
    double t;
    ASSERT_TRUE(arc.ParameterOf({list[0].x, list[0].y}, t));
    EXPECT_NEAR(list[0].t, t, 1e-12);
}

// A line enters a circle of radius 9 about the origin at height 9 - depth: two meetings at
// x = ±sqrt(2 * 9 * depth - depth^2) however short the line, one touch within the
// rounding, none above it. Short lines are what snapping leaves near fillets.
TEST(B2dArc, LinesMeetCirclesByDepth)
{
    const B2dArc arc({0, 0}, 9, 0, pi);
    const struct {
        const char* name;
        double depth, x0, x1;
        int records;
    } cases[] = {
        {"short secant, 4.6e-10 deep", 4.6e-10, -3e-4, 2e-4, 2},
        {"line of 5e-6, its carrier across the circle", 1e-3, 0.134, 0.134005, 2},
        {"tangent", 0.0, -1, 1, 1},
        {"1e-9 above", -1e-9, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double y = 9 - c.depth;
        B2dLine line({c.x0, y}, {c.x1, y});
        B2dIntersectionList list;
        ASSERT_EQ(line.IntersectWith(arc, list), c.records);
        if (c.records == 2) {
            const double d = 9 - y;  // the depth the line has in doubles, exactly
            const double x = std::sqrt(2 * 9 * d - d * d);
            EXPECT_NEAR(list[0].x, x, 1e-12);
            EXPECT_NEAR(list[1].x, -x, 1e-12);
        }
        if (c.records == 1) {
            EXPECT_TRUE(list[0].flags & B2dIntersection::TangentContact);
        }
    }
}

// A line from a point of the circle entering it at a small angle a leaves it again after
// 2 r sin a (chord and angle, closed form), though it enters far less deeply than the touch
// test's depth: its second meeting was lost, and the line taken for a tangent. A piece
// whose far end too lies on the circle to the zero test meets it at both ends.
TEST(B2dArc, LinesFromTheCircleEnteringItShallowly)
{
    const double r = 4.6477706112570001;
    const B2dArc fillet({13.775270601437724, 51.770807778854014}, r, pi / 2, pi / 2);
    const B2dPoint s = fillet.StartPoint();
    const struct {
        double angle, length;
        int records;
        bool atFarEnd;
    } cases[] = {
        {5e-8, 1e-4, 2, false},
        {1e-6, 1.0, 2, false},
        {5e-8, 6.2e-6, 2, true},  // as snapping leaves it beside a fillet turned by 1e-7
        {0.0, 1.0, 1, false},  // a tangent from the point: one touch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << ", " << c.length);
        const B2dPoint d {-std::cos(c.angle), -std::sin(c.angle)};
        const B2dLine line(s, s + d * c.length);
        B2dIntersectionList list;
        ASSERT_EQ(line.IntersectWith(fillet, list), c.records);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
        if (c.records == 1) {
            EXPECT_TRUE(list[0].flags & B2dIntersection::TangentContact);
            continue;
        }
        EXPECT_EQ(list[0].t, 0.0);
        EXPECT_TRUE(list[1].flags & B2dIntersection::OnOther);
        if (c.atFarEnd) {
            EXPECT_EQ(list[1].t, 1.0);
            continue;
        }
        // The angle the line has in doubles: its end carries a rounding of up to 1e-2 of
        // the little by which it lies below the start; the differences of the ends are exact.
        const B2dPoint e = line.EndPoint();
        const double chord = 2 * r * std::sin(std::atan2(s.y - e.y, s.x - e.x));
        EXPECT_NEAR(list[1].t * B2dDistance(s, e), chord, 1e-6 * chord);
    }
    // A chord of 7.5e-8: its direction, from ends that close, is rough by 1e-7, which put its
    // second root far beyond its end. It meets the circle at its ends.
    const B2dLine chord(s, fillet.At(7.5e-8 / fillet.Length()));
    B2dIntersectionList list;
    ASSERT_EQ(chord.IntersectWith(fillet, list), 2);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    EXPECT_EQ(list[0].t, 0.0);
    EXPECT_EQ(list[1].t, 1.0);
}

// Curves through one end crossing there at a small angle: their meeting is that end, exactly
// (computed from the curves it moved along them by 1e-8, away from the vertex).
TEST(B2dArc, CurvesCrossingAtASmallAngleMeetAtTheirSharedEnd)
{
    const B2dArc fillet({12.35, -35.77}, 7.22, pi, pi / 2);
    const B2dPoint end = fillet.EndPoint();
    for (double angle : {1e-6, -1e-7, 1e-9}) {
        SCOPED_TRACE(angle);
        B2dMatrix there, turn, back;  // about the fillet's end
        there.SetTranslation(end.x, end.y);
        turn.SetRotation(angle);
        back.SetTranslation(-end.x, -end.y);
        const B2dMatrix m = there.Multiply(turn.Multiply(back));
        B2dArc turned = fillet;
        turned.Transform(m);
        B2dLine edge(end, end + B2dPoint {16.1, 0});
        edge.Transform(m);
        for (const B2dSegment* other : {static_cast<const B2dSegment*>(&turned), static_cast<const B2dSegment*>(&edge)}) {
            B2dIntersectionList list;
            fillet.IntersectWith(*other, list);
            const auto at = std::find_if(list.begin(), list.end(), [&](const B2dIntersection& r) {
                return B2dDistance({r.x, r.y}, end) < 1e-6;
            });
            ASSERT_NE(at, list.end());
            EXPECT_EQ(at->x, end.x);
            EXPECT_EQ(at->y, end.y);
            EXPECT_EQ(at->t, 1.0);
            EXPECT_TRUE(at->flags & B2dIntersection::OnOther);
        }
    }
}

TEST(B2dArc, ArcMeetsArc)
{
    B2dIntersectionList list;
    const B2dArc a({0, 0}, 1, 0, 2 * pi), b({1, 0}, 1, 0, 2 * pi);
    ASSERT_EQ(a.IntersectWith(b, list), 2);
    for (const auto& r : list)
        EXPECT_NEAR(std::hypot(r.x - 0.5, std::fabs(r.y) - std::sqrt(0.75)), 0.0, 1e-12);
    list.clear();
    const B2dArc c({2, 0}, 1, 0, 2 * pi);
    ASSERT_EQ(a.IntersectWith(c, list), 1);
    EXPECT_TRUE(list[0].flags & B2dIntersection::TangentContact);
    list.clear();
    const B2dArc inner({0, 0}, 0.5, 1, 1);
    EXPECT_EQ(a.IntersectWith(inner, list), 0);  // concentric

    // On one circle: the ends of the common stretches.
    const B2dArc upper({0, 0}, 1, 0, pi), left({0, 0}, 1, 1.5 * pi, -pi);
    ASSERT_EQ(upper.IntersectWith(left, list), 2);
    EXPECT_NEAR(list[0].t, 0.5, 1e-12);
    EXPECT_NEAR(list[0].u, 1.0, 1e-12);
    EXPECT_NEAR(list[1].t, 1.0, 1e-12);
    EXPECT_NEAR(list[1].u, 0.5, 1e-12);
    EXPECT_TRUE(list[1].flags & B2dIntersection::Overlap);
    list.clear();
    const B2dArc big({0, 0}, 1, 0, 1.5 * pi), other({0, 0}, 1, pi, 1.5 * pi);
    EXPECT_EQ(big.IntersectWith(other, list), 4);  // two stretches
    list.clear();
    const B2dArc apart({0, 0}, 1, pi + 0.1, 0.5);
    EXPECT_EQ(upper.IntersectWith(apart, list), 0);
}

TEST(B2dArc, AreaTermsAndParameters)
{
    const B2dArc q({0, 0}, 1, 0, pi / 2);
    EXPECT_NEAR(q.AreaTerm(true), pi / 4, 1e-14);
    EXPECT_LT(q.AreaTerm(false), pi / 4);
    EXPECT_NEAR(q.AreaTerm(false), pi / 4, 1e-3);
    double t = 0;
    EXPECT_FALSE(q.ParameterOf({2, 0}, t));
    EXPECT_EQ(t, 1e100);
    EXPECT_TRUE(q.ParameterOf({0, 1}, t));
    EXPECT_NEAR(t, 1.0, 1e-12);
    B2dPoint p;
    EXPECT_FALSE(q.PointAt(1.5, p));
    ExpectPoint(p, std::cos(0.75 * pi), std::sin(0.75 * pi));
    ExpectPoint(q.TangentAt(0), 0, 1);
    B2dArc cw = q;
    cw.Reverse();
    ExpectPoint(cw.StartPoint(), 0, 1);
    ExpectPoint(cw.TangentAt(0), 1, 0);
    double k;
    bool vanishes;
    ASSERT_TRUE(cw.CurvatureTerm(0.3, 0, k, vanishes));
    EXPECT_NEAR(k, -1.0, 1e-12);
}

TEST(B2dArc, BoundingBoxThroughZero)
{
    const B2dArc a({0, 0}, 2, 1.5 * pi, pi);
    B2dPoint hi, lo;
    a.BoundingBox(hi, lo);
    EXPECT_NEAR(hi.x, 2, 1e-12);
    EXPECT_NEAR(lo.y, -2, 1e-12);
    EXPECT_NEAR(hi.y, 2, 1e-12);
    EXPECT_NEAR(lo.x, 0, 1e-12);
}

TEST(B2dArc, ThroughPointsAndTransform)
{
    B2dArc a;
    ASSERT_EQ(a.SetThroughPoints({1, 0}, {0, 1}, {-1, 0}), 0);
    ExpectPoint(a.Centre(), 0, 0);
    EXPECT_NEAR(a.radius, 1, 1e-12);
    EXPECT_NEAR(a.sweep, pi, 1e-12);
    ASSERT_EQ(a.SetThroughPoints({-1, 0}, {0, 1}, {1, 0}), 0);
    EXPECT_NEAR(a.sweep, -pi, 1e-12);
    ASSERT_EQ(a.SetThroughPoints({3, 0}, {1, 0}, {3, 0}), 0);
    EXPECT_EQ(a.startAngle, 0.0);
    EXPECT_NEAR(a.sweep, 2 * pi, 1e-12);
    EXPECT_EQ(a.SetThroughPoints({0, 0}, {1, 1}, {2, 2}), -1);
    EXPECT_EQ(a.SetThroughPoints({0, 0}, {0, 0}, {2, 2}), -1);

    B2dArc circle({0, 0}, 1, 0, -2 * pi);
    B2dMatrix m;
    m.SetTranslation(5, 0);
    circle.Transform(m);
    ExpectPoint(circle.Centre(), 5, 0);
    EXPECT_NEAR(circle.sweep, -2 * pi, 1e-12);

    B2dArc quarter({0, 0}, 1, 0, pi / 2);
    m.SetScale(-1, 1);  // a mirror turns the sense
    quarter.Transform(m);
    EXPECT_NEAR(quarter.sweep, -pi / 2, 1e-12);
    ExpectPoint(quarter.StartPoint(), -1, 0);
}

// A fillet turned by a tiny angle still ends where its neighbours do: its ends are the
// turned ends to the rounding of the coordinates (they missed them by 1e-8 of the radius).
TEST(B2dArc, TurnedByTinyAnglesKeepsItsEnds)
{
    for (double angle : {1e-12, 1e-9, -3e-8, 1e-6}) {
        for (double start : {0.0, -pi / 2, pi / 2, pi}) {
            B2dArc fillet({-17.8, 37.2}, 46.9, start, pi / 2);
            B2dMatrix there, turn, back;  // about (-24.7, -41.5)
            there.SetTranslation(-24.7, -41.5);
            turn.SetRotation(angle);
            back.SetTranslation(24.7, 41.5);
            const B2dMatrix m = there.Multiply(turn.Multiply(back));
            const B2dPoint s = m.Apply(fillet.StartPoint()), e = m.Apply(fillet.EndPoint());
            fillet.Transform(m);
            ExpectPoint(fillet.StartPoint(), s.x, s.y, 1e-12);
            ExpectPoint(fillet.EndPoint(), e.x, e.y, 1e-12);
        }
    }
}

TEST(B2dArc, SubSegmentRemap)
{
    const B2dArc a({0, 0}, 1, 0, pi);
    double remap = 0.5;
    auto sub = a.SubSegment(0.25, 0.75, &remap);
    EXPECT_DOUBLE_EQ(remap, 0.5);
    const auto& s = dynamic_cast<const B2dArc&>(*sub);
    EXPECT_NEAR(s.startAngle, pi / 4, 1e-12);
    EXPECT_NEAR(s.sweep, pi / 2, 1e-12);
    EXPECT_TRUE(s.EqualsArc(s));
    EXPECT_FALSE(s.EqualsArc(a));
}

TEST(B2dArc, WindingAngle)
{
    const B2dArc half({0, 0}, 1, 0, pi);
    double w = 0;
    EXPECT_EQ(half.WindingAngle({0, 0.5}, w), 0);
    EXPECT_NEAR(w, pi + 2 * std::atan(0.5), 1e-12);  // over the top, seen from below the middle
    const B2dArc full({0, 0}, 1, 0, 2 * pi);
    EXPECT_EQ(full.WindingAngle({0.2, 0.1}, w), 0);
    EXPECT_NEAR(w, 2 * pi, 1e-12);
    EXPECT_EQ(full.WindingAngle({3, 0}, w), 0);
    EXPECT_NEAR(w, 0, 1e-12);
}

// The exact sector terms of an arc against the limit of many chords.
TEST(B2dArc, MomentsAreExact)
{
    const B2dArc a({30, -20}, 7, 0.4, 2.1);
    const int n = 20000;
    double sx = 0, sy = 0, qx = 0, qy = 0, pxy = 0;
    B2dPoint p0 = a.StartPoint();
    for (int i = 1; i <= n; ++i) {
        const B2dPoint p1 = a.At(static_cast<double>(i) / n);
        const B2dLine l(p0, p1);
        sx += l.FirstMoments().first;
        sy += l.FirstMoments().second;
        qx += l.SecondMoments().first;
        qy += l.SecondMoments().second;
        pxy += l.ProductMoment();
        p0 = p1;
    }
    const double rel = 1e-7;
    EXPECT_NEAR(a.FirstMoments().first, sx, std::fabs(sx) * rel);
    EXPECT_NEAR(a.FirstMoments().second, sy, std::fabs(sy) * rel);
    EXPECT_NEAR(a.SecondMoments().first, qx, std::fabs(qx) * rel);
    EXPECT_NEAR(a.SecondMoments().second, qy, std::fabs(qy) * rel);
    EXPECT_NEAR(a.ProductMoment(), pxy, std::fabs(pxy) * rel);
}

}  // namespace
