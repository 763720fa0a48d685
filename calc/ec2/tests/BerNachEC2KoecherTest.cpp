// The socket-foundation check: wall forces, ring reinforcement, compressed area and wall shear (T50 to T52).
#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/sections/berQuerCreate.h"
#include "calc/sections/berQuerKoecher.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the socket calculation from the input record to the written tables against numbers worked
// out by hand. Koecher() builds one socket with ring bars and loads; the tests vary side,
// direction, formwork or forces and then call Calc, which fills the result record k.Koecher. The
// output tests switch tables on after Calc and read the text from ToXML or PosAusgabe. The last
// test goes the other way and fills the member record from XML. Forces are in kN and lengths in
// cm, so the tolerance of 0.005 asks for agreement to two decimals.
constexpr double zweiStellen = 0.005;

Einzelstab Ring(const char* name, const char* lage, double As)
{
    Einzelstab s;
    s.Name = name;
    s.Darstellung = lage;
    s.As = As;
    return s;
}

// Opening 50 x 60 cm, walls right and left 20, front and back 25 cm, embedment 60 cm; C30/37, B500;
// M 100 kNm (10000 kNcm) and H 50 kN across, 50 kNm and 20 kN along the side; ring "R1" oben 6.28 cm².
BerNachEC2Koecher Koecher(const char* seite, const char* dir, const char* schalung)
{
    BerNachEC2Koecher k;
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break the c of "cher" would become part of \xF6. The static_cast is unchecked, so the name
    // must be one for which berQuerCreate returns a berQuerKoecher.
    auto* q = static_cast<berQuerKoecher*>(berQuerCreate("K\xF6"
                                                         "cher"));
    q->LochX = 50;
    q->LochY = 60;
    q->WandbreiteRechts = q->WandbreiteLinks = 20;
    q->WandbreiteVorne = q->WandbreiteHinten = 25;
    q->Einbindetiefe = 60;
    q->Schalung = schalung;
    // The member record takes over q here, so nothing in this function deletes it.
    k.Stab.Querschnitt.reset(q);
    // Strengths are in kN/cm², so 3.0 is the 30 MPa of C30/37 and gives 3.0 / 1.5 = 2.0 as the
    // design value in the hand calculations below.
    k.Stab.Beton.Aendern().fk = 3.0;
    k.Stab.Beton.Aendern().Gamma = 1.5;
    k.Stab.MEd = 10000;
    k.Stab.VEd = 50;
    k.Stab.M2Ed = 5000;
    k.Stab.V2Ed = 20;
    k.Stab.KombinationsTyp = k.Typ = "Grund";
    BewGruppe g;
    g.Material.fk = 50;
    g.Material.Gamma = 1.15;
    // Two bars lie at "oben" with different areas, so that a test can tell which of them the
    // result record keeps: 6.28 means R1, the later one.
    g.Staebe = {Ring("R0", "oben", 1.0), Ring("R1", "oben", 6.28), Ring("R2", "unten", 3.14), Ring("S1", "", 2.0)};
    k.Stab.Bewehrung.Aendern().Gruppen.push_back(g);
    // The side of the socket is passed as the name of the place; together with Dir it decides
    // whether Calc computes anything.
    k.PosName = seite;
    k.Dir = dir;
    return k;
}

bool Enthaelt(const Ttext& t, const char* s)
{
    return std::string(t).find(s) != std::string::npos;
}

}  // namespace

// F_o = 0.5 |g M / t + d H|, F_u = 0.5 |g M / t + e H| with M / t = 100 / 0.6 kN.
TEST(Koecher, WallForcesSmoothAndRough)
{
    struct Fall {
        const char* schalung;
        double oben, unten, zr;
    };
    // Smooth: 0.5 (1.5 * 166.67 + 1.25 * 50) = 156.25 and 0.5 (1.5 * 166.67 + 0.25 * 50) = 131.25.
    // The rough values fit g = 1.2, d = 1.2 and e = 0.2: 0.5 (200 + 60) = 130 and 0.5 (200 + 10) =
    // 105. The lever arm z_r is 70 cm smooth and 76.5 - 10 = 66.5 cm rough.
    const Fall faelle[] = {
        {"glatt", 156.25, 131.25, 90 - 10 - 10},
        {"rau", 130.00, 105.00, 0.85 * 90 - (10 + 10) / 2.0},
    };
    for (const Fall& f : faelle) {
        BerNachEC2Koecher k = Koecher("vorne", "1", f.schalung);
        k.Calc();
        EXPECT_NEAR(k.Koecher.Zug[0].F_vorh, f.oben, zweiStellen) << f.schalung;
        EXPECT_NEAR(k.Koecher.Zug[1].F_vorh, f.unten, zweiStellen) << f.schalung;
        EXPECT_NEAR(k.Koecher.zr, f.zr, zweiStellen) << f.schalung;
        // The third tension force follows from the upper ring force by leverage over the embedment
        // of 60 cm: 156.25 * 60 / 70 = 133.93 kN for the smooth socket.
        EXPECT_NEAR(k.Koecher.Zug[2].F_vorh, f.oben * 60 / f.zr, zweiStellen) << f.schalung;
        // Compared exactly, because the wall shear is the upper ring force itself and not a second
        // calculation of it.
        EXPECT_EQ(k.Koecher.Schub.VEd, k.Koecher.Zug[0].F_vorh) << f.schalung;
    }
}

// Hand calculation (smooth, side "vorne"): z = 50 + 20 + 20 = 90 cm, b_w = 25, theta = atan(90 / 60) = 56.31°;
// EN 1992-1-1 (6.9), (6.6N): nu = 0.6 (1 - 30 / 250) = 0.528, V_Rd,max = 0.528 * 25 * 90 * 2.0 / (0.667 + 1.5)
// = 1096.6 kN; ring: 156.25 / (6.28 * 43.48) = 0.572; wall: F = 1.5 * 50 / 0.6 + 1.25 * 20 = 150 kN on
// 0.2 * 60 x 50 cm: 0.25 / 2.0 = 0.125.
TEST(Koecher, ShearRingAndCompressionAgainstHandCalculation)
{
    BerNachEC2Koecher k = Koecher("vorne", "1", "glatt");
    k.Calc();
    const KoecherErgebnis& r = k.Koecher;
    struct Wert {
        const char* name;
        double ist, soll;
    };
    // The required area is 156.25 / 43.478 = 3.594 cm², and 3.594 / 6.28 gives the 0.5723 above
    // it. The lower compression force uses e = 0.25 in place of d: 1.5 * 50 / 0.6 + 0.25 * 20 =
    // 130 kN.
    const Wert werte[] = {
        {"z", r.Schub.z, 90},
        {"b_w", r.Schub.bw, 25},
        {"theta", r.Schub.theta, 56.31},
        {"V_Rd,max", r.Schub.VRdmax, 1096.62},
        {"A_s,vorh oben (the later bar)", r.Zug[0].As_vorh, 6.28},
        {"u oben", r.Zug[0].Ausnutzung, 0.5723},
        {"A_s,erf oben", r.Zug[0].As_erf, 156.25 / (50 / 1.15)},
        {"F Druck", r.Druck[0].F, 150},
        {"F Druck unten", r.Druck[1].F, 125 + 5},
        {"u Druck", r.Druck[0].Ausnutzung, 0.125},
    };
    for (const Wert& w : werte)
        EXPECT_NEAR(w.ist, w.soll, zweiStellen) << w.name;
    EXPECT_EQ(std::string(r.Zug[0].BewName), "R1");
    EXPECT_EQ(std::string(r.Zug[2].VerlName), "");
    EXPECT_TRUE(k.DurchgefuehrteNachweise["Querschnitt"]);
}

TEST(Koecher, SidesDirectionsAndMissingBars)
{
    struct Fall {
        const char* seite;
        const char* dir;
        bool rechnet;
        double z;
    };
    // The front and back walls answer to direction 1, the right wall to direction 2. Each z is the
    // opening along the wall plus the two walls crossing it: 50 + 20 + 20 = 90 for "hinten", 60 +
    // 25 + 25 = 110 for "rechts".
    const Fall faelle[] = {
        {"vorne", "2", false, 0},
        {"hinten", "1", true, 90},
        {"rechts", "2", true, 25 + 60 + 25},
        {"links", "1", false, 0},
    };
    for (const Fall& f : faelle) {
        BerNachEC2Koecher k = Koecher(f.seite, f.dir, "glatt");
        k.Calc();
        // A utilisation other than 0 stands for a calculation that ran; where side and direction
        // do not match, z stays at its initial 0 as well.
        EXPECT_EQ(k.Koecher.Schub.Ausnutzung != 0, f.rechnet) << f.seite << " " << f.dir;
        EXPECT_EQ(k.Koecher.Schub.z, f.z) << f.seite << " " << f.dir;
    }
    BerNachEC2Koecher k = Koecher("vorne", "1", "glatt");
    // The 7 is an arbitrary mark: preparing a member without bar groups must leave it in place,
    // where a refill would overwrite it.
    k.Koecher.Zug[0].F_vorh = 7;
    k.Stab.Bewehrung.Aendern().Gruppen.clear();
    k.Vorbereitung();
    EXPECT_EQ(k.Koecher.Zug[0].F_vorh, 7) << "without bars the record keeps its values";
}

TEST(Koecher, TablesSwitchesAndOutput)
{
    BerNachEC2Koecher k = Koecher("vorne", "1", "glatt");
    // With no force or moment along the side both compression forces are 0, which is what keeps
    // the T50 tables out although every table is switched on below.
    k.Stab.V2Ed = 0;
    k.Stab.M2Ed = 0;
    k.Calc();
    k.SetAlleTeilnachweise(3);
    const Ttext t = k.ToXML();
    // Order: T51_0, T51_1, T51_2, T52; no compression tables without forces along the side.
    const std::string s(t);
    EXPECT_LT(s.find("<Erg Name='T51_0'"), s.find("<Erg Name='T51_1'"));
    EXPECT_LT(s.find("<Erg Name='T51_2'"), s.find("<Erg Name='T52'"));
    EXPECT_EQ(s.find("T50_"), std::string::npos);
    // The resistance in the formula is 6.28 * 50 / 1.15 = 273.04 kN. Level 3 writes the formula
    // and the bar along with the utilisation; level 1 further down writes the utilisation alone.
    EXPECT_TRUE(
        Enthaelt(t,
                 "<Erg Name='T51_0' Typ='Grund'><Detailstufe>3</Detailstufe><Formel>156.25 / 273.04 =</Formel>"
                 "<AusBewehrungen><Bewehrung Name='R1' VerlName='oben' Typ='Zug' Wahl='nein'><Aserf>3.59</Aserf>"
                 "<As>6.28</As><Test>1</Test></Bewehrung></AusBewehrungen>"));
    EXPECT_TRUE(Enthaelt(t, "<SZ>theta</SZ> = 56.31\xB0; b<T>w</T> = 25.0 cm; z = 90.0 cm; </Info>"));
    EXPECT_TRUE(Enthaelt(t, "<Ausnutzung>0.57</Ausnutzung></Erg>"));

    // Clearing the switches silences the output but keeps the results, so T52 can be switched on
    // again without another Calc. Its value is 156.25 / 1096.62 = 0.14.
    k.ClearTeilnachweise();
    EXPECT_EQ(std::string(k.ToXML()), "");
    Ttext name = "T52";
    k.SetTeilnachweis(1, name);
    EXPECT_EQ(std::string(k.ToXML()),
              "<Erg Name='T52' Typ='Grund'><Detailstufe>1</Detailstufe><Ausnutzung>0.14</Ausnutzung></Erg>");

    XMLParser ziel;
    ASSERT_TRUE(ziel.SetDocument("<Nachweis><Erg Name='T1'/></Nachweis>"));
    ASSERT_TRUE(ziel.FindElement("/Nachweis") && ziel.IntoElement() && ziel.FindElement("Erg"));
    ziel.SavePosition("PosAusgabe");
    k.PosAusgabe(ziel);
    // Inserted before the element at the saved position.
    const std::string dok = ziel.GetDocument();
    const size_t neu =
        dok.find("<Erg Name='T52' Typ='Grund'><Detailstufe>1</Detailstufe><Ausnutzung>0.14</Ausnutzung></Erg>");
    ASSERT_NE(neu, std::string::npos);
    EXPECT_LT(neu, dok.find("<Erg Name='T1'/>"));
}

TEST(Koecher, ATensionTableWithoutForceIsNotWritten)
{
    BerNachEC2Koecher k = Koecher("vorne", "1", "glatt");
    // M and H across the side feed the ring forces, so with both at 0 the upper, the lower and the
    // derived third force vanish together.
    k.Stab.MEd = 0;
    k.Stab.VEd = 0;
    k.Calc();
    k.SetAlleTeilnachweise(3);
    EXPECT_EQ(std::string(k.ToXML()).find("T51_"), std::string::npos);
}

TEST(Koecher, FromXMLReadsTheMemberRecordAndItsRingBars)
{
    XMLParser input, pass;
    ASSERT_TRUE(pass.SetDocument(
        "<mavrost><Nachweise><Zustand Name='Z1'><Nachweis Name='N1' Dir='1' MinMax='Max' Kombination='K1' "
        "Typ='K\xF6"
        "cherfachwerk'/></Zustand></Nachweise>"
        "<Stäbe><Stab Name='S1'><Pos Name='vorne' Nachweise='K\xF6"
        "cher'><Bewehrungen><Bewehrung>"
        "<Eisen Name='R1' VerlName='oben'><As>6.28</As></Eisen><Eisen Name='R2' VerlName='unten'><As>3.14</As></Eisen>"
        "</Bewehrung></Bewehrungen><Seite><Zustand Name='Z1'><Nachweis><Nachweis Name='N1'/></Nachweis></Zustand>"
        "</Seite></Pos></Stab></Stäbe></mavrost>"));
    BerNachEC2Koecher k;
    pass.ResetPosition();
    ASSERT_TRUE(pass.FindElement("/mavrost/Stäbe/Stab"));
    // FromXML is called once at each level on the way down, as each call adds what its element
    // holds. The empty first entry reads the Stab element itself before any descent.
    for (const char* stufe : {"", "Pos", "Seite", "Zustand", "Nachweis", "Nachweis"}) {
        if (*stufe) {
            pass.IntoElement();
            ASSERT_TRUE(pass.FindElement(stufe)) << stufe;
        }
        k.FromXML(input, pass);
    }
    // Variante comes from the Nachweise attribute of the place, whereas NachweisArt comes from the
    // definition N1 under Z1 that the innermost entry refers to by name.
    EXPECT_EQ(std::string(k.Variante),
              "K\xF6"
              "cher");
    EXPECT_EQ(std::string(k.NachweisArt),
              "K\xF6"
              "cherfachwerk");
    ASSERT_EQ(k.Stab.Bewehrung->Gruppen.size(), 1u);
    // Fuellen sorts the bars into the tension rows by their position text, without a Calc: "oben"
    // goes to row 0 and "unten" to row 1.
    k.Koecher.Fuellen(k.Stab, "vorne");
    EXPECT_EQ(k.Koecher.Zug[0].As_vorh, 6.28);
    EXPECT_EQ(std::string(k.Koecher.Zug[1].BewName), "R2");
}
