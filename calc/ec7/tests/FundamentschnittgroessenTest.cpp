// The foundation body's forces by hand: the pressure body's moments, their reduction for the column,
// the strip shear from the linear pressure, and the column- and edge-strip shares.
#include "calc/ec7/Fundamentschnittgroessen.h"

#include <gtest/gtest.h>

namespace {

// Pad 2.00 × 2.00 m with the column 40/40 at the centre [cm].
const Punktliste kFundament = {{100, -100, 0}, {100, 100, 0}, {-100, 100, 0}, {-100, -100, 0}};
const Punktliste kSaeule = {{20, -20, 0}, {20, 20, 0}, {-20, 20, 0}, {-20, -20, 0}};

Fundamentkoerper Pad()
{
    Fundamentkoerper k;
    k.c1 = k.c2 = 0.4;
    k.LaengeX = k.LaengeY = 2;
    k.h = 0.5;
    return k;
}

// Uniform 100 kN/m²: half the base, 200 kN, at 0.5 m from the centre line: 100 kNm = 10000 kNcm in both.
// 600 kN at e_b = 50 cm: the triangle from x0 = −50 cm, σmax = 2 · 600 / (3 · 0.5 · 2) = 400;
// y half: 300 kN at l/4 = 0.5 m, 150 kNm; x half: σ = 400 (x + 0.5) / 1.5 over 0 ≤ x ≤ 1 on 2 m,
// M = 2 · 400/1.5 · ∫(x² + x/2) dx = 533.33 · 7/12 = 311.11 kNm.
TEST(Fundamentschnittgroessen, PressureBodyMomentsByHand)
{
    struct Fall {
        const char* name;
        Punkt3 last;
        Punktliste nulllinie;
        double sigma, My, Mx;
    };
    const Fall faelle[] = {
        {"gleichmaessig", {0, 0, 0}, {{0, 0, 0}, {0, 0, 0}}, 100, 10000, 10000},
        {"ohne Nulllinie", {10, 0, 0}, {}, 100, 10000, 10000},
        {"Dreieck", {50, 0, 0}, {{-50, 0, 0}, {-50, 0, 0}}, 400, 15000, 31111.111111},
        {"Dreieck gespiegelt", {-50, 0, 0}, {{50, 0, 0}, {50, 0, 0}}, 400, 15000, 31111.111111},
    };
    for (const Fall& f : faelle) {
        const auto M = Bodenpressungskoerper(kSaeule, kFundament, f.last, f.nulllinie, f.sigma);
        EXPECT_NEAR(M[0], f.My, 1e-6) << f.name;
        EXPECT_NEAR(M[1], f.Mx, 1e-6) << f.name;
    }
}

// A biaxial zone inside the core, σ = 100 + 30 x + 20 y [m, kN/m²] (corner 150 at (1, 1), zero line
// x0 = −3.333, y0 = −5 m): the moment of the +y half about y = 0 is ∫∫ σ y = 2 · (100/2 + 20/3) = 113.333 kNm,
// of the +x half about x = 0 ∫∫ σ x = 2 · (100/2 + 30/3) = 120 kNm.
TEST(Fundamentschnittgroessen, BiaxialPlaneByItsIntegral)
{
    const auto M = Bodenpressungskoerper(kSaeule, kFundament, {5, 5, 0}, {{-333.333333333, 0, 0}, {0, -500, 0}}, 150);
    EXPECT_NEAR(M[0], 11333.3333, 1e-3);
    EXPECT_NEAR(M[1], 12000, 1e-3);
}

// (1 − c/l)² = 0.64 of 100, "Sonstiges" 1 − c/l = 0.8; a rough socket widens the column by the gap and
// half the walls: (1 − (2 · 0.05 + 0.4 + 0.1 + 0.1)/2)² = 0.4225.
TEST(Fundamentschnittgroessen, ReductionForTheColumn)
{
    Fundamentkoerper k = Pad();
    EXPECT_NEAR(Momentenabminderung(k, "Punktfundament", "Stütze", {100, 100}, {}).M[0], 64, 1e-12);
    EXPECT_NEAR(Momentenabminderung(k, "Punktfundament", "Sonstiges", {100, 100}, {}).M[1], 80, 1e-12);
    k.RaueWaende = true;
    k.Spalt = 0.05;
    k.WandLinks = k.WandRechts = k.WandVorne = k.WandHinten = 0.2;
    const Abgeminderte a = Momentenabminderung(k, "Köcherfundament", "Stütze", {100, 100}, {});
    EXPECT_NEAR(a.M[0], 42.25, 1e-12);
    EXPECT_NEAR(a.M[1], 42.25, 1e-12);
    EXPECT_EQ(a.VSd, 0);
}

// Strip 2 m, wall 0.30, h 0.5 (d = 0.45). Uniform 100: cantilevers 0.85, VSd 85, at d 0.40: 40.
// Wall at c3 = −0.5 under σ = 100 − 50 x (150 at the left, 50 at the right edge): left 0.35 m,
// ∫ from −1 to −0.65 = 49.4375; right 1.35 m, ∫ from −0.35 to 1 = 135 − 21.9375 = 113.0625, which
// governs; at d the right 0.90 m: 90 − 24.75 = 65.25, the left none.
TEST(Fundamentschnittgroessen, StripShearFromTheLinearPressure)
{
    Fundamentkoerper k;
    k.c1 = 0.3;
    k.c2 = k.LaengeY = 1;
    k.LaengeX = 2;
    k.h = 0.5;
    const Punktliste gleich = {{100, -50, 100}, {100, 50, 100}, {-100, 50, 100}, {-100, -50, 100}};
    Abgeminderte a = Momentenabminderung(k, "Streifenfundament", "Wand", {0, 0}, gleich);
    EXPECT_NEAR(a.VSd, 85, 1e-12);
    EXPECT_NEAR(a.VSds, 40, 1e-12);
    k.c3 = -0.5;
    const Punktliste trapez = {{100, -50, 50}, {100, 50, 50}, {-100, 50, 150}, {-100, -50, 150}};
    a = Momentenabminderung(k, "Randfundament", "Wand", {0, 0}, trapez);
    EXPECT_NEAR(a.VSd, 113.0625, 1e-12);
    EXPECT_NEAR(a.VSds, 65.25, 1e-12);
    // A pressed part from x0 = −0.5 m only (σ = 400 (x + 0.5)/1.5): nothing acts left of the zero line.
    k.c3 = 0;
    const Punktliste teil = {{100, -50, 400}, {100, 50, 400}, {-50, 50, 0}, {-50, -50, 0}};
    a = Momentenabminderung(k, "Streifenfundament", "Wand", {0, 0}, teil);
    EXPECT_NEAR(a.VSd, (400 + 400 * 0.65 / 1.5) / 2 * 0.85, 1e-9);
}

// The share table at its limits; the pad with the centred column (n = 4, N = 1):
// 0.4 / 2 = 0.2 → 0.32/0.18, 100 · 0.32 / 0.5 = 64 and 100 · 0.18 / 0.5 = 36.
TEST(Fundamentschnittgroessen, ColumnAndEdgeStrips)
{
    const std::pair<double, std::array<double, 2>> grenzen[] = {
        {0.14, {0.33, 0.17}}, {0.15, {0.32, 0.18}}, {0.24, {0.32, 0.18}}, {0.30, {0.30, 0.20}}, {0.31, {0.25, 0.25}},
    };
    for (const auto& [r, anteile] : grenzen)
        EXPECT_EQ(Streifenanteile(r), anteile) << r;
    const Streifenmomente s = Streifenverteilung(Pad(), "Punktfundament", kSaeule, {100, 100});
    EXPECT_NEAR(s.Stuetze[0], 64, 1e-12);
    EXPECT_NEAR(s.Rand[0], 36, 1e-12);
    EXPECT_NEAR(s.Stuetze[1], 64, 1e-12);
    // A column at 20 cm off the centre: l' = 2.4, r = 1/6, n = 4 · 2/2.4 = 3.33, N = 0.64 + 0.18 + 0.06.
    const Punktliste versetzt = {{40, -20, 0}, {40, 20, 0}, {0, 20, 0}, {0, -20, 0}};
    const Streifenmomente v = Streifenverteilung(Pad(), "Punktfundament", versetzt, {100, 100});
    EXPECT_NEAR(v.Stuetze[0], 100 * 0.32 / 0.6 / (0.64 + 0.18 + (4 * 2 / 2.4 - 3) * 0.18), 1e-12);
    EXPECT_NEAR(v.Stuetze[1], 64, 1e-12);
}

// 96 cm from the centre of a 2 m side leaves 4 cm to the edge; 95 cm leaves 5.
TEST(Fundamentschnittgroessen, EdgeFlag)
{
    EXPECT_TRUE(AmRand(Pad(), {96, 0, 0}));
    EXPECT_TRUE(AmRand(Pad(), {0, -96, 0}));
    EXPECT_FALSE(AmRand(Pad(), {95, 95, 0}));
}

}  // namespace
