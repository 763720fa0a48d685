// Utilisation measures of a pass and the analysis that decides whether a search ends.
#include "calc/checkbase/Ausnutzung.h"
#include "calc/checkbase/BerAnalyse.h"
#include "calc/checkbase/StufenRahmen.h"
#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

namespace {

const char* kPass = "<mavrost><Stäbe><Erg Name='T1'><Ausnutzung>0.8</Ausnutzung></Erg>"
                    "<Erg Name='T1'><Ausnutzung>1.4</Ausnutzung></Erg>"
                    "<Erg Name='T2'><Ausnutzung>2.0</Ausnutzung></Erg>"
                    "<Erg Name='T3'><Ausnutzung Virtuell='1'>5.0</Ausnutzung></Erg>"
                    "<Erg Name='T4'><Ausnutzung Virtuell='0'>1,0</Ausnutzung></Erg></Stäbe>%s</mavrost>";

XMLParser Pass(const char* extra = "")
{
    XMLParser doc;
    Ttext text;
    text.fmtcpy(kPass, extra);
    doc.SetDocument(text);
    return doc;
}

class ZaehlendeAnalyse : public BerAnalyse {
public:
    int analysen = 0;
    bool kriterien = true;
    void Analyse(XMLParser&, XMLParser&) override { ++analysen; }
    bool SetWahlkriterien(XMLParser&, XMLParser&) override { return kriterien; }
};

}  // namespace

TEST(Ausnutzung, SumsAndMaxima)
{
    XMLParser doc = Pass();
    EXPECT_DOUBLE_EQ(AusnutzungsSumme(doc, "T1"), 1.4);
    EXPECT_DOUBLE_EQ(AusnutzungsSumme(doc, "alle"), 3.4);
    EXPECT_DOUBLE_EQ(MaxAusnutzung(doc, "alle"), 2.0);
    EXPECT_DOUBLE_EQ(MaxAusnutzung(doc, "T4"), 1.0);
    EXPECT_DOUBLE_EQ(MaxAusnutzung(doc, "T3"), 0.0);
    EXPECT_DOUBLE_EQ(AusnutzungsSumme(doc, "T4"), 0.0);
}

TEST(Ausnutzung, ExcludedPartialChecksDoNotCount)
{
    XMLParser doc = Pass("<TeilNachweise><TeilNachweis Name='T2' Analyse='Nein'/>"
                         "<TeilNachweis Name='T1' Analyse='Ja'/></TeilNachweise>");
    EXPECT_DOUBLE_EQ(AusnutzungsSumme(doc, "alle"), 1.4);
    EXPECT_DOUBLE_EQ(MaxAusnutzung(doc, "alle"), 1.4);
    EXPECT_DOUBLE_EQ(MaxAusnutzung(doc, "T2"), 0.0);
}

TEST(Ausnutzung, EmptyDocumentGivesZeroUnderGermanLocale)
{
    XMLParser leer;
    leer.SetDocument("<mavrost/>");
    EXPECT_EQ(AusnutzungsSumme(leer, "alle"), 0.0);
    XMLParser komma;
    komma.SetDocument("<mavrost><Erg Name='T1'><Ausnutzung>1.25</Ausnutzung></Erg></mavrost>");
    EXPECT_DOUBLE_EQ(AusnutzungsSumme(komma, "alle"), 1.25);
}

TEST(AnalyseAusfuehren, EndsTheSearchWhenEverythingHolds)
{
    XMLParser input;
    input.SetDocument("<mavrost><Analyse/></mavrost>");
    XMLParser pass;
    pass.SetDocument("<mavrost><Erg Name='T1'><Ausnutzung>0.9</Ausnutzung></Erg></mavrost>");
    BerAnalyse plain;
    plain.AnalyseAusfuehren(input, pass);
    EXPECT_EQ(input.GetDocument(), "<mavrost></mavrost>");
}

TEST(AnalyseAusfuehren, DecisionTable)
{
    struct Fall {
        const char* input;
        const char* pass;
        bool kriterien;
        int analysen;
        bool analyseBleibt;
    };
    const Fall faelle[] = {
        {"<mavrost><Analyse/></mavrost>", "<mavrost/>", false, 0, true},
        {"<mavrost><Analyse Wahl='Ja'/></mavrost>", "<mavrost/>", true, 1, true},
        {"<mavrost><Analyse/></mavrost>", "<mavrost><Regeln/></mavrost>", true, 1, true},
        {"<mavrost><Analyse/></mavrost>", "<mavrost><Erg><Ausnutzung>1.2</Ausnutzung></Erg></mavrost>", true, 1, true},
        {"<mavrost/>", "<mavrost><Regeln/></mavrost>", true, 0, false},
    };
    for (const Fall& f : faelle) {
        XMLParser input;
        input.SetDocument(f.input);
        XMLParser pass;
        pass.SetDocument(f.pass);
        ZaehlendeAnalyse a;
        a.kriterien = f.kriterien;
        a.AnalyseAusfuehren(input, pass);
        EXPECT_EQ(a.analysen, f.analysen) << f.input << f.pass;
        EXPECT_EQ(input.FindElement("/mavrost/Analyse"), f.analyseBleibt) << f.input << f.pass;
        // Wahl acts once.
        EXPECT_EQ(input.GetAttribute("Wahl"), "");
    }
}

// An analysis that ends the search while a check still fails must not leave the run looking finished.
TEST(AnalyseAusfuehren, AnAnalysisThatEndsTheSearchAboveOneSaysSo)
{
    struct EndendeAnalyse : BerAnalyse {
        bool endet = true;
        void Analyse(XMLParser& input, XMLParser&) override
        {
            if (endet && input.FindElement("/mavrost/Analyse"))
                input.RemoveElement();
        }
    };
    struct Fall {
        const char* input;
        const char* ausnutzung;
        bool endet;
        bool fehler;
    };
    const Fall faelle[] = {
        {"<mavrost><Analyse/></mavrost>", "1.2", true, true},
        {"<mavrost><Analyse/></mavrost>", "1.2", false, false},
        {"<mavrost><Analyse Wahl='Ja'/></mavrost>", "0.9", true, false},
        {"<mavrost><Analyse Wahl='Ja'/></mavrost>", "1.0", true, false},
    };
    for (const Fall& f : faelle) {
        XMLParser input;
        input.SetDocument(f.input);
        XMLParser pass;
        const std::string text =
            std::string("<mavrost><Erg Name='T1'><Ausnutzung>") + f.ausnutzung + "</Ausnutzung></Erg></mavrost>";
        pass.SetDocument(text.c_str());
        EndendeAnalyse a;
        a.endet = f.endet;
        const Ttext ausgabe =
            StufeAusfuehren([](int) { return std::string(); }, [&] { a.AnalyseAusfuehren(input, pass); });
        EXPECT_EQ(std::string(ausgabe).find("<Fehler") != std::string::npos, f.fehler)
            << f.input << " " << f.ausnutzung << ": " << ausgabe;
    }
}

// A measure that is no number is a fault naming its table, never a 0 that
// would end the search as satisfied.
TEST(Ausnutzung, ValuesThatAreNoNumberNameTheirTable)
{
    const struct {
        const char* tabelle;
        const char* wert;
    } faelle[] = {{"<Erg Name='T5'>", "nan"},
                  {"<Erg Name='T5'>", "0x10"},
                  {"<Erg Name='T5'>", ""},
                  {"<Erg Name='T5'>", "inf"},
                  {"<Erg>", "1.5.0"}};
    for (const auto& f : faelle) {
        const std::string name = std::string(f.tabelle) == "<Erg>" ? "Erg" : "T5";
        Ttext zeile;
        zeile.fmtcpy("%s<Ausnutzung>%s</Ausnutzung></Erg>", f.tabelle, f.wert);
        XMLParser doc = Pass(zeile);
        const std::string erwartet =
            "Die Ausnutzung '" + std::string(f.wert) + "' der Tabelle '" + name + "' ist keine Zahl.";
        for (auto* messen : {MaxAusnutzung, AusnutzungsSumme}) {
            try {
                messen(doc, "alle");
                ADD_FAILURE() << f.wert << " was read as a number";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(e.what(), erwartet);
            }
        }
    }
}
