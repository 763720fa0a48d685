// Detail levels, groups and criteria of the result tables a component asks for.
#include "calc/checkbase/Teilnachweise.h"
#include "calc/checkbase/BerNachweis.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* kStruktur = "<mavrost><TeilNachweise>"
                        "<Detailstufen><Detailstufe Wert='2'><Gruppe Name='G1'/></Detailstufe>"
                        "<Detailstufe><Gruppe Name='G2'/><Gruppe Name='Fehlt'/></Detailstufe>"
                        "<Detailstufe Wert='3'><Gruppe Name='G3'/></Detailstufe></Detailstufen>"
                        "<Gruppen>"
                        "<Gruppe Name='G1'><Teilergebnis Name='Biegung' Bezeichnung='Biegung mit L&#228;ngskraft'>"
                        "<Kriterium Name='Stab'/><Kriterium Name='Pos'/><Kriterium Name='T1'/></Teilergebnis></Gruppe>"
                        "<Gruppe Name='G2'><Teilergebnis Name='Schub'><Kriterium Name='Zustand'/><Kriterium Name='T2'/>"
                        "</Teilergebnis></Gruppe>"
                        "<Gruppe Name='G3'><Teilergebnis Name='Nw'><Kriterium Name='NachweisKriterien'/>"
                        "<Kriterium Name='Kombination'/><Kriterium Name='T1'/></Teilergebnis></Gruppe>"
                        "<Gruppe Name='G2'><Teilergebnis Name='Riss'><Kriterium Name='T3'/></Teilergebnis></Gruppe>"
                        "</Gruppen></TeilNachweise></mavrost>";

class GruppenCheck : public BerNachweis {
public:
    std::vector<Ttext> namen;
    std::vector<Ttext> Gruppennamen(Ttext&) override { return namen; }
};

struct Struktur : ::testing::Test {
    XMLParser doc;
    std::vector<Detailstufe> stufen;
    void SetUp() override
    {
        doc.SetDocument(kStruktur);
        stufen = GetDetailstufenstruktur(doc);
    }
    static std::vector<std::string> Texte(const std::vector<TeilnachweisSchluessel>& keys)
    {
        std::vector<std::string> out;
        for (auto& k : keys)
            out.push_back(std::string(k.Schluessel) + "/" + std::to_string(k.Wert) + (k.MitKombination ? "K" : ""));
        return out;
    }
    std::vector<std::string> Schluessel(BerNachweis& n, const char* tabelle)
    {
        std::vector<TeilnachweisSchluessel> keys;
        GruppenSchluessel(keys, n, stufen, Ttext(tabelle));
        return Texte(keys);
    }
    // An instance at member S1, position P2, state GZT and combination K1.
    static void Koordinaten(BerNachweis& n)
    {
        n.StabName = "S1";
        n.PosName = "P2";
        n.ZustandName = "GZT";
        n.Kombination = "K1";
    }
};

}  // namespace

TEST(TeilnachweisMaske, LevelsCombineBitwise)
{
    EXPECT_EQ(TeilnachweisMaskeOder(1, 2), 3);
    EXPECT_EQ(TeilnachweisMaskeOder(0, 1), 1);
    EXPECT_EQ(TeilnachweisMaskeOder(3, 2), 3);
}

TEST_F(Struktur, ReadsLevelsGroupsAndPartialResults)
{
    ASSERT_EQ(stufen.size(), 3u);
    EXPECT_EQ(stufen[0].Wert, 2);
    EXPECT_EQ(stufen[1].Wert, 0);
    ASSERT_EQ(stufen[0].Gruppen.size(), 1u);
    const Teilergebnis& biegung = stufen[0].Gruppen[0].Teilergebnisse.at(0);
    EXPECT_EQ(std::string(biegung.Name), "Biegung");
    EXPECT_EQ(std::string(biegung.Bezeichnung), "Biegung mit L\xE4ngskraft");
    ASSERT_EQ(biegung.Kriterien.size(), 3u);
    EXPECT_EQ(std::string(biegung.Kriterien[2].Name), "T1");
    // Two definitions of G2 add up; an undefined group stays empty.
    ASSERT_EQ(stufen[1].Gruppen.size(), 2u);
    ASSERT_EQ(stufen[1].Gruppen[0].Teilergebnisse.size(), 2u);
    EXPECT_EQ(std::string(stufen[1].Gruppen[0].Teilergebnisse[1].Name), "Riss");
    EXPECT_EQ(std::string(stufen[1].Gruppen[1].Name), "");
    EXPECT_TRUE(stufen[1].Gruppen[1].Teilergebnisse.empty());
}

TEST_F(Struktur, ReadersKeepThePosition)
{
    doc.FindElement("/mavrost/TeilNachweise/Gruppen");
    GetDetailstufenstruktur(doc);
    EXPECT_EQ(doc.GetTagName(), "Gruppen");
}

TEST_F(Struktur, GroupKeysOfAResultTable)
{
    GruppenCheck n;
    Koordinaten(n);
    EXPECT_EQ(Schluessel(n, "T1"), (std::vector<std::string> {"S1P2Biegung/2", "K1Nw/3K"}));
    EXPECT_EQ(Schluessel(n, "T2"), (std::vector<std::string> {"GZTSchub/0"}));
    n.namen = {"A", "B"};
    EXPECT_EQ(Schluessel(n, "T1"), (std::vector<std::string> {"S1P2Biegung/2", "K1NwA/3K", "K1NwB/3K"}));
    EXPECT_TRUE(Schluessel(n, "T9").empty());
}

TEST(Detailstufen, MissingBranchGivesNoLevels)
{
    XMLParser doc;
    doc.SetDocument("<mavrost/>");
    EXPECT_TRUE(GetDetailstufenstruktur(doc).empty());
}

// Every coordinate of a level goes into each of its keys, where it stands among the criteria; the name of a
// partial result only into the keys of the tables it names.
TEST(Detailstufen, KeysJoinCoordinatesAndNamesInTheOrderOfTheCriteria)
{
    XMLParser doc;
    doc.SetDocument("<mavrost><TeilNachweise><Detailstufen><Detailstufe Wert='1'><Gruppe Name='G'/></Detailstufe>"
                    "</Detailstufen><Gruppen><Gruppe Name='G'>"
                    "<Teilergebnis Name='A'><Kriterium Name='Stab'/><Kriterium Name='T5'/><Kriterium Name='Pos'/>"
                    "</Teilergebnis>"
                    "<Teilergebnis Name='B'><Kriterium Name='Stab'/><Kriterium Name='Pos'/><Kriterium Name='T6'/>"
                    "<Kriterium Name='Zustand'/></Teilergebnis>"
                    "<Teilergebnis Name='C'><Kriterium Name='T5'/><Kriterium Name='Dir'/></Teilergebnis>"
                    "</Gruppe></Gruppen></TeilNachweise></mavrost>");
    const std::vector<Detailstufe> stufen = GetDetailstufenstruktur(doc);
    BerNachweis n;
    n.StabName = "S1";
    n.PosName = "P2";
    n.ZustandName = "GZT";
    n.Dir = "1";
    const auto schluessel = [&](const char* tabelle) {
        std::vector<TeilnachweisSchluessel> keys;
        GruppenSchluessel(keys, n, stufen, Ttext(tabelle));
        std::vector<std::string> out;
        for (const TeilnachweisSchluessel& k : keys)
            out.push_back(std::string(k.Schluessel));
        return out;
    };
    EXPECT_EQ(schluessel("T5"), std::vector<std::string> {"S1AP2S1P2GZTC1"});
    EXPECT_EQ(schluessel("T6"), std::vector<std::string> {"S1P2S1P2BGZT1"});
    EXPECT_TRUE(schluessel("T7").empty());
}

// The evaluation keeps one key builder per instance for all its tables: in any order of its tables, a level
// formed for one table and a table no level names in between, each table gets the keys it gets alone.
TEST_F(Struktur, OneBuilderForAllTablesGivesEachTheKeysItGetsAlone)
{
    GruppenCheck n;
    Koordinaten(n);
    n.namen = {"A"};
    const char* tabellen[] = {"T2", "T9", "T1", "T3", "T1", "T2"};
    Gruppenschluessel bau(n, stufen);
    for (const char* tabelle : tabellen) {
        std::vector<TeilnachweisSchluessel> keys;
        bau.Anhaengen(keys, Ttext(tabelle));
        EXPECT_EQ(Texte(keys), Schluessel(n, tabelle)) << tabelle;
    }
}

// The evaluation moves one key builder on from instance to instance: the next one's keys are its own, with
// nothing of the last one's coordinates, also where its coordinates are shorter.
TEST_F(Struktur, ABuilderMovedOnGivesTheNextInstanceItsOwnKeys)
{
    GruppenCheck erste, naechste;
    Koordinaten(erste);
    erste.StabName = "S12";
    naechste.PosName = "P3";
    erste.namen = naechste.namen = {"A"};
    const char* tabellen[] = {"T2", "T1", "T3"};
    Gruppenschluessel bau(erste, stufen);
    for (const char* tabelle : tabellen) {
        std::vector<TeilnachweisSchluessel> keys;
        bau.Anhaengen(keys, Ttext(tabelle));
    }
    bau.Neu(naechste);
    for (const char* tabelle : tabellen) {
        std::vector<TeilnachweisSchluessel> keys;
        bau.Anhaengen(keys, Ttext(tabelle));
        EXPECT_EQ(Texte(keys), Schluessel(naechste, tabelle)) << tabelle;
    }
}
