// Point stresses, their extremes and the zero line, and the stress record loaded from
// the component document.
#include "SectionDoc.h"
#include "calc/sections/berQuerSpannung.h"

using namespace sections_test;

namespace {

// The 20 x 40 rectangle centred on the origin with its properties, as the completion
// leaves it: A, I2, I3, the stored outline and the point list in the state.
std::string CompletedRectangleState()
{
    XMLParser doc;
    auto q = CreateAndRead("Rechteck", "<b>20</b><h>40</h>", doc);
    q->Compute();
    B2dPolygonList::FromRegion(q->polygons, q->outline);
    q->OutlineToXML(doc);
    const std::string text = doc.GetDocument();
    const std::size_t from = text.find("<Geometrie"), to = text.find("</Zustand>");
    return "<b>20</b><h>40</h><A>800</A><I2>106666,6667</I2><I3>26666,6667</I3>" + text.substr(from, to - from);
}

berQuer Rectangle()
{
    XMLParser doc;
    auto q = CreateAndRead("Rechteck", "<b>20</b><h>40</h>", doc);
    q->Compute();
    B2dPolygonList::FromRegion(q->polygons, q->outline);
    return *q;
}

}  // namespace

TEST(Stresses, NormalForceAloneIsUniform)
{
    berQuer q = Rectangle();
    q.Stresses(0, 0, -800);
    for (const auto& p : q.polygons.polygons[0].points)
        EXPECT_NEAR(p.sigma, -1, 1e-12);
    EXPECT_TRUE(q.zeroLine.empty());
}

TEST(Stresses, BendingAboutAxis2CompressesTheTopAndCrossesZeroOnTheSides)
{
    berQuer q = Rectangle();
    q.Stresses(q.Wy, 0, 0);
    B2dPolygonPoint max, min;
    ASSERT_TRUE(q.MaxStressPoint(max));
    ASSERT_TRUE(q.MinStressPoint(min));
    EXPECT_NEAR(max.sigma, 1, 1e-9);
    EXPECT_NEAR(max.y, -20, 1e-9);
    EXPECT_NEAR(max.x, 10, 1e-9);  // the first bottom point of the point list
    EXPECT_NEAR(min.sigma, -1, 1e-9);
    EXPECT_NEAR(min.y, 20, 1e-9);
    EXPECT_NEAR(max.W2, -q.Wy, 1e-6);
    ASSERT_EQ(q.zeroLine.size(), 2u);
    for (const auto& z : q.zeroLine) {
        EXPECT_NEAR(z.y, 0, 1e-9);
        EXPECT_NEAR(std::fabs(z.x), 10, 1e-9);
        const auto& points = q.polygons.polygons[0].points;
        EXPECT_LT(points[static_cast<std::size_t>(z.negative)].sigma, 0);
        EXPECT_GT(points[static_cast<std::size_t>(z.positive)].sigma, 0);
    }
}

TEST(Stresses, PointsOnAnAxisTakeNoModulusAndNinetyDegreesSwapsTheRoles)
{
    berQuer q = Rectangle();
    q.polygons.polygons[0].points.push_back({5, 0});
    q.Stresses(1000, 0, 0);
    EXPECT_EQ(q.polygons.polygons[0].points.back().W2, 0);
    EXPECT_EQ(q.polygons.polygons[0].points.back().sigma, 0);

    berQuer turned = Rectangle();
    turned.alf = 90;
    turned.Stresses(0, turned.I3, 0);  // M3 / I3 * y' with y' = z
    B2dPolygonPoint max;
    ASSERT_TRUE(turned.MaxStressPoint(max));
    EXPECT_NEAR(max.y, 20, 1e-9);
    EXPECT_NEAR(max.sigma, 20, 1e-9);
}

TEST(StressRecord, LoadsTheNamedStateLiterallyAndComputesExtremes)
{
    const std::string state = CompletedRectangleState();
    const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<mavrost><Querschnitte>"
                            "<Querschnitt Name=\"Q' or '1\" Typ=\"Balken\"><Zustand Name=\"Kalt\"/></Querschnitt>"
                            "<Querschnitt Name=\"St&#252;tze\" Typ=\"Rechteck\"><Zustand Name=\"Kalt\"/>"
                            "<Zustand Name=\"Hei&#223;']\">" +
        state + "</Zustand></Querschnitt></Querschnitte></mavrost>";
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(xml.c_str()));
    berQuerSpannung record;
    record.Load(doc, "St\xfctze", "Hei\xdf']");
    ASSERT_NE(record.section.get(), nullptr);
    EXPECT_EQ(record.section->Name, "St\xfctze");
    EXPECT_EQ(record.section->Typ, "Rechteck");
    EXPECT_EQ(record.section->A, 800);
    ASSERT_TRUE(record.Compute(5333.33335, 0, 0));
    EXPECT_NEAR(record.sigmaMax, 1, 1e-6);
    EXPECT_NEAR(record.sigmaMin, -1, 1e-6);
    EXPECT_NEAR(record.W2Min, 5333.33335, 1e-3);

    berQuerSpannung copy = record;
    ASSERT_NE(copy.section.get(), record.section.get());
    EXPECT_EQ(copy.sigmaMax, record.sigmaMax);

    // Names with quotes are found as they stand; a name that would change a path, if
    // spliced into one, finds nothing.
    berQuerSpannung other = record;
    other.Load(doc, "Q' or '1", "Kalt");
    ASSERT_NE(other.section.get(), nullptr);
    EXPECT_EQ(other.section->Name, "Q' or '1");
    EXPECT_EQ(other.section->outline.Count(), 0);
    other.Load(doc, "St\xfctze", "x' or @Name='Kalt");
    EXPECT_EQ(other.section.get(), nullptr);
    other.Load(doc, "St\xfctze", "Nacht");
    EXPECT_EQ(other.section.get(), nullptr);
    record.Load(doc, "Q1", "Kalt");  // no such section: nothing changes
    EXPECT_NE(record.section.get(), nullptr);
}

TEST(StressRecord, WithoutSectionOrPointsTheValuesStayAndTheCallerIsTold)
{
    berQuerSpannung empty;
    EXPECT_FALSE(empty.Compute(1, 2, 3));
    EXPECT_EQ(empty.sigmaMax, 0);

    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(ComponentDocument("Rechteck", "<h>40</h>").c_str()));
    berQuerSpannung degenerate;
    degenerate.Load(doc, "Q1", "Kalt");
    ASSERT_NE(degenerate.section.get(), nullptr);
    EXPECT_FALSE(degenerate.Compute(100, 0, -5));
    EXPECT_EQ(degenerate.sigmaMax, 0);
    EXPECT_EQ(degenerate.sigmaMin, 0);
    EXPECT_TRUE(degenerate.section->zeroLine.empty());
}
