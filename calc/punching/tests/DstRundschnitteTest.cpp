// The control perimeters of the national punching method against closed forms.
#include "calc/punching/DstDaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;

DstDaten Platte(const char* typ, double c1, double c2, double d = 20)
{
    DstDaten r;
    r.Art = "Platte";
    r.Stuetzentyp = typ;
    r.Stuetzenform = "Rechteck";
    r.c1 = c1;
    r.c2 = c2;
    r.def = r.dRes = d;
    r.c3 = r.c4 = r.c5 = r.c6 = 1000;
    return r;
}

// A 40 x 40 column in a point foundation with its four edge distances.
DstDaten Punktfundament(const char* typ, double c3, double c4, double c5, double c6)
{
    DstDaten r = Platte(typ, 40, 40);
    r.Art = "Punktfundament";
    r.c3 = c3;
    r.c4 = c4;
    r.c5 = c5;
    r.c6 = c6;
    return r;
}

}  // namespace

TEST(DstRundschnitte, InteriorSlabColumn)
{
    DstDaten r = Platte("Innenstütze", 40, 40);
    r.BestimmeLastart();
    EXPECT_STREQ(r.Lastart, "konzLast");
    r.BestimmeRundschnittabstand("Nein", 1);
    EXPECT_EQ(r.a, 40);
    EXPECT_EQ(r.aFaktorMax, 2);
    r.BerechneU0();
    EXPECT_EQ(r.u0, 160);
    Ttext typ;
    EXPECT_NEAR(r.UmfangPlatte(40, typ), 160 + 80 * pi, 1e-9);  // 411.33
    EXPECT_STREQ(typ, "Voll");
    EXPECT_EQ(r.AnzahlSeiten, 4);

    // An opening of 90 degrees takes a quarter of both perimeters.
    double u0 = 160, u1 = 160 + 80 * pi;
    r.Winkel = 90;
    r.ZieheOeffnungAb(40, u0, u1);
    EXPECT_NEAR(u0, 120, 1e-9);
    EXPECT_NEAR(u1, 0.75 * (160 + 80 * pi), 1e-9);
}

TEST(DstRundschnitte, ElongatedColumnCountsItsEffectiveSides)
{
    // 30 x 90, d 20: 90 / 30 > 2; b1 = min(30, 56) = 30, a1 = min(90, 60, 112 - 30) = 60 along y
    DstDaten r = Platte("Innenstütze", 30, 90);
    r.BestimmeLastart();
    EXPECT_STREQ(r.Lastart, "keinekonzLast");
    Ttext typ;
    EXPECT_NEAR(r.UmfangPlatte(40, typ), 2 * 30 + 2 * 60 + 80 * pi, 1e-9);
    EXPECT_EQ(r.b1, 30);
    EXPECT_EQ(r.a1, 60);
    EXPECT_EQ(r.uNichtX, 0);
    EXPECT_EQ(r.uNichtY, 2 * 90 - 2 * 60);
    EXPECT_EQ(r.uNicht, 60);

    // A round column beyond 3.5 d
    DstDaten k = Platte("Innenstütze", 80, 80);
    k.Stuetzenform = "Rund";
    k.BestimmeLastart();
    EXPECT_STREQ(k.Lastart, "keinekonzLast");
}

TEST(DstRundschnitte, SlabEdgesTakeTheShorterPerimeter)
{
    struct Fall {
        const char* typ;
        double c3, c4, x;
        const char* erwartet;
        int seiten;
        double laenge;
    } const faelle[] = {
        {"Randstütze in X", 1000, 10, 40, "RandX", 3, 80 + 40 + 40 * pi + 20},
        // the edge perimeter would be longer than the full one
        {"Randstütze in X", 1000, 500, 40, "Voll", 4, 160 + 80 * pi},
        {"Randstütze in Y", 10, 1000, 40, "RandY", 3, 80 + 40 + 40 * pi + 20},
        {"Eckstütze", 10, 10, 40, "RandXY", 2, 80 + 20 * pi + 20},
        // at the face: the x edge (120 + 2 c4) ties with the corner (80 + c3 + c4) and wins
        {"Eckstütze", 40, 0, 0, "RandX", 3, 120},
    };
    for (const Fall& f : faelle) {
        DstDaten r = Platte(f.typ, 40, 40);
        r.c3 = f.c3;
        r.c4 = f.c4;
        Ttext typ;
        const double u = r.UmfangPlatte(f.x, typ);
        EXPECT_STREQ(typ, f.erwartet) << f.typ << " " << f.c3 << " " << f.c4;
        EXPECT_EQ(r.AnzahlSeiten, f.seiten) << f.typ;
        EXPECT_NEAR(u, f.laenge, 1e-9) << f.typ;
    }
}

TEST(DstRundschnitte, FoundationDistanceAndPositionCodes)
{
    DstDaten r = Punktfundament("Innenstütze", 30, 35, 30, 35);
    r.Betondeckung = 5;
    r.BestimmeRundschnittabstand("Nein", 1);
    // all edges within 2 d: (min edge - cover) / d
    EXPECT_DOUBLE_EQ(r.aFaktorMax, 25.0 / 20);
    EXPECT_DOUBLE_EQ(r.a, 25);
    r.Betondeckung = 40;
    r.BestimmeRundschnittabstand("Nein", 1);
    // the cover exceeds every distance: 1 / d
    EXPECT_DOUBLE_EQ(r.aFaktorMax, 1.0 / 20);

    struct Fall {
        double c3, c4, c5, c6;
        const char* code;
    } const faelle[] = {
        {40, 100, 100, 100, "Innenstütze"},  // x = c3: that edge is not cut
        {39, 100, 100, 100, "Randstütze_y_c3"},    {100, 100, 39, 100, "Randstütze_y_c5"},
        {100, 39, 100, 100, "Randstütze_z_c4"},    {39, 39, 100, 100, "Eckstütze_c3_c4"},
        {100, 100, 39, 39, "Eckstütze_c5_c6"},     {39, 100, 39, 100, "Eckstütze_y_c3_c5_2"},
        {39, 39, 39, 100, "Eckstütze_y_c3_c5_c4"}, {100, 39, 100, 39, "Eckstütze_z_c4_c6_2"},
        {100, 39, 39, 39, "Eckstütze_z_c4_c6_c5"},
    };
    for (const Fall& f : faelle) {
        DstDaten p = Punktfundament("Innenstütze", f.c3, f.c4, f.c5, f.c6);
        p.aFaktorMax = 2;
        p.BestimmeRandfall(40, "Basis", "Aus");
        EXPECT_STREQ(p.Stuetzentyp, f.code) << f.code;
    }
    DstDaten p = Platte("Innenstütze", 40, 40);
    p.aFaktorMax = 2;
    p.BestimmeRandfall(30, "Basis", "Aus");
    EXPECT_STREQ(p.Stuetzentyp, "Basis");
}

TEST(DstRundschnitte, FoundationPerimeters)
{
    struct Fall {
        const char* code;
        double laenge;
        double u0;
    } const faelle[] = {
        // 40 x 40 at x = 30, edges c3 10, c4 20, c5 30, c6 40
        {"Innenstütze", 160 + 60 * pi, 160},
        {"Randstütze_y_c3", 120 + 30 * pi + 20, 100},  // u0 = min(c1 + 3 d, c1 + 2 c2)
        {"Randstütze_z_c6", 120 + 30 * pi + 80, 100},
        {"Eckstütze_c3_c4", 80 + 15 * pi + 30, 60},  // u0 = min(3 d, c1 + c2)
        {"Eckstütze_c5_c6", 80 + 15 * pi + 70, 60},
        {"Eckstütze_y_c3_c5_c4", 10 + 40 + 30, 60},
        {"Eckstütze_y_c3_c5_2", 2 * (10 + 40 + 30), 60},
        {"Eckstütze_z_c4_c6_2", 2 * (20 + 40 + 40), 60},
    };
    for (const Fall& f : faelle) {
        DstDaten r = Punktfundament(f.code, 10, 20, 30, 40);
        Ttext typ;
        EXPECT_NEAR(r.UmfangFundament(30, typ), f.laenge, 1e-9) << f.code;
        r.BerechneU0();
        EXPECT_NEAR(r.u0, f.u0, 1e-9) << f.code;
    }
    DstDaten s = Platte("Eckstütze_z_c4_c6_2", 40, 40);
    s.Art = "Streifenfundament";
    s.Lastart = "keinekonzLast";
    Ttext typ;
    // per metre of strip
    EXPECT_EQ(s.UmfangFundament(30, typ), 200);
    EXPECT_STREQ(typ, "Rand_L_R");
    EXPECT_EQ(s.uNichtY, 200);
    EXPECT_EQ(s.AnzahlSeiten, 2);
}

TEST(DstRundschnitte, OuterPerimeter)
{
    // beta V / (v_Rd,c d) = 1.15 x 600 kN / (0.6923 N/mm² x 200 mm) = 498.35 cm:
    // 160 + 2 pi x reaches it at x = 53.9 (steps of 0.1 cm)
    DstDaten r = Platte("Innenstütze", 40, 40);
    r.Lastart = "konzLast";
    r.VEd = 600;
    r.beta = 1.15;
    r.vRdc = 0.69228;
    r.u0 = 160;
    r.BerechneUout();
    EXPECT_NEAR(r.uout, 498.35, 0.01);
    EXPECT_NEAR(r.r_out, 53.9, 1e-9);
    r.BerechneUoutBew();
    EXPECT_NEAR(r.uoutBew, 160 + 2 * pi * (53.9 - 30), 1e-6);

    // No resistance: no outer perimeter, no endless search.
    r.vRdc = 0;
    r.BerechneUout();
    EXPECT_EQ(r.r_out, 0);
}

TEST(DstRundschnitte, SoilReactionInsideThePerimeter)
{
    struct Fall {
        const char* code;
        const char* form;
        double flaeche;  // cm², at a = 40 around a 40 x 40 column (round: D = 40)
    } const faelle[] = {
        {"Innenstütze", "Rechteck", pi * 1600 + 1600 + 2 * 40 * 80},
        // half circle, the column's strip and the strip out to the edge c3 = 10
        {"Randstütze_y_c3", "Rechteck", pi * 1600 / 2 + 40 * 40 + 120 * 50},
        {"Eckstütze_c3_c4", "Rechteck", pi * 1600 / 4 + (10 + 40 + 40) * (20 + 40) + 50 * 40},
        {"Eckstütze_z_c4_c6_2", "Rechteck", (80 + 40) * (20 + 40 + 40)},
        {"Innenstütze", "Rund", pi * 60 * 60},
        {"Randstütze_z_c4", "Rund", pi * 3600 / 2 + 120 * (20 + 20)},
        {"Unbekannt", "Rechteck", 0},
    };
    for (const Fall& f : faelle) {
        DstDaten r = Punktfundament(f.code, 10, 20, 30, 40);
        r.Stuetzenform = f.form;
        r.a = 40;
        r.sigma = 200;  // kN/m²
        r.BerechneBodenreaktion();
        EXPECT_NEAR(r.DeltaVEd, f.flaeche / 10000 * 200, 1e-9) << f.code << " " << f.form;
    }
    DstDaten p = Platte("Innenstütze", 40, 40);
    p.a = 40;
    p.sigma = 200;
    p.BerechneBodenreaktion();
    EXPECT_EQ(p.DeltaVEd, 0);
}
