// The national punching check against hand calculations to EN 1992-1-1 6.4 (N/mm² inside the run).
#include "calc/punching/DstDaten.h"
#include "calc/punching/tests/DstZeile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// An interior slab column 40 x 40, d 20, C30/37, B 550, beta 1.15, V_Ed 600 kN, 16 cm²/m top bars.
DstDaten Innenstuetze(double VEd = 600)
{
    DstDaten d = dstzeile::Stuetze("Innenstütze", "Rechteck", 40, 40);
    d.Art = "Platte";
    d.c3 = d.c4 = d.c5 = d.c6 = 1000;
    d.beta = 1.15;
    d.VEd = d.VEd0 = VEd;
    d.asxo = d.asyo = 16;
    d.Betonklasse = "C30/37";
    return d;
}

std::vector<DstDaten> Berechnet(const DstDaten& d)
{
    std::vector<DstDaten> r {d};
    DstDaten::Berechne(r);
    return r;
}

}  // namespace

// k = 2, v_min = 0.035 k^1.5 sqrt(30) = 0.542, v_Rd,c = 0.12 k (100 x 0.008 x 30)^(1/3) = 0.692,
// v_Ed = 1.15 x 600 kN / (411.33 cm x 20 cm) = 0.839, v_Ed,0 on u0 = 160: 2.156, nu = 0.528,
// v_Rd,max = 0.4 nu f_cd = 4.224 or k_max v_Rd,c = 1.4 x 0.692 = 0.969 (N/mm²).
TEST(DstNachweis, InteriorSlabColumnByHand)
{
    const std::vector<DstDaten> r = Berechnet(Innenstuetze());
    ASSERT_EQ(r.size(), 1u);
    const DstDaten& e = r[0];
    EXPECT_STREQ(e.Endnachweis, "Ja");
    EXPECT_STREQ(e.Lastart, "konzLast");
    EXPECT_EQ(e.a, 40);
    EXPECT_EQ(e.u0, 160);
    EXPECT_NEAR(e.u1, 160 + 80 * pi, 1e-9);
    EXPECT_STREQ(e.RundschnittTypU1, "Voll");
    EXPECT_DOUBLE_EQ(e.k, 2);
    EXPECT_NEAR(e.rho_l, 0.008, 1e-12);
    EXPECT_NEAR(e.CRdc, 0.12, 1e-12);
    // the stresses end in kN/cm²
    EXPECT_NEAR(e.vmin, 0.0542218, 1e-7);
    EXPECT_NEAR(e.vRdc, 0.0692280, 1e-7);
    EXPECT_NEAR(e.VRdc, 0.692280 * 200 * 10 * (160 + 80 * pi) / 1000, 1e-3);  // 569.5 kN
    EXPECT_NEAR(e.vEd, 0.0838748, 1e-7);
    EXPECT_NEAR(e.vEd0, 0.215625, 1e-9);
    EXPECT_NEAR(e.nu, 0.528, 1e-12);
    EXPECT_DOUBLE_EQ(e.kmax, 1.4);
    EXPECT_NEAR(e.vRdmax0, 4.224, 1e-12);  // stays in N/mm²
    EXPECT_NEAR(e.vRdmax, 0.0969191, 1e-7);
    EXPECT_NEAR(e.aus_vRdmax, 0.838748 / 0.969191, 1e-5);
    EXPECT_NEAR(e.aus_vRdc, 1.21157, 1e-5);
    // no punching reinforcement where the concrete does not suffice: not computable
    EXPECT_EQ(e.aus_vRdcs, 1000);
    EXPECT_EQ(e.aus_Asw, 1000);
    // minimum moment 0.125 V_Ed over 0.9 d f_yd: 75 / (0.9 x 0.2 x 47.83) = 8.71 cm²/m
    EXPECT_NEAR(e.asxo_min, 8.7121, 1e-4);
    EXPECT_NEAR(e.aus_asxo, 8.7121 / 16, 1e-4);
    EXPECT_STREQ(e.Mindestmomente, "Aus");
    // u_out = 498.35 cm: 160 + 2 pi x reaches it at x = 53.9
    EXPECT_NEAR(e.uout, 498.35, 0.01);
    EXPECT_NEAR(e.r_out, 53.9, 1e-9);
}

TEST(DstNachweis, ConcreteAloneSufficesAndProvidedLinksAreDesigned)
{
    const DstDaten e = Berechnet(Innenstuetze(400))[0];
    EXPECT_LT(e.aus_vRdc, 1);
    EXPECT_EQ(e.aus_vRdcs, 0);
    DstDaten mitBuegeln = Innenstuetze();
    mitBuegeln.Asw = 10;
    const DstDaten b = Berechnet(mitBuegeln)[0];
    EXPECT_FALSE(b.Reihen.empty());
    EXPECT_GT(b.aus_vRdcs, 0);
    EXPECT_LT(b.aus_vRdcs, 1000);
}

TEST(DstNachweis, KmaxByDepthAndPosition)
{
    struct Fall {
        double d;
        const char* lage;
        double kmax;
    } const faelle[] = {{20, "inneren", 1.4}, {45, "inneren", 1.525}, {70, "inneren", 1.65}, {20, "äußeren", 1.65}};
    for (const Fall& f : faelle) {
        DstDaten d = Innenstuetze();
        d.dx = d.dy = f.d;
        d.h = f.d + 5;
        d.Lage = f.lage;
        EXPECT_NEAR(Berechnet(d)[0].kmax, f.kmax, 1e-12) << f.d << " " << f.lage;
    }
}

TEST(DstNachweis, LightweightConcrete)
{
    DstDaten d = Innenstuetze();
    d.Betonklasse = "LC30/33";
    const DstDaten e = Berechnet(d)[0];
    EXPECT_NEAR(e.vmin, 0.028 * std::pow(2, 1.5) * std::sqrt(30) / 10, 1e-9);
    EXPECT_NEAR(e.CRdc, 0.1, 1e-12);
    EXPECT_NEAR(e.nu, 0.5 * (1 - 30.0 / 250), 1e-12);
}

TEST(DstNachweis, MinimumMomentsFillMissingBars)
{
    DstDaten d = Innenstuetze();
    d.asxo = d.asyo = 0;
    const DstDaten e = Berechnet(d)[0];
    EXPECT_STREQ(e.Mindestmomente, "Ein");
    // the provided area takes the minimum area, then grows until v_Rd,max suffices
    EXPECT_GE(e.asxo, 8.7121 - 1e-4);
    EXPECT_NEAR(e.asxo, e.asyo, 1e-9);
}

TEST(DstNachweis, LongColumnHeadChecksTheSlabOutsideToo)
{
    DstDaten d = Innenstuetze();
    d.Saeulenkopf = "Ja";
    d.Stuetzenkopfform = "Rechteck";
    d.lH = 80;
    d.hH = 20;
    d.dHx = d.dHy = 35;
    const std::vector<DstDaten> r = Berechnet(d);
    ASSERT_EQ(r.size(), 2u);
    // the head region with d from the head; the slab outside around the enlarged column
    EXPECT_STREQ(r[0].Endnachweis, "Nein");
    EXPECT_EQ(r[0].def, 35);
    EXPECT_STREQ(r[1].Endnachweis, "Ja");
    EXPECT_STREQ(r[1].SetSaeulenkopf, "Ja");
    EXPECT_EQ(r[1].def, 20);
    EXPECT_EQ(r[1].c1, 40 + 2 * 80);
    EXPECT_EQ(r[1].u0, 2 * (200 + 200));
}

TEST(DstNachweis, PointFoundationInnerPerimeters)
{
    DstDaten d = Innenstuetze();
    d.Art = "Punktfundament";
    d.asxo = d.asyo = 0;
    d.asxu = d.asyu = 16;
    d.sigma = 200;
    d.Abstand_sr0 = 10;  // 0.5 d
    d.Abstand_sr = 15;  // 0.75 d
    d.ex = 1;
    const std::vector<DstDaten> r = Berechnet(d);
    // basic perimeter at 2 d = 40, inner ones at 10 and 25; 40 is not inside it
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].a, 40);
    EXPECT_EQ(r[1].a, 10);
    EXPECT_EQ(r[2].a, 25);
    EXPECT_STREQ(r[1].Innerhalb15d, "Ja");
    EXPECT_STREQ(r[2].Innerhalb15d, "Ja");
    // soil pressure inside u at 40: (pi 40² + 40² + 2 x 40 x 80) cm² x 200 kN/m²
    EXPECT_NEAR(r[0].DeltaVEd, (pi * 1600 + 1600 + 6400) / 10000 * 200, 1e-9);
    EXPECT_NEAR(r[0].VEd, 600 - r[0].DeltaVEd, 1e-9);
    // at 2 d / a = 4 the resistance is four times that at 2 d
    EXPECT_NEAR(r[1].vRdc, 4 * r[0].vRdc, 1e-9);
    // an inner perimeter below d takes the beta of the basic one
    EXPECT_EQ(r[1].beta, r[0].beta);
}

TEST(DstNachweis, BetaOfAPointFoundationFromItsMoment)
{
    // (6.39): 1 + k M / V u1 / W1, k 0.6 for a square column, W1 = c1²/2 + c1 c2 + 4 c2 d + 16 d² + 2 pi d c1
    DstDaten d = Innenstuetze();
    d.Art = "Punktfundament";
    d.a = 40;
    d.u1 = 160 + 80 * pi;
    d.ex = 1;
    const double W1 = 800 + 1600 + 3200 + 6400 + 2 * pi * 20 * 40;
    struct Fall {
        double MEdy;
        double beta;
    } const faelle[] = {
        {6000, 1.15},  // 1.145 stays below the default
        {20000, 1 + 0.6 * 20000.0 / 600 * (160 + 80 * pi) / W1},
    };
    for (const Fall& f : faelle) {
        d.MEdy = f.MEdy;
        d.BerechneBeta();
        EXPECT_NEAR(d.beta, f.beta, 1e-9) << f.MEdy;
    }
    d.ex = d.ey = 0;
    d.MEdy = 0;
    d.BerechneBeta();
    EXPECT_EQ(d.beta, 1.1);
}

TEST(DstNachweis, MissingInputIsAnErrorNotANumber)
{
    struct Fall {
        const char* name;
        void (*aendern)(DstDaten&);
    } const faelle[] = {
        {"no depth", [](DstDaten& d) { d.dx = d.dy = 0; }},
        {"no column", [](DstDaten& d) { d.c1 = d.c2 = 0; }},
        {"no concrete", [](DstDaten& d) { d.fck = 0; }},
        {"no steel", [](DstDaten& d) { d.gamma_s = 0; }},
    };
    for (const Fall& f : faelle) {
        DstDaten d = Innenstuetze();
        f.aendern(d);
        EXPECT_THROW(Berechnet(d), std::invalid_argument) << f.name;
    }
    EXPECT_THROW(Berechnet(DstDaten()), std::invalid_argument);
}
