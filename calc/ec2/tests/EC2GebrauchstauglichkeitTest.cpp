// Serviceability of a section: crack width, effective tension area, cracking moment and the
// deformation ratio against elastic hand calculations.
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace querschnitt;

namespace {

// The beam of C30/37 (f_cm 38 MPa) 25000 days at 70 %, with as many bars 5 cm below the top when asked.
BemQuerschnitt Langzeitbalken(double Mx, bool obenGleich)
{
    BemQuerschnitt q = Gebrauchsbalken(Mx);
    if (obenGleich)
        for (double x : {-10.0, 0.0, 10.0})
            q.Bewehrung.Aendern().Gruppen.front().Staebe.push_back(Staebe({{x, 20}}, 3.14).Staebe.front());
    q.t = 25000;
    q.Luftfeuchte = 70;
    q.RissbreiteBerechnen = false;
    return q;
}

}  // namespace

TEST(Rissbreite, Formula)
{
    // w = s_r,max (eps_sm - eps_cm) of EN 1992-1-1 (7.8), (7.9) with s_r,max = phi / (3.6 rho),
    // at most sigma phi / (3.6 f_ct,eff); E_s 20000, E_cm 3300, f_ct,eff 0.29 (by hand):
    // (300, 6.28, 2.0, 25) long-term: rho 0.020933, s_r 26.539, strain (25 - 0.4 x 0.29 / rho
    // (1 + 6.0606 rho)) / 20000 = 9.3777e-4 -> 0.024888; short-term 0.6: 7.8166e-4 -> 0.020745;
    // sigma 10: s_r = 10 x 2 / (3.6 x 0.29) = 19.157, strain 0.6 x 10 / 20000 -> 0.0057471;
    // restraint: 0.6 x 25 / 20000 x 25 x 2 / 1.044 = 0.035920.
    struct Fall {
        const char* name;
        int langzeit;
        bool zwang;
        double AcEff, As, phi, sigma, w;
    } faelle[] = {
        {"issue row", 1, false, 300, 6.28, 2.0, 25, 0.024888},
        {"short-term", 0, false, 300, 6.28, 2.0, 25, 0.0207449},
        {"low stress", 1, false, 300, 6.28, 2.0, 10, 0.0057471},
        {"restraint", 1, true, 300, 6.28, 2.0, 25, 0.035920},
        {"no bars", 1, false, 300, 0, 2.0, 25, 0},
        {"no area", 1, false, 0, 6.28, 2.0, 25, 0},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q = Gebrauchsbalken(-100);
        q.Beton.Aendern().Teile.front().Material.Em = 3300;
        q.Langzeit = f.langzeit;
        q.Zwang = f.zwang;
        EXPECT_NEAR(q.Rissbreite(f.AcEff, f.As, f.phi, f.sigma), f.w, 1e-6) << f.name;
    }
    // A steel without modulus gives no crack width, not an infinite one.
    BemQuerschnitt ohne = Gebrauchsbalken(-100);
    ohne.Bewehrung.Aendern().Gruppen.front().Material.Em = 0;
    EXPECT_EQ(ohne.Rissbreite(300, 6.28, 2.0, 25), 9999);
}

TEST(Rissbreite, CrackedRectangle)
{
    // Hand calculation, n = 6.667, n A_s = 62.8: cracked x = 11.7913, sigma_s = 25.8481 (I = 85650.96);
    // h_c,ef from the cracked neutral axis (EN 1992-1-1 7.3.2(3)) = min(2.5 x 5, (50 - 11.7913) / 3, 25)
    // = 12.5, A_c,eff = 375 (the uncracked x_I = 25.8037 gave 8.0654 and 241.96); w by (7.8)/(7.9) with
    // rho = 0.02512: s_r = min(2 / (3.6 rho), 25.8481 x 2 / 1.044) = 22.1161, strain (25.8481 - 0.6 x
    // 0.29 / rho (1 + 6.667 rho)) / 20000 = 8.88067e-4 -> w = 0.019641. The service search stops within
    // EC2Tol::gebrauchFaktor of the load, which moves the bar stresses of its state by as much; the
    // results are referred to the load itself.
    BemQuerschnitt q = Gebrauchsbalken(-100);
    q.DurchbiegungBerechnen = false;
    ASSERT_TRUE(q.Gebrauchstauglichkeit(0));
    ASSERT_TRUE(q.Konvergiert) << static_cast<const char*>(q.Fehler);
    EXPECT_NEAR(q.phiKriechen, 0, 1e-12);
    EXPECT_NEAR(q.AcEff, 375.0, 1e-4);
    EXPECT_NEAR(q.x, 11.7913, 1e-4);
    double As = 0, phi = 0, sigma = 0;
    q.Zugbewehrung(As, phi, sigma);
    EXPECT_NEAR(As, 9.42, 1e-12);
    EXPECT_NEAR(phi, 2.0, 1e-12);
    EXPECT_NEAR(sigma, 25.8481, 25.8481 * EC2Tol::gebrauchFaktor);
    EXPECT_NEAR(q.wk, 0.019641, 1e-6);
    // The section keeps its outline and the flag that was not asked for stays off.
    EXPECT_NEAR(q.Beton->Flaeche(), 1500, 1e-9);
    EXPECT_EQ(q.Verformungsverhaeltnis, 1.0);
}

TEST(Rissbreite, CrackedRectangleLongTermWithCreep)
{
    // A concrete creeping by phi = 2 (E_eff = 1000, n = 20, n A_s = 188.4): cracked 15 x² = 188.4 (45 - x):
    // x = 18.3094, I = 195593.3, sigma_s = 20 x 10000 x 26.6906 / I = 27.2919; h_c,ef = (50 - 18.3094) / 3
    // = 10.5635, A_c,eff = 316.906, rho = 0.029725, s_r = 18.6899; w with k_t 0.4 and E_s / E_cm = 20000 /
    // 3000: 18.6899 x 1.13081e-3 = 0.021135.
    BemQuerschnitt q = Gebrauchsbalken(-100);
    q.t = 25000;
    EC2Material& beton = q.Beton.Aendern().Teile.front().Material;
    const double phi0 = q.Kriechzahl();
    ASSERT_GT(phi0, 0);
    beton.eta_E = 2 / phi0;
    q.DurchbiegungBerechnen = false;
    ASSERT_TRUE(q.Gebrauchstauglichkeit(1));
    EXPECT_NEAR(q.phiKriechen, 2, 1e-12);
    EXPECT_NEAR(q.AcEff, 316.906, 1e-3);
    EXPECT_NEAR(q.x, 18.3094, 1e-3);
    double As = 0, phi = 0, sigma = 0;
    q.Zugbewehrung(As, phi, sigma);
    EXPECT_NEAR(sigma, 27.2919, 27.2919 * EC2Tol::gebrauchFaktor);
    EXPECT_NEAR(q.wk, 0.021135, 1e-6);
}

TEST(Gebrauchstauglichkeit, DeformationRatio)
{
    // Hand calculation, short-term (beta 1): I_c = 312500, I_I = 336609.5, I_II = 85650.96 cm^4;
    // cracking at sigma = 10000 x 25 / 312500 = 0.8 -> M_cr = 0.29 / 0.8 x 100 = 36.25 kNm;
    // zeta = 1 - 0.3625² = 0.86859; ratio = 0.13141 x 312500 / 336609.5 + 0.86859 x 312500 /
    // 85650.96 = 3.2911. Below the cracking moment zeta is 0 and kappa_I / kappa_0 = 0.928 < 1 gives 1.
    // The midpoint rule of the 50 strips per zone integrates y² over each 25 cm half 0.5² / (24 x 25²)
    // x 6 = 1e-4 low: M_cr = 3625 (1 - 1e-4) = 3624.6375, and the ratio follows within that.
    BemQuerschnitt q = Gebrauchsbalken(-100);
    ASSERT_TRUE(q.Gebrauchstauglichkeit(0));
    EXPECT_NEAR(q.Rissmoment.x, -3624.6375, 1e-3);
    EXPECT_NEAR(q.Rissmoment.y, 0, 1e-6);
    EXPECT_NEAR(q.Verformungsverhaeltnis, 3.2911, 3.2911 * 1e-4);

    BemQuerschnitt ungerissen = Gebrauchsbalken(-30);
    ASSERT_TRUE(ungerissen.Gebrauchstauglichkeit(0));
    EXPECT_EQ(ungerissen.Verformungsverhaeltnis, 1.0);
}

TEST(Gebrauchstauglichkeit, NothingAsked)
{
    BemQuerschnitt q = Gebrauchsbalken(-100);
    q.RissbreiteBerechnen = q.DurchbiegungBerechnen = false;
    EXPECT_FALSE(q.Gebrauchstauglichkeit(1));
    EXPECT_EQ(q.wk, 0);
    EXPECT_EQ(q.AcEff, 0);

    // Under uniform compression there is no deformation ratio and no tension bar.
    BemQuerschnitt druck = Gebrauchsbalken(0);
    druck.N = -500;
    ASSERT_TRUE(druck.Gebrauchstauglichkeit(1));
    EXPECT_FALSE(druck.DurchbiegungBerechnen);
    EXPECT_EQ(druck.wk, 0);
}

TEST(Gebrauchstauglichkeit, Verteilungsbeiwert)
{
    // zeta = 1 - beta (sigma_sr / sigma_s)^2 below 1, 1 - beta r from r = 1 on; cut at 0.
    struct Fall {
        int langzeit;
        double sigmaSr, sigmaS, ratio;
    } faelle[] = {
        {0, 10, 20, 0.25 * 1 + 0.75 * 4},
        {1, 10, 20, 0.125 * 1 + 0.875 * 4},
        {1, 30, 20, 0.75 * 1 + 0.25 * 4},
        {1, 40, 20, 1},
        {0, 30, 20, 1},
        {1, 5, 0, 1},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q = Gebrauchsbalken(-100);
        q.Langzeit = f.langzeit;
        EXPECT_NEAR(q.Verteilungsbeiwert(f.sigmaSr, f.sigmaS, 1, 1, 4), f.ratio, 1e-12) << f.sigmaSr;
    }
    // A cracking moment above the service moment: no cracking share.
    BemQuerschnitt q = Gebrauchsbalken(-10);
    q.Rissmoment = {-2000, 0};
    EXPECT_NEAR(q.Verteilungsbeiwert(10, 20, 1, 2, 4), 2, 1e-12);
    // Without a curvature the ratio is not computed.
    q.DurchbiegungBerechnen = true;
    EXPECT_EQ(q.Verteilungsbeiwert(10, 20, 0, 2, 4), 0);
    EXPECT_FALSE(q.DurchbiegungBerechnen);
}

TEST(Gebrauchstauglichkeit, Resultierende)
{
    struct Fall {
        const char* einAus;
        double a, b, r;
    } faelle[] = {
        {"Ein", 3, 4, 5},
        {"Ein", -3, 4, -5},
        {"Aus", -3, 4, 4},
        {"Aus", 3, -4, 5},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q;
        q.EinAus = f.einAus;
        q.DurchbiegungA = f.a;
        q.DurchbiegungB = f.b;
        EXPECT_EQ(q.Resultierende(), f.r) << f.einAus << " " << f.a;
    }
}

TEST(Gebrauchstauglichkeit, WirksameZugflaecheInTheBarBand)
{
    // Bars from -10 to 10 of diameter 2: the band reaches 6 beyond them; one bar only: all of it.
    BemQuerschnitt q = Gebrauchsbalken(-100);
    q.Beton.Aendern().Teile.front().Umriss = Rechteck(-50, -25, 50, 25);
    const B2dRegion unten = Rechteck(-50, -25, 50, -15);
    EXPECT_NEAR(q.WirksameZugflaeche(unten), 32 * 10, 1e-6);
    q.Bewehrung.Aendern().Gruppen.front().Staebe.resize(1);
    EXPECT_NEAR(q.WirksameZugflaeche(unten), 100 * 10, 1e-6);
}

TEST(Gebrauchstauglichkeit, UncrackedStripsAtCracking)
{
    // The concrete alone at the cracking moment: tension 0.29 over half of 30 x 50, a triangle,
    // 0.5 x 0.29 x 30 x 25 = 108.75 kN, balanced by the compression.
    BemQuerschnitt q = Gebrauchsbalken(-100);
    ASSERT_TRUE(q.Gebrauchstauglichkeit(0));
    std::vector<Gurtstreifen> s;
    q.Gurtkraefte(s, 6);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Lage, 2);
    EXPECT_EQ(s[1].Lage, 3);
    EXPECT_NEAR(s[0].Flaeche, 750, 0.5);
    EXPECT_NEAR(s[0].Kraft, 108.75, 0.05);
    EXPECT_NEAR(s[1].Kraft, -108.75, 0.05);
}

TEST(Gebrauchstauglichkeit, NoServiceForce)
{
    // Without any force the section is free of stress: no search (which would have to scale a
    // direction of 1e-5 kNm up to its limits), no crack, no deformation ratio, nothing reported.
    // What an earlier force set left in the reused state goes.
    BemQuerschnitt q = Gebrauchsbalken(-100);
    ASSERT_TRUE(q.Gebrauchstauglichkeit(1));
    ASSERT_GT(q.wk, 0);
    q.Mx = 0;
    q.DurchbiegungBerechnen = true;
    ASSERT_TRUE(q.Gebrauchstauglichkeit(1));
    EXPECT_TRUE(q.Konvergiert) << static_cast<const char*>(q.Fehler);
    EXPECT_EQ(q.Fehler.Length(), 0);
    EXPECT_EQ(q.wk, 0);
    EXPECT_EQ(q.AcEff, 0);
    EXPECT_EQ(q.Mx, 0);
    EXPECT_FALSE(q.DurchbiegungBerechnen);
    std::vector<Gurtstreifen> streifen;
    q.Gurtkraefte(streifen, 6);
    EXPECT_TRUE(streifen.empty());
}

TEST(Gebrauchstauglichkeit, ShrinkageCurvatureUncrackedAndCracked)
{
    // The beam with f_cm 38 MPa, 25000 days at 70 % and, when asked, 3 x 3.14 also 5 cm below the top.
    // (7.21) 1/r_cs = eps_cs alpha_e S / I with phi = 2.05431 (Annex B, h_0 187.5, RH 70, t_0 21),
    // alpha_e = 20000 / (3000 / 3.05431) = 20.3621, eps_cs 3.632825e-4. Uncracked (gross + alpha_e A_s): centroid
    // 27.2675 below the top, I 380525.5, S = 9.42 x (45 - 27.2675) = 167.040 -> 3.247152e-6 per cm. Cracked:
    // x = 18.4319, I 198011.7, S 250.2713 -> 9.349450e-6. At M = 100 kNm M_cr = 36.25 kNm, zeta = 1 - 0.5 x
    // 0.3625² = 0.93430 (long-term beta 0.5): 8.948510e-6, over kappa_0 = M / (E_c I_c) = 1.066667e-5: 0.83892.
    // At 30 kNm the section stays uncracked (zeta 0): 3.247152e-6, ratio 1.01473; bars alike at top and bottom
    // bend nothing while uncracked. Strip integration and the cracking search agree within 1e-4.
    struct Fall {
        const char* name;
        double Mx;
        bool oben;
        double kappa, verhaeltnis;
    } faelle[] = {
        {"cracked", -100, false, 8.948510e-6, 0.83892},
        {"uncracked", -30, false, 3.247152e-6, 1.01473},
        {"symmetric bars", -30, true, 0, 0},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q = Langzeitbalken(f.Mx, f.oben);
        ASSERT_TRUE(q.Gebrauchstauglichkeit(1)) << f.name;
        EXPECT_NEAR(q.phiKriechen, 2.05431, 1e-5) << f.name;
        EXPECT_NEAR(q.KruemmungSchwinden, f.kappa, 1e-4 * 8.948510e-6) << f.name;
        EXPECT_NEAR(q.SchwindVerhaeltnis, f.verhaeltnis, 1e-4) << f.name;
    }
    // The short-term run has no shrinkage.
    BemQuerschnitt kurz = Langzeitbalken(-100, false);
    ASSERT_TRUE(kurz.Gebrauchstauglichkeit(0));
    EXPECT_EQ(kurz.KruemmungSchwinden, 0);
    EXPECT_EQ(kurz.SchwindVerhaeltnis, 0);
}
