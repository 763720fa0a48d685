// Reinforcement layers in two and three dimensions with their labels.
#include "drawing/GraGrafik2D.h"
#include "drawing/GraGrafik3D.h"
#include "drawing/tests/TextCount.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A bar of one straight leg; Lagewinkel 90 turns it into +z.
std::string Eisen(double laenge, const char* extra = "", const char* typ = "Gerade", const char* leg = "")
{
    return std::string("<Eisen Typ='' Liste='Bewehrungsstäbe' Material='MB1' Name='12&lt;'><Stab Typ='Längs'>"
                       "<Definition Name='12'><As>1.13</As><ds>1.2</ds><Gewicht>0.89</Gewicht></Definition>"
                       "<Biegeform Typ='") +
        typ + "'><Länge Typ='Gerade' " + extra + ">" + (*leg ? leg : std::to_string(laenge)) +
        "</Länge></Biegeform></Stab></Eisen>";
}

std::string Reihe(const char* stab, double bis, const char* variable = "")
{
    return std::string("<Verlegung Typ='Reihe'><Stab>") + stab + "</Stab><Abstand>25</Abstand><Strecke>" + variable +
        "<von><x>0</x><y>0</y><z>0</z></von><bis><x>" + std::to_string(bis) +
        "</x><y>0</y><z>0</z></bis></Strecke></Verlegung>";
}

std::string Dokument(const std::string& bewehrung)
{
    return "<mavrost><Körper><Querschnitte><Querschnitt Name='Q'><Zustand><Punktliste><Rand><Punkt x='-15' y='-25'/>"
           "<Punkt x='15' y='-25'/><Punkt x='15' y='25'/><Punkt x='-15' "
           "y='25'/></Rand></Punktliste></Zustand></Querschnitt>"
           "</Querschnitte><Volumen Name='V1' Startquerschnitt='Q' Endquerschnitt='Q' Aggregat='Fest'>"
           "<Punkt x='0' y='0' z='0'/><Punkt x='0' y='0' z='300'/></Volumen></Körper>"
           "<BewMaterialien><Material Name='MB1' Bezeichnung='B550'/></BewMaterialien>"
           "<Knoten><Knoten Name='K0' x='0' y='0' z='0'/><Knoten Name='K2' x='400' y='0' z='0'/></Knoten>"
           "<Stäbe><Stab Name='S1'><Startknoten>K0</Startknoten><Endknoten>K2</Endknoten></Stab></Stäbe>"
           "<Bewehrungsanordnung>" +
        bewehrung + "</Bewehrungsanordnung></mavrost>";
}

template <class G> std::string Zeichne(G& g, const std::string& bewehrung)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(Dokument(bewehrung)));
    g.FromXML(doc);
    const std::string t(g.ToXML());
    const size_t a = t.find("<Bewehrung>");
    return t.substr(a, t.find("</Bewehrung>") + 12 - a);
}

const std::string kPosten =
    "<Bewehrung Name='As&lt;1' Funktion='2' PosNr='4'>" + Eisen(50, "Winkel='90'") + Reihe("S1", 100) + "</Bewehrung>";

}  // namespace

TEST(GraLage2D, RowInPlanAndElevation)
{
    GraGrafik2D plan;
    const std::string z = Zeichne(plan, kPosten);
    EXPECT_EQ(Count(z, "<Lage "), 1);
    EXPECT_NE(
        z.find("<Lage Name=\"As&lt;1\" Typ=\"Stab\" Verlegeform=\"Reihe\" BewArt=\"2\" Feld=\"S1\" Abstand=\"25.00\">"
               "<Darstellung Typ=\"unten\"/><PosNr Nr=\"4\"/><Geometrie><Linienzug><Punkt x=\"0.00\" y=\"0.00\"/>"
               "<Punkt x=\"0.00\" y=\"50.00\"/></Linienzug><EinfügePunkt x=\"0.00\" y=\"0.00\"/>"),
        std::string::npos)
        << z;
    EXPECT_EQ(Count(z, "<EinfügePunkt"), 5);
    EXPECT_NE(z.find("<Def ds=\"1.20\"><Text>5 Ø 12&lt; /  25.0</Text></Def></Lage>"), std::string::npos) << z;

    GraGrafik2D ansicht;
    ansicht.viewCode = 0;
    EXPECT_EQ(Count(Zeichne(ansicht, kPosten), "<EinfügePunkt"), 1);
}

TEST(GraLage2D, SectionKeepsTheBarsThatReachTheBand)
{
    GraGrafik2D schnitt;
    schnitt.cutMode = 1;
    schnitt.SetVolumeFilter("V1");
    schnitt.cutLowerOffset = -10;
    schnitt.cutUpperOffset = 10;
    const std::string z = Zeichne(schnitt,
                                  "<Bewehrung Name='lang'>" + Eisen(300, "Lagewinkel='90'") + Reihe("S1", 100) +
                                      "</Bewehrung><Bewehrung Name='kurz'>" + Eisen(100, "Lagewinkel='90'") +
                                      Reihe("S1", 100) + "</Bewehrung><Bewehrung Name='ohne Eisen'/>");
    ASSERT_EQ(Count(z, "<Lage "), 2);
    const std::string lang = z.substr(0, z.find("Name=\"kurz\""));
    const std::string kurz = z.substr(z.find("Name=\"kurz\""));
    // The long bar spans the band and is drawn in full; the band is about z = 150.
    EXPECT_EQ(Count(lang, "<Punkt "), 2);
    EXPECT_EQ(Count(lang, "<EinfügePunkt"), 5);
    EXPECT_NE(kurz.find("<Geometrie><Linienzug></Linienzug></Geometrie>"), std::string::npos) << kurz;
}

TEST(GraLage2D, VaryingLengthsLeaveTheItemsBarUnchanged)
{
    GraGrafik2D plan;
    const std::string z =
        Zeichne(plan,
                "<Bewehrung Name='B'>" + Eisen(0, "Winkel='90'", "Gerade", "a") +
                    Reihe("S1", 100, "<Variable Name='a' von='100' bis='200'/>") + Reihe("S1", 100) + "</Bewehrung>");
    ASSERT_EQ(Count(z, "<Lage "), 2);
    const std::string erste = z.substr(0, z.find("</Lage>"));
    const std::string zweite = z.substr(z.find("</Lage>"));
    EXPECT_EQ(Count(erste, "<Geometrie>"), 5);
    EXPECT_NE(erste.find("<Punkt x=\"0.00\" y=\"200.00\"/></Linienzug><EinfügePunkt x=\"100.00\""), std::string::npos)
        << erste;
    // The later layout draws the bar as read, with its leg of length 0.
    EXPECT_EQ(Count(zweite, "<Geometrie>"), 1);
    EXPECT_EQ(Count(zweite, "y=\"200.00\""), 0) << zweite;
}

TEST(GraLage3D, DefinitionAndPlacementAxes)
{
    GraGrafik3D raum;
    const std::string z =
        Zeichne(raum,
                kPosten + "<Bewehrung Name='F'>" + Eisen(50) +
                    "<Verlegung Typ='Fläche'><Stab>S1</Stab><Überdeckung>30</Überdeckung></Verlegung>"
                    "<Verlegung "
                    "Typ='EinzelBogen'><Anzahl>3</Anzahl><Radius>10</Radius><WinkelDelta>90</WinkelDelta></Verlegung>"
                    "</Bewehrung>");
    EXPECT_NE(
        z.find("<Lage Typ=\"Stab\" Verlegeform=\"Reihe\" Biegeform=\"Gerade\"><Geometrie><Linienzug>"
               "<Punkt x=\"0.00\" y=\"0.00\" z=\"0.00\"/><Punkt x=\"0.00\" y=\"50.00\" z=\"0.00\"/></Linienzug>"
               "<Verlegung><EinfügePunkt x=\"0.00\" y=\"0.00\" z=\"0.00\"/><XAchse x=\"1.00\" y=\"0.00\" z=\"0.00\"/>"),
        std::string::npos)
        << z;
    EXPECT_NE(z.find("<Def Name=\"12&lt;\" Stahltyp=\"B550/Bewehrungsstäbe\" Abstand=\"25.00\" ds=\"1.20\" As=\"1.13\" "
                     "Gewicht=\"0.89\"/>"),
              std::string::npos);
    EXPECT_NE(z.find("Stahltyp=\"B550/Bewehrungsstäbe\" ds=\"1.20\""), std::string::npos) << z;
    // Every bar on an arc is a layer of its own.
    EXPECT_EQ(Count(z, "Verlegeform=\"EinzelBogen\""), 3);
    EXPECT_EQ(Count(z, "<Lage "), 5);
}

TEST(GraLage2D, MeshesAreDrawnAsPanelsOrNotAtAll)
{
    const std::string leg = "<Länge Typ='Gerade'>250</Länge>";
    auto matte = [](const std::string& laengs, const std::string& quer) {
        return "<Bewehrung Name='M'><Eisen Typ='Matte' Liste='Matten' Name='Q257A'><Stab Typ='Längs'><Biegeform "
               "Typ='Gerade'>" +
            laengs + "</Biegeform></Stab><Stab Typ='Quer'><Biegeform Typ='Gerade'>" + quer +
            "</Biegeform></Stab></Eisen><Verlegung Typ='Fläche'><Stab>S1</Stab></Verlegung></Bewehrung>";
    };
    GraGrafik2D plan;
    const std::string zwei = Zeichne(plan, matte("<Länge Typ='Gerade'>500</Länge>", "<Länge Typ='Gerade'>200</Länge>"));
    // One closed panel between the outer bars and its diagonal.
    EXPECT_EQ(Count(zwei, "<Linienzug>"), 2);
    EXPECT_EQ(Count(zwei, "<Punkt "), 7);
    EXPECT_NE(zwei.find("<Punkt x=\"500.00\" y=\"200.00\"/></Linienzug><EinfügePunkt"), std::string::npos) << zwei;

    GraGrafik2D plan3;
    // Three bars: no panels, only the insertion point.
    const std::string drei = Zeichne(plan3, matte(leg + leg, leg + leg));
    EXPECT_NE(drei.find("<Geometrie><EinfügePunkt x=\"0.00\" y=\"0.00\"/></Geometrie>"), std::string::npos) << drei;
}
