// Lateral-torsional buckling and the interaction of aluminium members by hand to EN 1999-1-1 6.3.2 with Annex I
// and 6.3.3: an extruded I beam and beam-column, the selection per axis and the hollow-section form.
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/tests/AluminiumFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The extruded I 200 × 80 × 8 × 12, r 6 (W_pl 245.11 cm³, class 1 under M2, class 3 under N) with
// I_t = (2 · 8 · 1.2³ + 17.6 · 0.8³) / 3 = 12.22 cm⁴ and I_w = I3 (h − t_f)² / 4 = 9122.3 cm⁶; the same without
// warping.
const std::string kProfile =
    "<Querschnitt Name='I' Typ='I-Form'><Zustand Name='Z1'><h>20</h><b>8</b><tw>0.8</tw><tf>1.2</tf><r>0.6</r>"
    "<A>33.589</A><I2>2085.5</I2><I3>103.24</I3><It>12.22</It><Iw>9122.3</Iw></Zustand></Querschnitt>";

const std::string kLaengen =
    "<Parameter Name='P'><Längen><Knick Dir='2'>300</Knick><Knick Dir='3'>300</Knick><Kipp Dir='2'>300</Kipp>"
    "<Kipp Dir='3'>300</Kipp></Längen></Parameter>";

AluLauf Rechnen(const char* q, double N, double M2, const std::string& parameter = kLaengen)
{
    return AluRechnen(AluJob(AluStab("S1", std::string("Querschnitt='") + q + "' Material='6082' Parameter='P'"),
                             kProfile, "", "<Nachweis Typ='BDK'/>", parameter),
                      "", [&](MetallStabDaten& d) { d.N = N, d.M2 = M2; });
}

// Route M, fork supports, l_ef 300 cm, k_c 1 (C_1 = 1), E 7000, G = E / 2.6: M_cr = π² E I3 / l² √(I_w / I3 + l² G
// I_t / (π² E I3)) = 17.782887 kNm; λ̄_LT = √(W_pl f_o / M_cr) = 1.856305; class 1: α_LT 0.10, λ̄_0,LT 0.6, φ_LT
// 2.285750, χ_LT 0.276284, M_b,Rd = χ_LT W_pl f_o / γM1 = 15.390919 kNm. Without warping M_cr = π √(E I3 G I_t) / l
// = 16.147288 kNm.
TEST(BDKEC9, TraegerNachAnhangI)
{
    const AluLauf l = Rechnen("I", 0, 1000);
    const MetallStab& k = l.n->Stab.Kern;
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(k.Mcr, 17.782887, 1e-5);
    EXPECT_NEAR(k.lambdaLT, 1.856305, 2e-5);
    EXPECT_NEAR(k.PhiLT, 2.285750, 2e-5);
    EXPECT_NEAR(k.chiLT, 0.276284, 1e-5);
    EXPECT_NEAR(k.MbRd, 15.390919, 2e-4);
    EXPECT_NEAR(Ausnutzung(l.text, "T20"), 10 / k.MbRd, 0.005);
    EXPECT_TRUE(Enthaelt(l.text, "<HilfeFormel><Text>Biegedrillknicken, Formel (6.63)</Text></HilfeFormel>")) << l.text;
    EXPECT_TRUE(Enthaelt(l.text, "M<T>b,Rd</T> = 15.39 kNm; M<T>cr</T> = 17.78 kNm; f<T>o,d</T> = 22.727"));
    // The same on the core with I_w = 0.
    AluminiumStab ohne = l.n->Stab;
    ohne.Kern.Iw = 0;
    ohne.Kippen(1, false);
    EXPECT_NEAR(ohne.Kern.Mcr, 16.147288, 1e-5);
}

// N_Ed −30 kN with M_2,Ed 10 kNm, main plane "3,1": N_b,2,Rd 626.173110, N_b,3,Rd 67.627173 kN (class 3, A, Table 6.6);
// n_2 = 0.047910, n_3 = 0.443609, m_2 = 10 / (W_pl f_o / γM1) = 0.179511, u_2 = 10 / M_b,Rd = 0.649734, k_2 = 1 /
// (1 − 1.1 · 30 / N_cr,2) = 1.021047. (6.59) n_2^0.8 + m_2 = 0.267483 below (6.63) u_2 + n_2^0.8 = 0.737705: T20
// stays; (6.60) n_3^0.8 = 0.521915 below k_2 u_2 + n_3^0.8 = 1.185324: T19 stays.
TEST(BDKEC9, StabMitDruckUndBiegung)
{
    const AluLauf l = Rechnen("I", -30, 1000);
    const MetallStab& k = l.n->Stab.Kern;
    EXPECT_EQ(l.fehler, "");
    EXPECT_NEAR(k.NbRd2, 626.173110, 1e-3);
    EXPECT_NEAR(k.NbRd3, 67.627173, 1e-4);
    EXPECT_NEAR(k.alphaA2, 1.021047, 1e-6);
    EXPECT_NEAR(k.Interaktion[0].u, 0.737705, 1e-4);
    EXPECT_NEAR(k.Interaktion[1].u, 1.185324, 1e-4);
    EXPECT_EQ(k.Interaktion[2].u, 0);
    EXPECT_EQ(k.Interaktion[3].u, 0);
    EXPECT_NEAR(Ausnutzung(l.text, "T20"), 0.74, 1e-9);
    EXPECT_NEAR(Ausnutzung(l.text, "T19"), 1.19, 1e-9);
    EXPECT_EQ(Ausnutzung(l.text, "T22"), -1);
    EXPECT_TRUE(Enthaelt(l.text, "<Formel>0.048<H>0.8</H> + 0.650<H>1.0</H> + 0.000<H>0.8</H> =</Formel>")) << l.text;
}

// The selection per axis: (6.59) 0.9004 against (6.63) 0.9 differ by less than 0.001, so the lateral-torsional
// value stays; at 0.9010 the flexural one. The hollow-section form n^0.8 + (m_2^1.7 + m_3^1.7)^0.6 at n 0.5, m_2
// 0.5 is 0.5^0.8 + 0.5^1.02 = 1.067466, with no lateral-torsional value.
TEST(BDKEC9, AuswahlJeAchseUndHohlprofil)
{
    const double n08 = std::pow(0.5, 0.8);
    struct Fall {
        int art;
        double m2, u2, knick, kippen;
    };
    const Fall faelle[] = {
        {1, 0.9004 - n08, 0.9 - n08, 0, 0.9},
        {1, 0.9010 - n08, 0.9 - n08, 0.9010, 0},
        {11, 0.5, 0, 1.067466, 0},
    };
    for (const Fall& f : faelle) {
        AluminiumStab s;
        MetallStab& k = s.Kern;
        k.Querschnittsart = f.art, k.Klasse = 3, k.N = -50, k.NbRd2 = k.NbRd3 = 100, k.Hauptebene = "3,1";
        k.M2 = 100, k.MRd2 = k.MRd3 = 1 / f.m2, k.MbRd = f.u2 > 0 ? 1 / f.u2 : 0;
        s.InteraktionStab();
        EXPECT_NEAR(k.Interaktion[2].u, f.knick, 1e-6) << f.art << " " << f.m2;
        EXPECT_NEAR(k.Interaktion[0].u, f.kippen, 1e-6) << f.art << " " << f.m2;
    }
}

// A main plane other than "2,1" and "3,1" and k_c ≤ 0 are Fehler naming the parameter set; a buckling length of 0
// is the marker T20 "lk = 0 cm".
TEST(BDKEC9, Verweigerungen)
{
    const std::string ebene = "<Parameter Name='P'><Dischingerfaktor Hauptebene='1,2'/><Längen><Knick Dir='2'>300"
                              "</Knick><Knick Dir='3'>300</Knick></Längen></Parameter>";
    const AluLauf falsch = Rechnen("I", -30, 1000, ebene);
    EXPECT_TRUE(Enthaelt(falsch.fehler, "Parametersatz &apos;P&apos;: Die Hauptebene &apos;1,2&apos;"))
        << falsch.fehler;
    EXPECT_EQ(Ausnutzung(falsch.text, "T20"), -1);
    const AluLauf kc = Rechnen("I", -30, 1000,
                               "<Parameter Name='P'><kcy>0</kcy><Längen><Knick Dir='2'>300</Knick><Knick Dir='3'>300"
                               "</Knick><Kipp Dir='2'>300</Kipp></Längen></Parameter>");
    EXPECT_TRUE(Enthaelt(kc.fehler, "k_c = 0 ist nicht")) << kc.fehler;
    const AluLauf null = Rechnen("I", -30, 1000, "<Parameter Name='P'/>");
    EXPECT_TRUE(Enthaelt(null.text,
                         "<Erg Name='T20' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>lk = 0 "
                         "cm</Formel>"))
        << null.text;
}

}  // namespace
