// The section search of EC3: which candidates the requirement rules out, the section each pass takes, the end of
// the list, and the analysis that records the requirement.
#include "calc/ec3/BerWahlEC3.h"

#include "calc/checkbase/tests/Wahlaufruf.h"
#include "xml/ArbeitsXML.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A candidate of the list: A 20 cm², h = b = 20 cm, I2 = I3 = 1000 cm⁴ (W = I / (h / 2) = 100 cm³).
std::string Kandidat(const std::string& bezeichnung,
                     const std::string& zustand = "<A>20</A><h>20</h><b>20</b>"
                                                  "<I2>1000</I2><I3>1000</I3>")
{
    return "<Querschnitt Typ='I-Form' Reihe='HEB' Bezeichnung='" + bezeichnung + "'><Kaltverformt>Aus</Kaltverformt>" +
        (zustand.empty() ? "" : "<Zustand Name='Z1'>" + zustand + "</Zustand>") + "<Anzahl>1</Anzahl></Querschnitt>";
}

std::string Ablauf(const std::string& kandidaten, const std::string& analyse = "<Analyse/>")
{
    return "<mavrost><Wahldaten NachweisNorm='EC3'><Querschnitte>" + kandidaten + "</Querschnitte></Wahldaten>" +
        analyse + "</mavrost>";
}

std::string Anforderung(const std::string& attribute)
{
    return "<Analyse><Querschnitt " + attribute + "/></Analyse>";
}

int Kandidaten(XMLParser& doc)
{
    int n = 0;
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Wahldaten/Querschnitte") || !doc.IntoElement())
        return n;
    while (doc.FindElement("Querschnitt"))
        ++n;
    return n;
}

const char* const kBauteil = "<mavrost><Querschnitte><Querschnitt Name='Q1' Typ='I-Form'/><Querschnitt Name='Q2'/>"
                             "</Querschnitte><Stäbe/></mavrost>";

std::string Waehlen(XMLParser& ablauf, ArbeitsXML& pass)
{
    return Waehlen(BerWahlEC3(), ablauf, pass);
}

// I2 / (h / 2) = 100 cm³ and A = 20 cm² against the requirement.
TEST(BerWahlEC3, AnforderungSchliesstAus)
{
    struct Fall {
        const char* anforderung;
        int bleiben;
    };
    const Fall faelle[] = {{"Aerf='0' W2erf='101' W3erf='0'", 0},
                           {"Aerf='0' W2erf='100' W3erf='0'", 1},
                           {"Aerf='21' W2erf='0' W3erf='0'", 0},
                           {"Aerf='20' W2erf='0' W3erf='100'", 1},
                           {"Aerf='0' W2erf='0' W3erf='100.5'", 0}};
    for (const Fall& f : faelle) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(Ablauf(Kandidat("200"), Anforderung(f.anforderung))));
        BerWahlEC3::LeseAnforderung(doc);
        EXPECT_EQ(Kandidaten(doc), f.bleiben) << f.anforderung;
    }
    // A tube by its diameter: W = I / (d / 2).
    XMLParser rohr;
    ASSERT_TRUE(rohr.SetDocumentString(
        Ablauf(Kandidat("R", "<A>20</A><d>40</d><h>20</h><I2>1000</I2>"), Anforderung("W2erf='51'"))));
    BerWahlEC3::LeseAnforderung(rohr);
    EXPECT_EQ(Kandidaten(rohr), 0);
}

// The first pass has no requirement: the first candidate becomes the component's Q1, with its texts escaped,
// and leaves the list.
TEST(BerWahlEC3, ErsterDurchgangNimmtDenErsten)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(Ablauf(Kandidat("200 &lt;&amp;&gt; &apos;x&apos;") + Kandidat("220"))));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocument(kBauteil));
    EXPECT_EQ(Waehlen(ablauf, pass), "");
    EXPECT_EQ(Kandidaten(ablauf), 1);
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Querschnitte/Querschnitt"));
    EXPECT_EQ(pass.GetAttribute("Name"), "Q1");
    EXPECT_EQ(pass.GetAttribute("Reihe"), "HEB");
    EXPECT_EQ(pass.GetAttribute("Bezeichnung"), "200 <&> 'x'");
    EXPECT_EQ(pass.GetElemXml().substr(0, pass.GetElemXml().find("\r")),
              "<Querschnitt Name='Q1' Typ='I-Form' Reihe='HEB' Bezeichnung='200 &lt;&amp;&gt; "
              "&apos;x&apos;'><Kaltverformt>Aus</Kaltverformt><Zustand Name=\"Z1\"><A>20</A><h>20</h>"
              "<b>20</b><I2>1000</I2><I3>1000</I3></Zustand><Anzahl>1</Anzahl></Querschnitt>");
    EXPECT_FALSE(pass.FindElement("Querschnitt")) << "the component's other sections are gone";
}

// Every candidate fails: the Fehler of an exhausted list, and the pass takes the last candidate as the list stood. An
// empty list gives the Fehler and leaves the sections.
TEST(BerWahlEC3, EndeDerListe)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(Ablauf(Kandidat("200") + Kandidat("220"), Anforderung("Aerf='50'"))));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocument(kBauteil));
    EXPECT_EQ(Waehlen(ablauf, pass),
              "<Fehler Text=\"Maximalwerte wurden erreicht. Kein gültiger Querschnitt gefunden!\"/>");
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Querschnitte/Querschnitt"));
    EXPECT_EQ(pass.GetAttribute("Bezeichnung"), "220");
    EXPECT_EQ(pass.GetAttribute("Name"), "Q1");

    XMLParser leer;
    ASSERT_TRUE(leer.SetDocumentString(Ablauf("")));
    ArbeitsXML unveraendert;
    ASSERT_TRUE(unveraendert.SetDocument(kBauteil));
    EXPECT_NE(Waehlen(leer, unveraendert).find("Kein gültiger Querschnitt"), std::string::npos);
    EXPECT_EQ(unveraendert.GetDocument(), kBauteil);
}

// A candidate without section values is named in the component and passed over; the pass goes on with the next
// one (a Fehler in the pass's text would end the search).
TEST(BerWahlEC3, KandidatOhneZustand)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(Ablauf(Kandidat("180", "") + Kandidat("200"))));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocument(kBauteil));
    const std::string text = Waehlen(ablauf, pass);
    EXPECT_EQ(text.find("<Fehler"), std::string::npos) << text;
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Fehler"));
    EXPECT_EQ(
        pass.GetAttribute("Text"),
        "Der Querschnitt 'HEB 180' der Auswahlliste hat keinen Zustand mit Querschnittswerten: er wird übergangen.");
    EXPECT_EQ(pass.GetAttribute("Stufe"), "Wahl");
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Querschnitte/Querschnitt"));
    EXPECT_EQ(pass.GetAttribute("Bezeichnung"), "200");
    EXPECT_EQ(Kandidaten(ablauf), 0);
}

// The analysis keeps the largest required values of the pass's tables; nothing without an Analyse or a requirement.
TEST(BerAnalyseEC3, GroessteAnforderung)
{
    XMLParser pass;
    ASSERT_TRUE(pass.SetDocumentString(
        "<mavrost><Stäbe><Stab><Pos><Erg><AusQuerschnitt><Aerf>21.06</Aerf><W2erf>85.11</W2erf><W3erf>0</W3erf>"
        "</AusQuerschnitt></Erg></Pos><Pos><Erg><AusQuerschnitt><Aerf>3.5</Aerf><W2erf>120,5</W2erf><W3erf>2</W3erf>"
        "</AusQuerschnitt></Erg></Pos></Stab></Stäbe></mavrost>"));
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(Ablauf("")));
    BerAnalyseEC3().Analyse(ablauf, pass);
    ablauf.ResetPosition();
    ASSERT_TRUE(ablauf.FindElement("/mavrost/Analyse/Querschnitt"));
    EXPECT_EQ(ablauf.GetAttribute("Aerf"), "21.060000");
    EXPECT_EQ(ablauf.GetAttribute("W2erf"), "120.500000");
    EXPECT_EQ(ablauf.GetAttribute("W3erf"), "2.000000");

    XMLParser ohne;
    ASSERT_TRUE(ohne.SetDocumentString(Ablauf("", "")));
    BerAnalyseEC3().Analyse(ohne, pass);
    EXPECT_EQ(ohne.GetDocument(), Ablauf("", ""));
    XMLParser nichts;
    ASSERT_TRUE(nichts.SetDocumentString("<mavrost><Stäbe/></mavrost>"));
    ablauf.ResetPosition();
    const std::string vorher = ablauf.GetDocument();
    BerAnalyseEC3().Analyse(ablauf, nichts);
    EXPECT_EQ(ablauf.GetDocument(), vorher);
}

}  // namespace
