// The member check's numbers against hand calculations to EN 1995-1-1 with ÖNORM B 1995-1-1:
// design values and factors, cross-section checks, buckling, deflection, bearing and vibration.
#include "calc/ec5/tests/HolzBalkenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double kGenau = 1e-4;

// EN 1995-1-1 2.4.1 (2.17): f_d = k_mod f_k / γ_M; C24, k_mod 0.8, γ_M 1.3.
TEST(HolzBemessungswerte, DesignStrengthsOfC24)
{
    B1995::BerNachweis n = C24Balken(10, 20);
    n.M2Ed = 1000;
    n.Vorbereitung();
    EXPECT_NEAR(n.fm2d, 0.8 * 2.4 / 1.3, 1e-12);  // 1.4769
    EXPECT_NEAR(n.fc0d, 1.292308, 1e-6);
    EXPECT_NEAR(n.fvd, 0.246154, 1e-6);
    EXPECT_NEAR(n.ft0d, 0.892308, 1e-6);
    EXPECT_EQ(n.km, 0.7);
    EXPECT_EQ(n.khB, 1.0);  // h 20 cm ≥ 15 cm
    EXPECT_EQ(n.kcr, 0.67);
}

// kh by EN 1995-1-1 (3.1) and (3.2); km 6.1.6(2); kshape (6.15).
TEST(HolzBemessungswerte, SizeShapeAndDistributionFactors)
{
    struct {
        int art;
        double b, h, M2, M3, khB;
    } const kh[] = {
        {1, 10, 12, 1000, 0, 1.045640},  // (15/12)^0.2
        {1, 10, 12, 1000, 100, 1.0},  // both axes at once
        {2, 12, 40, 1000, 0, 1.041380},  // (60/40)^0.1
        {2, 12, 80, 1000, 0, 1.0},
    };
    for (const auto& f : kh) {
        B1995::BerNachweis n = C24Balken(f.b, f.h);
        n.holzArt1 = f.art;
        n.M2Ed = f.M2;
        n.M3Ed = f.M3;
        n.Vorbereitung();
        EXPECT_NEAR(n.khB, f.khB, 1e-6) << f.h;
    }
    // In tension the largest dimension decides: 10/20 has none below 15 cm, 10/12 gives (15/12)^0.2.
    for (const auto& [h, khZ] : {std::pair {20.0, 1.0}, std::pair {12.0, 1.045640}}) {
        B1995::BerNachweis n = C24Balken(10, h);
        n.NEd = 10;
        n.Vorbereitung();
        EXPECT_NEAR(n.khZ, khZ, 1e-6) << h;
    }
    struct {
        double b, h;
        const char* typ;
        double km, kshape;
    } const form[] = {{10, 30, "Rechteck", 0.7, 1.15}, {10, 80, "Rechteck", 0.7, 1.3}, {20, 20, "Rund", 1.0, 1.2}};
    for (const auto& f : form) {
        B1995::BerNachweis n = C24Balken(f.b, f.h, f.typ);
        n.Vorbereitung();
        EXPECT_EQ(n.km, f.km) << f.typ << f.h;
        EXPECT_NEAR(n.kshape, f.kshape, 1e-12) << f.typ << f.h;
    }
}

// EN 1995-1-1 (6.21)–(6.29): C24 10/20, l_k 300 cm about both axes.
TEST(HolzBemessungswerte, BucklingFactors)
{
    B1995::BerNachweis n = C24Balken(10, 20);
    n.NEd = -100;
    n.lk2 = n.lk3 = 300;
    n.Vorbereitung();
    // λ_y = 300 / 5.7735 = 51.96, λ_rel = 51.96/π · √(21/7400) = 0.8811, k 0.9463, k_c 0.7744.
    EXPECT_NEAR(n.lambda2, 51.9615, kGenau);
    EXPECT_NEAR(n.lambdaRel2, 0.881101, 1e-6);
    EXPECT_NEAR(n.k2, 0.946280, 1e-6);
    EXPECT_NEAR(n.kc2, 0.774355, 1e-6);
    // λ_z = 103.92, λ_rel 1.7622, k 2.1989, k_c 0.2846.
    EXPECT_NEAR(n.lambdaRel3, 1.762202, 1e-6);
    EXPECT_NEAR(n.kc3, 0.284566, 1e-6);
    EXPECT_EQ(n.betaC, 0.2);
}

// EN 1995-1-1 (6.34).
TEST(HolzStabilitaet, KcritByTheRelativeSlenderness)
{
    const double faelle[][2] = {{0.5, 1}, {0.75, 1}, {1.0, 0.81}, {1.4, 0.51}, {2.0, 0.25}};
    for (const auto& f : faelle) {
        B1995::BerNachweis n;
        n.lambdaRelM2 = n.lambdaRelM3 = f[0];
        n.KCrit();
        EXPECT_NEAR(n.kcrit2, f[1], 1e-12) << f[0];
        EXPECT_NEAR(n.kcrit3, f[1], 1e-12) << f[0];
    }
}

// EN 1995-1-1 (6.31) with G_0,05 = E_0,05/16 and I_tor = h b³/3, the assumptions of (6.32):
// C24 10/20, l_ef 400: σ_m,crit = π √(740·1666.7·46.25·6666.7) / (400·666.7) = 7.2649 kN/cm²,
// λ_rel,m = √(2.4/7.2649) = 0.5748, k_crit 1.
TEST(HolzStabilitaet, LateralTorsionalBucklingOfARectangle)
{
    B1995::BerNachweis n = C24Balken(10, 20);
    n.M2Ed = 1000;
    n.lk2 = n.lk3 = n.lef2 = n.lef3 = 400;
    n.Vorbereitung();
    n.BerQuerschnitt();
    n.BerStabilitaet();
    EXPECT_NEAR(n.lambdaRelM2, 0.574764, 1e-6);
    EXPECT_EQ(n.kcrit2, 1.0);
    // No compression: (6.33) linear, σ_m/f_m = 1.5/1.4769.
    EXPECT_NEAR(n.etaKippen, 1.5 / (0.8 * 2.4 / 1.3), 1e-9);
    // A longer restraint distance: λ_rel,m = 0.5748·√3 = 0.9955, k_crit = 1.56 − 0.75·0.9955 = 0.8133.
    n.lef2 = 1200;
    n.BerStabilitaet();
    EXPECT_NEAR(n.kcrit2, 1.56 - 0.75 * 0.574764 * std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(n.etaKippen, 1.5 / (n.kcrit2 * 0.8 * 2.4 / 1.3), 1e-9);
}

// EN 1995-1-1 (6.23)/(6.24): C24 10/20 column, N −100 kN, M_y 500 kNcm, l_k 300 cm.
// σ_c = 0.5, σ_m = 0.75 kN/cm²: 0.5/(0.7744·1.2923) + 0.75/1.4769 = 1.0075;
// 0.5/(0.2846·1.2923) + 0.7·0.75/1.4769 = 1.7151 governs.
TEST(HolzStabilitaet, FlexuralBucklingWithBending)
{
    B1995::BerNachweis n = C24Balken(10, 20);
    n.NEd = -100;
    n.M2Ed = 500;
    n.lk2 = n.lk3 = 300;
    n.lef2 = n.lef3 = 300;
    n.Vorbereitung();
    n.BerQuerschnitt();
    n.BerStabilitaet();
    EXPECT_NEAR(n.etaKnicken, 1.715097, 1e-5);
    EXPECT_NEAR(n.termeT7[0], 0.5 / (0.284566 * 1.292308), 1e-5);
    EXPECT_NEAR(n.termeT7[1], 0.7 * 0.75 / 1.476923, 1e-5);
}

// Cross-section checks of EN 1995-1-1 6.1 and 6.2.
TEST(HolzQuerschnitt, StressesAndUtilisations)
{
    // (6.11): M_y 1000 kNcm on 10/20: σ_m = 1000/666.67 = 1.5, /1.4769 = 1.0156.
    B1995::BerNachweis biegung = C24Balken(10, 20);
    biegung.M2Ed = 1000;
    biegung.Vorbereitung();
    biegung.BerQuerschnitt();
    EXPECT_NEAR(biegung.sigmaM2d, 1.5, 1e-9);
    EXPECT_NEAR(biegung.etaBiegung, 1.5 / 1.476923, 1e-6);
    EXPECT_NEAR(biegung.W2erf, 1000 / 1.476923, 1e-3);
    // (6.2) and (6.19): σ_c/f_c = 1.2 enters (6.19) as 1.2, not 1.44 (it fails either way).
    B1995::BerNachweis druck = C24Balken(10, 10);
    druck.NEd = -1.2 * 100 * 0.8 * 2.1 / 1.3;
    druck.Vorbereitung();
    druck.BerQuerschnitt();
    EXPECT_NEAR(druck.etaDruck, 1.2, 1e-9);
    EXPECT_NEAR(druck.termeT5[0], 1.2, 1e-9);
    // (6.1)/(6.17): pure tension, the terms (σ_t/f_t, 0, 0).
    B1995::BerNachweis zug = C24Balken(10, 20);
    zug.NEd = 100;
    zug.Vorbereitung();
    zug.BerQuerschnitt();
    EXPECT_NEAR(zug.termeT6[0], 0.5 / (0.8 * 1.45 / 1.3), 1e-9);
    EXPECT_EQ(zug.termeT6[1], 0);
    EXPECT_EQ(zug.etaBiegungDruck, 0);
}

// (6.13) with the effective width k_cr·b, k_cr 0.67 (EN 1995-1-1 6.1.7(2)): A 100 cm², V_2 = V_3 = 10 kN.
// Rectangle √2 · 1.5·10/(0.67·100) = 0.3166; circle 2 · 4/3·10/(0.67·100) = 0.3980 kN/cm².
TEST(HolzQuerschnitt, ShearOnTheCrackedWidth)
{
    B1995::BerNachweis rechteck = C24Balken(10, 10);
    B1995::BerNachweis kreis = C24Balken(std::sqrt(400 / 3.14159265358979), 0, "Rund");
    for (B1995::BerNachweis* n : {&rechteck, &kreis}) {
        n->A = 100;
        n->V2Ed = n->V3Ed = 10;
        n->Vorbereitung();
        n->BerQuerschnitt();
    }
    EXPECT_NEAR(rechteck.tauD, 0.316615, 1e-6);
    EXPECT_NEAR(kreis.tauD, 0.398010, 1e-6);
    EXPECT_NEAR(rechteck.etaSchub, 0.316615 / 0.246154, 1e-5);
    // The shear area the search needs: 1.5·10/(0.67·0.24615).
    EXPECT_NEAR(rechteck.Aerf, 1.5 * 10 / (0.67 * 0.8 * 0.4 / 1.3), 1e-9);
}

// EN 1995-1-1 6.4 on C24 10/20, M_y 500 kNcm (σ 0.75 kN/cm²), V 5 kN, taper 10°: f_m,d 1.4769, f_v,d 0.24615,
// f_t,90,d 0.024615, f_c,90,d 0.15385. (6.39)/(6.40) k_m,α,t 0.39315, k_m,α,c 0.79391; edge stresses
// (1 ∓ 4 tan²α)·σ 0.65673 / 0.84327; apex (6.42)-(6.56) with α_ap 0: k_l 1 (double tapered) or 4.1, k_r 1 or 0.76,
// k_p 0.25 or 0.5, k_dis 1.4 or 1.7 (pitched cambered), k_vol 1; τ_d/f_v,d 1.5·5/(0.67·200)/0.24615 = 0.22738.
TEST(HolzQuerschnitt, TaperedAndCurvedBeamsByTheirShape)
{
    struct Fall {
        int form;
        double M2;
        std::map<std::string, double> eta;  // T18 to T21
    };
    const Fall faelle[] = {
        {1, 500, {{"T18", 0.560084}, {"T19", 0.570967}}},
        {1, -500, {{"T18", 1.131027}, {"T19", 0.570967}}},
        {2, 500, {{"T18", 0.560084}, {"T19", 0.570967}, {"T20", 0.507813}, {"T21", 5.668227}}},
        {3, 500, {{"T20", 2.739515}, {"T21", 9.188776}}},
        {4, 500, {{"T20", 2.739515}, {"T21", 11.109075}}},
    };
    for (const Fall& f : faelle) {
        B1995::BerNachweis n = C24Balken(10, 20);
        n.traegerForm = f.form;
        n.alphaNeigung = 10;
        n.M2Ed = f.M2;
        n.V3Ed = 5;
        n.Vorbereitung();
        n.BerQuerschnitt();
        const std::map<std::string, double> eta = {{"T18", n.etaT18},
                                                   {"T19", n.etaT19},
                                                   {"T20", n.etaT20},
                                                   {"T21", n.etaT21}};
        const std::string text = static_cast<const char*>(n.QuerschnittToXML("GZT"));
        for (const auto& [tabelle, wert] : eta) {
            const auto soll = f.eta.find(tabelle);
            const std::string kopf = "<Erg Name='" + tabelle + "' Gruppe='" + tabelle + "' Typ='GZT'>";
            SCOPED_TRACE("form " + std::to_string(f.form) + " " + tabelle);
            if (soll == f.eta.end()) {
                EXPECT_EQ(wert, 0);
                EXPECT_EQ(text.find(kopf), std::string::npos);
                continue;
            }
            EXPECT_NEAR(wert, soll->second, 1e-5);
            const std::size_t at = text.find(kopf);
            ASSERT_NE(at, std::string::npos);
            char ausnutzung[64];
            std::snprintf(ausnutzung, sizeof ausnutzung, "<Ausnutzung>%.2f</Ausnutzung>", soll->second);
            EXPECT_LT(text.find(ausnutzung, at), text.find("</Erg>", at));
        }
    }
}

// ÖNORM B 1995-1-1 NA.7.2: the governing deflection of a combination.
TEST(HolzDurchbiegung, UpwardDeflections)
{
    struct {
        double dxz, dy;
        const char* negativ;
        double w;
    } const faelle[] = {{-0.8, 0.6, "Aus", 0.6}, {-0.8, 0.6, "Ein", -1.0}, {0.8, 0.6, "Aus", 1.0}};
    for (const auto& f : faelle) {
        B1995::BerNachweis n;
        n.dxz = f.dxz;
        n.dy = f.dy;
        n.negativeDurchbiegung = f.negativ;
        n.wZul = 2;
        n.Durchbiegung();
        EXPECT_NEAR(n.wVorh, f.w, 1e-12) << f.negativ << f.dxz;
        EXPECT_EQ(n.wGrenz, 2);
    }
}

// EN 1995-1-1 6.1.5 and (6.16).
TEST(HolzPressung, Kc90AndTheStrengthAtAnAngle)
{
    struct {
        int art;
        const char *lagerung, *auflager;
        double bA, abstand, kc90;
    } const faelle[] = {
        {2, "einzel", "End", 40, 100, 1.75},        {2, "einzel", "End", 41, 100, 1.0},
        {1, "kontinuierlich", "End", 20, -1, 1.25}, {1, "einzel", "End", 20, 30, 1.0},
        {1, "einzel", "Innen", 20, 100, 1.5},
    };
    for (const auto& f : faelle) {
        B1995::BerNachweis n;
        n.holzArt1 = f.art;
        n.auflager = f.auflager;
        n.KC90("Stab 1", f.lagerung, 0, f.bA, 24, f.abstand);
        EXPECT_EQ(n.kc90_1, f.kc90) << f.lagerung << f.bA << f.abstand;
    }
    // C24 on a wall, F_z 20 kN on 10 × 12 cm across the grain: σ = 20/120 = 0.1667,
    // f_c,90,d = 1.5 · 0.8·0.25/1.3 = 0.2308 (k_c,90 1.5), η = 0.7222.
    B1995::BerNachweis n = C24AufWand();
    n.Vorbereitung();
    n.BerPressung();
    EXPECT_NEAR(n.fcad1, 1.5 * 0.8 * 0.25 / 1.3, 1e-9);
    EXPECT_NEAR(n.etaPressung1, (20.0 / 120) / (1.5 * 0.8 * 0.25 / 1.3), 1e-9);
    EXPECT_EQ(n.etaPressung2, 0);  // Stab 2 has no contact area
}

// ÖNORM B 1995-1-1 NA.7.5 and NA.7.2: a beam floor C24 10/20 at 62.5 cm, 100 kg/m².
// (EI)_l = 1100·6666.67/10/0.625 = 1.17333e6 N m²/m; f1 = π/(2 L²) √((EI)_l/m).
TEST(HolzSchwingung, FrequencyStiffnessAndAcceleration)
{
    B1995::BerNachweis n = C24Deckenstreifen(400, 100);
    n.Schwingung();
    EXPECT_NEAR(n.EIl, 1173333.33, 0.01);
    EXPECT_NEAR(n.f1, 10.634341, 1e-5);  // L 4 m
    EXPECT_NEAR(n.etaFrequenz, 8 / (10.634341 - 0.01), 1e-5);
    // No cross stiffness: the strip is one beam spacing wide; w = L³ F / (48 (EI)_l b_F).
    EXPECT_NEAR(n.bF, 0.625, 1e-12);
    EXPECT_NEAR(n.wStat, 1.818181, 1e-5);
    EXPECT_EQ(n.etaBeschleunigung, 0);  // above 8 Hz
    EXPECT_EQ(n.deckenbreite, 400);  // the input stays in cm
    // L 5 m: f1 = 6.806 Hz between 4.5 and 8; a = 0.4 α F0 / (2 ζ M), α = e^(−0.4 f1) = 0.06572,
    // M = L m b_F / 2 = 156.25 kg: 2.944 m/s².
    n.l = 500;
    n.Schwingung();
    EXPECT_NEAR(n.f1, 6.805978, 1e-5);
    EXPECT_NEAR(n.modaleMasse, 156.25, 1e-9);
    EXPECT_NEAR(n.aRms, 2.944140, 1e-5);
    EXPECT_NEAR(n.etaBeschleunigung, 2.944140 / 0.05, 1e-3);
    // Below 50 kg/m² the mass decides.
    n.masse = 40;
    n.Schwingung();
    EXPECT_NEAR(n.etaFrequenz, 1.25, 1e-12);
}

}  // namespace
