// Bending design of polygonal sections against hand calculations with the parabola-rectangle law.
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace querschnitt;

namespace {

// T-beam: flange 100 x 15, web 30 x 45, 60 high, centroid 21.711 below the top; placed with
// its centroid height at y = 0 (top at 21.711, bottom at -38.289).
B2dRegion Plattenbalken()
{
    const double oben = 21.710526, unten = oben - 60, steg = oben - 15;
    B2dRegion r;
    r.AddContour(Polygon(
        {{-15, unten}, {15, unten}, {15, steg}, {50, steg}, {50, oben}, {-50, oben}, {-50, steg}, {-15, steg}}));
    return r;
}

struct Referenz {
    const char* name;
    bool tBalken;
    double N;
    double Mx;
    double lambda;
    double x;
};

}  // namespace

TEST(Biegebemessung, RectangleAndTBeamAgainstHandCalculation)
{
    // C25/30: f_cd = 0.85 * 2.5 / 1.5 = 1.41667; B550: f_yd = 55 / 1.15 = 47.826 (yielding, eps_s < 25 per mille).
    // Parabola-rectangle at eps_cu = 3.5: F_c = 0.80952 b x f_cd, acting 0.41597 x below the top.
    // Rectangle 30/50, 3 x 3.14 at 5 from the bottom (d = 45), F_s = 9.42 * 47.826 = 450.52 kN:
    //   N = 0:    x = 450.52 / (0.80952 * 30 * 1.41667) = 13.095; z = 45 - 0.41597 * 13.095 = 39.553;
    //             M_Rd = 450.52 * 39.553 = 17819.6 kNcm; lambda = 178.196 / 150 = 1.1880.
    //   N = -300: lambda N and lambda M both carried: F_c = 300 lambda + 450.52,
    //             lambda 15000 = F_c (25 - 0.41597 x) + 450.52 * 20 -> lambda = 1.4441, x = 25.687
    //             (eps_s = 3.5 * (45 - 25.687) / 25.687 = 2.63 per mille > 2.39: still yielding).
    // T-beam, 6 x 3.14 at d = 55 from the top, F_s = 901.04 kN, x inside the flange (b = 100):
    //   N = 0:    x = 901.04 / (0.80952 * 100 * 1.41667) = 7.857; z = 55 - 3.268 = 51.732;
    //             M_Rd = 46613 kNcm; lambda = 466.13 / 400 = 1.1653 (eps_s = 21.0 per mille).
    //   N = -400: about the centroid 21.711 below the top: F_c = 400 lambda + 901.04,
    //             lambda 40000 = F_c (21.711 - 0.41597 x) + 901.04 * 33.289 -> lambda = 1.3429, x = 12.541.
    const Referenz faelle[] = {
        {"Rechteck Biegung", false, 0, -150, 1.18797, 13.0947},
        {"Rechteck mit Druck", false, -300, -150, 1.44410, 25.6869},
        {"Plattenbalken Biegung", true, 0, -400, 1.16532, 7.8568},
        {"Plattenbalken mit Druck", true, -400, -400, 1.34293, 12.5408},
    };
    for (const Referenz& f : faelle) {
        BewGruppe stahl = f.tBalken
            ? Staebe({{-10, -33.289}, {-6, -33.289}, {-2, -33.289}, {2, -33.289}, {6, -33.289}, {10, -33.289}}, 3.14)
            : Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14);
        const BemQuerschnitt q =
            Bemessen(f.tBalken ? Plattenbalken() : Rechteck(-15, -25, 15, 25), std::move(stahl), f.N, f.Mx);
        // 50 midpoint strips: the parabola's force is off by under 1e-4 of itself.
        EXPECT_NEAR(q.LastfaktorWiderstand, f.lambda, 0.003) << f.name;
        EXPECT_NEAR(q.x, f.x, 0.02) << f.name;
        EXPECT_TRUE(q.Konvergiert) << f.name;
        EXPECT_NEAR(q.EpsBetonUnten, -3.5, 1e-6) << f.name << ": the concrete fails";
        EXPECT_NEAR(q.NulllinieWinkel, 0, 1e-6) << f.name << ": a symmetric section keeps its axis";
        EXPECT_NEAR(q.MInnen1, f.lambda * f.Mx, 0.003 * std::fabs(f.Mx)) << f.name;
        EXPECT_NEAR(q.NInnen, f.lambda * f.N, 0.003 * std::fabs(f.N) + 1e-3) << f.name;
        EXPECT_EQ(q.AnzahlKategorie(2), 1) << f.name << ": the tension bars in one summary line";
    }
}

TEST(Biegebemessung, TurnedMomentFindsItsNeutralAxis)
{
    // The rectangle under My alone is the same beam turned a quarter: the same load factor.
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-25, -15, 25, 15)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{20, -10}, {20, 0}, {20, 10}}, 3.14));
    q.l01 = q.l02 = 0;
    q.My = -150;
    q.Bemessung("Balken");
    EXPECT_NEAR(q.LastfaktorWiderstand, 1.18797, 0.003);
    EXPECT_TRUE(q.Konvergiert);
}

TEST(Biegebemessung, BiaxialBendingTurnsTheAxisUntilTheMomentsAreParallel)
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}, {10, -20}, {-10, 20}, {10, 20}}, 3.14));
    q.l01 = q.l02 = 0;
    q.Mx = -80;
    q.My = 40;
    q.Bemessung("Balken");
    ASSERT_TRUE(q.Konvergiert);
    // The internal moment is the applied one times the load factor, in both components.
    EXPECT_NEAR(q.MInnen1 / q.LastfaktorWiderstand, -80, 0.05);
    EXPECT_NEAR(q.MInnen2 / q.LastfaktorWiderstand, 40, 0.05);
    EXPECT_GT(q.LastfaktorWiderstand, 0.5);
}

TEST(Biegebemessung, MomentFreeAndCompressionCases)
{
    // Pure compression: mode 2, the whole section at the pivot strain, the factor without yielding.
    // N_Rd = 1500 * 1.41667 + 4 * 3.14 * sigma_s(-0.002 = 40 kN/cm²) = 2125 + 502.4 = 2627.4 kN.
    {
        BemQuerschnitt q;
        q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
        q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}, {10, -20}, {-10, 20}, {10, 20}}, 3.14));
        q.l01 = q.l02 = 0;
        q.N = -1000;
        q.Bemessung("Stuetze");
        EXPECT_EQ(q.Modus, Dehnungsmodus::Druck);
        EXPECT_NEAR(q.LastfaktorWiderstand, 2.6274, 1e-4);
        EXPECT_DOUBLE_EQ(q.FaktorOhneFliessen, q.LastfaktorWiderstand);
        EXPECT_DOUBLE_EQ(q.FaktorFliessen, 1.0);
        EXPECT_NEAR(q.EpsBetonOben, -2.0, 1e-9);
        // With the bar holes (ds 2) deducted: 2627.4 - 4 pi 1² 1.41667 = 2609.60 kN.
        BemQuerschnitt mitLoechern = q;
        mitLoechern.LoecherAbziehen = true;
        mitLoechern.Modus = 0;
        mitLoechern.Bemessung("Stuetze");
        EXPECT_NEAR(mitLoechern.LastfaktorWiderstand * 1000, 2627.4 - 4 * std::numbers::pi * 0.85 * 2.5 / 1.5, 1e-6);
    }
    // No forces at all: Mx becomes -1e-5 toward the side with more bar area (the bottom).
    {
        BemQuerschnitt q;
        q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
        q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}, {10, -20}}, 3.14));
        EXPECT_TRUE(q.PruefeBewehrung());
        EXPECT_DOUBLE_EQ(q.Mx, -1e-5);
        q.Bewehrung.Aendern().Gruppen.front().Staebe[0].y = 20;
        q.Bewehrung.Aendern().Gruppen.front().Staebe[1].y = 20;
        q.Mx = 0;
        q.PruefeBewehrung();
        EXPECT_DOUBLE_EQ(q.Mx, 1e-5);
    }
    // Positive Mx with no bars at or above the centroid: no tension reinforcement, factor 0.5.
    {
        BemQuerschnitt q;
        q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
        q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}}, 3.14));
        q.Mx = 10;
        q.PruefeBewehrung();
        EXPECT_TRUE(q.KeineZugbewehrung);
        EXPECT_DOUBLE_EQ(q.LastfaktorWiderstand, 0.5);
    }
}

TEST(Biegebemessung, EccentricitiesOfSlenderMembers)
{
    // Column 30/30, l0 = 600, N = -1000, M = 0: the smallest eccentricity is max(h / 30, 2) = 2 cm
    // against e_i = 600 * 2/3 / 400 = 1.0 (alpha_h = 2 / sqrt(9) limited to 2/3 ... 1) and e2 > 0.
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -15, 15, 15)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -10}, {10, -10}, {-10, 10}, {10, 10}}, 3.14));
    q.l01 = q.l02 = 600;
    q.lImperfektion = 900;
    q.N = -1000;
    q.Ausmitten();
    EXPECT_NEAR(q.Ausmitte->ei[0], 600 * (2.0 / 3.0) / 400, 1e-12);
    // lambda = 600 / (30 / sqrt(12)) = 69.28
    EXPECT_NEAR(q.Ausmitte->Schlankheit[1], 69.282, 1e-3);
    EXPECT_GE(q.Ausmitte->eGesamt[1], 2.0);
    EXPECT_GT(q.Ausmitte->e2[1], 0);
    // A tension member: no second order, but imperfection and the minimum.
    q.N = 200;
    q.Ausmitten();
    EXPECT_EQ(q.Ausmitte->e2[1], 0);
    EXPECT_NEAR(q.Ausmitte->eGesamt[1], 2.0, 1e-12);
    // Not slender: the moments stay, and the slendernesses made before go back to 0.
    q.l01 = q.l02 = 0;
    q.Ausmitten();
    EXPECT_EQ(q.Ausmitte->eGesamt[1], 0);
    EXPECT_EQ(q.Ausmitte->Schlankheit[1], 0);
    // A beam (no buckling length, no N) makes none of them.
    BemQuerschnitt balken;
    balken.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    balken.l01 = balken.l02 = 0;
    balken.Ausmitten();
    EXPECT_FALSE(balken.Ausmitte);
}

TEST(Biegebemessung, CreepCoefficientOfAnnexB)
{
    // C30/37 (f_cm 3.8), 30 x 50: h0 = 2 * 1500 / 160 = 18.75 cm = 187.5 mm, RH 50, t0 28, t 25000.
    // alpha = (35/38)^0.7, ^0.2, ^0.5 = 0.94406, 0.98370, 0.95971;
    // phi_RH = (1 + 0.5 / (0.1 * 5.7236) * 0.94406) * 0.98370 = 1.79497; beta(f_cm) = 16.8 / sqrt(38) = 2.72533;
    // beta(t0) = 1 / (0.1 + 28^0.2) = 0.48844; beta_H = min(1.5 (1 + 0.6^18) 187.5 + 250 * 0.95971, 1500 * 0.95971)
    //   = 521.18; beta_c = (24972 / 25493.18)^0.3 = 0.99382; phi = 2.3747.
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(0, 0, 30, 50), 3.0));
    q.Beton.Aendern().Teile.front().Material.fcm = 3.8;
    q.Luftfeuchte = 50;
    q.t0 = 28;
    q.t = 25000;
    EXPECT_NEAR(q.Kriechzahl(), 2.3747, 5e-4);
    // Lightweight concrete of 1800 kg/m³: eta_E = (1800 / 2200)² = 0.66942 times the value above.
    q.Beton.Aendern().Teile.front().Material.eta_E = 0.66942;
    EXPECT_NEAR(q.Kriechzahl(), 2.3747 * 0.66942, 5e-4);
}

TEST(Biegebemessung, PlainStripFoundation)
{
    // Uniform ground pressure 0.02 at both edges, a = 50, h_F = 60, f_ctd = 0.1:
    // (0.85 * 60 / 50) / sqrt(3 * 0.02 / 0.1) = 1.02 / 0.774597 = 1.31682; plain-member factor 0.
    BemQuerschnitt q;
    BetonTeil teil = Beton(Rechteck(-50, -30, 50, 30));
    teil.Material.Arbeitslinien.front().fkZug = 0.15;
    teil.Material.Arbeitslinien.front().Art = 3;
    teil.Material.Gamma = 1.2;
    q.Beton.Aendern().Teile.push_back(teil);
    q.Unbewehrt = 1;
    q.Bodenpressung1 = q.Bodenpressung2 = 0.02;
    q.Ueberstand = 50;
    q.hF = 60;
    q.N = -100;
    q.Bemessung("Streifenfundament");
    // alpha 0.8 for plain concrete: f_ctd = 0.15 * 0.8 / 1.2 = 0.1
    EXPECT_NEAR(q.Bemessungsfaktor, 1.31682, 1e-5);
    EXPECT_EQ(q.LambdaE, 0);
}

TEST(Biegebemessung, BarsNearTheNeutralAxisAreLeftOut)
{
    // A bar 2 cm into the tension zone of the first design is category 1 and carries nothing.
    BemQuerschnitt q = Bemessen(Rechteck(-15, -25, 15, 25), Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14), 0, -150);
    const double achse = 25 - q.x;
    BewGruppe g = Staebe({{-10, -20}, {0, -20}, {10, -20}, {0, achse - 2}}, 3.14);
    g.Staebe.back().Name = "N2";
    BemQuerschnitt r = Bemessen(Rechteck(-15, -25, 15, 25), std::move(g), 0, -150);
    EXPECT_EQ(r.AnzahlKategorie(1), 1);
    EXPECT_EQ(r.Bewehrung->Gruppen.front().Staebe.back().Spannung, 0);
}

TEST(Biegebemessung, WidthsOfTheTBeam)
{
    // Horizontal lines: the web 30 is the smallest; vertical lines: the flange 15 at its ends.
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Plattenbalken()));
    const Umrissgrenzen g {50, 21.710526, -50, -38.289474};
    EXPECT_NEAR(q.MinBreite(g.yMin, g.yMax, true), 30, 1e-9);
    EXPECT_NEAR(q.MinBreite(g.xMin, g.xMax, false), 15, 1e-9);
    // Only inside the flange.
    EXPECT_NEAR(q.MinBreite(10, 20, true), 100, 1e-9);
    // The design of the T-beam leaves the web as the width of the tension zone.
    const BemQuerschnitt b = Bemessen(Plattenbalken(), Staebe({{-10, -33.289}, {10, -33.289}}, 3.14), 0, -100);
    EXPECT_NEAR(b.bw1, 30, 1e-9);
    EXPECT_NEAR(b.Breite1, 30, 1e-9);
}

TEST(Biegebemessung, PlainConcreteMembers)
{
    // Plain column 30/50, l0 = 300, member length 400 (alpha_h = 1, e_i = 0.75), no creep (t = t0),
    // N = -500: f_cd = 2.5 * 0.8 / 1.5 = 1.3333, n = 0.25, lambda_lim = 20 * 0.7 / 0.5 = 28 above
    // lambda = 300 / 14.434 = 20.78, so e2 = 0.
    const auto saeule = [](double Mx) {
        BemQuerschnitt q;
        q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
        q.Unbewehrt = 1;
        q.l01 = q.l02 = 300;
        q.lImperfektion = 400;
        q.t = q.t0;
        q.N = -500;
        q.Mx = Mx;
        q.Bemessung("Stuetze");
        return q;
    };
    // Mx = -150: e_tot = 0.75 + 30 = 30.75 beyond h / 2 = 25: lambda_e = 25 / 30.75.
    const BemQuerschnitt aussen = saeule(-150);
    EXPECT_NEAR(aussen.Ausmitte->eGesamt[1], 30.75, 1e-9);
    EXPECT_NEAR(aussen.LambdaE, 25 / 30.75, 1e-9);
    EXPECT_NEAR(aussen.MEd, -30.75 * 5, 1e-9);
    // Mx = -50: e_tot = 10.75 inside the section: the general design with the plain-concrete law.
    const BemQuerschnitt innen = saeule(-50);
    EXPECT_DOUBLE_EQ(innen.LambdaE, 1.0);
    EXPECT_TRUE(innen.Konvergiert);
    EXPECT_GT(innen.LastfaktorWiderstand, 1);
    // In tension a plain member carries nothing.
    BemQuerschnitt zug;
    zug.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    zug.Unbewehrt = 1;
    zug.N = 100;
    zug.Bemessung("Stuetze");
    EXPECT_EQ(zug.LambdaE, 0);
}
