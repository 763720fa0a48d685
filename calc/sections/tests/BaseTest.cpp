// The base reading of a section state and its section properties.
#include "SectionDoc.h"
#include <cmath>

using namespace sections_test;

namespace {

// A 20 x 40 rectangle centred on the origin, nothing stated.
berQuer Rectangle20x40()
{
    berQuer q;
    B2dCornerPolygonList list;
    auto& p = list.Add(false);
    p.Add(0, 0);
    p.Add(20, 0);
    p.Add(20, 40);
    p.Add(0, 40);
    q.BuildRegion(list, false);
    return q;
}

}  // namespace

TEST(BaseReading, EmptyStateReadsZerosAndNoExposure)
{
    // A state without children must read as plain zeros, so that Compute can tell later which
    // values were not stated.
    auto q = Read<berQuer>("Frei", "");
    EXPECT_EQ(q->A, 0.0);
    EXPECT_FALSE(q->alfGiven);
    EXPECT_FALSE(q->Oben || q->Unten || q->Links || q->Rechts);
}

TEST(BaseReading, ChildrenInAnyOrderWithDecimalCommaAndExactExposureTexts)
{
    XMLParser doc;
    auto q = Read<berQuer>("Frei",
                           "<Rechts>Ein</Rechts><Oben>ein</Oben><Unten>Ein</Unten><Links>Aus</Links>"
                           "<Brandschutz>3</Brandschutz><It>12,5</It><I3>7</I3><alf>0</alf><Wz>4</Wz><Wy>3</Wy>"
                           "<A>2,5</A><VerschiebungZ>-1</VerschiebungZ><VerschiebungY>1,25</VerschiebungY>",
                           doc);
    // Reading has to leave the document on the state element it started from, whatever the order
    // of the children.
    EXPECT_EQ(doc.GetTagName(), "Zustand");
    EXPECT_DOUBLE_EQ(q->VerschiebungY, 1.25);
    EXPECT_DOUBLE_EQ(q->VerschiebungZ, -1);
    EXPECT_DOUBLE_EQ(q->A, 2.5);
    EXPECT_DOUBLE_EQ(q->Wy, 3);
    EXPECT_DOUBLE_EQ(q->Wz, 4);
    EXPECT_DOUBLE_EQ(q->It, 12.5);
    EXPECT_DOUBLE_EQ(q->I3, 7);
    // I3 is stated and I2 is not: a missing child stays 0, and the reading does not fill up the
    // pair. That is left to Compute.
    EXPECT_EQ(q->I2, 0.0);
    // A stated angle of 0 still counts as given; the flag separates it from an angle that is
    // missing.
    EXPECT_TRUE(q->alfGiven);
    EXPECT_EQ(q->alf, 0.0);
    EXPECT_EQ(q->Brandschutz, 3);
    EXPECT_FALSE(q->Oben);  // "ein" is not "Ein"
    EXPECT_TRUE(q->Unten);
    EXPECT_FALSE(q->Links);
    EXPECT_TRUE(q->Rechts);
}

TEST(BaseReading, ResetKeepsShiftsAndZeroLine)
{
    auto q = Read<berQuer>("Frei", "<VerschiebungY>4</VerschiebungY><A>10</A><Oben>Ein</Oben>");
    // Any entry will do here: the test only counts whether it survives the reset.
    q->zeroLine.push_back({1, 2, 0, 0, 1});
    q->Name = "Q1";
    q->Reset();
    EXPECT_EQ(q->A, 0.0);
    EXPECT_FALSE(q->Oben);
    EXPECT_EQ(q->Name, "");
    EXPECT_EQ(q->VerschiebungY, 4.0);
    EXPECT_EQ(q->zeroLine.size(), 1u);
    // The same start value that a newly created section has.
    EXPECT_EQ(q->infoAsResult, 1);
}

TEST(Compute, RectangleFromItsOutline)
{
    berQuer q = Rectangle20x40();
    q.Compute();
    // By hand: A = 20 * 40, Iy = 20 * 40^3 / 12 and Iz = 40 * 20^3 / 12. The section moduli divide
    // these by the edge distances 20 and 10.
    EXPECT_NEAR(q.A, 800, 1e-9);
    EXPECT_NEAR(q.Iy, 106666.6667, 1e-3);
    EXPECT_NEAR(q.Iz, 26666.6667, 1e-3);
    EXPECT_NEAR(q.Wy, 5333.3333, 1e-3);
    EXPECT_NEAR(q.Wz, 2666.6667, 1e-3);
    EXPECT_EQ(q.alf, 0.0);
    EXPECT_DOUBLE_EQ(q.I2, q.Iy);
    EXPECT_DOUBLE_EQ(q.I3, q.Iz);
    // Radii of gyration: sqrt(106666.67 / 800) = 11.547 and sqrt(26666.67 / 800) = 5.7735.
    EXPECT_NEAR(q.i2, 11.547, 1e-3);
    EXPECT_NEAR(q.i3, 5.7735, 1e-4);
    EXPECT_DOUBLE_EQ(q.W2, q.Wy);
    EXPECT_DOUBLE_EQ(q.W3, q.Wz);
    ASSERT_EQ(q.axes.size(), 4u);
    const SectionAxis& y = q.axes[0];
    EXPECT_EQ(y.Name, "y");
    // The axis lines reach 2 beyond the outline on either side: 10 + 2 horizontally here, 20 + 2
    // vertically below. The label positions lie further out still.
    EXPECT_NEAR(y.xa, -12, 1e-12);
    EXPECT_NEAR(y.xe, 12, 1e-12);
    EXPECT_NEAR(y.PosX, -13, 1e-12);
    const SectionAxis& z = q.axes[1];
    EXPECT_NEAR(z.ya, -22, 1e-12);
    EXPECT_NEAR(z.ye, 22, 1e-12);
    EXPECT_NEAR(z.PosY, -24, 1e-12);
    EXPECT_EQ(q.axes[2].Name, "2");
    EXPECT_EQ(q.axes[3].Name, "3");
}

TEST(Compute, StatedValuesWinAndPairsAreFilledTogether)
{
    berQuer q = Rectangle20x40();
    q.A = 750;
    q.I2 = 5;  // I3 missing: both recomputed
    q.Wy = 1e-11;  // below the zero test: recomputed
    q.Compute();
    EXPECT_EQ(q.A, 750);
    EXPECT_NEAR(q.I2, 106666.6667, 1e-3);
    // The radius mixes both sources: the recomputed I2 over the stated area of 750, which gives
    // about 11.93 instead of 11.547.
    EXPECT_NEAR(q.i2, std::sqrt(q.I2 / 750), 1e-12);
    EXPECT_NEAR(q.Wy, 5333.3333, 1e-3);
}

TEST(Compute, GivenAngleIsKeptAndTurnsOnlyThePrincipalAxes)
{
    berQuer q = Rectangle20x40();
    q.alfGiven = true;
    q.alf = 10;
    q.Compute();
    EXPECT_EQ(q.alf, 10);
    const auto [p1, p2] = q.outline.PrincipalMoments();
    // The moments remain the principal ones of the outline; they are not converted to the stated
    // 10 degrees.
    EXPECT_DOUBLE_EQ(q.I2, p1);
    EXPECT_DOUBLE_EQ(q.I3, p2);
    EXPECT_EQ(q.axes[0].ya, q.axes[0].ye);  // "y" stays horizontal
    const SectionAxis& a2 = q.axes[2];
    EXPECT_NEAR(AxisAngle(a2), 10, 1e-9);
}

TEST(Compute, TurnedBoxAndEmptyOutline)
{
    berQuer q = Rectangle20x40();
    // A quarter turn swaps the extents of the box, so 20 x 40 becomes 40 x 20.
    q.Verdrehung = 90;
    q.Compute();
    EXPECT_NEAR(q.MaxVerdreht.x - q.MinVerdreht.x, 40, 1e-9);
    EXPECT_NEAR(q.MaxVerdreht.y - q.MinVerdreht.y, 20, 1e-9);

    // Without an outline the area is zero, and the radii must come out as 0 instead of the NaN of
    // 0 / 0.
    berQuer empty;
    empty.Compute();
    EXPECT_EQ(empty.A, 0.0);
    EXPECT_EQ(empty.i2, 0.0);
    EXPECT_FALSE(std::isnan(empty.i3));
}

TEST(Compute, EqualLegAngleGetsItsPrincipalAxesAt45Degrees)
{
    berQuer q;
    B2dCornerPolygonList list;
    auto& p = list.Add(false);
    // Two legs of length 10 and thickness 1, symmetric about the diagonal. This puts the principal
    // axes at 45 degrees; the sign is left open by the check below.
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10, 0}, {10, 1}, {1, 1}, {1, 10}, {0, 10}})
        p.Add(x, y);
    q.referencePoint = {0, 0};
    q.BuildRegion(list, true);
    q.Compute();
    EXPECT_NEAR(std::fabs(q.alf), 45, 1e-9);
    const auto [p1, p2] = q.outline.PrincipalMoments();
    EXPECT_DOUBLE_EQ(q.I2, p1);
    EXPECT_DOUBLE_EQ(q.I3, p2);
    EXPECT_GT(q.W2, 0);
    // The extreme distances are measured from the turned axes, so the modulus about axis 2 cannot
    // simply be copied from Wy as it is for the rectangle.
    EXPECT_NE(q.W2, q.Wy);
}
