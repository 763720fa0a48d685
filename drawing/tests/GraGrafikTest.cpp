// Drawing documents: views, section drawings and dimension chains of a component.
#include "drawing/GraGrafik2D.h"
#include "drawing/GraGrafik3D.h"
#include "drawing/tests/TextCount.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* kRechteck = "<Querschnitt Name=\"Q\"><Zustand><Punktliste><Rand><Punkt x=\"-15\" y=\"-25\"/>"
                        "<Punkt x=\"15\" y=\"-25\"/><Punkt x=\"15\" y=\"25\"/><Punkt x=\"-15\" y=\"25\"/></Rand>"
                        "</Punktliste></Zustand></Querschnitt>";

std::string Stuetze(const char* name, double x, double z0, double z1)
{
    return std::string("<Volumen Name=\"") + name +
        "\" Startquerschnitt=\"Q\" Endquerschnitt=\"Q\" Aggregat=\"Fest\">" + "<Punkt x=\"" + std::to_string(x) +
        "\" y=\"0\" z=\"" + std::to_string(z0) + "\"/><Punkt x=\"" + std::to_string(x) + "\" y=\"0\" z=\"" +
        std::to_string(z1) + "\"/></Volumen>";
}

std::string Dokument(const std::string& volumes)
{
    return "<mavrost><Bauteil Bezeichnung=\"S&lt;1&amp;&quot;\" Anzahl=\"3\"/><Körper><Querschnitte>" +
        std::string(kRechteck) + "</Querschnitte>" + volumes + "</Körper>" +
        "<BewMaterialien><Material Name=\"MB1\" Bezeichnung=\"B550\"/></BewMaterialien>"
        "<Knoten><Knoten Name=\"K1\" x=\"1,5\" y=\"2\" z=\"3\"/><Knoten Name=\"K2\" x=\"400\" y=\"0\" "
        "z=\"0\"/></Knoten>"
        "<Stäbe><Stab Name=\"S1\"><Startknoten>K1</Startknoten><Endknoten>K2</Endknoten></Stab>"
        "<Stab Name=\"S2\"><Startknoten>K9</Startknoten><Endknoten>K2</Endknoten></Stab></Stäbe></mavrost>";
}

template <class G> std::string Zeichnung(G& g, const std::string& volumes)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(Dokument(volumes)));
    g.FromXML(doc);
    return std::string(g.ToXML());
}

std::string Geometrie(const std::string& drawing)
{
    const size_t a = drawing.find("<Geometrie>") + 11;
    return drawing.substr(a, drawing.find("</Geometrie>") - a);
}

}  // namespace

TEST(GraGrafik, ReadsComponentMembersAndMaterials)
{
    GraGrafik3D g;
    const std::string xml = Zeichnung(g, "");
    EXPECT_EQ(xml.substr(0, xml.find("<Geometrie>") + 11),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost><Bauteil Name=\"S&lt;1&amp;&quot;\" "
              "Anzahl=\"3\"/><Geometrie>");
    ASSERT_EQ(g.Staebe.size(), 2u);
    EXPECT_EQ(g.Staebe[0].Start.x, 1.5);
    EXPECT_EQ(std::string(g.Staebe[0].EndKnoten), "K2");
    EXPECT_EQ(g.Staebe[1].Start.z, 0);
    EXPECT_EQ(std::string(g.Staebe[1].StartKnoten), "");
    EXPECT_EQ(std::string(g.MaterialBezeichnung("MB1")), "B550");
    EXPECT_EQ(std::string(g.MaterialBezeichnung("MB2")), "");
    EXPECT_EQ(std::string(g.FindKnoten("K2").Name), "K2");
}

TEST(GraGrafik2D, EmptyComponentHasOnlyEmptyDimensions)
{
    GraGrafik2D g;
    EXPECT_EQ(Geometrie(Zeichnung(g, "")), "<Masslinien></Masslinien>");
}

TEST(GraGrafik2D, PlanAndElevationOfAColumn)
{
    GraGrafik2D plan;
    EXPECT_EQ(Geometrie(Zeichnung(plan, Stuetze("V1", 0, 0, 300))),
              "<Volumen Name=\"V1\"><Polylinie><Punkt x=\"25.00\" y=\"-15.0\"/><Punkt x=\"25.00\" y=\"15.0\"/>"
              "<Punkt x=\"-25.00\" y=\"15.0\"/><Punkt x=\"-25.00\" y=\"-15.0\"/></Polylinie></Volumen>"
              "<Masslinien></Masslinien>");

    GraGrafik2D ansicht;
    ansicht.viewCode = 1;
    const std::string xml = Geometrie(Zeichnung(ansicht, Stuetze("V1", 0, 0, 300)));
    // "%4.1f" pads 0 to four characters
    EXPECT_EQ(xml,
              "<Volumen Name=\"V1\"><Polylinie><Punkt x=\"25.00\" y=\" 0.0\"/><Punkt x=\"-25.00\" y=\" 0.0\"/>"
              "</Polylinie><Linie><Punkt x=\"25.0\" y=\" 0.0\"/><Punkt x=\"25.0\" y=\"300.0\"/></Linie>"
              "<Linie><Punkt x=\"-25.0\" y=\" 0.0\"/><Punkt x=\"-25.0\" y=\"300.0\"/></Linie>"
              "<Polylinie><Punkt x=\"25.0\" y=\"300.0\"/><Punkt x=\"-25.0\" y=\"300.0\"/></Polylinie></Volumen>"
              "<Masslinien></Masslinien>");
}

TEST(GraGrafik2D, DimensionChainsHoldEachCoordinateOnce)
{
    GraGrafik2D g;
    g.dimensionMode = 2;
    const std::string xml = Geometrie(Zeichnung(g, Stuetze("A", 0, 0, 300) + Stuetze("B", 50, 0, 300)));
    // corners at x -25, 25, 75: the shared x = 25 appears once
    ASSERT_EQ(g.horizontalDimensionPoints.size(), 3u);
    EXPECT_EQ(g.horizontalDimensionPoints[1].first, 25);
    EXPECT_EQ(g.horizontalDimensionPoints[0].second, -35);
    ASSERT_EQ(g.verticalDimensionPoints.size(), 2u);
    EXPECT_EQ(g.verticalDimensionPoints[0].first, 95);
    EXPECT_NE(xml.find("<Masslinien><MassmaxLinks><Punkt x=\"-25.0\"/></MassmaxLinks><MassLinie Verschiebung=\"\" "
                       "Typ=\"MassH\" Schriftgröße=\"7\" Text=\"50.0\"><Punkt x=\"-25.0\" y=\"-35.0\"/>"
                       "<Punkt x=\"25.0\" y=\"-35.0\"/></MassLinie>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(Count(xml, "Typ=\"MassH\""), 2);
    EXPECT_EQ(Count(xml, "Typ=\"MassV\""), 1);
    EXPECT_NE(xml.find("<MassmaxRechts><Punkt x=\"95.0\"/></MassmaxRechts>"), std::string::npos);
}

TEST(GraGrafik2D, SectionDrawingsChooseTheirVolumes)
{
    const std::string volumes = Stuetze("V1", 0, 0, 300) + Stuetze("V2", 100, 500, 600);
    struct Case {
        const char* filter;
        double half, lower, upper, position;
        bool v1, v2;
    };
    for (const Case& c : {Case {"alle", 25, -25, 0, 100, true, false}, Case {"alle", 2000, 0, 0, 100, true, true},
                          Case {"alle", 25, 0, 10, 400, false, false}, Case {"V2", 25, 0, 0, 100, false, true}}) {
        GraGrafik2D g;
        g.cutMode = 1;
        g.SetVolumeFilter(c.filter);
        g.cutHalfWidth = c.half;
        g.cutLowerOffset = c.lower;
        g.cutUpperOffset = c.upper;
        g.SetCutPosition(c.position);
        EXPECT_EQ(std::string(g.cutPositionText), "");
        const std::string xml = Geometrie(Zeichnung(g, volumes));
        EXPECT_EQ(xml.find("\"V1\"") != std::string::npos, c.v1) << c.filter << " " << c.half << " " << c.position;
        EXPECT_EQ(xml.find("\"V2\"") != std::string::npos, c.v2) << c.filter << " " << c.half << " " << c.position;
    }
}

TEST(GraGrafik3D, WritesTheBodyModelAsReadAndItsVolumes)
{
    GraGrafik3D g;
    const std::string xml = Geometrie(Zeichnung(g, Stuetze("V1", 0, 0, 300)));
    EXPECT_EQ(
        xml,
        "<Querschnitte><Querschnitt Name=\"Q\"><Punkt x=\"-15.00\" y=\"-25.00\"/><Punkt x=\"15.00\" "
        "y=\"-25.00\"/><Punkt x=\"15.00\" y=\"25.00\"/><Punkt x=\"-15.00\" y=\"25.00\"/></Querschnitt>"
        "</Querschnitte><Körper><Volumen Name=\"V1\" Startquerschnitt=\"Q\" Endquerschnitt=\"Q\">"
        "<Punkt x=\"0.00\" y=\"0.00\" z=\"0.00\"/><Punkt x=\"0.00\" y=\"0.00\" z=\"300.00\"/></Volumen></Körper>");
    GraGrafik3D v;
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(Dokument(Stuetze("V1", 0, 0, 300))));
    v.FromXML(doc);
    EXPECT_NE(std::string(v.VolumeXML()).find("<Volumen Name=\"V1\" Größe=\"450000.00\">"), std::string::npos);
}

TEST(GraGrafik2D, LayerCutBandFollowsTheFilteredVolume)
{
    struct Case {
        const char* filter;
        const char* text;
        double position, lower, upper;
        double low, high, limited;
    };
    const Case cases[] = {
        {"V1", "", 0, 0, 0, 0, 50, 25},          {"V1", "", 400, 0, 0, 250, 300, 275},
        {"V1", "Mitte", 0, -10, 5, 140, 155, 0}, {"alle", "", 100, -25, 0, 75, 100, 100},
        {"V9", "", 100, 0, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        GraGrafik2D g;
        Zeichnung(g, Stuetze("V1", 0, 0, 300));
        g.SetVolumeFilter(c.filter);
        g.cutPosition = c.position;
        g.cutPositionText = c.text;
        g.cutLowerOffset = c.lower;
        g.cutUpperOffset = c.upper;
        const auto [low, high] = g.LageCutBand();
        EXPECT_EQ(low, c.low) << c.filter << " " << c.position;
        EXPECT_EQ(high, c.high) << c.filter << " " << c.position;
        EXPECT_EQ(g.cutPosition, c.limited) << c.filter << " " << c.position;
    }
}
