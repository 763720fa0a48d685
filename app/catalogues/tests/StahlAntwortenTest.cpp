// The steel answers: grade lists and values, profile types by filter and standard, series by type.
#include "app/catalogues/StahlAntworten.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"

#include <gtest/gtest.h>

namespace {

const char* const kStahl =
    "<mavrost><Verwaltung Typ='Material'><Gruppe><Bereich Norm='EC3'>"
    "<Sektion Typ='Stahl'><Mat><Name>S235</Name><E_Modul>210000</E_Modul><fu>360</fu><fy>235</fy><v>0.3</v>"
    "<alpha>0.000012</alpha></Mat><Mat><fy>1</fy></Mat><Mat><Name>S355</Name><fy>355</fy><fu>490,5</fu></Mat></Sektion>"
    "<Sektion Typ='StahlNR'><Mat><Name>1.4301</Name><fy>230</fy></Mat></Sektion></Bereich></Gruppe></Verwaltung>"
    "</mavrost>";

TEST(StahlAntworten, GradesAndTheirValuesInTheRequestsOrder)
{
    XMLParser doc = Fixture(kStahl);
    // A Mat without Name is not listed.
    EXPECT_EQ(Inhalt(MatGetStahlguete(doc)),
              "<mavrost><Stahlgüte>S235</Stahlgüte><Stahlgüte>S355</Stahlgüte></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStahlgueteNR(doc)), "<mavrost><Stahlgüte>1.4301</Stahlgüte></mavrost>");
    // fy 355 N/mm² is 35.5 kN/cm²; "490,5" is 49.05 kN/cm².
    EXPECT_EQ(Inhalt(MatGetStahl(doc, {"S355", "S235"})),
              "<mavrost><Materialien><Material Name=\"S355\" Typ=\"Stahl\"><E_Modul>0.000000</E_Modul>"
              "<fu>49.050000</fu><fy>35.500000</fy><v/><alpha/></Material>"
              "<Material Name=\"S235\" Typ=\"Stahl\"><E_Modul>21000.000000</E_Modul><fu>36.000000</fu>"
              "<fy>23.500000</fy><v>0.3</v><alpha>0.000012</alpha></Material></Materialien></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStahlNR(doc, {"1.4301"})),
              "<mavrost><Materialien><Material Name=\"1.4301\" Typ=\"Stahl\"><E_Modul>0.000000</E_Modul>"
              "<fu>0.000000</fu><fy>23.000000</fy><v/><alpha/></Material></Materialien></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStahl(doc, {"1.4301"})), "<mavrost><Materialien/></mavrost>");
}

const char* const kProfile =
    "<mavrost><Verwaltung Typ='Querschnitt'><Gruppe><Bereich Norm='Querschnitte'><Querschnitte>"
    "<Querschnitt Art='Stahl'>"
    "<Profile Typ='I-Form' Normen='EC3' Filter='Walzprofile'><Profil Bezeichnung='IPE'/>"
    "<Profil Bezeichnung='alt' InitNew='Remove'/></Profile>"
    "<Profile Typ='Rund hohl' Normen='EC3 EC9' Filter='Hohlprofile'><Profil Bezeichnung='CHS'/></Profile>"
    "<Profile Typ='Sonderform' Normen='EC3' Filter='Walzprofile'><Profil Bezeichnung='A' User='Ja'/>"
    "<Profil Bezeichnung='B' User='Ja' InitNew='Remove'/></Profile>"
    "<Profile Typ='T-Form' Normen='EC3' Filter='Walzprofile'><Profil Bezeichnung='T' InitNew='Remove'/></Profile>"
    "</Querschnitt></Querschnitte></Bereich></Gruppe></Verwaltung></mavrost>";

TEST(StahlAntworten, ProfileTypesByFilterAndStandard)
{
    XMLParser doc = Fixture(kProfile);
    struct Fall {
        const char *filter, *norm, *formen;
    };
    const Fall faelle[] = {
        {"", "EC3", "<Form>I-Form</Form><Form>Rund hohl</Form><Form>Sonderform</Form><Form>T-Form</Form>"},
        {"Profile", "", "<Form>I-Form</Form><Form>Rund hohl</Form><Form>Sonderform</Form><Form>T-Form</Form>"},
        // The user's last series admits its type for any standard; a type whose series are all removed still shows.
        {"Walzprofile", "EC9", "<Form>Sonderform</Form>"},
        {"Hohlprofile", "EC9", "<Form>Rund hohl</Form>"},
        {"Walzprofile", "EC3", "<Form>I-Form</Form><Form>Sonderform</Form><Form>T-Form</Form>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.filter) + " " + f.norm);
        EXPECT_EQ(Inhalt(MatGetProfilTyp(doc, "Stahl", f.filter, f.norm)),
                  std::string("<mavrost>") + f.formen + "</mavrost>");
    }
    EXPECT_EQ(Inhalt(MatGetProfilTyp(doc, "Alu", "", "")), "<mavrost/>");
}

TEST(StahlAntworten, SeriesOfATypeForTheStandard)
{
    XMLParser doc = Fixture(kProfile);
    EXPECT_EQ(Inhalt(MatGetProfilReihe(doc, "Stahl", "I-Form", "EC3")), "<mavrost><Typ>IPE</Typ></mavrost>");
    // Aluminium: only a type of EC9 or the user's series.
    EXPECT_EQ(Inhalt(MatGetProfilReihe(doc, "Stahl", "I-Form", "EC9")), "<mavrost/>");
    EXPECT_EQ(Inhalt(MatGetProfilReihe(doc, "Stahl", "Rund hohl", "EC9")), "<mavrost><Typ>CHS</Typ></mavrost>");
    EXPECT_EQ(Inhalt(MatGetProfilReihe(doc, "Stahl", "Sonderform", "EC9")), "<mavrost><Typ>A</Typ></mavrost>");
}

TEST(StahlAntworten, TheShippedGradesAndSeries)
{
    // EN 1993-1-1 Table 3.1, EN 10025-2, t <= 40 mm: S235 f_y 235, f_u 360 N/mm².
    XMLParser antwort = Fixture(MatGetStahl(Geliefert().Material(), {"S235"}));
    ASSERT_TRUE(antwort.FindElement("/mavrost/Materialien/Material/fy"));
    EXPECT_EQ(antwort.GetElementData(), "23.500000");
    ASSERT_TRUE(antwort.FindElement("/mavrost/Materialien/Material/fu"));
    EXPECT_EQ(antwort.GetElementData(), "36.000000");
    EXPECT_EQ(Inhalt(MatGetProfilReihe(Geliefert().Querschnitt(), "Stahl", "U-Form", "EC3")),
              "<mavrost><Typ>UPN</Typ><Typ>UPE</Typ></mavrost>");
}

}  // namespace
