// The page command "Material": its kinds tested in their order, exactly, each with its parameters, on small
// catalogues; an unknown kind is not answered and named in the run log; the dispatcher's answers to the page.
#include "app/html/SeiteMaterial.h"
#include "app/html/CSyncObj.h"
#include "app/html/DispatchAufgabe.h"
#include "platform/Logdatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

// A data folder holding the material and cross-section catalogues given.
struct Kataloge {
    Kataloge(const std::string& material, const std::string& querschnitt)
    {
        char vorlage[] = "/tmp/mavrost-kat-XXXXXX";
        ordner = mkdtemp(vorlage);
        std::filesystem::create_directories(ordner / "DatenBank");
        std::ofstream(ordner / "DatenBank" / "mavrBasisMaterialDaten.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<mavrost><Verwaltung Typ='Material'>" << material
            << "</Verwaltung></mavrost>\n";
        std::ofstream(ordner / "DatenBank" / "mavrBasisQuerschnittDaten.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<mavrost><Verwaltung Typ='Querschnitt'>" << querschnitt
            << "</Verwaltung></mavrost>\n";
        dokumente.emplace(ordner);
    }
    ~Kataloge() { std::filesystem::remove_all(ordner); }
    std::filesystem::path ordner;
    std::optional<Katalogdokumente> dokumente;
};

std::string Inhalt(std::string antwort)
{
    const std::string deklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n";
    EXPECT_EQ(antwort.rfind(deklaration, 0), 0u) << antwort;
    antwort.erase(0, deklaration.size());
    std::erase(antwort, '\r');
    std::erase(antwort, '\n');
    return antwort;
}

}  // namespace

TEST(SeiteMaterial, KindsInTheirOrder)
{
    EXPECT_EQ(MaterialTypen(),
              (std::vector<std::string> {"Stahlguete",
                                         "StahlgueteNR",
                                         "AluGuete",
                                         "Stahl",
                                         "StahlNR",
                                         "Alu",
                                         "ProfilTyp",
                                         "ProfilReihe",
                                         "ProfilBezeichnung",
                                         "Bundesland",
                                         "Bezirke",
                                         "Ort",
                                         "Holzformen",
                                         "Holzquerschnitte",
                                         "Holztypen",
                                         "Holzarten",
                                         "Holzkennwerte",
                                         "BPS_Schichten",
                                         "BPS_Schicht",
                                         "Beton",
                                         "Staebe",
                                         "Stahlbetongueten",
                                         "Stahlbeton",
                                         "BetonkennwerteEC2",
                                         "Rohdichteklassen",
                                         "StahlkennwerteEC2",
                                         "StahlbetonguetenEC2",
                                         "StahlguetenEC2",
                                         "StabListenEC2",
                                         "StablisteEC2",
                                         "Stablistenkennwerte_EC2",
                                         "Stablisten",
                                         "Stabliste",
                                         "Eisen",
                                         "Biegeformen",
                                         "Boden",
                                         "SchichtKatUndDaten"}));
}

TEST(SeiteMaterial, AnswersWithTheirParameters)
{
    Kataloge k("<Gruppe><Bereich Norm='EC7'><Sektion Typ='Boden'><Mat><Name>Kies</Name><gamma>19</gamma>"
               "<phi>35</phi></Mat></Sektion></Bereich>"
               "<Bereich Norm='EC2'><Sektion Typ='Beton'><Mat><Name>C25/30</Name><Gamma>1,5</Gamma><fctm>2,6</fctm>"
               "<Em>31000</Em><Arbeitslinie><Name>Parabel</Name><fk_D>25</fk_D></Arbeitslinie></Mat>"
               "<Mat><Name>C30/37</Name></Mat></Sektion></Bereich></Gruppe>",
               "<Gruppe><Bereich Norm='Brettsperrholz'><Listen>"
               "<Liste Bezeichnung='C24' InitNew='Remove'><Schichten Bezeichnung='alt'/></Liste>"
               "<Liste Bezeichnung='C24'><Schichten Bezeichnung='5s'>"
               "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht>"
               "<Schicht><Höhe>20</Höhe><Orientierung>90</Orientierung></Schicht>"
               "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht></Schichten></Liste>"
               "</Listen></Bereich></Gruppe>");
    Katalogdokumente& d = *k.dokumente;
    EXPECT_EQ(Inhalt(MaterialAntwort("Aufg=Material&Typ=Boden", d).value()),
              "<mavrost><Boden><Name>Kies</Name><Art/><gamma>19</gamma><gamma_/><phi>35</phi><c_/><c_u/><E_s/><k_s/>"
              "</Boden></mavrost>");
    // The list parameter at "+": both grades, the second without values.
    EXPECT_EQ(Inhalt(MaterialAntwort("Aufg=Material&Typ=BetonkennwerteEC2&Name=C25%2F30+C30/37", d).value()),
              "<mavrost><Materialien><Material Bezeichnung=\"C25/30\" Gamma=\"1.500000\" Alpha=\"0.000000\" "
              "fctm=\"0.260000\" fctk005=\"0.000000\" Em=\"3100.000000\"><Parabel><Druck fk=\"2.500000\" "
              "Potenz=\"0.000000\" k=\"0.000000\" EpsFliess=\"0.000000\" EpsGrenz=\"0.000000\" Eps0=\"0.000000\"/>"
              "<Zug fk=\"0.000000\" Potenz=\"0.000000\" k=\"0.000000\" EpsFliess=\"0.000000\" EpsGrenz=\"0.000000\" "
              "Vorspannung=\"0.000000\"/></Parabel></Material>"
              "<Material Bezeichnung=\"C30/37\" Gamma=\"0.000000\" Alpha=\"0.000000\" fctm=\"0.000000\" "
              "fctk005=\"0.000000\" Em=\"0.000000\"/></Materialien></mavrost>");
    EXPECT_EQ(Inhalt(MaterialAntwort("Aufg=Material&Typ=BPS_Schichten&matArt=C24", d).value()),
              "<mavrost><Schichten Orientierung1=\"0\" gesHöhe=\"80\" schichtAnzahl=\"3\">5s"
              "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht>"
              "<Schicht><Höhe>20</Höhe><Orientierung>90</Orientierung></Schicht>"
              "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht></Schichten></mavrost>");
    EXPECT_EQ(Inhalt(MaterialAntwort("Typ=BPS_Schicht&schichtName=alt&matArt=C24", d).value()), "<mavrost/>");
    EXPECT_EQ(Inhalt(MaterialAntwort("Typ=BPS_Schicht&schichtName=5s&matArt=C24", d).value()),
              "<mavrost><Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht>"
              "<Schicht><Höhe>20</Höhe><Orientierung>90</Orientierung></Schicht>"
              "<Schicht><Höhe>30</Höhe><Orientierung>0</Orientierung></Schicht></mavrost>");
    // Without a project database the table answers hold nothing; two kinds whose answers are not built yet and
    // one with no places catalogue answer the empty root.
    for (const auto& [typ, leer] :
         {std::pair {"Stahlbeton", "<mavrost><Materialien/></mavrost>"},
          std::pair {"StablisteEC2&Name=A", "<mavrost><Liste/></mavrost>"}, std::pair {"Staebe", "<mavrost/>"},
          std::pair {"Biegeformen", "<mavrost/>"}, std::pair {"SchichtKatUndDaten", "<mavrost/>"},
          std::pair {"Bundesland", "<mavrost/>"}})
        EXPECT_EQ(Inhalt(MaterialAntwort(std::string("Typ=") + typ, d).value()), leer) << typ;
}

TEST(SeiteMaterial, AnUnknownKindIsNotAnsweredAndNamed)
{
    Kataloge k("", "");
    std::string protokoll;
    platform::RunLogSammeln(&protokoll);
    EXPECT_FALSE(MaterialAntwort("Aufg=Material&Typ=boden", *k.dokumente));
    EXPECT_FALSE(MaterialAntwort("Aufg=Material&Typ=Boden%20", *k.dokumente));
    EXPECT_FALSE(MaterialAntwort("Aufg=Material", *k.dokumente));
    platform::RunLogSammeln(nullptr);
    EXPECT_NE(protokoll.find("<Seitenbefehl Aufg=\"Material\" Typ=\"boden\">unbekannte Art</Seitenbefehl>"),
              std::string::npos)
        << protokoll;
    EXPECT_NE(protokoll.find("Typ=\"Boden \""), std::string::npos);
}

TEST(SeiteMaterial, TheDispatcherAnswersInPlaceOfTheDataText)
{
    std::vector<std::string> antworten;
    const auto anfrage = [&](std::string daten, std::string parameter) {
        auto a = std::make_unique<CSyncObj>(nullptr, std::move(daten),
                                            [&](const std::string& text) { antworten.push_back(text); });
        a->Params() = std::move(parameter);
        return a;
    };
    DispatchAufgabe(anfrage("Seite", "Aufg=Material&Typ=Rohdichteklassen"));
    DispatchAufgabe(
        anfrage("<mavrost><Gruppe><Mat><Name>C25/30</Name></Mat></Gruppe></mavrost>", "Aufg=GetAlleMatWerte"));
    // A kind the query does not know keeps the data text.
    DispatchAufgabe(anfrage("Seite", "Aufg=Material&Typ=Rohdichte"));
    ASSERT_EQ(antworten.size(), 3u);
    EXPECT_EQ(Inhalt(antworten[0]),
              "<mavrost><Rohdichteklassen><Roh>1.0</Roh><Roh>1.2</Roh><Roh>1.4</Roh>"
              "<Roh>1.6</Roh><Roh>1.8</Roh><Roh>2.0</Roh></Rohdichteklassen></mavrost>");
    // The program's own catalogues and stylesheets.
    EXPECT_NE(antworten[1].find("<Mat Quelle="), std::string::npos);
    EXPECT_NE(antworten[1].find("<Name>C25/30</Name><fck>25</fck>"), std::string::npos) << antworten[1];
    EXPECT_EQ(antworten[2], "Seite");
}
