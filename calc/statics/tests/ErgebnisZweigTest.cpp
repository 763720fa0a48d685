// The statics results branch: load-case results, extreme values and their markup.
#include "calc/statics/BerStatik.h"
#include "calc/statics/ErgebnisCache.h"
#include "calc/statics/ErgebnisText.h"
#include "calc/statics/StatikZahlen.h"
#include "xml/XMLParser.h"
#include "xml/tests/MarkupTestAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The three overrides do nothing, so a test fills the model by hand and only the writing inherited
// from BerStatik is exercised.
class TestStatik : public BerStatik {
public:
    Ttext TypeName() const override { return "Schnittkraft"; }
    void Berechnung(LFErgebnisse&) override { }
    void FromXML(XMLParser&, XMLParser&) override { }
};

// Builds a value with exactly one source. Tests that need an associated value push a second source
// afterwards, and the order of the two matters, because the label lists them in that order.
Extremwert Wert(double w, int lf, int maxMin, const char* name = "Gesamt", bool i = false)
{
    Extremwert e;
    e.Wert = w;
    e.Quellen.push_back({lf, maxMin, i, name});
    return e;
}

// Members are initialised in the order they stand here. The model is constructed with the name
// list of statik, so statik has to stay declared before it.
struct Zweig : ::testing::Test {
    TestStatik statik;
    MaxMinModell modell {statik.Namen};
    XMLParser doc;

    // Names enter the model as numbers from the list of statik, the same list the model was
    // constructed with. A number from another NamensListe would not fit here.
    int id(const char* n) { return statik.Namen.Id(n); }

    // Gives a state with the single combination K1 holding one quantity. Tests that need more
    // quantities append them to Kombinationen[0].Ergebnisse, and those that need another
    // combination name overwrite it there.
    ZustandMaxMin Zustand(const char* name, ErgMaxMin erg)
    {
        ZustandMaxMin z;
        z.Name = id(name);
        KombinationMaxMin k;
        k.Name = id("K1");
        k.Ergebnisse.push_back(std::move(erg));
        z.Kombinationen.push_back(std::move(k));
        return z;
    }

    // Writes the model into the document already set in doc and returns the text on one line, for
    // comparison with literals. Call SetDocument and fill the model first; a second call needs the
    // model filled again, because writing empties the envelopes.
    std::string run()
    {
        statik.ToXML(doc, modell, true, true);
        // The results go in with the records their writer built: the index must be that of the text.
        EXPECT_EQ(MarkupTestAccess::CompareWithFreshParse(doc), "");
        // The engine puts line breaks between inserted elements.
        std::string text = doc.GetDocument();
        // Each pass searches from the beginning again and removes one pair; the loop ends when
        // find reports npos. Line breaks in the input would vanish as well, so the expected texts
        // hold none.
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.erase(at, 2);
        return text;
    }
};

}  // namespace

// The total is written by its bare name, while the associated source adds its line and the side of
// the extreme in brackets: K1 and Maximum give K1Max.
TEST(TypText, SourcesAndTheirBrackets)
{
    NamensListe namen;
    Extremwert w = Wert(1, namen.Id("K1"), Quelle::Maximum);
    EXPECT_EQ(std::string(TypText(w, namen)), "Gesamt");
    w.Quellen.push_back({namen.Id("K1"), Quelle::Maximum, false, "M2"});
    EXPECT_EQ(std::string(TypText(w, namen)), "Gesamt,M2(K1Max)");
    Extremwert zweite = Wert(1, namen.Id("K1"), Quelle::Maximum);
    zweite.Quellen.push_back({namen.Id("K1"), Quelle::Maximum, true, "M2"});
    EXPECT_EQ(std::string(TypText(zweite, namen)), "Gesamt,M2(K1MaxI)");
}

// Three quantities share one combination and only F z is written. M y stays out because its only
// value is 0.009, and u z because it has no value at all. The new combination goes before the Alt
// element that was already in Statik.
TEST_F(Zweig, NodeWritesOnlyNoticeableQuantitiesAtTheStartOfStatik)
{
    doc.SetDocument("<mavrost><Knoten><Knoten Name='N1'><Zustand Name='GZT'><Statik><Alt/></Statik></Zustand>"
                    "</Knoten></Knoten></mavrost>");
    // Forces are written with two decimals, so 12.345 becomes 12.35 and -3 becomes -3.00. The
    // MaxMin attribute is 2 for a maximum and 1 for a minimum.
    ErgMaxMin f {"F", "z", {Wert(12.345, id("K1"), Quelle::Maximum), Wert(-3, id("K1"), Quelle::Minimum)}};
    ErgMaxMin klein {"M", "y", {Wert(0.009, id("K1"), Quelle::Maximum)}};
    ZustandMaxMin z = Zustand("GZT", f);
    z.Kombinationen[0].Ergebnisse.push_back(klein);
    z.Kombinationen[0].Ergebnisse.push_back(ErgMaxMin {"u", "z", {}});
    modell.Knoten.push_back({"N1", {z}});
    EXPECT_EQ(run(),
              "<mavrost><Knoten><Knoten Name='N1'><Zustand Name='GZT'><Statik><Kombination Name='K1'>"
              "<Erg Typ='F' Dir='z'><Max Typ='Gesamt' LF='K1' MaxMin='2'>12.35</Max>"
              "<Min Typ='Gesamt' LF='K1' MaxMin='1'>-3.00</Min></Erg></Kombination><Alt/></Statik>"
              "</Zustand></Knoten></Knoten></mavrost>");
}

// Results go only into elements the document already has. N1 exists but has state X instead of
// GZT, N3 does not exist, and N2 has no results, so the text must come back unchanged.
TEST_F(Zweig, MissingNodesAndStatesAreNotCreated)
{
    const char* text = "<mavrost><Knoten><Knoten Name='N2'/><Knoten Name='N1'><Zustand Name='X'/></Knoten>"
                       "</Knoten></mavrost>";
    doc.SetDocument(text);
    // The value 5 is large enough to be written, so the missing state alone keeps it out.
    modell.Knoten.push_back({"N1", {Zustand("GZT", ErgMaxMin {"F", "z", {Wert(5, id("K1"), 2)}})}});
    modell.Knoten.push_back({"N3", {}});
    EXPECT_EQ(run(), text);
}

// A position without sides gets them created from the model, unlike nodes and their states. On
// members an empty quantity is written too, as an Erg element without content, where a node leaves
// it out.
TEST_F(Zweig, MemberPositionGetsSidesWithSupportMarks)
{
    struct Fall {
        const char* auflagerPos;
        const char* links;
        const char* rechts;
    };
    // The mark follows from where the position lies in the support. In the middle both sides carry
    // it, at the beginning only the right one, at the end only the left one, and with an empty
    // AuflagerPos neither.
    const Fall faelle[] = {
        {"Mitte", "<Seite Name='links' Auflager='Ja'>", "<Seite Name='rechts' Auflager='Ja'>"},
        {"Anfang", "<Seite Name='links'>", "<Seite Name='rechts' Auflager='Ja'>"},
        {"Ende", "<Seite Name='links' Auflager='Ja'>", "<Seite Name='rechts'>"},
        {"", "<Seite Name='links'>", "<Seite Name='rechts'>"},
    };
    for (const Fall& f : faelle) {
        std::string text = std::string("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0.5' AuflagerPos='") +
            f.auflagerPos + "'/></Stab></Stäbe></mavrost>";
        doc.SetDocument(text.c_str());
        // The fixture's model lives through all cases of the loop. Without clearing it, S1 would
        // stand in it once more with every case.
        modell.Staebe.clear();
        PosMaxMin pos;
        pos.Name = id("0.5");
        // Moments are written without decimals, so 1234.56 appears as 1235 in the expected text.
        ErgMaxMin m {"M", "y", {Wert(1234.56, id("K1"), 2)}};
        pos.Seiten.push_back({"links", {Zustand("GZT", m)}});
        pos.Seiten.push_back({"rechts", {Zustand("GZT", ErgMaxMin {"M", "y", {}})}});
        modell.Staebe.push_back({"S1", 0, {pos}});
        const std::string inhalt = "<Zustand Name='GZT'><Statik><Kombination Name='K1'><Erg Typ='M' Dir='y'>"
                                   "<Max Typ='Gesamt' LF='K1' MaxMin='2'>1235</Max></Erg></Kombination></Statik>"
                                   "</Zustand>";
        const std::string leer = "<Zustand Name='GZT'><Statik><Kombination Name='K1'><Erg Typ='M' Dir='y'>"
                                 "</Erg></Kombination></Statik></Zustand>";
        const std::string erwartet = std::string("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0.5' AuflagerPos='") +
            f.auflagerPos + "'>" + f.links + inhalt + "</Seite>" + f.rechts + leer +
            "</Seite></Pos></Stab></Stäbe></mavrost>";
        EXPECT_EQ(run(), erwartet) << f.auflagerPos;
    }
}

// S1 has results for position 1, so its positions 0 and 2 are taken out. S2 does not occur in the
// model at all and keeps its position untouched.
TEST_F(Zweig, PositionsWithoutResultsAreRemovedOnlyOnMembersWithResults)
{
    doc.SetDocument("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/><Pos Name='1'/><Pos Name='2'/></Stab>"
                    "<Stab Name='S2'><Pos Name='0'/></Stab></Stäbe></mavrost>");
    PosMaxMin pos;
    pos.Name = id("1");
    // A side with an empty name is written without a Name attribute, and it is written even though
    // it holds no states.
    pos.Seiten.push_back({"", {}});
    modell.Staebe.push_back({"S1", 0, {pos}});
    EXPECT_EQ(run(),
              "<mavrost><Stäbe><Stab Name='S1'><Pos Name='1'><Seite></Seite></Pos></Stab>"
              "<Stab Name='S2'><Pos Name='0'/></Stab></Stäbe></mavrost>");
}

// The order 0, 1, 0 is what makes this hard: the results of position 0 must outlast the writing of
// position 1 and may go only after the third element.
TEST_F(Zweig, EnvelopesGoOnceTheirLastElementIsWritten)
{
    // Position 0 stands twice: both of its elements get its results; afterwards the model holds none.
    doc.SetDocument("<mavrost><Knoten><Knoten Name='N1'><Zustand Name='Z1'><Statik/></Zustand></Knoten></Knoten>"
                    "<Stäbe><Stab Name='S1'><Pos Name='0'/><Pos Name='1'/><Pos Name='0'/></Stab></Stäbe></mavrost>");
    PosMaxMin p0;
    p0.Name = id("0");
    p0.Seiten.push_back({"", {Zustand("Z1", ErgMaxMin {"F", "z", {Wert(1, id("K1"), Quelle::Maximum)}})}});
    PosMaxMin p1;
    p1.Name = id("1");
    p1.Seiten.push_back({"", {Zustand("Z1", ErgMaxMin {"F", "z", {Wert(2, id("K1"), Quelle::Maximum)}})}});
    modell.Staebe.push_back({"S1", 0, {p0, p1}});
    modell.Knoten.push_back({"N1", {Zustand("Z1", ErgMaxMin {"F", "z", {Wert(3, id("K1"), Quelle::Maximum)}})}});
    // Expected text of one unnamed side. The three results carry the different values 1, 2 and 3,
    // so an envelope written to the wrong place shows up in the comparison.
    const auto seite = [](const char* wert) {
        return std::string("<Seite><Zustand Name='Z1'><Statik><Kombination Name='K1'><Erg Typ='F' Dir='z'>"
                           "<Max Typ='Gesamt' LF='K1' MaxMin='2'>") +
            wert + "</Max></Erg></Kombination></Statik></Zustand></Seite>";
    };
    EXPECT_EQ(run(),
              "<mavrost><Knoten><Knoten Name='N1'><Zustand Name='Z1'><Statik><Kombination Name='K1'>"
              "<Erg Typ='F' Dir='z'><Max Typ='Gesamt' LF='K1' MaxMin='2'>3.00</Max></Erg></Kombination></Statik>"
              "</Zustand></Knoten></Knoten><Stäbe><Stab Name='S1'><Pos Name='0'>" +
                  seite("1.00") + "</Pos><Pos Name='1'>" + seite("2.00") + "</Pos><Pos Name='0'>" + seite("1.00") +
                  "</Pos></Stab></Stäbe></mavrost>");
    // Only the contents are released. The node, the member and its positions remain as entries in
    // the model, which is why they can still be indexed here.
    EXPECT_TRUE(modell.Knoten[0].Zustaende.empty());
    EXPECT_TRUE(modell.Staebe[0].Positionen[0].Seiten.empty());
    EXPECT_TRUE(modell.Staebe[0].Positionen[1].Seiten.empty());
}

// Existing sides are matched by their order and not by name: the result side called links goes
// into the one named c, which keeps its name. No further side is created for rechts, so Z2 appears
// nowhere.
TEST_F(Zweig, ExistingSidesReceiveTheStates)
{
    // One result side: every existing side gets it; two result sides and one
    // existing side: only the first is written.
    doc.SetDocument("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'><Seite Name='a'/><Seite Name='b'/></Pos>"
                    "<Pos Name='1'><Seite Name='c'/></Pos></Stab></Stäbe></mavrost>");
    PosMaxMin p0;
    p0.Name = id("0");
    p0.Seiten.push_back({"", {Zustand("Z1", ErgMaxMin {"u", "z", {}})}});
    PosMaxMin p1;
    p1.Name = id("1");
    p1.Seiten.push_back({"links", {Zustand("Z1", ErgMaxMin {"u", "z", {}})}});
    p1.Seiten.push_back({"rechts", {Zustand("Z2", ErgMaxMin {"u", "z", {}})}});
    modell.Staebe.push_back({"S1", 0, {p0, p1}});
    const std::string z1 = "<Zustand Name='Z1'><Statik><Kombination Name='K1'><Erg Typ='u' Dir='z'></Erg>"
                           "</Kombination></Statik></Zustand>";
    EXPECT_EQ(run(),
              "<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'><Seite Name='a'>" + z1 + "</Seite><Seite Name='b'>" + z1 +
                  "</Seite></Pos><Pos Name='1'><Seite Name='c'>" + z1 + "</Seite></Pos></Stab></Stäbe></mavrost>");
}

// The model holds names in plain form and the document holds them escaped. The member is therefore
// found only if S'1 is compared with the decoded attribute, and the state name must be escaped
// again on writing.
TEST_F(Zweig, LabelsFollowTheSourcesAndNamesAreEscaped)
{
    doc.SetDocument("<mavrost><Stäbe><Stab Name='S&apos;1'><Pos Name='0'/></Stab></Stäbe></mavrost>");
    Extremwert w = Wert(2.5, id("K'1"), Quelle::Maximum);
    // The second source makes this an associated value. Its label names the line in brackets, so
    // no LF attribute is written, and a maximum together with a minimum gives MaxMin 3.
    w.Quellen.push_back({id("K2"), Quelle::Minimum, false, "M2"});
    w.KZ = "Nullpunkt";
    PosMaxMin pos;
    pos.Name = id("0");
    pos.Seiten.push_back({"", {Zustand("Z<1>", ErgMaxMin {"F", "z", {w}})}});
    modell.Staebe.push_back({"S'1", 0, {pos}});
    // Outside the plate statics an associated value from a minimum is a Max.
    const std::string ohne = run();
    EXPECT_NE(ohne.find("<Zustand Name='Z&lt;1&gt;'>"), std::string::npos) << ohne;
    EXPECT_NE(ohne.find("<Max Typ='Gesamt,M2(K2Min)' KZ='Nullpunkt' MaxMin='3'>2.50</Max>"), std::string::npos) << ohne;

    doc.SetDocument("<mavrost><Stäbe><Stab Name='S&apos;1'><Pos Name='0'/></Stab></Stäbe></mavrost>");
    // Writing let go of the envelopes: the second writing is given them anew.
    modell.Staebe.assign(1, {"S'1", 0, {pos}});
    // The same value 2.5 with the same label now has to come out as a Min element: with this
    // switch the minimum of the associated source decides the tag.
    modell.MaxMinGetrennt = true;
    const std::string getrennt = run();
    EXPECT_NE(getrennt.find("<Min Typ='Gesamt,M2(K2Min)' KZ='Nullpunkt' MaxMin='3'>2.50</Min>"), std::string::npos)
        << getrennt;
}

// FindElement makes Anders the current element. ToXML moves about in the same parser and must put
// this position back, even when it finds neither nodes nor members to write to.
TEST_F(Zweig, WithoutBranchesNothingChangesAndThePositionIsKept)
{
    doc.SetDocument("<mavrost><Anders/></mavrost>");
    doc.FindElement("/mavrost/Anders");
    modell.Knoten.push_back({"N1", {}});
    run();
    EXPECT_EQ(doc.GetTagName(), "Anders");
}

TEST_F(Zweig, EachQuantityWritesTheSourcesOfItsOwnValues)
{
    // The second quantity shares the sources of the first at place 0 and not at place 1; the third has a
    // value more than the second.
    doc.SetDocument("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe></mavrost>");
    // Makes a value with two sources, both maxima. The first always comes from K1, and lf chooses
    // the line of the associated Mx: 1 gives K1, any other number K2.
    auto zugehoerig = [&](double w, const char* name, int lf) {
        Extremwert e = Wert(w, id("K1"), Quelle::Maximum, name);
        e.Quellen.push_back({id(lf == 1 ? "K1" : "K2"), Quelle::Maximum, false, "Mx"});
        return e;
    };
    KombinationMaxMin k;
    k.Name = id("K1");
    // The values run from 1 to 7 so that each can be told apart in the text. A label carried over
    // by place alone would give the value 4 Mx(K1Max) from quantity x instead of Mx(K2Max).
    k.Ergebnisse.push_back({"M", "x", {zugehoerig(1, "My", 1), zugehoerig(2, "My", 1)}});
    k.Ergebnisse.push_back({"M", "y", {zugehoerig(3, "My", 1), zugehoerig(4, "My", 2)}});
    k.Ergebnisse.push_back({"M", "xy", {zugehoerig(5, "My", 1), zugehoerig(6, "My", 2), zugehoerig(7, "Mxy", 1)}});
    ZustandMaxMin z;
    z.Name = id("GZT");
    z.Kombinationen.push_back(k);
    PosMaxMin pos;
    pos.Name = id("0");
    pos.Seiten.push_back({"", {z}});
    modell.Staebe.push_back({"S1", 0, {pos}});
    // Moments are written without decimals, four places wide.
    const std::string text = run();
    // Each entry spans a quantity from its start tag to its end tag, so a value too many or too
    // few fails as well as a wrong label.
    const char* erwartet[] = {
        "<Erg Typ='M' Dir='x'><Max Typ='My(K1Max),Mx(K1Max)' MaxMin='2'>   1</Max>"
        "<Max Typ='My(K1Max),Mx(K1Max)' MaxMin='2'>   2</Max></Erg>",
        "<Erg Typ='M' Dir='y'><Max Typ='My(K1Max),Mx(K1Max)' MaxMin='2'>   3</Max>"
        "<Max Typ='My(K1Max),Mx(K2Max)' MaxMin='2'>   4</Max></Erg>",
        "<Erg Typ='M' Dir='xy'><Max Typ='My(K1Max),Mx(K1Max)' MaxMin='2'>   5</Max>"
        "<Max Typ='My(K1Max),Mx(K2Max)' MaxMin='2'>   6</Max><Max Typ='Mxy(K1Max),Mx(K1Max)' MaxMin='2'>   "
        "7</Max></Erg>",
    };
    for (const char* e : erwartet)
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
}

namespace {

// Of every Zustand element of the document, how many the checks take as kept numbers and how many
// they read from the text; a cache taken must be what the text reads back.
struct Abgleich {
    int genommen = 0;
    int gelesen = 0;
};

// Walks the siblings at the current level and descends recursively, with each IntoElement paired
// with an OutOfElement so that the caller's loop goes on where it was. Start it after
// ResetPosition, otherwise elements before the current one are not counted.
void Abgleichen(XMLParser& doc, StatikZahlen& zahlen, Abgleich& a)
{
    while (doc.FindElement()) {
        if (doc.GetTagName() == "Zustand") {
            // The text is read for every state, before the kept numbers are asked for. Both calls
            // refer to the Zustand on which doc stands at that moment.
            ErgebnisCache text;
            doCache(text, doc, false);
            ErgebnisCache zahl;
            if (!zahlen.Nehmen(doc, zahl)) {
                ++a.gelesen;
                continue;
            }
            ++a.genommen;
            // A failed ASSERT leaves only this call of the recursion. Equal sizes, together with
            // every key being found below, mean that both caches hold the same keys.
            ASSERT_EQ(zahl.size(), text.size()) << doc.GetElemXml();
            for (const auto& [schluessel, z] : zahl) {
                const auto t = text.find(schluessel);
                ASSERT_NE(t, text.end()) << schluessel.Text();
                // The comparison is exact, with no tolerance. Kept numbers therefore have to be
                // the rounded ones that stand in the text, not those of the envelope.
                EXPECT_EQ(z.Wert, t->second.Wert) << schluessel.Text();
                EXPECT_EQ(z.Kennung, t->second.Kennung) << schluessel.Text();
            }
            EXPECT_EQ(MapErsterWert(zahl), MapErsterWert(text));
            // Skips the descent, so nothing inside a Zustand is visited or counted.
            continue;
        }
        doc.IntoElement();
        Abgleichen(doc, zahlen, a);
        doc.OutOfElement();
    }
}

}  // namespace

TEST_F(Zweig, KeptNumbersAreWhatTheWrittenTextReadsBack)
{
    // Values that round when written, a source twice (the first wins), marks, both labels.
    Extremwert mitMarke = Wert(1234.56, id("K1"), Quelle::Maximum);
    mitMarke.KZ = "Wendepunkt";
    Extremwert zugehoerig = Wert(-0.004, id("K1"), Quelle::Maximum, "My");
    zugehoerig.Quellen.push_back({id("K2"), Quelle::Minimum, true, "Mx"});
    zugehoerig.KZ = "Nullpunkt";
    const ErgMaxMin m {"M", "y", {mitMarke, Wert(-7.5, id("K1"), Quelle::Minimum), zugehoerig, zugehoerig}};
    const ErgMaxMin f {"F", "z", {Wert(12.345, id("K1"), Quelle::Maximum), Wert(-3, id("K1"), Quelle::Minimum)}};
    // Builds position 0 with the given number of sides, each with the two states GZT and GZG. Two
    // sides thus make four states, from which the expected counts below follow.
    auto position = [&](std::size_t seiten) {
        PosMaxMin pos;
        pos.Name = id("0");
        for (std::size_t k = 0; k < seiten; ++k) {
            ZustandMaxMin z = Zustand("GZT", m);
            z.Kombinationen[0].Ergebnisse.push_back(f);
            pos.Seiten.push_back({k == 0 ? "links" : "rechts", {z, Zustand("GZG", f)}});
        }
        return pos;
    };
    struct Fall {
        const char* name;
        const char* dokument;
        std::size_t seiten;
        int genommen;
        int gelesen;
    };
    // The last two numbers are the states kept and the states read. With existing sides a, b and
    // c, two result sides fill a and b with two states each, which gives 4 kept; the state that a
    // already had is the 1 read. One result side goes into both existing sides, so 1 x 2 x 2 gives
    // 4 again.
    const Fall faelle[] = {
        {"new sides", "<Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe>", 2, 4, 0},
        // Appended after a state of the same name that the input brought: only the written ones are kept.
        {"into existing sides",
         "<Stäbe><Stab Name='S1'><Pos Name='0'><Seite Name='a'><Zustand Name='GZT'><Statik><Kombination Name='K1'>"
         "<Erg Typ='M' Dir='y'><Max Typ='Gesamt'>5</Max></Erg></Kombination></Statik></Zustand></Seite>"
         "<Seite Name='b'/><Seite Name='c'/></Pos></Stab></Stäbe>",
         2, 4, 1},
        {"one side into every existing one",
         "<Stäbe><Stab Name='S1'><Pos Name='0'><Seite/><Seite/></Pos></Stab></Stäbe>", 1, 4, 0},
        {"node", "<Knoten><Knoten Name='N1'><Zustand Name='GZT'><Statik/></Zustand></Knoten></Knoten>", 0, 1, 0},
        // Results that were there join the written ones when the text is read: nothing is kept.
        {"node with results there",
         "<Knoten><Knoten Name='N1'><Zustand Name='GZT'><Statik><Kombination Name='K2'><Erg Typ='F' Dir='z'>"
         "<Max Typ='Gesamt'>1</Max></Erg></Kombination></Statik></Zustand></Knoten></Knoten>",
         0, 0, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        doc.SetDocument((std::string("<mavrost>") + fall.dokument + "</mavrost>").c_str());
        modell.Knoten.clear();
        modell.Staebe.clear();
        // Zero sides marks the cases that write to a node; the others write to member S1.
        if (fall.seiten == 0) {
            ZustandMaxMin z = Zustand("GZT", f);
            z.Kombinationen[0].Ergebnisse.push_back(m);
            modell.Knoten.push_back({"N1", {z}});
        } else {
            modell.Staebe.push_back({"S1", 0, {position(fall.seiten)}});
        }
        // The object lives for one case only, so the pointer in statik has to be set again before
        // each run. A fresh one also keeps the numbers of the previous document out of the counts.
        StatikZahlen zahlen;
        statik.Zahlen = &zahlen;
        run();
        Abgleich a;
        doc.ResetPosition();
        Abgleichen(doc, zahlen, a);
        EXPECT_EQ(a.genommen, fall.genommen);
        EXPECT_EQ(a.gelesen, fall.gelesen);
    }
}

TEST_F(Zweig, NumbersAreKeptOnlyForTheElementAsWritten)
{
    // An escaped combination name would be read back decoded: that state keeps no numbers.
    doc.SetDocument("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/><Pos Name='1'/></Stab></Stäbe></mavrost>");
    PosMaxMin p0;
    p0.Name = id("0");
    ZustandMaxMin maskiert = Zustand("GZT", ErgMaxMin {"F", "z", {Wert(1, id("K1"), Quelle::Maximum)}});
    // Position 0 gets the name that needs escaping and position 1 an ordinary one, so exactly one
    // of the two states written remains with numbers.
    maskiert.Kombinationen[0].Name = id("K<1>");
    p0.Seiten.push_back({"", {maskiert}});
    PosMaxMin p1;
    p1.Name = id("1");
    p1.Seiten.push_back({"", {Zustand("GZT", ErgMaxMin {"F", "z", {Wert(2, id("K1"), Quelle::Maximum)}})}});
    modell.Staebe.push_back({"S1", 0, {p0, p1}});
    StatikZahlen zahlen;
    statik.Zahlen = &zahlen;
    run();
    EXPECT_EQ(zahlen.Anzahl(), 1u);

    // A state renamed since it was written is not the one the numbers were kept for.
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand"));
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand"));
    doc.SetAttributeAt(doc.GetCurrentIndex(), "Name", "GZG");
    ErgebnisCache cache;
    // A refusal must also leave the passed cache empty, so that a caller can fill it from the text
    // instead.
    EXPECT_FALSE(zahlen.Nehmen(doc, cache));
    EXPECT_TRUE(cache.empty());
}

// The start tags of quantities and the names of lines are escaped once and written wherever they stand:
// "M" "xy" and "Mx" "y" are two quantities, and a quantity whose name is escaped keeps its state's numbers
// out of the kept ones as an escaped combination name does.
TEST_F(Zweig, QuantitiesAndLineNamesEscapedOnceEach)
{
    doc.SetDocument("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/><Pos Name='1'/></Stab></Stäbe></mavrost>");
    const int linie = id("L'1");
    PosMaxMin p0;
    p0.Name = id("0");
    // Type and direction joined give Mxy for both quantities. Whatever remembers their start tags
    // must keep the two parts separate, or the second quantity would get the tag of the first. The
    // number format differs too: M is written as a whole number, Mx with five decimals.
    ZustandMaxMin z = Zustand("GZT", ErgMaxMin {"M", "xy", {Wert(1, linie, Quelle::Maximum)}});
    z.Kombinationen[0].Ergebnisse.push_back(ErgMaxMin {"Mx", "y", {Wert(2, linie, Quelle::Minimum)}});
    p0.Seiten.push_back({"", {z}});
    PosMaxMin p1;
    p1.Name = id("1");
    ZustandMaxMin maskiert = z;
    maskiert.Kombinationen[0].Ergebnisse.push_back(ErgMaxMin {"F<", "z", {Wert(3, linie, Quelle::Maximum)}});
    p1.Seiten.push_back({"", {maskiert}});
    modell.Staebe.push_back({"S1", 0, {p0, p1}});
    StatikZahlen zahlen;
    statik.Zahlen = &zahlen;
    const std::string text = run();
    const std::string m = "<Erg Typ='M' Dir='xy'><Max Typ='Gesamt' LF='L&apos;1' MaxMin='2'>   1</Max></Erg>";
    const std::string mx = "<Erg Typ='Mx' Dir='y'><Min Typ='Gesamt' LF='L&apos;1' MaxMin='1'>2.00000</Min></Erg>";
    const std::string f = "<Erg Typ='F&lt;' Dir='z'><Max Typ='Gesamt' LF='L&apos;1' MaxMin='2'>3.00000</Max></Erg>";
    // The end tag of the combination is part of both searches. The first therefore matches only
    // the state without the third quantity, and the second only the one with it.
    EXPECT_NE(text.find("<Kombination Name='K1'>" + m + mx + "</Kombination>"), std::string::npos) << text;
    EXPECT_NE(text.find("<Kombination Name='K1'>" + m + mx + f + "</Kombination>"), std::string::npos) << text;
    // The line name L'1 is escaped in both states, yet one of them is kept: an escaped line name
    // does no harm, only the escaped quantity name in position 1 does.
    EXPECT_EQ(zahlen.Anzahl(), 1u);
}
