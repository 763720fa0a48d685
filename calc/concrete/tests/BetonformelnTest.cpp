// The concrete formula library: single clauses against hand calculations, and the unit contract.
#include "calc/concrete/Betonformeln.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cmath>
#include <functional>
#include <type_traits>

namespace {

Spannung kN(double v)
{
    return Spannung::kNcm2(v);
}

struct Fall {
    const char* name;
    std::function<double()> wert;
    double erwartet;
};

}  // namespace

// A bare number is no stress: N/mm² and kN/cm² cannot be mixed up without a named constructor.
static_assert(!std::is_convertible_v<double, Spannung>);
static_assert(!std::is_constructible_v<Spannung, double>);
static_assert(Spannung::MPa(435).InkNcm2() == 43.5);
static_assert(Spannung::kNcm2(2.5).InMPa() == 25.0);

TEST(Betonformeln, SingleClausesAgainstHandCalculation)
{
    const Fall faelle[] = {
        // 0.3 * 30^(2/3) / 10
        {"fctm C30", [] { return EC2_fctm(kN(3.0)).InkNcm2(); }, 0.289647},
        // 2.12 ln(1 + (55 + 8) / 10) / 10 above C50/60
        {"fctm C55", [] { return EC2_fctm(kN(5.5)).InkNcm2(); }, 0.421428},
        // at C50/60 still the power law: 0.3 * 50^(2/3) / 10
        {"fctm C50", [] { return EC2_fctm(kN(5.0)).InkNcm2(); }, 0.407163},
        // f_ctd = 0.18 / 1.5 = 0.12, f_bd = 2.25 * 0.12 = 0.27, l = 1.6 / 4 * 43.478261 / 0.27
        {"lbrqd", [] { return EC2_lbrqd(1.6, kN(43.478261), 50, 5, 0, 1, kN(0.18), 1.5); }, 64.412},
        // poor bond: h 70, a 50 > h - 30 and a bar angle 0: eta_1 0.7
        {"eta1 schlecht", [] { return EC2_eta1(70, 50, 0); }, 0.7},
        {"eta1 steil", [] { return EC2_eta1(70, 50, 60); }, 1.0},
        {"eta2 3.2", [] { return EC2_eta2(3.2); }, 1.0},
        {"eta2 4.0", [] { return EC2_eta2(4.0); }, 0.92},
        // f_ctk,0.05 above 0.31 is capped
        {"fctd Deckel", [] { return EC2_fctd(1.0, kN(0.40), 1.5).InkNcm2(); }, 0.31 / 1.5},
        {"k d 20", [] { return EC2_k(20); }, 2.0},
        {"k d 50", [] { return EC2_k(50); }, 1.0 + std::sqrt(0.4)},
        {"alpha2 gebogen klein", [] { return EC2_alpha2(true, false, 10, 1); }, 0.7},
        {"alpha2 gerade gross", [] { return EC2_alpha2(false, false, 0.5, 1); }, 1.0},
        // 1 - 0.15 (2.5 - 1) / 1
        {"alpha2 gerade", [] { return EC2_alpha2(false, false, 2.5, 1); }, 0.775},
        {"alpha2 Druck", [] { return EC2_alpha2(false, true, 10, 1); }, 1.0},
        {"alpha6 oben", [] { return EC2_alpha6(100); }, 1.5},
        {"alpha6 unten", [] { return EC2_alpha6(10); }, 1.0},
        {"alpha6 50", [] { return EC2_alpha6(50); }, std::sqrt(2.0)},
        // 1 - 0.04 * 5 N/mm²
        {"alpha5", [] { return EC2_alpha5(kN(0.5)); }, 0.8},
        // compressed short bar: l_b,rqd = 0.6 / 4 * 5 / 0.27 = 2.78; max(0.6 l, 10 ds = 6) then 7 or 10
        {"Verankerung kurz",
         [] { return EC2_Verankerungslaenge(0.6, kN(-5), 50, 5, 0, 1, kN(0.18), 1.5, 3, 0, kN(0), true); }, 7.0},
        {"Verankerung Druck",
         [] { return EC2_Verankerungslaenge(0.6, kN(-5), 50, 5, 0, 1, kN(0.18), 1.5, 3, 0, kN(0), false); }, 10.0},
        // tension bar 1.6, c_d = 3: alpha_2 = 1 - 0.15 * 1.4 / 1.6 = 0.86875; l_bd = 0.86875 * 64.412
        {"Verankerung Zug",
         [] { return EC2_Verankerungslaenge(1.6, kN(43.478261), 50, 5, 0, 1, kN(0.18), 1.5, 3, 0, kN(0), false); },
         55.958},
        // with transverse pressure alpha_5 = 0.7, alpha_2 alpha_5 = 0.608 is raised to 0.7: 0.7 * 64.412
        {"Verankerung Querdruck",
         [] { return EC2_Verankerungslaenge(1.6, kN(43.478261), 50, 5, 0, 1, kN(0.18), 1.5, 3, 0, kN(1), false); },
         45.088},
        // laps: alpha_6 = 1.5 for 100 %, alpha_2 0.86875: 0.86875 * 1.5 * 64.412
        {"Uebergreifung",
         [] { return EC2_Uebergreifungslaenge(1.6, kN(43.478261), 50, 5, 0, 1, kN(0.18), 1.5, 3, 0, 100); }, 83.937},
        // alpha 30 is taken as 45: 0.75 d (1 + 1), capped at 25
        {"sMax alpha 30", [] { return EC2_sMaxSchub(10, 30); }, 15.0},
        {"sMax Deckel", [] { return EC2_sMaxSchub(20, 30); }, 25.0},
        {"sMax 90", [] { return EC2_sMaxSchub(20, 90); }, 15.0},
        {"rhoL Deckel", [] { return EC2_rhoL(0.05, 0.05, kN(10), kN(1)); }, 0.02},
        {"rhoL fcd/fyd", [] { return EC2_rhoL(0.03, 0.03, kN(1.1333), kN(43.478)); }, 0.4 * 1.1333 / 43.478},
        // C25, d 20: k 2, C 0.12, (100 * 0.01 * 25)^(1/3) = 2.92402; 0.12 * 2 * 2.92402 = 0.70176 N/mm²
        {"vRdc", [] { return EC2_vRdc(kN(2.5), 20, 0.01, 1.5, kN(0), 0.15).InkNcm2(); }, 0.070176},
        // v_min = 0.035 * 2^1.5 * 5 = 0.49497 N/mm² governs for little reinforcement
        {"vRdc vmin", [] { return EC2_vRdc(kN(2.5), 20, 0.001, 1.5, kN(0), 0.15).InkNcm2(); }, 0.049497},
        // sqrt(25) * 0.08 * 10 * 10 / (1.5 * 550) in cm²
        {"AswMin", [] { return EC2_AswMin(kN(2.5), kN(55), 10, 10, 90); }, 0.048485},
        // 0.6 (1 - 25 / 250)
        {"nu", [] { return EC2_nu(kN(2.5)); }, 0.54},
        // min(435, 250 + 0.25 * 200) N/mm²
        {"fywdef", [] { return EC2_fywdef(20, kN(43.5)).InkNcm2(); }, 30.0},
        // 0.26 * 0.2565 / 55 * 30 * 45 = 1.637 below 0.0013 * 30 * 45 = 1.755
        {"AsMinBiegung", [] { return EC2_AsMinBiegung(kN(2.5), kN(55), 30, 45); }, 1.755},
        {"AsMinStuetze 0", [] { return EC2_AsMinStuetze(0, kN(47.8), 900); }, 0.0},
        {"AsMinStuetze", [] { return EC2_AsMinStuetze(-2000, kN(47.826), 900); }, 0.13 * 2000 / 47.826},
        // (r + ds / 2) pi / 2 + max(7, 10 ds) - (r + ds), r = 2 ds for ds 1.0
        {"Biegelaenge 90", [] { return EC2_Biegelaenge(-90, 1.0); }, 2.5 * std::numbers::pi / 2 + 10 - 3},
        {"Biegelaenge 180", [] { return EC2_Biegelaenge(180, 2.0); }, 8.0 * std::numbers::pi + 10 - 9},
        {"Versatzmass", [] { return EC2_Versatzmass(40, 90, 45); }, 20.0},
        {"AsAusMoment 0", [] { return EC2_AsAusMoment(100, 0, 1, 1); }, 0.0001},
        {"KonsoleSchlaufe", [] { return EC2_KonsoleSchlaufe(2, 4, 2, 5); }, 2 / (0.25 + 0.25) * 3.67},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.wert(), f.erwartet, 5e-4 * std::max(1.0, std::fabs(f.erwartet))) << f.name;
}

TEST(Betonformeln, GuardsAnswerZeroInsteadOfDividing)
{
    EXPECT_EQ(EC2_CRdc(0), 0);
    EXPECT_EQ(EC2_vEd(100, 0, 20).InkNcm2(), 0);
    EXPECT_EQ(EC2_MalGeteilt(1, 2, 0), 0);
    EXPECT_EQ(EC2_MalGeteilt2(1, 2, 3, 0), 0);
    EXPECT_EQ(EC2_HalbGeteilt(1, 0), 0);
    EXPECT_EQ(EC2_StrebenKraft(10, 0), 0);
    EXPECT_EQ(EC2_KonsoleZugkraft(1, 0, 2, 3), 0);
    EXPECT_EQ(EC2_lbrqd(1.6, kN(43.5), 50, 5, 0, 1, kN(0), 1.5), 0);
    EXPECT_EQ(EC2_AswMin(kN(2.5), kN(55), 10, 10, -90), 0);
}

TEST(Betonformeln, AnchorageFactorsStayInsideTheirLimits)
{
    for (double cd = 0; cd <= 20; cd += 0.5)
        for (bool gebogen : {false, true}) {
            const double a2 = EC2_alpha2(gebogen, false, cd, 1.2);
            EXPECT_GE(a2, 0.7);
            EXPECT_LE(a2, 1.0);
        }
    for (double rho = 0; rho <= 200; rho += 5) {
        EXPECT_GE(EC2_alpha6(rho), 1.0);
        EXPECT_LE(EC2_alpha6(rho), 1.5);
    }
    for (double r = 0.0; r < 0.2; r += 0.01)
        EXPECT_LE(EC2_rhoL(r, r, kN(2), kN(0)), 0.02);
}

TEST(Betonformeln, FlangeWidthsAndPunchingColumnSides)
{
    // b_eff,i = min(0.2 l0, 0.2 b_i + 0.1 l0, b_i): l0 600, b 100 and 30
    double b1 = 100, b2 = 30;
    EC2_MitwirkendeBreite(600, b1, b2);
    EXPECT_DOUBLE_EQ(b1, 80);
    EXPECT_DOUBLE_EQ(b2, 30);
    double H = 5;
    EC2_HorizontalkraftMin(H, -200);
    EXPECT_DOUBLE_EQ(H, 20);
    // 30 x 80 column, d 20: 2 (30 + 80) = 220 <= 220 but 80 / 30 > 2; f = min(56, 30), g = min(82, 60, 80)
    const auto [rb, rc] = EC2_WirksameStuetzenseiten(false, 80, 30, 20);
    EXPECT_DOUBLE_EQ(rb, 20);
    EXPECT_DOUBLE_EQ(rc, 0);
    EXPECT_EQ(EC2_WirksameStuetzenseiten(false, 30, 30, 20), std::make_pair(0.0, 0.0));
    EXPECT_EQ(EC2_DstRandfall(true, false), 2);
    EXPECT_EQ(EC2_DstRandfall(false, true), 1);
    EXPECT_DOUBLE_EQ(EC2_DstFaktorB(2, true, false), 0.125);
}
