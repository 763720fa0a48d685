// The EC2 readers of the provided reinforcement, the arrangement, nodes, supports and camber.
#include "calc/ec2/BewehrungLesen.h"
#include "calc/ec2/Auflager.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Anordnung.h"
#include "calc/ec2/EC2Knoten.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Runs the EC2 readers over one small document held in memory and compares what they return with
// values worked out from its text. Bars stand under the positions of the members, while the
// arrangement at the end gives their function, tension flag, layer and laid span, joined to them
// by the bar name alone. A typical test moves the parser's walk to a place in a member, builds an
// index on the parser, calls a reader and checks the result. The walk is shared state, so it must
// stand where the reader expects it before each call. Many tests draw on the same few bars, so
// changing one number here can move several expectations.
constexpr const char* dokument = R"(<mavrost>
<BewMaterialien>
 <Material Name="B550A" Typ="Stahl" Em="20000"><Gamma Typ="Gruppe B">1.15</Gamma>
  <Tragsicherheit><Druck fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="22.5" Eps0="0"/>
   <Zug fk="55" Potenz="1" k="1" EpsFliess="2.75" EpsGrenz="22.5" Vorspannung="0"/></Tragsicherheit></Material>
 <Material Name="B550B" Typ="Stahl" Em="20000"><Gamma Typ="Gruppe B">1.1</Gamma>
  <Tragsicherheit><Druck fk="50" Potenz="1" k="1" EpsFliess="2.5" EpsGrenz="45" Eps0="0"/>
   <Zug fk="50" Potenz="1" k="1" EpsFliess="2.5" EpsGrenz="45" Vorspannung="0"/></Tragsicherheit></Material>
</BewMaterialien>
<Knoten>
 <Knoten Name="K1" x="0" y="0" z="0"><Def><Freiheit Dir="x"><u>1</u></Freiheit><Freiheit Dir="y"><u>1</u></Freiheit>
  <Freiheit Dir="z"><u>1</u></Freiheit><b>20</b><b>5</b></Def><Anschluss><Art>gelenkig</Art></Anschluss></Knoten>
 <Knoten Name="K2" x="500" y="0" z="0"><Def><Freiheit Dir="z"><u>1</u></Freiheit></Def></Knoten>
 <Knoten Name="K3" x="800" y="0" z="0"/>
 <Knoten Name="K4" x="0" y="300" z="0"><Def><Freiheit Dir="x"><u>1</u></Freiheit><Freiheit Dir="y"><u>1</u></Freiheit></Def></Knoten>
 <Knoten Name="K5" x="0" y="300" z="0"><Def><Freiheit Dir="z"><u>1</u></Freiheit></Def></Knoten>
 <Knoten Name="Kopf" x="0" y="600"><Def><Freiheit Dir="z"><u>1</u></Freiheit></Def></Knoten>
 <Knoten Name="Fuß" x="0" y="0"><Def><Freiheit Dir="z"><u>1</u></Freiheit></Def></Knoten>
 <Knoten Name="Rechts" x="400" y="0"/>
</Knoten>
<Stäbe>
 <Stab Name="S1"><Startknoten>K1</Startknoten><Endknoten>K2</Endknoten>
  <Pos Name="P1" x="250">
   <Bewehrungen Name="Gesamt">
    <Bewehrung>
     <Eisen Name="E1" VerlName="V1" Dir="x" Material="B550A" Darstellung="unten">
      <Koord><y>-20</y><z>-3</z></Koord><As>3.14</As><Asv>3.14</Asv><ds>2</ds>
      <Länge><vor>100</vor><nach>150</nach></Länge>
      <Verlegung><von><x>0</x><y>1</y><z>2</z></von><bis><x>500</x><y>3</y><z>4</z></bis></Verlegung>
      <Winkel><vor l="10">90</vor><nach l="12">45</nach></Winkel>
      <Abstand>15</Abstand><Betondeckung>3</Betondeckung><CodeFunktion>5</CodeFunktion>
      <AsMinBeginnProzent>25</AsMinBeginnProzent><AsMinEndeProzent>50</AsMinEndeProzent>
     </Eisen>
     <Eisen Name="E2" Dir="x" Material="B550B" Darstellung="oben"><Koord><y>20,5</y></Koord><As>1.5</As><Asv>1.5</Asv></Eisen>
     <Eisen Name="B1" Dir="y" Material="B550A"><Asv>0.5</Asv><Abstand>25</Abstand></Eisen>
    </Bewehrung>
    <Bewehrung><Eisen Name="B2" Dir="y" Material="B550A"><Koord><y>0</y><z>-10</z></Koord><Asv>0.8</Asv></Eisen>
     <Eisen Name="E3" Dir="z" Material="B550A"><Asv>0.2</Asv></Eisen></Bewehrung>
   </Bewehrungen>
   <Bewehrungen Name="GurtLinks">
    <Bewehrung><Eisen Name="G1" Dir="y"><Asv>3.2</Asv><Abstand>10</Abstand></Eisen></Bewehrung>
    <Bewehrung><Eisen Name="G2" Dir="y"><Asv>2.1</Asv><Abstand>20</Abstand></Eisen></Bewehrung>
    <Bewehrung><Eisen Name="G3" Dir="y"><Asv>0</Asv></Eisen></Bewehrung>
   </Bewehrungen>
   <Seite><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>
  </Pos>
 </Stab>
 <Stab Name="S2"><Startknoten>K4</Startknoten><Endknoten>K5</Endknoten>
  <Pos Name="P1" x="0">
   <Bewehrungen>
    <Bewehrung>
     <Eisen Name="D1" Dir="x" Material="B550A"><Koord><y>-8</y><z>-8</z></Koord><As>5</As><Asv>5</Asv></Eisen>
     <Eisen Name="D2" Dir="y" Material="B550A"><Koord><y>-7</y><z>-7</z></Koord><Asv>4</Asv></Eisen>
     <Eisen Name="D3" Dir="x" Material="B550A"><Koord><y>8</y><z>8</z></Koord><Asv>2</Asv></Eisen>
     <Eisen Name="D4" Dir="x" Material="B550A"><Koord><z>-8</z></Koord><Asv>9</Asv></Eisen>
     <Eisen Name="D5" Dir="x" Material="B550B" VerlName="W5"><Koord><z>-8</z></Koord><Asv>9</Asv></Eisen>
    </Bewehrung>
   </Bewehrungen>
   <Seite><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>
  </Pos>
 </Stab>
</Stäbe>
<Bewehrungsanordnung>
 <Bewehrung Name="E1" Funktion="24" ZugDruck="1" Lage="2">
  <Verlegung><Stab>S1</Stab><Strecke><von><x>100</x></von><bis><x>400</x></bis></Strecke></Verlegung></Bewehrung>
 <Bewehrung Name="E2" Funktion="2" ZugDruck="0" Lage="1"/>
 <Bewehrung Name="E2" Funktion="2" ZugDruck="1" Lage="3"/>
 <Bewehrung Name="D1" Funktion="1" ZugDruck="1"/>
 <Bewehrung Name="D2" Funktion="17" ZugDruck="1"/>
 <Bewehrung Name="D3" Funktion="1" ZugDruck="1"/>
 <Bewehrung Name="D4" Funktion="1" ZugDruck="0"/>
 <Bewehrung Name="D5" Funktion="3" ZugDruck="1"/>
 <Bewehrung Name="K" Funktion="1"><Eisen><Stab><Biegeform Typ="Konsolenschlaufe">
  <Länge Lagewinkel="0" Winkel="90">30</Länge><Länge Lagewinkel="90" Winkel="0">12</Länge><Länge Lagewinkel="45" Winkel="0">99</Länge>
 </Biegeform></Stab></Eisen></Bewehrung>
</Bewehrungsanordnung>
<Querschnitte><Querschnitt Name="T1"><DM>12</DM><Dx>80</Dx><GurtNW>Ein</GurtNW><AsDoben>5</AsDoben><AsDunten>3</AsDunten></Querschnitt></Querschnitte>
</mavrost>)";

// Parses the document afresh for every test, so a walk left deep inside one member cannot reach
// the next test. The ASSERT in SetUp ends a test whose document does not parse before its body
// runs.
struct Anordnung : ::testing::Test {
    XMLParser doc;
    void SetUp() override { ASSERT_TRUE(doc.SetDocument(dokument)) << doc.GetError(); }

    // Inside the innermost check element of the member's position, as the walk stands.
    void InNachweis(const char* stab)
    {
        // Callers loop over several cases, so the walk may still stand inside the member of the
        // case before. The search starts from the top each time.
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab));
        // FindElement looks among the children of the element last entered, hence one IntoElement
        // before each step. "Nachweis" is listed twice because the check element is nested in
        // another of the same name.
        for (const char* stufe : {"Pos", "Seite", "Zustand", "Nachweis", "Nachweis"}) {
            doc.IntoElement();
            ASSERT_TRUE(doc.FindElement(stufe)) << stufe;
        }
        doc.IntoElement();
    }
    // Stops one level inside the position, where the reinforcement blocks are direct children. The
    // link and wall readers are called from here, the bar readers from the deeper InNachweis.
    void InPosition(const char* stab)
    {
        doc.ResetPosition();
        ASSERT_TRUE(doc.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab));
        doc.IntoElement();
        ASSERT_TRUE(doc.FindElement("Pos"));
        doc.IntoElement();
    }
};

// Flattens the groups into one list in reading order, so a comparison checks the order of the bars
// as well as their selection. Where one group ends and the next begins is lost, which is why some
// tests check the group count too.
std::vector<std::string> Namen(const std::vector<BewGruppe>& g)
{
    std::vector<std::string> n;
    for (const BewGruppe& gruppe : g)
        for (const Einzelstab& s : gruppe.Staebe)
            n.push_back(std::string(s.Name));
    return n;
}

}  // namespace

TEST_F(Anordnung, BarsOfTheWholeBlockWithEveryWordAndTheLastSteel)
{
    InNachweis("S1");
    // The reader has to leave the block, and perhaps the position, to find its bars and their
    // steel. Callers go on walking afterwards, so it must put the walk back where it was.
    const int parent = doc.GetParentIndex();
    EC2Verzeichnis v(doc);
    const std::vector<BewGruppe> g = GetBewehrung(doc, v, "x", "Gruppe B", "", 0)->Gruppen;
    EXPECT_EQ(doc.GetParentIndex(), parent);
    ASSERT_EQ(g.size(), 1u);
    ASSERT_EQ(Namen(g), (std::vector<std::string> {"E1", "E2"}));
    // The group carries the steel of the last bar read.
    EXPECT_DOUBLE_EQ(g[0].Material.Gamma, 1.1);
    // E1 is of B550A (fk 55, factor 1.15) and E2 of B550B (fk 50, factor 1.1). E2 is read last, so
    // the one group carries 50 and 1.1 for both bars.
    EXPECT_DOUBLE_EQ(g[0].Material.fk, 50);
    const Einzelstab& e1 = g[0].Staebe[0];
    EXPECT_EQ(std::string(e1.VerlName), "V1");
    EXPECT_EQ(std::string(e1.Darstellung), "unten");
    // The arrangement gives E1 function 24, and only E2 has the 2 that fixes a bar.
    EXPECT_FALSE(e1.Fest);
    // Must stay in the same order as the list below, because a failure names only the index of the
    // word. The section's x and y come from the document's y and z (-20 and -3), and each bend has
    // its length from the attribute l and its angle from the text.
    const double soll[] = {-20, -3, 3.14, 3.14, 2, 100, 150, 10, 90, 12, 45, 15, 3, 25, 50, 0, 1, 2, 500, 3, 4};
    const double ist[] = {e1.x,
                          e1.y,
                          e1.As,
                          e1.Asv,
                          e1.ds,
                          e1.LaengeVor,
                          e1.LaengeNach,
                          e1.WinkelVorL,
                          e1.WinkelVor,
                          e1.WinkelNachL,
                          e1.WinkelNach,
                          e1.Abstand,
                          e1.Betondeckung,
                          e1.AsMinBeginnProzent,
                          e1.AsMinEndeProzent,
                          e1.Von.x,
                          e1.Von.y,
                          e1.Von.z,
                          e1.Bis.x,
                          e1.Bis.y,
                          e1.Bis.z};
    for (size_t i = 0; i < std::size(soll); ++i)
        EXPECT_DOUBLE_EQ(ist[i], soll[i]) << "word " << i;
    EXPECT_EQ(e1.CodeFunktion, 5);
    // The document has no such word for E1, so 1 is what a bar gets without one.
    EXPECT_EQ(e1.Aktiv, 1);
    // Function 2 in the arrangement fixes the bar; for bars in x the words are y and z, with a decimal comma.
    EXPECT_TRUE(g[0].Staebe[1].Fest);
    EXPECT_DOUBLE_EQ(g[0].Staebe[1].x, 20.5);
    // E1 lies at y = -3 and counts with its 3.14. E2 gives no z, and its 1.5 is not added.
    EXPECT_DOUBLE_EQ(SummeAsvUnten(g), 3.14);
}

// The checks of a position share the bars the index read; one that changes its own, as the punching
// reader adds its groups, neither changes the index's reading nor the other check's.
TEST_F(Anordnung, ChecksShareTheReadBarsUntilOneChangesItsOwn)
{
    InNachweis("S1");
    EC2Verzeichnis v(doc);
    B1992::Adapter erster;
    erster.Bewehrung = GetBewehrung(doc, v, "x", "Gruppe B", "", 0);
    B1992::Adapter zweiter = erster;
    EXPECT_TRUE(zweiter.Bewehrung.Teilt(erster.Bewehrung));
    // A second reading with the same arguments on the same index hands out the same set, not
    // merely an equal one.
    EXPECT_TRUE(GetBewehrung(doc, v, "x", "Gruppe B", "", 0).Teilt(erster.Bewehrung));

    // Asking for write access is what parts the two: the copy gets a set of its own before the
    // first change, and the other handles keep the old one.
    BewGruppen& eigene = zweiter.Bewehrung.Aendern();
    EXPECT_FALSE(zweiter.Bewehrung.Teilt(erster.Bewehrung));
    // The group is duplicated before it is altered. Group 0 then shrinks to the renamed E9 while
    // group 1 keeps E1 and E2, which gives the three names expected below.
    eigene.Gruppen.push_back(eigene.Gruppen.front());
    eigene.Gruppen[0].Staebe[0].Name = "E9";
    eigene.Gruppen[0].Staebe.pop_back();

    EXPECT_EQ(Namen(zweiter.Bewehrung->Gruppen), (std::vector<std::string> {"E9", "E1", "E2"}));
    for (const auto& gelesen : {erster.Bewehrung, GetBewehrung(doc, v, "x", "Gruppe B", "", 0)})
        EXPECT_EQ(Namen(gelesen->Gruppen), (std::vector<std::string> {"E1", "E2"}));
    // A record that never read bars has none, and its first change is its own.
    B1992::Adapter leer;
    EXPECT_TRUE(leer.Bewehrung->Gruppen.empty());
    leer.Bewehrung.Aendern().Gruppen.resize(1);
    // Guards the empty set that unread records show: if the change above had gone into a common
    // default, a new record would now have one group.
    EXPECT_TRUE(B1992::Adapter {}.Bewehrung->Gruppen.empty());
}

// The states of a position read its bars each for itself: one reading equal to another, as the combination
// types whose steel is the same give, is that reading, for the checks to share what they make of it too.
TEST_F(Anordnung, EqualReadingsShareOneSet)
{
    InNachweis("S1");
    EC2Verzeichnis v(doc);
    // Neither this type nor "Quasi-ständig" is named in the materials' factors, so both read the
    // same bars with factor 1.0 and become one set. "Gruppe B" finds 1.1 for the same bars, which
    // is enough to keep it apart.
    const Gemeinsam<BewGruppen> charakteristisch = GetBewehrung(doc, v, "x", "Charakteristisch", "", 0);
    const Gemeinsam<BewGruppen> quasiStaendig = GetBewehrung(doc, v, "x", "Quasi-ständig", "", 0);
    const Gemeinsam<BewGruppen> gruppeB = GetBewehrung(doc, v, "x", "Gruppe B", "", 0);
    const Gemeinsam<BewGruppen> unten = GetBewehrung(doc, v, "x", "Quasi-ständig", "unten", 0);
    EXPECT_TRUE(quasiStaendig.Teilt(charakteristisch));
    EXPECT_FALSE(gruppeB.Teilt(charakteristisch));
    EXPECT_DOUBLE_EQ(gruppeB->Gruppen[0].Material.Gamma, 1.1);
    EXPECT_FALSE(unten.Teilt(quasiStaendig));
    EXPECT_EQ(Namen(unten->Gruppen), (std::vector<std::string> {"E1"}));
}

// Runs a table of filter combinations. An empty direction or presentation and a function of 0 mean
// no filter.
TEST_F(Anordnung, BarFiltersByDirectionPresentationAndFunction)
{
    struct Fall {
        const char* stab;
        const char* dir;
        const char* kombinationsTyp;
        const char* darstellung;
        int funktion;
        std::vector<std::string> namen;
        // The group's steel: that of the last bar of the laying, B550A 1.15 and B550B 1.1 in group B, no
        // factor (1.0) for a type the material does not name.
        double gamma;
    };
    // The two filters treat the steel differently. With "unten" only E1 counts and the factor is
    // its 1.15; with function 24 again only E1 is returned, but E2 has still set the steel, so the
    // factor is 1.1. "oben" with 24 finds nothing, since E2 is above but has function 2. Where no
    // bar is expected, the factor 0 is never compared.
    const std::vector<Fall> faelle = {
        {"S1", "x", "Gruppe B", "", 0, {"E1", "E2"}, 1.1},
        {"S1", "x", "Charakteristisch", "", 0, {"E1", "E2"}, 1.0},
        {"S1", "y", "Gruppe B", "", 0, {"B1", "B2"}, 1.15},
        {"S1", "", "Gruppe B", "", 0, {"E1", "E2", "B1", "B2", "E3"}, 1.15},
        {"S1", "x", "Gruppe B", "unten", 0, {"E1"}, 1.15},
        {"S1", "x", "Gruppe B", "", 24, {"E1"}, 1.1},
        {"S1", "x", "Gruppe B", "oben", 24, {}, 0},
        {"S1", "x", "Gruppe B", "", 2, {"E2"}, 1.1},
        {"S1", "y", "Gruppe B", "", 24, {}, 0},
        {"S1", "z", "Gruppe B", "", 0, {"E3"}, 1.15},
        // No block named "Gesamt" at the position.
        {"S2", "x", "Gruppe B", "", 0, {}, 0},
    };
    // Each reading on its own index, then all on the one index the instances of a run share, twice over: the
    // bars and steel it keeps are those of each position, combination type and filter.
    EC2Verzeichnis geteilt(doc);
    // The first round gives each case a new index, the second fills the shared one, and the third
    // repeats every case on an index that already holds them all. A reading kept under too narrow
    // a key would return another case's bars or steel.
    for (const bool teilen : {false, true, true})
        for (const Fall& f : faelle) {
            InNachweis(f.stab);
            EC2Verzeichnis eigenes(doc);
            EC2Verzeichnis& v = teilen ? geteilt : eigenes;
            const Gemeinsam<BewGruppen> gelesen =
                GetBewehrung(doc, v, f.dir, f.kombinationsTyp, f.darstellung, f.funktion);
            const std::vector<BewGruppe>& g = gelesen->Gruppen;
            const std::string fall = std::string(f.stab) + " " + f.dir + " " + f.kombinationsTyp + " " + f.darstellung +
                " " + std::to_string(f.funktion) + (teilen ? " shared" : "");
            EXPECT_EQ(Namen(g), f.namen) << fall;
            // No matching bar means no group at all, not a group without bars, so callers can test
            // the list of groups alone.
            ASSERT_EQ(g.size(), f.namen.empty() ? 0u : 1u) << fall;
            if (!g.empty()) {
                EXPECT_DOUBLE_EQ(g[0].Material.Gamma, f.gamma) << fall;
                // The instances keep the set they read: it holds no room beyond its bars.
                EXPECT_EQ(g[0].Staebe.capacity(), g[0].Staebe.size()) << fall;
            }
        }
}

TEST_F(Anordnung, IndexedItemsAnswerAsTheDirectScan)
{
    const AnordnungsIndex index(doc);
    // Besides single and repeated entries the list has a name that does not occur and one with
    // quotes and an "or", which would change the condition of a path query if put into it
    // unescaped. Index and scan must agree on these as well.
    for (const char* name : {"E1", "E2", "D4", "K", "fehlt", "E1' or '1'='1"}) {
        const AnordnungsEintrag direkt = AnordnungLesen(doc, name);
        const AnordnungsEintrag& indiziert = index.Eintrag(name);
        EXPECT_EQ(indiziert.Codes.Funktion, direkt.Codes.Funktion) << name;
        EXPECT_EQ(indiziert.Codes.ZugDruck, direkt.Codes.ZugDruck) << name;
        EXPECT_EQ(indiziert.Codes.Lage, direkt.Codes.Lage) << name;
        EXPECT_EQ(indiziert.Stab, direkt.Stab) << name;
        EXPECT_EQ(indiziert.von, direkt.von) << name;
        EXPECT_EQ(indiziert.bis, direkt.bis) << name;
    }
    // The last entry of a name wins.
    EXPECT_EQ(codes(doc, "E2").Lage, 3);
    // The first entry of E2 has tension flag 0 and layer 1, the second 1 and 3; both values come
    // from the second.
    EXPECT_EQ(codes(doc, "E2").ZugDruck, 1);
    EXPECT_EQ(codes(doc, "fehlt").Funktion, 0);
}

TEST_F(Anordnung, FreeLengthsAlongTheLaidSpan)
{
    const AnordnungsIndex index(doc);
    struct Fall {
        double x, vor, nach;
    };
    // E1 is laid from 100 to 400. At 250 there are 150 to each side; at 50, before the span, the
    // length behind is 0 and the one ahead 400 - 50 = 350; at 450 it is the reverse. Negative
    // lengths are cut to 0.
    for (const Fall& f : {Fall {250, 150, 150}, Fall {50, 0, 350}, Fall {450, 350, 0}}) {
        const FreieLaengen l = getx(doc, index.Eintrag("E1"), f.x);
        EXPECT_EQ(l.vor, f.vor) << f.x;
        EXPECT_EQ(l.nach, f.nach) << f.x;
    }
    // E2 has no laid span in the arrangement, so both lengths are 0.
    const FreieLaengen ohne = getx(doc, index.Eintrag("E2"), 250);
    EXPECT_EQ(ohne.vor, 0);
    EXPECT_EQ(ohne.nach, 0);
}

TEST_F(Anordnung, LinkRowsFlangeKeepsTheSmallestWholeKeepsTheLast)
{
    InPosition("S1");
    EC2Verzeichnis v(doc);
    NeigungDaten gurt;
    // Set beforehand to show that the reader fills in the link values and leaves the strut angle
    // it was given.
    gurt.Theta = 40;
    GetNeigung("GurtLinks", doc, v, "y", gurt, 250);
    // The rows have 3.2, 2.1 and 0. The smallest that has any area wins, so G2 is taken and the 0
    // of G3 does not count.
    EXPECT_DOUBLE_EQ(gurt.AsY, 2.1);
    EXPECT_EQ(std::string(gurt.Name), "G2");
    EXPECT_EQ(gurt.Abstand, 20);
    EXPECT_EQ(gurt.Winkel, 90);
    EXPECT_EQ(gurt.Theta, 40);

    NeigungDaten gesamt;
    GetNeigung("Gesamt", doc, v, "y", gesamt, 250);
    // The later block wins, starting from what the earlier one held.
    EXPECT_DOUBLE_EQ(gesamt.AsY, 0.5 + 0.8);
    EXPECT_EQ(std::string(gesamt.Name), "B2");

    // Bars in x: no link area, but the free lengths of the laid span.
    NeigungDaten laengs;
    // At 250 in E1's span from 100 to 400, 150 remain on each side. E2 follows in the same block
    // without a span, and the lengths stay those of E1.
    GetNeigung("Gesamt", doc, v, "x", laengs, 250);
    EXPECT_EQ(laengs.Winkel, 0);
    EXPECT_EQ(laengs.LaengeVor, 150);
    EXPECT_EQ(laengs.LaengeNach, 150);
}

TEST_F(Anordnung, WallFacesSumTheirAreas)
{
    InPosition("S1");
    // The sign of the bar's z picks the face: B2 at -10 goes to the negative one, and B1, which
    // gives no coordinates, to the positive one.
    const auto [positiv, negativ] = GetBewHWand("Gesamt", doc, "y");
    EXPECT_DOUBLE_EQ(positiv.Asv, 0.5);
    EXPECT_EQ(std::string(positiv.Name), "B1");
    EXPECT_DOUBLE_EQ(negativ.Asv, 0.8);
    EXPECT_EQ(std::string(negativ.Name), "B2");
}

TEST_F(Anordnung, PunchingTakesTensionBarsOfItsFunctionsAndAddsTheSums)
{
    InNachweis("S2");
    EC2Verzeichnis v(doc);
    DurchstanzBewehrung s;
    // A value other than 0 at the start shows that the reader adds to the sums: 1 + 5 from D1
    // makes the 6 below.
    s.AsvUntenX = 1;
    const std::vector<BewGruppe> g = GetBewehrungDurchstanzen(doc, v, s, 20, "Gruppe B");
    // D4 has an accepted function but no tension flag, and D5 has function 3, so both drop out. D2
    // comes last because bars in y are read after those in x.
    EXPECT_EQ(Namen(g), (std::vector<std::string> {"D1", "D3", "D2"}));
    EXPECT_EQ(s.AsvUntenX, 6);
    EXPECT_EQ(s.AsvUntenY, 4);
    EXPECT_EQ(s.AsvObenX, 2);
    EXPECT_EQ(s.AsvObenY, 0);
    // From the top face z = h/2 to the bar: 20 - (10 - |y|).
    EXPECT_EQ(s.dX, 18);
    // D2 lies 7 from the centre of the 20 high section: 20 - (10 - 7) = 17. D1 and D3 lie 8 away,
    // which gives the 18 in x.
    EXPECT_EQ(s.dY, 17);
    // The last bar read (bars in y come after those in x) gave its steel, whatever its function.
    EXPECT_DOUBLE_EQ(g.at(0).Material.Gamma, 1.15);
}

TEST_F(Anordnung, SocketTakesEveryBarWithItsArea)
{
    InNachweis("S2");
    EC2Verzeichnis v(doc);
    const std::vector<BewGruppe> g = GetBewehrungKoecher(doc, v, "Gruppe B");
    // No filter by direction, function or tension flag applies here, so D4 and D5, refused for
    // punching, are included and the order is that of the document.
    EXPECT_EQ(Namen(g), (std::vector<std::string> {"D1", "D2", "D3", "D4", "D5"}));
    EXPECT_EQ(g.at(0).Staebe[0].As, 5);
    EXPECT_EQ(std::string(g[0].Staebe[4].Darstellung), "W5");
    EXPECT_EQ(std::string(g[0].Staebe[4].VerlName), "");
}

// Support and cantilever are separate answers. K4 and K5 share one place: K4 is held in x and y
// and does not count as supported, yet K1-K4 is no cantilever, while K5 is held in z, counts as
// supported, and K1-K5 is one.
TEST_F(Anordnung, SupportsAndCantileversFromTheNodes)
{
    struct Fall {
        const char* k1;
        const char* k2;
        bool kragarmX, anfang, ende;
    };
    for (const Fall& f : {Fall {"K1", "K2", false, true, true}, Fall {"K1", "K3", true, true, false},
                          Fall {"K1", "K4", false, true, false}, Fall {"K1", "K5", true, true, true},
                          Fall {"fehlt", "K2", true, false, true}}) {
        B1992::Adapter a;
        // The result is 400 for every pair, though K1 and K2 are 500 apart. It matches the x of
        // the node "Rechts", as Ly matches the y of "Kopf".
        EXPECT_EQ(GetStabLagerung(doc, f.k1, f.k2, a), 400);
        EXPECT_EQ(a.Ort->KragarmX, f.kragarmX) << f.k1 << " " << f.k2;
        EXPECT_EQ(a.Ort->GestuetztAnfang, f.anfang) << f.k1 << " " << f.k2;
        EXPECT_EQ(a.Ort->GestuetztEnde, f.ende) << f.k1 << " " << f.k2;
        // The plate edges are held at head and foot.
        EXPECT_FALSE(a.Ort->KragarmY);
        EXPECT_TRUE(a.Ort->GestuetztKopf);
        EXPECT_TRUE(a.Ort->GestuetztFuss);
        EXPECT_EQ(a.Ort->Ly, 600);
    }
    EXPECT_EQ(GetKnotenKoord("K4", doc).y, 300);
    // An unknown node gives the coordinate 0, which cannot be told from a node at the origin.
    EXPECT_EQ(GetKnotenKoord("fehlt", doc).x, 0);
    EXPECT_EQ(GetStabKnoten(doc, "S2").Ende, "K5");
}

TEST_F(Anordnung, FlangeValuesAndCorbelLoops)
{
    B1992::Adapter a;
    a.Ort.Aendern().GurtNW = false;
    GetSchubgurtWerte("T1", doc, a);
    // Twice the 3 of AsDunten, which is also the smaller of the two areas, and not the sum 5 + 3.
    EXPECT_EQ(a.Ort->AsD, 6);
    EXPECT_EQ(a.Ort->DM, 12);
    EXPECT_EQ(a.Ort->Dx, 80);
    EXPECT_TRUE(a.Ort->GurtNW);

    double lb1 = 1, lb2 = 1;
    // The piece with position angle 0 gives 30 directly, and the one at 90 counts twice, 2 * 12 =
    // 24. The 99 at 45 degrees enters neither, and the starting values of 1 are overwritten.
    Getlb(doc, lb1, lb2);
    EXPECT_EQ(lb1, 30);
    EXPECT_EQ(lb2, 24);
}

// h is the rise at the apex, b half the span and p the place along it. A negative h mirrors the
// arc, while a place beyond 2b, a zero span or a zero rise gives 0.
TEST(Ueberhoehung, CircularArcThroughEndsAndApex)
{
    struct Fall {
        double h, b, p, y;
    };
    // Circle through (0, 0), (500, 2), (1000, 0): centre (500, -62499), radius 62501.
    const double viertel = -62499 + std::sqrt(62501.0 * 62501.0 - 250.0 * 250.0);
    for (const Fall& f :
         {Fall {2, 500, 500, 2}, Fall {2, 500, 0, 0}, Fall {2, 500, 1000, 0}, Fall {2, 500, 250, viertel},
          Fall {-2, 500, 250, -viertel}, Fall {2, 500, 1200, 0}, Fall {2, 0, 0, 0}, Fall {0, 500, 250, 0}}) {
        // The height is a small difference of numbers near 62500, about 1.5 at the quarter point,
        // so a tolerance is used instead of equality.
        EXPECT_NEAR(Ueberhoehung(f.h, f.b, f.p), f.y, 1e-9) << f.h << " " << f.b << " " << f.p;
    }
}

TEST_F(Anordnung, SupportKindWidthAndTheBottomBarsBeyondHalfTheSpan)
{
    struct Fall {
        const char* knoten;
        double L;
        bool platte;
        double breite;
        const char* art;
        std::vector<std::string> namen;
    };
    // The only position with bottom bars stands at x = 250. With L = 400 half the span is 200, so
    // E1 is found; with L = 600 it is 300 and nothing is.
    const std::vector<Fall> faelle = {
        {"K1", 400, false, 26, "gelenkig", {"E1"}},
        {"K1", 600, false, 26, "gelenkig", {}},
        {"K2", 400, false, 1, "", {"E1"}},
        {"Rechts", 400, true, 1, "", {"E1"}},
        {"Kopf", 400, true, 1, "", {}},
        {"K1", 400, true, 26, "gelenkig", {}},
    };
    for (const Fall& f : faelle) {
        // The walk starts in S2 although the bars expected are those of S1, so the reader has to
        // find them by itself and then return, as the parent index below confirms.
        InPosition("S2");
        const int parent = doc.GetParentIndex();
        EC2Verzeichnis v(doc);
        B1992::Adapter a;
        // The widths at the node are added to what is there: 1 + 20 + 5 = 26 for K1. Nodes without
        // widths leave the 1.
        a.Ort.Aendern().AuflagerBreite = 1;
        if (f.platte)
            getAuflagerArtPlatte(doc, v, "Gruppe B", f.knoten, f.L, -1, a);
        else
            getAuflagerArt(doc, v, "S1", "Gruppe B", f.knoten, f.L, a);
        EXPECT_EQ(doc.GetParentIndex(), parent);
        EXPECT_EQ(a.Ort->AuflagerBreite, f.breite) << f.knoten;
        EXPECT_EQ(std::string(a.Ort->AuflagerArt), f.art) << f.knoten;
        EXPECT_EQ(Namen(a.Ort->AuflagerBewehrung->Gruppen), f.namen) << f.knoten << " " << f.L;
    }
}

// Of the positions beyond half the span, the last one that has its check element gives the support its bottom
// bars; a later one without it gives none, and a member's support is read once for every place asking.
TEST(Auflagerbewehrung, TheLastPositionWithItsCheckElementGivesTheBars)
{
    std::string text = dokument;
    // Has to match the document character for character, indentation included. S2 has the same
    // text further down, but find stops at the first match, so the new positions land behind P1 of
    // S1.
    const std::string nachP1 = "   <Seite><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>\n  </Pos>\n";
    const std::size_t ende = text.find(nachP1) + nachP1.size();
    const auto position = [](const char* name, const char* x, const char* eisen, bool mitNachweis) {
        return std::string("  <Pos Name='") + name + "' x='" + x +
            "'><Bewehrungen Name='Gesamt'><Bewehrung><Eisen Name='" + eisen +
            "' Dir='x' Material='B550A' Darstellung='unten'><Koord><z>-3</z></Koord><As>1</As><Asv>1</Asv>" +
            "</Eisen></Bewehrung></Bewehrungen>" +
            (mitNachweis ? "<Seite><Zustand><Nachweis><Nachweis/></Nachweis></Zustand></Seite>" : "") + "</Pos>\n";
    };
    // With L = 400, P1 at 250, P2 at 300 and P3 at 350 all lie beyond 200. P3 is last but has no
    // check element, so P2 and its E3 are taken, not E4 and not the earlier E1.
    text.insert(ende, position("P2", "300", "E3", true) + position("P3", "350", "E4", false));
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(text.c_str())) << doc.GetError();
    EC2Verzeichnis v(doc);
    // The second round asks the same index again with a new record, so a support already read must
    // fill that record just as completely.
    for (int ort = 0; ort < 2; ++ort) {
        B1992::Adapter a;
        getAuflagerArt(doc, v, "S1", "Gruppe B", "K1", 400, a);
        EXPECT_EQ(Namen(a.Ort->AuflagerBewehrung->Gruppen), std::vector<std::string> {"E3"}) << ort;
        // Here the record starts at 0, so the node's widths give 20 + 5 = 25, in the second round
        // too.
        EXPECT_EQ(a.Ort->AuflagerBreite, 25) << ort;
        EXPECT_EQ(std::string(a.Ort->AuflagerArt), "gelenkig") << ort;
    }
}
