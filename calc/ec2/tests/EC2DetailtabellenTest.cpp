// The detailing tables: minimum and maximum reinforcement, walls, slenderness, eccentricity,
// bar-end anchorage and minimum links.
#include "calc/ec2/tests/Ergebnistabellen.h"

#include <gtest/gtest.h>

using ergebnis::Element;

namespace {

// A column with round values for hand calculation: gamma 1.0 and f_k 43.5 give f_yd = 43.5 kN/cm²,
// and A_c is 900 cm². Each table is switched to level 3.
EC2Bemessung Stuetze()
{
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Stütze";
    BewGruppe& g = b.Querschnitt.Bewehrung.Aendern().Gruppen.front();
    g.Material.Gamma = 1.0;
    g.Material.Arbeitslinien.front().fk = 43.5;
    b.Querschnitt.Ac = 900;
    for (int& s : b.Schalter)
        s = 3;
    return b;
}

// The expected values are strings because they are compared with the rounded text of the XML, not
// with numbers.
struct Stuetzenfall {
    double N;
    double AsVorh;
    const char* AsMin;
    const char* Ausnutzung;
};

// At -1000 kN the force governs: 0.13 * 1000 / 43.5 = 2.99 against 0.0026 * 900 = 2.34. At -200 kN
// the force gives only 0.60, so 2.34 governs. Both provided areas are twice the minimum, hence
// 0.50. Without an axial force neither term applies, and even the area term must not appear.
TEST(MindestbewehrungStuetze, ColumnRuleOfTheAxialForce)
{
    // max(0.13 * |N| / f_yd, 0.0026 * A_c) of EN 1992-1-1 9.5.2(2) with the Austrian annex.
    const Stuetzenfall faelle[] = {{-1000, 5.98, "2.99", "0.50"},
                                   {-200, 4.68, "2.34", "0.50"},
                                   {0, 4.0, "0.00", "0.00"}};
    for (const Stuetzenfall& f : faelle) {
        EC2Bemessung b = Stuetze();
        b.Querschnitt.N = f.N;
        b.AsVorh = {f.AsVorh, 0, 0, 0, 0, 0};
        const std::string t(b.MindestbewehrungStuetzeToXML());
        EXPECT_NE(t.find(std::string("<AsMinStütze>") + f.AsMin + "</AsMinStütze>"), std::string::npos) << t;
        EXPECT_EQ(Element(t, "Ausnutzung"), f.Ausnutzung) << f.N;
        // The minimum is written a second time as the first entry of Linien, and both places must
        // agree.
        EXPECT_NE(t.find(std::string("<Linien><AsMinStütze>") + f.AsMin), std::string::npos);
    }
}

TEST(Mindestbewehrung, BeamRuleWithTheWebWidthOfTBeamsBentAboutTheirMainAxis)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1_01] = 3;
    // The type name is what makes the rule use bw1. Web 30 and flange 100 are far apart so that
    // the written b_t shows which one was taken.
    b.QuerschnittTyp = "Plattenbalken";
    b.Querschnitt.bw1 = 30;
    b.Querschnitt.Breite1 = 100;
    b.Querschnitt.d = 50;
    b.AsVorh = {6.28, 0, 0, 0, 0, 0};
    // C25/30, f_ctm = 0.3 * 25^(2/3) = 2.565 MPa: max(0.26 * 0.2565 / 55 * 30 * 50, 0.0013 * 30 * 50) =
    // max(1.82, 1.95).
    std::string t(b.MindestbewehrungToXML());
    EXPECT_EQ(Element(t, "AsMin"), "1.95") << t;
    EXPECT_NE(t.find("b<T>t</T> = 30.0 cm; "), std::string::npos);
    // With an inclined neutral axis the web is no longer the width of the tension zone, so the
    // rule switches to Breite1.
    b.Querschnitt.NulllinieWinkel = 15;
    t = b.MindestbewehrungToXML();
    EXPECT_NE(t.find("b<T>t</T> = 100.0 cm; "), std::string::npos);
    // A positive first-order moment writes the minimum negated, formula and Info keep it positive.
    b.Querschnitt.NulllinieWinkel = 0;
    b.Querschnitt.Mx = 10;
    t = b.MindestbewehrungToXML();
    EXPECT_EQ(Element(t, "AsMin"), "-1.95");
    // The provided 6.28 is the first entry of AsVorh; the sign of the moment touches only the
    // AsMin element.
    EXPECT_EQ(Element(t, "Formel"), "1.95 / 6.28 =");
}

TEST(Mindestbewehrung, WithoutProvidedTensionSteelTheRuleIsNotComputableAndRequested)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1_01] = 2;
    // No section type is set here, so Breite1 is the width: 0.0013 * 30 * 50 = 1.95.
    b.Querschnitt.Breite1 = 30;
    b.Querschnitt.d = 50;
    Stabgruppe g;
    g.Name = "N1";
    g.Kategorie = 2;
    g.Anzahl = 2;
    b.Querschnitt.Zusammenfassung.Aendern() = {g};
    const std::string t(b.MindestbewehrungToXML());
    // There is no provided area to divide by, so 9999 marks the ratio as not computable. The
    // minimum is still written, and Wahl='ja' requests the steel.
    EXPECT_EQ(Element(t, "Ausnutzung"), "9999") << t;
    EXPECT_EQ(Element(t, "AsMin"), "1.95");
    EXPECT_NE(t.find("Wahl='ja'"), std::string::npos);
}

TEST(Mindestbewehrung, ACompressedColumnOrWallWithoutTensionBarsHoldsOnlyItsLevel)
{
    // The axial force has to be compressive and the member a column or wall for the rule to be
    // dropped; one condition alone is not enough, as the last two cases show.
    const struct {
        const char* bauteil;
        double N;
        bool nurStufe;
    } faelle[] = {
        {"Stütze", -1530, true},
        {"Wand", -700, true},
        {"Schnittkraft-Stütze", -100, true},
        // Under tension, and in a beam, the missing tension steel is requested as before.
        {"Stütze", 50, false},
        {"Träger", -100, false},
    };
    for (const auto& f : faelle) {
        EC2Bemessung b = ergebnis::Balken();
        b.Bauteil = f.bauteil;
        b.Schalter[EC2Bemessung::T1_01] = 3;
        b.Querschnitt.N = f.N;
        // The bars sit in the fourth entry only. The first entry, which the minimum rule divides
        // by, stays 0.
        b.AsVorh = {0, 0, 0, 12.57, 0, 0};
        const std::string t(b.MindestbewehrungToXML());
        // The comparison covers the whole string, so that no utilisation, neither 9999 nor a
        // passing 0.00, can slip in beside the level.
        if (f.nurStufe)
            EXPECT_EQ(t, "<Erg Name='T1_01'><Detailstufe>3</Detailstufe></Erg>") << f.bauteil;
        else
            EXPECT_EQ(Element(t, "Ausnutzung"), "9999") << f.bauteil << " " << t;
    }
}

TEST(Wandbewehrung, VerticalAndHorizontalMinimumPerFace)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Wand";
    b.Querschnitt.Ac = 2000;
    b.Schalter[EC2Bemessung::T1_04] = b.Schalter[EC2Bemessung::T1_05] = 2;
    BewGruppe& g = b.Querschnitt.Bewehrung.Aendern().Gruppen.front();
    // The sign of y assigns a bar to a face: negative belongs to WandseiteNegativ, positive to
    // WandseitePositiv.
    g.Staebe[0].y = -8;
    g.Staebe[1].y = 8;
    g.Staebe[0].Asv = g.Staebe[1].Asv = 3.0;
    g.Staebe[0].Name = "links";
    g.Staebe[1].Name = "rechts";
    b.Querschnitt.WandseiteNegativ = {"HL", 1.5};
    b.Querschnitt.WandseitePositiv = {"HR", 1.5};
    // 0.002 * 2000 vertical, half of it per face; 0.001 * 2000 horizontal per face.
    const std::string v(b.MindestbewehrungWandToXML());
    EXPECT_EQ(Element(v, "AsMinStütze"), "4.00") << v;
    EXPECT_EQ(Element(v, "AsMinWand"), "2.00");
    // 2.00 required per face against 3.00 provided gives 0.67.
    EXPECT_EQ(Element(v, "Ausnutzung"), "0.67");
    // The vertical request reads 2.01, not 2.00: it equals the rounded utilisation times the
    // provided area, 0.67 * 3.00. The bars suffice, so Wahl stays 'nein'.
    EXPECT_NE(v.find("<Bewehrung Name='links' Typ='Biegung' Wahl='nein'><Aserf>2.01</Aserf><As>3.00</As>"),
              std::string::npos);
    const std::string h(b.HorizontalbewehrungWandToXML());
    EXPECT_EQ(Element(h, "AsMinHWand"), "2.00") << h;
    // 2.00 / 1.50 = 1.33 exceeds 1, so the horizontal item is requested with Wahl='ja'.
    EXPECT_EQ(Element(h, "Ausnutzung"), "1.33");
    EXPECT_NE(h.find("<Bewehrung Name='HL' Typ='WandHorizontal' Wahl='ja'><Aserf>2.00</Aserf><As>1.50</As>"),
              std::string::npos);
}

TEST(Wandbewehrung, AFaceWithoutVerticalBarsFailsTheVerticalMinimum)
{
    // A_c = 2000 cm2: A_s,v,min = 0.002 A_c = 4.00, 2.00 per face (EN 1992-1-1 9.6.2(1)); 3.0 on the left,
    // nothing on the right: the weaker face holds nothing, so the table fails (it read 0.00 and passed).
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Wand";
    b.Querschnitt.Ac = 2000;
    b.Schalter[EC2Bemessung::T1_05] = 2;
    BewGruppe& g = b.Querschnitt.Bewehrung.Aendern().Gruppen.front();
    // Dropping the second bar leaves the positive face empty, while the total of 3.0 still looks
    // like steel in the wall.
    g.Staebe.resize(1);
    g.Staebe[0].y = -8;
    g.Staebe[0].Asv = 3.0;
    const std::string v(b.MindestbewehrungWandToXML());
    EXPECT_EQ(Element(v, "AsMinWand"), "2.00") << v;
    EXPECT_EQ(Element(v, "Ausnutzung"), "9999") << v;
}

TEST(Wandbewehrung, HorizontalMinimumFollowsTheVerticalBarsAndFailsWithoutBars)
{
    // Wall 20 cm, A_c = 2000 cm2 per metre: each face max(0.001 A_c, 0.25 A_s,v of the stronger face)
    // (EN 1992-1-1 9.6.3(1)), against the weaker face's horizontal bars.
    struct Fall {
        // Areas per face. Both faces get the same horizontal area, so the differing vertical areas
        // alone show which face sets the minimum.
        double vertikalLinks, vertikalRechts, horizontal;
        const char* minimum;
        const char* ausnutzung;
        const char* anforderung;
    } faelle[] = {
        {3, 3, 2.513, "2.00", "0.80", "Wahl='nein'><Aserf>2.00</Aserf><As>2.51</As>"},
        // 12 cm2 per face (1.2 % in all): 0.25 * 12 = 3.0 outranks 0.001 A_c = 2.0
        {12, 12, 2.513, "3.00", "1.19", "Wahl='ja'><Aserf>3.00</Aserf><As>2.51</As>"},
        {12, 4, 2.513, "3.00", "1.19", "Wahl='ja'><Aserf>3.00</Aserf><As>2.51</As>"},
        // no horizontal bars: the table fails and asks for the minimum
        {3, 3, 0, "2.00", "9999", "Wahl='ja'><Aserf>2.00</Aserf><As>0.00</As>"},
    };
    for (const Fall& f : faelle) {
        EC2Bemessung b = ergebnis::Balken();
        b.Bauteil = "Wand";
        b.Querschnitt.Ac = 2000;
        b.Schalter[EC2Bemessung::T1_04] = 2;
        BewGruppe& g = b.Querschnitt.Bewehrung.Aendern().Gruppen.front();
        g.Staebe.resize(2);
        g.Staebe[0].y = -8;
        g.Staebe[1].y = 8;
        g.Staebe[0].Asv = f.vertikalLinks;
        g.Staebe[1].Asv = f.vertikalRechts;
        b.Querschnitt.WandseiteNegativ = {"HL", f.horizontal};
        b.Querschnitt.WandseitePositiv = {"HR", f.horizontal};
        const std::string h(b.HorizontalbewehrungWandToXML());
        EXPECT_EQ(Element(h, "AsMinHWand"), f.minimum) << h;
        EXPECT_EQ(Element(h, "Ausnutzung"), f.ausnutzung) << h;
        EXPECT_NE(h.find("<Bewehrung Name='HL' Typ='WandHorizontal' " + std::string(f.anforderung)), std::string::npos)
            << h;
    }
    // A wall whose faces have no horizontal item fails without asking an item for more.
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Wand";
    b.Querschnitt.Ac = 2000;
    b.Schalter[EC2Bemessung::T1_04] = 2;
    const std::string h(b.HorizontalbewehrungWandToXML());
    EXPECT_EQ(Element(h, "Ausnutzung"), "9999") << h;
    // The space after the name keeps longer element names with the same beginning out of the
    // search.
    EXPECT_EQ(h.find("<Bewehrung "), std::string::npos) << h;
}

TEST(Maximalbewehrung, ReinforcedLimitWritesItsPercentSign)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1_03] = 3;
    // rhoMax is a percentage of the concrete area: 4 % of 1500 cm² is 60.00. The first and fourth
    // entries of AsVorh count together, so (30 + 15) / 60 = 0.75.
    b.rhoMax = 4;
    b.AsVorh = {30, 0, 0, 15, 0, 0};
    const std::string t(b.MaximalbewehrungToXML());
    EXPECT_EQ(Element(t, "AsMax"), "60.00") << t;
    EXPECT_EQ(Element(t, "Ausnutzung"), "0.75");
    EXPECT_NE(t.find("A<T>s,max</T> = 4.0 %; "), std::string::npos) << t;
}

TEST(Maximalbewehrung, PlainColumnNeedingMoreThanTheMinimumIsOverUtilised)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Stütze";
    b.Querschnitt.Unbewehrt = 2;
    b.Schalter[EC2Bemessung::T1_03] = 3;
    b.Querschnitt.Breite1 = 30;
    b.Querschnitt.d = 50;
    // For a plain member the required area is judged, not the provided one. AsMax then carries the
    // minimum reinforcement 0.0013 * 30 * 50 = 1.95, and 3.90 / 1.95 = 2.00.
    b.AsErf = {3.90, 0, 0, 0, 0, 0};
    const std::string t(b.MaximalbewehrungUnbewehrtToXML());
    EXPECT_EQ(Element(t, "AsMax"), "1.95") << t;
    EXPECT_EQ(Element(t, "Ausnutzung"), "2.00");
    EXPECT_EQ(t.find("<HilfeFormel>"), std::string::npos);
}

TEST(Schlankheit, LargerSlendernessOfAPlainWall)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1_06] = 2;
    // The larger of the two axes counts: 60 / 86 = 0.70; 43 would give 0.50.
    b.Querschnitt.Ausmitte->Schlankheit = {43, 60};
    const std::string t(b.SchlankheitToXML());
    EXPECT_EQ(Element(t, "Schlankheit"), "60.00");
    EXPECT_EQ(Element(t, "Ausnutzung"), "0.70");
    EXPECT_EQ(Element(t, "Formel"), "60.00 / 86.0 =");
}

TEST(Ausmitte, WithoutCompressionFactorNotComputable)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T1_07] = 2;
    // A factor of 0 stands for no compression force. The table then explains itself in words in
    // place of a formula and fails with 9999.
    b.Querschnitt.LambdaE = 0;
    std::string t(b.AusmitteToXML());
    EXPECT_EQ(Element(t, "Ausnutzung"), "9999");
    EXPECT_EQ(Element(t, "Formel"), "Keine Druckkraft vorhanden");
    b.Querschnitt.LambdaE = 0.5;
    b.Querschnitt.Ausmitte->eGesamt = {2, 5};
    b.Querschnitt.dKomponenten = {40, 20};
    // d/e: 20 in axis 2, 4 in axis 3: axis 3 governs.
    t = b.AusmitteToXML();
    EXPECT_EQ(Element(t, "Ausmitte"), "5.00");
    EXPECT_EQ(Element(t, "Ausnutzung"), "2.00");
    // The formula shows e and d of axis 3. Its quotient of 0.25 is not the utilisation, which is a
    // figure of its own.
    EXPECT_EQ(Element(t, "Formel"), "5.00 / 20.00 =");
}

TEST(Verankerung, UtilisationOfTheBarEnds)
{
    // The utilisation is the reciprocal of r: 1 / 0.8 = 1.25. For r = 0 it is limited to 1000.00
    // rather than dividing by zero, and for 9999 it rounds to 0.00.
    const std::pair<double, const char*> faelle[] = {{0, "1000.00"}, {0.8, "1.25"}, {9999, "0.00"}};
    for (const auto& [r, u] : faelle) {
        EC2Bemessung b = ergebnis::Balken();
        b.Schalter[EC2Bemessung::T1_08] = 1;
        b.rAnfang = r;
        const std::string t(b.VerankerungAnfangToXML("Max"));
        EXPECT_EQ(Element(t, "Ausnutzung"), u) << r;
        EXPECT_NE(t.find("<Erg Name='T1_08' Typ='Max'>"), std::string::npos);
        EXPECT_NE(t.find("<AusBewehrungen>"), std::string::npos);
    }
}

// asv2 and asv3 are the required links of the two directions, aswVorh the provided ones; the
// strings are the expected texts.
struct Buegelfall {
    double asv2, asv3, aswVorh;
    const char* Asw;
    const char* Ausnutzung;
};

TEST(Mindestschubbewehrung, TheMinimumAgainstTheProvidedLinks)
{
    // A_sw,min = 0.15 * f_ctm / f_yd * b_w * 100 for 90° links: 0.15 * 0.2565 / 47.83 * 30 * 100 = 2.41 cm²/m.
    const Buegelfall faelle[] = {{2.5, 4.0, 5.0, "5.00", "0.48"},
                                 {4.0, 0, 5.0, "5.00", "0.48"},
                                 // Required links below the minimum, provided above it: the rule holds.
                                 {2.0, 2.0, 5.0, "5.00", "0.48"},
                                 // Provided links below the minimum fail whatever the requirement.
                                 {1.0, 1.0, 2.0, "2.00", "1.21"},
                                 {0, 0, 0, "0.00", "9999"}};
    // Only the provided links enter the ratio: 2.41 / 5.00 = 0.48 whatever asv2 and asv3 are, and
    // 2.41 / 2.00 = 1.21. With none provided the result is 9999.
    for (const Buegelfall& f : faelle) {
        EC2Bemessung b = ergebnis::Balken();
        b.Schalter[EC2Bemessung::T4_01] = 3;
        b.Asv2 = f.asv2;
        b.Asv3 = f.asv3;
        b.bV3 = 30;
        b.Querschnitt.asw2 = f.aswVorh;
        b.Querschnitt.Buegelname = "B1";
        const std::string t(b.MindestschubbewehrungToXML());
        EXPECT_EQ(Element(t, "AsMin"), "2.41") << t;
        EXPECT_NE(t.find(std::string("A<T>sw</T> = ") + f.Asw), std::string::npos) << t;
        EXPECT_EQ(Element(t, "Ausnutzung"), f.Ausnutzung) << t;
        EXPECT_EQ(t.find("<HilfeInfo>"), std::string::npos);
    }
    // At level 2 the named link item is requested with the full minimum of 2.41, since nothing is
    // provided.
    EC2Bemessung b = ergebnis::Balken();
    b.Schalter[EC2Bemessung::T4_01] = 2;
    b.bV3 = 30;
    b.Querschnitt.Buegelname = "B1";
    EXPECT_NE(std::string(b.MindestschubbewehrungToXML()).find("Wahl='ja'><Aserf>2.41</Aserf><As>0.00</As>"),
              std::string::npos);
    // Without a web width in either direction nothing is written, not a passing 0.00 / 0.00.
    b.bV3 = 0;
    EXPECT_EQ(std::string(b.MindestschubbewehrungToXML()), "");
}

}  // namespace
