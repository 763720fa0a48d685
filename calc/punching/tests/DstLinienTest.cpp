// The link lines of the national punching layout of slabs and their link counts.
#include "calc/punching/DstDaten.h"

#include <gtest/gtest.h>

namespace {

// One link row at 10 cm, s_0 = 5, s_r = 10, s_t = 15, column 30 x 30.
DstDaten EineReihe(const char* code)
{
    DstDaten r;
    r.Art = "Platte";
    r.Abstand_sr = 10;
    r.Abstand_sr0 = 5;
    r.Abstand_t = 15;
    r.Verlegewinkel = 90;
    r.c1 = r.c2 = 30;
    r.c3 = r.c4 = 500;
    BewReihe b;
    b.Abstand_sr = 10;
    b.RundschnittTyp = code;
    r.Buegelreihen = {b};
    return r;
}

void Erwarte(const DstStab& s, double x, double y1, double y2, int n)
{
    EXPECT_NEAR(s.x1, x, 1e-9);
    EXPECT_NEAR(s.x2, x, 1e-9);
    EXPECT_NEAR(s.y1, y1, 1e-9);
    EXPECT_NEAR(s.y2, y2, 1e-9);
    EXPECT_EQ(s.Anzahl, n);
}

TEST(DstLinien, FullLayoutOfOneRow)
{
    // Y = 15 + 5 + 10 + 5 = 35, q0 = 20; row lines at -30 and 20; T = 50, N = 2, step 50/3.
    DstDaten r = EineReihe("Voll");
    r.LinienPlatte(30, 30);
    ASSERT_EQ(r.Staebe.size(), 6u);
    // L = 70: floor(70/15) + 1 = 5, 70/4 = 17.5 > 15, so 6; L = 15: 2.
    Erwarte(r.Staebe[0], -30, -35, 35, 6);
    Erwarte(r.Staebe[1], 20, -35, 35, 6);
    Erwarte(r.Staebe[2], 50.0 / 3 - 30, 20, 35, 2);
    Erwarte(r.Staebe[3], 100.0 / 3 - 30, 20, 35, 2);
    Erwarte(r.Staebe[4], 50.0 / 3 - 30, -20, -35, 2);
    Erwarte(r.Staebe[5], 100.0 / 3 - 30, -20, -35, 2);
}

TEST(DstLinien, FewRadialPositionsStillGiveOneLine)
{
    // T = 2 + 30 + 40 = 72 < 3 * 40: one radial line per side in the middle, x = 36 - 16 - 40.
    DstDaten r = EineReihe("Voll");
    r.Abstand_sr = 40;
    r.Abstand_sr0 = 1;
    r.LinienPlatte(30, 30);
    ASSERT_EQ(r.Staebe.size(), 4u);
    EXPECT_NEAR(r.Staebe[2].x1, 72.0 / 2 - 16 - 40, 1e-9);
}

TEST(DstLinien, UnknownCodeOrNoRowsLayNothing)
{
    for (const char* code : {"Rand_O", ""}) {
        DstDaten r = EineReihe(code);
        r.LinienPlatte(30, 30);
        EXPECT_TRUE(r.Staebe.empty()) << code;
    }
    DstDaten r = EineReihe("Voll");
    r.Buegelreihen.clear();
    r.LinienPlatte(30, 30);
    EXPECT_TRUE(r.Staebe.empty());
}

TEST(DstLinien, EdgeAcrossTheLinesCutsThemAtTheCover)
{
    // "RandX" at 90 degrees: the -y edge 10 away crosses the lines; they end at -(15 + 10 - 3).
    DstDaten r = EineReihe("RandX");
    r.c4 = 10;
    r.LinienPlatte(30, 30);
    ASSERT_EQ(r.Staebe.size(), 4u);
    Erwarte(r.Staebe[0], -30, -22, 35, 5);  // 57 = 3 x 15 + 12: 4 + 1
    Erwarte(r.Staebe[1], 20, -22, 35, 5);
    EXPECT_NEAR(r.Staebe[2].y1, 20, 1e-9);
}

TEST(DstLinien, LayingAlongXSwapsTheAxes)
{
    DstDaten r = EineReihe("Voll");
    r.Verlegewinkel = 0;
    r.Verlege();
    ASSERT_EQ(r.Staebe.size(), 6u);
    EXPECT_NEAR(r.Staebe[0].y1, -30, 1e-9);
    EXPECT_NEAR(r.Staebe[0].x1, -35, 1e-9);
    EXPECT_NEAR(r.Staebe[0].x2, 35, 1e-9);
    r.Verlegewinkel = 45;
    r.Verlege();
    EXPECT_EQ(r.Staebe.size(), 6u);  // other angles lay nothing new
}

TEST(DstLinien, StirrupCounts)
{
    struct Fall {
        double laenge;
        bool kopf;
        int n;
    };
    // Rule B: an exact multiple keeps floor(L/s_t) + 1; rule A never adds one; short lines get 2.
    const Fall faelle[] = {{45, false, 4}, {50, false, 5}, {50, true, 4}, {10, false, 2}, {0, true, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge);
        DstDaten r = EineReihe("Voll");
        r.Abstand_sr0 = 0;
        r.Abstand_sr = 2 * f.laenge;  // one row line from -Y to Y with Y = v + r + s_r / 2
        r.Buegelreihen[0].Abstand_sr = -f.laenge / 2 - 15;
        if (f.kopf) {
            r.BerSaeulenkopf = "Ja";
            r.lH = 1000;
            r.c4 = 1000;
            r.Betondeckung = 0;
        }
        r.LinienPlatte(30, 30);
        ASSERT_FALSE(r.Staebe.empty());
        EXPECT_NEAR(std::abs(r.Staebe[0].y2 - r.Staebe[0].y1), f.laenge, 1e-9);
        EXPECT_EQ(r.Staebe[0].Anzahl, f.n);
    }
}

TEST(DstLinien, ColumnHeadLowerRadialLinesOfLengthZero)
{
    // Head limit g = 15 + min(c4, lH) - c = 15 + 4 - 3 = 16 < q0 = 20: the lower radial lines run
    // from -16 to -16 and get 2 links; the row lines end at +-16.
    DstDaten r = EineReihe("Voll");
    r.BerSaeulenkopf = "Ja";
    r.lH = 4;
    r.LinienPlatte(30, 30);
    ASSERT_EQ(r.Staebe.size(), 6u);
    Erwarte(r.Staebe[0], -30, -16, 16, 3);  // 32 / 15: 2 + 1 by rule A
    Erwarte(r.Staebe[2], 50.0 / 3 - 30, 20, 16, 2);
    Erwarte(r.Staebe[4], 50.0 / 3 - 30, -16, -16, 2);
}

}  // namespace

namespace {

DstDaten Fundament(const char* code)
{
    DstDaten r = EineReihe(code);
    r.Art = "Punktfundament";
    r.c3 = r.c4 = r.c5 = r.c6 = 500;
    BewReihe zweite = r.Buegelreihen[0];
    zweite.Abstand_sr = 30;
    r.Buegelreihen.push_back(zweite);
    return r;
}

bool GleicheLinien(const DstDaten& a, const DstDaten& b)
{
    if (a.Staebe.size() != b.Staebe.size())
        return false;
    for (std::size_t i = 0; i < a.Staebe.size(); ++i) {
        const DstStab &s = a.Staebe[i], &t = b.Staebe[i];
        if (s.x1 != t.x1 || s.x2 != t.x2 || s.y1 != t.y1 || s.y2 != t.y2 || s.Anzahl != t.Anzahl)
            return false;
    }
    return true;
}

TEST(DstLinien, FoundationFarFromItsEdgesLaysTheSlabPattern)
{
    DstDaten f = Fundament("Voll");
    DstDaten p = f;
    p.Art = "Platte";
    f.LinienFundament(30, 30);
    p.LinienPlatte(30, 30);
    EXPECT_EQ(f.Staebe.size(), 8u);
    EXPECT_TRUE(GleicheLinien(f, p));
}

TEST(DstLinien, FoundationEdgesDropOrMoveOuterLines)
{
    // Right lines at 20 and 40 (u + r - s_r/2); XR = c5 + u - c. c5 = 30: XR = 42, the second
    // line lies less than s_r inside and moves to XR - s_r = 32. c5 = 25: XR = 37, the second is
    // beyond and dropped. c5 = 5: XR = 17, both dropped, the first row's as well.
    struct Fall {
        double c5;
        std::vector<double> rechts;
    };
    const Fall faelle[] = {{500, {20, 40}}, {30, {20, 32}}, {25, {20}}, {5, {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.c5);
        DstDaten r = Fundament("Voll");
        r.c5 = f.c5;
        r.LinienFundament(30, 30);
        // Order: two left lines, then the right ones.
        ASSERT_EQ(r.Staebe.size(), 2 + f.rechts.size() + 4);
        for (std::size_t i = 0; i < f.rechts.size(); ++i)
            EXPECT_NEAR(r.Staebe[2 + i].x1, f.rechts[i], 1e-9);
    }
}

TEST(DstLinien, FoundationPiecesAreHalvesOfTheTwoEdgePattern)
{
    DstDaten beide = Fundament("Rand_O_U"), oben = Fundament("Rand_O"), unten = Fundament("Rand_U");
    for (DstDaten* r : {&beide, &oben, &unten})
        r->LinienFundament(30, 30);
    ASSERT_EQ(beide.Staebe.size(), oben.Staebe.size() + unten.Staebe.size());
    int aufwaerts = 0;
    for (const DstStab& s : oben.Staebe)
        aufwaerts += s.y1 > 0 && s.y2 > 0;
    EXPECT_EQ(aufwaerts, static_cast<int>(oben.Staebe.size()));

    DstDaten leer = Fundament("Voll");
    leer.Buegelreihen.clear();
    leer.LinienFundament(30, 30);
    EXPECT_TRUE(leer.Staebe.empty());
}

}  // namespace
