// The statics of given internal forces, connections, punching zones and
// foundations: loads read, summed and handed on per load case.
#include "calc/statics/BerStaGB.h"
#include "calc/statics/BerStaSK.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Frame shared by the tests: one state, member S1 with two positions, and node K3. The argument
// goes in as a further child of the root, so it has to bring its own Lasten container.
std::string Bauteil(const std::string& inhalt)
{
    return "<mavrost><Zustände><Zustand Name='GZT'/></Zustände><Stäbe><Stab Name='S1'><Pos Name='0'/>"
           "<Pos Name='3'/></Stab></Stäbe><Knoten><Knoten Name='K3' z='0' Querschnitt='Q1'/></Knoten>" +
        inhalt + "</mavrost>";
}

// One load with one value. Further Wert or Abstand elements of the same load go in through mehr,
// and the member is S2 unless stated otherwise.
std::string Last(const char* name, const char* art, const char* dir, const char* wert, const char* stab = "S2",
                 const std::string& mehr = "")
{
    return std::string("<Last Name='") + name + "' Art='" + art + "' Stab='" + stab + "'><Wert Dir='" + dir + "'>" +
        wert + "</Wert>" + mehr + "</Last>";
}

// Reads a system from the component text; the first parser stays without a document. Both parsers
// end with this function, so the tests see only what the system took over.
template <class System> System Lies(const std::string& bauteil)
{
    System s;
    XMLParser ablauf;
    XMLParser doc;
    doc.SetDocument(bauteil.c_str());
    s.FromXML(ablauf, doc);
    return s;
}

// The order of the fields is the order of the numbers in the braces of every case table below.
struct Komponenten {
    double F1, F2, F3, M1, M2, M3;
};

// Compares all six components even after a mismatch, since EXPECT does not stop. T_t is not among
// them and needs its own check.
void Gleich(const LastSK& z, const Komponenten& k, const std::string& fall)
{
    EXPECT_DOUBLE_EQ(z.F1, k.F1) << fall;
    EXPECT_DOUBLE_EQ(z.F2, k.F2) << fall;
    EXPECT_DOUBLE_EQ(z.F3, k.F3) << fall;
    EXPECT_DOUBLE_EQ(z.M1, k.M1) << fall;
    EXPECT_DOUBLE_EQ(z.M2, k.M2) << fall;
    EXPECT_DOUBLE_EQ(z.M3, k.M3) << fall;
}

}  // namespace

// Loads are summed when both name and member agree. G on S1 gets 1.5 + 2 = 3.5 for F1, as
// direction x counts as 1 and the decimal comma is understood, while G on S9 stays a row of its
// own. Q with the unknown direction q is kept with zeros, and the second Lasten container is not
// read.
TEST(BerStaSK, ComponentsByDirectionAndSumsOfEqualLoads)
{
    BerStaSK s = Lies<BerStaSK>(
        Bauteil("<Lasten>" + Last("G", "F", "x", "1,5", "S1") + Last("G", "M", "2", "10", "S1") +
                Last("G", "F", "1", "2", "S1") + Last("G", "T_t", "1", "4", "S1") + Last("G", "F", "1", "7", "S9") +
                Last("Q", "M", "q", "9", "S1") + "</Lasten><Lasten>" + Last("X", "F", "1", "99") + "</Lasten>"));
    EXPECT_EQ(std::string(s.StabName), "S1");
    EXPECT_EQ(s.Positionen.size(), 2u);
    EXPECT_EQ(std::string(s.KnotenName), "K3");
    ASSERT_EQ(s.Lasten.size(), 3u);
    Gleich(s.Lasten[0], {3.5, 0, 0, 0, 10, 0}, "G on S1");
    EXPECT_DOUBLE_EQ(s.Lasten[0].T_t, 4);
    Gleich(s.Lasten[1], {7, 0, 0, 0, 0, 0}, "G on S9");
    Gleich(s.Lasten[2], {0, 0, 0, 0, 0, 0}, "unknown direction");

    LFErgebnisse lf;
    s.Berechnung(lf);
    ASSERT_EQ(lf.Staebe.size(), 1u);
    ASSERT_EQ(lf.Staebe[0].Positionen.size(), 2u);
    // F1, M2 and T_t hold values; every row gives a value, zero or not.
    const PosErgebnis& p = lf.Staebe[0].Positionen[1];
    ASSERT_EQ(p.Groessen.size(), 3u);
    EXPECT_EQ(std::string(p.Groessen[0].Typ) + std::string(p.Groessen[0].Dir), "F1");
    EXPECT_EQ(std::string(p.Groessen[2].Typ), "T_t");
    ASSERT_EQ(p.Groessen[0].Seiten.at(0).Werte.size(), 3u);
    // Rows 0 and 1 are G on S1 and G on S9: two rows, but one load case because the name is the
    // same. Row 2 is Q, which has no F1 and still contributes a zero.
    EXPECT_EQ(p.Groessen[0].Seiten[0].Werte[1].LF, p.Groessen[0].Seiten[0].Werte[0].LF);
    EXPECT_EQ(p.Groessen[0].Seiten[0].Werte[2].Werte, std::vector<double> {0});
    // The node carries forces and moments under x, y, z.
    ASSERT_EQ(lf.Knoten.at(0).Groessen.size(), 2u);
    EXPECT_EQ(std::string(lf.Knoten[0].Groessen[0].Dir), "x");
    EXPECT_EQ(std::string(lf.Knoten[0].Groessen[1].Typ) + std::string(lf.Knoten[0].Groessen[1].Dir), "My");
}

// The position is still handed on, but without a state in the document neither it nor the node
// gets any quantity.
TEST(BerStaSK, WithoutStatesNoQuantities)
{
    BerStaSK s = Lies<BerStaSK>("<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe><Lasten>" +
                                Last("G", "F", "1", "2") + "</Lasten></mavrost>");
    LFErgebnisse lf;
    s.Berechnung(lf);
    ASSERT_EQ(lf.Staebe.at(0).Positionen.size(), 1u);
    EXPECT_TRUE(lf.Staebe[0].Positionen[0].Groessen.empty());
    EXPECT_TRUE(lf.Knoten.at(0).Groessen.empty());
}

// F1, M2 and M3 change their sign, while F2 and F3 keep it. The load on S1 that precedes every
// case must not appear in the result.
TEST(BerStaAnschluss, SignsAndMomentsOverTheSocket)
{
    struct Fall {
        std::string lasten;
        bool mitSockel;
        Komponenten k;
    };
    // The nodes lie 80 apart, and with a socket a horizontal force acts over that height: F3 = 5
    // gives M2 = -5 x 80 = -400, and F2 = 5 gives M3 = 400. Without the socket the moments stay
    // zero, and direction z is not recognised here.
    const Fall faelle[] = {
        {Last("A", "F", "1", "50"), false, {-50, 0, 0, 0, 0, 0}},
        {Last("A", "M", "2", "10"), false, {0, 0, 0, 0, -10, 0}},
        {Last("A", "F", "3", "5"), true, {0, 0, 5, 0, -400, 0}},
        {Last("A", "F", "2", "5"), true, {0, 5, 0, 0, 0, 400}},
        {Last("A", "F", "2", "5"), false, {0, 5, 0, 0, 0, 0}},
        {Last("A", "F", "z", "5"), true, {0, 0, 0, 0, 0, 0}},
        // Both horizontal components produce their moments.
        {Last("A", "F", "2", "5", "S2", "<Wert Dir='3'>2</Wert>"), true, {0, 5, 2, 0, -160, 400}},
    };
    for (const Fall& f : faelle) {
        std::string doc = "<mavrost><Knoten><Knoten Name='K3' z='0'/><Knoten Name='K4' z='80'/></Knoten>";
        if (f.mitSockel)
            doc += "<Plattensystem Art='Sockelfundament'/>";
        doc += "<Lasten>" + Last("S", "F", "1", "99", "S1") + f.lasten + "</Lasten></mavrost>";
        BerStaAnschluss s = Lies<BerStaAnschluss>(doc);
        ASSERT_EQ(s.Lasten.size(), 1u) << f.lasten;
        Gleich(s.Lasten[0], f.k, f.lasten);
    }
}

// Directions 2 and 3 change places, for forces as for moments. The horizontal force also produces
// a moment over the height between K3 and K4.
TEST(BerStaDurchstanzen, DirectionsExchangedAndTheColumnHeight)
{
    struct Fall {
        const char* z4;
        const char* querschnitt;
        std::string lasten;
        Komponenten k;
        const char* name = "Q1";
    };
    // F2 = 5 becomes F3 = 5 with M2 = 5 x 30 = 150. No moment arises when the column is only 1
    // high or when the section is a Block. In the fifth case both forces are exchanged, giving M2
    // = 1 x 30 and M3 = 5 x 30.
    const Fall faelle[] = {
        {"30", "Rund", Last("D", "F", "2", "5"), {0, 0, 5, 0, 150, 0}},
        {"1", "Rund", Last("D", "F", "2", "5"), {0, 0, 5, 0, 0, 0}},
        {"30", "Block", Last("D", "F", "2", "5"), {0, 0, 5, 0, 0, 0}},
        {"30", "Rund", Last("D", "M", "2", "7"), {0, 0, 0, 0, 0, 7}},
        {"30", "Rund", Last("D", "F", "3", "5", "S2", "<Wert Dir='2'>1</Wert>"), {0, 5, 1, 0, 30, 150}},
        // A quote in the section name is data, not path text: the block is still found.
        {"30", "Block", Last("D", "F", "2", "5"), {0, 0, 5, 0, 0, 0}, "Q'1"},
    };
    // The section name stands in double quotes because one case has an apostrophe in it, which
    // would end a single-quoted attribute.
    for (const Fall& f : faelle) {
        const std::string doc = std::string("<mavrost><Knoten><Knoten Name='K3' z='0' Querschnitt=\"") + f.name +
            "\"/><Knoten Name='K4' z='" + f.z4 + "'/></Knoten><Querschnitte><Querschnitt Name=\"" + f.name +
            "\">"
            "<Zustand><Typ>" +
            f.querschnitt +
            "</Typ></Zustand></Querschnitt></Querschnitte>"
            "<Lasten>" +
            f.lasten + "</Lasten></mavrost>";
        BerStaDurchstanzen s = Lies<BerStaDurchstanzen>(doc);
        ASSERT_EQ(s.Lasten.size(), 1u) << f.lasten;
        Gleich(s.Lasten[0], f.k, f.lasten + f.z4 + f.querschnitt);
    }
}

// The container with Typ Grundbau takes precedence even though it comes second, so load X from the
// first one must not appear.
TEST(BerStaGB, LoadsWithLeverArms)
{
    struct Fall {
        std::string lasten;
        Komponenten k;
    };
    const auto arm = [](const char* dir, const char* wert) {
        return std::string("<Abstand Dir='") + dir + "'>" + wert + "</Abstand>";
    };
    // Moments are force times lever arm: F1 = 100 with x = 10 and y = 5 gives M2 = 1000 and M3 =
    // 500. In the combined load the parts add up, -40 x 10 + 30 x 80 = 2000. A given M3 changes
    // its sign, a given M2 does not.
    const Fall faelle[] = {
        {Last("G", "F", "1", "100", "S1", arm("x", "10") + arm("y", "5")), {100, 0, 0, 0, 1000, 500}},
        {Last("G", "F", "3", "20", "S1", arm("z", "50")), {0, 0, 20, 0, 1000, 0}},
        {Last("G", "F", "2", "20", "S1", arm("z", "50")), {0, 20, 0, 0, 0, 1000}},
        {Last("G", "M", "3", "40"), {0, 0, 0, 0, 0, -40}},
        {Last("G", "M", "2", "40"), {0, 0, 0, 0, 40, 0}},
        // A vertical and a horizontal force in one load: both lever-arm moments.
        {Last("G", "F", "1", "-40", "S1", "<Wert Dir='3'>30</Wert>" + arm("x", "10") + arm("z", "80")),
         {-40, 0, 30, 0, 2000, 0}},
        {Last("G", "F", "1", "1") + Last("G", "F", "1", "2"), {3, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        BerStaGB s = Lies<BerStaGB>(Bauteil("<Lasten>" + Last("X", "F", "1", "1") + "</Lasten><Lasten Typ='Grundbau'>" +
                                            f.lasten + "</Lasten>"));
        ASSERT_EQ(s.Lasten.size(), 1u) << f.lasten;
        Gleich(s.Lasten[0], f.k, f.lasten);
    }
    // Without the typed container the first one counts.
    BerStaGB s = Lies<BerStaGB>(
        Bauteil("<Lasten>" + Last("X", "F", "1", "1") + "</Lasten><Lasten>" + Last("Y", "F", "1", "1") + "</Lasten>"));
    ASSERT_EQ(s.Lasten.size(), 1u);
    EXPECT_EQ(std::string(s.Lasten[0].Name), "X");
}

// Of the two positions in the frame only the first is used, and no node results arise. F1 is the
// only quantity because G has a value there; Q has zero but still gets its row, hence two values.
TEST(BerStaGB, OnePositionAndOnlyQuantitiesWithValues)
{
    BerStaGB s =
        Lies<BerStaGB>(Bauteil("<Lasten>" + Last("G", "F", "1", "5") + Last("Q", "F", "1", "0") + "</Lasten>"));
    EXPECT_EQ(std::string(s.PosName), "0");
    LFErgebnisse lf;
    s.Berechnung(lf);
    EXPECT_TRUE(lf.Knoten.empty());
    ASSERT_EQ(lf.Staebe.at(0).Positionen.size(), 1u);
    const PosErgebnis& p = lf.Staebe[0].Positionen[0];
    ASSERT_EQ(p.Groessen.size(), 1u);
    EXPECT_EQ(p.Groessen[0].Seiten.at(0).Werte.size(), 2u);
}

TEST(BerStaGB, WritesStatesWithFactorListsUnderGrundbau)
{
    BerStaGB s;
    MaxMinModell modell(s.Namen);
    const int gzt = s.Namen.Id("GZT");
    const int k1 = s.Namen.Id("K1");
    const int l1 = s.Namen.Id("L1");
    Extremwert max;
    max.Quellen.push_back({l1, Quelle::Maximum, false, "Gesamt"});
    max.Wert = 57.4;
    max.Faktoren = {{s.Namen.Id("G"), s.Namen.Id("S1"), 1.35}, {s.Namen.Id("Q"), s.Namen.Id("S1"), 0}};
    // The copy takes over everything from max, so sources, value and factors all have to be
    // replaced. The second source makes it an associated value, which is written as a Max element
    // although its first source is a minimum.
    Extremwert min = max;
    min.Quellen = {{l1, Quelle::Minimum, false, "Gesamt"}, {l1, Quelle::Maximum, false, "M2"}};
    min.Wert = 1e-11;
    min.Faktoren = {};
    KombinationMaxMin k;
    k.Name = k1;
    // The same max stands in both quantities, yet its factor list is written once, because lists
    // are told apart by their label. The list of min is empty and is written all the same.
    k.Ergebnisse = {{"M", "2", {max, min}}, {"M", "3", {max}}};
    // Member, position and side are needed to hold the state in the model but leave no trace in
    // the text: the state goes straight under Grundbau, behind what is already there, and Stäbe
    // stays empty.
    modell.Staebe.push_back({"S1", 0, {{s.Namen.Id("0"), false, {{"", {{gzt, {k}}}}}}}});
    XMLParser doc;
    doc.SetDocument("<mavrost><Stäbe/><Grundbau><Alt/></Grundbau></mavrost>");
    ASSERT_TRUE(s.ToXML(doc, modell, true, true));
    std::string text = doc.GetDocument();
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 2);
    EXPECT_EQ(text,
              "<mavrost><Stäbe/><Grundbau><Alt/><Zustand Name='GZT'><Statik><Kombination Name='K1'>"
              "<FaktList Typ='Gesamt'><Fakt Name='G' Stab='S1'>1.35</Fakt><Fakt Name='Q' Stab='S1'>0</Fakt>"
              "</FaktList><FaktList Typ='Gesamt,M2(L1Max)'></FaktList>"
              "<Erg Typ='M' Dir='2'><Max Typ='Gesamt' LF='L1' MaxMin='2'>  57</Max>"
              "<Max Typ='Gesamt,M2(L1Max)' MaxMin='3'>0</Max></Erg>"
              "<Erg Typ='M' Dir='3'><Max Typ='Gesamt' LF='L1' MaxMin='2'>  57</Max></Erg>"
              "</Kombination></Statik></Zustand></Grundbau></mavrost>");
}
