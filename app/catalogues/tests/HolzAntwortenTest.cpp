// The timber answers: types, kinds and strength classes from the catalogue, the forms of a component and a form's
// default dimensions.
#include "app/catalogues/HolzAntworten.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"

#include <gtest/gtest.h>

namespace {

const char* const kHolz =
    "<mavrost><Verwaltung Typ='Material'><Gruppe><Bereich Norm='EC5'>"
    "<Sektion Typ='Vollholz'><Listen><Liste Bezeichnung='Nadelholz'>"
    "<Mat><Name>C24</Name><fmk>24</fmk><E0mean>11000</E0mean><gamma>1.3</gamma><frk>1,0;1,45</frk></Mat>"
    "<Mat><Name>C30</Name><fmk>30</fmk><frk>12</frk></Mat></Liste>"
    "<Liste Bezeichnung='Laubholz' InitNew='Remove'><Mat><Name>D30</Name></Mat></Liste>"
    "<Liste Bezeichnung='Lärche (sibirisch)'><Mat><Name>C27</Name></Mat></Liste></Listen></Sektion>"
    "<Sektion Typ='Brettsperrholz'><Listen><Liste Bezeichnung='CLT'/></Listen></Sektion>"
    "</Bereich></Gruppe></Verwaltung></mavrost>";

TEST(HolzAntworten, TypesAndKinds)
{
    XMLParser doc = Fixture(kHolz);
    EXPECT_EQ(Inhalt(MatGetHolztypen(doc)), "<mavrost><Material><Name>Vollholz</Name></Material></mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzarten(doc, "Vollholz")),
              "<mavrost><Material><Name>Nadelholz</Name></Material>"
              "<Material><Name>Lärche (sibirisch)</Name></Material></mavrost>");
}

std::string Werte(const char* name, const std::string& fmk, const std::string& E, const std::string& gamma,
                  const std::string& frk)
{
    std::string s = std::string("<Material Name=\"") + name +
        "\"><Typ>Vollholz</Typ><Art>Nadelholz</Art><Aufbau/><E_Modul>" + E + "</E_Modul><fmk>" + fmk + "</fmk>";
    for (const char* wert : {"ft0k", "ft90k", "fc0k", "fc90k", "fvk", "E005", "E90mean", "Gmean", "rhok", "rhomean"})
        s += std::string("<") + wert + ">0.000000</" + wert + ">";
    s += "<MethodeD/><MethodeW/>";
    for (const char* wert : {"beta0", "beta0Decke", "beta0Wand", "beta02Decke", "beta02Wand", "betan"})
        s += std::string("<") + wert + ">0.000000</" + wert + ">";
    s += "<gamma_M>" + gamma + "</gamma_M><frk>" + frk + "</frk>";
    for (const char* wert : {"fv0k", "ftork", "Grmean"})
        s += std::string("<") + wert + ">0.000000</" + wert + ">";
    return s + "</Material>";
}

TEST(HolzAntworten, StrengthClassesOfTheKindsAsked)
{
    XMLParser doc = Fixture(kHolz);
    // frk as a list stays as written, a number is scaled; gamma 1.3 is gamma_M 1.3; missing values are 0.
    const std::string c24 = Werte("C24", "2.400000", "1100.000000", "1.300000", "1,0;1,45");
    const std::string c30 = Werte("C30", "3.000000", "0.000000", "0.000000", "1.200000");
    EXPECT_EQ(Inhalt(MatGetHolzkennwerte(doc, {"Vollholz"}, {"Nadelholz"}, {""})),
              "<mavrost>" + c24 + c30 + "</mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzkennwerte(doc, {"Vollholz"}, {"Nadelholz"}, {"C30"})), "<mavrost>" + c30 + "</mavrost>");
    // The removed kind answers nothing; a parenthesis sent as %28/%29 is found.
    EXPECT_EQ(Inhalt(MatGetHolzkennwerte(doc, {"Vollholz"}, {"Laubholz"}, {})), "<mavrost/>");
    XMLParser laerche = Fixture(MatGetHolzkennwerte(doc, {"Vollholz"}, {"Lärche %28sibirisch%29"}, {}));
    EXPECT_TRUE(laerche.FindElement("/mavrost/Material"));
    EXPECT_EQ(laerche.GetAttribute("Name"), "C27");
    // Fewer types than kinds: the complete pair answers, and the run log names the request.
    std::string antwort;
    const std::string log = Laufprotokoll([&] {
        antwort = MatGetHolzkennwerte(doc, {"Vollholz"}, {"Nadelholz", "Lärche %28sibirisch%29"}, {});
    });
    EXPECT_EQ(Inhalt(antwort), "<mavrost>" + c24 + c30 + "</mavrost>");
    EXPECT_EQ(log.find("<Seitenbefehl Aufg=\"Material\" Typ=\"Holzkennwerte\">2 Einträge, aber nur 1"), 0u) << log;
    EXPECT_EQ(Laufprotokoll([&] { MatGetHolzkennwerte(doc, {"Vollholz"}, {"Nadelholz"}, {}); }), "");
}

TEST(HolzAntworten, FormsAndDefaultDimensions)
{
    EXPECT_EQ(Inhalt(MatGetHolzformen("Decke", "Vollholz")),
              "<mavrost><Querschnitt Form=\"Rechteck\" Info=\"Balkendecke\"/>"
              "<Querschnitt Form=\"Platte\" Info=\"Brettstapeldecke genagelt\"/>"
              "<Querschnitt Form=\"Platte\" Info=\"Brettstapeldecke geklebt\"/></mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzformen("Träger", "Brettschichtholz")),
              "<mavrost><Querschnitt Form=\"Rechteck\"/><Querschnitt Form=\"Rund\"/></mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzformen("BSP_Stütze", "Brettsperrholz")),
              "<mavrost><Querschnitt Form=\"BSP_Rechteck\"/></mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzformen("Decke", "Brettsperrholz")),
              "<mavrost><Querschnitt Form=\"BSP_Platte\"/></mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzquerschnitte("Rund")),
              "<mavrost><Querschnitt><Typ>Rund</Typ><Durchmesser>18</Durchmesser></Querschnitt></mavrost>");
    EXPECT_EQ(Inhalt(MatGetHolzquerschnitte("BSP_Rechteck")),
              "<mavrost><Querschnitt><Typ>BSP_Rechteck</Typ><Breite>30</Breite><Höhe>20</Höhe><Lage>längs</Lage>"
              "<Elementbreite>100</Elementbreite><Belastungsart>längs</Belastungsart>"
              "<Schicht><Höhe>20</Höhe><Orientierung/></Schicht></Querschnitt></mavrost>");
    EXPECT_NE(Inhalt(MatGetHolzquerschnitte("BSP_Platte")).find("<Typ>BSP_Platte</Typ><Breite>100</Breite>"),
              std::string::npos);
    EXPECT_EQ(Inhalt(MatGetHolzquerschnitte("Kreis")),
              "<mavrost><Querschnitt><Typ>Kreis</Typ></Querschnitt></mavrost>");
}

TEST(HolzAntworten, TheShippedC24)
{
    // EN 338:2016 Table 1, C24: f_m,k 24, E_0,mean 11 000 N/mm², rho_k 350 kg/m³ (answered scaled by 0.1).
    XMLParser antwort = Fixture(MatGetHolzkennwerte(Geliefert().Material(), {"Vollholz"}, {"Nadelholz"}, {"C24"}));
    for (const auto& [wert, text] : {std::pair {"fmk", "2.400000"}, std::pair {"E_Modul", "1100.000000"},
                                     std::pair {"rhok", "35.000000"}, std::pair {"gamma_M", "1.300000"}}) {
        antwort.ResetPosition();
        ASSERT_TRUE(antwort.FindElement((std::string("/mavrost/Material/") + wert).c_str())) << wert;
        EXPECT_EQ(antwort.GetElementData(), text) << wert;
    }
    EXPECT_EQ(Inhalt(MatGetHolztypen(Geliefert().Material())),
              "<mavrost><Material><Name>Vollholz</Name></Material><Material><Name>Brettschichtholz</Name></Material>"
              "</mavrost>");
}

}  // namespace
