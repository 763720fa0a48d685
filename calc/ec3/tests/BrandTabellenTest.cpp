// The steel check in a fire state end to end: the fire drivers and tables of a member, the markers of what is not
// checked, and the Fehler of a fire state that cannot be checked.
#include "calc/ec3/BerNachEC3.h"

#include "calc/ec3/tests/Brandjob.h"
#include "calc/ec3/tests/SteelFixture.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Text(const Brandjob& j, const Kraefte& k, std::string& fehler)
{
    auto n = Rechnen(Job(j), k, fehler);
    return std::string(n->ToXML());
}

// From 1200 °C all three factors are 0: each group writes only its marker, exactly, with the temperature; a T
// under torsion gets the torsion marker first in the cross-section group (EN 1993-1-2 Table 3.1).
TEST(BrandTabellen, Stahltemperatur1200)
{
    std::string fehler;
    const std::string text = Text({.material = kBrand1200, .temperatur = 1200}, {.N = -100, .M2 = 1000}, fehler);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(text.rfind(std::string(
                             "<Erg Name='T12' Gruppe='T27' Typ=''><Detailstufe>3</Detailstufe>"
                             "<Formel>Stahltemperatur >= 1200°C</Formel><Info>Stahltemperatur 1200.0°C. Es kann "
                             "kein Nachweis geführt werden!</Info><Ausnutzung>1000</Ausnutzung></Erg>"),
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("<Erg Name='T16' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>Stahltemperatur"),
              std::string::npos);
    EXPECT_NE(text.find("<Erg Name='T20' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>Stahltemperatur"),
              std::string::npos);
    EXPECT_EQ(text.find("<Erg Name='T7'"), std::string::npos);
    const std::string t =
        Text({.querschnitt = "T", .material = kBrand1200, .temperatur = 1250}, {.V3 = 5, .M2 = 100, .T = 50}, fehler);
    EXPECT_EQ(t.find("<Erg Name='T12' Gruppe='T27' Typ=''><Detailstufe>3</Detailstufe><Formel>Querschnitt "
                     "Torsionsbelastung</Formel>"),
              0u)
        << t;
    // The stability markers test the temperature first.
    EXPECT_NE(t.find("<Erg Name='T16' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>Stahltemperatur"),
              std::string::npos);
}

// HEB 200 in compression and bending at 550 °C through the check: the tables carry the hand rows of
// BrandStabilitaetTest (T20 (4.21a) 0.849057, T19 (4.21b) 0.926322); T7 300 / (0.625 · 78.1 · 23.5) = 300 / 1147.09,
// T12 20 / (0.625 · 642.5 · 23.5 / 100) = 20 / 94.37; valid lengths write no T16; ε = 0.85 in the class text.
TEST(BrandTabellen, StuetzeMitBiegung)
{
    std::string fehler;
    const std::string text = Text({}, {.N = -300, .M2 = 2000}, fehler);
    EXPECT_EQ(fehler, "");
    EXPECT_NEAR(Ausnutzung(text, "T7"), 0.26, 1e-9);
    EXPECT_NE(text.find("<Formel>-300.000 / 1147.094 =</Formel><Info>"), std::string::npos);
    EXPECT_NEAR(Ausnutzung(text, "T12"), 0.21, 1e-9);
    EXPECT_NE(text.find("<Formel>20.000 / 94.374 =</Formel><HilfeFormel><Text>Biegung, Formel (4.8, 4.17)"),
              std::string::npos);
    EXPECT_NEAR(Ausnutzung(text, "T20"), 0.85, 1e-9);
    EXPECT_NEAR(Ausnutzung(text, "T19"), 0.93, 1e-9);
    EXPECT_NE(text.find("<Formel>0.566 + 0.283 + 0.000 =</Formel>"), std::string::npos);
    EXPECT_NE(text.find("<SZ>epsilon</SZ> = 0.85 ; "), std::string::npos);
    EXPECT_NE(text.find("<Sp1>Faktor <SZ>alpha</SZ></Sp1><Sp2>Dischinger-Faktor</Sp2>"), std::string::npos);
    EXPECT_EQ(text.find("'T16'"), std::string::npos);
    EXPECT_EQ(text.find("HilfeFormel><Text>Biegedrillknicken"), text.rfind("HilfeFormel><Text>Biegedrillknicken"))
        << "the formula help once";
}

// A beam without axial force: no amplification row, no N_Ed or N_b,fi,Rd items; a missing buckling length gives
// the markers T20 and T16 "lk = 0 cm".
TEST(BrandTabellen, OhneNormalkraftUndOhneKnicklaenge)
{
    std::string fehler;
    std::string text = Text({}, {.M2 = 2000}, fehler);
    EXPECT_GT(Ausnutzung(text, "T20"), 0);
    EXPECT_EQ(text.find("Dischinger"), std::string::npos);
    EXPECT_EQ(text.find("N<T>b,2,fi,Rd</T>"), std::string::npos);
    EXPECT_EQ(text.find("N<T>Ed</T> = "), std::string::npos);
    text = Text({.parameter = "<Längen><Knick Dir='2'>400</Knick><Kipp Dir='2'>400</Kipp></Längen>"}, {.M2 = 2000},
                fehler);
    for (const char* tabelle : {"T20", "T16"}) {
        EXPECT_EQ(Ausnutzung(text, tabelle), 1000) << tabelle;
        EXPECT_NE(text.find(std::string("<Erg Name='") + tabelle +
                            "' Gruppe='T29' Typ=''><Detailstufe>3</Detailstufe><Formel>lk = 0 cm</Formel><Info>Die "
                            "Knicklänge wurde nicht eingegeben!</Info>"),
                  std::string::npos)
            << tabelle;
    }
}

// Classification in fire takes ε = 0.85 √(235 / f_y) at every steel temperature (EN 1993-1-2 (4.2)), 100 °C and
// above alike; room temperature keeps 1.0.
TEST(BrandTabellen, EpsilonImBrandfall)
{
    struct Fall {
        std::string zustand;
        double temperatur, epsilon;
    };
    for (const Fall& f : {Fall {"ZB", 100, 0.85}, Fall {"ZB", 500, 0.85}, Fall {"Z1", 100, 1.0}}) {
        std::string fehler;
        auto n =
            Rechnen(Job({.querschnitt = "SHS", .temperatur = f.temperatur, .zustand = f.zustand}), {.N = -100}, fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_NEAR(n->Stab.epsilon, f.epsilon, 1e-12) << f.temperatur;
    }
}

// A fire state that cannot be checked gets a Fehler naming member, material and state, and no table; the member's
// room-temperature state keeps its results. A missing γM,fi reads 1.0.
TEST(BrandTabellen, FehlerImBrandfall)
{
    struct Fall {
        std::string material;
        double temperatur;
        std::string meldung;
    };
    const std::string kalt = "<E_Modul>21000</E_Modul><fy>23.5</fy><fu>36</fu><v>0.3</v>";
    const Fall faelle[] = {
        {kalt, 550,
         "Stab 'S1', Zustand 'ZB': Das Material 'S235' hat im Zustand 'ZB' keine Abminderungsfaktoren für den "
         "Brandfall"},
        {kBrand550, 0, "Stab 'S1', Zustand 'ZB': Der Querschnitt 'HEB' hat im Zustand 'ZB' keine Stahltemperatur"},
        {kBrand1200, 800, "keine Festigkeit bei 800.0 °C"},
        {kalt + "<ky_Theta>0.5</ky_Theta>", 550,
         "unvollständige Abminderungsfaktoren für den Brandfall (ky_Theta = "
         "0.5, kE_Theta = 0)"},
        {kBrand550 + "<Gamma_Mfi>0</Gamma_Mfi>", 550, "Gamma_Mfi = 0"},
    };
    for (const Fall& f : faelle) {
        std::string fehler;
        auto n = Rechnen(Job({.material = f.material, .temperatur = f.temperatur}), {.N = -300, .M2 = 2000}, fehler);
        EXPECT_NE(fehler.find(Kodiert(f.meldung)), std::string::npos) << fehler;
        EXPECT_EQ(std::string(n->ToXML()), "");
        EXPECT_FALSE(n->Erfuellt);
    }
    std::string fehler;
    auto kaltZustand = Rechnen(Job({.material = kalt, .zustand = "Z1"}), {.N = -300, .M2 = 2000}, fehler);
    EXPECT_EQ(fehler, "");
    EXPECT_GT(Ausnutzung(std::string(kaltZustand->ToXML()), "T20"), 0);
    const std::string mitEins = Text({.material = kBrand550 + "<Gamma_Mfi>1.0</Gamma_Mfi>"}, {.N = -300}, fehler);
    EXPECT_EQ(Text({}, {.N = -300}, fehler), mitEins);
    EXPECT_EQ(Text({.material = kBrand550 + "<Gamma_Mfi></Gamma_Mfi>"}, {.N = -300}, fehler), mitEins);
}

// A thin tube in class 4 writes only the marker R3 with its class text; a T under torsion the torsion marker.
TEST(BrandTabellen, Verweigerungen)
{
    std::string fehler;
    std::string text = Text({.querschnitt = "CHS"}, {.N = -100}, fehler);
    EXPECT_EQ(text.find("<Erg Name='T12' Gruppe='T27' Typ=''><Detailstufe>3</Detailstufe><Formel>Runder "
                        "Hohlquerschnitt, Querschnittsklasse 4</Formel><Info>Berechnung nach EN 1993-1-6 notwendig!; "
                        "Klasse = 4; "),
              0u)
        << text;
    EXPECT_EQ(text.find("<Erg", 1), std::string::npos) << "no other table, the buckling groups none";
    text = Text({.querschnitt = "T"}, {.V3 = 5, .M2 = 100, .T = 50}, fehler);
    for (const char* tabelle : {"T12", "T16", "T20"})
        EXPECT_EQ(Ausnutzung(text, tabelle), 1000) << tabelle;
    EXPECT_NE(text.find("<Formel>Querschnitt Torsionsbelastung</Formel>"), std::string::npos);
}

// SHS 300 × 5 in compression is in class 4 in fire: c = b − 3 t = 28.5 cm, λ̄_p = 57 / (28.4 · 0.85 · 2) = 1.180613,
// ρ = (λ̄_p − 0.22) / λ̄_p² = 0.689181 (EN 1993-1-5 (4.2)), A_eff = A − 4 (1 − ρ) c t = 40.8541 cm² (at room
// temperature, ε = 1: ρ 0.778032, 45.9186 cm²); k_p0.2,θ = 0.415 for k_y,θ (EN 1993-1-2 Annex E): N_c,fi,Rd =
// 0.415 · 40.8541 · 23.5 = 398.430 kN, N_b,fi,Rd = χ_fi A_eff 0.415 f_y with λ̄_θ = λ̄(A_eff) √(0.415 / 0.455).
TEST(BrandTabellen, Klasse4ImBrandfall)
{
    std::string fehler;
    auto brand = Rechnen(Job({.querschnitt = "SHS300"}), {.N = -200}, fehler);
    EXPECT_EQ(fehler, "");
    const MetallStab& s = brand->Stab;
    ASSERT_EQ(s.Klasse, 4);
    EXPECT_DOUBLE_EQ(s.ky_Theta, 0.415);
    EXPECT_NEAR(s.Aeff, 40.8541, 40.8541 * 1e-4);
    EXPECT_NEAR(s.NRdFi, 398.430, 398.430 * 1e-4);
    const double ncr = 9.8696044010893586 * 21000 * s.I3 / (400.0 * 400.0);
    EXPECT_NEAR(s.lambdaKnick3, std::sqrt(s.Aeff * 23.5 / ncr) * std::sqrt(0.415 / 0.455), 1e-9);
    EXPECT_NEAR(s.NbRd3, s.chi3 * s.Aeff * 0.415 * 23.5, 1e-9);
    const std::string text(brand->ToXML());
    EXPECT_NEAR(Ausnutzung(text, "T7"), std::round(200 / s.NRdFi * 100) / 100, 1e-12) << text;
    EXPECT_NEAR(Ausnutzung(text, "T20"), std::round(200 / s.NbRd3 * 100) / 100, 1e-12);
    auto kalt = Rechnen(Job({.querschnitt = "SHS300", .zustand = "Z1"}), {.N = -200}, fehler);
    EXPECT_EQ(kalt->Stab.Klasse, 4);
    EXPECT_NEAR(kalt->Stab.Aeff, 45.9186, 45.9186 * 1e-4);
}

// Blocks written once per call: after T12 at level 3, T13 has no class, modulus or reduction-factor items and none
// of their rows, but its shear-area row; after T3, T4 has no S items and no HilfeInfo.
TEST(BrandTabellen, EinmalBloecke)
{
    std::string fehler;
    const std::string text = Text({}, {.N = -300, .V2 = 4, .V3 = 5, .M2 = 2000, .M3 = 500}, fehler);
    const auto tabelle = [&text](const char* name) {
        const std::size_t a = text.find(std::string("<Erg Name='") + name + "'");
        return a == std::string::npos ? std::string() : text.substr(a, text.find("</Erg>", a) - a);
    };
    const std::string t12 = tabelle("T12"), t13 = tabelle("T13"), t3 = tabelle("T3"), t4 = tabelle("T4");
    ASSERT_FALSE(t13.empty()) << text;
    EXPECT_NE(t12.find("Klasse = 1; "), std::string::npos);
    EXPECT_NE(t12.find("k<T>y,</T><SZ><T>Theta</T></SZ> = 0.6250; "), std::string::npos);
    for (const char* ohne : {"Klasse = ", "W<T>pl,2</T>", "k<T>y,</T><SZ><T>Theta</T></SZ> = ", "einwirkendes Moment",
                             "M<T>V,,fi,Rd</T>", "Abminderungsfaktoren", "plastisches Widerstandsmoment"})
        EXPECT_EQ(t13.find(ohne), std::string::npos) << ohne;
    EXPECT_NE(t13.find("<Sp1>A<T>v</T></Sp1><Sp2>wirksame Schubfläche</Sp2>"), std::string::npos);
    EXPECT_EQ(t13.find("<HilfeFormel>"), std::string::npos);
    EXPECT_NE(t3.find("<SZ>S</SZ><T>2</T> = "), std::string::npos);
    EXPECT_NE(t3.find("<HilfeInfo>"), std::string::npos);
    EXPECT_EQ(t4.find("<SZ>S</SZ><T>2</T> = "), std::string::npos) << t4;
    EXPECT_EQ(t4.find("<HilfeInfo>"), std::string::npos);
    EXPECT_NE(t4.find("V<T>3,fi,Rd</T> = "), std::string::npos);
}

}  // namespace
