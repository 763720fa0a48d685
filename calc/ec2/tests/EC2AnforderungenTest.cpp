// The requirement output: rounding, bending items with their choice texts, per-side sums, shear and one-side sums.
#include "calc/ec2/tests/Ergebnistabellen.h"

#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <cmath>

using ergebnis::Anzahl;

namespace {

// Pins the text and numbers that the EC2 check reports as required reinforcement. The tests take a
// beam record from the shared helper, overwrite bars, summary groups and factors, then compare the
// returned XML fragment as a whole or search it for single elements. Rounding comes first because
// the expected strings hold values cut to two places. Each test builds its own record, but several
// change it between calls, so the order of statements inside a test matters.
TEST(RundeAufStellen, HalvesGoUp)
{
    // Halves go towards plus infinity, not away from zero: -2.5 gives floor(-2.5 + 0.5) = -2. With
    // two places 2.3451 gives floor(234.51 + 0.5) / 100 = 2.35.
    const struct {
        double x;
        int n;
        double r;
    } faelle[] = {{2.3451, 2, 2.35}, {1.004, 2, 1.0}, {2.5, 0, 3.0},
                  {-2.5, 0, -2.0},   {0.4, 0, 0.0},   {1.23456, 4, 1.2346}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(RundeAufStellen(f.x, f.n), f.r) << f.x << " " << f.n;
}

// Every number of places rounds with exactly the power of ten the library computes, beyond the exact ones too.
TEST(RundeAufStellen, EveryPlaceTakesItsPowerOfTen)
{
    // A double holds powers of ten exactly up to 10^22, so the range runs past that point and also
    // into negative places, where the power is inexact.
    for (int n = -3; n <= 25; ++n)
        for (const double x : {2.3451, -1.0049999, 0.125, 123456.789, 1e-7}) {
            const double f = std::pow(10.0, n);
            // Compared for exact equality rather than within a few units in the last place, so a
            // power that differs in its last bit can show up here.
            EXPECT_EQ(RundeAufStellen(x, n), std::floor(x * f + 0.5) / f) << x << " " << n;
        }
}

// Summary entry for one named item. The fixed "V" and 2 come back in the expected strings as
// VerlName and Anzahl; the tests vary name, category and area.
Stabgruppe Gruppe(const char* name, int kategorie, double asv)
{
    Stabgruppe g;
    g.Name = name;
    g.VerlName = "V";
    g.Anzahl = 2;
    g.Asv = asv;
    g.Kategorie = kategorie;
    return g;
}

// The factor 1.004 would round to 1.00 at two places, yet the item must still ask for more than it
// has: 3.14 * 1.004 = 3.1526, written as 3.15 against 3.14, with Wahl 'ja'.
TEST(BiegungBewehrung, JustOverloadedItemNeedsMoreThanItHas)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe[0].Darstellung = "unten";
    b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe[1].Darstellung = "oben";
    b.Querschnitt.Zusammenfassung.Aendern() = {Gruppe("N1", 2, 3.14)};
    b.Querschnitt.FaktorFliessen = 0.9;
    b.Querschnitt.FaktorOhneFliessen = 1.0;
    const std::string t(b.BiegungBewehrungXML(1.004, "nein"));
    EXPECT_EQ(t,
              "<Bewehrung Name='N1' VerlName='V' Typ='Biegung' Wahl='ja'><Aserf>3.15</Aserf><As>3.14</As>"
              "<Anzahl>2</Anzahl><Test>2</Test><LängeVorn>0.00</LängeVorn><LängeNach>0.00</LängeNach></Bewehrung>");
}

// With all bars at the top and a positive Mx, the beam asks for a bottom layer named after the top
// bars. The same section as a column asks for nothing.
TEST(BiegungBewehrung, BeamWithoutBottomLayerGetsAnAddedBottomLayer)
{
    EC2Bemessung b = ergebnis::Balken();
    for (Einzelstab& s : b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe) {
        s.Darstellung = "oben";
        s.Name = "Oben1";
    }
    b.Querschnitt.Mx = 0.4;
    EXPECT_EQ(std::string(b.BiegungBewehrungXML(1, "nein")), "<Add Typ='Zulage' Lage='unten'>Oben1</Add>");
    b.Bauteil = "Stütze";
    EXPECT_EQ(std::string(b.BiegungBewehrungXML(1, "nein")), "");
}

TEST(BiegungBewehrung, AddedItemsKeepTheirNamesAsMarkup)
{
    // The selection reads the name back from the element's text: it must come back as it was.
    const char* name = "O'1 <&>";
    EC2Bemessung b = ergebnis::Balken();
    for (Einzelstab& s : b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe) {
        s.Darstellung = "oben";
        s.Name = name;
    }
    // Two Add elements are expected: one for the missing bottom layer, as in the test before, and
    // one for the category 0 item in the summary.
    b.Querschnitt.Mx = 0.4;
    b.Querschnitt.Zusammenfassung.Aendern() = {Gruppe(name, 0, 1)};
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString("<x>" + std::string(b.BiegungBewehrungXML(1, "nein")) + "</x>"));
    int gefunden = 0;
    while (doc.FindElement("//Add")) {
        EXPECT_EQ(doc.GetElementData(), name);
        ++gefunden;
    }
    EXPECT_EQ(gefunden, 2) << doc.GetDocument();
}

// Category 0 stands for an unstressed item here. Both are offered as additions although the factor
// 0.5 shows no overload, and being a column keeps the beam's bottom layer request out of the
// count.
TEST(BiegungBewehrung, AllUnstressedItemsAreAdded)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Stütze";
    b.Querschnitt.Zusammenfassung.Aendern() = {Gruppe("A", 0, 1), Gruppe("B", 0, 2)};
    const std::string t(b.BiegungBewehrungXML(0.5, "ja"));
    EXPECT_EQ(Anzahl(t, "Wahl='Add'"), 2) << t;
    EXPECT_NE(t.find("<Add>A</Add>"), std::string::npos);
    EXPECT_NE(t.find("<Add>B</Add>"), std::string::npos);
}

TEST(BiegungBewehrung, ModesKeepTheRequiredAreaOfTheirCategories)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Bauteil = "Stütze";
    b.Querschnitt.Zusammenfassung.Aendern() = {Gruppe("K0", 0, 1), Gruppe("K1", 1, 1), Gruppe("K2", 2, 1),
                                               Gruppe("K3", 3, 1), Gruppe("K4", 4, 1)};
    // Position k in the digit string belongs to category k, and '1' means its requirement of 2.0 *
    // 1 = 2.00 is kept. "Zug" thus keeps categories 1, 2 and 4, while "lbd" keeps none.
    const struct {
        const char* modus;
        const char* erhalten;
    } faelle[] = {{"Zug", "01101"}, {"nein", "00111"}, {"ja", "11111"}, {"lbd", "00000"}};
    for (const auto& f : faelle) {
        const std::string t(b.BiegungBewehrungXML(2.0, f.modus));
        for (int k = 0; k < 5; ++k) {
            const std::string name = "Name='K" + std::to_string(k) + "'";
            const std::size_t bei = t.find(name);
            ASSERT_NE(bei, std::string::npos);
            // Searching onward from the item's name picks that item's own value; 7 is the length
            // of the opening tag and 4 that of "2.00".
            const std::string aserf = t.substr(t.find("<Aserf>", bei) + 7, 4);
            EXPECT_EQ(aserf, f.erhalten[k] == '1' ? "2.00" : "0.00") << f.modus << " K" << k;
        }
    }
}

TEST(BiegungBewehrung, AReversedChordAsksForItsOwnBarsAlone)
{
    // The plane at a place without moment bends the bottom in tension (neutral axis at y = 15), the coverage range
    // the top: the chord is the top item O1 beyond the centroid, and at 1.2 times its force it asks for
    // 1.2 * 2.26 = 2.71 cm2; the plane's own tension item U1 is not asked for (Wahl nein, 0).
    EC2Bemessung b = ergebnis::Balken();
    BemQuerschnitt& q = b.Querschnitt;
    // Two bars of 1.13 make up the 2.26 that the summary below states for O1.
    q.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{-10, 20}, {10, 20}}, 1.13));
    for (Einzelstab& s : q.Bewehrung.Aendern().Gruppen[0].Staebe) {
        s.Name = "U1";
        s.Darstellung = "unten";
    }
    for (Einzelstab& s : q.Bewehrung.Aendern().Gruppen[1].Staebe) {
        s.Name = "O1";
        s.Darstellung = "oben";
    }
    q.Zusammenfassung.Aendern() = {Gruppe("U1", 2, 6.28), Gruppe("O1", 3, 2.26)};
    q.Nulllinie = B2dLine({-15, 15}, {15, 15});
    q.ZugStahl = {0, -20};
    q.Druck = {0, 20};
    q.GurtUmkehren();
    const std::string t(b.GurtBewehrungXML(1.2));
    EXPECT_EQ(t.find("<Add"), std::string::npos) << t;
    EXPECT_NE(t.find("Name='O1' VerlName='V' Typ='Biegung' Wahl='ja'><Aserf>2.71</Aserf>"), std::string::npos) << t;
    EXPECT_NE(t.find("Name='U1' VerlName='V' Typ='Biegung' Wahl='nein'><Aserf>0.00</Aserf>"), std::string::npos) << t;
    // A chord that holds asks for nothing more.
    EXPECT_NE(std::string(b.GurtBewehrungXML(0.8)).find("Name='O1' VerlName='V' Typ='Biegung' Wahl='nein'"),
              std::string::npos);
    // Without bars at the top the chord asks for a layer there, copied from the bottom's.
    q.Bewehrung.Aendern().Gruppen.pop_back();
    // The summary entry goes together with the bars, so that no O1 is left in either list.
    q.Zusammenfassung.Aendern().pop_back();
    // Searching backwards from position 0 can match at the start alone, so this fixes the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(std::string(b.GurtBewehrungXML(9999)).rfind("<Add Typ='Zulage' Lage='oben'>U1</Add>", 0), 0u);
}

TEST(AserfLinien, ColumnLayerInCompressionKeepsItsRequirementBeamLayerDoesNot)
{
    EC2Bemessung b = ergebnis::Balken();
    std::vector<Einzelstab>& st = b.Querschnitt.Bewehrung.Aendern().Gruppen.front().Staebe;
    st[0].Darstellung = "unten";
    st[0].Spannung = -30;
    st[1].Darstellung = "oben";
    st[1].Spannung = 0.05;
    b.LambdaM = 2.0;
    b.LambdaFtd = 1.0;
    const std::string balken(b.AserfLinienXML());
    EXPECT_EQ(balken,
              "<AserfOben>0.00</AserfOben><AserfUnten>0.00</AserfUnten><AserfOben_dFtd>0.00</AserfOben_dFtd>"
              "<AserfUnten_dFtd>0.00</AserfUnten_dFtd><AsvorOben>3.14</AsvorOben><AsvorUnten>3.14</AsvorUnten>");
    b.Bauteil = "Stütze";
    const std::string stuetze(b.AserfLinienXML());
    EXPECT_NE(stuetze.find("<AserfUnten>1.57</AserfUnten>"), std::string::npos) << stuetze;
    EXPECT_NE(stuetze.find("<AserfUnten_dFtd>1.57</AserfUnten_dFtd>"), std::string::npos);
    EXPECT_NE(stuetze.find("<AserfOben_dFtd>3.14</AserfOben_dFtd>"), std::string::npos);
    b.Bauteil = "Träger";
    b.Querschnitt.StahlFliesstNicht = true;
    EXPECT_NE(std::string(b.AserfLinienXML()).find("<AserfUnten>1.57</AserfUnten>"), std::string::npos);
}

TEST(Schubanforderung, SmallerNonZeroProvidedLinkArea)
{
    EC2Bemessung b = ergebnis::Balken();
    b.Querschnitt.Buegelname = "B1";
    b.Querschnitt.FaktorBuegel = 0.8;
    // The smaller area counts unless it is zero, and is divided by the factor 0.8: 2.0 gives 2.50,
    // while {0, 3.0} and {4.0, 3.0} both go by 3.0 and give 3.75.
    const std::pair<double, double> links[] = {{2.0, 3.0}, {0, 3.0}, {4.0, 3.0}};
    const char* erwartet[] = {"<Aserf>2.50</Aserf><Asvor>2.00</Asvor>", "<Aserf>3.75</Aserf><Asvor>3.00</Asvor>",
                              "<Aserf>3.75</Aserf><Asvor>3.00</Asvor>"};
    for (int i = 0; i < 3; ++i) {
        b.Querschnitt.asw1 = links[i].first;
        b.Querschnitt.asw2 = links[i].second;
        EXPECT_EQ(std::string(b.SchubAserfXML()), erwartet[i]);
    }
    // Still uses the last pair of the loop, so the provided area is 3.00 and the requirement 3.00
    // * 1.5 = 4.50.
    EXPECT_EQ(std::string(b.SchubBewehrungXML(1.5)),
              "<Bewehrung Name='B1' Typ='Schub' Wahl='ja'><Aserf>4.50</Aserf><As>3.00</As></Bewehrung>");
}

TEST(AsEinerSeite, BarsOnTheAxisGoByTheirX)
{
    BewGruppen lagen;
    lagen.Gruppen.push_back(querschnitt::Staebe({{0, 5}, {0, -5}, {3, 0}, {-3, 0}}, 1.0));
    lagen.Gruppen.front().Staebe[2].Asv = 2.0;
    EXPECT_DOUBLE_EQ(AsEinerSeite(lagen, true), 3.0);
    EXPECT_DOUBLE_EQ(AsEinerSeite(lagen, false), 2.0);
}

}  // namespace
