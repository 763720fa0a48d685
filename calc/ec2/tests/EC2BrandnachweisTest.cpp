// Fire resistance by tabulated data: the tables T17_1 to T17_5 against rows of EN 1992-1-2.
#include "calc/ec2/tests/Ergebnistabellen.h"

#include <gtest/gtest.h>

using ergebnis::Element;
using ergebnis::Tabelle;

namespace {

// EN 1992-1-2 Table 5.5, simply supported beams, R 60: b_min / a in mm.
BrandDauer BalkenR60()
{
    BrandDauer d;
    d.Zeit = 60;
    d.LastNiveaus = {{{{120, 40, 0}, {160, 35, 0}, {200, 30, 0}, {300, 25, 0}}, 0.7}};
    return d;
}

// EN 1992-1-2 Table 5.8, one-way slab, R 60: h_s 80 mm, a 20 mm.
BrandDauer PlatteR60()
{
    BrandDauer d;
    d.Zeit = 60;
    d.LastNiveaus = {{{{80, 20, 0}}, 0.7}};
    return d;
}

// A 20 x 50 beam exposed on three sides, bars 3.5 cm from the bottom and 4 cm from the sides.
EC2Bemessung Brandbalken()
{
    EC2Bemessung b = ergebnis::Balken();
    for (int& s : b.Schalter)
        s = 3;
    b.Brandauswahl.Aendern().Brandschutz = 60;
    b.Brandauswahl.Aendern().Brand = BalkenR60();
    b.Brandauswahl.Aendern().Brand.b = 20;
    b.Brandauswahl.Aendern().Brand.Ac = 1000;
    b.Brandauswahl.Aendern().Brand.Beflammt = {true, true, true, true};
    // Right, left, bottom, top.
    b.Querschnitt.aMittel = {4.0, 4.0, 3.5, 0};
    b.Querschnitt.aRand = {4.0, 4.0, 7.0, 0};
    b.Querschnitt.Mx = -50;
    b.M2Rd = -100;
    b.Brandauswahl.Aendern().BrandGurt = PlatteR60();
    b.Brandauswahl.Aendern().BrandGurt.b = 10;
    b.Brandauswahl.Aendern().BrandGurt.Beflammt = {true, false, false, false};
    return b;
}

TEST(Brandnachweis, BeamAgainstTheTabulatedRows)
{
    EC2Bemessung b = Brandbalken();
    const std::string t(b.BrandToXML("Max"));
    const std::string t1 = Tabelle(t, "T17_1");
    // a = 35 mm needs b_min = 160 mm; b = 200 mm needs a_min = 30 mm.
    EXPECT_EQ(Element(t1, "Ausnutzung"), "0.8000") << t;
    EXPECT_EQ(Element(t1, "Formel"), "16.00 / 20.00 =");
    EXPECT_NE(t1.find("<Erg Name='T17_1' Typ='Max'>"), std::string::npos);
    const std::string t2 = Tabelle(t, "T17_2");
    EXPECT_EQ(Element(t2, "Ausnutzung"), "0.8571");
    EXPECT_EQ(Element(t2, "Formel"), "3.00 / 3.50 =");
    // An edge axis distance of exactly 7 cm asks for surface reinforcement.
    EXPECT_NE(t2.find("Oberflächenbewehrung ist einzubauen"), std::string::npos);
    EXPECT_EQ(Tabelle(t, "T17_3"), "");
    // A_c,min = 2 * 16² = 512 cm² below 1000 cm².
    const std::string t4 = Tabelle(t, "T17_4");
    EXPECT_NE(t4.find("<Ausnutzung Virtuell='2' Auswertung='0.010000'>0.0100</Ausnutzung><Formel>eingehalten</Formel>"),
              std::string::npos)
        << t4;
    const std::string t5 = Tabelle(t, "T17_5");
    EXPECT_EQ(Element(t5, "Ausnutzung"), "0.8000") << t;
    EXPECT_EQ(Element(t5, "Formel"), "8.00 / 10.00 =");
}

TEST(Brandnachweis, WithoutBarsOnlyAWidthFreeOfTheAxisDistanceIsChecked)
{
    const struct {
        const char* fall;
        BrandDauer zeilen;
        const char* t17_1;
    } faelle[] = {
        // Table 5.5 ties b_min to a: the member without bars would read 120 mm (a = 40 mm) for any bars.
        {"Balken", BalkenR60(), ""},
        // Table 5.8 has one h_s for every a: 80 mm of 200 mm.
        {"Platte", PlatteR60(), "0.4000"},
    };
    for (const auto& f : faelle) {
        EC2Bemessung b = Brandbalken();
        b.Brandauswahl.Aendern().Brand.LastNiveaus = f.zeilen.LastNiveaus;
        b.Querschnitt.aMittel = {};
        const std::string t(b.BrandToXML("Max"));
        EXPECT_EQ(Element(Tabelle(t, "T17_1"), "Ausnutzung"), f.t17_1) << f.fall << ": " << t;
        EXPECT_EQ(Tabelle(t, "T17_2"), "") << f.fall;
        // The beam rule A_c,min = 2 b_min^2 needs the same b_min.
        EXPECT_EQ(Tabelle(t, "T17_4").find("A<T>c,min</T>") != std::string::npos, *f.t17_1 != 0) << f.fall;
        // The flange rows (one row) stay checked.
        EXPECT_EQ(Element(Tabelle(t, "T17_5"), "Ausnutzung"), "0.8000") << f.fall;
    }
}

TEST(Brandnachweis, NoExposedSideWritesNothing)
{
    EC2Bemessung b = Brandbalken();
    b.Brandauswahl.Aendern().Brand.Beflammt = {};
    EXPECT_EQ(std::string(b.BrandToXML("Max")), "");
}

TEST(Brandnachweis, OutsideTheTablesIsNotVerifiable)
{
    EC2Bemessung b = Brandbalken();
    b.Querschnitt.Mx = -85;
    std::string t(b.BrandToXML("Max"));
    EXPECT_EQ(Element(t, "Ausnutzung"), "9999") << t;
    EXPECT_NE(t.find("0.85"), std::string::npos);
    EXPECT_EQ(Tabelle(t, "T17_2"), "");

    b = Brandbalken();
    b.Brandauswahl.Aendern().Brand = {};
    b.Brandauswahl.Aendern().BrandFehler = "Keine Werte für R 240";
    t = b.BrandToXML("Max");
    EXPECT_EQ(Element(t, "Ausnutzung"), "9999") << t;
    EXPECT_NE(t.find("Keine Werte für R 240"), std::string::npos);
    b.Brandauswahl.Aendern().Brandschutz = 0;
    EXPECT_EQ(std::string(b.BrandToXML("Max")), "");
}

TEST(Brandnachweis, HighStrengthConcreteBreaksTheRules)
{
    EC2Bemessung b = Brandbalken();
    // C55/67: f_ctk,0.05 = 3.0 MPa.
    b.Querschnitt.Beton.Aendern().Teile.front().Material.fctk005 = 0.30;
    const std::string t4 = Tabelle(std::string(b.BrandToXML("Max")), "T17_4");
    EXPECT_NE(
        t4.find("<Ausnutzung Virtuell='2' Auswertung='1.010000'>1.0100</Ausnutzung><Formel>nicht eingehalten</Formel>"),
        std::string::npos)
        << t4;
    EXPECT_NE(t4.find("Hochfester Beton; "), std::string::npos);
}

TEST(Brandnachweis, ColumnBucklingLengthInFire)
{
    const std::pair<double, const char*> faelle[] = {{400, "eingehalten"}, {450, "nicht eingehalten"}};
    for (const auto& [lk, formel] : faelle) {
        EC2Bemessung b = Brandbalken();
        b.Bauteil = "Stütze";
        b.Querschnitt.N = -500;
        b.NRd = -1000;
        b.Querschnitt.Ausmitte->e1 = {1, 1};
        // R 60: 0.7 l_k against 300 cm.
        b.Querschnitt.l01 = b.Querschnitt.l02 = lk;
        const std::string t(b.BrandToXML("Max"));
        EXPECT_EQ(Element(Tabelle(t, "T17_4"), "Formel"), formel) << lk;
        EXPECT_NE(Tabelle(t, "T17_1").find("<SZ>mu</SZ><T>fi</T> = 0.50 ; "), std::string::npos) << t;
    }
}

}  // namespace
