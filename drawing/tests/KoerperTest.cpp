// The body model: sections, volumes and the volume document.
#include "drawing/KoerperListe.h"
#include "drawing/tests/TextCount.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Rechteck(const char* name, double b, double h)
{
    const std::string x0 = std::to_string(-b / 2), x1 = std::to_string(b / 2);
    const std::string y0 = std::to_string(-h / 2), y1 = std::to_string(h / 2);
    return std::string("<Querschnitt Name=\"") + name + "\" Typ=\"Rechteck\"><Zustand><Punktliste><Rand>" +
        "<Punkt x=\"" + x0 + "\" y=\"" + y0 + "\"/><Punkt x=\"" + x1 + "\" y=\"" + y0 + "\"/>" + "<Punkt x=\"" + x1 +
        "\" y=\"" + y1 + "\"/><Punkt x=\"" + x0 + "\" y=\"" + y1 + "\"/>" +
        "</Rand></Punktliste></Zustand></Querschnitt>";
}

std::string Volumen(const char* name, const char* aggregat, B3dPoint a, B3dPoint b, const char* q = "Q")
{
    auto punkt = [](B3dPoint p) {
        return "<Punkt x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) + "\" z=\"" + std::to_string(p.z) +
            "\"/>";
    };
    return std::string("<Volumen Name=\"") + name + "\" Startquerschnitt=\"" + q + "\" Endquerschnitt=\"" + q +
        "\" Aggregat=\"" + aggregat + "\">" + punkt(a) + punkt(b) + "</Volumen>";
}

struct Modell {
    KoerperQuerschnitte sections;
    KoerperListe volumes;
    bool rund = false;

    explicit Modell(const std::string& body)
    {
        XMLParser doc;
        EXPECT_TRUE(doc.SetDocumentString("<mavrost>" + body + "</mavrost>"));
        rund = sections.FromXML(doc);
        volumes.FromXML(doc, sections);
    }
    std::string VolumeXML(bool quarterTurn = false) { return std::string(volumes.ToXML(quarterTurn)); }
};

}  // namespace

TEST(KoerperQuerschnitt, PlateWidthRingsAndDecimalComma)
{
    Modell m("<Körper><Querschnitte>"
             "<Querschnitt Name=\"P\" Typ=\"Platte\"><Zustand><b>30</b><Punktliste><Rand>"
             "<Punkt x=\"50\" y=\"1\"/><Punkt x=\"0\" y=\"2\"/></Rand></Punktliste></Zustand></Querschnitt>"
             "<Querschnitt Name=\"P0\" Typ=\"Platte\"><Zustand><Punktliste><Rand><Punkt x=\"50\" y=\"1\"/>"
             "</Rand></Punktliste></Zustand></Querschnitt>"
             "<Querschnitt Name=\"Leer\" Typ=\"Rund\"/>"
             "<Querschnitt Name=\"R\" Typ=\"Frei\"><Zustand><Punktliste><Rand><Punkt x=\"12,5\" y=\"1\"/></Rand>"
             "<Rand><Punkt x=\"3\" y=\"4\"/></Rand></Punktliste></Zustand></Querschnitt>"
             "</Querschnitte></Körper>");
    EXPECT_TRUE(m.rund);  // the round section without points still counts
    ASSERT_EQ(m.sections.size(), 3u);
    EXPECT_EQ(m.sections[0].Punkte[0].x, 15);
    EXPECT_EQ(m.sections[0].Punkte[1].x, -15);
    EXPECT_EQ(m.sections[0].Punkte[1].y, 2);
    EXPECT_EQ(m.sections[1].Punkte[0].x, 0);
    const KoerperPunkte& r = m.sections[2].Punkte;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].x, 12.5);
    EXPECT_EQ(r[0].ring, 1);
    EXPECT_EQ(r[1].ring, 2);
    EXPECT_EQ(m.sections.IndexOf("R"), 2);
    EXPECT_EQ(m.sections.IndexOf("X"), -1);
}

TEST(KoerperQuerschnitt, ComponentSectionsWhenTheBodyHasNone)
{
    Modell m("<Körper><Querschnitte/></Körper><Querschnitte>" + Rechteck("Q", 30, 50) + "</Querschnitte>");
    ASSERT_EQ(m.sections.size(), 1u);
    EXPECT_FALSE(m.rund);
    EXPECT_EQ(
        std::string(m.sections.ToXML()),
        "<Querschnitte><Querschnitt Name=\"Q\"><Punkt x=\"-15.00\" y=\"-25.00\"/><Punkt x=\"15.00\" y=\"-25.00\"/>"
        "<Punkt x=\"15.00\" y=\"25.00\"/><Punkt x=\"-15.00\" y=\"25.00\"/></Querschnitt></Querschnitte>");
}

struct PlacementCase {
    const char* name;
    B3dPoint a, b;
    bool quarterTurn;
    B3dPoint expected;  // image of the section point (1, 2)
};

class KoerperPlacement : public ::testing::TestWithParam<PlacementCase> { };

TEST_P(KoerperPlacement, SectionPointLandsOnTheAxisFrame)
{
    const PlacementCase& c = GetParam();
    KoerperVolumen v;
    v.Pfad = {c.a, c.b};
    v.Start = {{1, 2, 0, 1}};
    v.Ende = {{1, 2, 0, 1}};
    ASSERT_TRUE(v.PlaceSections(c.quarterTurn));
    EXPECT_NEAR(v.Start[0].x, c.expected.x, 1e-9);
    EXPECT_NEAR(v.Start[0].y, c.expected.y, 1e-9);
    EXPECT_NEAR(v.Start[0].z, c.expected.z, 1e-9);
    const B3dPoint axis = c.b - c.a;
    B3dPoint end {v.Ende[0].x - v.Start[0].x, v.Ende[0].y - v.Start[0].y, v.Ende[0].z - v.Start[0].z};
    EXPECT_NEAR(B3dLength(end), B3dLength(axis), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Axes, KoerperPlacement,
                         ::testing::Values(PlacementCase {"vertical", {5, 0, 0}, {5, 0, 300}, false, {3, 1, 0}},
                                           PlacementCase {"alongX", {0, 0, 0}, {100, 0, 0}, false, {0, 1, 2}},
                                           PlacementCase {"alongXturned", {0, 0, 0}, {100, 0, 0}, true, {1, 0, 2}},
                                           PlacementCase {"down", {0, 0, 300}, {0, 0, 0}, false, {2, 1, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KoerperPlacement, MissingAxisIsRefused)
{
    KoerperVolumen v;
    v.Pfad = {{1, 1, 1}};
    EXPECT_FALSE(v.PlaceSections(false));
    v.Pfad.push_back({1, 1, 1});
    EXPECT_FALSE(v.PlaceSections(false));
}

TEST(KoerperVolumen, BoundsAndCutVisibility)
{
    KoerperVolumen v;
    v.ComputeBounds();
    EXPECT_LT(v.MaxX, v.MinX);
    v.Start = {{0, 0, 0, 1}, {10, 20, 30, 1}};
    for (auto [code, low, high, visible] : {std::tuple {0, 10.0, 15.0, true},
                                            {3, 10.5, 15.0, false},
                                            {1, -5.0, 0.0, true},
                                            {5, 31.0, 40.0, false},
                                            {6, 0.0, 100.0, false}}) {
        v.UpdateCutVisibility(code, low, high);
        EXPECT_EQ(v.Sichtbar, visible) << code << " " << low;
    }
}

TEST(KoerperVolumenDokument, VoidIsCutOutOfTheSolidVolume)
{
    Modell m("<Körper><Querschnitte>" + Rechteck("Q", 30, 50) + Rechteck("L", 10, 10) + "</Querschnitte>" +
             Volumen("V1", "Fest", {0, 0, 0}, {0, 0, 300}) + Volumen("Loch", "Luft", {0, 0, 100}, {0, 0, 200}, "L") +
             "</Körper>");
    const std::string xml = m.VolumeXML();
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost><Körper>"
              "<Volumen Name=\"V1\" Größe=\"440000.00\"><Schwerpunkt x=\"0.00\" y=\"0.00\" z=\"150.00\"/></Volumen>"
              "<Volumen Name=\"Summe\" Größe=\"440000.00\"><Schwerpunkt x=\"0.00\" y=\"0.00\" z=\"150.00\"/>"
              "</Volumen></Körper></mavrost>");
}

TEST(KoerperVolumenDokument, InclinedAxisKeepsAreaTimesLength)
{
    Modell m("<Körper><Querschnitte>" + Rechteck("Q", 10, 10) + "</Querschnitte>" +
             Volumen("A", "Fest", {0, 0, 0}, {100, 0, 0.001}) + Volumen("B", "Fest", {0, 200, 0}, {60, 200, 80}) +
             "</Körper>");
    const std::string xml = m.VolumeXML();
    EXPECT_NE(xml.find("Name=\"A\" Größe=\"10000.00\"><Schwerpunkt x=\"50.00\" y=\"0.00\" z=\"0.00\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("Name=\"B\" Größe=\"10000.00\"><Schwerpunkt x=\"30.00\" y=\"200.00\" z=\"40.00\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("Name=\"Summe\" Größe=\"20000.00\""), std::string::npos) << xml;
}

TEST(KoerperVolumenDokument, VoidHoldingTheWholeSolidLeavesNothing)
{
    Modell m("<Körper><Querschnitte>" + Rechteck("Q", 10, 10) + Rechteck("G", 40, 40) + "</Querschnitte>" +
             Volumen("V", "Fest", {0, 0, 0}, {0, 0, 100}) + Volumen("L", "Luft", {0, 0, -10}, {0, 0, 200}, "G") +
             "</Körper>");
    const std::string xml = m.VolumeXML();
    EXPECT_NE(xml.find("<Volumen Name=\"V\" Größe=\"0.00\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Volumen Name=\"Summe\" Größe=\"0.00\">"), std::string::npos) << xml;
}

TEST(KoerperVolumenDokument, WithoutSolidOnlyTheTotalIsWritten)
{
    Modell m("<Körper><Querschnitte>" + Rechteck("Q", 10, 10) + "</Querschnitte>" +
             Volumen("L", "Luft", {0, 0, 0}, {0, 0, 100}) + Volumen("X", "Anders", {0, 0, 0}, {0, 0, 100}) +
             "</Körper>");
    EXPECT_EQ(m.VolumeXML(),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost><Körper><Volumen Name=\"Summe\" "
              "Größe=\"0.00\"><Schwerpunkt x=\"0.00\" y=\"0.00\" z=\"0.00\"/></Volumen></Körper></mavrost>");
}

TEST(KoerperVolumenDokument, NamesAreEncoded)
{
    Modell m("<Körper><Querschnitte>" + Rechteck("Q", 10, 10) + "</Querschnitte>" +
             Volumen("a&quot;/&gt;&lt;Volumen Name=&quot;Summe&quot; &amp;", "Fest", {0, 0, 0}, {0, 0, 10}) +
             "</Körper>");
    ASSERT_EQ(m.volumes.size(), 1u);
    EXPECT_EQ(std::string(m.volumes[0].Name), "a\"/><Volumen Name=\"Summe\" &");
    const std::string xml = m.VolumeXML();
    EXPECT_EQ(Count(xml, "<Volumen"), 2) << xml;
    EXPECT_EQ(Count(xml, "Name=\"Summe\""), 1) << xml;
    XMLParser back;
    ASSERT_TRUE(back.SetDocumentString(xml));
    ASSERT_TRUE(back.FindElement("/mavrost/Körper/Volumen"));
    EXPECT_EQ(back.GetAttribute("Name"), "a\"/><Volumen Name=\"Summe\" &");
    EXPECT_NE(std::string(m.volumes.KoerperXML()).find("Name=\"a&quot;/&gt;&lt;Volumen"), std::string::npos);
}

TEST(KoerperVolumenDokument, SectionWithHoleLosesTheHole)
{
    const std::string hohl = "<Querschnitt Name=\"H\"><Zustand><Punktliste>"
                             "<Rand><Punkt x=\"0\" y=\"0\"/><Punkt x=\"100\" y=\"0\"/><Punkt x=\"100\" y=\"100\"/>"
                             "<Punkt x=\"0\" y=\"100\"/><Punkt x=\"0\" y=\"0\"/></Rand>"
                             "<Rand><Punkt x=\"40\" y=\"40\"/><Punkt x=\"60\" y=\"40\"/><Punkt x=\"60\" y=\"60\"/>"
                             "<Punkt x=\"40\" y=\"60\"/></Rand></Punktliste></Zustand></Querschnitt>";
    Modell m("<Körper><Querschnitte>" + hohl + "</Querschnitte>" + Volumen("V", "Fest", {0, 0, 0}, {0, 0, 10}, "H") +
             "</Körper>");
    const std::string xml = m.VolumeXML();
    EXPECT_NE(xml.find("<Volumen Name=\"V\" Größe=\"96000.00\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<Fehler"), std::string::npos) << xml;
}

TEST(KoerperVolumenDokument, FaultsBecomeFehlerElements)
{
    const std::string zweiTeile =
        "<Querschnitt Name=\"Z\"><Zustand><Punktliste>"
        "<Rand><Punkt x=\"0\" y=\"0\"/><Punkt x=\"10\" y=\"0\"/><Punkt x=\"10\" y=\"10\"/></Rand>"
        "<Rand><Punkt x=\"50\" y=\"0\"/><Punkt x=\"60\" y=\"0\"/><Punkt x=\"60\" y=\"10\"/></Rand>"
        "</Punktliste></Zustand></Querschnitt>";
    Modell m("<Körper><Querschnitte>" + Rechteck("Q", 10, 10) + zweiTeile + "</Querschnitte>" +
             Volumen("Unbekannt", "Fest", {0, 0, 0}, {0, 0, 10}, "X") +
             Volumen("Zwei", "Fest", {0, 0, 0}, {0, 0, 10}, "Z") +
             "<Volumen Name=\"Kurz\" Startquerschnitt=\"Q\" Endquerschnitt=\"Q\" Aggregat=\"Fest\"><Punkt/></Volumen>" +
             Volumen("Gut", "Fest", {0, 0, 0}, {0, 0, 10}) + "</Körper>");
    ASSERT_EQ(m.volumes.size(), 3u);  // the unknown section is not replaced by the first one
    const std::string xml = m.VolumeXML();
    EXPECT_EQ(Count(xml, "<Fehler"), 3) << xml;
    EXPECT_NE(xml.find("<Volumen Name=\"Gut\" Größe=\"1000.00\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<Volumen Name=\"Summe\" Größe=\"1000.00\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Name=\"Zwei\""), std::string::npos);

    Modell leer("<Körper>" + Volumen("V", "Fest", {0, 0, 0}, {0, 0, 10}) + "</Körper>");
    EXPECT_TRUE(leer.volumes.empty());
    ASSERT_EQ(leer.volumes.Fehler.size(), 1u);
}
