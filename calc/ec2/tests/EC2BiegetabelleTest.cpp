// The bending table T1: interaction formulas, units, plain foundations and the order of the section tables.
#include "calc/ec2/tests/Ergebnistabellen.h"

#include <gtest/gtest.h>

using ergebnis::Anzahl;
using ergebnis::Element;
using ergebnis::Tabelle;

namespace {

// One row of the formula test: design moments about both axes, their resistances, the axial force
// with its resistance, and the expected text. The rows are filled by position, so the order of the
// fields must not change.
struct Biegefall {
    const char* name;
    double m2, m3, m2Rd, m3Rd, n, nRd;
    const char* formel;
};

class Biegeformel : public testing::TestWithParam<Biegefall> { };

// Moments are printed as magnitudes. With two moments the sign between the squares tells whether
// they act in the same sense: -12 and -5 give a plus, -12 and 5 a minus. With an axial force its
// own sign is shown, so -300 gives 10.00-300.00 and 50 gives 10.00+50.00.
TEST_P(Biegeformel, InteractionTextOfTheDesignForcesOverTheResistances)
{
    const Biegefall& f = GetParam();
    EC2Bemessung b = ergebnis::Balken();
    // Level 2 is enough for the formula; at level 1 it is left out, as the next test shows.
    b.Schalter[EC2Bemessung::T1] = 2;
    b.LambdaFtd = b.LambdaM = 1.25;
    b.M2Ed = f.m2;
    b.M3Ed = f.m3;
    b.M2Rd = f.m2Rd;
    b.M3Rd = f.m3Rd;
    b.Querschnitt.N = f.n;
    b.NRd = f.nRd;
    const std::string t1 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T1");
    EXPECT_EQ(Element(t1, "Formel"), f.formel);
}

// \xB2 is the superscript two in Latin-1. A hex escape swallows every hex digit after it, so the
// text works only because +, - or a bracket follows. The row names become test names, for which
// GoogleTest wants unique ones of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    T1, Biegeformel,
    testing::Values(Biegefall {"zweiachsig", -12, -5, -20, -8, 0, 0,
                               "(<SZ>wurzel</SZ>12.00\xB2+5.00\xB2) / (<SZ>wurzel</SZ>20.00\xB2+8.00\xB2)"},
                    Biegefall {"druck", -10, 0, -25, 0, -300, -900, "(10.00-300.00) / (25.00-900.00)"},
                    Biegefall {"zug", -10, 0, -25, 0, 50, 120, "(10.00+50.00) / (25.00+120.00)"},
                    Biegefall {"gegenlaeufig", -12, 5, -20, 8, 0, 0,
                               "(<SZ>wurzel</SZ>12.00\xB2-5.00\xB2) / (<SZ>wurzel</SZ>20.00\xB2-8.00\xB2)"}),
    [](const auto& info) { return info.param.name; });

// The shown utilisation is 1 / 2.0 = 0.5000. The Auswertung attribute adds a thousandth of the
// bending-alone value: 1 / 4.0 = 0.25, so 0.5 + 0.00025 = 0.500250. Equal utilisations can thus
// still be ranked by bending.
TEST(Biegetabelle, UtilisationCarriesTheBendingAloneFactorInItsEvaluationValue)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1] = 1;
    b.LambdaFtd = 2.0;
    b.LambdaM = 4.0;
    const std::string t1 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T1");
    EXPECT_NE(t1.find("<Ausnutzung Auswertung='0.500250'>0.5000</Ausnutzung>"), std::string::npos) << t1;
    EXPECT_NE(t1.find("<Erg Name='T1' Typ='Max'><Detailstufe>1</Detailstufe><AsMin>0.00</AsMin><AsMax>0.00</AsMax>"),
              std::string::npos);
    EXPECT_EQ(t1.find("<Formel>"), std::string::npos);
}

// For a slab the moment and the steel area refer to one metre of width, so both units end in /m.
// The moment of -30 is printed without its sign.
TEST(Biegetabelle, SlabPrintsPerMetreUnits)
{
    EC2Bemessung b = ergebnis::Balken();
    b.QuerschnittTyp = "Platte";
    b.Bauteil = "Platte";
    b.Schalter[EC2Bemessung::T1] = 3;
    b.LambdaFtd = b.LambdaM = 1.5;
    b.M2Ed = b.M2Rd = -30;
    b.AsErf = {4.0, 0, 0, 0, 0, 0};
    const std::string t1 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T1");
    EXPECT_NE(t1.find("M<T>2,Ed</T> = 30.00 kNm/m; "), std::string::npos) << t1;
    EXPECT_NE(t1.find("A<T>s1</T> = 4.00 cm<H>2</H>/m; "), std::string::npos);
}

TEST(Biegetabelle, PlainFoundationUnderUniformAndEccentricSoilPressure)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Streifenfundament";
    b.Querschnitt.Unbewehrt = 1;
    b.Querschnitt.Bewehrung.Aendern().Gruppen.clear();
    b.Querschnitt.hF = 60;
    b.Querschnitt.Ueberstand = 40;
    // Equal pressures at both ends select the uniform case with formula (12.13); the unequal pair
    // set further down selects the eccentric one.
    b.Querschnitt.Bodenpressung1 = b.Querschnitt.Bodenpressung2 = 0.02;
    b.Schalter[EC2Bemessung::T1] = 3;
    b.LambdaFtd = b.LambdaM = 1.2;
    // f_ctd of the law without tension branch is 0: the test reads the texts, not the value.
    std::string t1 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T1");
    EXPECT_NE(t1.find("<Text>Unbewehrtes Fundament Abschnitt (12.9.3)</Text>"), std::string::npos) << t1;
    EXPECT_NE(t1.find("h<T>F</T> = 60.0 cm; a = 40.0 cm; <SZ>sigma</SZ><T>gd</T> = 0.020 kN/cm<H>2</H>; "),
              std::string::npos);
    EXPECT_NE(t1.find("Normformel (12.13)"), std::string::npos);
    // A plain foundation has no bars, so the table must not offer a minimum steel area.
    EXPECT_EQ(t1.find("<AsMin>"), std::string::npos);

    b.Querschnitt.Bodenpressung1 = 0.03;
    b.M2Ed = -5;
    t1 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T1");
    EXPECT_NE(t1.find("<Text>Exzentrisch belastetes unbewehrtes Fundament</Text>"), std::string::npos) << t1;
    // 5 / (0.85 * 60² / 6) = 0.0098
    EXPECT_NE(t1.find("<Formel>0.010 / "), std::string::npos);
    // The modulus is that of a strip 100 cm wide with reduced depth: 100 * 0.85 * 60² / 6 = 51000.
    // The moment of 5 kNm is 500 kNcm, and 500 / 51000 gives the 0.010 above.
    EXPECT_NE(t1.find("W<T>2,eff</T> = 51000.00 cm\xB3; "), std::string::npos);
}

// The same record is printed three times with only the member type and its inputs changed, so the
// steps build on each other. For the beam 0.75 * 20 = 15 is below the cap of 25, for the column 12
// * 2.0 = 24 is the least of 24, 30 and 25.
TEST(Biegetabelle, LinkSpacingOfBeamsAndColumnsButNotOfWalls)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1] = 2;
    b.LambdaFtd = b.LambdaM = 1.5;
    b.Querschnitt.d = 20;
    // min(0.75 * 20 * 1, 25)
    EXPECT_EQ(Element(std::string(b.QuerschnittToXML("Max")), "sMaxSchub"), "15.00");
    b.Bauteil = "Stütze";
    b.Querschnitt.Beton.Aendern().Umriss();
    // min(12 * 2.0, min(30, 50), 25)
    EXPECT_EQ(Element(std::string(b.QuerschnittToXML("Max")), "sMaxSchub"), "24.00");
    b.Bauteil = "Wand";
    EXPECT_EQ(Element(std::string(b.QuerschnittToXML("Max")), "sMaxSchub"), "");
}

// No bending factor is set here, which is what keeps T1 out although all switches ask for full
// detail.
TEST(Querschnittstabellen, WithoutBendingResultOnlyShearAndTorsionFollow)
{
    EC2Bemessung b = ergebnis::Balken();
    for (int& s : b.Schalter)
        s = 3;
    b.Querschnitt.LambdaE = 1.0;
    b.Querschnitt.FaktorVRdc = 2.0;
    b.Querschnitt.TEd = 5;
    b.Querschnitt.Torsionswerte->FaktorTRdc = 2.0;
    b.AsVorh = {6.28, 0, 0, 0, 0, 0};
    const std::string t(b.QuerschnittToXML("Max"));
    // The search text has no closing quote after T1, so it also matches T1_01 and its siblings:
    // the detailing tables must be missing too.
    EXPECT_EQ(Anzahl(t, "<Erg Name='T1"), 0) << t;
    EXPECT_EQ(Anzahl(t, "<Erg Name='T2'"), 1);
    EXPECT_EQ(Anzahl(t, "<Erg Name='T5'"), 1);
    // A zero that comes from a negated value must not be printed with a minus sign.
    EXPECT_EQ(t.find("-0.00"), std::string::npos);
}

TEST(Querschnittstabellen, ReinforcedBeamWritesTheDetailingTablesInTheirOrder)
{
    EC2Bemessung b = ergebnis::Balken();
    for (int& s : b.Schalter)
        s = 1;
    b.LambdaFtd = b.LambdaM = 1.5;
    b.Querschnitt.N = -100;
    b.rhoMax = 4;
    b.AsVorh = {6.28, 0, 0, 0, 0, 0};
    b.rAnfang = b.rEnde = 9999;
    b.bV3 = 30;
    const std::string t(b.QuerschnittToXML("Max"));
    // The names carry their quotes, so 'T1' cannot match inside 'T1_01' and each search finds its
    // own table.
    const char* folge[] = {"'T1'", "'T1_01'", "'T1_02'", "'T1_03'", "'T1_08'", "'T1_09'", "'T4_01'"};
    std::size_t bei = 0;
    for (const char* name : folge) {
        const std::size_t hier = t.find(std::string("<Erg Name=") + name);
        // Has to stop the test: a missing table would otherwise give npos as the position, and the
        // next table would fail the order check for the wrong reason.
        ASSERT_NE(hier, std::string::npos) << name;
        EXPECT_GE(hier, bei) << name;
        bei = hier;
    }
    EXPECT_EQ(t.find("'T1_05'"), std::string::npos);
    EXPECT_NE(Tabelle(t, "T1_08").find("<Ausnutzung>0.00</Ausnutzung>"), std::string::npos);
}

}  // namespace
