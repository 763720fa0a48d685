// The reinforcement answers: the dialogs' lists by kind and name, the lists of the catalogue, the stored values
// of named lists; and the shipped lists against the run-control templates'.
#include "app/catalogues/BewehrungsAntworten.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"
#include "app/catalogues/Antwort.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path kSortierung = std::filesystem::path(MAVROST_SOURCE_DIR) / "gui/VerwBasis/SortBew.xsl";

const char* const kBewehrung =
    "<mavrost><Verwaltung Typ='Bewehrung'><Gruppe><Bereich Norm='EC2'>"
    "<Sektion Typ='Stabstahl'><Listen><Liste Bezeichnung='Stäbe (B550B)' InitNew='Remove'>"
    "<Mat Quelle='q'><Name>10</Name><ds>1.0</ds><As>0,785</As><kg>0.617</kg><Laenge>1400</Laenge></Mat>"
    "</Liste></Listen></Sektion>"
    "<Sektion Typ='Matten'><Listen><Liste Bezeichnung='Netze'>"
    "<Mat><Name>Q</Name><ds>0.6</ds><dsy>0.6</dsy><As>2.5</As><Asy>1.5</Asy><kg>3</kg><Laenge>600</Laenge>"
    "<Breite>200</Breite></Mat></Liste><Liste Bezeichnung='Leer'/></Listen></Sektion>"
    "<Sektion Typ='As erforderlich'><Listen><Liste Bezeichnung='As erforderlich'>"
    "<Mat><Name>1</Name><ds>1</ds><As>1</As><kg>1</kg><Laenge>1</Laenge></Mat></Liste></Listen></Sektion>"
    "</Bereich></Gruppe></Verwaltung></mavrost>";

TEST(BewehrungsAntworten, EisenAnswersEachListByItsDialogsKind)
{
    XMLParser doc = Fixture(kBewehrung);
    // A mesh across its sheet: As 2.5 x 200/100 = 5, Asy 1.5 x 600/100 = 9; a bar keeps its As text and has no
    // cross values; a list marked Remove is answered all the same.
    EXPECT_EQ(Inhalt(MatGetStabMatte(doc, {"MatteDlg", "StabDlg"}, {"Netze", "Stäbe %28B550B%29"})),
              "<mavrost><Listen><Liste Name=\"Netze\" Typ=\"Matte\"><Eisen><Name>Q</Name><ds>0.6</ds>"
              "<Gewicht>3</Gewicht><Lagerlänge>600</Lagerlänge><As>5.000000</As><Asy>9.000000</Asy>"
              "<dsy>0.600000</dsy><Breite>200.000000</Breite></Eisen></Liste>"
              "<Liste Name=\"Stäbe (B550B)\" Typ=\"Stab\"><Eisen><Name>10</Name><ds>1.0</ds><Gewicht>0.617</Gewicht>"
              "<Lagerlänge>1400</Lagerlänge><As>0,785</As></Eisen></Liste></Listen></mavrost>");
    struct Fall {
        const char *art, *name, *antwort;
    };
    const Fall faelle[] = {
        // "Stab" with the required-area list searches that section and answers cm2.
        {"Stab", "As erforderlich",
         "<Liste Name=\"As erforderlich\" Typ=\"cm2\"><Eisen><Name>1</Name><ds>1</ds><Gewicht>1</Gewicht>"
         "<Lagerlänge>1</Lagerlänge><As>1</As></Eisen></Liste>"},
        {"Matte", "Leer", "<Liste Name=\"Leer\" Typ=\"Matte\"/>"},
        // Any other word names the section itself and gives no Typ.
        {"Matten", "Leer", "<Liste Name=\"Leer\"/>"},
        {"StabDlg", "Netze", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string listen = *f.antwort ? std::string("<Listen>") + f.antwort + "</Listen>" : "<Listen/>";
        EXPECT_EQ(Inhalt(MatGetStabMatte(doc, {f.art}, {f.name})), "<mavrost>" + listen + "</mavrost>");
    }
    // Fewer kinds than names: the complete pair answers, and the run log names the request.
    std::string antwort;
    const std::string log = Laufprotokoll([&] { antwort = MatGetStabMatte(doc, {"Matte"}, {"Leer", "Netze"}); });
    EXPECT_EQ(Inhalt(antwort), "<mavrost><Listen><Liste Name=\"Leer\" Typ=\"Matte\"/></Listen></mavrost>");
    EXPECT_EQ(log.find("<Seitenbefehl Aufg=\"Material\" Typ=\"Eisen\">2 Einträge, aber nur 1"), 0u) << log;
    // Surplus kinds pair with nothing and are no fault.
    EXPECT_EQ(Laufprotokoll([&] { MatGetStabMatte(doc, {"Matte", "Stab"}, {"Leer"}); }), "");
}

TEST(BewehrungsAntworten, TheListsByKindAndTheirStoredValues)
{
    XMLParser doc = Fixture(kBewehrung);
    // The lists sorted by name first: Leer before Netze.
    EXPECT_EQ(Inhalt(MatGetStabListenEC2(doc, kSortierung)),
              "<mavrost><Stab Name=\"Standard Rundstahl\">Stäbe (B550B)</Stab>"
              "<Matte Name=\"Standard Matten\">Leer</Matte><Matte Name=\"Standard Matten\">Netze</Matte>"
              "<Matte Name=\"Standard QMatten\">Leer</Matte><Matte Name=\"Standard QMatten\">Netze</Matte>"
              "<Aserforderlich Name=\"As erforderlich\">As erforderlich</Aserforderlich></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStablistenkennwerteEC2(doc, {"Stäbe %28B550B%29", "fehlt"})),
              "<mavrost><Liste Name=\"Stäbe (B550B)\"><Stab Name=\"10\"><ds>1.0</ds><dsy/><As>0,785</As><Asy/>"
              "<kg>0.617</kg><Laenge>1400</Laenge><Breite/></Stab></Liste></mavrost>");
    XMLParser leer;
    EXPECT_EQ(Inhalt(MatGetStabMatte(leer, {"StabDlg"}, {"Bewehrungsstäbe"})), "<mavrost><Listen/></mavrost>");
}

// The names of the Mat elements of each Liste of the catalogue's one Listen, lists joined by "|".
std::string Reihenfolge(XMLParser& bewehrung)
{
    std::string namen;
    bewehrung.ResetPosition();
    EXPECT_TRUE(bewehrung.FindElement("/mavrost/Verwaltung/Gruppe/Bereich/Sektion/Listen"));
    bewehrung.IntoElement();
    while (bewehrung.FindElement("Liste")) {
        namen.append("|").append(bewehrung.GetAttribute("Bezeichnung")).append(":");
        bewehrung.IntoElement();
        while (bewehrung.FindElement("Mat"))
            namen.append(" ").append(katalog::Kindtext(bewehrung, "Name"));
        bewehrung.OutOfElement();
    }
    return namen;
}

const char* const kUnsortiert =
    "<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- Kommentar -->"
    "<mavrost><Verwaltung Typ='Bewehrung'><Gruppe><Bereich Norm='EC2'><Sektion Typ='Stabstahl'><Listen>"
    "<Liste Bezeichnung='Stäbe B'><Mat><Name>20</Name><ds>2.0</ds></Mat><Mat><Name>6</Name><ds>0.6</ds></Mat>"
    "<Mat><Name>8</Name><ds>0,8</ds></Mat><Mat><Name>10</Name><ds>1.0</ds></Mat></Liste>"
    "<Liste Bezeichnung='Stäbe A'><Mat><Name>12</Name><ds>1.2</ds></Mat></Liste>"
    "</Listen></Sektion></Bereich></Gruppe></Verwaltung></mavrost>";

// A stylesheet of its own in a folder of its own.
std::filesystem::path Stylesheet(const std::string& name, const std::string& text)
{
    const std::filesystem::path datei =
        std::filesystem::path(testing::TempDir()) / std::string("SortBew-").append(name).append(".xsl");
    std::ofstream(datei, std::ios::binary) << text;
    return datei;
}

TEST(BewehrungsAntworten, TheShippedSortOrdersListsByNameAndBarsByDiameterForEveryLaterReader)
{
    XMLParser doc = Fixture(kUnsortiert);
    EXPECT_EQ(Inhalt(MatGetStabListenEC2(doc, kSortierung)),
              "<mavrost><Stab Name=\"Standard Rundstahl\">Stäbe A</Stab>"
              "<Stab Name=\"Standard Rundstahl\">Stäbe B</Stab></mavrost>");
    // The diameters as numbers, 0,8 read as 0.8: 6 8 10 20, not the text order 0,8 0.6 1.0 2.0.
    EXPECT_EQ(Reihenfolge(doc), "|Stäbe A: 12|Stäbe B: 6 8 10 20");
    // The sorted catalogue is what the next answer reads.
    EXPECT_EQ(Inhalt(MatGetStablistenkennwerteEC2(doc, {"Stäbe B"})).find("<Stab Name=\"6\">"),
              std::string("<mavrost><Liste Name=\"Stäbe B\">").size());
}

TEST(BewehrungsAntworten, ACatalogueStaysAsItWasUnlessTheSortGivesAReinforcementCatalogue)
{
    const std::string kopf = "<?xml version='1.0' encoding='ISO-8859-1'?>"
                             "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>";
    struct Fall {
        const char* was;
        std::filesystem::path sortierung;
    };
    const Fall faelle[] = {
        {"no stylesheet", std::filesystem::path(testing::TempDir()) / "fehlt.xsl"},
        // The transformation fails and answers its HTML error page.
        {"a stylesheet that does not parse", Stylesheet("kaputt", kopf + "<xsl:template match='/'>")},
        // It runs through, but to an HTML page or to another catalogue.
        {"an HTML page",
         Stylesheet("html",
                    kopf +
                        "<xsl:output method='html'/><xsl:template match='/'><html><body><p>Fehler :"
                        "</p></body></html></xsl:template></xsl:stylesheet>")},
        {"another catalogue",
         Stylesheet("material",
                    kopf +
                        "<xsl:template match='/'><mavrost><Verwaltung Typ='Material'/></mavrost>"
                        "</xsl:template></xsl:stylesheet>")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        XMLParser doc = Fixture(kUnsortiert);
        const std::string vorher = doc.GetDocument();
        EXPECT_EQ(Inhalt(MatGetStabListenEC2(doc, f.sortierung)),
                  "<mavrost><Stab Name=\"Standard Rundstahl\">Stäbe B</Stab>"
                  "<Stab Name=\"Standard Rundstahl\">Stäbe A</Stab></mavrost>");
        EXPECT_EQ(doc.GetDocument(), vorher);
    }
}

// The Eisen of a list below the path, by their child names.
std::vector<std::map<std::string, std::string>> Eisen(XMLParser& doc, const char* pfad, const char* liste)
{
    return doc.FindElement(pfad) ? EisenDerListe(doc, liste) : std::vector<std::map<std::string, std::string>>();
}

TEST(BewehrungsAntworten, EisenOverTheShippedListsGivesTheSearchTemplatesLists)
{
    XMLParser vorlage;
    ASSERT_TRUE(vorlage.Load(
        (std::string(MAVROST_DATA_DIR) + "/Vorlagen/Ablauf/" + Latin1NachUtf8("Träger Stabstatik EC2 Suche.xml"))
            .c_str()));
    XMLParser antwort = Fixture(MatGetStabMatte(Geliefert().Bewehrung(), {"StabDlg", "MatteDlg", "cm2Dlg"},
                                                {"Bewehrungsstäbe", "Matten", "As erforderlich"}));
    for (const char* liste : {"Bewehrungsstäbe", "Matten", "As erforderlich"}) {
        SCOPED_TRACE(liste);
        vorlage.ResetPosition();
        antwort.ResetPosition();
        const auto soll = Eisen(vorlage, "/mavrost/Wahldaten/Listen", liste);
        const auto ist = Eisen(antwort, "/mavrost/Listen", liste);
        ASSERT_EQ(ist.size(), soll.size());
        ASSERT_FALSE(ist.empty());
        for (size_t i = 0; i < ist.size(); ++i) {
            SCOPED_TRACE(ist[i].at("Name"));
            EXPECT_EQ(ist[i].at("Name"), soll[i].at("Name"));
            for (const char* wert : {"ds", "Gewicht", "Lagerlänge"})
                EXPECT_EQ(TextToDouble(ist[i].at(wert)), TextToDouble(soll[i].at(wert))) << wert;
            const bool matte = soll[i].count("dsy") > 0;
            EXPECT_EQ(ist[i].count("dsy") > 0, matte);
            // A mesh's areas across its sheet in both, the unit an item's definition holds.
            EXPECT_NEAR(TextToDouble(ist[i].at("As")), TextToDouble(soll[i].at("As")), 1e-6);
            if (matte) {
                for (const char* wert : {"dsy", "Breite"})
                    EXPECT_EQ(TextToDouble(ist[i].at(wert)), TextToDouble(soll[i].at(wert))) << wert;
                EXPECT_NEAR(TextToDouble(ist[i].at("Asy")), TextToDouble(soll[i].at("Asy")), 1e-6);
            }
        }
    }
}

}  // namespace
