// The fire cross-section driver and tables of the check core on given values: the formula of T7, k_p0.2,θ of
// class 4 (EN 1993-1-2 Annex E) and the elastic tables of a special shape.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/tests/SteelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// N_Ed = −100 kN against N_c,fi,Rd = 250 kN at level 2: the signed action, no formula help, 0.40.
TEST(BrandQuerschnitt, DruckAufStufeZwei)
{
    MetallStab s;
    s.Querschnittsart = 1, s.Querschnittsgruppe = 1, s.Klasse = 1, s.N = -100, s.NRdFi = 250;
    s.ky_Theta = s.kE_Theta = s.kp_Theta = 0.5;
    s.Tabellen[6] = 2;
    EXPECT_EQ(std::string(s.QuerschnittBrandToXML("G")),
              "<Erg Name='T7' Gruppe='T27' Typ='G'><Detailstufe>2</Detailstufe><Formel>-100.000 / 250.000 =</Formel>"
              "<Ausnutzung>0.40</Ausnutzung></Erg>");
}

// A special shape in class 4 (A_eff 10 cm², W_eff,2 50 cm³) at 550 °C: carbon steel takes k_p0.2,θ = 0.415 for
// k_y,θ, so N_c,fi,Rd = 0.415 · 10 · 23.5 = 97.525 kN; stainless keeps the k_y,θ of its state (the completion's
// k_2%,θ rule), 0.625 · 10 · 23.5 = 146.875 kN. (6.2) in fire: 100 / N_c,fi,Rd + 10 / (k W_eff,2 f_y / 100).
TEST(BrandQuerschnitt, Klasse4Abminderung)
{
    struct Fall {
        const char* norm;
        double ky, nRd;
    };
    for (const Fall& f : {Fall {"1993-1-1", 0.415, 97.525}, Fall {"1993-1-4", 0.625, 146.875}}) {
        SCOPED_TRACE(f.norm);
        MetallStab s;
        s.Querschnittsart = 25, s.Querschnittsgruppe = 11, s.QK4 = "Ja", s.Norm = f.norm;
        s.A = 12, s.Aeff = 10, s.W2 = s.W3 = 60, s.Weff2 = s.Weff3 = 50, s.fy = 23.5, s.E = 9555;
        s.ky_Theta = 0.625, s.kp_Theta = 0.27, s.kE_Theta = 0.455, s.kp_Theta_4 = 0.415;
        s.N = -100, s.M2 = 1000, s.Temperatur = 550;
        s.QuerschnittBrand();
        EXPECT_EQ(s.Klasse, 4);
        EXPECT_DOUBLE_EQ(s.ky_Theta, f.ky);
        EXPECT_NEAR(s.NRdFi, f.nRd, 1e-9);
        const double m = 10 / (f.ky * 50 * 23.5 / 100);
        EXPECT_NEAR(s.LinearSummeFi, 100 / f.nRd + m, 1e-12);
        s.Tabellen[27] = 3;
        const std::string text(s.QuerschnittElastischBrandToXML("G"));
        EXPECT_NEAR(Ausnutzung(text, "T28"), std::round((100 / f.nRd + m) * 100) / 100, 1e-12) << text;
        EXPECT_NE(text.find("N<T>c,fi,Rd</T> = "), std::string::npos);
        EXPECT_NE(text.find("<SZ>gamma</SZ><T>M,fi</T> = 1.00 ; k<T>y,</T><SZ><T>Theta</T></SZ> = "),
                  std::string::npos);
    }
}

// The special shape's markers: the temperature before the torsion.
TEST(BrandQuerschnitt, SonderformMarken)
{
    MetallStab s;
    s.Querschnittsart = 26, s.Querschnittsgruppe = 11, s.T = 100, s.Temperatur = 1210;
    s.Tabellen[11] = 3;
    EXPECT_NE(std::string(s.QuerschnittElastischBrandToXML("G")).find("<Formel>Stahltemperatur >= 1200°C</Formel>"),
              std::string::npos);
    s.ky_Theta = s.kE_Theta = 0.5;
    EXPECT_NE(std::string(s.QuerschnittElastischBrandToXML("G")).find("<Formel>Querschnitt Torsionsbelastung"),
              std::string::npos);
}

// Torsion in fire: every resistance takes k_y,θ γM0 / γM,fi = 0.5, T_fi,Rd = 0.5 · 10 kNm, τ_1,fi,Rd = 0.5 · 13.57,
// V_pl,2,fi,T,Rd = 0.5 · 100 kN; T31 has no formula help.
TEST(BrandQuerschnitt, TorsionImBrandfall)
{
    MetallStab s;
    s.Querschnittsart = 1, s.Querschnittsgruppe = 1, s.Klasse = 1, s.T = 500, s.V2 = 10;
    s.TtEd = s.TEd = 5, s.TRd = 10, s.tau1Rd = 13.57, s.taut = 3, s.VplTRd2 = 100, s.VfiRd2 = 40;
    s.ky_Theta = 0.5, s.kE_Theta = 0.4, s.kp_Theta = 0.3;
    s.Tabellen[28] = s.Tabellen[30] = 3;
    const std::string text(s.QuerschnittBrandToXML("G"));
    EXPECT_NE(text.find(
                  "<Erg Name='T29' Gruppe='T29' Typ='G'><Detailstufe>3</Detailstufe><Formel>5.000 / 5.000 "
                  "=</Formel><Info>M<T>1,Ed</T> = 5.00 kNm; T<T>Ed</T> = 5.000 kNm; T<T>t,Ed</T> = 5.000 kNm; "
                  "T<T>fi,Rd</T> = 5.000 kNm; <SZ>tau</SZ><T>t,Ed</T> = 3.000 kN/cm<H>2</H>; "
                  "<SZ>tau</SZ><T>1,fi,Rd</T> = 6.785 kN/cm<H>2</H>; </Info><HilfeInfo><Spalten><Sp1>T<T>fi,Rd</T>"
                  "</Sp1><Sp2>Torsionsbeanspruchbarkeit</Sp2></Spalten></HilfeInfo><Ausnutzung>1.00</Ausnutzung>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<Erg Name='T31' Gruppe='T31' Typ='G'><Detailstufe>3</Detailstufe><Formel>10.000 / 50.000 "
                        "=</Formel><Info>V<T>2,Ed</T> = 10.00 kN; V<T>pl,2,fi,T,Rd</T> = 50.00 kN; </Info>"
                        "<Ausnutzung>0.20</Ausnutzung></Erg>"),
              std::string::npos)
        << text;
}

}  // namespace
