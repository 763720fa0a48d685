// The class-4 effective section: ρ and the effective widths of single plates (EN 1993-1-5 4.4, EN 1993-1-4
// 5.2.3), the zones cut from the outlines of a hollow section, a welded I and a channel, A_eff, W_eff, e_N and
// the additional moments.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/tests/SteelFixture.h"
#include "geometry/B2dLine.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// ε of S355.
const double kEpsilon355 = std::sqrt(235.0 / 355.0);

std::unique_ptr<berQuer> Lesen(const std::string& typ, const std::string& werte)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString("<mavrost><Querschnitte><Querschnitt Name='Q' Typ='" + typ +
                                      "'><Zustand Name='Z1'>" + werte +
                                      "</Zustand></Querschnitt></Querschnitte></mavrost>"));
    berQuerSpannung s;
    s.Load(doc, "Q", "Z1");
    return std::unique_ptr<berQuer>(s.section.release());
}

// The member of kind art with the section classified under the forces.
MetallStab Klassifiziert(std::unique_ptr<berQuer> q, int art, double A, double n, double m2 = 0, double m3 = 0)
{
    MetallStab s;
    s.Querschnittsart = art, s.Herstellung = "geschweißt", s.epsilon = kEpsilon355, s.A = A;
    s.N = n, s.M2 = m2, s.M3 = m3;
    s.Spannungsdaten[0].section.reset(q.release());
    s.Spannungsdaten[0].Compute(m2, m3, n);
    s.Klassifizierung();
    return s;
}

TEST(WirksamerQuerschnitt, ReduktionUndBreiten)
{
    struct Fall {
        const char* fall;
        const char* norm;
        const char* art;
        const char* verteilung;
        int klasse;
        double ct, ksigma, psi, epsilon;
        double lambdaP, rho, beff, be1, bc;
    };
    // Hand values of EN 1993-1-5 (4.2), (4.3), Tables 4.1 and 4.2, and EN 1993-1-4 (5.1); t = 1.
    const Fall faelle[] = {
        {"internal, psi 1, c/t 45", "1993-1-1", "beidseitig", " ", 4, 45, 4, 1, 1, 0.792254, 0.911717, 41.027271,
         20.513636, 45},
        {"the same in class 3", "1993-1-1", "beidseitig", " ", 3, 45, 4, 1, 1, 0.792254, 1, 45, 22.5, 45},
        {"outstand, fallend, psi 0.5", "1993-1-1", "einseitig", "fallend", 4, 20, 0.578 / 0.84, 0.5, kEpsilon355,
         1.043440, 0.785696, 15.713918, 0, 20},
        {"internal, psi -1, c/t 150", "1993-1-1", "beidseitig", " ", 4, 150, 23.88, -1, 1, 1.080826, 0.831055,
         62.329138, 24.931655, 75},
        {"outstand, steigend, psi -1", "1993-1-1", "einseitig", "steigend", 4, 30, 0.85, -1, 1, 1.145759, 0.729574,
         10.943615, 0, 15},
        // Below the carbon-steel limit 0.673 of an internal plate, (5.1) already reduces.
        {"stainless internal, c/t 35", "1993-1-4", "beidseitig", " ", 4, 35, 4, 1, 1, 0.616197, 0.923638, 32.327314,
         16.163657, 35},
        {"stainless, form at or below 0", "1993-1-4", "beidseitig", " ", 4, 5, 4, 1, 1, 0.088028, 1, 5, 2.5, 5},
    };
    for (const Fall& f : faelle) {
        MetallStab s;
        s.Norm = f.norm, s.epsilon = f.epsilon, s.Querschnittsart = 10;
        PlatePart p;
        p.Art = f.art, p.Verteilung = f.verteilung, p.partClass = f.klasse;
        p.c = f.ct, p.t = 1, p.ct = f.ct, p.ksigma = f.ksigma, p.psi = f.psi;
        s.Wirksambreiten(p);
        EXPECT_NEAR(p.lambdaP, f.lambdaP, 1e-6) << f.fall;
        EXPECT_NEAR(p.rhoC, f.rho, 1e-6) << f.fall;
        EXPECT_NEAR(p.beff, f.beff, 1e-5) << f.fall;
        EXPECT_NEAR(p.be1, f.be1, 1e-5) << f.fall;
        EXPECT_NEAR(p.bc, f.bc, 1e-9) << f.fall;
        EXPECT_NEAR(p.bt, f.ct - f.bc, 1e-9) << f.fall;
    }
}

// Each section in uniform compression, S355: A_eff = A − Σ (c − ρ c) t of the zones cut out, and the centroid
// shift from the removed areas. Hand values of EN 1993-1-5 4.4 (ρ of (4.2), (4.3), k_σ 4 and 0.43).
TEST(WirksamerQuerschnitt, DruckVonHand)
{
    struct Fall {
        const char* fall;
        const char* typ;
        const char* werte;
        int art;
        double A, Aeff, eN3;
    };
    const Fall faelle[] = {
        // Cold-formed SHS 200 × 5, c = 18 (the walls between the corner arcs): λ̄_p 0.778995, ρ 0.921168.
        {"SHS", "Quadrat hohl", "<A>38.52</A><I2>2410</I2><I3>2410</I3><b>20</b><s>0.5</s><r>1</r>", 13, 38.52,
         35.682040, 0},
        // Cold-formed RHS 300 × 150 × 5: only the long walls are class 4 (c 28, c/t 56, λ̄_p 1.211769, ρ 0.675415);
        // the short ones (c 13, c/t 26 < 33 ε) keep their width.
        {"RHS", "Rechteck hohl", "<A>43</A><I2>4800</I2><I3>1600</I3><h>30</h><b>15</b><s>0.5</s><r>1</r>", 14, 43,
         33.911623, 0},
        // Welded I 400 × 400 × 10 / 10: flanges c 19.5, λ̄_p 1.286952, ρ 0.663520; web c 38, λ̄_p 0.822272,
        // ρ 0.890762.
        {"welded I", "I-Form",
         "<A>118</A><I2>34999.33</I2><I3>10670</I3><h>40</h><b>40</b><tw>1</tw><tf>1</tf><r>0</r>", 1, 118, 87.603522,
         0},
        // Channel 300 × 120 × 5 / 6 without fillets: the reader's plates are 1e-5 shorter than b − t_w and
        // h − 2 t_f (its stand-in corner radius): flanges c 11.49999, λ̄_p 1.264952, ρ 0.673052, zones at the free
        // edges; web c 28.79998, λ̄_p 1.246390, ρ 0.660700. x_g −2.875, x_eff −3.777673.
        {"channel", "U-Form", "<A>28.8</A><I2>3900</I2><I3>400</I3><h>30</h><b>12</b><tw>0.5</tw><tf>0.6</tf>", 4, 28.8,
         19.402202, 0.902673},
    };
    for (const Fall& f : faelle) {
        MetallStab s = Klassifiziert(Lesen(f.typ, f.werte), f.art, f.A, -100);
        EXPECT_EQ(s.Klasse, 4) << f.fall;
        EXPECT_NEAR(s.Aeff, f.Aeff, 1e-6 * f.Aeff) << f.fall;
        EXPECT_NEAR(s.eN2, 0, 1e-9) << f.fall;
        EXPECT_NEAR(s.eN3, f.eN3, 1e-6) << f.fall;
        // N e_N about an axis without a design moment becomes that moment (13.208 3.4).
        EXPECT_NEAR(s.M3, 100 * f.eN3, 1e-4) << f.fall;
        EXPECT_EQ(s.dM3, 0) << f.fall;
        EXPECT_TRUE(s.Spannungsdaten[1].section) << f.fall;
    }
}

// With a design moment the shift's moment is added to it: ΔM_3 = |e_N,3 N_Ed|.
TEST(WirksamerQuerschnitt, ZusatzmomentNebenMoment)
{
    MetallStab s =
        Klassifiziert(Lesen("U-Form", "<A>28.8</A><I2>3900</I2><I3>400</I3><h>30</h><b>12</b><tw>0.5</tw><tf>0.6</tf>"),
                      4, 28.8, -100, 0, 10);
    EXPECT_EQ(s.Klasse, 4);
    EXPECT_NEAR(s.dM3, 90.267278, 1e-4);
    EXPECT_EQ(s.M3, 10);
}

// The welded I under M2 alone: only the compressed flange's outstands lose c − ρ c = 6.561358 each, the web
// stays class 1 (c/t 38 < 72 ε). Parallel-axis sums of the plates: I_eff 29383.966, z_max 22.439928 below the
// shifted centroid, W_eff,2 1309.4501 (gross 1749.97).
TEST(WirksamerQuerschnitt, BiegungVonHand)
{
    MetallStab s =
        Klassifiziert(Lesen("I-Form",
                            "<A>118</A><I2>34999.33</I2><I3>10670</I3><h>40</h><b>40</b><tw>1</tw><tf>1</tf><r>0</r>"),
                      1, 118, 0, 1000);
    s.W2 = 1749.9667;
    EXPECT_EQ(s.Klasse, 4);
    EXPECT_NEAR(s.Weff2, 1309.450149, 1e-4 * 1309.45);
    EXPECT_EQ(s.Aeff, 118) << "no compression: the gross area";
    EXPECT_EQ(s.eN2, 0);
}

// A zone the pass did not rebuild (a part now in tension) is cut out again; one that touches the outline's
// box is enlarged by 1.001 about its centroid first.
TEST(WirksamerQuerschnitt, AlteZonenUndRand)
{
    std::unique_ptr<berQuer> q =
        Lesen("Quadrat hohl", "<A>38.52</A><I2>2410</I2><I3>2410</I3><b>20</b><s>0.5</s><r>1</r>");
    const double brutto = q->outline.Area();
    struct Fall {
        const char* fall;
        B2dPoint a, b;
        double abzug;
    };
    const Fall faelle[] = {
        {"inside", {-2, 9.4}, {2, 10.2}, 4 * 0.5},
        // x 9.4 … 10 touches the box at x = 10: about (9.7, 0) to y −2.002 … 2.002 over the wall x 9.5 … 10.
        {"touching", {9.4, -2}, {10, 2}, 0.5 * 4.004},
    };
    for (const Fall& f : faelle) {
        HeapVector<PlatePart> teile(1);
        PlatePart& p = teile[0];
        p.psi = -100;
        const B2dPoint e[] = {f.a, {f.b.x, f.a.y}, f.b, {f.a.x, f.b.y}};
        for (int i = 0; i < 4; ++i)
            p.partOutline.Add(std::make_unique<B2dLine>(e[i], e[(i + 1) % 4]));
        MetallStab s;
        std::unique_ptr<berQuer> w(s.EffectiveSectionEc3(*BruttoumrissVon(q->outline), *q, teile));
        EXPECT_NEAR(brutto - w->A, f.abzug, 1e-9) << f.fall;
    }
}

// A section whose inner face list is shorter than its outer one cannot be graded.
TEST(WirksamerQuerschnitt, UngleicheTeillisten)
{
    std::unique_ptr<berQuer> kurz =
        Lesen("Quadrat hohl", "<A>38.52</A><I2>2410</I2><I3>2410</I3><b>20</b><s>0.5</s><r>1</r>");
    kurz->partsInner.pop_back();
    EXPECT_THROW(Klassifiziert(std::move(kurz), 13, 38.52, -100), std::out_of_range);
}

}  // namespace
