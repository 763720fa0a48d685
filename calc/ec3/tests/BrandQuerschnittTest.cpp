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

}  // namespace
