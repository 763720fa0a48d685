// The material answers: soils, concrete values with their stress-strain lines, the aluminium alloys and grades,
// on small catalogues and on the shipped one.
#include "app/catalogues/MaterialAntworten.h"
#include "Antworttext.h"
#include "KatalogEintraege.h"
#include "app/catalogues/DatenbankAntworten.h"

#include <gtest/gtest.h>

namespace {

std::string Material(const std::string& bereiche)
{
    return "<mavrost><Verwaltung Typ='Material'>" + bereiche + "</Verwaltung></mavrost>";
}

TEST(MaterialAntworten, SoilsOfEveryEc7BranchWithAllNineValues)
{
    XMLParser doc = Fixture(Material(
        "<Gruppe><Bereich Norm='EC7'><Sektion Typ='Boden'><Mat Quelle='x'><Name>Kies</Name><Art>G</Art>"
        "<gamma>20</gamma><gamma_>11</gamma_><phi>35</phi><c_>0</c_><E_s>80</E_s><k_s>5</k_s></Mat></Sektion></Bereich>"
        "<Bereich Norm='ec7'><Sektion><Mat><Name>klein</Name></Mat></Sektion></Bereich>"
        "<Bereich Norm='EC7 '><Sektion><Mat><Name>Blank</Name></Mat></Sektion></Bereich></Gruppe>"
        "<Gruppe><Bereich Norm='EC7'><Sektion Typ='Fels'><Mat><Name>Ton</Name><c_u>40</c_u></Mat></Sektion></Bereich>"
        "</Gruppe>"));
    EXPECT_EQ(Inhalt(MatGetBoden(doc)),
              "<mavrost><Boden><Name>Kies</Name><Art>G</Art><gamma>20</gamma><gamma_>11</gamma_><phi>35</phi><c_>0</c_>"
              "<c_u/><E_s>80</E_s><k_s>5</k_s></Boden>"
              "<Boden><Name>Ton</Name><Art/><gamma/><gamma_/><phi/><c_/><c_u>40</c_u><E_s/><k_s/></Boden></mavrost>");
    XMLParser leer;
    EXPECT_EQ(Inhalt(MatGetBoden(leer)), "<mavrost/>");
    EXPECT_EQ(Inhalt(MatGetBeton()), "<mavrost/>");
}

TEST(MaterialAntworten, ConcreteValuesAndLinesByName)
{
    XMLParser doc = Fixture(Material(
        "<Gruppe><Bereich Norm='EC2'><Sektion Typ='Beton'>"
        "<Mat><Name>C(1)</Name><Gamma>1,5</Gamma><Alpha>1</Alpha><fctm>2,9</fctm><fctk005>2</fctk005><Em>33000</Em>"
        "<Arbeitslinie><Name>Tragsicherheit</Name><fk_D>30</fk_D><Potenz_D>2</Potenz_D><EpsGrenz_D>3.5</EpsGrenz_D>"
        "<fk_Z>2,9</fk_Z></Arbeitslinie><Arbeitslinie><Name>Mittel</Name><fk_D>38</fk_D></Arbeitslinie>"
        "<Arbeitslinie><Name>2 kein Name</Name></Arbeitslinie></Mat>"
        "<Mat><Name>ohne</Name></Mat></Sektion><Sektion Typ='BetonStahl'><Mat><Name>ohne</Name></Mat></Sektion>"
        "</Bereich></Gruppe>"));
    std::string antwort;
    // The line whose name is no element name is left out and named in the run log.
    EXPECT_EQ(Laufprotokoll([&] {
                  antwort = MatGetBetonkennwerteEC2(doc, {"C%281%29", "ohne", "fehlt"});
              }),
              "<Seitenbefehl Aufg=\"Material\" Typ=\"BetonkennwerteEC2\">Arbeitslinie &quot;2 kein Name&quot;: kein "
              "Elementname</Seitenbefehl>");
    EXPECT_EQ(Inhalt(antwort),
              "<mavrost><Materialien>"
              "<Material Bezeichnung=\"C(1)\" Gamma=\"1.500000\" Alpha=\"1.000000\" fctm=\"0.290000\" "
              "fctk005=\"0.200000\" Em=\"3300.000000\">"
              "<Tragsicherheit><Druck fk=\"3.000000\" Potenz=\"2.000000\" k=\"0.000000\" EpsFliess=\"0.000000\" "
              "EpsGrenz=\"3.500000\" Eps0=\"0.000000\"/>"
              "<Zug fk=\"0.290000\" Potenz=\"0.000000\" k=\"0.000000\" EpsFliess=\"0.000000\" EpsGrenz=\"0.000000\" "
              "Vorspannung=\"0.000000\"/></Tragsicherheit>"
              "<Mittel><Druck fk=\"3.800000\" Potenz=\"0.000000\" k=\"0.000000\" EpsFliess=\"0.000000\" "
              "EpsGrenz=\"0.000000\" Eps0=\"0.000000\"/>"
              "<Zug fk=\"0.000000\" Potenz=\"0.000000\" k=\"0.000000\" EpsFliess=\"0.000000\" EpsGrenz=\"0.000000\" "
              "Vorspannung=\"0.000000\"/></Mittel></Material>"
              "<Material Bezeichnung=\"ohne\" Gamma=\"0.000000\" Alpha=\"0.000000\" fctm=\"0.000000\" "
              "fctk005=\"0.000000\" Em=\"0.000000\"/>"
              "</Materialien></mavrost>");
}

TEST(MaterialAntworten, ReinforcingSteelsAndDensityClasses)
{
    XMLParser doc = Fixture(Material(
        "<Gruppe><Bereich Norm='EC2'><Sektion Typ='Beton'><Mat><Name>C30/37</Name></Mat><Mat/></Sektion>"
        "<Sektion Typ='BetonStahl'><Mat><Name>B550B</Name><Gamma>1,15</Gamma><Em>200000</Em>"
        "<Arbeitslinie><Name>Tragsicherheit</Name><fk_D>550</fk_D></Arbeitslinie>"
        "<Arbeitslinie><Name>Gebrauch</Name><fk_Z>500</fk_Z></Arbeitslinie></Mat></Sektion></Bereich></Gruppe>"));
    // A concrete without Name gives an empty element.
    EXPECT_EQ(Inhalt(MatGetStahlbetonguetenEC2(doc)),
              "<mavrost><StahlbetongueteEC2>C30/37</StahlbetongueteEC2><StahlbetongueteEC2/></mavrost>");
    EXPECT_EQ(Inhalt(MatGetStahlguetenEC2(doc)), "<mavrost><StahlgueteEC2>B550B</StahlgueteEC2></mavrost>");
    // Two lines, each under its own name; fk_D 550 is 55 kN/cm², the modulus a tenth, Gamma "1,15" 1.15.
    XMLParser stahl = Fixture(MatGetStahlkennwerteEC2(doc, {"B550B"}));
    ASSERT_TRUE(stahl.FindElement("/mavrost/Materialien/Material"));
    EXPECT_EQ(stahl.GetAttribute("Gamma"), "1.150000");
    EXPECT_EQ(stahl.GetAttribute("Em"), "20000.000000");
    ASSERT_TRUE(stahl.FindElement("/mavrost/Materialien/Material/Tragsicherheit/Druck"));
    EXPECT_EQ(stahl.GetAttribute("fk"), "55.000000");
    ASSERT_TRUE(stahl.FindElement("/mavrost/Materialien/Material/Gebrauch/Zug"));
    EXPECT_EQ(stahl.GetAttribute("fk"), "50.000000");
    EXPECT_EQ(Inhalt(MatGetRohdichteklassen()),
              "<mavrost><Rohdichteklassen><Roh>1.0</Roh><Roh>1.2</Roh><Roh>1.4</Roh>"
              "<Roh>1.6</Roh><Roh>1.8</Roh><Roh>2.0</Roh></Rohdichteklassen></mavrost>");
}

TEST(MaterialAntworten, TheShippedC3037)
{
    // EN 1992-1-1 Table 3.1: f_ctm 2.9, f_ctk,0.05 2.0 N/mm², E_cm 33 GPa; the parabola n 2, eps_c2 2, eps_cu2 3.5.
    XMLParser antwort = Fixture(MatGetBetonkennwerteEC2(Geliefert().Material(), {"C30/37"}));
    ASSERT_TRUE(antwort.FindElement("/mavrost/Materialien/Material"));
    EXPECT_EQ(antwort.GetAttribute("fctm"), "0.290000");
    EXPECT_EQ(antwort.GetAttribute("fctk005"), "0.200000");
    EXPECT_EQ(antwort.GetAttribute("Em"), "3300.000000");
    EXPECT_EQ(antwort.GetAttribute("Gamma"), "1.500000");
    ASSERT_TRUE(antwort.FindElement("/mavrost/Materialien/Material/Tragsicherheit/Druck"));
    EXPECT_EQ(antwort.GetAttribute("fk"), "3.000000");
    EXPECT_EQ(antwort.GetAttribute("Potenz"), "2.000000");
    EXPECT_EQ(antwort.GetAttribute("EpsGrenz"), "3.500000");
}

// Two forms and two tempers; grade 1 in forms 1 and 2, temper 2; grade 2 in form 1 with a blank after a comma.
const char* const kAlu =
    "<Gruppe><Bereich Norm='EC9'>"
    "<Legierungen><Legierung><Name>EN AW-6063</Name><Nr>3</Nr></Legierung></Legierungen>"
    "<Formen><Form><Name>EP</Name><Nr>1</Nr></Form><Form><Name>ET</Name><Nr>2</Nr></Form></Formen>"
    "<Zustände><Zustand><Name>T5</Name><Nr>1</Nr></Zustand><Zustand><Name>T6</Name><Nr>2</Nr></Zustand></Zustände>"
    "<Sektion Typ='Strangpressprofile'>"
    "<Mat><Name>3</Name><Typ>Strangpressprofil</Typ><Form>1,2</Form><Zustand>2</Zustand><E_Modul>70000</E_Modul>"
    "<v>0.3</v><tmin>0</tmin><tmax>10</tmax><fo>160,5</fo><fu>215</fu><A>8</A><fohaz>65</fohaz><BC>A</BC></Mat>"
    "<Mat><Name>3</Name><Typ>Strangpressprofil</Typ><Form>1, 2</Form><Zustand></Zustand><tmin>10</tmin></Mat>"
    "<Mat><Name>9</Name><Typ>Blech</Typ><Form>1</Form></Mat>"
    "</Sektion></Bereich></Gruppe>";

TEST(MaterialAntworten, AnAlloyInItsFormsAndTemper)
{
    XMLParser doc = Fixture(Material(kAlu));
    // The strengths scaled with the comma read as a decimal point: "160,5" is 16.05 kN/cm².
    EXPECT_EQ(Inhalt(MatGetAlu(doc, "EN AW-6063", "EP,ET", "T6", "0", "10")),
              "<mavrost><Materialien><Material Name=\"3\" Typ=\"Alu\"><E_Modul>7000.000000</E_Modul><v>0.3</v>"
              "<alpha/><tmin>0</tmin><tmax>10</tmax><fo>16.050000</fo><fu>21.500000</fu><A>8</A>"
              "<fohaz>6.500000</fohaz><fuhaz>0.000000</fuhaz><pohaz/><puhaz/><BC>A</BC><np/></Material>"
              "</Materialien></mavrost>");
    // Only the exact number texts match.
    EXPECT_EQ(Inhalt(MatGetAlu(doc, "EN AW-6063", "EP", "T6", "", "")), "<mavrost><Materialien/></mavrost>");
}

TEST(MaterialAntworten, TheGradesOfAKind)
{
    XMLParser doc = Fixture(Material(kAlu));
    // The blank after the comma keeps " 2" from matching form 2; an empty temper gives no Zustand.
    EXPECT_EQ(Inhalt(MatGetAluGuete(doc, "Strangpressprofil")),
              "<mavrost><Güte Name=\"EN AW-6063\" tmin=\"0\" tmax=\"10\"><Form Name=\"EP\"/><Form Name=\"ET\"/>"
              "<Zustand Name=\"T6\"/></Güte>"
              "<Güte Name=\"EN AW-6063\" tmin=\"10\" tmax=\"\"><Form Name=\"EP\"/></Güte></mavrost>");
    EXPECT_EQ(Inhalt(MatGetAluGuete(doc, "Blech")),
              "<mavrost><Güte tmin=\"\" tmax=\"\"><Form Name=\"EP\"/></Güte></mavrost>");
}

TEST(MaterialAntworten, TheShippedExtrusionsAnswerTheirGrades)
{
    // EN 1999-1-1 Table 3.2b: EN AW-6063 T6, extruded profile, t <= 25 mm: f_o 160, f_u 195 N/mm².
    XMLParser& material = Geliefert().Material();
    XMLParser antwort = Fixture(MatGetAlu(material, "EN AW-6063", "EP,ET,ER/B", "T6", "", ""));
    ASSERT_TRUE(antwort.FindElement("/mavrost/Materialien/Material/fo"));
    EXPECT_EQ(antwort.GetElementData(), "16.000000");
    XMLParser gueten = Fixture(MatGetAluGuete(material, "Strangpressprofil"));
    ASSERT_TRUE(gueten.FindElement("/mavrost/Güte"));
    EXPECT_EQ(gueten.GetAttribute("Name"), "EN AW-6060");
}

}  // namespace
