// Flexural buckling of aluminium members by hand to EN 1999-1-1 6.3.1 (Table 6.6): an RHS column about both
// axes, at a transverse weld, in buckling class B and in class 4, with the tables T16, T15, T17 and the refusals.
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/tests/AluminiumFixture.h"

#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// RHS 120 × 60 × 8 without corner radii: A = 2 (12 + 6) 0.8 − 4 · 0.8² = 26.24 cm², I2 = (6 · 12³ − 4.4 · 10.4³) / 12
// = 451.5499 cm⁴, I3 = (12 · 6³ − 10.4 · 4.4³) / 12 = 142.1739 cm⁴ (webs c/t 13: class 1 in either buckling class); the
// extruded class-4 I of the effective-thickness tests; an alloy like 6082 in buckling class B.
const std::string kProfile =
    "<Querschnitt Name='R' Typ='Rechteck hohl'><Zustand Name='Z1'><h>12</h><b>6</b><s>0.8</s><r>0</r><A>26.24</A>"
    "<I2>451.5499</I2><I3>142.1739</I3></Zustand></Querschnitt>"
    "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>30</h><b>20</b><tw>0.4</tw><tf>0.6</tf><r>0</r>"
    "<A>35.52</A><I2>5982.9</I2><I3>800.15</I3></Zustand></Querschnitt>";
const std::string kKlasseB =
    "<Material Name='B' Norm='1999-1-1'><Zustand Name='Z1'><E_Modul>7000</E_Modul><fo>25</fo><fu>29</fu><v>0.3</v>"
    "<alpha>0.000023</alpha><fohaz>12.5</fohaz><fuhaz>18.5</fuhaz><BC>B</BC></Zustand></Material>";

std::string Laengen(const char* knick2, const char* knick3)
{
    return std::string("<Parameter Name='P'><Längen><Knick Dir='2'>") + knick2 + "</Knick><Knick Dir='3'>" + knick3 +
        "</Knick></Längen></Parameter>";
}

using Lauf = AluLauf;

Lauf Rechnen(const char* q, const char* material, double N, double V3, double M2, const std::string& parameter,
             const std::string& pos = "")
{
    return AluRechnen(AluJob(AluStab("S1",
                                     std::string("Querschnitt='") + q + "' Material='" + material + "' Parameter='P'",
                                     "Z1", pos),
                             kProfile, kKlasseB, "<Nachweis Typ='Stabilität'/>", parameter),
                      pos, [&](MetallStabDaten& d) { d.N = N, d.V3 = V3, d.M2 = M2; });
}

// l_k = 300 cm both ways, E 7000, f_o 25 kN/cm², γM1 1.1. Class A (α 0.20, λ̄_0 0.10): N_cr,2 = π² E I2 / l² =
// 346.625913 kN, λ̄_2 = √(A f_o / N_cr,2) = 1.375693, φ_2 = 1.573834, χ_2 = 0.427659, N_b,2,Rd = χ A f_o / γM1 =
// 255.040353 kN; N_cr,3 109.137789, λ̄_3 2.451683, φ_3 3.740543, χ_3 0.152309, N_b,3,Rd 90.831624 kN. Welded
// across (f_u,haz 18.5, γM2 1.25): λ̄ 1.183416 / 2.109018, χ 0.535601 / 0.201961, N_u,b,Rd 208.001800 / 78.432070
// kN, lower. Class B (α 0.32, λ̄_0 0): χ 0.383621 / 0.144349, N_b,Rd 228.777854 / 86.084656 kN.
TEST(StabilitaetEC9, RechteckrohrVonHand)
{
    struct Fall {
        const char* material;
        const char* pos;
        double phi2, chi2, nb2, phi3, chi3, nb3;
    };
    const Fall faelle[] = {
        {"6082", "", 1.573834, 0.427659, 255.040353, 3.740543, 0.152309, 90.831624},
        {"6082", "<Pos Name='1' Nachweis='SchweißnahtQuer'/>", 1.308578, 0.535601, 208.001800, 2.924879, 0.201961,
         78.432070},
        {"B", "", 1.666376, 0.383621, 228.777854, 3.897644, 0.144349, 86.084656},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.material) + f.pos);
        const Lauf l = Rechnen("R", f.material, -100, 0, 0, Laengen("300", "300"), f.pos);
        const MetallStab& k = l.n->Stab.Kern;
        EXPECT_EQ(l.fehler, "");
        EXPECT_NEAR(k.Ncr2, 346.625913, 1e-5);
        EXPECT_NEAR(k.Ncr3, 109.137789, 1e-5);
        EXPECT_NEAR(k.Phi2, f.phi2, 1e-6);
        EXPECT_NEAR(k.chi2, f.chi2, 1e-6);
        EXPECT_NEAR(k.NbRd2, f.nb2, 1e-5);
        EXPECT_NEAR(k.Phi3, f.phi3, 1e-6);
        EXPECT_NEAR(k.chi3, f.chi3, 1e-6);
        EXPECT_NEAR(k.NbRd3, f.nb3, 1e-5);
        EXPECT_NEAR(Ausnutzung(l.text, "T16"), 100 / f.nb2, 0.005);
        EXPECT_NEAR(Ausnutzung(l.text, "T15"), 100 / f.nb3, 0.005);
    }
    const Lauf l = Rechnen("R", "6082", -100, 0, 0, Laengen("300", "300"));
    EXPECT_TRUE(Enthaelt(l.text, "<Formel>-100.000 / 255.040 =</Formel><HilfeFormel><Text>Knicken, Formel (6.48)"))
        << l.text;
    EXPECT_TRUE(Enthaelt(l.text,
                         "N<T>cr,2</T> = 346.63 kN; N<T>cr,3</T> = 109.14 kN; <SZ>lambda</SZ><T>2</T> = 72.32; "
                         "l<T>k,3</T> = 300.0 cm; f<T>o,d</T> = 22.727 kN/cm<H>2</H>; "));
    EXPECT_TRUE(Enthaelt(l.text,
                         "<SZ>lambda</SZ><T>1</T> = 52.57; <SZ>Phi</SZ><T>2</T> = 1.57; <SZ>chi</SZ><T>2</T> = "
                         "0.4277 </Info>"));
    EXPECT_TRUE(Enthaelt(l.text, "<SZ>chi</SZ><T>3</T> = 0.1523 </Info><HilfeInfo>"));
    // The clause and the material once, in T16.
    const std::size_t t15 = l.text.find("<Erg Name='T15'");
    EXPECT_FALSE(Enthaelt(l.text.substr(t15), "Formel (6.48)"));
    EXPECT_FALSE(Enthaelt(l.text.substr(t15), "f<T>o,d</T>"));
    const Lauf naht =
        Rechnen("R", "6082", -100, 0, 0, Laengen("300", "300"), "<Pos Name='1' Nachweis='SchweißnahtQuer'/>");
    EXPECT_TRUE(Enthaelt(naht.text, "N<T>u,b,2,Rd</T> = 208.00 kN; <SZ>gamma</SZ><T>M2</T> = 1.25 ; "));
}

// A class-4 column buckles on its effective area: N_b,Rd = χ A_eff f_o / γM1 with λ̄ = √(A_eff f_o / N_cr).
TEST(StabilitaetEC9, Klasse4MitWirksamerFlaeche)
{
    const Lauf l = Rechnen("I", "6082", -100, 0, 0, Laengen("300", "300"));
    const MetallStab& k = l.n->Stab.Kern;
    EXPECT_EQ(l.fehler, "");
    ASSERT_EQ(l.n->Stab.Klassen[kN], 4);
    // π² E = 69087.2308 kN/cm².
    const double ncr3 = 69087.2308 * 800.15 / 90000;
    EXPECT_NEAR(k.Ncr3, ncr3, 1e-3);
    EXPECT_NEAR(k.lambdaKnick3, std::sqrt(k.Aeff * 25 / k.Ncr3), 1e-12);
    EXPECT_NEAR(k.betaA, k.Aeff / 35.52, 1e-12);
    EXPECT_NEAR(k.NbRd3, k.chi3 * k.Aeff * 25 / 1.1, 1e-9);
    EXPECT_TRUE(Enthaelt(l.text, "A<T>eff</T> = 17.39 cm<H>2</H>; f<T>o,d</T>"));
}

// With a moment no T16/T15, but T17 under shear (6.29) against 39 ε; a buckling length of 0 refuses even a tie,
// with no T17; a negative length is a Fehler naming the parameter set, and the cross-section keeps its tables.
TEST(StabilitaetEC9, SchubbeulenUndVerweigerungen)
{
    const Lauf biegung = Rechnen("R", "6082", -100, 10, 500, Laengen("300", "300"));
    EXPECT_EQ(Ausnutzung(biegung.text, "T16"), -1);
    EXPECT_EQ(Ausnutzung(biegung.text, "T15"), -1);
    EXPECT_TRUE(Enthaelt(biegung.text, "<HilfeFormel><Text>Schubbeulen, Formel (6.29)</Text></HilfeFormel>"));
    EXPECT_TRUE(Enthaelt(biegung.text, "zul. h<T>w</T> / t<T>w</T> = 39.00; ")) << biegung.text;

    const Lauf zug = Rechnen("R", "6082", 100, 10, 0, Laengen("0", "300"));
    EXPECT_TRUE(Enthaelt(zug.text,
                         "<Erg Name='T16' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>lk = 0 "
                         "cm</Formel><Info>Die Knicklänge wurde nicht eingegeben!</Info><Ausnutzung>1000"))
        << zug.text;
    EXPECT_EQ(Ausnutzung(zug.text, "T17"), -1);

    const Lauf negativ = Rechnen("R", "6082", -100, 0, 0, Laengen("-300", "300"));
    EXPECT_TRUE(Enthaelt(negativ.fehler, Kodiert("Parametersatz 'P': Die Knicklänge in Richtung 2 ist negativ")))
        << negativ.fehler;
    EXPECT_FALSE(negativ.n->Erfuellt);
    EXPECT_EQ(Ausnutzung(negativ.text, "T16"), -1);
    EXPECT_GT(Ausnutzung(negativ.text, "T7"), 0);
}

// In fire (EN 1999-1-2 4.2.2) the RHS column keeps its slenderness at 20 °C (E_stabil 7000, though the state's
// E_al,θ is 5110 at 275 °C) and k_o,θ interpolated between 250 and 300 °C, (0.53 + 0.30) / 2 = 0.415:
// N_b,fi,Rd = k_o,θ N_b,Rd γM1 / (1.2 γM,fi) = 0.415 · 255.040353 · 1.1 / 1.2 = 97.0216 kN and 0.415 · 90.831624 · 1.1
// / 1.2 = 34.5539 kN; the cross-section N_c,fi,Rd = k_o,θ A f_o / γM,fi = 0.415 · 26.24 · 25 / 1.0 = 272.24 kN (4.3);
// at 560 °C with k_o,θ 0 each writer its marker alone, the cross-section's first; k_o,θ 0 below 550 °C is missing
// input.
TEST(StabilitaetEC9, Brandfall)
{
    struct Fall {
        double ko, theta;
    };
    const auto brand = [](const Fall& f) {
        return AluRechnen(AluJob(AluStab("S1", "Querschnitt='R' Material='6082' Parameter='P'"), kProfile, "",
                                 "<Nachweis Typ='Stabilität'/>", Laengen("300", "300")),
                          "", [&f](MetallStabDatenEC9& a) {
                              a.Stab.ZustandTyp = "Brand", a.Stab.N = -30;
                              a.Zustand.ko_Theta = f.ko, a.Zustand.E_Modul = 5110, a.Zustand.E_stabil = 7000;
                              a.Stab.Querschnitt.Temperatur = f.theta;
                          });
    };
    const AluLauf l = brand({0.415, 275});
    const AluminiumStab& s = l.n->Stab;
    EXPECT_NEAR(s.NbfiRd2, 0.415 * 255.040353 * 1.1 / 1.2, 1e-5);
    EXPECT_NEAR(s.NbfiRd3, 0.415 * 90.831624 * 1.1 / 1.2, 1e-5);
    EXPECT_NEAR(s.NbfiRd2, 97.0216, 1e-4);
    EXPECT_NEAR(s.NbfiRd3, 34.5539, 1e-4);
    EXPECT_NEAR(Ausnutzung(l.text, "T16"), 30 / s.NbfiRd2, 0.005);
    EXPECT_NEAR(Ausnutzung(l.text, "T15"), 30 / s.NbfiRd3, 0.005);
    EXPECT_TRUE(Enthaelt(l.text, "<HilfeFormel><Text>Knicken, Formel (4.9)</Text></HilfeFormel>")) << l.text;
    EXPECT_TRUE(Enthaelt(l.text, "k<T>o,</T><SZ><T>Theta</T></SZ> = 0.4150; E = 7000.0 kN/cm<H>2</H>; "));
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(l.n->StabBrand.Kern.NRdFi, 272.24, 1e-9);
    EXPECT_TRUE(Enthaelt(l.text, "N<T>Ed</T> = -30.00 kN; N<T>c,fi,Rd</T> = 272.24 kN; ")) << l.text;
    EXPECT_NEAR(Ausnutzung(l.text, "T7"), 30 / 272.24, 0.005);

    const AluLauf heiss = brand({0, 560});
    EXPECT_EQ(heiss.text,
              "<Erg Name='T12' Gruppe='T27' Typ=''><Detailstufe>3</Detailstufe><Formel>Stahltemperatur >= "
              "550°C</Formel><Info>Stahltemperatur 560.0°C. Es kann kein Nachweis geführt werden!</Info>"
              "<Ausnutzung>1000</Ausnutzung></Erg>"
              "<Erg Name='T16' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>Stahltemperatur >= "
              "550°C</Formel><Info>Stahltemperatur 560.0°C. Es kann kein Nachweis geführt werden!</Info>"
              "<Ausnutzung>1000</Ausnutzung></Erg>");
    const AluLauf fehlt = brand({0, 300});
    EXPECT_TRUE(Enthaelt(fehlt.fehler,
                         Kodiert("Material '6082': die Abminderungsbeiwerte für den Brandfall "
                                 "(ky_Theta) fehlen im Zustand 'Z1'")))
        << fehlt.fehler;
    EXPECT_EQ(fehlt.text, "");
}

}  // namespace
