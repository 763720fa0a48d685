// The shear and torsion tables: help blocks written once per call, the slab part's names and the torsion formulas.
#include "calc/ec2/tests/Ergebnistabellen.h"

#include <gtest/gtest.h>

using ergebnis::Anzahl;
using ergebnis::Element;
using ergebnis::Tabelle;

namespace {

void Torsion(EC2Bemessung& b)
{
    BemQuerschnitt& q = b.Querschnitt;
    q.TEd = 10;
    q.Torsionswerte->TRdc = 8;
    q.Torsionswerte->TRdmax = 40;
    q.Torsionswerte->TRds = 20;
    q.Torsionswerte->TRdl = 25;
    q.Torsionswerte->FaktorTRdc = 0.8;
    q.Torsionswerte->FaktorTRdmax = 4;
    q.Torsionswerte->FaktorTRds = 2;
    q.Torsionswerte->FaktorTRdl = 2.5;
    q.Torsionswerte->FaktorTorsionBuegel = 1.2;
    q.Torsionswerte->FaktorTorsionLaengs = 1.1;
    q.Torsionswerte->uk = 120;
}

TEST(Schubtabellen, HelpBlocksAppearOncePerCall)
{
    EC2Bemessung b = ergebnis::Schubbalken(3);
    const std::string t(b.QuerschnittToXML("Max"));
    EXPECT_NE(Tabelle(t, "T2").find("<HilfeInfo>"), std::string::npos) << t;
    EXPECT_NE(Tabelle(t, "T3").find("<HilfeInfo>"), std::string::npos);
    // T2 wrote the shear help and T3 the strut rows: T4 has none.
    EXPECT_EQ(Tabelle(t, "T4").find("<HilfeInfo>"), std::string::npos);
    EXPECT_EQ(Anzahl(t, "Winkel der Betondruckstrebe"), 1);
    // A second call writes them again.
    EXPECT_EQ(std::string(b.QuerschnittToXML("Max")), t);
}

TEST(Schubtabellen, WithoutShearHelpT4HelpsWithoutTheStrutRowsT3Wrote)
{
    EC2Bemessung b = ergebnis::Schubbalken(3);
    b.Schalter[EC2Bemessung::T2] = 1;
    const std::string t4 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T4");
    ASSERT_NE(t4.find("<HilfeInfo>"), std::string::npos) << t4;
    EXPECT_EQ(t4.find("Winkel der Betondruckstrebe"), std::string::npos);
    EXPECT_EQ(t4.find("kleinste Querschnittsbreite"), std::string::npos);
    EXPECT_NE(t4.find("Fläche der Querkraftbewehrung / m"), std::string::npos);
}

TEST(Schubtabellen, UtilisationsAndFormulas)
{
    EC2Bemessung b = ergebnis::Schubbalken(2);
    const std::string t(b.QuerschnittToXML("Max"));
    EXPECT_EQ(Element(Tabelle(t, "T2"), "Ausnutzung"), "0.00");
    // Each formula shows the shear of its own utilisation: the strut V = 120, the links the reduced V' = 110.
    EXPECT_EQ(Element(Tabelle(t, "T3"), "Ausnutzung"), "0.30");
    EXPECT_EQ(Element(Tabelle(t, "T3"), "Formel"), "120.00 / 400.00 =");
    EXPECT_EQ(Element(Tabelle(t, "T4"), "Ausnutzung"), "0.73");
    EXPECT_EQ(Element(Tabelle(t, "T4"), "Formel"), "110.00 / 150.00 =");
    // Without the links' factor the requirement is the minimum A_sw,min = 2.41 of the 5.00 provided.
    EXPECT_NE(Tabelle(t, "T4").find("<Aserf>2.41</Aserf><As>5.00</As>"), std::string::npos) << t;
}

TEST(Schubtabellen, TheRequirementIsTheLargerOfTheStaticsLinksAndTheMinimum)
{
    // Beam 30 wide, C25/30, B550 (the fixture): A_sw,min = 0.15 f_ctm / f_yd b_w (OENORM B 1992-1-1 9.2.2(5)) =
    // 0.15 * 0.2565 / 47.83 * 30 * 100 = 2.41 cm2/m; links of 1.5 cm2/m provided carry 0.5 of the statics' load.
    struct Fall {
        const char* was;
        double vorhanden, faktor;
        const char* anforderung;
    } faelle[] = {
        // needs 1.5 / 2 = 0.75 by the statics: the minimum 2.41 governs, not 2.41 / A_sv times the provided
        {"minimum governs", 1.5, 2.0, "<Aserf>2.41</Aserf><As>1.50</As>"},
        // needs 5.0 / 0.5 = 10.0: the statics govern
        {"statics govern", 5.0, 0.5, "<Aserf>10.00</Aserf><As>5.00</As>"},
        // nothing provided: the larger of the minimum and the statics' A_sv = 4.0 is asked for as an area
        {"no links", 0, 0.5, "<Aserf>4.00</Aserf><As>0.00</As>"},
    };
    for (const Fall& f : faelle) {
        EC2Bemessung b = ergebnis::Schubbalken(2);
        BemQuerschnitt& q = b.Querschnitt;
        q.asw2 = f.vorhanden;
        q.FaktorBuegel = f.faktor;
        b.LambdaSv = f.faktor;
        const std::string t4 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T4");
        EXPECT_NE(t4.find(f.anforderung), std::string::npos) << f.was << ": " << t4;
        EXPECT_NE(t4.find("<AsMin>2.41</AsMin>"), std::string::npos) << f.was << ": " << t4;
    }
}

TEST(Schubtabellen, SlabPartOfTheOlderPunchingMethodTakesItsOwnNamesAndLevels)
{
    EC2Bemessung b = ergebnis::Schubbalken(3);
    b.Textvorsatz = "Platte: ";
    b.Schalter[EC2Bemessung::T42] = 1;
    b.Schalter[EC2Bemessung::T43] = 2;
    b.Schalter[EC2Bemessung::T44] = 0;
    const std::string t(b.QuerschnittToXML("Max"));
    EXPECT_NE(t.find("<Erg Name='T42' Typ='Max'><Detailstufe>1</Detailstufe>"), std::string::npos) << t;
    EXPECT_NE(t.find("<Erg Name='T43' Typ='Max'><Detailstufe>2</Detailstufe>"), std::string::npos);
    EXPECT_EQ(t.find("'T44'"), std::string::npos);
    EXPECT_EQ(t.find("'T2'"), std::string::npos);
    EXPECT_NE(Tabelle(t, "T43").find("<Formel>Platte: 120.00 / 400.00 =</Formel>"), std::string::npos);
    EXPECT_NE(Tabelle(t, "T43").find("<AusBewehrungen><Bewehrung Name='B1'><Anzahl>1</Anzahl>"), std::string::npos);
    EXPECT_EQ(b.Schalter[EC2Bemessung::T2], 1);
    EXPECT_EQ(b.Schalter[EC2Bemessung::T3], 2);
    EXPECT_EQ(b.Schalter[EC2Bemessung::T4], 0);
}

TEST(Torsionstabellen, SharedLinesOnlyInTheFirstTableThatWritesThem)
{
    EC2Bemessung b = ergebnis::Schubbalken(3);
    Torsion(b);
    const std::string t(b.QuerschnittToXML("Max"));
    const std::string t7 = Tabelle(t, "T7");
    const std::string t8 = Tabelle(t, "T8");
    EXPECT_NE(t7.find("T<T>Rd,s</T> = 20.00 kNm; "), std::string::npos) << t7;
    EXPECT_EQ(t8.find("T<T>Ed</T>"), std::string::npos) << t8;
    EXPECT_EQ(t8.find("T<T>Rd,sl</T>"), std::string::npos);
    EXPECT_EQ(Anzahl(t, "A<T>k</T> = "), 1);
    EXPECT_EQ(Anzahl(t, "Einwirkendes Torsionsmoment"), 1);
    EXPECT_EQ(Anzahl(t, "<Text>Torsion u. Querkraft</Text>"), 1);
}

TEST(Torsionstabellen, CrackedTorsionTableShowsOnlyItsUtilisationWhenLinksAreNeeded)
{
    EC2Bemessung b = ergebnis::Schubbalken(3);
    Torsion(b);
    std::string t5 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T5");
    EXPECT_EQ(t5, "<Erg Name='T5' Typ='Max'><Detailstufe>3</Detailstufe><Ausnutzung>1.25</Ausnutzung></Erg>");
    b.Querschnitt.Torsionswerte->FaktorTRdc = 0.995;
    b.Querschnitt.Torsionswerte->FaktorTRds = 0;
    t5 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T5");
    EXPECT_EQ(Element(t5, "Formel"), "10.00 / 8.00 =");
    b.Querschnitt.Torsionswerte->FaktorTRdc = 0.8;
    t5 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T5");
    EXPECT_EQ(Element(t5, "Formel"), "10.00 / 8.00 = 1.25");
}

TEST(Torsionstabellen, LinkInteractionRequestsAtEveryLevelLongitudinalFromLevelTwo)
{
    EC2Bemessung b = ergebnis::Schubbalken(1);
    Torsion(b);
    const std::string t(b.QuerschnittToXML("Max"));
    EXPECT_NE(Tabelle(t, "T11").find("<AusBewehrungen><Bewehrung Name='B1' Typ='Schub'"), std::string::npos) << t;
    EXPECT_EQ(Tabelle(t, "T12").find("<AusBewehrungen>"), std::string::npos);
    b.Schalter[EC2Bemessung::T12] = 2;
    const std::string t12 = Tabelle(std::string(b.QuerschnittToXML("Max")), "T12");
    EXPECT_LT(t12.find("<AusBewehrungen>"), t12.find("<Formel>"));
    EXPECT_EQ(Element(t12, "Formel"), "0.400 + 0.000 =");
}

}  // namespace
