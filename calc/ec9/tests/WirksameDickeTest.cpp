// Class-4 aluminium sections by effective thickness (EN 1999-1-1 6.1.5): ρ_c of Table 6.3, the zones of
// reduced thickness, and the effective sections of an extruded I and a welded channel worked by hand.
#include "calc/ec9/WirksameDicke.h"
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/tests/AluminiumFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Extruded I 300 × 200 × 4 × 6 without fillets: A = 2 · 20 · 0.6 + 28.8 · 0.4 = 35.52 cm²; outstands c = 9.8,
// c/t = 16.33, web c = 28.8, c/t = 72. Welded channel 200 × 80 × 4 × 4 without fillets: A = 14.08 cm²,
// centroid 1.92727 cm from the back of the web; flanges c = 7.6, c/t = 19, web c/t = 48.
const std::string kProfile =
    "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>30</h><b>20</b><tw>0.4</tw><tf>0.6</tf><r>0</r>"
    "<A>35.52</A><I2>5982.9</I2><I3>800.15</I3></Zustand></Querschnitt>"
    "<Querschnitt Name='UW' Typ='U-Form'><Geschweißt>Ein</Geschweißt><Zustand Name='Z1'><h>20</h><b>8</b>"
    "<tw>0.4</tw><tf>0.4</tf><r1>0</r1><A>14.08</A><I2>850.67</I2><I3>84.644</I3></Zustand></Querschnitt>"
    "<Querschnitt Name='UR' Typ='U-Form'><Geschweißt>Ein</Geschweißt><Zustand Name='Z1'><h>20</h><b>8</b>"
    "<tw>0.4</tw><tf>0.4</tf><r1>0.4</r1><A>14</A><I2>800</I2><I3>80</I3></Zustand></Querschnitt>";

using Lauf = AluLauf;

Lauf Rechnen(const char* q, double N, double M2, double M3)
{
    return AluRechnen(AluJob(AluStab("S1", std::string("Querschnitt='") + q + "' Material='6082'"), kProfile), "",
                      [&](MetallStabDaten& d) {
                          // As the completion leaves it: the values and centroid of the outline.
                          std::shared_ptr<berQuer> s(d.Querschnitt.Querschnittsobjekt->Clone());
                          s->Compute();
                          d.Querschnitt.Querschnittsobjekt = s;
                          d.N = N, d.M2 = M2, d.M3 = M3;
                      });
}

// (6.12), (6.13) with Table 6.3, by hand.
TEST(WirksameDicke, AbminderungNachTabelle63)
{
    struct Fall {
        const char* knickklasse;
        const char* art;
        const char* symmetrie;
        int klasse;
        double beta, epsilon, rho;
    };
    const Fall faelle[] = {
        // min(10/10 − 24/100, 120/100, 1)
        {"Klasse A ungeschweißt", "einseitig", "US", 4, 10, 1, 0.76},
        // 32/72 − 220/72²
        {"Klasse A ungeschweißt", "beidseitig", "S", 4, 72, 1, 32.0 / 72 - 220.0 / 5184},
        // 9/19 − 20/361 = 0.41828 above 120/361 = 0.33241
        {"Klasse A geschweißt", "einseitig", "US", 4, 19, 1, 120.0 / 361},
        {"Klasse A geschweißt", "einseitig", "S", 4, 19, 1, 9.0 / 19 - 20.0 / 361},
        // β/ε = 40 / 0.8 = 50: 25/50 − 150/2500
        {"Klasse B geschweißt", "beidseitig", "S", 4, 40, 0.8, 0.44},
        {"Klasse B ungeschweißt", "beidseitig", "S", 4, 36, 1, 29.0 / 36 - 198.0 / 1296},
        // 32/12 − 220/144 = 1.14: never above 1; another class keeps the full thickness.
        {"Klasse A ungeschweißt", "beidseitig", "S", 4, 12, 1, 1},
        {"Klasse A ungeschweißt", "beidseitig", "S", 3, 20, 1, 1},
    };
    for (const Fall& f : faelle) {
        Beulkonstanten k {};
        ASSERT_TRUE(Konstanten(f.knickklasse, k));
        PlatePart p;
        p.Art = f.art, p.Symmetrie = f.symmetrie, p.partClass = f.klasse, p.Beta = f.beta;
        EXPECT_NEAR(Abminderungsbeiwert(p, k, f.epsilon), f.rho, 1e-12) << f.knickklasse << " " << f.beta;
    }
    Beulkonstanten k {};
    EXPECT_FALSE(Konstanten("C", k));
}

// A falling outstand with ψ −0.5 and c 9: b_c = 9 / 1.5 = 6, b_t = 3, its zone 3 to 9 cm from the free end 2
// and the plate's thickness deep from the face its ends lie on, horizontal or vertical. An internal part at ψ 0
// is compressed over its whole width: its zone covers it.
TEST(WirksameDicke, ZonenUeberDerGedrucktenBreite)
{
    const auto teil = [](const char* art, B2dPoint e1, B2dPoint e2, double winkel, double psi) {
        PlatePart p;
        p.Art = art, p.x1 = e1.x, p.y1 = e1.y, p.x2 = e2.x, p.y2 = e2.y, p.Winkel = winkel, p.psi = psi;
        p.c = std::hypot(e2.x - e1.x, e2.y - e1.y), p.t = 1, p.partClass = 4, p.Beta = 30;
        p.Verteilung = std::string(art) == "einseitig" ? "fallend" : " ";
        p.sigma1 = 10, p.sigma2 = psi * 10;
        return p;
    };
    struct Fall {
        PlatePart p;
        B2dPoint max, min;
    };
    const Fall faelle[] = {
        {teil("einseitig", {1, 0}, {10, 0}, 0, -0.5), {7, 0}, {1, -1}},
        {teil("einseitig", {0, 1}, {0, 10}, 90, -0.5), {0, 7}, {-1, 1}},
        {teil("beidseitig", {0, 5}, {0, -5}, 90, 0), {0, 5}, {-1, -5}},
    };
    Beulkonstanten k {};
    ASSERT_TRUE(Konstanten("Klasse A ungeschweißt", k));
    for (const Fall& f : faelle) {
        HeapVector<PlatePart> teile {f.p};
        Zonen(teile, k, 1, {1, true});
        const PlatePart& p = teile.front();
        EXPECT_NEAR(p.bc, f.p.psi < 0 ? 6 : 10, 1e-12);
        EXPECT_NEAR(p.bt, f.p.psi < 0 ? 3 : 0, 1e-12);
        EXPECT_NEAR(p.tEff, p.rhoC, 1e-12);
        B2dPoint max, min;
        p.partOutline.BoundingBox(max, min);
        EXPECT_NEAR(max.x, f.max.x, 1e-12) << f.p.Winkel;
        EXPECT_NEAR(max.y, f.max.y, 1e-12) << f.p.Winkel;
        EXPECT_NEAR(min.x, f.min.x, 1e-12) << f.p.Winkel;
        EXPECT_NEAR(min.y, f.min.y, 1e-12) << f.p.Winkel;
    }
}

// The extruded I in compression, Klasse A ungeschweißt, ε 1: outstands ρ_c = 10/16.33 − 24/16.33² = 0.522282,
// web 32/72 − 220/72² = 0.402006; A_eff = 35.52 − 4 · 9.8 · 0.6 · 0.477718 − 28.8 · 0.4 · 0.597994 = 17.39519 cm²,
// N_c,Rd = A_eff f_o / γM1 = 395.345 kN (6.22). The bands reach 1e-4 of their length past the parts' ends.
TEST(WirksameDicke, DruckstabAusStrangpressprofil)
{
    const double aeff = 35.52 - 4 * 9.8 * 0.6 * (1 - (30.0 / 49 - 24.0 * 9 / 2401)) - 28.8 * 0.4 * (1 - 0.4020062);
    EXPECT_NEAR(aeff, 17.39519, 1e-5);
    const Lauf l = Rechnen("I", -100, 0, 0);
    const MetallStab& k = l.n->Stab.Kern;
    EXPECT_EQ(l.fehler, "");
    EXPECT_TRUE(l.n->Erfuellt);
    EXPECT_EQ(l.n->Stab.Klassen[kN], 4);
    EXPECT_NEAR(k.Aeff, aeff, 2e-3);
    EXPECT_NEAR(k.NcRd, k.Aeff * 25 / 1.1, 1e-9);
    // A doubly symmetric section keeps its centroid: no additional moment.
    EXPECT_EQ(k.M2, 0);
    EXPECT_EQ(k.M3, 0);
    EXPECT_NEAR(Ausnutzung(l.text, "T7"), 100 / (aeff * 25 / 1.1), 0.005);
    EXPECT_TRUE(Enthaelt(l.text,
                         "Klasse Teil 1 <T>Nc</T>= 4 ; vorh. c/t = 16.33 ; <SZ>beta</SZ>,<T>Nc</T>= 16.33 ; "
                         "<SZ>rho</SZ>,<T>Nc</T> = 0.52 ; t<T>eff</T>,<T>Nc</T> = 0.31 cm; "))
        << l.text;
    EXPECT_TRUE(Enthaelt(l.text, "<SZ>rho</SZ>,<T>Nc</T> = 0.40 ; t<T>eff</T>,<T>Nc</T> = 0.16 cm; "));
    EXPECT_TRUE(Enthaelt(l.text, "A<T>eff</T> = 17.39 cm<H>2</H>; "));
    // The drawing: the zone of each of the five parts, then the contour of the effective section.
    const std::size_t bild = l.text.find("<Grafikct Art='Nc'><ctFelder><DiffA><Linie>");
    ASSERT_NE(bild, std::string::npos);
    const std::string grafik = l.text.substr(bild, l.text.find("</Grafikct>", bild) - bild);
    std::size_t felder = 0;
    for (std::size_t i = grafik.find("<ctFelder>"); i != std::string::npos; i = grafik.find("<ctFelder>", i + 1))
        ++felder;
    EXPECT_EQ(felder, 5u);
    EXPECT_TRUE(Enthaelt(grafik, "<ctFeldera><DiffA>"));
}

// The I in bending about its major axis: the web is graded with η 0.4 c/t = 28.8 (ψ −1), ρ_c = 32/28.8 − 220/28.8²
// = 0.845872 over b_c = 14.4; the compressed outstands ρ_c 0.522282. By rectangles, pass 1: A 29.01426 cm², centroid
// −3.06663 cm; pass 2 at ψ = (−14.4 − y)/(14.4 − y) = −0.648858, b_c = 17.46663: I_eff 4434.040 cm⁴, centroid
// −3.07669 cm, W_eff,2 = I_eff / 18.07669 = 245.2905 cm³ (6.25 with W_eff).
TEST(WirksameDicke, BiegungZweiDurchgaenge)
{
    const Lauf l = Rechnen("I", 0, 1000, 0);
    const MetallStab& k = l.n->Stab.Kern;
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(l.n->Stab.Klassen[kMy], 4);
    EXPECT_NEAR(k.Weff2, 245.2905, 245.2905 * 1e-4);
    EXPECT_NEAR(k.MRd2, k.Weff2 * 25 / 1.1 / 100, 1e-9);
    EXPECT_NEAR(Ausnutzung(l.text, "T12"), 10 / k.MRd2, 0.005);
    EXPECT_TRUE(Enthaelt(l.text, "W<T>eff,2</T> = 245.3 cm<H>3</H>; ")) << l.text;
    EXPECT_TRUE(Enthaelt(l.text, "<Grafikct Art='M2'>"));
}

// The welded channel in compression, Klasse A geschweißt: flanges unsymmetrical, ρ_c = 120/19² = 0.332410; web
// 29/48 − 198/48² = 0.518229; A_eff = 14.08 − 2 · 7.6 · 0.4 · 0.667590 − 19.2 · 0.4 · 0.481771 = 6.32105 cm². Each
// plate keeps its middle, so the centroid moves by the flanges' loss at 4.2 cm and the web's at 0.2 cm from the
// back: x_eff = (27.136 − 4.05895 · 4.2 − 3.7 · 0.2) / 6.32105 = 1.478934, e_N,3 = −0.448339 cm. Under N_Ed
// −100 kN the additional moment 44.83 kNcm becomes M_3,Ed where there was none, else it adds as ΔM_3,Ed.
TEST(WirksameDicke, VersatzDesSchwerpunkts)
{
    const double flansche = 2 * 7.6 * 0.4 * (1 - 120.0 / 361), steg = 19.2 * 0.4 * (1 - (29.0 / 48 - 198.0 / 2304));
    const double aeff = 14.08 - flansche - steg;
    const double eN3 = (27.136 - flansche * 4.2 - steg * 0.2) / aeff - 27.136 / 14.08;
    EXPECT_NEAR(aeff, 6.32105, 1e-5);
    EXPECT_NEAR(eN3, -0.448339, 1e-6);
    struct Fall {
        double M3, M3Danach, dM3;
    };
    for (const Fall& f : {Fall {0, 100 * -eN3, 0}, Fall {100, 100, 100 * -eN3}}) {
        const Lauf l = Rechnen("UW", -100, 0, f.M3);
        const AluminiumStab& s = l.n->Stab;
        EXPECT_EQ(l.fehler, "");
        EXPECT_EQ(s.Klassen[kN], 4);
        EXPECT_NEAR(s.Kern.Aeff, aeff, 2e-3);
        EXPECT_NEAR(s.eN3, eN3, 2e-4);
        EXPECT_NEAR(s.eN2, 0, 1e-9);
        EXPECT_NEAR(s.Kern.M3, f.M3Danach, 0.02) << f.M3;
        EXPECT_NEAR(s.Kern.dM3, f.dM3, 0.02) << f.M3;
        EXPECT_EQ(s.Kern.dM2, 0);
        // (6.39) n + m_3 with |M_3,Ed| + ΔM_3,Ed.
        EXPECT_NEAR(s.m3Glied, (std::fabs(s.Kern.M3) + s.Kern.dM3) / 100 / s.Kern.MVRd3, 1e-12);
        EXPECT_NEAR(s.Interaktion, s.nGlied + s.m3Glied, 1e-12);
        EXPECT_GT(Ausnutzung(l.text, "T13"), s.nGlied);
    }
}

// A channel whose rounded flange tips cross its outer face has no outline to reduce: the member gets a Fehler
// naming it, its state and the load pattern, and no table.
TEST(WirksameDicke, OhneUmrissEinFehler)
{
    const Lauf l = Rechnen("UR", 0, 500, 0);
    EXPECT_EQ(l.text, "");
    EXPECT_FALSE(l.n->Erfuellt);
    EXPECT_TRUE(Enthaelt(l.fehler, "Stab &apos;S1&apos;, Zustand &apos;Z1&apos;")) << l.fehler;
    EXPECT_TRUE(Enthaelt(l.fehler,
                         "Lastbild &apos;My&apos;: Der wirksame Querschnitt (Klasse 4) kann nicht gebildet "
                         "werden"))
        << l.fehler;
}

}  // namespace
