// The selection record: its lists, the form limits and starting shape of an item, new item names.
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/tests/BewWahlFixture.h"
#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BewAuswahl, CopyOwnsItsListAndSegmentLimits)
{
    BewAuswahl a;
    a.Liste.Name = "Stabstahl";
    a.Liste.AbstaendeTyp = "StabDsDlg";
    a.Liste.Eintraege.push_back({"ø10", 0.785, 1.0, 0.617, 1400, 0, 0, 0});
    a.Liste.Abstaende = {10, 12.5, 15};
    a.SegmentGrenzen[2] = 50;
    a.WinkelhakenVorn = "Add";

    BewAuswahl kopie = a;
    kopie.Liste.Eintraege[0].Name = "ø12";
    kopie.Liste.Eintraege[0].ds = 1.2;
    kopie.Liste.Eintraege.push_back({});
    kopie.Liste.Abstaende.clear();
    kopie.Liste.Name = "Matten";
    kopie.SegmentGrenzen[2] = 40;
    kopie.SegmentGrenzen[3] = 10;
    kopie.WinkelhakenVorn = "Rem";

    ASSERT_EQ(a.Liste.Eintraege.size(), 1u);
    EXPECT_EQ(std::string(a.Liste.Eintraege[0].Name), "ø10");
    EXPECT_EQ(a.Liste.Eintraege[0].ds, 1.0);
    EXPECT_EQ(a.Liste.Abstaende.size(), 3u);
    EXPECT_EQ(std::string(a.Liste.Name), "Stabstahl");
    EXPECT_EQ(a.SegmentGrenzen.size(), 1u);
    EXPECT_EQ(a.SegmentGrenzen.at(2), 50);
    EXPECT_EQ(std::string(a.WinkelhakenVorn), "Add");

    // Assignment over a filled record replaces it entirely.
    kopie = a;
    EXPECT_EQ(kopie.Liste.Eintraege.size(), 1u);
    EXPECT_EQ(std::string(kopie.Liste.Eintraege[0].Name), "ø10");
    EXPECT_EQ(kopie.SegmentGrenzen.size(), 1u);
}

namespace {

const char* kListen = "<mavrost><Wahldaten><Listen>"
                      "<Abstände Typ='StabDlg'><Abstand>10</Abstand><Abstand>12,5</Abstand></Abstände>"
                      "<Liste Name='Bewehrungsstäbe'>"
                      "<Eisen><ds>1.2</ds><Name>12</Name><As>1,131</As><Lagerlänge>1200</Lagerlänge></Eisen>"
                      "<Eisen><Name>10</Name><As>0.785</As><ds>1.0</ds><Gewicht>0.617</Gewicht></Eisen>"
                      "</Liste><Liste Name='Leer'/><Abstände Typ='MatteDlg'><Abstand>15</Abstand></Abstände>"
                      "</Listen></Wahldaten></mavrost>";

}  // namespace

TEST(BewAuswahl, ListsLoadSortedWithTheirSpacings)
{
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocument(kListen));
    doc.FindElement("/mavrost/Wahldaten");
    BewAuswahl a;
    ASSERT_TRUE(a.LeseListen(doc, "Bewehrungsstäbe", "StabDlg"));
    EXPECT_EQ(doc.GetTagName(), "Wahldaten");
    EXPECT_STREQ(a.Liste.Name, "Bewehrungsstäbe");
    EXPECT_STREQ(a.Liste.AbstaendeTyp, "StabDlg");
    ASSERT_EQ(a.Liste.Eintraege.size(), 2u);
    EXPECT_STREQ(a.Liste.Eintraege[0].Name, "10");
    EXPECT_EQ(a.Liste.Eintraege[0].Gewicht, 0.617);
    EXPECT_STREQ(a.Liste.Eintraege[1].Name, "12");
    // Documents may carry a decimal comma in every number.
    EXPECT_EQ(a.Liste.Eintraege[1].As, 1.131);
    EXPECT_EQ(a.Liste.Eintraege[1].Lagerlaenge, 1200);
    EXPECT_EQ(a.Liste.Abstaende, (std::vector<double> {10, 12.5}));
    EXPECT_STREQ(GetListCopy(a).Eintraege.front().Name, "10");

    const struct {
        const char* fall;
        const char* dokument;
        const char* liste;
        bool gefunden;
    } faelle[] = {
        {"leere Liste", kListen, "Leer", true},
        {"unbekannte Liste", kListen, "Matten", false},
        {"keine Listen", "<mavrost><Wahldaten/></mavrost>", "Bewehrungsstäbe", false},
    };
    for (const auto& f : faelle) {
        CMarkupSTL d;
        ASSERT_TRUE(d.SetDocument(f.dokument));
        BewAuswahl b;
        b.LadeListe(f.liste, "MatteDlg", d);
        EXPECT_EQ(b.LeseListen(d, f.liste, "Keine"), f.gefunden) << f.fall;
        EXPECT_TRUE(b.Liste.Eintraege.empty()) << f.fall;
        Bewehrung item = Reihe(1.2, 1.131, 15, 300);
        b.Aserf = 1;
        EXPECT_FALSE(b.WahlAusListe(item, 0)) << f.fall;
    }
}

TEST(BewAuswahl, FormLimitsFollowDiameterAndLayer)
{
    const struct {
        const char* aendern;
        double dsAlt, dsNeu, verschiebung;
        const char* grenze;
    } faelle[] = {
        {"beiDurchmesser", 1.6, 1.2, 0, "50.40"},     {"beiDurchmesser", 1.2, 1.6, 0, "49.60"},
        {"beiDurchmesserX2", 1.6, 1.2, 0, "50.80"},   {"beiDurmch_u_Lage", 1.2, 1.2, 7.2, "42.80"},
        {"beiDurmch_u_Lage", 1.6, 1.2, 7.2, "43.20"}, {"beiDurmch_u_LageX2", 1.6, 1.2, 7.2, "50.80"},
        {"beiLage", 1.6, 1.2, 7.2, "42.80"},          {"", 1.6, 1.2, 7.2, "50.00"},
    };
    for (const auto& f : faelle) {
        Bewehrung b = Reihe(f.dsNeu, 1, 15, 300);
        b.WahlParam = Ttext("<WahlParam><FormGrenzen><Länge Segment='1' Ändern='") + f.aendern + "'>50</Länge>" +
            "<Länge Segment='7'>1</Länge></FormGrenzen></WahlParam>";
        BewAuswahl a;
        a.PruefeFormGrenzen(b, f.dsAlt, f.verschiebung);
        const std::string wp(b.WahlParam);
        EXPECT_NE(wp.find(std::string(">") + f.grenze + "</Länge>"), std::string::npos) << f.aendern << wp;
        // The main leg is cut to the limit; a limit for a leg the shape lacks changes nothing.
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetLaenge(1), std::stod(f.grenze), 1e-9) << f.aendern;
        EXPECT_EQ(b.Eisen->Laengs.Biegeform->GetLaenge(0), 0);
    }
    // A limit above the leg leaves it; no WahlParam leaves the item.
    Bewehrung b = Reihe(1.2, 1, 15, 30);
    b.WahlParam = "<WahlParam><FormGrenzen><Länge Segment='1'>50</Länge></FormGrenzen></WahlParam>";
    BewAuswahl a;
    a.BegrenzeSegmente(b);
    EXPECT_EQ(b.Eisen->Laengs.Biegeform->GetLaenge(1), 30);
    b.WahlParam = "";
    a.PruefeFormGrenzen(b, 1.6, 3);
    EXPECT_EQ(b.Eisen->Laengs.Biegeform->GetLaenge(1), 30);
    EXPECT_STREQ(b.WahlParam, "");
}

TEST(BewAuswahl, StartingShapeReplacesTheShape)
{
    Bewehrung b = Reihe(1.2, 1, 15, 300);
    b.WahlParam = "<WahlParam><AusgangsForm><Stab Typ='Längs'><Definition><ds>2</ds></Definition>"
                  "<Biegeform Typ='Gerade'><Einfügepunkt>1</Einfügepunkt><Länge Typ='Gerade'>10</Länge>"
                  "<Länge Typ='Gerade'>20</Länge></Biegeform></Stab>"
                  "<Stab Typ='Längs'><Biegeform Typ='Gerade'><Länge Typ='Gerade'/></Biegeform></Stab>"
                  "</AusgangsForm></WahlParam>";
    BewAuswahl a;
    a.LeseAusgangsForm(b);
    const BewBiegeform& f = *b.Eisen->Laengs.Biegeform.get();
    ASSERT_EQ(f.AnzahlLaengen(), 2);
    EXPECT_EQ(f.GetLaenge(1), 20);
    // The definition read with it is discarded.
    EXPECT_EQ(b.Eisen->GetDs(0), 1.2);
}

TEST(BewAuswahl, NewItemNameIsTheFirstFree)
{
    const struct {
        std::vector<const char*> namen;
        const char* neu;
    } faelle[] = {
        {{"B1", "B2", "B4"}, "B3"},
        {{}, "B1"},
        {{"B2", "X", "B1"}, "B3"},
        {{"b1", "B01"}, "B1"},
    };
    for (const auto& f : faelle) {
        Bewehrungsanordnung anordnung;
        for (const char* n : f.namen) {
            anordnung.Bewehrungen.emplace_back();
            anordnung.Bewehrungen.back().Name = n;
        }
        Bewehrung item;
        item.Name = "B2";
        EXPECT_STREQ(Bewehrungsanordnung::NeuerName(item, anordnung), f.neu);
        EXPECT_STREQ(item.Bezug, "");
    }
    // A further layer refers to the item it came from.
    Bewehrung lage2;
    lage2.Name = "B2";
    lage2.Lage = 2;
    Bewehrungsanordnung anordnung;
    EXPECT_STREQ(Bewehrungsanordnung::NeuerName(lage2, anordnung), "B1");
    EXPECT_STREQ(lage2.Bezug, "B2");
}
