// The section search of EC5: which timber candidates the requirement rules out, the sections each pass writes
// (with the support section), the end of the list and the candidates that cannot be written.
#include "calc/ec5/BerWahlEC5.h"

#include "calc/checkbase/tests/Wahlaufruf.h"
#include "xml/ArbeitsXML.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

std::string Rechteck(const std::string& b, const std::string& h, const std::string& typ = "Rechteck")
{
    return "<Querschnitt Typ='" + typ + "' Reihe='BSH' Bezeichnung='" + b + "/" + h + "'><Zustand Name='GZT'><b>" + b +
        "</b><h>" + h + "</h></Zustand><Zustand Name='Auflager'><b>" + b + "</b><h>" + h +
        "</h></Zustand></Querschnitt>";
}

std::string Rund(const std::string& d)
{
    return "<Querschnitt Typ='Rund' Bezeichnung='R" + d + "'><Zustand Name='GZT'><d>" + d +
        "</d></Zustand><Anzahl>2</Anzahl></Querschnitt>";
}

std::string Ablauf(const std::string& kandidaten, const std::string& anforderung = "")
{
    return "<mavrost><Wahldaten NachweisNorm='EC5'><Querschnitte>" + kandidaten + "</Querschnitte></Wahldaten>" +
        (anforderung.empty() ? "<Analyse/>" : "<Analyse><Querschnitt " + anforderung + "/></Analyse>") + "</mavrost>";
}

int Kandidaten(XMLParser& doc)
{
    int n = 0;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Wahldaten/Querschnitte") && doc.IntoElement())
        while (doc.FindElement("Querschnitt"))
            ++n;
    return n;
}

// A component with the given section heights.
std::string Bauteil(const std::vector<int>& hoehen)
{
    std::string q;
    int n = 0;
    for (int h : hoehen)
        q += "<Querschnitt Name='Q" + std::to_string(++n) + "' Typ='Rechteck'><Zustand Name='GZT'><b>12</b><h>" +
            std::to_string(h) + "</h></Zustand></Querschnitt>";
    return "<mavrost><Querschnitte>" + q + "</Querschnitte><Stäbe/></mavrost>";
}

std::string Waehlen(XMLParser& ablauf, ArbeitsXML& pass)
{
    return Waehlen(BerWahlEC5(), ablauf, pass);
}

// The sections of the pass, one after the other, without the line breaks the document engine adds.
std::string Querschnitte(ArbeitsXML& pass)
{
    pass.ResetPosition();
    EXPECT_TRUE(pass.FindElement("/mavrost/Querschnitte"));
    std::string xml = pass.GetContent(), ohne;
    for (char c : xml)
        if (c != '\r' && c != '\n')
            ohne += c;
    return ohne;
}

// By hand: round d 20: A = π·10² = 314.16 cm², W = π·20³/32 = 785.40 cm³; rectangle b 12, h 24: A = 288 cm²,
// W2 = 24²·12/6 = 1152 cm³, W3 = 12²·24/6 = 576 cm³.
TEST(BerWahlEC5, AnforderungSchliesstAus)
{
    struct Fall {
        std::string kandidat;
        const char* anforderung;
        int bleiben;
    };
    const Fall faelle[] = {
        {Rund("20"), "", 1},
        {Rund("20"), "Aerf='315' W2erf='0' W3erf='0'", 0},
        {Rund("20"), "Aerf='314' W2erf='0' W3erf='0'", 1},
        {Rund("20"), "Aerf='0' W2erf='786' W3erf='0'", 0},
        {Rund("20"), "Aerf='0' W2erf='785' W3erf='785'", 1},
        {Rund("20"), "Aerf='0' W2erf='0' W3erf='786'", 0},
        {Rechteck("12", "24"), "Aerf='289' W2erf='0' W3erf='0'", 0},
        {Rechteck("12", "24"), "Aerf='288' W2erf='1152' W3erf='576'", 1},
        {Rechteck("12", "24"), "Aerf='0' W2erf='1153' W3erf='0'", 0},
        {Rechteck("12", "24"), "Aerf='0' W2erf='0' W3erf='577'", 0},
    };
    for (const Fall& f : faelle) {
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocumentString(Ablauf(f.kandidat, f.anforderung)));
        BerWahlEC5::LeseAnforderung(doc);
        EXPECT_EQ(Kandidaten(doc), f.bleiben) << f.kandidat << " " << f.anforderung;
    }
}

// The first pass takes the first candidate; a component that had two sections (h 30 and 25) gets the support
// section with h 24 − (30 − 25) = 19; with one section it does not. Numbers are written the same in any locale.
TEST(BerWahlEC5, ErsterDurchgangMitAuflager)
{
    const char* const vorher = std::setlocale(LC_NUMERIC, nullptr);
    const std::string alt = vorher ? vorher : "C";
    std::setlocale(LC_NUMERIC, "de_AT.UTF-8");
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(Ablauf(Rechteck("12", "24") + Rechteck("14", "24"))));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocumentString(Bauteil({30, 25})));
    EXPECT_EQ(Waehlen(ablauf, pass), "");
    EXPECT_EQ(Querschnitte(pass),
              "<Querschnitt Name=\"Q1\" Typ='Rechteck' Bezeichnung='12x24'><Zustand Name=\"GZT\"><b>12.00</b>"
              "<h>24.00</h></Zustand><Zustand Name=\"Auflager\"><b>12.00</b><h>24.00</h></Zustand></Querschnitt>"
              "<Querschnitt Name=\"Q2\" Typ='Rechteck' Bezeichnung='Auflager'><Zustand Name=\"GZT\"><b>12.00</b>"
              "<h>19.00</h></Zustand><Zustand Name=\"Auflager\"><b>12.00</b><h>19.00</h></Zustand></Querschnitt>");
    EXPECT_EQ(Kandidaten(ablauf), 1);

    ArbeitsXML einer;
    ASSERT_TRUE(einer.SetDocumentString(Bauteil({30})));
    EXPECT_EQ(Waehlen(ablauf, einer), "");
    EXPECT_EQ(Querschnitte(einer),
              "<Querschnitt Name=\"Q1\" Typ='Rechteck' Bezeichnung='14x24'><Zustand Name=\"GZT\"><b>14.00</b>"
              "<h>24.00</h></Zustand><Zustand Name=\"Auflager\"><b>14.00</b><h>24.00</h></Zustand></Querschnitt>");
    std::setlocale(LC_NUMERIC, alt.c_str());
}

// A round section by its diameter, with its Anzahl; a cross-laminated one with its content and its designation
// escaped; no support section for either.
TEST(BerWahlEC5, RundUndBrettsperrholz)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(
        Ablauf(Rund("20") +
               "<Querschnitt Typ='BSP_Platte' Bezeichnung='120 &apos;5s&apos; &lt;&amp;&gt;'>"
               "<Zustand Name='GZT'><b>100</b><Schicht><Höhe>40</Höhe></Schicht></Zustand></Querschnitt>")));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocumentString(Bauteil({30, 25})));
    EXPECT_EQ(Waehlen(ablauf, pass), "");
    EXPECT_EQ(Querschnitte(pass),
              "<Querschnitt Name=\"Q1\" Typ='Rund' Bezeichnung='20'><Zustand Name=\"GZT\">"
              "<d>20.00</d></Zustand><Anzahl>2</Anzahl></Querschnitt>");
    EXPECT_EQ(Waehlen(ablauf, pass), "");
    EXPECT_EQ(Querschnitte(pass),
              "<Querschnitt Name=\"Q1\" Typ='BSP_Platte' Bezeichnung='120 &apos;5s&apos; &lt;&amp;&gt;'><Zustand "
              "Name=\"GZT\"><b>100</b><Schicht><Höhe>40</Höhe></Schicht></Zustand></Querschnitt>");
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Querschnitte/Querschnitt"));
    EXPECT_EQ(pass.GetAttribute("Bezeichnung"), "120 '5s' <&>");
}

// A cross-laminated member by its b and h, its support section the candidate named Q2 that follows it; both leave the
// list.
TEST(BerWahlEC5, BrettsperrholzMitSeinemAuflager)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(
        Ablauf("<Querschnitt Typ='Brettsperrholz' Bezeichnung='BSP'><Zustand Name='GZT'><b>100</b><h>16</h></Zustand>"
               "</Querschnitt><Querschnitt Name='Q2' Typ='Brettsperrholz'><Zustand Name='GZT'><b>100</b><h>12</h>"
               "</Zustand></Querschnitt>" +
               Rechteck("12", "24"))));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocumentString(Bauteil({30})));
    EXPECT_EQ(Waehlen(ablauf, pass), "");
    EXPECT_EQ(Querschnitte(pass),
              "<Querschnitt Name=\"Q1\" Typ='Brettsperrholz' Bezeichnung='100x16'><Zustand Name=\"GZT\"><b>100.00</b>"
              "<h>16.00</h></Zustand></Querschnitt><Querschnitt Name=\"Q2\" Typ='Brettsperrholz' "
              "Bezeichnung='Auflager'><Zustand Name=\"GZT\"><b>100</b><h>12</h></Zustand></Querschnitt>");
    EXPECT_EQ(Kandidaten(ablauf), 1);
}

// Every candidate fails: the Fehler of an exhausted list, which ends the search, and the component keeps its
// sections.
TEST(BerWahlEC5, EndeDerListe)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(Ablauf(Rund("20") + Rechteck("12", "24"), "Aerf='400'")));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocumentString(Bauteil({30})));
    EXPECT_EQ(Waehlen(ablauf, pass),
              "<Fehler Text=\"Maximalwerte wurden erreicht. Kein gültiger Querschnitt gefunden!\"/>");
    EXPECT_EQ(pass.GetDocument(), Bauteil({30}));
    EXPECT_EQ(Kandidaten(ablauf), 0);
}

// A candidate that lacks b and h (or d) is named in a Fehler of the component, which does not stop the pass: the
// next candidate is taken.
TEST(BerWahlEC5, KandidatOhneAbmessungen)
{
    XMLParser ablauf;
    ASSERT_TRUE(ablauf.SetDocumentString(
        Ablauf("<Querschnitt Typ='Rechteck' Bezeichnung='ohne h'><Zustand Name='GZT'><b>12</b></Zustand></Querschnitt>"
               "<Querschnitt Typ='Rund' Bezeichnung='ohne d'><Zustand Name='GZT'/></Querschnitt>" +
               Rechteck("16", "32"))));
    ArbeitsXML pass;
    ASSERT_TRUE(pass.SetDocumentString(Bauteil({30})));
    EXPECT_EQ(Waehlen(ablauf, pass), "");
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Fehler"));
    EXPECT_EQ(
        pass.GetAttribute("Text"),
        "Der Querschnitt 'ohne h' (Rechteck) der Auswahlliste hat keine Breite b und Höhe h: er wird übergangen.");
    EXPECT_EQ(pass.GetAttribute("Stufe"), "Wahl");
    ASSERT_TRUE(pass.FindElement("Fehler"));
    EXPECT_EQ(pass.GetAttribute("Text"),
              "Der Querschnitt 'ohne d' (Rund) der Auswahlliste hat keinen Durchmesser d: er wird übergangen.");
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Querschnitte/Querschnitt"));
    EXPECT_EQ(pass.GetAttribute("Bezeichnung"), "16x32");
}

}  // namespace
