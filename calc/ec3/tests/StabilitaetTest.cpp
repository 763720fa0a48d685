// The member-stability kernels of the check core against hand calculations to EN 1993-1-1 6.3 and Annex B
// and EN 1993-1-4 5.4: flexural, torsional-flexural and lateral-torsional buckling and the interaction.
#include "calc/ec3/tests/StahlProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// EN 1993-1-1 6.3.1.2: N_cr,y = π² E I_y / l² = 7378.5163 kN, λ̄_y = √(A f_y / N_cr,y) = 0.498741,
// Φ_y = 0.675157, χ_y = 0.884773, N_b,y,Rd = 1623.8675 kN; N_cr,z = 2594.6573 kN, λ̄_z = 0.841045,
// Φ_z = 1.010735, χ_z = 0.636418, N_b,z,Rd = 1168.0494 kN.
TEST(Biegeknicken, GewalzteStuetzeBeideAchsen)
{
    MetallStab s = Heb200();
    s.Stabilitaet();
    Nahe(s.Ncr2, 7378.5163), Nahe(s.lambdaKnick2, 0.498741), Nahe(s.Phi2, 0.675157), Nahe(s.chi2, 0.884773);
    Nahe(s.NbRd2, 1623.8675);
    Nahe(s.Ncr3, 2594.6573), Nahe(s.lambdaKnick3, 0.841045), Nahe(s.Phi3, 1.010735), Nahe(s.chi3, 0.636418);
    Nahe(s.NbRd3, 1168.0494);
    EXPECT_EQ(s.alphaKnick2, 0.34);
    EXPECT_EQ(s.alphaKnick3, 0.49);
    // Torsional buckling of the doubly symmetric I does not govern: λ̄_T = λ̄_z i_p / c < λ̄_z.
    EXPECT_GT(s.lambdaT, 0);
    EXPECT_LT(s.lambdaT, s.lambdaKnick3);
    // No length: N_cr infinite, λ̄ 0, χ 1.
    MetallStab frei = Heb200();
    frei.LKnick2 = 0;
    frei.Stabilitaet();
    EXPECT_EQ(frei.lambdaKnick3, 0);
    EXPECT_EQ(frei.chi3, 1);
}

// EN 1993-1-4 Table 5.3 (welded open: α 0.49 / 0.76, λ̄_0 0.2; hollow 0.49, 0.4; cold-formed open 0.49, 0.4)
// and (5.2) with λ̄_0: a cold-formed square hollow section of 1.4301 (f_y 23, E 20000 kN/cm²), A 15 cm²,
// I 230 cm⁴, l 300 cm: N_cr = π² 20000 · 230 / 300² = 504.4464 kN, λ̄ = √(15 · 23 / 504.4464) = 0.826993,
// Φ = 0.5 (1 + 0.49 (0.826993 − 0.4) + 0.826993²) = 0.946572, χ = 0.710684.
TEST(Biegeknicken, NichtrostendNachQuerschnittsart)
{
    struct Fall {
        int art, gruppe, ksly;
        double alpha2, alpha3, lambda0;
    };
    const Fall faelle[] = {{1, 1, 2, 0.49, 0.76, 0.2}, {13, 6, 1, 0.49, 0.49, 0.4},  {16, 4, 2, 0.49, 0.49, 0.4},
                           {2, 2, 3, 0.76, 0.76, 0.2}, {26, 11, 0, 0.34, 0.34, 0.2}, {25, 11, 4, 0.76, 0.34, 0.4}};
    for (const Fall& f : faelle) {
        MetallStab s = Stahl(f.art);
        s.Querschnittsgruppe = f.gruppe, s.Norm = "1993-1-4", s.ksly = f.ksly, s.kslz = 0;
        s.E = 20000, s.fy = 23, s.A = 15, s.I2 = s.I3 = 230, s.i2 = s.i3 = std::sqrt(230.0 / 15);
        s.LKnick2 = s.LKnick3 = 300;
        s.Stabilitaet();
        EXPECT_EQ(s.alphaKnick2, f.alpha2) << f.art;
        EXPECT_EQ(s.alphaKnick3, f.alpha3) << f.art;
        EXPECT_EQ(s.lambda0, f.lambda0) << f.art;
        if (f.art == 13) {
            Nahe(s.lambdaKnick2, 0.826993);
            Nahe(s.Phi2, 0.946572);
            Nahe(s.chi2, 0.710684);
        }
    }
}

// 6.3.1.4, N_cr,TF from (N − N_cr,z)(N − N_cr,T) i_0² − N² z_0² = 0 (G = E / 2.6): the T of A 20.9 cm², I_2 180,
// I_3 90, I_t 8 cm⁴, shear centre 2.7 cm off the centroid, l = 120 cm (λ_3 = 57.83 < 6.5 h / t_w = 59.09):
// N_cr,z = 1295.3856, N_cr,T = G I_t / i_0² = 3197.4106, N_cr,TF = 1091.3687 kN, λ̄_TF = 0.670844 > λ̄_z =
// 0.615754, governing with curve c: χ_3 = 0.742650. The HEB 200 over 400 cm: λ̄_T = λ̄_z i_p / c = 0.508236.
TEST(Biegeknicken, BiegedrillknickenGegenDieVerzweigungsgleichung)
{
    MetallStab t = Stahl(2);
    t.Querschnittsgruppe = 2, t.A = 20.9, t.I2 = 180, t.I3 = 90, t.It = 8, t.h = 10, t.tw = 1.1, t.ey = 2.7;
    t.i2 = std::sqrt(t.I2 / t.A), t.i3 = std::sqrt(t.I3 / t.A), t.kslz = 3, t.ksly = 3;
    t.LKnick2 = 120, t.LKnick3 = 120;
    t.Stabilitaet();
    Nahe(t.lambdaKnick3, 0.615754), Nahe(t.lambdaT, 0.670844), Nahe(t.chi3, 0.742650);
    MetallStab i = Heb200();
    i.Stabilitaet();
    Nahe(i.lambdaT, 0.508236);
}

// 6.3.1.4: a T whose λ_3 exceeds 6.5 h / t_w keeps λ̄_T = 0; an angle at λ_3 = 5.3 h / t exactly gets
// λ̄_T = √β_A 5.3 h / t / λ_1.
TEST(Biegeknicken, DrillknickenNachGrenzschlankheit)
{
    MetallStab t = Stahl(2);
    t.Querschnittsgruppe = 2, t.A = 20.9, t.I2 = 180, t.I3 = 90, t.It = 8, t.h = 10, t.tw = 1.1, t.ey = 2.7;
    t.i2 = std::sqrt(t.I2 / t.A), t.i3 = std::sqrt(t.I3 / t.A);
    t.LKnick2 = t.i3 * 6.5 * 10 / 1.1 * 1.01, t.LKnick3 = 100;
    t.Stabilitaet();
    EXPECT_EQ(t.lambdaT, 0);
    MetallStab l = Stahl(6);
    l.Querschnittsgruppe = 5, l.A = 19.2, l.I2 = l.I3 = 177, l.It = 6, l.h = 10, l.sSchenkel = 1;
    l.i2 = l.i3 = 3.0;
    l.LKnick2 = 3.0 * 53, l.LKnick3 = 100;
    l.Stabilitaet();
    const double lambda1 = std::numbers::pi * std::sqrt(21000 / 23.5);
    Nahe(l.lambdaT, 53 / lambda1);
}

// 6.3.2.2 with C_1 = 1 / k_c², k = k_w = 1, z_g = 0 and 6.3.2.3 (λ̄_LT,0 0.4, β 0.75, no f), curve b for a
// rolled I with h / b = 2.0: k_c 1: M_cr = 90.3818 kNm, λ̄_LT = 1.278237, Φ_LT = 1.262009, χ_LT = 0.535326,
// M_b,Rd = 79.0537 kNm; k_c 0.94 (C_1 = 1.131734): M_cr = 102.2882, λ̄_LT = 1.201543, Φ_LT 1.177652,
// χ_LT 0.578339, M_b,Rd 85.4056 kNm.
TEST(Biegedrillknicken, GabelgelagerterIpeTraeger)
{
    struct Fall {
        double kc, mcr, lambda, phi, chi, mbRd;
    };
    const Fall faelle[] = {{1.0, 90.3818, 1.278237, 1.262009, 0.535326, 79.0537},
                           {0.94, 102.2882, 1.201543, 1.177652, 0.578339, 85.4056}};
    for (const Fall& f : faelle) {
        MetallStab s = Ipe300();
        s.kc = f.kc;
        s.BDK();
        EXPECT_EQ(s.alphaLT, 0.34);
        Nahe(s.Mcr, f.mcr), Nahe(s.lambdaLT, f.lambda), Nahe(s.PhiLT, f.phi), Nahe(s.chiLT, f.chi);
        Nahe(s.MbRd, f.mbRd);
    }
}

// Table 6.5 for 6.3.2.3: rolled I h / b ≤ 2 curve b, > 2 curve c; welded c and d; the other shapes d.
TEST(Biegedrillknicken, ImperfektionNachHerstellungUndSchlankheit)
{
    struct Fall {
        const char* herstellung;
        double b, alpha;
    };
    const Fall faelle[] = {{"Walz", 15, 0.34},
                           {"Walz", 30 / 2.01, 0.49},
                           {"geschweißt", 15, 0.49},
                           {"geschweißt", 14, 0.76}};
    for (const Fall& f : faelle) {
        MetallStab s = Ipe300();
        s.Herstellung = f.herstellung, s.b = f.b;
        s.BDK();
        EXPECT_EQ(s.alphaLT, f.alpha) << f.herstellung << " " << f.b;
    }
    for (auto [art, herstellung] : {std::pair {4, "Walz"}, std::pair {23, "geschweißt"}}) {
        MetallStab u = Ipe300();
        u.Querschnittsart = art, u.Herstellung = herstellung, u.tf = 1.07, u.lambdaKipp3 = 1, u.lambda1 = 93.9;
        u.BDK();
        EXPECT_EQ(u.alphaLT, 0.76) << art;
    }
}

// (6.57) of a rolled I (curve b): χ_LT at λ̄_LT = 0.4 is 1; at 2.5 Φ_LT = 3.20075 gives 0.179916, capped at
// 1 / λ̄² = 0.16. Stainless (5.6) at 2.5, α 0.76, β 1: Φ = 4.423, χ = 0.123890, no cap. M_cr is set by the length:
// with I_z = I_w = 1, I_t = 0, M_cr = π² E / L², so L = π √(E λ̄² / (W f_y)).
TEST(Biegedrillknicken, GrenzenDerAbminderung)
{
    struct Fall {
        const char* norm;
        double lambda, chi;
    };
    const Fall faelle[] = {{"1993-1-1", 0.4, 1.0}, {"1993-1-1", 2.5, 0.16}, {"1993-1-4", 2.5, 0.123890}};
    for (const Fall& f : faelle) {
        MetallStab s = Ipe300();
        s.Norm = f.norm, s.I3 = s.Iw = 1, s.It = 0;
        s.LKipp2 = std::numbers::pi * std::sqrt(s.E * f.lambda * f.lambda / (s.Wpl2 * s.fy));
        s.BDK();
        Nahe(s.lambdaLT, f.lambda);
        Nahe(s.chiLT, f.chi);
    }
}

// Other open sections by the simplified slenderness λ̄_LT = k_c f_LT λ̄_z, f_LT = (1 + 0.05 (λ_z / (h / t_f))²)^−1/4
// (no 0.9 outside the I sections), curve d: a channel with λ̄_z = 1.0 over the restraints, λ_1 = 93.9, h / t_f = 20:
// f_LT = 0.830489 = λ̄_LT, Φ_LT = 0.922228, χ_LT = 0.666898, M_cr = W f_y / λ̄² = 34.0722 kNm, M_b,Rd = 15.6721 kNm
// (W_pl 100 cm³). A flat bar 20 × 1 cm about its strong axis 3 over 200 cm (I_2 = 1.6667, I_t = 6.456667 cm⁴,
// W_pl,3 = 100 cm³, I_w = 0): M_cr,3 = π² E I_2 / L² √(L² G I_t / (π² E I_2)) = 6.7109 kNm, λ̄_LT = 1.871300,
// χ_LT,3 = 0.243625, M_b,Rd,3 = 5.7252 kNm.
TEST(Biegedrillknicken, UebrigeOffeneProfileUndFlachstahl)
{
    MetallStab u = Stahl(4);
    u.Wpl2 = 100, u.h = 20, u.tf = 1, u.lambda1 = 93.9, u.lambdaKipp3 = 1.0, u.M2 = 1000;
    u.BDK();
    Nahe(u.fLT, 0.830489), Nahe(u.lambdaLT, 0.830489), Nahe(u.PhiLT, 0.922228), Nahe(u.chiLT, 0.666898);
    Nahe(u.Mcr, 34.0722), Nahe(u.MbRd, 15.6721);
    MetallStab f = Stahl(21);
    f.I2 = 20.0 / 12, f.It = 20.0 / 3 * 0.9685, f.Wpl3 = 100, f.LKipp3 = 200, f.M3 = 500;
    f.BDK();
    Nahe(f.Mcr3, 6.7109), Nahe(f.lambdaLT, 1.871300), Nahe(f.chiLT3, 0.243625), Nahe(f.MbRd3, 5.7252);
    EXPECT_EQ(f.chiLT, 1) << "axis 2 is left";
}

// Annex B, method 2, class 1, susceptible (Table B.2), C_m 1, HEB 200 of above with N = −500 kN and
// M_y = 40 kNm, l_LT 400 cm: M_cr = 426.3101 kNm, χ_LT = 0.919306; n_y = 500 / (0.884773 · 1835.35) = 0.307907,
// n_z = 0.428064; k_yy = 1 + (0.498741 − 0.2) n_y = 1.091984; k_zz = 1 + (2 · 0.841045 − 0.6) n_z = 1.463204;
// k_zy = 1 − 0.1 · 0.841045 n_z / 0.75 = 0.951997; α_2 = 1 / (1 − 500 / 7378.5163) = 1.072690,
// α_3 = 1.238703. M_y / (χ_LT M_pl,y,Rk) = 0.288177. Main plane "3,1": (6.61) 0.307907 + 1.091984 · 0.288177
// = 0.622591, (6.62) 0.428064 + 1.072690 · 0.951997 · 0.288177 = 0.722350; "2,1": 0.645466, 0.702407.
TEST(Interaktion, DruckUndBiegungNachAnhangB)
{
    for (const char* ebene : {"3,1", "2,1"}) {
        MetallStab s = Heb200();
        s.N = -500, s.M2 = 4000, s.Hauptebene = ebene;
        s.Stabilitaet();
        s.BDK();
        Nahe(s.Mcr, 426.3101), Nahe(s.chiLT, 0.919306);
        EXPECT_EQ(s.Verdrehweich, 1);
        Nahe(s.ny, 0.307907), Nahe(s.nz, 0.428064);
        Nahe(s.kyy, 1.091984), Nahe(s.kzz, 1.463204), Nahe(s.kzy, 0.951997), Nahe(s.kyz, s.kzz);
        Nahe(s.alphaA2, 1.072690), Nahe(s.alphaA3, 1.238703);
        const bool drei = std::string(ebene) == "3,1";
        Nahe(s.Interaktion[0].u, drei ? 0.622591 : 0.645466);
        Nahe(s.Interaktion[1].u, drei ? 0.722350 : 0.702407);
        // The alternative sums give no more: not written.
        for (std::size_t i = 2; i < 6; ++i)
            EXPECT_EQ(s.Interaktion[i].u, 0) << i;
    }
}

// Annex B takes λ̄ of flexural buckling: with the restraints at 200 cm the factors stay those of l_k = 400 cm
// (over 200 cm λ̄_z = 0.4205 would give k_zz = 1 + (0.841 − 0.6) 0.428 = 1.103 for 1.463, 25 % less).
TEST(Interaktion, SchlankheitDerKnicklaenge)
{
    MetallStab s = Heb200();
    s.N = -500, s.M2 = 4000, s.LKipp2 = s.LKipp3 = 200;
    s.Stabilitaet();
    s.BDK();
    Nahe(s.kyy, 1.091984), Nahe(s.kzz, 1.463204), Nahe(s.kzy, 0.951997);
    EXPECT_GT(s.chiLT, 0.919306);
}

// EN 1993-1-4 5.5.2, HEB 200 geometry in 1.4301 (f_y 23, E 20000 kN/cm²), l = 400 cm, N = −300 kN, M_y = 20 kNm,
// C_my 0.6 (which the stainless factors do not take): χ_y = 0.839860 (α 0.49), χ_z = 0.548105 (α 0.76, λ̄_0 0.2);
// M_cr = 406.0096 kNm, λ̄_LT = 0.603299, χ_LT = 0.819547 (α 0.76, (5.6)); n_y = 0.198855, n_z = 0.304704;
// k_y = 1 + 2 (0.505591 − 0.5) n_y → 1.2, k_z = 1.214876; major axis with (N_b,Rd)min: 300 / (0.548105 · 1796.3)
// + 1.2 · 0.165141 = 0.502873; LTB: n_z + α_2 k_LT M_y / M_b,Rd = 0.304704 + 1.044595 · 0.165141 = 0.477210.
// C_my on k_y and n_y in the first sum would give 0.357, 29 % less.
TEST(Interaktion, NichtrostendNachEN1993_1_4)
{
    MetallStab s = Heb200();
    s.Norm = "1993-1-4", s.E = 20000, s.G_Modul = 20000 / 2.6, s.fy = 23, s.Cmy = 0.6;
    s.NRk = s.A * s.fy, s.MRk2 = s.Wpl2 * s.fy / 100;
    s.N = -300, s.M2 = 2000;
    s.Stabilitaet();
    s.BDK();
    Nahe(s.chi2, 0.839860), Nahe(s.chi3, 0.548105);
    Nahe(s.Mcr, 406.0096), Nahe(s.lambdaLT, 0.603299), Nahe(s.chiLT, 0.819547);
    Nahe(s.kyy, 1.2), Nahe(s.kzz, 1.214876);
    EXPECT_EQ(s.kzy, 1);
    Nahe(s.Interaktion[0].u, 0.502873), Nahe(s.Interaktion[1].u, 0.477210);
}

// Tension with bending: every k is 1 and no n term; nothing at all acts: the driver stops after the
// lateral-torsional kernel.
TEST(Interaktion, ZugUndOhneKraefte)
{
    MetallStab s = Heb200();
    s.N = 100, s.M2 = 4000;
    s.Stabilitaet();
    s.BDK();
    for (double k : {s.kyy, s.kzz, s.kyz, s.kzy, s.kLT, s.faktorK})
        EXPECT_EQ(k, 1);
    EXPECT_EQ(s.ny, 0);
    EXPECT_EQ(s.Interaktion[0].n, 0);
    EXPECT_EQ(s.alphaA2, 1);
    Nahe(s.Interaktion[0].u, 40 / (0.919306 * 642.5 * 0.235));
    MetallStab leer = Heb200();
    leer.Stabilitaet();
    leer.BDK();
    EXPECT_EQ(leer.kyy, 0);
    EXPECT_EQ(leer.Interaktion[0].u, 0);
}

// 1 − γM1 |N| / N_cr ≤ 0: the member is unstable. At 1.01 N_cr,3 the tables show at least 1.01 (and at least the
// axial term, which χ N_Rk < N_cr makes larger still), never a clamped factor.
TEST(Interaktion, InstabilUeberDerVerzweigungslast)
{
    MetallStab s = Heb200();
    s.N = -1.01 * 2594.6573, s.M2 = 1000;
    s.Stabilitaet();
    s.BDK();
    EXPECT_TRUE(s.Instabil);
    EXPECT_GE(s.Interaktion[0].u, 1.01 - 1e-6);
    Nahe(s.Interaktion[1].u, 1.01 * 2594.6573 / (0.636418 * 78.1 * 23.5));
    EXPECT_GT(s.Interaktion[1].u, 1.01);
}

// A square hollow section is not susceptible while λ̄ over the restraint spacing stays at 10 (b / h) ε.
TEST(Interaktion, HohlprofilVerdrehweich)
{
    for (auto [faktor, soll] : {std::pair {1.0, 2}, std::pair {1.001, 1}}) {
        MetallStab s = Stahl(10);
        s.Querschnittsgruppe = 6, s.h = s.b = 10, s.N = -10, s.Klasse = 1, s.chi2 = s.chi3 = 1, s.NRk = 100;
        s.Cmy = s.Cmz = s.CmLT = 1, s.MRk2 = s.MRk3 = 10;
        s.lambdaKipp3 = 10 * faktor;
        s.InteractionFactors();
        EXPECT_EQ(s.Verdrehweich, soll) << faktor;
    }
}

}  // namespace
