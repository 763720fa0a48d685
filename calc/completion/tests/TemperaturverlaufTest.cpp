// Heating of unprotected members under the standard fire and the fire-table lookup.
#include "calc/completion/Temperaturverlauf.h"
#include "calc/completion/Brandfalltabelle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Temperaturverlauf, BaustahlNachDreissigMinuten)
{
    Temperaturverlauf v;
    v.AmV = 200;
    v.Schattenfaktor = 1;
    v.Feuerwiderstandsdauer = 30;
    ASSERT_TRUE(v.Berechne("1993-1-1"));
    // Incremental method of EN 1993-1-2 4.2.5.1 with Δt = 5 s, worked in a spreadsheet: 828.8–829.4 °C.
    EXPECT_GE(v.Ergebnis, 828.8);
    EXPECT_LE(v.Ergebnis, 829.4);
    // The result is the step at n·Δt = 30 min exactly; ISO 834 gives 20 + 345·log10(241) there.
    const Zeitschritt& s = v.Schritte[359];
    EXPECT_DOUBLE_EQ(s.t, 30.0);
    EXPECT_DOUBLE_EQ(s.theta_a, v.Ergebnis);
    EXPECT_NEAR(s.theta_g, 841.80, 0.01);
    EXPECT_EQ(s.AmV, 200);
    EXPECT_EQ(s.rho_a, 7850);
    EXPECT_DOUBLE_EQ(v.Schritte.front().t, 5.0 / 60);
    EXPECT_GE(v.Schritte.back().t, 361.0);
    EXPECT_LT(v.Schritte[v.Schritte.size() - 2].t, 361.0);
}

struct VerlaufFall {
    const char* name;
    const char* norm;
    double amv;
    double ksh;
    double tfi;
    double min;
    double max;
};

class Verlauf : public testing::TestWithParam<VerlaufFall> { };

TEST_P(Verlauf, Ergebnis)
{
    const VerlaufFall& f = GetParam();
    Temperaturverlauf v;
    v.AmV = f.amv;
    v.Schattenfaktor = f.ksh;
    v.Feuerwiderstandsdauer = f.tfi;
    ASSERT_TRUE(v.Berechne(f.norm));
    EXPECT_GE(v.Ergebnis, f.min);
    EXPECT_LE(v.Ergebnis, f.max);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Verlauf,
    testing::Values(VerlaufFall {"OhneProfilfaktorBleibtKalt", "1993-1-1", 0, 1, 60, 20, 20},
                    VerlaufFall {"OhneSchattenfaktorBleibtKalt", "1993-1-1", 200, 0, 60, 20, 20},
                    // The first step: 5 s of heating from 20 °C.
                    VerlaufFall {"NullMinutenIstDerErsteSchritt", "1993-1-1", 200, 1, 0, 20.1, 21},
                    // A heavier section heats more slowly; the shadow factor acts like a smaller Am/V.
                    VerlaufFall {"Schattenfaktor", "1993-1-1", 400, 0.5, 30, 828.8, 829.4},
                    VerlaufFall {"Edelstahl", "1993-1-4", 200, 1, 30, 700, 840},
                    VerlaufFall {"Aluminium", "1999-1-2", 200, 1, 10, 300, 700}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Temperaturverlauf, UeberDieBranddauerHinausKeinErgebnis)
{
    Temperaturverlauf v;
    v.AmV = 100;
    v.Feuerwiderstandsdauer = 400;
    v.Ergebnis = -1;
    EXPECT_FALSE(v.Berechne("1993-1-1"));
    EXPECT_EQ(v.Ergebnis, -1);
    v.Feuerwiderstandsdauer = 361;
    EXPECT_TRUE(v.Berechne("1993-1-1"));
}

TEST(Temperaturverlauf, SpezifischeWaerme)
{
    // EN 1993-1-2 (3.2), EN 1993-1-2 Annex C (C.1), EN 1999-1-2 (3.6) by hand.
    const std::tuple<const char*, double, double> faelle[] = {{"1993-1-1", 20, 439.8018},
                                                              {"1993-1-1", 600, 666 + 13002 / 138.0},
                                                              {"1993-1-1", 735, 545 + 17820 / 4.0},
                                                              {"1993-1-1", 900, 650},
                                                              {"1993-1-1", 1100, 650},
                                                              {"1993-1-4", 100, 450 + 28 - 2.91 + 0.134},
                                                              {"1999-1-2", 100, 944}};
    for (const auto& [norm, theta, c] : faelle)
        EXPECT_NEAR(SpezifischeWaerme(norm, theta), c, 1e-3) << norm << " " << theta;
}

BrandfallTabelle Tabelle()
{
    BrandfallTabelle t(3);
    t[0].Theta_a = 20;
    t[0].ky_Theta = 1;
    t[0].k2_Theta = 0.26;
    t[0].Eal_Theta = 70000;
    t[1].Theta_a = 100;
    t[1].ky_Theta = 0.9;
    t[1].k2_Theta = 0.24;
    t[1].Eal_Theta = 69300;
    t[2].Theta_a = 200;
    t[2].ky_Theta = 0.7;
    t[2].k2_Theta = 0.19;
    t[2].Eal_Theta = 67900;
    return t;
}

struct LookupFall {
    const char* name;
    double T;
    double ky;
    double k2;
};

class Interpolation : public testing::TestWithParam<LookupFall> { };

TEST_P(Interpolation, Stahl)
{
    const BrandfallEintrag e = InterpoliereStahl(Tabelle(), GetParam().T);
    EXPECT_NEAR(e.ky_Theta, GetParam().ky, 1e-12);
    EXPECT_NEAR(e.k2_Theta, GetParam().k2, 1e-12);
    EXPECT_FALSE(std::isnan(e.kE_Theta));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Interpolation,
    testing::Values(LookupFall {"AufDerZeile", 100, 0.9, 0.24}, LookupFall {"KnappAufDerZeile", 100.0009, 0.9, 0.24},
                    // k2 as the rows stand: a tenth of the way from 0.24 to 0.19.
                    LookupFall {"Zwischen", 110, 0.88, 0.235}, LookupFall {"UnterDerTabelle", 0, 1, 0.26},
                    LookupFall {"UeberDerTabelle", 500, 0.7, 0.19}, LookupFall {"Grenze", 1200, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interpolation, ZweiZeilenInnerhalbDerToleranzNehmenDieObere)
{
    BrandfallTabelle t = Tabelle();
    t[1].Theta_a = 100.0005;
    EXPECT_EQ(InterpoliereStahl(t, 100).ky_Theta, 0.9);
    EXPECT_EQ(LinearInterpolation(100, 100.0005, 1, 2, 100.0002), 2);
}

TEST(Interpolation, AluminiumUndEineZeile)
{
    EXPECT_NEAR(InterpoliereAlu(Tabelle(), 150).Eal_Theta, 68600, 1e-9);
    EXPECT_EQ(InterpoliereAlu(Tabelle(), 550).Eal_Theta, 0);
    const BrandfallTabelle eine(1, BrandfallEintrag {20, 1, 0.5});
    EXPECT_EQ(InterpoliereStahl(eine, 300).ky_Theta, 0.5);
    EXPECT_EQ(InterpoliereStahl(eine, 10).kE_Theta, 1);
}

}  // namespace
