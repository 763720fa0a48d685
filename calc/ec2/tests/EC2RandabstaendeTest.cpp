// Edge distances of the bars, bars in the bands of a web, division points and flange strips.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace querschnitt;

namespace {

// Rectangle 30/50 with its corner at the origin: the centroid (15, 25) becomes the origin.
BemQuerschnitt Rechteckquerschnitt(BewGruppe staebe)
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(0, 0, 30, 50)));
    q.Bewehrung.Aendern().Gruppen.push_back(std::move(staebe));
    return q;
}

// T-section: web from -15 to 15 (depth 40 below the flange), flange from -50 to 50, 20 thick.
B2dRegion TQuerschnitt()
{
    B2dRegion r;
    r.AddContour(Polygon({{-15, -30}, {15, -30}, {15, 10}, {50, 10}, {50, 30}, {-50, 30}, {-50, 10}, {-15, 10}}));
    return r;
}

}  // namespace

TEST(Randabstaende, DistancesFromTheEdges)
{
    // Bars at x -11, 0, 9 (centroid axes) 4, 5, 5 above the bottom: right 15 - 9 = 6, left
    // 15 - 11 = 4, bottom weighted by Asv (3.14, 2.0, 3.14); the middle bar has no side, no bar a top.
    BewGruppe g = Staebe({{4, 4}, {15, 5}, {24, 5}}, 3.14);
    g.Staebe[1].Asv = 2.0;
    BemQuerschnitt q = Rechteckquerschnitt(g);
    q.aRand[3] = 7;
    EXPECT_TRUE(q.Randabstaende());
    EXPECT_EQ(q.Aufgabe, 5);
    EXPECT_EQ(q.Stabanzahl, 3);
    EXPECT_NEAR(q.Schwerpunkt.x, 15, 1e-9);
    EXPECT_NEAR(q.aMittel[0], 6, 1e-9);
    EXPECT_NEAR(q.aMittel[1], 4, 1e-9);
    EXPECT_NEAR(q.aMittel[2], (4 * 3.14 + 5 * 2.0 + 5 * 3.14) / 8.28, 1e-9);
    EXPECT_EQ(q.aMittel[3], 0);
    EXPECT_NEAR(q.aRand[0], 6, 1e-9);
    EXPECT_NEAR(q.aRand[1], 4, 1e-9);
    EXPECT_NEAR(q.aRand[2], 4, 1e-9);
    // No bar found the top edge: its smallest distance stays.
    EXPECT_EQ(q.aRand[3], 7);
    // The section itself is not moved.
    EXPECT_NEAR(q.Beton->Teile.front().Umriss.Centroid().x, 15, 1e-9);
}

TEST(Randabstaende, CircleGivesOneDistance)
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Kreis({0, 0}, 20)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{0, -15}, {15, 0}}, 3.14));
    q.Kreis = true;
    q.Randabstaende();
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_NEAR(q.aMittel[s], 5, 1e-9) << s;
        EXPECT_NEAR(q.aRand[s], 5, 1e-9) << s;
    }
}

TEST(Randabstaende, BarsInTheBandsOfAWeb)
{
    // Web 30 wide, height ya = 0: bars left, inside and right of it, above and below.
    BewGruppe g = Staebe({{-40, 10}, {-20, 10}, {-10, 10}, {15, 10}, {30, 10}, {0, -20}, {-30, -20}, {16, 0}}, 1.0);
    const double ds[] = {1.0, 1.2, 1.6, 1.4, 2.0, 2.5, 1.0, 1.2};
    const char* namen[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (std::size_t i = 0; i < g.Staebe.size(); ++i) {
        g.Staebe[i].ds = ds[i];
        g.Staebe[i].Name = namen[i];
        g.Staebe[i].Asv = ds[i] * ds[i];
    }
    struct Fall {
        int typ;
        double Asv, ds;
        const char* name;
    } faelle[] = {
        {0, 1.0 + 1.44, 1.2, "B"}, {1, 2.56 + 1.96, 1.6, "C"}, {2, 4.0, 2.0, "E"},
        {3, 1.0, 1.0, "G"},        {4, 6.25, 2.5, "F"},        {5, 1.44, 1.2, "H"},
    };
    for (const Fall& f : faelle) {
        Ttext name;
        double Asv = -1, d = -1;
        BewStaebeImBereich(g, f.typ, 0, 30, name, Asv, d);
        EXPECT_NEAR(Asv, f.Asv, 1e-12) << f.typ;
        EXPECT_EQ(d, f.ds) << f.typ;
        EXPECT_STREQ(name, f.name) << f.typ;
    }
    // Nothing in the band: no name, the starting diameter.
    Ttext name = "alt";
    double Asv = 0, d = 0;
    BewStaebeImBereich(g, 1, 100, 30, name, Asv, d);
    EXPECT_EQ(Asv, 0);
    EXPECT_EQ(d, 0.1);
    EXPECT_STREQ(name, "");
}

TEST(Gurtstreifen, DivisionPoints)
{
    BetonTeil rechteck = Beton(Rechteck(-15, -25, 15, 25));
    const std::vector<double> r = rechteck.Teilungspunkte();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0], -15 - 1e-4, 1e-12);
    EXPECT_NEAR(r[1], 15 + 1e-4, 1e-12);

    BetonTeil t = Beton(TQuerschnitt());
    const std::vector<double> p = t.Teilungspunkte();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0], -50 - 1e-4, 1e-12);
    EXPECT_NEAR(p[1], -15 - 1e-4, 1e-12);
    EXPECT_NEAR(p[2], 15 + 1e-4, 1e-12);
    EXPECT_NEAR(p[3], 50 + 1e-4, 1e-12);

    // An edge on the axis stays at 0; nearly equal edges are one.
    BetonTeil stufe = Beton(Rechteck(0, 0, 30, 20));
    stufe.Umriss.AddContour(Polygon({{30.005, 0}, {60, 0}, {60, 10}, {30.005, 10}}));
    const std::vector<double> s = stufe.Teilungspunkte();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], 0);
    EXPECT_NEAR(s[1], 30 + 1e-4, 1e-12);
}

TEST(Gurtstreifen, TBeamUnderSaggingMoment)
{
    // Compression in the flange above, the web in tension below: strips left, middle and right.
    // The concrete carries no tension, so the compression strips share the concrete force by area.
    BemQuerschnitt q = Bemessen(TQuerschnitt(), Staebe({{-10, -25}, {0, -25}, {10, -25}}, 3.14), 0, -200);
    ASSERT_TRUE(q.Konvergiert);
    ASSERT_GT(q.x, 0);
    ASSERT_LT(q.x, 20);
    std::vector<Gurtstreifen> s;
    q.Gurtkraefte(s, 0);
    // Each strip gives its tension part, then its compression part.
    ASSERT_EQ(s.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s[static_cast<std::size_t>(i)].Lage, i);
    // Flanges 35 wide, the web strip 30, each over the compression depth; the tension below.
    const Gurtstreifen &links = s[1], &mitte = s[3], &rechts = s[5];
    EXPECT_NEAR(links.Flaeche, 35 * q.x, 0.05);
    EXPECT_NEAR(mitte.Flaeche, 30 * q.x, 0.05);
    EXPECT_NEAR(rechts.Flaeche, links.Flaeche, 1e-6);
    EXPECT_NEAR(s[0].Flaeche, 35 * (20 - q.x), 0.05);
    EXPECT_NEAR(s[2].Flaeche, 30 * (60 - q.x), 0.05);
    const double A = links.Flaeche + mitte.Flaeche + rechts.Flaeche;
    EXPECT_NEAR(links.Kraft + mitte.Kraft + rechts.Kraft, q.Arbeit->FcDruck, 1e-6 * std::fabs(q.Arbeit->FcDruck));
    EXPECT_NEAR(mitte.Kraft / mitte.Flaeche, q.Arbeit->FcDruck / A, 1e-9);
    EXPECT_LT(links.Kraft, 0);
    EXPECT_EQ(s[0].Kraft, 0);
    // The peak stress f_cd over the compression depth.
    EXPECT_NEAR(links.Gradient, 2.5 * 0.85 / 1.5 / q.x, 1e-9);

    // A section without concrete gives nothing.
    BemQuerschnitt leer;
    leer.Gurtkraefte(s, 0);
    EXPECT_EQ(s.size(), 6u);
}
