// The checks' readers of statics results: the cache, the value and status
// readers, the setting readers and the member geometry.
#include "calc/statics/Ergebnisabfragen.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One position side with two statics blocks and a check entry below the state.
constexpr const char* kDokument = R"doc(<mavrost>
<Knoten><Knoten Name="A" x="0" z="0"/><Knoten Name="B" x="0" z="-300"/><Knoten Name="C" x="0" z="0"/>
<Knoten Name="D" x="-400" z="300"/></Knoten>
<Stäbe><Stab Name="S1"><Pos Name="0"><Seite Name="links">
<Zustand Name="GZT" Konstruktionsregel="R1">
<Statik><Kombination Name="K1">
<Erg Typ="M" Dir="2" ><Max Typ="Gesamt" KZ="Nullpunkt" ST="ok">1,5</Max><Max Typ="Gesamt,M2(K1Max)" KZ="Wendepunkt">7.25</Max>
<Min Typ="Gesamt" KZ="X0" ST="min">-3</Min></Erg>
<Erg Typ="M" Dir="3"><Max Typ="Gesamt" ST="drei">4</Max></Erg>
<Erg Typ="F" Dir="3"><Max Typ="Gesamt,F3">2</Max><Max Typ="M2,F3(Kx)">9</Max></Erg>
</Kombination></Statik>
<Statik><Kombination Name="K1"><Erg Typ="M" Dir="2"><Max Typ="Gesamt">99</Max></Erg></Kombination></Statik>
<Nachweis><Nachweis Name="Biegung"/></Nachweis>
</Zustand></Seite></Pos></Stab></Stäbe>
<Konstruktionsregeln><Konstruktionsregel Name="R1" Typ="Balken"/></Konstruktionsregeln>
</mavrost>)doc";

struct Abfragen : ::testing::Test {
    XMLParser doc;
    void SetUp() override
    {
        ASSERT_TRUE(doc.SetDocument(kDokument));
        ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand"));
    }
    // As the checks read: inside their entry.
    void InEintrag()
    {
        ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand/Nachweis/Nachweis"));
        ASSERT_TRUE(doc.IntoElement());
    }
    void PositionUnveraendert(const char* tag) { EXPECT_EQ(doc.GetTagName(), tag); }
};

}  // namespace

TEST_F(Abfragen, CacheKeepsTheFirstResultAndFallsBackToGesamt)
{
    ErgebnisCache cache;
    doCache(cache, doc, false);
    PositionUnveraendert("Zustand");
    struct Fall {
        const char* dir;
        const char* maxMin;
        const char* teil;
        bool gefunden;
        double wert;
        int kennung;
    };
    // The second Statik's 99 loses to the first; "1,5" is read with its comma.
    const Fall faelle[] = {
        {"2", "Max", "", true, 1.5, 2},
        {"2", "Max", "Gesamt", true, 1.5, 2},
        {"2", "Max", "Gesamt,M2(K1Max)", true, 7.25, 1},
        {"2", "Max", "M2(K1Max)", false, -1, -1},
        {"2", "Min", "", true, -3, 0},
        {"3", "Max", "", true, 4, 0},
        {"3", "Min", "", false, -1, -1},
    };
    for (const Fall& f : faelle) {
        double wert = -1;
        int kennung = -1;
        EXPECT_EQ(GetErgebnis(cache, "K1", "M", f.dir, f.maxMin, wert, kennung, f.teil), f.gefunden)
            << f.dir << f.maxMin << f.teil;
        EXPECT_EQ(wert, f.wert) << f.dir << f.maxMin << f.teil;
        EXPECT_EQ(kennung, f.kennung) << f.dir << f.maxMin << f.teil;
    }
    EXPECT_TRUE(MapHatWert(cache, 1));
    EXPECT_TRUE(MapHatWert(cache, 2));
    // Key order: "K1F3MaxGesamt,F3" comes first and is unmarked; "K1M2MaxGesamt" is the first marked.
    EXPECT_EQ(MapErsterWert(cache), 2);
}

TEST_F(Abfragen, CachePerPieceEntersEverySourcePiece)
{
    ErgebnisCache cache;
    doCache(cache, doc, true);
    double wert = 0;
    int kennung = 0;
    ASSERT_TRUE(GetErgebnis(cache, "K1", "M", "2", "Max", wert, kennung, "M2(K1Max)"));
    EXPECT_EQ(wert, 7.25);
    EXPECT_EQ(kennung, 1);
    // "Gesamt" of the Typ "Gesamt,M2(K1Max)" comes after the plain "Gesamt": the first wins.
    ASSERT_TRUE(GetErgebnis(cache, "K1", "M", "2", "Max", wert, kennung, "Gesamt"));
    EXPECT_EQ(wert, 1.5);
    EXPECT_TRUE(GetErgebnis(cache, "K1", "F", "3", "Max", wert, kennung, "F3"));
    EXPECT_EQ(wert, 2);
}

TEST(ErgebnisCacheLeer, NoStatisticsNoEntriesNoMark)
{
    XMLParser doc;
    doc.SetDocument("<mavrost><Zustand/></mavrost>");
    doc.FindElement("/mavrost/Zustand");
    ErgebnisCache cache;
    doCache(cache, doc, true);
    EXPECT_TRUE(cache.empty());
    EXPECT_FALSE(MapHatWert(cache, 1));
    EXPECT_EQ(MapErsterWert(cache), 0);
}

TEST_F(Abfragen, ValueReadersUsePlainConversionsAndMarkOnlyInflectionPoints)
{
    ASSERT_TRUE(doc.IntoElement());
    int wendepunkt = -1;
    double d = -1;
    ASSERT_TRUE(GetWertDouble(doc, "Statik/Kombination/Erg/Max", d, wendepunkt));
    EXPECT_EQ(d, 1);  // "1,5": the plain conversion stops at the comma
    EXPECT_EQ(wendepunkt, 0);  // a zero point is no inflection point
    int i = -1;
    ASSERT_TRUE(GetWertInt(doc, "Statik/Kombination/Erg/Min", i, wendepunkt));
    EXPECT_EQ(i, -3);
    Ttext t("vorher");
    EXPECT_FALSE(GetWertText(doc, "Statik/Fehlt", t, wendepunkt));
    EXPECT_EQ(std::string(t), "vorher");
    EXPECT_EQ(wendepunkt, 0);
    ASSERT_TRUE(GetWertDouble(doc, "Statik/Kombination/Erg/Max[@KZ='Wendepunkt']", d, wendepunkt));
    EXPECT_EQ(wendepunkt, 1);
    EXPECT_EQ(doc.GetTagName(), "");
}

TEST_F(Abfragen, StatusAndSourceTextOfTheCombination)
{
    InEintrag();
    const int eintrag = doc.GetParentIndex();
    struct Fall {
        const char* kombination;
        const char* dir;
        const char* element;
        const char* status;
    };
    const Fall faelle[] = {
        {"K1", "2", "Max", "ok"},  {"K1", "2", "Min", "min"}, {"K1", "3", "Max", "drei"},
        {"K1", "3", "Min", "alt"}, {"K9", "2", "Max", "alt"},
    };
    for (const Fall& f : faelle) {
        Ttext status("alt");
        getStatus(doc, f.kombination, "M", f.dir, f.element, status);
        EXPECT_EQ(std::string(status), f.status) << f.kombination << f.dir << f.element;
        EXPECT_EQ(doc.GetParentIndex(), eintrag);
    }
    // Only the first piece of the search counts: F3 is not looked for.
    EXPECT_EQ(std::string(LeseKombinationErgebnisse(doc, "K1", "F", "Max", "M2,F3")), "M2,F3(Kx)");
    EXPECT_EQ(std::string(LeseKombinationErgebnisse(doc, "K1", "F", "Max", "")), "Gesamt,F3");
    EXPECT_EQ(std::string(LeseKombinationErgebnisse(doc, "K1", "F", "Max", "Q7")), "Q7");
    EXPECT_EQ(std::string(LeseKombinationErgebnisse(doc, "K9", "F", "Max", "M2")), "M2");
    EXPECT_EQ(doc.GetParentIndex(), eintrag);
}

TEST_F(Abfragen, SettingReadersKeepTheDefaultWhenTheDocumentIsSilent)
{
    Ttext wert("Vorgabe");
    EXPECT_EQ(std::string(GetAttributText("Fehlt", doc, wert)), "Vorgabe");
    EXPECT_EQ(std::string(GetAttributText("Name", doc, wert)), "GZT");
    wert = "Vorgabe";
    EXPECT_EQ(std::string(GetAttribut("/mavrost/Stäbe/Stab", "Name", doc, wert)), "S1");
    EXPECT_EQ(std::string(GetAttribut("/mavrost/Fehlt", "Name", doc, wert)), "S1");
    PositionUnveraendert("Zustand");
    wert = "Vorgabe";
    EXPECT_EQ(std::string(GetNameWennTag("Seite", doc, wert)), "Vorgabe");
    EXPECT_EQ(std::string(GetNameWennTag("Zustand", doc, wert)), "GZT");
    wert = "Vorgabe";
    EXPECT_EQ(std::string(GetKonstruktionsregel(doc, "R1", wert)), "Balken");
    wert = "Vorgabe";
    EXPECT_EQ(std::string(GetKonstruktionsregel(doc, "R2", wert)), "Vorgabe");
    PositionUnveraendert("Zustand");
}

TEST_F(Abfragen, MemberLengthAndDirection)
{
    struct Fall {
        const char* von;
        const char* bis;
        double laenge;
        double winkel;
    };
    // Hand values: (0,0)→(0,−300) points down, 270°; (0,0)→(−400,300): 500, 180° − atan(3/4) = 143.130102°.
    const Fall faelle[] = {
        {"A", "B", 300, 270},
        {"A", "C", 0, 0},
        {"B", "Fehlt", 300, 90},
        {"A", "D", 500, 143.13010235415598},
    };
    for (const Fall& f : faelle) {
        double laenge = -1, winkel = -1;
        GetStab(doc, f.von, f.bis, laenge, winkel);
        EXPECT_DOUBLE_EQ(laenge, f.laenge) << f.von << f.bis;
        EXPECT_DOUBLE_EQ(winkel, f.winkel) << f.von << f.bis;
    }
    PositionUnveraendert("Zustand");
}

// A key's stem and source are the text they make: however a text is split, its keys are one, and a whole
// text finds its key.
TEST(ErgebnisCacheSchluessel, FindsAsTheTextItsPartsMake)
{
    const auto quelle = std::make_shared<const std::string>("Mx(K1Max),My(K2MinI)");
    const std::string_view q(*quelle);
    struct Teil {
        std::string stamm;
        std::string_view quelle;
    };
    const Teil teile[] = {
        {"K1M2Max", q},
        {"K1M2Max", q.substr(0, 9)},
        {"K1M2Max", q.substr(10)},
        {"K1M2MaxMx", q.substr(2, 7)},
        {"K1M2", {}},
        {"K1M2Min", q},
        {"K1", q.substr(0, 2)},
        {"K1M2Max\xe4", {}},
        {"", q},
        {"K1M2MaxMx(K1Max)", {}},
    };
    ErgebnisCache cache;
    std::set<std::string> texte;
    double wert = 0;
    for (const Teil& t : teile) {
        const bool neu = texte.insert(t.stamm + std::string(t.quelle)).second;
        EXPECT_EQ(cache.try_emplace(CacheSchluessel(t.stamm, quelle, t.quelle), CacheWert {++wert, 0}).second, neu)
            << t.stamm << t.quelle;
    }
    ASSERT_EQ(cache.size(), texte.size());
    for (const auto& [schluessel, w] : cache)
        EXPECT_EQ(texte.count(schluessel.Text()), 1u) << schluessel.Text();
    for (const std::string& text : texte) {
        const auto eintrag = cache.find(std::string_view(text));
        ASSERT_NE(eintrag, cache.end()) << text;
        EXPECT_EQ(eintrag->first.Text(), text);
        EXPECT_EQ(cache.find(eintrag->first), eintrag);
    }
    // Split another way, the same text is the same key; a text no key makes finds none.
    EXPECT_EQ(cache.find(CacheSchluessel("K1M2MaxMx(K1", quelle, q.substr(5, 4)))->second.Wert, 2);
    EXPECT_EQ(cache.find(std::string_view("K1M2MaxMx(K1Ma")), cache.end());
    EXPECT_EQ(cache["K1M2"].Wert, 5);
    EXPECT_EQ(cache["K1M3"].Wert, 0);
    EXPECT_EQ(cache.size(), texte.size() + 1);
}

// Keys are hashed by their length and their ends: sources of one length that differ only in the middle,
// under several stems, are found apart; and the first marked key is the least text, whatever came in first.
TEST(ErgebnisCacheSchluessel, KeysAlikeAtTheirEndsAreFoundApart)
{
    const std::string vorn(15, 'r'), hinten(65, 'r');
    ErgebnisCache cache;
    std::vector<std::shared_ptr<const std::string>> quellen;
    for (int mitte = 0; mitte < 60; ++mitte)
        quellen.push_back(std::make_shared<const std::string>(vorn + std::to_string(100 + mitte) + hinten));
    // Every seventh source is marked under K1: 1 under K1M2Min, which comes in first, 2 or 1 under K1M2Max,
    // which comes in last and backwards.
    const auto eintragen = [&](const char* stamm, std::size_t i, int kennung) {
        ASSERT_TRUE(
            cache.try_emplace(CacheSchluessel(stamm, quellen[i], *quellen[i]), CacheWert {double(i), kennung}).second);
    };
    for (std::size_t i = 0; i < quellen.size(); ++i)
        eintragen("K1M2Min", i, i % 7 == 3 ? 1 : 0);
    for (std::size_t i = 0; i < quellen.size(); ++i)
        eintragen("K2M2Max", i, 0);
    for (std::size_t i = quellen.size(); i-- > 0;)
        eintragen("K1M2Max", i, i % 7 == 3 ? 1 + int(i % 2) : 0);
    ASSERT_EQ(cache.size(), 3 * quellen.size());
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        double wert = -1;
        int kennung = -1;
        ASSERT_TRUE(GetErgebnis(cache, "K1", "M", "2", "Min", wert, kennung, quellen[i]->c_str())) << i;
        EXPECT_EQ(wert, double(i));
        // Split inside the source, the same text is the same key.
        const std::string text = "K2M2Max" + quellen[i]->substr(0, 45);
        const auto eintrag = cache.find(CacheSchluessel(text, quellen[i], std::string_view(*quellen[i]).substr(45)));
        ASSERT_NE(eintrag, cache.end()) << i;
        EXPECT_EQ(eintrag->second.Wert, double(i));
    }
    double wert = 0;
    int kennung = 0;
    EXPECT_FALSE(GetErgebnis(cache, "K1", "M", "2", "Min", wert, kennung, (vorn + "099" + hinten).c_str()));
    // The least marked text is K1M2Max with source 3, the last of the marked to come in.
    EXPECT_EQ(MapErsterWert(cache), 2);
    cache.try_emplace(CacheSchluessel("A"), CacheWert {0, 1});
    EXPECT_EQ(MapErsterWert(cache), 1);
}

// A look-up's parts are compared where they stand: sources of 0 to 600 characters and stems of a few to
// hundreds of characters are found, and an empty part still falls back to "Gesamt".
TEST(ErgebnisCacheSchluessel, KeysOfEveryLengthAreFound)
{
    const std::string stamm = "K1M2Max";
    struct Fall {
        std::size_t quelle;  // the source's length; with the stem and "Gesamt" the room the key takes
        double wert;
    };
    const Fall faelle[] = {{0, 1}, {242, 2}, {243, 3}, {244, 4}, {600, 5}};
    ErgebnisCache cache;
    for (const Fall& f : faelle) {
        const auto text = std::make_shared<const std::string>(f.quelle == 0 ? "Gesamt" : std::string(f.quelle, 'q'));
        cache.try_emplace(CacheSchluessel(stamm, text, *text), CacheWert {f.wert, 0});
    }
    for (const Fall& f : faelle) {
        double wert = 0;
        int kennung = -1;
        ASSERT_TRUE(GetErgebnis(cache, "K1", "M", "2", "Max", wert, kennung, std::string(f.quelle, 'q').c_str()))
            << f.quelle;
        EXPECT_EQ(wert, f.wert) << f.quelle;
        EXPECT_EQ(kennung, 0);
    }
    double wert = 0;
    int kennung = 0;
    EXPECT_FALSE(GetErgebnis(cache, "K1", "M", "2", "Max", wert, kennung, std::string(245, 'q').c_str()));
    EXPECT_FALSE(GetErgebnis(cache, "K1", "M", "2", "Min", wert, kennung, ""));

    for (const std::size_t kombination : {std::size_t {58}, std::size_t {59}, std::size_t {300}}) {
        const std::string name(kombination, 'k');
        const auto quelle = std::make_shared<const std::string>("Gesamt");
        cache.try_emplace(CacheSchluessel(name + "M2Max", quelle, *quelle), CacheWert {double(kombination), 0});
        ASSERT_TRUE(GetErgebnis(cache, name.c_str(), "M", "2", "Max", wert, kennung, "")) << kombination;
        EXPECT_EQ(wert, kombination);
        EXPECT_FALSE(GetErgebnis(cache, name.c_str(), "M", "2", "Min", wert, kennung, "")) << kombination;
    }
}

// Room made ahead, before the first entry or among them, and room given back change neither what is found nor
// the order.
TEST(ErgebnisCacheSchluessel, RoomMadeAheadKeepsEveryEntry)
{
    const auto text = [](std::size_t i) {
        std::string k = std::to_string(i);
        k.insert(0, 1, 'K');
        k.append("M2Max");
        return k;
    };
    for (const std::size_t vorher : {std::size_t {0}, std::size_t {5}, std::size_t {40}}) {
        ErgebnisCache cache;
        const auto eintragen = [&](std::size_t von, std::size_t bis) {
            for (std::size_t i = von; i < bis; ++i)
                cache.try_emplace(CacheSchluessel(text(i)), CacheWert {double(i), 0});
        };
        eintragen(0, vorher);
        cache.reserve(1000);
        eintragen(vorher, 100);
        cache.shrink_to_fit();
        cache.reserve(10);
        eintragen(100, 140);
        cache.shrink_to_fit();
        ASSERT_EQ(cache.size(), 140u) << vorher;
        std::size_t i = 0;
        for (const auto& [schluessel, wert] : cache)
            EXPECT_EQ(wert.Wert, double(i++)) << vorher;
        for (std::size_t k = 0; k < 140; ++k) {
            const auto eintrag = cache.find(text(k));
            ASSERT_NE(eintrag, cache.end()) << vorher << ' ' << k;
            EXPECT_EQ(eintrag->second.Wert, double(k));
        }
        EXPECT_FALSE(cache.try_emplace(CacheSchluessel("K7M2Max"), CacheWert {-1, 0}).second) << vorher;
    }
}

// The cache notes which lengths its keys have: a key is found at every length, in one piece or two, a text of a
// length no key has is not, and neither is one of a length it has that is no key.
TEST(ErgebnisCacheSchluessel, OnlyTheLengthsOfItsKeysAreLookedUp)
{
    ErgebnisCache cache;
    for (std::size_t n = 1; n <= 70; n += 2)
        cache[std::string(n, 'a')] = {double(n), 0};
    for (std::size_t n = 0; n <= 70; ++n) {
        const std::string text(n, 'a');
        const bool da = n % 2 == 1;
        EXPECT_EQ(cache.find(text) != cache.end(), da) << n;
        const std::string_view teile[] = {std::string_view(text).substr(0, n / 2),
                                          std::string_view(text).substr(n / 2)};
        const auto it = cache.find(teile);
        ASSERT_EQ(it != cache.end(), da) << n;
        if (da) {
            EXPECT_EQ(it->second.Wert, double(n));
        }
        EXPECT_EQ(cache.find(std::string(n, 'b')), cache.end()) << n;
    }
}

// A cache keeps the texts its keys lie in, whoever made them: the keys of a copy and of the cache moved on
// read the same after the makers let go of their texts and the original cache is gone.
TEST(ErgebnisCacheSchluessel, KeysOutliveWhoMadeTheirTexts)
{
    std::vector<std::string> erwartet;
    ErgebnisCache kopie;
    ErgebnisCache bewegt;
    {
        ErgebnisCache cache;
        auto vorrat = std::make_shared<std::vector<std::string>>();
        vorrat->reserve(20);
        auto stamm = std::make_shared<const std::string>("K1M2Max");
        for (int i = 0; i < 20; ++i) {
            // Sources longer than any short-string room, and some keys by the other way in.
            const std::string& quelle = vorrat->emplace_back(40, char('a' + i));
            if (i % 3 == 0)
                cache.try_emplace(CacheSchluessel(stamm, std::make_shared<const std::string>(quelle), quelle),
                                  CacheWert {double(i), 0});
            else
                cache.try_emplace(*stamm, quelle, vorrat, CacheWert {double(i), 0});
            erwartet.push_back(std::string(*stamm).append(quelle));
        }
        kopie = cache;
        vorrat.reset();
        stamm.reset();
        bewegt = std::move(cache);
    }
    for (const ErgebnisCache* c : {&kopie, &bewegt}) {
        ASSERT_EQ(c->size(), erwartet.size());
        std::size_t i = 0;
        for (const auto& [schluessel, wert] : *c) {
            EXPECT_EQ(schluessel.Text(), erwartet[i]);
            EXPECT_EQ(c->find(std::string_view(erwartet[i]))->second.Wert, double(i));
            ++i;
        }
    }
}
