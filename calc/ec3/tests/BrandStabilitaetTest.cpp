// The stability kernels of the check core in fire against hand calculations to EN 1993-1-2 4.2.3.2 (flexural
// buckling), 4.2.3.3 (lateral-torsional buckling) and 4.2.3.5 ((4.21a) to (4.21d)), on rolled S235 members.
#include "calc/ec3/tests/StahlProfile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The member at the steel temperature of the factors: the state holds the fire modulus E k_E,θ, as the completion
// writes it; γM,fi = 1.0. At 550 °C Table 3.1 gives k_y,θ = (0.78 + 0.47) / 2 = 0.625 and k_E,θ = (0.60 + 0.31) / 2
// = 0.455 by linear interpolation.
MetallStab ImBrand(MetallStab s, double ky, double kE)
{
    s.ky_Theta = ky, s.kE_Theta = kE, s.kp_Theta = 0.27, s.Gamma_Mfi = 1.0;
    s.E *= kE, s.G_Modul = s.E / 2.6;
    s.NRkFi = ky * s.NRk, s.MRkFi2 = ky * s.MRk2, s.MRkFi3 = ky * s.MRk3;
    s.betamy = s.betamz = s.betamLT = 1.1;
    return s;
}

// HEB 200, l_fi = 400 cm, 550 °C: λ̄_y = 0.498741, λ̄_z = 0.841045 at 20 °C (E 21000); λ̄_θ = λ̄ √(0.625 / 0.455)
// = 0.584533 and 0.985720; α = 0.65 (4.7); Φ = (1 + α λ̄_θ + λ̄_θ²) / 2 = 0.860813 and 1.306182; χ_fi = 0.669913
// and 0.462280; N_b,fi,t,Rd = χ A k_y,θ f_y / γM,fi (4.5) = 768.4534 and 530.2785 kN.
TEST(BrandStabilitaet, StuetzeBeideAchsen)
{
    MetallStab s = ImBrand(Heb200(), 0.625, 0.455);
    s.StabilitaetBrand();
    Nahe(s.lambdaKnick2, 0.584533), Nahe(s.lambdaKnick3, 0.985720);
    Nahe(s.alphaKnick2, 0.65), Nahe(s.alphaKnick3, 0.65);
    Nahe(s.Phi2, 0.860813), Nahe(s.Phi3, 1.306182);
    Nahe(s.chi2, 0.669913), Nahe(s.chi3, 0.462280), Nahe(s.chiMin, 0.462280);
    Nahe(s.NbRd2, 768.4534), Nahe(s.NbRd3, 530.2785);
    // The critical forces are those of room temperature, from E = 9555 / 0.455.
    Nahe(s.Ncr2, 7378.5163), Nahe(s.Ncr3, 2594.6573);
}

// The same member at 20 °C (k_y,θ = k_E,θ = 1) has the room-temperature slendernesses; at 500 °C (0.78, 0.60) they
// grow by √(0.78 / 0.60) = 1.140175, for flexural and for lateral-torsional buckling alike (4.2.3.2(2), 4.2.3.3(3)).
TEST(BrandStabilitaet, SchlankheitGegenRaumtemperatur)
{
    struct Fall {
        double ky, kE, faktor;
    };
    for (const Fall f : {Fall {1, 1, 1}, Fall {0.78, 0.60, 1.140175}}) {
        SCOPED_TRACE(f.ky);
        MetallStab s = ImBrand(Heb200(), f.ky, f.kE);
        s.M2 = 3000;
        s.StabilitaetBrand();
        s.BDKBrand();
        Nahe(s.lambdaKnick2, 0.498741 * f.faktor), Nahe(s.lambdaKnick3, 0.841045 * f.faktor);
        // λ̄_LT = √(W_pl f_y / M_cr) = √(642.5 · 23.5 / 42631.4) at 20 °C.
        Nahe(s.lambdaLT, std::sqrt(642.5 * 23.5 / 42631.01) * f.faktor);
    }
}

// IPE 300, fork supports 600 cm, 550 °C: M_cr = 90.3818 kNm at 20 °C, M_cr,fi = k_E,θ M_cr = 41.1237 kNm;
// λ̄_LT,θ = √(k_y,θ W_pl f_y / M_cr,fi) = 1.498117 = 1.278237 √(0.625 / 0.455); Φ_LT = 2.109066; χ_LT,fi =
// 0.278274; M_b,fi,t,Rd = χ_LT,fi W_pl k_y,θ f_y / γM,fi (4.29) = 25.6836 kNm.
TEST(BrandStabilitaet, GabelgelagerterTraeger)
{
    MetallStab s = ImBrand(Ipe300(), 0.625, 0.455);
    s.BDKBrand();
    Nahe(s.McrFi, 41.1237), Nahe(s.lambdaLT, 1.498117), Nahe(s.alphaLT, 0.65), Nahe(s.PhiLT, 2.109066);
    Nahe(s.chiLT, 0.278274), Nahe(s.MbRdFi, 25.6836);
    EXPECT_EQ(s.Mcr, 0) << "the room-temperature values stay untouched";
}

// HEB 200, N_fi,Ed = −300 kN, M_y,fi,Ed = 20 kNm, β_M = 1.1, 550 °C, main plane "3,1": μ_y = (2 β − 5) λ̄_y,θ +
// 0.44 β + 0.29 = −0.862693, μ_z = (1.2 β − 3) λ̄_z,θ + 0.71 β − 0.29 = −1.165010, μ_LT = 0.15 λ̄_z,θ β − 0.15 =
// 0.012644; k_y = 1 − μ_y N / (χ_y A k_y,θ f_y) = 1.336791, k_z = 1.659093, k_LT = 0.992847; M_cr,fi = 193.9711 kNm,
// λ̄_LT,θ = 0.697496, χ_LT,fi = 0.608296; (4.21a) 0.565740 + 0.283317 = 0.849057; (4.21b) with α_2 = 1 / (1 −
// 300 / 7378.5163) = 1.042382 on M_2: 0.926322.
TEST(BrandStabilitaet, BiegungMitDruck)
{
    MetallStab s = ImBrand(Heb200(), 0.625, 0.455);
    s.N = -300, s.M2 = 2000;
    s.StabilitaetBrand();
    s.BDKBrand();
    Nahe(s.muy, -0.862693), Nahe(s.muz, -1.165010), Nahe(s.muLT, 0.012644);
    Nahe(s.kyyCm, 1.336791), Nahe(s.kzzCm, 1.659093), Nahe(s.kLT, 0.992847);
    Nahe(s.McrFi, 193.9711), Nahe(s.chiLT, 0.608296), Nahe(s.alphaA2, 1.042382);
    Nahe(s.Interaktion[0].n, 0.565740), Nahe(s.Interaktion[0].m2, 0.283317), Nahe(s.Interaktion[0].u, 0.849057);
    Nahe(s.Interaktion[1].u, 0.926322);
}

// μ_y takes λ̄_y,θ at most 1.1: 1.5 and 1.1 give the same (2 · 1.1 − 5) · 1.1 + 0.44 · 1.1 + 0.29 = −2.306; the caps
// μ ≤ 0.8 and μ_LT ≤ 0.9 hold for large β_M; without compression every k is 1.
TEST(BrandStabilitaet, BeiwerteUndGrenzen)
{
    struct Fall {
        double ly, lz, beta, N, muy, muz, muLT, k;
    };
    const Fall faelle[] = {
        {1.5, 0.5, 1.1, -100, -2.306, -0.349, -0.06750, 0}, {1.1, 0.5, 1.1, -100, -2.306, -0.349, -0.06750, 0},
        {0.2, 0.2, 3.0, -100, 0.8, 0.8, -0.06, 0},          {0.2, 3.0, 3.0, -100, 0.8, 0.8, 0.9, 0},
        {1.5, 0.5, 1.1, 100, -2.306, -0.349, -0.06750, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ly);
        MetallStab s = ImBrand(Heb200(), 0.625, 0.455);
        s.lambdaKnick2 = f.ly, s.lambdaKnick3 = f.lz, s.chi2 = s.chi3 = s.chiMin = 0.5, s.chiLT = 1;
        s.betamy = s.betamz = s.betamLT = f.beta, s.N = f.N, s.M2 = 1000;
        s.BDKFaktorenBrand();
        Nahe(s.muy, f.muy), Nahe(s.muz, f.muz), Nahe(s.muLT, f.muLT);
        if (f.k != 0) {
            EXPECT_EQ(s.kyyCm, 1);
            EXPECT_EQ(s.kzzCm, 1);
            EXPECT_EQ(s.kLT, 1);
            EXPECT_EQ(s.Interaktion[0].n, 0);
        }
    }
}

}  // namespace
