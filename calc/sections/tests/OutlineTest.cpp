// Region building from corner polygons, the stored outline and the point polygons.
#include "SectionDoc.h"
#include "calc/sections/SegmentRole.h"
#include "geometry/B2dArc.h"
#include <cmath>
#include <numbers>

using namespace sections_test;

namespace {

constexpr double kPi = std::numbers::pi;

B2dCornerPolygonList Rectangle(double b, double h, double rAtCorner1 = 0.0, bool isVoid = false)
{
    B2dCornerPolygonList list;
    auto& p = list.Add(isVoid);
    p.Add(0, 0);
    p.Add(b, 0, rAtCorner1);
    p.Add(b, h);
    p.Add(0, h);
    return list;
}

void ExpectPoint(B2dPoint p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(BuildRegion, SharpRectangleIsCentredOnTheShiftsCounterClockwise)
{
    berQuer q;
    auto list = Rectangle(20, 40);
    q.BuildRegion(list, false);
    ASSERT_EQ(q.outline.Count(), 1);
    const B2dContour& c = q.outline.contours[0];
    ASSERT_EQ(c.Count(), 4);
    EXPECT_EQ(c.Orientation(), 1);
    ExpectPoint(c[0].StartPoint(), -10, -20);
    ExpectPoint(c[0].EndPoint(), 10, -20);
    ExpectPoint(q.referencePoint, 0, 0);

    berQuer shifted;
    shifted.VerschiebungY = 5;
    shifted.VerschiebungZ = -3;
    auto again = Rectangle(20, 40);
    shifted.BuildRegion(again, false);
    ExpectPoint(shifted.outline.contours[0][0].StartPoint(), -5, -23);
}

TEST(BuildRegion, ConvexFilletIsAQuarterArcBetweenItsTangentPoints)
{
    berQuer q;
    q.referencePoint = {0, 0};
    auto list = Rectangle(20, 40, 5);
    q.BuildRegion(list, true);
    const B2dContour& c = q.outline.contours[0];
    ASSERT_EQ(c.Count(), 5);
    EXPECT_EQ(c[0].kind, B2dSegment::LineKind);
    ExpectPoint(c[0].StartPoint(), 0, 0);
    ExpectPoint(c[0].EndPoint(), 15, 0);
    ASSERT_EQ(c[1].kind, B2dSegment::ArcKind);
    const auto& arc = static_cast<const B2dArc&>(c[1]);
    EXPECT_NEAR(arc.sweep, kPi / 2, 1e-12);
    ExpectPoint(arc.Centre(), 15, 5);
    ExpectPoint(c[2].StartPoint(), 20, 5);
    ExpectPoint(c[2].EndPoint(), 20, 40);
    const B2dCorner& corner = list.polygons[0].corners[1];
    EXPECT_NEAR(corner.xm, 15, 1e-12);
    EXPECT_NEAR(corner.ym, 5, 1e-12);
    EXPECT_NEAR(q.outline.Area(), 800 - (25 - 25 * kPi / 4), 1e-9);
}

TEST(BuildRegion, ReflexFilletRunsClockwiseAboutACentreOutsideTheMaterial)
{
    // L shape with a root fillet at the inner corner (10, 10).
    B2dCornerPolygonList list;
    auto& p = list.Add(false);
    for (auto [x, y, r] : {std::tuple {0.0, 0.0, 0.0}, {30, 0, 0}, {30, 10, 0}, {10, 10, 4}, {10, 30, 0}, {0, 30, 0}})
        p.Add(x, y, r);
    berQuer q;
    q.BuildRegion(list, true);
    const B2dContour& c = q.outline.contours[0];
    const B2dArc* arc = nullptr;
    for (const auto& s : c.segments)
        if (s->kind == B2dSegment::ArcKind)
            arc = static_cast<const B2dArc*>(s.get());
    ASSERT_NE(arc, nullptr);
    EXPECT_LT(arc->sweep, 0.0);
    ExpectPoint(arc->Centre(), 14, 14);
    EXPECT_NEAR(q.outline.Area(), 30 * 10 + 10 * 20 + (16 - 16 * kPi / 4), 1e-9);
}

TEST(BuildRegion, ContoursAreOrientedByMaterial)
{
    B2dCornerPolygonList list;
    auto& solid = list.Add(false);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {0, 50}, {30, 50}, {30, 0}})  // clockwise
        solid.Add(x, y);
    auto& hole = list.Add(true);
    for (auto [x, y] : {std::pair {10.0, 10.0}, {20, 10}, {20, 20}, {10, 20}})  // counter-clockwise
        hole.Add(x, y);
    berQuer q;
    q.BuildRegion(list, true);
    ASSERT_EQ(q.outline.Count(), 2);
    EXPECT_EQ(q.outline.contours[0].Orientation(), 1);
    EXPECT_EQ(q.outline.contours[1].Orientation(), -1);
    EXPECT_NEAR(q.outline.Area(), 1500 - 100, 1e-9);
}

TEST(BuildRegion, OneCornerIsAFullCircleTwoCornersAndDegenerateOnesNothing)
{
    B2dCornerPolygonList list;
    list.Add(false).Add(5, 5, 5);
    auto& two = list.Add(false);
    two.Add(0, 0);
    two.Add(1, 1);
    auto& flat = list.Add(false);  // no area
    flat.Add(0, 0);
    flat.Add(10, 0);
    flat.Add(20, 0);
    berQuer q;
    q.VerschiebungY = 2;
    q.VerschiebungZ = 3;
    q.BuildRegion(list, false);
    ASSERT_EQ(q.outline.Count(), 1);
    const auto& circle = static_cast<const B2dArc&>(q.outline.contours[0][0]);
    EXPECT_NEAR(circle.sweep, 2 * kPi, 1e-12);
    ExpectPoint(circle.Centre(), 2, 3);
}

TEST(BuildRegion, SegmentsKnowTheirCornerEvenWhenRadiiAreZero)
{
    for (double r : {0.0, 3.0}) {
        berQuer q;
        auto list = Rectangle(20, 40, r, true);  // a void: reversed by the builder
        q.referencePoint = {0, 0};
        q.BuildRegion(list, true);
        B2dPoint from, to;
        ASSERT_TRUE(sections::EdgeEnds(q.outline.contours[0], 2, from, to)) << r;
        ExpectPoint(from, 20, 40);
        ExpectPoint(to, 0, 40);
        ASSERT_TRUE(sections::EdgeEnds(q.outline.contours[0], 0, from, to));
        ExpectPoint(from, 0, 0);
        ExpectPoint(to, 20 - r, 0);
    }
}

TEST(PolygonList, ArcsGiveOnePointPerStarted15Degrees)
{
    B2dRegion region;
    for (double sweepDegrees : {360.0, 90.0, 16.0}) {
        B2dContour c;
        c.Add(std::make_unique<B2dArc>(B2dPoint {0, 0}, 1.0, 0.0, sweepDegrees * kPi / 180));
        region.AddContour(c);
    }
    B2dPolygonList list;
    B2dPolygonList::FromRegion(list, region);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.polygons[0].points.size(), 24u);
    EXPECT_EQ(list.polygons[1].points.size(), 6u);
    EXPECT_EQ(list.polygons[2].points.size(), 2u);
    EXPECT_NEAR(list.polygons[1].points.back().y, 1.0, 1e-12);
}

TEST(StoredGeometry, WrittenOutlineReadsBackAndIsNotRebuilt)
{
    XMLParser doc;
    OpenState(doc, "Rechteck", "<b>20</b><h>40</h>");
    berQuer q;
    auto list = Rectangle(20, 40, 5);
    q.BuildRegion(list, false);
    B2dCornerPolygonList hole;
    auto& h = hole.Add(true);
    h.Add(0, 0, 3);  // a circular void at the origin
    q.referencePoint = {0, 0};
    q.BuildContours(hole, q.outline);
    q.Compute();
    B2dPolygonList::FromRegion(q.polygons, q.outline);
    q.OutlineToXML(doc);
    q.OutlineToXML(doc);  // a second write replaces the first
    EXPECT_EQ(doc.GetTagName(), "Zustand");

    const std::string text = doc.GetDocument();
    EXPECT_EQ(text.find("<Geometrie"), text.rfind("<Geometrie"));
    EXPECT_NE(text.find("<Punkt Name=\"Schwerpunkt\" x=\""), std::string::npos);
    EXPECT_NE(text.find("Aggregat=\"Luft\""), std::string::npos);

    berQuer back;
    back.FromXML(doc);
    EXPECT_EQ(doc.GetTagName(), "Zustand");
    ASSERT_EQ(back.outline.Count(), 2);
    EXPECT_EQ(back.outline.contours[0].Count(), 5);
    EXPECT_EQ(back.outline.contours[1].Orientation(), -1);
    EXPECT_NEAR(back.outline.Area(), q.outline.Area(), 1e-6);
    EXPECT_NEAR(back.Schwerpunkt.x, q.Schwerpunkt.x, 1e-8);
    EXPECT_NEAR(back.Max.y, 20, 1e-6);
}

TEST(StoredGeometry, MissingBoxCornerKeepsItsValueAndOpenRandIsDropped)
{
    XMLParser doc;
    OpenState(doc, "Frei",
              "<Geometrie><Punkte><Punkt Name=\"Min\" x=\"-1,5\" y=\"-2\"/></Punkte>"
              "<Rand Aggregat=\"Fest\"><Segment Typ=\"Linie\"><Start x=\"0\" y=\"0\"/><End x=\"1\" y=\"0\"/></Segment>"
              "</Rand></Geometrie>");
    berQuer q;
    q.MinVerdreht = {7, 7};
    q.FromXML(doc);
    EXPECT_DOUBLE_EQ(q.Min.x, -1.5);
    EXPECT_DOUBLE_EQ(q.MinVerdreht.x, 7);
    EXPECT_EQ(q.outline.Count(), 0);
}
