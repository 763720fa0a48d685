// The punching readers: names and check data, geometry, flexural and shear reinforcement of the first
// punching row, and the forces of the older method.
#include "calc/ec2/GetDurchstanzEingabe.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Input for the three fixture tests. Its traps are deliberate: beta has a decimal comma, the
// Plattensystem further down carries a different d (99), and the links L1 to L4 differ in area,
// diameter and layer, so a mixed-up row shows in the numbers.
constexpr const char* dokument = R"(<mavrost>
<Nachweise><Zustand Name="Z1">
 <Nachweis Name="N1" Dir="1" MinMax="Max" Kombination="K1" Typ="BiegeSchub"/>
 <Nachweis Name="N2" Dir="2" MinMax="Max" Kombination="K1" Typ="Durchstanzen"/>
</Zustand></Nachweise>
<Lastfälle><Kombinationen><Zustand Name="Z1"><Kombination Name="K1" Typ="Grundkombination"/></Zustand></Kombinationen></Lastfälle>
<BewMaterialien>
 <Material Name="B550A" Typ="Stahl" Em="20000"><Gamma Typ="Grundkombination">1.15</Gamma>
  <Tragsicherheit><Druck fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="22.5" Eps0="0"/>
   <Zug fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="22.5" Vorspannung="0"/></Tragsicherheit></Material>
</BewMaterialien>
<Durchstanzen Art="Platte" Stützenform="Rechteck" Stützenkopfverstärkung="Nein" Stützentyp="Innen">
 <beta>1,15</beta><c1>30</c1><c2>40</c2><d>25</d><h>30</h><hH>12</hH><dH>20</dH><LängeX>500</LängeX><LängeY>600</LängeY>
 <Abstand_sr>15</Abstand_sr><Lage>inneren</Lage><Winkel>90</Winkel><BewTyp>Standard Rundstahl</BewTyp>
</Durchstanzen>
<Plattensystem Art="Streifenfundament"><d>99</d></Plattensystem>
<Stäbe><Stab Name="S1"><Pos Name="P1">
 <Bewehrungen><Bewehrung>
  <Eisen Name="U1" Dir="x" Material="B550A"><Koord><y>-12</y><z>-12</z></Koord><Asv>5</Asv></Eisen>
  <Eisen Name="L1" Dir="z" Material="B550A"><Asv>2.0</Asv><ds>1.0</ds><Neigung>-60</Neigung></Eisen>
  <Eisen Name="L2" Dir="z" Material="B550A"><Asv>3.0</Asv><ds>1.2</ds><Neigung>90</Neigung></Eisen>
  <Eisen Name="L3" Dir="z" Material="B550A"><Asv>7.0</Asv><ds>1.4</ds><Neigung>45</Neigung></Eisen>
  <Eisen Name="L4" Dir="z" Material="B550A"><Asv>9.0</Asv><ds>2.0</ds></Eisen>
 </Bewehrung></Bewehrungen>
 <Seite><Zustand Name="Z1"><Nachweis><Nachweis Name="N1"/><Nachweis Name="N2"/></Nachweis></Zustand></Seite>
</Pos></Stab></Stäbe>
<Bewehrungsanordnung>
 <Bewehrung Name="U1" Funktion="1" ZugDruck="1"/>
 <Bewehrung Name="L1" Funktion="15" Lage="1"/>
 <Bewehrung Name="L2" Funktion="15" Lage="1"/>
 <Bewehrung Name="L3" Funktion="15" Lage="2"/>
 <Bewehrung Name="L4" Funktion="15" Lage="3"/>
</Bewehrungsanordnung>
</mavrost>)";

// googletest builds a new fixture object for each test, so the parsers and the adapter start
// afresh and nothing read by one test reaches the next. input gets no document here; the data come
// from doc.
struct Durchstanzen : ::testing::Test {
    XMLParser input;
    XMLParser doc;
    B1992::Adapter a;
    void SetUp() override
    {
        ASSERT_TRUE(doc.SetDocument(dokument)) << doc.GetError();
        // The document holds no concrete material, so the test supplies strength and safety factor
        // itself. They come back as fck = 30, ten times fk, and gamma_c = 1.5.
        a.Beton.Aendern().fk = 3.0;
        a.Beton.Aendern().Gamma = 1.5;
    }
    // The walk: the state, then the check element of that name.
    void Lesen(const char* nachweis)
    {
        EC2Verzeichnis v(doc);
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand"));
        // First of two reads into the same adapter: here the cursor stands on the state element,
        // below on the check. What the first call stores in a is still there for the second.
        GetDurchstanzEingabe(input, doc, v, a);
        doc.IntoElement();
        // The checks are nested: an outer Nachweis without a name wraps the named ones, so the
        // walk steps into it before it selects by name.
        ASSERT_TRUE(doc.FindElement("Nachweis"));
        doc.IntoElement();
        ASSERT_TRUE(doc.FindElementWhere("Nachweis", "Name", nachweis));
        // The reader shares this cursor with its caller. The index taken before the call must hold
        // afterwards, otherwise a caller walking the tree would go on from the wrong element.
        const int element = doc.GetCurrentIndex();
        GetDurchstanzEingabe(input, doc, v, a);
        EXPECT_EQ(doc.GetCurrentIndex(), element);
    }
};

}  // namespace

TEST_F(Durchstanzen, CheckDataGeometryAndConcrete)
{
    Lesen("N1");
    const DstDaten& d = a.Ort->Durchstanzdaten.front();
    EXPECT_EQ(std::string(a.Zustand), "Z1");
    EXPECT_EQ(std::string(a.NachweisArt), "Durchstanzen_old") << "BiegeSchub is the older punching method";
    EXPECT_EQ(std::string(d.Art), "Platte") << "Durchstanzen comes before Plattensystem";
    EXPECT_EQ(std::string(d.Stuetzenkopfverstaerkung), "Nein");
    EXPECT_EQ(std::string(d.Saeulenkopf), "Nein");
    EXPECT_EQ(std::string(d.BewehrungsTyp), "Standard Rundstahl");
    // Two pairs come from one element each: dHx and dHy from dH (20), LaengeX and LX from LängeX
    // (500), and likewise LaengeY and LY from LängeY (600).
    const double ist[] = {d.beta, d.c1,      d.c2, d.h,          d.hH,     d.dHx, d.dHy,    d.LaengeX,
                          d.LX,   d.LaengeY, d.LY, d.Abstand_sr, d.Winkel, d.fck, d.gamma_c};
    // Same order as the array above, since the loop pairs them by index. The comparison is exact,
    // so "1,15" has to parse to the same double as the literal 1.15.
    const double soll[] = {1.15, 30, 40, 30, 12, 20, 20, 500, 500, 600, 600, 15, 90, 30, 1.5};
    for (size_t i = 0; i < std::size(soll); ++i)
        EXPECT_EQ(ist[i], soll[i]) << "value " << i;
}

TEST_F(Durchstanzen, BottomBarsReplaceTheDepthAndLinksFormTheirRows)
{
    Lesen("N1");
    const DstDaten& d = a.Ort->Durchstanzdaten.front();
    // d = 25 from the geometry; the bottom bar in x at |z| 12 gives h/2 + 12 = 27, y keeps 25.
    EXPECT_EQ(d.dx, 27);
    EXPECT_EQ(d.dy, 25);
    // The area is the Asv of U1, the one bar in x that the document has.
    EXPECT_EQ(d.asxu, 5);
    // Row 1: L1 and L2 summed, diameter, inclination and name of the later; row 2: L3; layer 3 ignored.
    EXPECT_EQ(d.Asw, 5.0);
    EXPECT_EQ(d.ds, 1.2);
    EXPECT_EQ(d.alpha, 90);
    EXPECT_EQ(std::string(d.BewName), "L2");
    EXPECT_EQ(d.Asw2, 7.0);
    EXPECT_EQ(d.alpha2, 45);
    EXPECT_EQ(std::string(d.BewName2), "L3");
    // The factor is found through the check's combination: N1 names K1, K1 has the type
    // Grundkombination, and the steel's Gamma of that type is 1.15.
    EXPECT_EQ(d.gamma_s, 1.15);
    // Ten times the fk of 55 given in the material, the same scaling as for the concrete.
    EXPECT_EQ(d.fyk, 550);
}

// Same position and bars as for N1, but N2 has Dir 2. The depth therefore stays at the 25 of the
// geometry instead of becoming 27, and neither bottom bars nor links arrive.
TEST_F(Durchstanzen, DirectionTwoReadsNoReinforcement)
{
    Lesen("N2");
    const DstDaten& d = a.Ort->Durchstanzdaten.front();
    EXPECT_EQ(std::string(a.NachweisArt), "Durchstanzen");
    EXPECT_EQ(d.dx, 25);
    EXPECT_EQ(d.asxu, 0);
    EXPECT_EQ(d.Asw, 0);
    EXPECT_TRUE(a.Bewehrung->Gruppen.empty());
}

TEST(DurchstanzenAlt, ForcesAndSoilPressure)
{
    // One case: the soil pressure element placed in the document, if there is one, and the sigma
    // expected after the read.
    struct Fall {
        const char* name;
        const char* boden;
        double sigma;
    };
    const Fall faelle[] = {
        {"no Bodenpressung: the statics' value", "", 80},
        {"the combination's Pressung",
         "<Bodenpressung><Pressung Name='K2' sigma='1'/><Pressung Name='K1' sigma='150,5'/></Bodenpressung>", 150.5},
        {"no Pressung of the combination: unchanged", "<Bodenpressung><Pressung Name='K2' sigma='1'/></Bodenpressung>",
         7},
    };
    for (const Fall& f : faelle) {
        XMLParser input, pass;
        // The soil pressure stands beside the Stab element, not inside it, while the cursor is put
        // on Stab before the call.
        ASSERT_TRUE(pass.SetDocumentString(std::string("<mavrost>") + f.boden + "<Stab/></mavrost>"));
        ASSERT_TRUE(pass.FindElement("/mavrost/Stab"));
        B1992::Adapter a;
        a.Dir = "1";
        a.Kombination = "K1";
        a.MinMax = "Max";
        // A starting value that occurs neither in the cache (80) nor in the document (1 and
        // 150.5), so the third case can tell an untouched sigma from one that was overwritten.
        a.Ort.Aendern().Durchstanzdaten.front().sigma = 7;
        ErgebnisCache c;
        // Each key joins combination, quantity, direction and "MaxGesamt", for example
        // "K1F3MaxGesamt" for the 500. The first entry spells out std::tuple because the element
        // type of the list is deduced from it alone; the others are bare braces.
        for (const auto& [g, d, w] : {std::tuple {"F", "3", 500.0},
                                      {"M", "2", 40.0},
                                      {"M", "3", 30.0},
                                      {"VSd", "3", 450.0},
                                      {"VSds", "3", 420.0},
                                      {"sigma", "3", 80.0},
                                      {"e", "x", 2.0},
                                      {"e", "y", 3.0}})
            c[std::string("K1") + g + d + "MaxGesamt"] = {w, 0};
        GetDstSchnittgroessenAlt(input, pass, c, a, "");
        const DstDaten& r = a.Ort->Durchstanzdaten.front();
        // The cached 80 counts only where the document has no Bodenpressung. Once that element
        // exists, a missing entry for K1 leaves the 7 rather than falling back to 80.
        EXPECT_EQ(r.sigma, f.sigma) << f.name;
        const double ist[] = {r.VEd, r.VEd0, r.MEdx, r.MEdy, r.VSd, r.VSds, r.ex, r.ey};
        // The single force F fills both VEd and VEd0, and the moments about 2 and 3 go to MEdx and
        // MEdy. These values are the same in all three cases, whatever the soil pressure.
        const double soll[] = {500, 500, 40, 30, 450, 420, 2, 3};
        for (size_t i = 0; i < std::size(soll); ++i)
            EXPECT_EQ(ist[i], soll[i]) << f.name << " value " << i;
    }
}
