// The reinforcement answers: the dialogs' lists by kind and name, the lists of the catalogue, the stored values
// of named lists; and the shipped lists against the run-control templates'.
#include "app/catalogues/BewehrungsAntworten.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(Inhalt(MatGetStabListenEC2(doc)),
              "<mavrost><Stab Name=\"Standard Rundstahl\">Stäbe (B550B)</Stab>"
              "<Matte Name=\"Standard Matten\">Netze</Matte><Matte Name=\"Standard Matten\">Leer</Matte>"
              "<Matte Name=\"Standard QMatten\">Netze</Matte><Matte Name=\"Standard QMatten\">Leer</Matte>"
              "<Aserforderlich Name=\"As erforderlich\">As erforderlich</Aserforderlich></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStablistenkennwerteEC2(doc, {"Stäbe %28B550B%29", "fehlt"})),
              "<mavrost><Liste Name=\"Stäbe (B550B)\"><Stab Name=\"10\"><ds>1.0</ds><dsy/><As>0,785</As><Asy/>"
              "<kg>0.617</kg><Laenge>1400</Laenge><Breite/></Stab></Liste></mavrost>");
    XMLParser leer;
    EXPECT_EQ(Inhalt(MatGetStabMatte(leer, {"StabDlg"}, {"Bewehrungsstäbe"})), "<mavrost><Listen/></mavrost>");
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
            // A mesh's area per metre in the template, across the sheet in the answer: the unit the dialogs
            // take (a mesh is laid as one bar of its sheet's width).
            const double breite = matte ? TextToDouble(soll[i].at("Breite")) / 100 : 1;
            EXPECT_NEAR(TextToDouble(ist[i].at("As")), TextToDouble(soll[i].at("As")) * breite, 1e-6);
            if (matte) {
                EXPECT_EQ(TextToDouble(ist[i].at("dsy")), TextToDouble(soll[i].at("dsy")));
                EXPECT_EQ(TextToDouble(ist[i].at("Breite")), TextToDouble(soll[i].at("Breite")));
                const double laenge = TextToDouble(soll[i].at("Lagerlänge")) / 100;
                EXPECT_NEAR(TextToDouble(ist[i].at("Asy")), TextToDouble(soll[i].at("Asy")) * laenge, 1e-6);
            }
        }
    }
}

}  // namespace
