// The class-4 effective section: ρ and the effective widths of single plates (EN 1993-1-5 4.4, EN 1993-1-4
// 5.2.3), the zones cut from the outlines of a hollow section, a welded I and a channel, A_eff, W_eff, e_N and
// the additional moments.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/tests/SteelFixture.h"
#include "geometry/B2dLine.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    s.E = 21000, s.fy = 35.5, s.v = 0.3;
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

// Each section in uniform compression, S355: A_eff = A − Σ (c − ρ c) t of the zones cut out (each zone takes
// exactly its plate's ineffective length, no sliver and nothing of a neighbour), and the centroid shift from the
// removed areas. Hand values of EN 1993-1-5 4.4 (ρ of (4.2), (4.3), k_σ 4 and 0.43; ψ = 1 on every plate).
TEST(WirksamerQuerschnitt, DruckVonHand)
{
    struct Fall {
        const char* fall;
        const char* typ;
        const char* werte;
        int art;
        double A, Aeff, eN3, eN2;
    };
    const Fall faelle[] = {
        // Cold-formed SHS 200 × 5, c = 18 (the walls between the corner arcs): λ̄_p 0.778995, ρ 0.921168.
        {"SHS", "Quadrat hohl", "<A>38.52</A><I2>2410</I2><I3>2410</I3><b>20</b><s>0.5</s><r>1</r>", 13, 38.52,
         35.682040, 0, 0},
        // Cold-formed RHS 300 × 150 × 5: only the long walls are class 4 (c 28, c/t 56, λ̄_p 1.211769, ρ 0.675415);
        // the short ones (c 13, c/t 26 < 33 ε) keep their width.
        {"RHS", "Rechteck hohl", "<A>43</A><I2>4800</I2><I3>1600</I3><h>30</h><b>15</b><s>0.5</s><r>1</r>", 14, 43,
         33.911623, 0, 0},
        // Welded I 400 × 400 × 10 / 10: flanges c 19.5, λ̄_p 1.286952, ρ 0.663520; web c 38, λ̄_p 0.822272,
        // ρ 0.890762.
        {"welded I", "I-Form",
         "<A>118</A><I2>34999.33</I2><I3>10670</I3><h>40</h><b>40</b><tw>1</tw><tf>1</tf><r>0</r>", 1, 118, 87.603522,
         0, 0},
        // Channel 300 × 120 × 5 / 6 without fillets: the reader's plates are 1e-5 shorter than b − t_w and
        // h − 2 t_f (its stand-in corner radius): flanges c 11.49999, λ̄_p 1.264952, ρ 0.673052, zones at the free
        // edges; web c 28.79998, λ̄_p 1.246390, ρ 0.660700. x_g −2.875, x_eff −3.777673.
        {"channel", "U-Form", "<A>28.8</A><I2>3900</I2><I3>400</I3><h>30</h><b>12</b><tw>0.5</tw><tf>0.6</tf>", 4, 28.8,
         19.402202, 0.902673, 0},
        // Welded T 200 × 200 × 6 / 8: flange outstands c 9.7, c/t 12.125, λ̄_p 0.800 ρ 0.956068; the stem an outstand
        // c 19.2, c/t 32, λ̄_p 2.112, ρ 0.431352, its zone from the tip. Centroid 5.413953 above the box centre moves
        // up: e_N,2 −3.073780 (the reader's plates 1e-5 short of c: 4e-7 of it).
        {"welded T", "T-Form", "<A>27.52</A><h>20</h><b>20</b><tw>0.6</tw><tf>0.8</tf>", 2, 27.52, 20.287348, 0,
         -3.073780},
        // I 400 × 300 × 8 / 12 with root fillets r 21: A = 72 + 30.08 + (4 − π) 2.1²; flanges c 12.5, c/t 10.42, class
        // 3;
        // web c = h − 2 t_f − 2 r = 33.4, λ̄_p 0.903, ρ 0.837354, its zone between the fillets' tangents.
        {"I with fillets", "I-Form", "<A>105.865576</A><h>40</h><b>30</b><tw>0.8</tw><tf>1.2</tf><r>2.1</r>", 1,
         105.865576, 101.519679, 0, 0},
        // Half of it, 200 × 300: the stem an outstand c = 20 − 1.2 − 2.1 = 16.7, ρ 0.626799 from its tip; centroid
        // 6.520433 above the box centre (fillets' centroids r (10 − 3π) / (3 (4 − π)) off their corners).
        {"half I", "1/2-I-Form", "<A>52.932788</A><h>20</h><b>30</b><tw>0.8</tw><tf>1.2</tf><r>2.1</r>", 3, 52.932788,
         47.946828, 0, -1.393895},
        // Equal angle 150 × 10 without radii: legs c = b − t = 14, λ̄_p 0.923954, ρ 0.862077 at their free ends; the
        // outer face's plate starts where no outline point lies (the leg's root), its end stress from the section's
        // stress plane: ψ 1, not 0 (k_σ 0.57 would give ρ 0.954 and A_eff 27.72, 10 % high).
        {"equal angle", "L-Form gleich.", "<A>29</A><b>15</b><s>1</s><r1>0</r1><r2>0</r2>", 6, 29, 25.138151, 0.483393,
         0.483393},
        // Unequal angle 200 × 100 × 10: the short leg (c/t 9) stays whole, the long one c 19, ρ 0.677915.
        {"unequal angle", "L-Form ungleich.", "<A>29</A><h>20</h><b>10</b><s>1</s><r1>0</r1><r2>0</r2>", 7, 29,
         22.880393, -0.415025, 2.644778},
        // Cold-formed equal angle 150 × 5, r 5 (outer radius 10): legs c = 15 − 1 = 14, c/t 28, ρ 0.486092.
        {"cold-formed angle", "L-Form gleich. kaltv.", "<A>14.589049</A><b>15</b><s>0.5</s><r>0.5</r>", 8, 14.589049,
         7.394338, 1.797612, 1.797612},
        // Cold-formed channel 200 × 80 × 3, r 3 (outer radius 6): flanges c = b − 0.6 = 7.4, ρ 0.543335 at their free
        // edges; web c = h − 1.2 = 18.8, ρ 0.617806 in its middle; A = 2 · 7.4 · 0.3 + 18.8 · 0.3 + π/2 (0.6² − 0.3²).
        {"cold-formed U", "U-Form kaltv.", "<A>10.504115</A><h>20</h><b>8</b><s>0.3</s><r>0.3</r>", 5, 10.504115,
         6.320947, 0.811088, 0},
        // Cold-formed lipped channel 200 × 80 × 20 × 2, r 2, by hand to EN 1993-1-3 5.5.3.1, 5.5.3.2 (E 21000,
        // ν 0.3): flanges internal c 7.2, ρ 0.921168, b_e2 3.316204; web c 19.2, ρ 0.430408, h_w 19.8; lips c 1.6,
        // b_p,c / b_p = 1.9 / 7.8 = 0.244, k_σ 0.5, ρ 1. Stiffener on the midline (fold r_m 0.3): A_s 1.077489,
        // I_s 0.337797, b_1 6.585168, k_f 1, K 0.029332, σ_cr,s 26.7749, λ̄_d 1.151465, χ_d 0.637491; the stiffeners
        // thinned to χ_d t take 2 (1 − χ_d) A_s = 0.781198 more (without them A_eff 5.322720, e_N,3 −0.870968).
        {"cold-formed C", "C-Form kaltv.", "<A>7.736991</A><h>20</h><h1>2</h1><b>8</b><s>0.2</s>", 17, 7.736991,
         4.541522, -0.281428, 0},
        // The same with 40 mm lips: c 3.6, b_p,c / b_p = 0.5, k_σ (5.13c) 0.734318, λ̄_p 0.909060, ρ 0.872542
        // (k_σ 0.43 would give 0.709); A_s 1.385719, I_s 1.704815, b_1 6.855388, K 0.026865, σ_cr,s 44.7610,
        // λ̄_d 0.890563, χ_d 0.826123.
        {"cold-formed C, long lips", "C-Form kaltv.", "<A>8.536991</A><h>20</h><h1>4</h1><b>8</b><s>0.2</s>", 17,
         8.536991, 5.457292, -0.552222, 0},
    };
    for (const Fall& f : faelle) {
        MetallStab s = Klassifiziert(Lesen(f.typ, f.werte), f.art, f.A, -100);
        EXPECT_EQ(s.Klasse, 4) << f.fall;
        EXPECT_NEAR(s.Aeff, f.Aeff, 1e-6 * f.Aeff) << f.fall;
        // 1e-6 relative: the shifts of 0.5 to 3 cm are worked to the reader's plate lengths only to that.
        const auto genau = [](double e) { return 1e-6 * std::max(1.0, std::fabs(e)); };
        EXPECT_NEAR(s.eN2, f.eN2, genau(f.eN2)) << f.fall;
        EXPECT_NEAR(s.eN3, f.eN3, genau(f.eN3)) << f.fall;
        // N e_N about an axis without a design moment becomes that moment.
        EXPECT_NEAR(s.M2, 100 * std::fabs(f.eN2), 100 * genau(f.eN2)) << f.fall;
        EXPECT_NEAR(s.M3, 100 * std::fabs(f.eN3), 100 * genau(f.eN3)) << f.fall;
        EXPECT_EQ(s.dM2, 0) << f.fall;
        EXPECT_EQ(s.dM3, 0) << f.fall;
        EXPECT_TRUE(s.Spannungsdaten[1].section) << f.fall;
    }
}

// A lip too short or too long to stiffen its flange (5.2: 0.2 ≤ b_p,c / b_p ≤ 0.6) is refused, not taken as a
// rigid support.
TEST(WirksamerQuerschnitt, LippeAusserhalbDerGrenzen)
{
    for (const char* h1 : {"1.2", "5.5"}) {
        const std::string werte = std::string("<A>8</A><h>20</h><h1>") + h1 + "</h1><b>8</b><s>0.2</s>";
        try {
            Klassifiziert(Lesen("C-Form kaltv.", werte), 17, 8, -100);
            ADD_FAILURE() << h1;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Randversteifte Gurte"), std::string::npos) << h1;
            EXPECT_NE(std::string(e.what()).find("'Q'"), std::string::npos) << h1;
        }
    }
}

// The lipped channel 200 × 80 × 20 × 2 under M2 alone, first pass: only the compressed flange's stiffener buckles,
// on the web's spring without the opposite flange (k_f 0). By hand to EN 1993-1-3 (5.10b), (5.15), (5.12b) with
// A_s 1.077489, I_s 0.337797, b_1 6.585168 as in compression: K 0.040338, σ_cr,s 31.3987, λ̄_d 1.063306, χ_d 0.701230;
// A = 7.736991 − 7.2 (1 − 0.921168) 0.2 − (1 − χ_d) A_s, centroid from the rectangles and annular sectors removed.
TEST(WirksamerQuerschnitt, RandsteifeUnterBiegung)
{
    const char* werte = "<A>7.736991</A><I2>486.137284</I2><I3>65.908971</I3><h>20</h><h1>2</h1><b>8</b><s>0.2</s>";
    for (const double m2 : {100.0, -100.0}) {
        MetallStab s = Klassifiziert(Lesen("C-Form kaltv.", werte), 17, 7.736991, 0, m2);
        ASSERT_EQ(s.Klasse, 4) << m2;
        const berQuer& q = *s.Spannungsdaten[0].section.get();
        HeapVector<PlatePart> teile = q.partsCentre;
        std::unique_ptr<berQuer> w(s.EffectiveSectionEc3(*BruttoumrissVon(q.outline), q, teile));
        EXPECT_NEAR(w->A, 7.301551, 1e-6 * 7.3) << m2;
        EXPECT_NEAR(w->Schwerpunkt.x, -1.827616, 1e-6 * 1.83) << m2;
        EXPECT_NEAR(w->Schwerpunkt.y, m2 > 0 ? -0.575581 : 0.575581, 1e-6) << m2;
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

// A welded I 600 × 300 × 5 / 12 under M2 alone, S355: the compressed flange's outstands (c/t 12.29, ρ 0.947031) and
// the web (c/t 115.2) are class 4. EN 1993-1-5 4.4(3) takes the web's ψ from the effective flange with the gross
// web: ψ −0.962040, k_σ 22.9127, ρ 0.856790, W_eff,2 2195.738 (rectangles by hand). The two passes take it from the
// gross section (ψ −1, ρ 0.874493: W_eff 2201.548, 0.26 % above) and then from that first effective section, whose
// web hole moves the centroid further: ψ −0.940540, ρ 0.846858, W_eff,2 2192.504, 0.15 % on the safe side of 4.4(3).
TEST(WirksamerQuerschnitt, StegspannungenNachDemErstenDurchgang)
{
    MetallStab s = Klassifiziert(Lesen("I-Form",
                                       "<A>100.8</A><I2>70205.18</I2><I3>5400</I3><h>60</h><b>30</b><tw>0.5</tw>"
                                       "<tf>1.2</tf><r>0</r>"),
                                 1, 100.8, 0, 1000);
    s.W2 = 2340.1728;
    ASSERT_EQ(s.Klasse, 4);
    EXPECT_NEAR(s.Weff2, 2192.5036, 1e-4 * 2192.5);
    EXPECT_LT(s.Weff2, 2195.738);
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
