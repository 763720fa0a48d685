// The list of bar choices for one layout: the list and limits of the selection data, the cover limit, the answer
// document.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/tests/BewDokument.h"
#include "calc/completion/tests/ErgDokument.h"

#include <gtest/gtest.h>

#include <string>

using namespace bewtest;

namespace {

const std::string kQuerschnitt = "<Stäbe Querschnitt='Q1'><Stab Name='S1'/></Stäbe><Querschnitte>"
                                 "<Querschnitt Name='Q1' Typ='Rechteck'><Zustand><b>30</b><h>50</h></Zustand>"
                                 "</Querschnitt></Querschnitte><Bewehrung><Eisen Liste='Stäbe'/></Bewehrung>";

std::string Eintrag(const char* name, double ds, double as)
{
    return std::string("<Eisen><Name>") + name + "</Name><ds>" + Zahl(ds) + "</ds><As>" + Zahl(as) + "</As></Eisen>";
}

std::string Wahldaten(const std::string& grenzen)
{
    return "<Wahldaten>" + grenzen + "<Listen><Liste Name='Stäbe'>" + Eintrag("8", 0.8, 0.503) +
        Eintrag("10", 1.0, 0.785) + Eintrag("12", 1.2, 1.131) + Eintrag("14", 1.4, 1.539) +
        "</Liste><Abstände Typ='StabDlg'><Abstand>15</Abstand></Abstände></Listen></Wahldaten>";
}

// Four bars on a line 20 long at the height z.
std::string Item(double z)
{
    return bewtest::Item("B1", "Funktion='1' BemForm='Stk'", {{{0, -10, z}, {0, 10, z}, 4}}, 500);
}

std::string Antwort(const std::string& inhalt, const char* name = "B1")
{
    ArbeitsXML pass = Arbeit(inhalt);
    XMLParser ablauf;
    EXPECT_TRUE(ablauf.SetDocumentString("<mavrost>" + inhalt + "<Funktion Name='ListeBewMoeglichkeiten' BewName='" +
                                         name + "'/></mavrost>"));
    EXPECT_TRUE(ablauf.FindElement("/mavrost/Funktion"));
    ListeBewMoeglichkeiten(pass, ablauf);
    return Normiert(pass.GetDocument());
}

int Zaehle(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

}  // namespace

TEST(ListeBewMoeglichkeiten, TheRootHoldsOnlyTheChoicesWithinTheLimits)
{
    const std::string t = Antwort(kQuerschnitt + "<Bewehrungsanordnung>" + Item(-20) + "</Bewehrungsanordnung>" +
                                  Wahldaten("<Minds>1.0</Minds><Maxds>1.2</Maxds>"));
    EXPECT_EQ(t.rfind("<mavrost><Listeauto><StabListeauto>", 0), 0u) << t;
    EXPECT_EQ(t.substr(t.size() - 22), "</Listeauto></mavrost>") << t;
    EXPECT_GT(Zaehle(t, "<Name>10</Name>"), 0) << t;
    EXPECT_GT(Zaehle(t, "<Name>12</Name>"), 0) << t;
    EXPECT_EQ(Zaehle(t, "<Name>8</Name>") + Zaehle(t, "<Name>14</Name>"), 0) << t;
}

TEST(ListeBewMoeglichkeiten, WithoutALimitTheCoverBoundsTheDiameter)
{
    // At z -23.5 the bar of ds 1.2 has 25 - 23.5 - 0.6 = 0.9 cm cover: only ds 0.8 stays below it.
    const std::string t =
        Antwort(kQuerschnitt + "<Bewehrungsanordnung>" + Item(-23.5) + "</Bewehrungsanordnung>" + Wahldaten(""));
    EXPECT_GT(Zaehle(t, "<Name>8</Name>"), 0) << t;
    EXPECT_EQ(Zaehle(t, "<Name>10</Name>") + Zaehle(t, "<Name>12</Name>"), 0) << t;
}

TEST(ListeBewMoeglichkeiten, WithoutSelectionDataTheListIsEmpty)
{
    EXPECT_EQ(Antwort(kQuerschnitt + "<Bewehrungsanordnung>" + Item(-20) + "</Bewehrungsanordnung>"),
              "<mavrost><Listeauto></Listeauto></mavrost>");
}

TEST(ListeBewMoeglichkeiten, AnItemWithoutLayoutsOrAnUnknownNameLeavesTheDocument)
{
    const std::string inhalt = kQuerschnitt + "<Bewehrungsanordnung>" + Item(-20) +
        bewtest::Item("B2", "Funktion='1'", {}) + "</Bewehrungsanordnung>" + Wahldaten("");
    const std::string vorher = Normiert("<mavrost>" + inhalt + "</mavrost>");
    EXPECT_EQ(Antwort(inhalt, "B2"), vorher);
    EXPECT_EQ(Antwort(inhalt, "B9"), vorher);
}
