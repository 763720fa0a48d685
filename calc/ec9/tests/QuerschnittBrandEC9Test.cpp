// The aluminium cross-section and lateral-torsional buckling checks in fire (EN 1999-1-2 4.2.2) by hand: the
// moment reduced for the shear of fire, the resistances at a transverse weld, a special shape, an I beam at 250 °C
// against 20 °C, and the markers of a member at 550 °C or more.
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/tests/AluminiumFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The extruded I 200 × 80 × 8 × 12, r 6 (W_pl 245.11 cm³, A_v = h_w t_w = 14.08 cm²), the RHS 120 × 60 × 8 and a
// special shape (A 10, W 50 / 20, A_v 3 / 4 cm²).
const std::string kProfile =
    "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>20</h><b>8</b><tw>0.8</tw><tf>1.2</tf><r>0.6</r>"
    "<A>33.589</A><I2>2085.5</I2><I3>103.24</I3><It>12.22</It><Iw>9122.3</Iw></Zustand></Querschnitt>"
    "<Querschnitt Name='R' Typ='Rechteck hohl'><Zustand Name='Z1'><h>12</h><b>6</b><s>0.8</s><r>0</r><A>26.24</A>"
    "<I2>451.5499</I2><I3>142.1739</I3></Zustand></Querschnitt>"
    "<Querschnitt Name='S' Typ='Sonderform'><Zustand Name='Z1'><A>10</A><W2>50</W2><W3>20</W3><Av2>3</Av2>"
    "<Av3>4</Av3></Zustand></Querschnitt>";

const std::string kLaengen =
    "<Parameter Name='P'><Längen><Knick Dir='2'>300</Knick><Knick Dir='3'>300</Knick><Kipp Dir='2'>300</Kipp>"
    "<Kipp Dir='3'>300</Kipp></Längen></Parameter>";

struct Brandfall {
    double ko = 0.53, theta = 250;
    bool brand = true;
};

struct Kraefte {
    double N = 0, V3 = 0, M2 = 0;
};

// Member S1 of section q in the 6082 fire state (E_al,θ 5460, E at 20 °C 7000, γM,fi 1.0), or at 20 °C.
AluLauf Rechnen(const char* q, const Kraefte& k, const char* definitionen, const Brandfall& b = {},
                const std::string& pos = "")
{
    return AluRechnen(AluJob(AluStab("S1", std::string("Querschnitt='") + q + "' Material='6082' Parameter='P'", "Z1",
                                     pos),
                             kProfile, "", definitionen, kLaengen),
                      pos, [&](MetallStabDatenEC9& a) {
                          a.Stab.N = k.N, a.Stab.V3 = k.V3, a.Stab.M2 = k.M2;
                          if (!b.brand)
                              return;
                          a.Stab.ZustandTyp = "Brand";
                          a.Zustand.ko_Theta = b.ko, a.Zustand.E_Modul = 5460, a.Zustand.E_stabil = 7000;
                          a.Stab.Querschnitt.Temperatur = b.theta;
                      });
}

// At 250 °C (k_o,θ 0.53) V_fi,Rd = k_o,θ A_v f_o / (√3 γM,fi) = 107.710 kN. V_Ed 80 kN stays below half the
// resistance of 20 °C (184.75 kN) but is 0.743 of the fire one: ρ = (2 V_Ed / V_fi,Rd − 1)² = 0.235675, and the web
// alone yields at (1 − ρ): M_V,fi,Rd = k_o,θ f_o / γM,fi ((1 − ρ) h_w² t_w / 4 + b t_f (h − t_f)) = 30.1877 kNm
// (EN 1999-1-1 6.2.8 with the fire strength); the room value scaled by k_o,θ γM1 / γM,fi would give 32.48 kNm.
TEST(QuerschnittBrandEC9, QuerkraftMindertDasMomentImBrand)
{
    const AluLauf l = Rechnen("I", {.V3 = 80, .M2 = 2000}, "");
    const MetallStab& k = l.n->StabBrand.Kern;
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(k.VfiRd3, 107.710466, 1e-5);
    EXPECT_NEAR(k.rho3, 0.235675, 1e-6);
    EXPECT_NEAR(k.MVRdFi2, 30.187668, 1e-5);
    EXPECT_NEAR(Ausnutzung(l.text, "T12"), 20 / 30.187668, 0.005);
    EXPECT_NEAR(Ausnutzung(l.text, "T4"), 80 / 107.710466, 0.005);
    EXPECT_TRUE(Enthaelt(l.text, "<HilfeFormel><Text>Biegung, Formel (4.6)</Text></HilfeFormel>")) << l.text;
    EXPECT_TRUE(Enthaelt(l.text, "<HilfeFormel><Text>Querkraft, Formel (4.8)</Text></HilfeFormel>"));
    EXPECT_TRUE(Enthaelt(l.text,
                         "M<T>2,Ed</T> = 20.00 kNm; M<T>2,V,fi,Rd</T> = 30.19 kNm; <SZ>gamma</SZ><T>M,fi</T> "
                         "= 1.00 ; A<T>v,3</T> = 14.08 cm<H>2</H>; <SZ>rho</SZ><T>2</T> = 0.2357; "));
    // The reduction factor and the modulus once, in T12; T4 opens with the class texts.
    EXPECT_TRUE(Enthaelt(l.text, "k<T>o,</T><SZ><T>Theta</T></SZ> = 0.5300; E = 5460.0 kN/cm<H>2</H>; </Info>"));
    EXPECT_EQ(l.text.find("k<T>o,</T><SZ><T>Theta</T></SZ> = ", l.text.find("<Erg Name='T4'")), std::string::npos);
    EXPECT_TRUE(Enthaelt(l.text,
                         "<Erg Name='T4' Gruppe='T28' Typ=''><Detailstufe>3</Detailstufe><Formel>80.000 / "
                         "107.710 =</Formel>"));
}

// Welded across, compression yields at k_o,θ f_o,haz / γM,fi: N_u,c,fi,Rd = 0.53 · 26.24 · 12.5 = 173.84 kN;
// tension breaks at k_o,θ f_u,haz / γM,fi: N_u,t,fi,Rd = 0.53 · 26.24 · 18.5 = 257.2832 kN. A longitudinal weld
// prints no N_u line (its f_o,haz is the strength of the whole member).
TEST(QuerschnittBrandEC9, Schweissnaehte)
{
    struct Fall {
        double N;
        const char* pos;
        const char* zeile;
        double rd;
    };
    const Fall faelle[] = {
        {-100, "<Pos Name='1' Nachweis='SchweißnahtQuer'/>", "N<T>u,c,fi,Rd</T> = 173.84 kN; ", 173.84},
        {100, "<Pos Name='1' Nachweis='SchweißnahtQuer'/>", "N<T>u,t,fi,Rd</T> = 257.28 kN; ", 257.2832},
        {-100, "<Pos Name='1' Nachweis='SchweißnahtLängs'/>", nullptr, 173.84},
        {-100, "", nullptr, 0.53 * 26.24 * 25},
    };
    for (const Fall& f : faelle) {
        const AluLauf l = Rechnen("R", {.N = f.N}, "", {}, f.pos);
        const MetallStab& k = l.n->StabBrand.Kern;
        EXPECT_NEAR(f.N < 0 ? k.NRdFi : k.NtRdFi, f.rd, 1e-9) << f.pos;
        EXPECT_EQ(Enthaelt(l.text, "N<T>u,"), f.zeile != nullptr) << l.text;
        if (f.zeile) {
            EXPECT_TRUE(Enthaelt(l.text, f.zeile)) << l.text;
        }
    }
}

// N_Ed −100 kN with M_2,Ed 5 kNm on the RHS 120 × 60 × 8 (class 1, W_pl = 2 S2 = 97.024 cm³) at 250 °C: the bending
// table adds the axial term, n = 100 / (0.53 · 26.24 · 25) = 0.287621, m = 5 / (0.53 · 97.024 · 25 / 100) = 0.388932,
// T12 0.676553; each alone would pass with 0.29 and 0.39.
TEST(QuerschnittBrandEC9, LaengskraftUndBiegungZusammen)
{
    const AluLauf l = Rechnen("R", {.N = -100, .M2 = 500}, "");
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(l.n->StabBrand.nGlied, 0.287621, 1e-6);
    EXPECT_NEAR(l.n->StabBrand.Kern.MVRdFi2, 0.53 * 97.024 * 25 / 100, 1e-9);
    EXPECT_TRUE(Enthaelt(l.text, "<Formel>0.288 + 5.000 / 12.856 =</Formel>")) << l.text;
    EXPECT_NEAR(Ausnutzung(l.text, "T12"), 0.676553, 0.005);
}

// Both moments on the RHS at 250 °C, M_2,Ed 5 and M_3,Ed 2 kNm: m_2 = 0.388933, m_3 = 2 / (0.53 · 57.664 · 25 / 100) =
// 0.261764 (W_pl,3 = 2 S3 = 57.664 cm³); T14 by (6.40), class 1: (m_2^1.7 + m_3^1.7)^0.6 = 0.488738, where T12 and T13
// alone read 0.39 and 0.26.
TEST(QuerschnittBrandEC9, BeideMomenteZusammen)
{
    const AluLauf l =
        AluRechnen(AluJob(AluStab("S1", "Querschnitt='R' Material='6082' Parameter='P'"), kProfile, "", "", kLaengen),
                   "", [](MetallStabDatenEC9& a) {
                       a.Stab.M2 = 500, a.Stab.M3 = 200, a.Stab.ZustandTyp = "Brand";
                       a.Zustand.ko_Theta = 0.53, a.Zustand.E_Modul = 5460, a.Zustand.E_stabil = 7000;
                       a.Stab.Querschnitt.Temperatur = 250;
                   });
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(l.n->StabBrand.Interaktion, 0.488738, 1e-6);
    EXPECT_TRUE(Enthaelt(l.text, "<Formel>0.000<H>1.3</H> + (0.389<H>1.7</H> + 0.262<H>1.7</H>)<H>0.6</H> =</Formel>"))
        << l.text;
    EXPECT_NEAR(Ausnutzung(l.text, "T14"), 0.488738, 0.005);
    EXPECT_NEAR(Ausnutzung(l.text, "T12"), 0.388933, 0.005);
}

// A special shape in fire divides by f_fi = k_o,θ f_o / γM,fi = 13.25 kN/cm² (6.15a): σ = M2 / W2 = 10 kN/cm²
// (signed, compression) gives 0.755; its material lines carry γM,fi and k_o,θ, its columns the reduction factor's row.
TEST(QuerschnittBrandEC9, SonderformMitFestigkeitImBrand)
{
    const AluLauf l = Rechnen("S", {.M2 = 500}, "");
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(l.n->StabBrand.fdElastisch, 13.25, 1e-12);
    EXPECT_TRUE(Enthaelt(l.text, "<Formel>-10.000 / 13.250 =</Formel>")) << l.text;
    EXPECT_NEAR(Ausnutzung(l.text, "T35"), 10 / 13.25, 0.005);
    EXPECT_TRUE(Enthaelt(l.text, "<SZ>gamma</SZ><T>M,fi</T> = 1.00 ; k<T>o,</T><SZ><T>Theta</T></SZ> = 0.5300; "));
    EXPECT_TRUE(Enthaelt(l.text, "<Spalten><Sp1>k<T>y,</T><SZ><T>Theta</T></SZ></Sp1><Sp2>Abminderungsfaktor</Sp2>"));
}

// The I beam of 3 m at 250 °C against 20 °C (EN 1999-1-2 4.2.2): the slenderness stays that of 20 °C (M_cr with E
// 7000, not E_al,θ 5460), λ̄_LT 1.856305, χ_LT 0.276284, and M_b,fi,Rd = k_o,θ M_b,Rd γM1 / (1.2 γM,fi) = 0.53 ·
// 15.390919 · 1.1 / 1.2 = 7.477421 kNm; M_Ed 10 kNm: T20 1.337.
TEST(QuerschnittBrandEC9, KippenBei250GradGegen20Grad)
{
    const AluLauf kalt = Rechnen("I", {.M2 = 1000}, "<Nachweis Typ='BDK'/>", {.brand = false});
    const AluLauf heiss = Rechnen("I", {.M2 = 1000}, "<Nachweis Typ='BDK'/>");
    const MetallStab& k = kalt.n->Stab.Kern;
    const MetallStab& h = heiss.n->Stab.Kern;
    EXPECT_EQ(heiss.fehler, "");
    EXPECT_NEAR(k.MbRd, 15.390919, 2e-4);
    EXPECT_NEAR(h.lambdaLT, 1.856305, 2e-5);
    EXPECT_NEAR(h.chiLT, k.chiLT, 1e-12);
    EXPECT_NEAR(h.McrFi, 17.782887, 1e-5);
    EXPECT_NEAR(h.MbRdFi, 0.53 * k.MbRd * 1.1 / 1.2, 1e-9);
    EXPECT_NEAR(h.MbRdFi, 7.477421, 1e-4);
    EXPECT_NEAR(Ausnutzung(heiss.text, "T20"), 10 / h.MbRdFi, 0.005);
    EXPECT_TRUE(Enthaelt(heiss.text, "M<T>b,fi,Rd</T> = 7.48 kNm; M<T>cr,fi</T> = 17.78 kNm; ")) << heiss.text;
    EXPECT_TRUE(Enthaelt(heiss.text, "<SZ>gamma</SZ><T>M1</T> = 1.10 ; <SZ>gamma</SZ><T>M,fi</T> = 1.00 ; "));
    EXPECT_TRUE(Enthaelt(heiss.text, "<Spalten><Sp1>M<T>b,fi,Rd</T></Sp1>"));

    // A member in fire under its axial force alone writes no interaction table.
    EXPECT_EQ(Ausnutzung(Rechnen("I", {.N = -30}, "<Nachweis Typ='BDK'/>").text, "T22"), -1);
}

// At 560 °C (k_o,θ 0) each writer writes its marker alone, the cross-section's first.
TEST(QuerschnittBrandEC9, UeberDerBrandgrenzeNurDieMarken)
{
    for (const char* q : {"I", "S"}) {
        const AluLauf l = Rechnen(q, {.N = -30, .V3 = 10, .M2 = 1000},
                                  "<Nachweis Typ='Stabilität'/><Nachweis Typ='BDK'/>", {.ko = 0, .theta = 560});
        EXPECT_EQ(l.fehler, "");
        const std::string marke = "<Formel>Stahltemperatur >= 550°C</Formel><Info>Stahltemperatur 560.0°C. Es kann "
                                  "kein Nachweis geführt werden!</Info><Ausnutzung>1000</Ausnutzung></Erg>";
        EXPECT_EQ(l.text,
                  "<Erg Name='T12' Gruppe='T27' Typ=''><Detailstufe>3</Detailstufe>" + marke +
                      "<Erg Name='T16' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe>" + marke +
                      "<Erg Name='T20' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe>" + marke)
            << q;
    }
}

}  // namespace
