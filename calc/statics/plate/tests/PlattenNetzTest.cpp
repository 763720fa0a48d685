// The plate grid: counts, numbering, held freedoms, element search, node output and reading from the document.
#include "calc/statics/plate/PlattenNetz.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PlattenNetz Netz(double lx, double ly, double h, int fuss = Gelenkig, int rechts = Gelenkig, int kopf = Gelenkig,
                 int links = Gelenkig)
{
    PlattenNetz netz;
    netz.Set(lx, ly, h, fuss, rechts, kopf, links);
    return netz;
}

int Zaehle(const std::string& text, const std::string& was)
{
    int n = 0;
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(PlattenNetz, CountsAreEvenAndSidesFollowFromThem)
{
    struct Fall {
        double laenge, groesse;
        int n;
        double seite;
    };
    const Fall faelle[] = {{300, 100, 4, 75}, {420, 100, 6, 70}, {400, 100, 4, 100}, {500, 50, 10, 50}};
    for (const Fall& f : faelle) {
        double g = f.groesse;
        EXPECT_EQ(Teilung(f.laenge, g), f.n) << f.laenge;
        EXPECT_DOUBLE_EQ(g, f.seite);
    }
}

TEST(PlattenNetz, NodesAndElementsAreNumberedRowByRowFromTheLowerLeftCorner)
{
    const PlattenNetz netz = Netz(500, 400, 50);
    EXPECT_EQ(netz.AnzahlElemente(), 80);
    EXPECT_EQ(netz.AnzahlKnoten(), 99);
    const ElementKnotenNummern erstes = netz.ElementKnoten(1);
    const ElementKnotenNummern letztes = netz.ElementKnoten(80);
    EXPECT_EQ(std::vector<int>(erstes.n, erstes.n + 4), (std::vector<int> {1, 2, 13, 12}));
    EXPECT_EQ(std::vector<int>(letztes.n, letztes.n + 4), (std::vector<int> {87, 88, 99, 98}));
    EXPECT_EQ(netz.ElementPosition(23).Spalte, 3);
    EXPECT_EQ(netz.ElementPosition(23).Zeile, 3);
    EXPECT_EQ(std::string(netz.KnotenName(14)), "3/2");
    EXPECT_DOUBLE_EQ(netz.KnotenKoordinaten(14).x, 100);
    EXPECT_DOUBLE_EQ(netz.KnotenKoordinaten(14).y, 50);
    EXPECT_DOUBLE_EQ(netz.KnotenKoordinaten(99).x, 500);
}

TEST(PlattenNetz, EdgeKindsHoldTheirFreedoms)
{
    struct Fall {
        const char* fall;
        PlattenNetz netz;
        double x, y;
        Lagerfreiheiten erwartet;
    };
    const Fall faelle[] = {
        {"corner of two hinged edges", Netz(500, 400, 50), 0, 0, {true, true, true}},
        {"middle of a hinged bottom edge", Netz(500, 400, 50), 250, 0, {true, true, false}},
        {"middle of a clamped bottom edge", Netz(500, 400, 50, Eingespannt), 250, 0, {true, true, true}},
        {"middle of a hinged right edge", Netz(500, 400, 50), 500, 200, {true, false, true}},
        {"hinged bottom meets free left", Netz(500, 400, 50, Gelenkig, Frei, Frei, Frei), 0, 0, {true, true, false}},
        {"free edge", Netz(500, 400, 50, Frei, Frei, Frei, Frei), 250, 0, {false, false, false}},
        {"inside", Netz(500, 400, 50), 250, 200, {false, false, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Lagerfreiheiten l = f.netz.Lagerung(f.x, f.y);
        EXPECT_EQ(l.Durchbiegung, f.erwartet.Durchbiegung);
        EXPECT_EQ(l.NeigungX, f.erwartet.NeigungX);
        EXPECT_EQ(l.NeigungY, f.erwartet.NeigungY);
    }
    EXPECT_EQ(Netz(500, 400, 50, Frei, Frei, Frei, Frei).AnzahlLagerknoten(), 1);
    EXPECT_EQ(Netz(500, 400, 50).AnzahlLagerknoten(), 2 * 11 + 2 * 7 + 1);
    EXPECT_EQ(Netz(500, 400, 50, Gelenkig, Frei, Frei, Frei).AnzahlLagerknoten(), 11 + 1);
}

TEST(PlattenNetz, ElementAtPointLeavesGridLinesAndFarPointsOut)
{
    const PlattenNetz netz = Netz(500, 400, 50);
    struct Fall {
        double x, y;
        int spalte, zeile;
    };
    const Fall faelle[] = {
        {120, 230, 3, 5}, {100, 230, -1, 5}, {0, 10, -1, 1}, {-5, 10, -1, 1}, {520, 430, 11, 9}, {560, 460, -1, -1},
    };
    for (const Fall& f : faelle) {
        const Knotenlage p = netz.ElementAnPunkt(f.x, f.y);
        EXPECT_EQ(p.Spalte, f.spalte) << f.x;
        EXPECT_EQ(p.Zeile, f.zeile) << f.y;
    }
}

TEST(PlattenNetz, NodeOutputWritesEdgeNodesOrAllNodesWithTheirMarks)
{
    const PlattenNetz netz = Netz(400, 200, 100);  // 4 x 2 elements
    const std::string rand(netz.KnotenToXML(false));
    EXPECT_EQ(Zaehle(rand, "<Knoten "), 12);
    for (const char* innen : {"'2/2'", "'3/2'", "'4/2'"})
        EXPECT_EQ(rand.find(innen), std::string::npos) << innen;
    EXPECT_EQ(rand.substr(0, rand.find("</Knoten>") + 9),
              "<Knoten Name='1/1' x='0.00' y='0.00' RandKnoten='Links' RandKnotenY='Fuß'></Knoten>");
    EXPECT_NE(rand.find("<Knoten Name='2/1' x='100.00' y='0.00' RandKnotenY='Fuß' AuflagerPos='AuflagerNW'>"),
              std::string::npos);
    EXPECT_NE(rand.find("<Knoten Name='5/2' x='400.00' y='100.00' RandKnoten='Rechts' AuflagerPos='AuflagerNW'>"),
              std::string::npos);
    EXPECT_EQ(Zaehle(rand, "AuflagerNW"), 4);
    const std::string alle(netz.KnotenToXML(true));
    EXPECT_EQ(Zaehle(alle, "<Pos "), 15);
    EXPECT_NE(alle.find("<Pos Name='3/2' x='200.00' y='100.00'></Pos>"), std::string::npos);
}

TEST(PlattenNetz, ReadFromTheDocumentWithTheDefaultElementSize)
{
    struct Fall {
        const char* fall;
        const char* lx;
        const char* ly;
        int nx, ny;
    };
    const Fall faelle[] = {
        {"500 x 400", "500", "400", 10, 8},
        // Fewer than eight elements across a side refine the mesh to eight there: 40 x 4 becomes 80 x 8, 10 x 6
        // becomes 14 x 8 (500 / 37.5 = 13.3), 10 x 10 stays.
        {"1000 x 100", "1000", "100", 80, 8},
        {"500 x 300", "500", "300", 14, 8},
        {"500 x 500", "500", "500", 10, 10},
        {"600 x 400: 6.7 rounds up to 8", "600", "400", 10, 8},
        {"decimal comma ends the number", "500,7", "400", 10, 8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        XMLParser doc;
        const std::string frei = "<Def><Freiheit Dir='z'><u>1</u></Freiheit><Freiheit Dir='x'><r>1</r></Freiheit>"
                                 "<Freiheit Dir='y'><r>0</r></Freiheit></Def>";
        doc.SetDocumentString("<mavrost><Knoten><Knoten Name='Fuß'>" + frei + "</Knoten><Knoten Name='Rechts' x='" +
                              f.lx + "'>" + frei + "</Knoten><Knoten Name='Kopf' y='" + f.ly +
                              "'><Def><Freiheit Dir='z'><u>0</u></Freiheit></Def></Knoten>"
                              "<Knoten Name='Links'/></Knoten></mavrost>");
        const PlattenNetz netz = getPlatte(doc);
        EXPECT_EQ(netz.ElementeX(), f.nx);
        EXPECT_EQ(netz.ElementeY(), f.ny);
        // Bottom: deflection held, rotation about y free; right: both held; top: deflection free; left: nothing.
        int arten[4];
        netz.Randarten(arten);
        EXPECT_EQ(std::vector<int>(arten, arten + 4), (std::vector<int> {Gelenkig, Eingespannt, Frei, Frei}));
    }
}
