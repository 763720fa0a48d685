// The check stage end to end with the tests' check: entries, result sets of
// a combination, the governing tables, the merge and the failures.
#include "calc/pipeline/NachweisStufe.h"
#include "calc/checkbase/BerBuffer.h"
#include "calc/checkbase/Nachweisstruktur.h"
#include "calc/checkbase/Teilnachweise.h"
#include "calc/checkbase/tests/PruefNachweis.h"
#include "calc/pipeline/Fabriken.h"
#include "calc/pipeline/NachweisPosition.h"
#include "calc/pipeline/Stufen.h"
#include "kernel/console.h"
#include "xml/Markupbau.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

BerNachweis* NeuerPruefNachweis()
{
    return new PruefNachweis;
}

constexpr const char* kTeilnachweise =
    "<TeilNachweise><Detailstufen><Detailstufe Wert='2'><Gruppe Name='G'/></Detailstufe></Detailstufen>"
    "<Gruppen><Gruppe Name='G'><Teilergebnis Name='Biegung'><Kriterium Name='Stab'/><Kriterium Name='Knoten'/>"
    "<Kriterium Name='T1'/></Teilergebnis></Gruppe></Gruppen></TeilNachweise>";

// The moments of one state: the quantity's own maximum 50 and an associated value 80.
constexpr const char* kStatik = "<Statik><Kombination Name='K1'><Erg Typ='M' Dir='2'><Max Typ='Gesamt' "
                                "MaxMin='2'>50</Max><Max Typ='M3' MaxMin='2'>80</Max><Min Typ='Gesamt' "
                                "MaxMin='1'>-20</Min></Erg></Kombination></Statik>";

std::string Bauteil(const std::string& zugehoerig, const std::string& nachweis = "Biegung",
                    const std::string& teilnachweise = kTeilnachweise, const std::string& norm = "Prüf")
{
    std::string b = "<mavrost>";
    b += teilnachweise;
    b += "<Nachweise Name='Prüf'><Zustand Name='GZT'><Nachweis Name='";
    b += nachweis;
    b += "' Typ='BiegeSchub' Kombination='K1' Dir='2' MinMax='Max'/>";
    b += "<Nachweis Name='Lager' Typ='Auflager' Kombination='K1' Dir='2'/></Zustand></Nachweise>";
    b += "<Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='K1' ZugehörigeWerte='";
    b += zugehoerig;
    b += "'/></Zustand></Kombinationen></Lastfälle><Stäbe Nachweise='";
    b += norm;
    b += "'><Stab Name='S1' MRd='100'><Pos Name='0'><Seite Name='links'><Zustand Name='GZT'>";
    b += kStatik;
    b += "</Zustand></Seite></Pos><Pos Name='300' Nachweis='Aus'><Seite><Zustand Name='GZT'>";
    b += kStatik;
    b += "</Zustand></Seite></Pos></Stab></Stäbe><Knoten><Knoten Name='K1' MRd='200' Nachweise='Prüf'>";
    b += "<Zustand Name='GZT'>";
    b += kStatik;
    b += "</Zustand></Knoten></Knoten></mavrost>";
    return b;
}

struct Nachweisstufe : ::testing::Test {
    BerBuffer log;
    XMLParser ablauf;
    XMLParser pass;

    void SetUp() override
    {
        NachweisHinzufuegen(PruefNachweis::kName, NeuerPruefNachweis);
        ablauf.SetDocument("<mavrost><Nachweise Name='Prüf'/></mavrost>");
        clog.Attach(log);
    }
    void TearDown() override
    {
        clog.Close();
        NachweisHinzufuegen(PruefNachweis::kName, nullptr);
    }
    std::string Rechne(const std::string& bauteil)
    {
        EXPECT_TRUE(pass.SetDocument(bauteil.c_str()));
        return RunNachweise(ablauf, pass).Markup();
    }
    std::string Element(const char* pfad)
    {
        pass.RewindToStart();
        return pass.FindElement(pfad) ? pass.GetElemXml() : "(fehlt)";
    }
};

const std::string kEintrag = "/mavrost/Stäbe/Stab/Pos/Seite/Zustand/Nachweis/Nachweis";

}  // namespace

TEST_F(Nachweisstufe, TheAssociatedValuesOfTheCombinationChooseTheResultSets)
{
    struct Fall {
        const char* zugehoerig;
        std::string eintrag;
    };
    // One instance per set: 50 → 0.50, 80 → 0.80; only the governing one shows
    // its table. The entry is the last of the list: one more line end before it.
    const std::string t50 = "<Erg Name='T1'><Detailstufe>2</Detailstufe><Ausnutzung>0.50</Ausnutzung><M>50</M></Erg>";
    const std::string t80 = "<Erg Name='T1'><Detailstufe>2</Detailstufe><Ausnutzung>0.80</Ausnutzung><M>80</M></Erg>";
    const Fall faelle[] = {
        {"Ein", "<Nachweis Name=\"Biegung\">\r\n\r\n" + t80 + "\r\n</Nachweis>\r\n"},
        {"u", "<Nachweis Name=\"Biegung\">\r\n\r\n" + t50 + "\r\n</Nachweis>\r\n"},
        {"Aus", "<Nachweis Name=\"Biegung\">\r\n\r\n" + t80 + "\r\n</Nachweis>\r\n"},
        {"4100", "<Nachweis Name=\"Biegung\">\r\n\r\n" + t80 + "\r\n</Nachweis>\r\n"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Rechne(Bauteil(f.zugehoerig)), "") << f.zugehoerig;
        EXPECT_EQ(Element(kEintrag.c_str()), f.eintrag) << f.zugehoerig;
        // The switched-off position keeps its numbered empty entry.
        EXPECT_EQ(Element("/mavrost/Stäbe/Stab/Pos[@Name='300']/Seite/Zustand/Nachweis/Nachweis"),
                  "<Nachweis Name=\"Biegung\" NW_ID='       1'/>")
            << f.zugehoerig;
    }
}

TEST_F(Nachweisstufe, NodesGetTheirResultsThroughPosAusgabeAndTheLogCountsEveryInstance)
{
    EXPECT_EQ(Rechne(Bauteil("Aus")), "");
    // The node reads its "Gesamt" maximum 50 against 200.
    pass.RewindToStart();
    ASSERT_TRUE(pass.FindElement("/mavrost/Knoten/Knoten/Zustand/Nachweis/Nachweis[@Name='Lager']/Erg/Ausnutzung"))
        << Element("/mavrost/Knoten");
    EXPECT_EQ(pass.GetElementData(), "0.25");
    const std::string text(log.Text());
    EXPECT_EQ(text.find("<Nachweis><AddStruct"), 0u) << text;
    // One node instance and two member instances.
    EXPECT_NE(text.find("<Nachweise Anzahl='3'/><Kennzeichnen"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 11), "</Nachweis>");
}

TEST_F(Nachweisstufe, FailuresAreReportedAndTheLogStaysClosed)
{
    struct Fall {
        const char* name;
        std::string bauteil;
        std::string fehler;
    };
    const Fall faelle[] = {
        {"code 1 in a check", Bauteil("Aus", "Abbruch"), "<Fehler Text=\"Abbruch im Nachweis!\"/>"},
        {"another code", Bauteil("Aus", "Syntax"), "<Fehler Text=\"Syntax Error!\"/>"},
        {"no partial checks", Bauteil("Aus", "Biegung", ""),
         "<Fehler Text=\"Das Bauteil hat keine Teilnachweise (/mavrost/TeilNachweise); es wurde kein Nachweis "
         "geführt.\"/>"},
    };
    for (const Fall& f : faelle) {
        log.~BerBuffer();
        new (&log) BerBuffer;
        clog.Close();
        clog.Attach(log);
        EXPECT_EQ(Rechne(f.bauteil), f.fehler) << f.name;
        const std::string text(log.Text());
        EXPECT_EQ(text.substr(text.size() - 11), "</Nachweis>") << f.name;
    }
}

// What one instance cannot compute comes as a record with the member's name as it stands; the walk goes on.
TEST_F(Nachweisstufe, ACheckReportsWhatItCannotComputeAsARecord)
{
    std::string bauteil = Bauteil("Ein");
    const std::string stab = "<Stab Name='S1' MRd='100'>";
    bauteil.replace(bauteil.find(stab), stab.size(), "<Stab Name='S&apos;1 &lt;&amp;&gt;'>");
    EXPECT_TRUE(pass.SetDocument(bauteil.c_str()));
    const Fehlerliste fehler = RunNachweise(ablauf, pass);
    ASSERT_EQ(fehler.Anzahl(), 1u) << fehler.Markup();
    EXPECT_EQ(fehler.Eintraege()[0].Text, "Der Prüfnachweis am Stab 'S'1 <&>' hat keinen Widerstand MRd.");
    // The node still has its result.
    EXPECT_EQ(Element("/mavrost/Knoten/Knoten/Zustand/Nachweis/Nachweis[@Name='Lager']/Erg/Ausnutzung"),
              "<Ausnutzung>0.25</Ausnutzung>");
}

TEST_F(Nachweisstufe, WithoutAnyPlaceOfTheNormNoCheckRunsAndTheResultSaysSo)
{
    std::string bauteil = Bauteil("Aus", "Biegung", kTeilnachweise, "EC3");
    const std::string knotenNorm = " Nachweise='Prüf'>";
    const std::size_t bei = bauteil.find(knotenNorm);
    ASSERT_NE(bei, std::string::npos);
    bauteil = bauteil.substr(0, bei) + ">" + bauteil.substr(bei + knotenNorm.size());
    EXPECT_EQ(Rechne(bauteil),
              "<Fehler Text=\"Kein Element des Bauteils trägt eine Nachweisnorm der "
              "Nachweisdefinitionen (Attribut Nachweise); es wurde kein Nachweis geführt.\"/>");
}

TEST_F(Nachweisstufe, AnUnknownNormIsNamed)
{
    ablauf.SetDocument("<mavrost><Nachweise Name='EC99'/></mavrost>");
    EXPECT_EQ(Rechne(Bauteil("Aus")), "<Fehler Text=\"Unbekannte Nachweisnorm &apos;EC99&apos;.\"/>");
}

namespace {

// The example check recording the hooks each instance sees, and the instances the two hooks of the
// member walk see.
struct HakenNachweis : PruefNachweis {
    static inline std::vector<std::string> Aufrufe;

    BerNachweis* Clone() const override { return new HakenNachweis(*this); }
    std::string Ort() const
    {
        std::string ort(KnotenName.Length() ? KnotenName : StabName);
        if (ErgName.Length())
            ort.append("/").append(ErgName);
        return ort;
    }
    void FromXMLSK(XMLParser& input, XMLParser& pass, ErgebnisCache& cache, Ttext typ) override
    {
        PruefNachweis::FromXMLSK(input, pass, cache, typ);
        Aufrufe.push_back("FromXMLSK " + Ort());
    }
    void Calc() override
    {
        PruefNachweis::Calc();
        Aufrufe.push_back("Calc " + Ort());
    }
    void Pressung() override { Aufrufe.push_back("Pressung " + Ort()); }
    void NachBerechnung(Ergebnisliste& liste) override { Aufrufe.push_back("NachBerechnung" + Instanzen(liste)); }
    void NachAuswertung(Ergebnisliste& liste, const std::vector<Detailstufe>&) override
    {
        Aufrufe.push_back("NachAuswertung" + Instanzen(liste));
    }
    static std::string Instanzen(const Ergebnisliste& liste)
    {
        std::ostringstream text;
        for (const auto& n : liste) {
            const auto& h = static_cast<const HakenNachweis&>(*n);
            text << ' ' << static_cast<const char*>(h.StabName) << ':' << static_cast<int>(h.Ausnutzung * 100)
                 << (h.T1 > 0 ? "*" : "");
        }
        return text.str();
    }
};

BerNachweis* NeuerHakenNachweis()
{
    return new HakenNachweis;
}

}  // namespace

TEST_F(Nachweisstufe, EachWalkReadsEveryInstanceBeforeItCalculatesAndTheMemberHooksRunOnce)
{
    // Each node reads its whole result once, and both are read before K1 is calculated and pressed;
    // both result sets of the one position of S1 (M 50 and 80 against MRd 100) are read before either
    // is calculated; the member walk's two hooks see them after the calculation and the evaluation.
    NachweisHinzufuegen(PruefNachweis::kName, NeuerHakenNachweis);
    HakenNachweis::Aufrufe.clear();
    std::string bauteil = Bauteil("");
    const std::string k2 = std::string("<Knoten Name='K2' MRd='200' Nachweise='Prüf'><Zustand Name='GZT'>") + kStatik +
        "</Zustand></Knoten>";
    bauteil.insert(bauteil.rfind("</Knoten></mavrost>"), k2);
    EXPECT_EQ(Rechne(bauteil), "");
    EXPECT_EQ(HakenNachweis::Aufrufe,
              (std::vector<std::string> {
                  "FromXMLSK K1",
                  "FromXMLSK K2",
                  "Calc K1",
                  "Pressung K1",
                  "Calc K2",
                  "Pressung K2",
                  "FromXMLSK S1/Gesamt",
                  "FromXMLSK S1/M3",
                  "Calc S1/Gesamt",
                  "Calc S1/M3",
                  "NachBerechnung S1:50 S1:80",
                  "NachAuswertung S1:50 S1:80*",
              }));
}

TEST_F(Nachweisstufe, ACheckDefinedTwiceIsReadAsItsLastDefinitionByTheMemberAndTheNodeWalk)
{
    // A later Nachweise of the norm redefines both checks: the member reads the
    // minimum (|-20| of 100) in place of the maximum, the node the direction 2
    // (50 of 200) in place of 3, which has no results.
    std::string bauteil = Bauteil("Aus");
    const std::string ende = "</Zustand></Nachweise>";
    const std::size_t bei = bauteil.find(ende);
    ASSERT_NE(bei, std::string::npos);
    bauteil.insert(bei + ende.size(),
                   "<Nachweise Name='Prüf'><Zustand Name='GZT'><Nachweis Name='Biegung' Typ='BiegeSchub' "
                   "Kombination='K1' Dir='2' MinMax='Min'/></Zustand></Nachweise>");
    const std::string lager = "<Nachweis Name='Lager' Typ='Auflager' Kombination='K1' Dir='2'/>";
    const std::size_t l = bauteil.find(lager);
    ASSERT_NE(l, std::string::npos);
    bauteil.insert(l, "<Nachweis Name='Lager' Typ='Auflager' Kombination='K1' Dir='3'/>");
    EXPECT_EQ(Rechne(bauteil), "");
    // Each definition makes its entry; the one governing table of each walk shows the later definition.
    const auto tabellen = [](const std::string& text) {
        std::vector<std::string> t;
        for (std::size_t a = text.find("<Erg Name"); a != std::string::npos; a = text.find("<Erg Name", a + 1))
            t.push_back(text.substr(a, text.find("</Erg>", a) + 6 - a));
        return t;
    };
    EXPECT_EQ(tabellen(Element("/mavrost/Stäbe/Stab/Pos/Seite/Zustand")),
              std::vector<std::string> {
                  "<Erg Name='T1'><Detailstufe>2</Detailstufe><Ausnutzung>0.20</Ausnutzung><M>-20</M></Erg>"});
    EXPECT_EQ(tabellen(Element("/mavrost/Knoten")),
              std::vector<std::string> {
                  "<Erg Name='T1'><Detailstufe>2</Detailstufe><Ausnutzung>0.25</Ausnutzung><M>50</M></Erg>"});
}

TEST_F(Nachweisstufe, ANodeResultGoesIntoTheEntryItWasReadFromNotTheFirstOfItsName)
{
    // A second node of the same name with half the resistance: its 50 of 100 governs, and its table stands in
    // its own entry, the first node's entry stays without one.
    std::string bauteil = Bauteil("Aus");
    const std::string k1 = std::string("<Knoten Name='K1' MRd='100' Nachweise='Prüf'><Zustand Name='GZT'>") + kStatik +
        "</Zustand></Knoten>";
    bauteil.insert(bauteil.rfind("</Knoten></mavrost>"), k1);
    EXPECT_EQ(Rechne(bauteil), "");
    EXPECT_EQ(Element("/mavrost/Knoten/Knoten[@MRd='200']/Zustand/Nachweis/Nachweis[@Name='Lager']/Erg"), "(fehlt)");
    EXPECT_EQ(Element("/mavrost/Knoten/Knoten[@MRd='100']/Zustand/Nachweis/Nachweis[@Name='Lager']/Erg"),
              "<Erg Name='T1'><Detailstufe>2</Detailstufe><Ausnutzung>0.50</Ausnutzung><M>50</M></Erg>\r\n");
}

TEST_F(Nachweisstufe, TheMemberResultsGoInWithoutParsingTheDocumentOrThemselves)
{
    // The pass grows a long member beside the check's own: parsing it again would show; the results go in with
    // the elements their writers built, so nothing at all is parsed, and the builders read none of the results
    // (the entries' own tags included). At level 3 the table names its member, whose name comes back as it
    // stands.
    std::string teilnachweise = kTeilnachweise;
    teilnachweise.replace(teilnachweise.find("Wert='2'"), 8, "Wert='3'");
    std::string bauteil = Bauteil("Aus", "Biegung", teilnachweise);
    const std::string stab = "<Stab Name='S1' MRd='100'>";
    bauteil.replace(bauteil.find(stab), stab.size(), "<Stab Name='S&apos;1 &lt;&amp;&gt;' MRd='100'>");
    std::string lang = "<Stab Name='S2'>";
    for (int i = 0; i < 2000; ++i)
        lang += "<Pos Name='" + std::to_string(i) + "' Nachweis='Aus'/>";
    lang += "</Stab>";
    bauteil.insert(bauteil.find("</Stäbe>"), lang);
    ASSERT_TRUE(pass.SetDocument(bauteil.c_str()));
    ASSERT_EQ(AddStructNachweise(pass), 3);
    const std::size_t vorher = CMarkupSTL::ParsedBytes();
    const std::size_t gelesen = mavrost::xml::Markupbau::GeleseneBytes();
    Detailstufenstruktur stufen;
    StabNachweise(ablauf, pass, stufen);
    EXPECT_EQ(CMarkupSTL::ParsedBytes() - vorher, 0u);
    EXPECT_EQ(mavrost::xml::Markupbau::GeleseneBytes() - gelesen, 0u);
    EXPECT_EQ(
        Element(kEintrag.c_str()),
        "<Nachweis Name=\"Biegung\">\r\n\r\n<Erg Name='T1'><Detailstufe>3</Detailstufe><Ausnutzung>0.80</Ausnutzung>"
        "<Info>Stab S&apos;1 &lt;&amp;&gt;: M<T>Ed</T> = 80.00 kNm; M<T>Rd</T> = 100.00 kNm; </Info><M>80</M></Erg>"
        "\r\n</Nachweis>\r\n");
    pass.RewindToStart();
    ASSERT_TRUE(pass.FindElement((kEintrag + "/Erg/Info").c_str()));
    const std::string info = mavrost::xml::DecodeEntities(pass.GetContent(), false);
    EXPECT_EQ(info.substr(0, info.find(':')), "Stab S'1 <&>");
}

namespace {

// A check whose member output is not well-formed markup (its evaluation reads the sound table).
struct OffenerNachweis : PruefNachweis {
    BerNachweis* Clone() const override { return new OffenerNachweis(*this); }
    void PosAusgabe(XMLParser& ziel) override { ziel.AddSubDocument(PruefNachweis::ToXML()); }
    Tabellentext ToXML() override
    {
        const Ttext t = PruefNachweis::ToXML();
        return t.Length() ? t + "<offen>" : t;
    }
};

BerNachweis* NeuerOffenerNachweis()
{
    return new OffenerNachweis;
}

}  // namespace

TEST_F(Nachweisstufe, AResultThatIsNotWellFormedIsNamedAndItsEntryClosed)
{
    NachweisHinzufuegen(PruefNachweis::kName, NeuerOffenerNachweis);
    const std::string fehler = Rechne(Bauteil("Aus"));
    EXPECT_NE(fehler.find("Text=\"Das Ergebnis des Nachweiseintrags &lt;Nachweis Name=&quot;Biegung&quot;&gt; ist "
                          "kein wohlgeformtes XML; es fehlt.\""),
              std::string::npos)
        << fehler;
    EXPECT_EQ(Element(kEintrag.c_str()), "<Nachweis Name=\"Biegung\"/>\r\n");
    CMarkupSTL ergebnis;
    EXPECT_TRUE(ergebnis.SetDocumentString(pass.GetDocument())) << "the result document stays readable";
}

// Entries are alike where their markup is the same but for the values of their name and number.
TEST(Eintragsform, EntriesAreAlikeButForTheirNameAndNumber)
{
    const std::string rissbreite = Eintragsform("<Nachweis Name=\"Rissbreite\" NW_ID='       5'/>");
    struct Fall {
        const char* eintrag;
        bool gleich;
    };
    const Fall faelle[] = {
        {"<Nachweis Name=\"DurchbiegungLangzeit\" NW_ID='      17'/>", true},
        {"<Nachweis Name='DurchbiegungLangzeit' NW_ID='      17'/>", false},  // the quotes are markup
        {"<Nachweis Name=\"DurchbiegungLangzeit\" Parameter=\"P2\" NW_ID='      17'/>", false},
        {"<Nachweis Name=\"DurchbiegungLangzeit\" NW_ID='      17'><Bewehrungen/></Nachweis>", false},
        {"<Nachweis KnotenName=\"Rissbreite\" NW_ID='       5'/>", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Eintragsform(f.eintrag) == rissbreite, f.gleich) << f.eintrag;
    // Only the start tag's attributes lose their values.
    EXPECT_EQ(Eintragsform("<Nachweis Name=\"A\"><Erg Name=\"T1\"/></Nachweis>"),
              "<Nachweis Name=\"\"><Erg Name=\"T1\"/></Nachweis>");
}

// Each state, check and combination reads its own definition and associated values, however often and in
// whatever order the entries ask; the position stays where the entry is.
TEST(Eintragsangaben, EachStateCheckAndCombinationGetsItsOwn)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(
        "<mavrost><Nachweise><Zustand Name='GZT'><Nachweis Name='Biegung' Kombination='K1' Dir='2' MinMax='Max'/>"
        "<Nachweis Name='Schub' Kombination='K2' Dir='3' MinMax='Min'/></Zustand>"
        "<Zustand Name='GZG'><Nachweis Name='Biegung' Kombination='K1' Dir='3' MinMax='Max'/></Zustand>"
        "</Nachweise><Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='K1' ZugehörigeWerte='Ein'/>"
        "<Kombination Name='K2' ZugehörigeWerte='u'/></Zustand><Zustand Name='GZG'>"
        "<Kombination Name='K1' ZugehörigeWerte='Aus'/></Zustand></Kombinationen></Lastfälle>"
        "<Stäbe><Stab Name='S1'/></Stäbe></mavrost>"));
    struct Fall {
        const char* zustand;
        const char* nachweis;
        // Empty: no definition.
        const char* dir;
        const char* kombination;
        const char* zugehoerig;
    };
    const Fall faelle[] = {
        {"GZT", "Biegung", "2", "K1", "Ein"}, {"GZG", "Biegung", "3", "K1", "Aus"}, {"GZT", "Schub", "3", "K2", "u"},
        {"GZT", "Rissbreite", "", "K3", ""},  {"GZG", "Schub", "", "K2", ""},
    };
    Eintragsangaben angaben;
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& f : faelle) {
            ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab"));
            const std::optional<Nachweisdefinition>& d = angaben.Definition(doc, f.zustand, f.nachweis);
            EXPECT_EQ(d ? std::string(d->Dir) : std::string(), f.dir) << f.zustand << " " << f.nachweis;
            EXPECT_EQ(angaben.ZugehoerigeWerte(doc, f.zustand, f.kombination), f.zugehoerig)
                << f.zustand << " " << f.kombination;
            EXPECT_EQ(doc.GetAttribute("Name"), "S1");
        }
}

// The texts the instances share: each value reads back as given, one a prefix of another included, and asking
// again gives the one text already made, whatever was asked in between.
TEST(Eintragsangaben, ATextIsMadeOncePerValue)
{
    const char* const werte[] = {"GZT", "GZT Max", "", "Max", "GZT"};
    Eintragsangaben angaben;
    std::vector<const char*> erste;
    for (const char* w : werte)
        erste.push_back(angaben.Text(w));
    for (std::size_t i = 0; i < std::size(werte); ++i) {
        EXPECT_STREQ(erste[i], werte[i]);
        EXPECT_EQ(static_cast<const char*>(angaben.Text(werte[i])), erste[i]) << werte[i];
    }
    EXPECT_EQ(erste[0], erste[4]);
    EXPECT_NE(erste[0], erste[1]);
}
