// Reading the reinforcement arrangement from the component document.
#include "calc/reinforcement/BewehrungXML.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Bewehrungsanordnung Lies(const std::string& bewehrungen, std::vector<std::string>* fehler = nullptr)
{
    return LiesAnordnung(bewehrungen, fehler);
}

const char* kStab =
    "<Bewehrung Name='As1' Funktion='2' PosNr='7' Darstellung='oben' Konstruktiv='ja'>"
    "<Eisen Typ='' Liste='Bewehrungsstäbe' Material='MB1' Name='12'>"
    "<Stab Typ='Längs'><lbdBeginn>10,5</lbdBeginn>"
    "<Definition Name='12'><ds>1.2</ds><As>1.131</As><Gewicht>0.888</Gewicht></Definition>"
    "<Biegeform Typ='Gerade'><Einfügepunkt>1</Einfügepunkt>"
    "<Länge Typ='Gerade' Tragend='Nein' Winkel='12,5'>12,5</Länge><Länge Typ='Bogen' Tragend='nein' "
    "DeltaWinkel='90'>r</Länge>"
    "</Biegeform></Stab></Eisen>"
    "<Verlegung Name='V1' Typ='Reihe' Ausrichtung='links' Aserf='3,5'><Stab>S1</Stab><Abstand>25</Abstand>"
    "<ErstesEisenSichtbar>nein</ErstesEisenSichtbar><Richtung>90</Richtung>"
    "<Strecke><Variable Name='a' von='1' bis='2'/><Variable Name='a' von='100' bis='200'/>"
    "<von><x>0</x><y>0</y><z>0</z></von><bis><x>100,5</x><y>0</y><z>0</z></bis></Strecke></Verlegung>"
    "<Verlegung Typ='Unbekannt'/>"
    "<Verlegung Typ='Fläche'><Überdeckung>30</Überdeckung><Stab>S2</Stab></Verlegung>"
    "</Bewehrung>";

}  // namespace

TEST(BewehrungXML, ReadsItemBarAndLayouts)
{
    const Bewehrungsanordnung a = Lies(kStab);
    ASSERT_EQ(a.Bewehrungen.size(), 1u);
    const Bewehrung& b = a.Bewehrungen[0];
    EXPECT_STREQ(b.GetName(), "As1");
    EXPECT_EQ(b.Funktion, 2);
    EXPECT_EQ(b.PosNr, 7);
    EXPECT_TRUE(b.Konstruktiv);
    ASSERT_TRUE(b.Eisen);
    EXPECT_STREQ(b.Eisen->TypeName(), "Stab");
    EXPECT_STREQ(b.Eisen->GetMaterial(), "MB1");
    const BewStab& stab = b.Eisen->Laengs;
    EXPECT_EQ(stab.lbdBeginn, 10.5);
    ASSERT_TRUE(stab.Definition);
    // The children of a definition are found in any order.
    EXPECT_EQ(stab.Definition->ds, 1.2);
    EXPECT_EQ(stab.Definition->As, 1.131);
    ASSERT_TRUE(stab.Biegeform);
    EXPECT_EQ(stab.Biegeform->Einfuegepunkt, 1);
    ASSERT_EQ(stab.Biegeform->Laengen.size(), 2u);
    const auto* gerade = dynamic_cast<const BewGerade*>(stab.Biegeform->Laengen[0].get());
    ASSERT_NE(gerade, nullptr);
    EXPECT_EQ(gerade->Laenge, 12.5);  // the decimal comma reads as everywhere else
    EXPECT_EQ(gerade->Winkel, 12.5);
    EXPECT_TRUE(gerade->Tragend);
    EXPECT_FALSE(stab.Biegeform->Laengen[1]->Tragend);
    EXPECT_STREQ(stab.Biegeform->Laengen[1]->Variable, "r");

    ASSERT_EQ(b.Verlegungen.size(), 2u);
    const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(b.Verlegungen[0].get());
    ASSERT_NE(reihe, nullptr);
    EXPECT_EQ(reihe->Ausrichtung, BewVerlegungReihe::links);
    EXPECT_FALSE(reihe->ErstesEisenSichtbar);
    EXPECT_TRUE(reihe->LetztesEisenSichtbar);
    EXPECT_EQ(reihe->Aserf, 3.5);
    EXPECT_EQ(reihe->Richtung, 90);
    EXPECT_STREQ(reihe->Achse.Stab, "S1");
    EXPECT_EQ(reihe->Strecke.bis.x, 100.5);
    ASSERT_EQ(reihe->Strecke.Variablen.size(), 1u);
    EXPECT_EQ(reihe->Strecke.Variablen.begin()->second.first, 100);
    // Without shift factors the line moves in y and z.
    EXPECT_EQ(reihe->Strecke.VerschiebungsFaktorY + reihe->Strecke.VerschiebungsFaktorZ, 2);
    const auto* flaeche = dynamic_cast<const BewVerlegungFlaeche*>(b.Verlegungen[1].get());
    ASSERT_NE(flaeche, nullptr);
    EXPECT_EQ(flaeche->Ueberdeckung, 30);
    EXPECT_STREQ(flaeche->Achse.Stab, "S2");
}

TEST(BewehrungXML, MeshesItemsWithoutBarAndBadLegs)
{
    const Bewehrungsanordnung a = Lies("<Bewehrung Name='M'><Eisen Typ='Matte' Name='Q257A'><Stab "
                                       "Typ='Quer'><Definition><Lagerlänge>230</Lagerlänge></Definition></Stab>"
                                       "<Stab Typ='Längs'/></Eisen></Bewehrung><Bewehrung Name='leer'/>");
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    ASSERT_TRUE(a.Bewehrungen[0].Eisen);
    EXPECT_STREQ(a.Bewehrungen[0].Eisen->TypeName(), "Matte");
    EXPECT_EQ(a.Bewehrungen[0].Eisen->GetQuerLagerlaenge(), 230);
    EXPECT_FALSE(a.Bewehrungen[1].Eisen);
    EXPECT_TRUE(a.Bewehrungen[1].Verlegungen.empty());

    CMarkupSTL ohne;
    ASSERT_TRUE(ohne.SetDocumentString("<mavrost/>"));
    Bewehrungsanordnung leer;
    BewehrungsanordnungFromXML(ohne, leer);
    EXPECT_TRUE(leer.Bewehrungen.empty());

    // An empty leg leaves its item out and names it; the items around it are read.
    std::vector<std::string> fehler;
    const Bewehrungsanordnung b = Lies("<Bewehrung Name='vor'/><Bewehrung Name='B&quot;1'><Eisen><Stab "
                                       "Typ='Längs'><Biegeform Typ='Gerade'><Länge/></Biegeform></Stab></Eisen>"
                                       "</Bewehrung><Bewehrung Name='nach'/>",
                                       &fehler);
    ASSERT_EQ(b.Bewehrungen.size(), 2u);
    EXPECT_STREQ(b.Bewehrungen[0].GetName(), "vor");
    EXPECT_STREQ(b.Bewehrungen[1].GetName(), "nach");
    EXPECT_EQ(fehler,
              std::vector<std::string> {"Die Bewehrung \"B\"1\" wurde nicht gelesen: Eine Länge der "
                                        "Biegeform hat keinen Wert"});
}

TEST(BewehrungXML, DamagedValuesGiveBoundedLayoutsAndShapes)
{
    const Bewehrungsanordnung a =
        Lies("<Bewehrung Name='kaputt'><Eisen Typ='Matte'/>"
             "<Verlegung Typ='Einzel'><Anzahl>2147483647</Anzahl><Strecke><bis><x>100</x></bis></Strecke></Verlegung>"
             "<Verlegung Typ='Reihe'><Abstand>1e999</Abstand><Strecke><bis><x>1e999</x></bis></Strecke></Verlegung>"
             "<Verlegung Typ='Einzel'><Anzahl>-4</Anzahl></Verlegung>"
             "</Bewehrung><Bewehrung Name='Bogen'><Eisen><Stab Typ='Längs'><Biegeform Typ='Frei'>"
             "<Einfügepunkt>99999</Einfügepunkt><Länge Typ='Bogen' DeltaWinkel='1e999'>10</Länge></Biegeform></Stab>"
             "</Eisen></Bewehrung>");
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    const Bewehrung& b = a.Bewehrungen[0];
    ASSERT_EQ(b.Verlegungen.size(), 3u);
    // Counts beyond any component stop near a million bars; a negative one is refused.
    EXPECT_EQ(b.Verlegungen[0]->GetAnzahl(), 1000000);
    EXPECT_EQ(b.Verlegungen[2]->GetAnzahl(), 0);
    EXPECT_TRUE(b.Verlegungen[2]->GetEisenPositionen(0).empty());
    EXPECT_LE(b.Verlegungen[1]->GetEisenPositionen(0).size(), 1000001u);
    ASSERT_TRUE(b.Eisen);
    EXPECT_TRUE(b.Eisen->GetPolylinie().empty());
    EXPECT_EQ(b.GetAsvorh(), 0);

    const BewBiegeform* form = a.Bewehrungen[1].Eisen->Laengs.Biegeform.get();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->GetPolylinie().size(), 1001u);
}

TEST(BewehrungXML, StirrupsVaryAlongTheAxisTheirSelectionParametersName)
{
    const struct {
        const char* achse;
        int erwartet;
    } faelle[] = {{"x", 1}, {"y", 2}, {"z", 0}, {"X", 0}, {"", 0}};
    for (const auto& f : faelle) {
        // The bar may stand before the parameters.
        const Bewehrungsanordnung a = Lies(std::string("<Bewehrung><Eisen><Stab Typ='Längs'><Biegeform Typ='Bügel'/>"
                                                       "</Stab></Eisen><WahlParam><VariableAchse>") +
                                           f.achse + "</VariableAchse></WahlParam></Bewehrung>");
        ASSERT_EQ(a.Bewehrungen.size(), 1u);
        const Bewehrung& b = a.Bewehrungen[0];
        ASSERT_TRUE(b.Eisen) << f.achse;
        const auto* buegel = dynamic_cast<const BewBiegeformBuegel*>(b.Eisen->Laengs.Biegeform.get());
        ASSERT_NE(buegel, nullptr);
        EXPECT_EQ(buegel->VariableAchse, f.erwartet) << f.achse;
        EXPECT_NE(std::string(b.WahlParam).find("<VariableAchse>"), std::string::npos);
    }
}
