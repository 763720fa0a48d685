// Shrinkage in the long-term deflection: the total strain and the deflection line a constant curvature
// gives a member, against hand calculations (the section's curvature is tested with the serviceability).
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace querschnitt;

TEST(Schwinden, TotalStrain)
{
    // EN 1992-1-1 3.1.4(6), (3.8)-(3.13), Annex B (B.11), (B.12), cement N (alpha_ds1 4, alpha_ds2 0.12),
    // drying from casting: eps_cd,0 = 0.85 (220 + 440) exp(-0.12 f_cm / 10) 1e-6 x 1.55 (1 - (RH / 100)³);
    // beta_ds = t / (t + 0.04 h_0^1.5); k_h of Table 3.3; eps_ca = 2.5 (f_ck - 10) 1e-6 (1 - exp(-0.2 t^0.5)).
    // 30/50 at 70 %: beta_RH 1.01835, eps_cd,0 3.62094e-4, h_0 187.5, k_h 0.86875, beta_ds 0.99591 -> 3.632825e-4;
    // 10/10 (h_0 50, k_h 1.0, beta_ds 0.99943) 4.118895e-4; 200/200 (h_0 1000, k_h 0.70, beta_ds 0.95184)
    // 2.912591e-4; 100 % dries nothing: eps_ca 5.0e-5; C8/10 at 50 % (f_cm 16, beta_RH 1.35625, eps_cd,0 6.27940e-4)
    // has no autogenous part: 0.99591 x 0.86875 x 6.27940e-4 = 5.432910e-4; at 100 days beta_ds 0.49334, beta_as
    // 0.86466 -> 1.984244e-4; no age, no shrinkage.
    struct Fall {
        const char* name;
        double b, h, fck, RH, t, eps;
    } faelle[] = {
        {"sample beam", 30, 50, 3.0, 70, 25000, 3.632825e-4},
        {"thin", 10, 10, 3.0, 70, 25000, 4.118895e-4},
        {"massive", 200, 200, 3.0, 70, 25000, 2.912591e-4},
        {"wet", 30, 50, 3.0, 100, 25000, 5.0e-5},
        {"C8/10", 30, 50, 0.8, 50, 25000, 5.432910e-4},
        {"young", 30, 50, 3.0, 70, 100, 1.984244e-4},
        {"no age", 30, 50, 3.0, 70, 0, 0},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q;
        q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-f.b / 2, -f.h / 2, f.b / 2, f.h / 2), f.fck));
        q.Luftfeuchte = f.RH;
        q.t = f.t;
        EXPECT_NEAR(q.Schwinddehnung(), f.eps, 1e-9) << f.name;
    }
}

TEST(Schwinden, DeflectionLine)
{
    // A constant curvature kappa deflects a member between two supports by kappa x (L - x) / 2 and one held at
    // a single end by kappa x² / 2 from it. A slab bent alike both ways on simply supported edges has no moments
    // and a line with -nabla² w = (1 + nu) kappa (nu 0.2): each strip between opposite supported edges bounds
    // it, the smaller one where all four are (500 x 400 at its middle: 1.2 x min(31250, 20000) = 24000). The
    // share added to the ratio is that over |w_0| = 0.5; where no line is known (given forces, no support of
    // its own, a slab without two opposite supported edges) the curvature over the section's elastic curvature.
    struct Fall {
        const char* name;
        const char* typ;
        bool anfang, ende, fuss, kopf, kragarm;
        double Ly, x, y, anteil;
    } faelle[] = {
        {"mid-span", "Balken", true, true, true, true, false, 0, 250, 0, 1e-5 * 250 * 250 / 2 / 0.5},
        {"quarter", "Balken", true, true, true, true, false, 0, 125, 0, 1e-5 * 125 * 375 / 2 / 0.5},
        {"held at the start", "Balken", true, false, true, true, true, 0, 500, 0, 1e-5 * 500 * 500 / 2 / 0.5},
        {"held at the end", "Balken", false, true, true, true, true, 0, 100, 0, 1e-5 * 400 * 400 / 2 / 0.5},
        {"no support", "Balken", false, false, true, true, true, 0, 250, 0, 0.7},
        {"slab on four edges", "Torvaxe", true, true, true, true, false, 400, 250, 200, 1e-5 * 24000 / 0.5},
        {"slab spanning in x", "Torvaxe", true, true, false, false, true, 400, 100, 200,
         1e-5 * 1.2 * 100 * 400 / 2 / 0.5},
        {"slab spanning in y", "Torvaxe", false, true, true, true, true, 400, 250, 100,
         1e-5 * 1.2 * 100 * 300 / 2 / 0.5},
        {"slab on two adjacent edges", "Torvaxe", true, false, true, false, true, 400, 250, 200, 0.7},
    };
    for (const Fall& f : faelle) {
        B1992::Adapter a;
        a.Ort.Aendern().KonstruktionsregelTyp = f.typ;
        a.Ort.Aendern().L = 500;
        a.Ort.Aendern().Ly = f.Ly;
        a.Ort.Aendern().xLokal = f.x;
        a.Ort.Aendern().yLokal = f.y;
        a.Ort.Aendern().GestuetztAnfang = f.anfang;
        a.Ort.Aendern().GestuetztEnde = f.ende;
        a.Ort.Aendern().GestuetztFuss = f.fuss;
        a.Ort.Aendern().GestuetztKopf = f.kopf;
        a.Ort.Aendern().KragarmX = f.kragarm;
        EC2Bemessung b;
        b.SetzeVerformung(a);
        b.Querschnitt.KruemmungSchwinden = 1e-5;
        b.Querschnitt.SchwindVerhaeltnis = 0.7;
        b.w0 = -0.5;
        EXPECT_NEAR(b.Schwindanteil(), f.anteil, 1e-12) << f.name;
    }
}
