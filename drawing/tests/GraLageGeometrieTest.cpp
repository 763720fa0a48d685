// Geometry of reinforcement layers: member frames, cut codes and mesh panels.
#include "drawing/GraLageGeometrie.h"
#include "drawing/tests/TextCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

void ExpectOrthonormal(const B3dMatrix& m)
{
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            double dot = 0;
            for (int r = 0; r < 3; ++r)
                dot += m.m[r][a] * m.m[r][b];
            EXPECT_NEAR(dot, a == b ? 1 : 0, 1e-12) << a << b;
        }
}

void ExpectPoint(B3dPoint p, B3dPoint q)
{
    EXPECT_NEAR(p.x, q.x, 1e-9);
    EXPECT_NEAR(p.y, q.y, 1e-9);
    EXPECT_NEAR(p.z, q.z, 1e-9);
}

}  // namespace

TEST(GraMemberFrame, OrthonormalForEveryDirection)
{
    // along x the bar's own axes are the global ones
    const B3dMatrix x = GraMemberFrame({0, 0, 0}, {400, 0, 0}, false);
    ExpectPoint(x.Apply({1, 2, 3}), {1, 2, 3});
    // a member along y keeps its z axis up instead of collapsing onto y
    const B3dMatrix y = GraMemberFrame({0, 0, 0}, {0, 300, 0}, false);
    ExpectOrthonormal(y);
    ExpectPoint(y.ApplyVector({1, 0, 0}), {0, 1, 0});
    ExpectPoint(y.ApplyVector({0, 0, 1}), {0, 0, 1});
    const B3dMatrix back = GraMemberFrame({0, 300, 0}, {0, 0, 0}, false);
    ExpectOrthonormal(back);
    ExpectPoint(back.ApplyVector({0, 0, 1}), {0, 0, 1});
    for (B3dPoint end : {B3dPoint {100, 50, 0}, B3dPoint {30, 40, 120}, B3dPoint {0, 0, 300}, B3dPoint {0, 1e-12, 5}}) {
        const B3dMatrix f = GraMemberFrame({0, 0, 0}, end, false);
        ExpectOrthonormal(f);
        ExpectPoint(f.ApplyVector({B3dLength(end), 0, 0}), end);
    }
    // no direction: identity, also with the quarter turn
    ExpectPoint(GraMemberFrame({1, 1, 1}, {1, 1, 1}, true).Apply({1, 2, 3}), {1, 2, 3});
    ExpectPoint(GraMemberFrame({0, 0, 0}, {400, 0, 0}, true).Apply({1, 2, 3}), {2, -1, 3});
}

TEST(GraMattenFelder, PanelsAndDiagonalBetweenTheOuterBars)
{
    const GraPolylinie p {{0, 0, 0}, {100, 0, 0}, {300, 0, 0}};
    const GraPolylinie q {{0, 50, 0}, {100, 50, 0}, {300, 50, 0}};
    const auto felder = GraMattenFelder({p, q});
    ASSERT_EQ(felder.size(), 3u);
    ASSERT_EQ(felder[0].size(), 5u);  // the first panel is closed
    EXPECT_EQ(felder[1].size(), 4u);
    ExpectPoint(felder[1][2], {300, 50, 0});
    const GraPolylinie& diagonal = felder[2];
    ASSERT_EQ(diagonal.size(), 3u);
    ExpectPoint(diagonal[0], {0, 0, 0});
    ExpectPoint(diagonal[1], {100, 50.0 / 3, 0});
    ExpectPoint(diagonal[2], {300, 50, 0});
    EXPECT_TRUE(GraMattenFelder({p, q, q}).empty());
    EXPECT_TRUE(GraMattenFelder({p, {{0, 0, 0}}}).empty());
}

TEST(GraCutCodes, BarsThatReachTheBandKeepTheirPoints)
{
    struct Case {
        const char* name;
        GraPolylinie line;
        double low, high;
        bool mesh;
        std::vector<double> codes;
        size_t kept;
    };
    const Case cases[] = {
        {"spanning", {{0, 0, -10}, {0, 0, 60}}, 0, 50, false, {1, 2}, 2},
        {"inside", {{0, 0, 10}, {0, 0, 20}}, 0, 50, false, {3, 3}, 2},
        {"outside", {{0, 0, 100}, {0, 0, 120}}, 0, 50, false, {0, 0}, 0},
        {"chain", {{0, 0, -10}, {0, 0, 60}, {0, 0, -10}}, 0, 50, false, {1, 3, 2}, 2},
        {"mesh", {{0, 0, 10}, {0, 0, 200}, {0, 0, 300}}, 0, 50, true, {3, 3, 3}, 2},
    };
    for (const Case& c : cases) {
        GraLageGeometrie g;
        g.Polylinien = {c.line};
        g.Einfuegepunkte = {{0, 0, 0}, {10, 0, 0}, {0, 0, 1000}};
        const GraCodes codes = GraCutCodes(g, 2, c.low, c.high, c.mesh);
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0], c.codes) << c.name;
        EXPECT_EQ(g.Einfuegepunkte.size(), c.kept) << c.name;
    }
}

TEST(GraLageGeometrieXML, PinsSplitAfterTheSecondEndOfASpan)
{
    GraLageGeometrie g;
    g.Polylinien = {{{0, 0, 3}, {1, 0, 2}, {2, 0, 1}, {3, 0, 3}}, {{5, 5, 0}}};
    g.Einfuegepunkte = {{7, 8, 0}, {7, 8, 0}, {9, 8, 0}};
    GraDropRepeatedPoints(g.Einfuegepunkte);
    ASSERT_EQ(g.Einfuegepunkte.size(), 2u);
    const std::string pin(GraLageGeometrie2DXML(g, true));
    EXPECT_EQ(pin,
              "<Geometrie><Linienzug><Punkt x=\"0.00\" y=\"0.00\"/><Punkt x=\"1.00\" y=\"0.00\"/></Linienzug>"
              "<Linienzug><Punkt x=\"2.00\" y=\"0.00\"/><Punkt x=\"3.00\" y=\"0.00\"/></Linienzug>"
              "<Linienzug></Linienzug><EinfügePunkt x=\"7.00\" y=\"8.00\"/><EinfügePunkt x=\"9.00\" "
              "y=\"8.00\"/></Geometrie>");
    EXPECT_EQ(Count(std::string(GraLageGeometrie2DXML(g, false)), "<Linienzug>"), 2);
    const std::string drei(GraLageGeometrie3DXML(g, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_EQ(Count(drei, "<Verlegung><EinfügePunkt"), 2);
    EXPECT_NE(drei.find("<Punkt x=\"1.00\" y=\"0.00\" z=\"2.00\"/>"), std::string::npos);
    EXPECT_NE(drei.find("<ZAchse x=\"0.00\" y=\"0.00\" z=\"1.00\"/></Verlegung>"), std::string::npos);
}
