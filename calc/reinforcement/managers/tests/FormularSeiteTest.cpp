// The page's side of a form: where it puts the form and the bar list, and how it marks what was edited.
#include "calc/reinforcement/managers/FormularSeite.h"
#include "calc/reinforcement/managers/BewMan.h"

#include "BewManDokumente.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kZeilenform =
    "<BewMan><Bereich Name='Verlegung'><Bereich><head>B1</head><lAbstand>10</lAbstand>"
    "</Bereich><Bereich><head>B2</head><lAbstand>20</lAbstand></Bereich></Bereich></BewMan>";

std::string Bei(XMLParser& doc, const char* pfad, const char* attribut = nullptr)
{
    doc.ResetPosition();
    std::string wert = "(fehlt)";
    if (doc.FindElement(pfad))
        wert = attribut ? doc.GetAttribute(attribut) : doc.GetElementData();
    doc.ResetPosition();
    return wert;
}

struct Probe final : BewMan {
    Ttext FormAusDokument(XMLParser&, const Ttext&) override { return ""; }
    void DokumentAusForm(XMLParser&, const Ttext&, const Ttext&) override { }
};

}  // namespace

TEST(FormularSeite, TheFormStandsTwiceAndTheListHoldsTheItemsOwnBar)
{
    XMLParser doc = Bauteil({Vorlagenbewehrung("DuStaDecke", "B1"), Vorlagenbewehrung("Schubbügel", "B2")}, "B1");
    std::string fehler;
    ASSERT_TRUE(FormularSeite::BewehrungWaehlen(doc, "B2", fehler));
    EXPECT_EQ(Bei(doc, "/mavrost/Bewehrungsanordnung/Bewehrung[@Aktiv='Ja']", "Name"), "B2");
    ASSERT_TRUE(FormularSeite::Zeigen(doc, kZeilenform, fehler)) << fehler;
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich/head"), "B1");
    EXPECT_EQ(Bei(doc, "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung", "Name"), "B2");
    EXPECT_EQ(Bei(doc, "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung/BewMan/Bereich/Bereich/head"), "B1");
    EXPECT_EQ(Bei(doc, "/mavrost/Dialog/Bewehrungsanordnung/Liste/Eisen/Lagerlänge"), "1400.000000");

    // Choosing nothing from the list keeps the bar the item had.
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "X");
    Probe().LeseEisenListe(doc, b);
    EXPECT_EQ(std::string(b.Eisen->Name), "8");
    EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), 0.8);
    EXPECT_DOUBLE_EQ(b.Eisen->GetAs(0), 0.503);
    EXPECT_DOUBLE_EQ(b.Eisen->GetDefinition(0)->Lagerlaenge, 1400);

    // A field of the second row: set in both copies, the row marked, one mark on the field.
    ASSERT_TRUE(FormularSeite::FeldSetzen(doc, "lAbstand", "12,5", 2, fehler)) << fehler;
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[2]/lAbstand"), "12,5");
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[1]/lAbstand"), "10");
    EXPECT_EQ(Bei(doc, "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung/BewMan/Bereich/Bereich[2]/lAbstand"),
              "12,5");
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[2]", "Aktiv"), "BewMan");
    EXPECT_EQ(Bei(doc, "//*[@Aktiv='Elem']", "Aktiv"), "Elem");
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[2]/lAbstand", "Aktiv"), "Elem");

    // The next edit moves both marks.
    ASSERT_TRUE(FormularSeite::FeldSetzen(doc, "lAbstand", "15", 1, fehler));
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[2]", "Aktiv"), "");
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[1]/lAbstand", "Aktiv"), "Elem");
    EXPECT_EQ(Bei(doc, "/mavrost/BewMan/Bereich/Bereich[2]/lAbstand", "Aktiv"), "");

    EXPECT_FALSE(FormularSeite::FeldSetzen(doc, "lAbstand", "1", 3, fehler));
    EXPECT_EQ(fehler, "Das Formular hat kein Feld lAbstand in Zeile 3.");
    EXPECT_FALSE(FormularSeite::BewehrungWaehlen(doc, "B9", fehler));
    EXPECT_EQ(fehler, "Die Bewehrungsanordnung hat keine Bewehrung \"B9\".");
    EXPECT_FALSE(FormularSeite::Zeigen(doc, "<BewMan>", fehler));
}
