// The EC2 check class: reading a beam place, the dispatch by check type, turning a wall and the end anchorage.
#include "calc/ec2/BerNachEC2.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/ec2/Schnittgroessen.h"
#include "calc/ec2/tests/Querschnittsbeispiel.h"
#include "calc/punching/tests/DstPlatte.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr const char* eingabe = R"(<mavrost><Nachweise Name="EC2"><Nachweis Typ="Biegung"/></Nachweise>
<Statik Typ="Stab"/></mavrost>)";

// A simply supported beam 30/50 of C25/30 with 3 bars of 3.14 cm² at 5 cm from the bottom, anchored
// by the 300 cm they run on either side of mid-span.
constexpr const char* traeger = R"(<mavrost>
<Konstruktionsregeln><Konstruktionsregel Name="R1" Typ="Träger"/></Konstruktionsregeln>
<Nachweise><Zustand Name="Kalt"><Nachweis Name="N1" Typ="BiegeSchub" Dir="1" MinMax="Max" Kombination="K1"/></Zustand></Nachweise>
<Lastfälle><Kombinationen><Zustand Name="Kalt"><Kombination Name="K1" Typ="Gruppe B"/></Zustand></Kombinationen></Lastfälle>
<Materialien>
 <Material Name="C25/30" Typ="Beton" Bezeichnung="C25/30" Alpha="0.85" fctm="0.26" Em="3100" fctk005="0.18">
  <Gamma Typ="Gruppe B">1.5</Gamma>
  <Tragsicherheit><Druck fk="2.5" Potenz="2" k="1" EpsFliess="2" EpsGrenz="3.5" Eps0="2"/>
   <Zug fk="0" Potenz="1" k="0" EpsFliess="0" EpsGrenz="0" Vorspannung="0"/></Tragsicherheit></Material>
</Materialien>
<BewMaterialien>
 <Material Name="B550B" Typ="Stahl" Em="20000" Alpha="1"><Gamma Typ="Gruppe B">1.15</Gamma>
  <Tragsicherheit><Druck fk="55" Potenz="1" k="1" EpsFliess="2.39" EpsGrenz="25" Eps0="0"/>
   <Zug fk="55" Potenz="1" k="1" EpsFliess="2.39" EpsGrenz="25" Vorspannung="0"/></Tragsicherheit></Material>
</BewMaterialien>
<Querschnitte><Querschnitt Name="Q1" Typ="Rechteck"><Zustand Name="Kalt"><b>30</b><h>50</h></Zustand></Querschnitt></Querschnitte>
<Knoten><Knoten Name="K1" x="0" z="0"/><Knoten Name="K2" x="600" z="0"/></Knoten>
<Stäbe><Stab Name="S1" Konstruktionsregel="R1" Material="C25/30" Querschnitt="Q1">
 <Startknoten>K1</Startknoten><Endknoten>K2</Endknoten>
 <Pos Name="P1" x="300">
  <Bewehrungen Name="Gesamt"><Bewehrung>
   <Eisen Name="E1" Dir="x" Material="B550B"><Koord><y>-10</y><z>-20</z></Koord><As>3.14</As><Asv>3.14</Asv><ds>2</ds><Länge><vor>300</vor><nach>300</nach></Länge></Eisen>
   <Eisen Name="E1" Dir="x" Material="B550B"><Koord><y>0</y><z>-20</z></Koord><As>3.14</As><Asv>3.14</Asv><ds>2</ds><Länge><vor>300</vor><nach>300</nach></Länge></Eisen>
   <Eisen Name="E1" Dir="x" Material="B550B"><Koord><y>10</y><z>-20</z></Koord><As>3.14</As><Asv>3.14</Asv><ds>2</ds><Länge><vor>300</vor><nach>300</nach></Länge></Eisen>
  </Bewehrung></Bewehrungen>
  <Seite><Zustand Name="Kalt"><Nachweis Name="N1"><Nachweis Name="N1"/></Nachweis></Zustand></Seite>
 </Pos>
</Stab></Stäbe>
</mavrost>)";

// A check whose section is a 30/50 rectangle with the bars of the beam above, under M_Ed = 150 kNm.
BerNachEC2 Rechteckpruefung()
{
    BerNachEC2 n;
    n.Bemessung.Aendern().Beton = querschnitt::Beton(querschnitt::Rechteck(-15, -25, 15, 25));
    n.Stab.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14));
    n.Stab.MEd = 15000;
    n.Stab.QuerschnittHoehe = 50;
    n.Stab.Reihen.Aendern().Gesamt.Theta = 45;
    n.Stab.Beton.Aendern().fctk005 = 0.18;
    n.Stab.Beton.Aendern().Gamma = 1.5;
    return n;
}

// The beam's entry read through the walk's levels, as the check stage reads it; pass stays at the entry.
BerNachEC2 Traegereintrag(XMLParser& input, XMLParser& pass)
{
    EXPECT_TRUE(input.SetDocument(eingabe)) << input.GetError();
    EXPECT_TRUE(pass.SetDocument(traeger)) << pass.GetError();
    BerNachEC2 n;
    EXPECT_TRUE(pass.FindElement("/mavrost/Stäbe/Stab"));
    n.StabName = "S1";
    for (const char* stufe : {"Pos", "Seite", "Zustand", "Nachweis", "Nachweis", ""}) {
        const int element = pass.GetCurrentIndex();
        BerNachEC2 kopie(n);
        kopie.FromXML(input, pass);
        EXPECT_EQ(pass.GetCurrentIndex(), element) << "before " << stufe;
        n = kopie;
        if (!*stufe)
            break;
        pass.IntoElement();
        EXPECT_TRUE(pass.FindElement(stufe)) << stufe;
    }
    return n;
}

}  // namespace

TEST(BerNachEC2, BeamPlaceReadThroughTheWalkIsDesignedAsByHand)
{
    // Hand calculation (EN 1992-1-1 3.1.7 parabola-rectangle, f_cd = 0.85 * 2.5 / 1.5 = 1.41667;
    // f_yd = 55 / 1.15 = 47.826): F_s = 9.42 * 47.826 = 450.52 kN, x = 450.52 / (0.80952 * 30 * 1.41667)
    // = 13.095 cm, z = 45 - 0.41597 x = 39.553 cm, M_Rd = 178.20 kNm; lambda = 178.20 / 150 = 1.1880.
    XMLParser input, pass;
    BerNachEC2 n = Traegereintrag(input, pass);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(std::string(n.NachweisArt), "BiegeSchub");
    EXPECT_FALSE(n.Wahlmodus);

    ErgebnisCache cache;
    cache["K1M2MaxGesamt"] = {15000, 0};
    cache["K1F3MaxGesamt"] = {80, 0};
    n.FromXMLSK(input, pass, cache, "Gesamt");
    EXPECT_EQ(n.Stab.MEd, 15000);
    n.Calc();

    const BemQuerschnitt& q = n.Bemessung.Aendern().Querschnitt;
    EXPECT_EQ(n.DurchgefuehrteNachweise, (ErgebnisMap {{"Querschnitt", true}}));
    EXPECT_TRUE(q.Konvergiert) << q.Fehler.operator const char*();
    EXPECT_DOUBLE_EQ(q.Mx, -150);
    EXPECT_NEAR(q.LastfaktorWiderstand, 1.18797, 0.003);
    EXPECT_NEAR(q.x, 13.095, 0.02);
    EXPECT_NEAR(q.z, 39.553, 0.05);
    EXPECT_EQ(std::string(n.Typ), "Gruppe B");
    EXPECT_EQ(std::string(n.Bemessung->QuerschnittName), "Q1");
}

// The copies of a walk share what their first reading learned, but each input document is asked which
// checks it defines: one that defines no member check reads no place.
TEST(BerNachEC2, EachInputDocumentSaysWhichChecksTheWalkReads)
{
    XMLParser mitStab, ohneStab, pass;
    ASSERT_TRUE(mitStab.SetDocument(eingabe)) << mitStab.GetError();
    ASSERT_TRUE(
        ohneStab.SetDocument("<mavrost><Nachweise Name='EC2'><Nachweis Typ='Erdbeben'/></Nachweise></mavrost>"));
    ASSERT_TRUE(pass.SetDocument(traeger)) << pass.GetError();
    ASSERT_TRUE(pass.FindElement("/mavrost/Stäbe/Stab"));
    BerNachEC2 wurzel;
    wurzel.FromXML(ohneStab, pass);
    const auto eintrag = [&](XMLParser& input) {
        pass.ResetPosition();
        pass.FindElement("/mavrost/Stäbe/Stab");
        BerNachEC2 n(wurzel);
        for (const char* stufe : {"Pos", "Seite", "Zustand", "Nachweis", "Nachweis"}) {
            pass.IntoElement();
            EXPECT_TRUE(pass.FindElement(stufe)) << stufe;
            BerNachEC2 kopie(n);
            kopie.FromXML(input, pass);
            n = kopie;
        }
        return std::string(n.NachweisArt);
    };
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(eintrag(ohneStab), "") << runde;
        EXPECT_EQ(eintrag(mitStab), "BiegeSchub") << runde;
    }
}

TEST(BerNachEC2, CalcRunsThePartialChecksByTypeAndPlace)
{
    struct Fall {
        const char* name;
        const char* stab;
        const char* pos;
        const char* dir;
        const char* bewArt;
        const char* art;
        bool biegung;
        double auflagerbreite;
        ErgebnisMap gruppen;
        bool durchbiegung = false;
        bool erfuellt = true;
    };
    const Fall faelle[] = {
        // A foundation direction without data returns before the old groups are cleared.
        {"foundation y with direction 1", "Fundament", "y-Richtung", "1", "", "BiegeSchub", true, 0, {{"alt", true}}},
        {"foundation x with direction 1",
         "Fundament",
         "x-Richtung",
         "1",
         "",
         "BiegeSchub",
         true,
         0,
         {{"Querschnitt", true}}},
        {"foundation x with direction 2", "Fundament", "x-Richtung", "2", "", "BiegeSchub", true, 0, {{"alt", true}}},
        {"foundation y with direction 2",
         "Fundament",
         "y-Richtung",
         "2",
         "",
         "BiegeSchub",
         true,
         0,
         {{"Querschnitt", true}}},
        {"other member at y with direction 1",
         "S1",
         "y-Richtung",
         "1",
         "",
         "BiegeSchub",
         true,
         0,
         {{"Querschnitt", true}}},
        {"plain wall, bending", "S1", "P1", "1", "keine", "BiegeSchub", true, 0, {}},
        {"plain wall, sliding", "S1", "P1", "1", "keine", "GleitSSGM", true, 0, {{"Schwergewichtsmauer", true}}},
        {"wall check on a reinforced member", "S1", "P1", "1", "", "GleitSSGM", true, 0, {}},
        {"bending switched off", "S1", "P1", "1", "", "BiegeSchub", false, 0, {}},
        {"anchorage without support width", "S1", "P1", "1", "", "Endverankerung", true, 0, {{"Querschnitt", false}}},
        {"anchorage at a support",
         "S1",
         "P1",
         "1",
         "",
         "Endverankerung",
         true,
         20,
         {{"Querschnitt", false}, {"Endverankerung", true}}},
        {"unknown check type", "S1", "P1", "1", "", "Irgendwas", true, 0, {}},
        // A short-term analysis asked for nothing reports failure: the place is not verified.
        {"short term, nothing asked",
         "S1",
         "P1",
         "1",
         "",
         "GebtaugKurzzeit",
         true,
         0,
         {{"Gebrauchstauglichkeit", true}},
         false,
         false},
        {"short term, deflection",
         "S1",
         "P1",
         "1",
         "",
         "GebtaugKurzzeit",
         true,
         0,
         {{"Gebrauchstauglichkeit", true}},
         true,
         true},
        {"geometry", "S1", "P1", "1", "", "Geometrie", true, 0, {{"Geometrie", true}}},
        // Without a section no crack rule is made; the long-term analysis still runs.
        {"long term", "S1", "P1", "1", "", "GebtaugLangzeit", true, 0, {{"Gebrauchstauglichkeit", true}}, true, true},
    };
    for (const Fall& f : faelle) {
        BerNachEC2 n = Rechteckpruefung();
        n.StabName = f.stab;
        n.PosName = f.pos;
        n.Stab.Dir = f.dir;
        n.BewArt = f.bewArt;
        n.NachweisArt = f.art;
        n.Stab.BiegungAktiv = f.biegung;
        n.Stab.Ort.Aendern().AuflagerBreite = f.auflagerbreite;
        n.Stab.DurchbiegungRechnen = f.durchbiegung;
        n.DurchgefuehrteNachweise["alt"] = true;
        n.Calc();
        EXPECT_EQ(n.DurchgefuehrteNachweise, f.gruppen) << f.name;
        EXPECT_EQ(n.Erfuellt, f.erfuellt) << f.name;
        if (std::string(f.art) == "Endverankerung") {
            EXPECT_NEAR(n.Bemessung->Querschnitt.LastfaktorWiderstand, 1.18797, 0.003) << f.name;
        }
    }
}

TEST(BerNachEC2, DreheStabTurnsTheWallForcesKeepingTheirLengths)
{
    struct Fall {
        double winkel;
        double N, V, Rzd, Rxd;
        double sollN, sollV, sollRzd, sollRxd, sollR, sollDelta;
    };
    const double c30 = std::cos(std::numbers::pi / 6), s30 = 0.5;
    const Fall faelle[] = {
        // Within 0.1 degrees of vertical nothing turns; R and delta_s stay as read.
        {90.05, 100, 20, 0, 50, 100, 20, 0, 50, 7, 11},
        // 60 degrees: turned by 30; (0, 50) becomes (25, 43.30), R = 50, delta_s = 90 - 30.
        {60, 100, 0, 0, 50, 100 * c30, -100 * s30, 50 * s30, 50 * c30, 50, 60},
    };
    for (const Fall& f : faelle) {
        BerNachEC2 n;
        n.Stab.Ort.Aendern().Winkel = f.winkel;
        n.Stab.NEd = f.N;
        n.Stab.V2EdRed = f.V;
        n.Stab.Ort.Aendern().HG = 30;
        n.Stab.Ort.Aendern().VG = 40;
        n.Stab.Ort.Aendern().Resultierende[0] = 11;
        n.Stab.Ort.Aendern().Resultierende[1] = 7;
        n.Stab.Ort.Aendern().Resultierende[2] = f.Rzd;
        n.Stab.Ort.Aendern().Resultierende[3] = f.Rxd;
        n.DreheStab();
        const Schwergewichtsmauerdaten& m = *n.Mauer;
        EXPECT_NEAR(m.N, f.sollN, 1e-9) << f.winkel;
        EXPECT_NEAR(m.V, f.sollV, 1e-9) << f.winkel;
        EXPECT_NEAR(m.Rzd, f.sollRzd, 1e-9) << f.winkel;
        EXPECT_NEAR(m.Rxd, f.sollRxd, 1e-9) << f.winkel;
        EXPECT_NEAR(m.R, f.sollR, 1e-9) << f.winkel;
        EXPECT_NEAR(m.deltaS, f.sollDelta, 1e-9) << f.winkel;
        EXPECT_NEAR(std::hypot(m.NG, m.VG), 50, 1e-9) << f.winkel << ": a turn keeps lengths";
    }
}

TEST(BerNachEC2, EndAnchorageLengthsAgainstHandCalculation)
{
    // Two bars ds 2.0 at y = -20 (a = 5 cm from the bottom of h = 50, good bond), 20 apart, cover 3:
    // V_Ed 400, theta 45, M_Ed 0: F_E = 400 * 1 * 0.5 = 200 kN, sigma_sd = 200 / 6.28 = 31.847 kN/cm².
    // EN 1992-1-1 (8.2), (8.3): f_bd = 2.25 * 0.18 / 1.5 = 0.27; l_b,rqd = 2.0 / 4 * 31.847 / 0.27 = 58.976.
    // Direct support 20 cm wide under the 30 cm web, Table 8.2: c_d = min(3, (20 - 2) / 2) = 3, alpha_2 = 1 - 0.15
    // (3 - 2) / 2 = 0.925; p = 400 / (20 * 30) = 6.667 MPa, alpha_5 = 1 - 0.04 p = 0.73333; (8.5): alpha_2 alpha_5
    // = 0.67833 is raised to 0.7, l_bd = 0.7 * 58.976 = 41.283 above l_b,min = 20. Under V_Ed 250: sigma_sd = 125
    // / 6.28 = 19.904, l_b,rqd = 36.860, p = 4.1667 MPa, alpha_5 = 0.83333, l_bd = 0.925 * 0.83333 * 36.860 = 28.413.
    struct Fall {
        const char* name;
        const char* auflager;
        double theta, V;
        double lbrqd, lbd;
    };
    const Fall faelle[] = {
        {"direct", "direkt", 45, 400, 58.976, 41.283},
        {"direct, less pressure", "direkt", 45, 250, 36.860, 28.413},
        // Indirect: no transverse pressure, alpha_5 = 1: 0.925 * 58.976.
        {"indirect", "indirekt", 45, 400, 58.976, 54.553},
        // No strut angle: the force is not computable.
        {"without strut angle", "direkt", 0, 400, 9999, 9999},
    };
    for (const Fall& f : faelle) {
        BerNachEC2 n;
        BewGruppe g = querschnitt::Staebe({{-10, -20}, {10, -20}}, 3.14);
        for (Einzelstab& s : g.Staebe)
            s.Betondeckung = 3;
        n.Stab.Bewehrung.Aendern().Gruppen.push_back(g);
        n.Stab.Ort.Aendern().AuflagerBreite = 20;
        n.Stab.Ort.Aendern().AuflagerArt = f.auflager;
        n.Stab.V2Ed = -f.V;
        auto* steg = new berQuerBalken;
        steg->b = 30;
        steg->h = 50;
        n.Stab.Querschnitt.reset(steg);
        // The horizontal shear F 2 of a plane beam plays no part.
        n.Stab.VEd = 1000;
        n.Stab.Reihen.Aendern().Gesamt.Theta = f.theta;
        n.Stab.QuerschnittHoehe = 50;
        n.Stab.Beton.Aendern().fctk005 = 0.18;
        n.Stab.Beton.Aendern().Gamma = 1.5;
        n.Endverankerung();
        const Endverankerungsdaten& v = *n.Verankerung;
        EXPECT_EQ(v.AsVorh, 6.28) << f.name;
        EXPECT_EQ(v.z, 1.0) << f.name << ": no design, the lever arm stays 1";
        for (const Einzelstab& s : v.Gruppen.Gruppen.at(0).Staebe) {
            EXPECT_NEAR(s.lbrqd, f.lbrqd, 0.002) << f.name;
            EXPECT_NEAR(s.lbd, f.lbd, 0.002) << f.name;
        }
        EXPECT_EQ(n.DurchgefuehrteNachweise, (ErgebnisMap {{"Endverankerung", true}})) << f.name;
        // The member record keeps its own bars.
        EXPECT_EQ(n.Stab.Bewehrung->Gruppen[0].Staebe[0].lbd, 0) << f.name;
    }
}

TEST(BerNachEC2, EndAnchorageAtATorvaxeSlabNeedsTheEdgeNodeOfItsDirection)
{
    struct Fall {
        const char* dir;
        const char* erster;
        const char* zweiter;
        bool gerechnet;
    };
    const Fall faelle[] = {
        {"1", "K1", "", true},  {"1", "", "K2", false},      {"2", "", "K2", true},
        {"2", "K1", "", false}, {"alle", "K1", "K2", false},
    };
    for (const Fall& f : faelle) {
        BerNachEC2 n = Rechteckpruefung();
        n.KonstruktionsregelTyp = "Torvaxe";
        n.Stab.Ort.Aendern().AuflagerBreite = 20;
        n.Stab.Dir = f.dir;
        n.Stab.Ort.Aendern().ErsterKnoten = f.erster;
        n.Stab.Ort.Aendern().ZweiterKnoten = f.zweiter;
        n.Endverankerung();
        EXPECT_EQ(n.DurchgefuehrteNachweise.count("Endverankerung"), f.gerechnet ? 1u : 0u) << f.dir << f.erster;
    }
}

TEST(EC2Bemessung, ForcesTakenOverWithTheirUnitsAndTheShiftForce)
{
    EC2Bemessung b;
    b.SetzeSchnittkraefte(500, 15000, -2000, -300, 150, 100, 20, -80, 40, -70, 30, 90, 45);
    const BemQuerschnitt& q = b.Querschnitt;
    const double ist[] = {q.TEd, q.Mx, q.My,       q.N,        q.Bodenpressung1, q.Bodenpressung2, q.Ueberstand,
                          q.V1,  q.V2, q.V1Strich, q.V2Strich, q.alpha,          q.theta};
    const double soll[] = {5, -150, 20, -300, 0.015, 0.01, 20, 80, 40, 70, 30, 90, 45};
    for (std::size_t i = 0; i < std::size(soll); ++i)
        EXPECT_DOUBLE_EQ(ist[i], soll[i]) << "value " << i;
    // EN 1992-1-1 (6.18) with vertical links: 0.5 (cot 45 - 0) (-80 + 40) = -20.
    EXPECT_NEAR(b.DeltaFtd, -20, 1e-9);
    // Without a link angle, or without a strut angle, the force keeps its value.
    b.SetzeSchnittkraefte(0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 45);
    EXPECT_NEAR(b.DeltaFtd, -20, 1e-9);
    b.SetzeSchnittkraefte(0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 90, 0);
    EXPECT_NEAR(b.DeltaFtd, -20, 1e-9);
}

TEST(EC2Bemessung, ReinforcementModeFollowsTheKindText)
{
    const std::pair<const char*, int> faelle[] = {{"unbewehrt", 1}, {"gering bewehrt", 2}, {"", 0}, {"keine", 0}};
    for (const auto& [art, modus] : faelle) {
        EC2Bemessung b;
        BewGruppen lagen;
        lagen.Gruppen.push_back(querschnitt::Staebe({{0, -20}}, 3.14));
        b.SetzeLagen(lagen, art);
        EXPECT_EQ(b.Querschnitt.Unbewehrt, modus) << art;
        EXPECT_EQ(b.Querschnitt.Bewehrung->Stabanzahl(), 1) << art;
    }
}

TEST(EC2Bemessung, MinimumAreasOfWallsColumnsAndBeams)
{
    struct Fall {
        const char* bauteil;
        double N;
        double Ac;
        double soll;
    };
    const Fall faelle[] = {
        // 0.002 A_c for walls.
        {"Wand", -500, 2000, 4.0},
        // Columns: max(0.13 |N| / f_yd, 0.0026 A_c) = max(0.13 * 1000 / 47.826, 2.34) = 2.718.
        {"Stütze", -1000, 900, 2.7182},
        // No axial force: no column minimum.
        {"Stütze", 0, 900, 0},
    };
    for (const Fall& f : faelle) {
        EC2Bemessung b;
        b.Bauteil = f.bauteil;
        b.Querschnitt.Bewehrung.Aendern().Gruppen.push_back(querschnitt::Staebe({{0, -20}}, 3.14));
        b.Querschnitt.N = f.N;
        b.Querschnitt.Ac = f.Ac;
        EXPECT_NEAR(b.MindestbewehrungStuetze().As, f.soll, 1e-4) << f.bauteil << f.N;
    }
    // Beam rule (9.1N) for the designed rectangle: b_t 30, d 45, f_ctm(25) = 2.565 MPa.
    BerNachEC2 n = Rechteckpruefung();
    n.NachweisArt = "BiegeSchub";
    n.Calc();
    const Mindestflaeche m = n.Bemessung.Aendern().MindestbewehrungBalken();
    EXPECT_NEAR(m.d, 45, 1e-6);
    EXPECT_NEAR(m.bt, 30, 1e-6);
    EXPECT_NEAR(m.fctm, 0.2565, 1e-4);
    EXPECT_NEAR(m.As, std::max(0.26 * m.fctm / 55 * 30 * 45, 0.0013 * 30 * 45), 1e-9);
}

TEST(BerNachEC2, ShearDesignRunsOnlyAwayFromTheSupportSide)
{
    // V_Rd,c of the rectangle (EN 1992-1-1 (6.2a)): k = 1 + sqrt(200 / 450) = 1.667,
    // rho_l = 9.42 / (30 * 45) = 0.00698, 0.12 * 1.667 * (100 * 0.00698 * 25)^(1/3) = 0.5187 MPa: 70.0 kN.
    for (bool auflagerSeite : {false, true}) {
        BerNachEC2 n = Rechteckpruefung();
        n.NachweisArt = "BiegeSchub";
        // The beam's shear F 3 is the record's second shear, the one of its design moment M 2.
        n.Stab.V2Ed = 120;
        n.Stab.V2EdRed = 100;
        n.Stab.AuflagerSeite = auflagerSeite;
        n.Calc();
        const BemQuerschnitt& q = n.Bemessung.Aendern().Querschnitt;
        if (auflagerSeite) {
            for (double v : {q.V1, q.V2, q.V1Strich, q.V2Strich})
                EXPECT_EQ(v, 0);
        } else {
            EXPECT_EQ(q.V2, 120);
            EXPECT_EQ(q.V2Strich, 100);
            EXPECT_NEAR(q.VRdcErgebnis, 70.0, 0.1);
        }
    }
}

// An instance of an entry takes an earlier one's calculation only where its forces are that one's: the same
// result set, another set of a member design from which it read the same forces, or serviceability, which reads
// the whole combination; an instance of another entry (one alike at the same place) only with the same
// definition. What it takes writes what calculating itself would, under its own entry and result set.
TEST(BerNachEC2, InstanceTakesAnEarlierOnesCalculationOnlyWhereItsForcesAreThatOnes)
{
    struct Fall {
        const char* art;
        const char* vorbildArt;
        const char* vorbildSatz;
        const char* vorbildEintrag;
        const char* vorbildMinMax;
        // Added to the model's shear force (kN): -0 differs from 0 to a sign test.
        double vorbildQuerkraft;
        bool nimmt;
    };
    const Fall faelle[] = {
        {"BiegeSchub", "BiegeSchub", "Gesamt", "E", "Max", 0, true},
        {"BiegeSchub", "BiegeSchub", "M2(GZT-QMax)", "E", "Max", 0, true},
        {"BiegeSchub", "BiegeSchub", "M2(GZT-QMax)", "E", "Max", 0.01, false},
        {"BiegeSchub", "BiegeSchub", "M2(GZT-QMax)", "E", "Max", -0.0, false},
        {"Endverankerung", "Endverankerung", "M2(GZT-QMax)", "E", "Max", 0, true},
        {"GebtaugLangzeit", "GebtaugLangzeit", "M2(GZG-QMax)", "E", "Max", 0, true},
        {"GebtaugKurzzeit", "GebtaugLangzeit", "Gesamt", "E", "Max", 0, false},
        {"GebtaugLangzeit", "GebtaugLangzeit", "Gesamt", "Rissbreite", "Max", 0, true},
        {"GebtaugLangzeit", "GebtaugLangzeit", "Gesamt", "Rissbreite", "Min", 0, false},
        {"BiegeSchub", "BiegeSchub", "Gesamt", "BiegeSchubMin", "Min", 0, false},
    };
    for (const Fall& f : faelle) {
        BerNachEC2 vorbild = Rechteckpruefung();
        vorbild.Stab.VEd = std::signbit(f.vorbildQuerkraft) ? -vorbild.Stab.VEd : vorbild.Stab.VEd + f.vorbildQuerkraft;
        vorbild.NachweisArt = f.vorbildArt;
        vorbild.ErgName = f.vorbildSatz;
        vorbild.MaxMin = "1";
        vorbild.NachweisName = f.vorbildEintrag;
        vorbild.Stab.Nachweis = f.vorbildEintrag;
        vorbild.MinMax = f.vorbildMinMax;
        vorbild.Calc();
        BerNachEC2 n = Rechteckpruefung();
        n.NachweisArt = f.art;
        n.ErgName = "Gesamt";
        n.MaxMin = "2";
        n.Stab.Nachweis = "E";
        n.NachweisName = "E";
        n.MinMax = "Max";
        ASSERT_EQ(n.WieBerechnet(vorbild), f.nimmt) << f.art << " " << f.vorbildSatz << " " << f.vorbildEintrag;
        if (!f.nimmt)
            continue;
        BerNachEC2 selbst = Rechteckpruefung();
        selbst.NachweisArt = f.art;
        selbst.ErgName = "Gesamt";
        selbst.Calc();
        EXPECT_EQ(std::string(n.ErgName), "Gesamt");
        EXPECT_EQ(std::string(n.MaxMin), "2");
        EXPECT_EQ(std::string(n.NachweisName), "E");
        EXPECT_EQ(std::string(n.Stab.Nachweis), "E");
        n.SetAlleTeilnachweise(1);
        selbst.SetAlleTeilnachweise(1);
        const std::string text(n.ToXML());
        // The rectangle carries no serviceability input: its tables stay empty there.
        EXPECT_EQ(text.find("<Ausnutzung>") != std::string::npos, f.art == std::string("BiegeSchub")) << f.art;
        EXPECT_EQ(text, std::string(selbst.ToXML())) << f.art;
        EXPECT_EQ(n.DurchgefuehrteNachweise, selbst.DurchgefuehrteNachweise) << f.art;
    }
    // The socket check keeps state of its own class: it calculates.
    BerNachEC2Koecher koecher;
    koecher.NachweisArt = "BiegeSchub";
    EXPECT_FALSE(koecher.WieBerechnet(Rechteckpruefung()));
}

// A result set takes an earlier set's forces of its entry only where reading its own would give it the same:
// the same set, or any set of serviceability, which reads the whole combination; not another set of a member
// design, another kind, nor the socket class, which reads in its own way.
TEST(BerNachEC2, ResultSetTakesAnEarlierSetsForcesOnlyWhereItWouldReadThem)
{
    XMLParser input, pass;
    const BerNachEC2 eintrag = Traegereintrag(input, pass);
    ASSERT_FALSE(HasFailure());
    ErgebnisCache cache;
    cache["K1M2MaxGesamt"] = {15000, 0};
    cache["K1F3MaxGesamt"] = {80, 0};
    cache["K1M2MaxM2(K1-QMax)"] = {12000, 1};
    cache["K1F3MaxM2(K1-QMax)"] = {-60, 0};
    const auto gelesen = [&](const char* art, const char* satz) {
        BerNachEC2 n(eintrag);
        n.NachweisArt = art;
        n.ErgName = satz;
        n.FromXMLSK(input, pass, cache, satz);
        return n;
    };
    struct Fall {
        const char* art;
        const char* vorbildArt;
        const char* vorbildSatz;
        bool nimmt;
    };
    const Fall faelle[] = {
        {"BiegeSchub", "BiegeSchub", "Gesamt", true},
        {"BiegeSchub", "BiegeSchub", "M2(K1-QMax)", false},
        {"Endverankerung", "Endverankerung", "Gesamt", true},
        {"Endverankerung", "Endverankerung", "M2(K1-QMax)", false},
        {"GebtaugLangzeit", "GebtaugLangzeit", "M2(K1-QMax)", true},
        {"GebtaugKurzzeit", "GebtaugLangzeit", "Gesamt", false},
        {"Unbekannt", "Unbekannt", "Gesamt", false},
    };
    for (const Fall& f : faelle) {
        const BerNachEC2 vorbild = gelesen(f.vorbildArt, f.vorbildSatz);
        BerNachEC2 n(eintrag);
        n.NachweisArt = f.art;
        n.ErgName = "Gesamt";
        ASSERT_EQ(n.SchnittgroessenWie(vorbild), f.nimmt) << f.art << " " << f.vorbildSatz;
        if (f.nimmt) {
            EXPECT_TRUE(GleicheSchnittgroessen(n.Stab, gelesen(f.art, "Gesamt").Stab)) << f.art << " " << f.vorbildSatz;
        }
    }
    BerNachEC2Koecher koecher(eintrag);
    koecher.NachweisArt = "BiegeSchub";
    koecher.ErgName = "Gesamt";
    EXPECT_FALSE(koecher.SchnittgroessenWie(gelesen("BiegeSchub", "Gesamt")));
    BerNachEC2 n(eintrag);
    n.NachweisArt = "BiegeSchub";
    n.ErgName = "Gesamt";
    EXPECT_FALSE(n.SchnittgroessenWie(BerNachEC2Koecher(gelesen("BiegeSchub", "Gesamt"))));
}

// The copies of one result set of an entry have their model's rows, one after the other, while the member steps
// leave them alike; a copy of another set or entry, a copy of a copy's object and the socket class have their own.
TEST(BerNachEC2, CopiesOfAResultSetHaveTheirModelsRowsWhileTheMemberStepsLeaveThemAlike)
{
    BerNachEC2 vorbild = Rechteckpruefung();
    vorbild.NachweisArt = "BiegeSchub";
    vorbild.StabName = "S1";
    vorbild.ErgName = "Gesamt";
    vorbild.NachweisName = "E";
    vorbild.Calc();
    vorbild.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 2;
    const auto kopie = [&](const char* satz, const char* eintrag) {
        auto n = std::make_unique<BerNachEC2>(Rechteckpruefung());
        n->NachweisArt = "BiegeSchub";
        n->ErgName = satz;
        n->NachweisName = eintrag;
        EXPECT_TRUE(n->WieBerechnet(vorbild));
        return n;
    };
    const auto erste = kopie("Gesamt", "E");
    const auto zweite = kopie("Gesamt", "E");
    EXPECT_TRUE(erste->ZeilenWie(vorbild));
    EXPECT_TRUE(zweite->ZeilenWie(*erste));
    EXPECT_FALSE(vorbild.ZeilenWie(*erste));
    EXPECT_FALSE(kopie("M2(GZT-QMax)", "E")->ZeilenWie(vorbild));
    BerNachEC2 andererEintrag = Rechteckpruefung();
    andererEintrag.NachweisArt = "BiegeSchub";
    andererEintrag.ErgName = "Gesamt";
    andererEintrag.NachweisName = "F";
    andererEintrag.Kombination = vorbild.Kombination;
    ASSERT_TRUE(andererEintrag.WieBerechnet(vorbild));
    EXPECT_FALSE(andererEintrag.ZeilenWie(vorbild));
    EXPECT_FALSE(BerNachEC2(*erste).ZeilenWie(vorbild));
    EXPECT_FALSE(BerNachEC2Koecher(*erste).ZeilenWie(vorbild));

    const auto zeilen = [](const BerNachEC2& n) {
        std::vector<std::string> z;
        for (const Tabellenausnutzung& t : n.Ausnutzungen())
            z.push_back(std::string(t.Tabelle) + " " + t.d + " " + std::to_string(t.Wert) + " " +
                        std::to_string(t.Auswertung));
        return z;
    };
    EXPECT_FALSE(zeilen(vorbild).empty());
    EXPECT_EQ(zeilen(*erste), zeilen(vorbild));

    // The member steps of a walk with the model and the copies: one given another coverage has rows of its own.
    Ergebnisliste liste;
    liste.push_back(std::make_unique<BerNachEC2>(vorbild));
    const BerNachEC2& model = static_cast<const BerNachEC2&>(*liste.back());
    for (int i = 0; i < 2; ++i) {
        auto n = std::make_unique<BerNachEC2>(Rechteckpruefung());
        n->NachweisArt = "BiegeSchub";
        n->ErgName = "Gesamt";
        n->NachweisName = "E";
        ASSERT_TRUE(n->WieBerechnet(model));
        liste.push_back(std::move(n));
    }
    static_cast<BerNachEC2&>(*liste[2]).Bemessung.Aendern().LambdaFtd += 0.5;
    BerNachEC2().NachBerechnung(liste);
    EXPECT_TRUE(liste[1]->ZeilenWie(*liste[0]));
    EXPECT_FALSE(liste[2]->ZeilenWie(*liste[1]));
}

TEST(EC2Bemessung, PreparationTakesOverTheMemberRecord)
{
    struct Fall {
        const char* bauteil;
        double zulRissbreite;
        bool schnittkraefte;
        double sollRissbreite;
    };
    const Fall faelle[] = {
        {"Träger", 0.03, false, 0.03},
        {"Schnittkraft-Stütze", 0.02, true, 0.02},
        // A crack width of 0 keeps the record's value.
        {"SFAnschluss", 0, true, 0.04},
    };
    for (const Fall& f : faelle) {
        B1992::Adapter a;
        a.Ort.Aendern().KonstruktionsregelTyp = f.bauteil;
        a.Ort.Aendern().zulRissbreite = f.zulRissbreite;
        a.Ort.Aendern().Knicklaenge2 = 400;
        a.Ort.Aendern().Knicklaenge3 = 250;
        a.Ort.Aendern().L = 600;
        a.Ort.Aendern().MaxLaengsbewehrung = 4;
        a.Ort.Aendern().GestuetztKopf = false;
        EC2Bemessung b;
        b.zulRissbreite = 0.04;
        b.Vorbereiten(a);
        EXPECT_EQ(b.Schnittkraefte, f.schnittkraefte) << f.bauteil;
        EXPECT_EQ(b.zulRissbreite, f.sollRissbreite) << f.bauteil;
        EXPECT_EQ(b.Querschnitt.l01, 400) << f.bauteil;
        EXPECT_EQ(b.Querschnitt.l02, 250) << f.bauteil;
        EXPECT_EQ(b.Querschnitt.lImperfektion, 600) << f.bauteil;
        EXPECT_EQ(b.rhoMax, 4) << f.bauteil;
        EXPECT_FALSE(b.Allseitig) << f.bauteil << ": one edge is free";
        EXPECT_EQ(b.Beton->Umriss.Count(), 0) << f.bauteil << ": no section, no concrete part";
    }
}

TEST(EC2Bemessung, SlabStripCarriesItsShearOnlyByTheConcrete)
{
    // Strip h 25, d 20, b 100, a_s 10 cm²/m, C25/30 (EN 1992-1-1 (6.2a)): k = 2.0, rho_l = 0.005,
    // v_Rd,c = 0.12 * 2 * (100 * 0.005 * 25)^(1/3) = 0.5570 MPa, V_Rd,c = 0.5570 * 1000 * 200 = 111.4 kN.
    struct Fall {
        double V;
        bool alt;
        bool traegt;
    };
    // Without links a shear above V_Rd,c is not carried, although the link factor is then 0.
    const Fall faelle[] = {{100, false, true}, {150, false, false}, {100, true, true}, {150, true, false}};
    for (const Fall& f : faelle) {
        EC2Bemessung b;
        b.Beton = querschnitt::Beton(querschnitt::Rechteck(-50, -12.5, 50, 12.5));
        b.Querschnitt.V2 = b.Querschnitt.V2Strich = f.V;
        const bool traegt =
            f.alt ? b.DstStreifenRechnenAlt({"Platte: ", 25, 20, 0, 100, 10}) : b.DstStreifenRechnen(25, 20, 100, 10);
        EXPECT_EQ(traegt, f.traegt) << f.V << f.alt;
        EXPECT_NEAR(b.Querschnitt.VRdcErgebnis, 111.4, 0.1) << f.V << f.alt;
    }
}

TEST(BerNachEC2, DesignWithoutConcreteIsToldAsFehlerAndNotComputable)
{
    BerNachEC2 n = Rechteckpruefung();
    n.Bemessung.Aendern().Beton = BetonTeil();
    n.NachweisArt = "BiegeSchub";
    const Ttext text = StufeAusfuehren([](int) { return std::string(); }, [&] { n.Calc(); });
    EXPECT_EQ(std::string(text), "<Fehler Text=\"Der Querschnitt hat keinen Betonteil.\"/>");
    EXPECT_NEAR(1.0 / n.Bemessung->Querschnitt.LastfaktorWiderstand, 9999, 1e-6);
    EXPECT_EQ(n.DurchgefuehrteNachweise, (ErgebnisMap {{"Querschnitt", true}}));
}

TEST(DurchstanzenAlt, GroupWritesNoNegativeZero)
{
    BerNachEC2 n;
    n.ErgName = "Max";
    DstDaten& d = n.DstZeilen.front();
    d.Art = "Platte";
    d.aus_vRdc = 0.5;
    d.aFaktor = 2;
    d.vEd = -0.0001;
    d.vRdc = 0.07;
    for (int& s : d.Detailstufen)
        s = 2;
    const std::string text(n.GruppenToXML("Durchstanzen_old"));
    EXPECT_NE(text.find("<Formel>2.00d: 0.000 / 0.070 =</Formel>"), std::string::npos) << text;
}

TEST(DurchstanzenAlt, RunsTheNationalMethodOverTheMembersRows)
{
    // An interior slab column 40 x 40, d = 20, C30/37, rho 0.01, V_Ed 500 kN, beta 1.15: one
    // record, v_Ed / v_Rd,c = 0.9373 by hand (EN 1992-1-1 (6.47) with the national C_Rd,c 0.18/1.5).
    BerNachEC2 n;
    n.NachweisArt = "Durchstanzen_old";
    n.Stab.Ort.Aendern().Durchstanzdaten.front() = dstplatte::Platte();
    n.Calc();
    ASSERT_EQ(n.DstZeilen.size(), 1u);
    EXPECT_NEAR(n.DstZeilen[0].aus_vRdc, 0.937271, 1e-6);
    EXPECT_TRUE(n.DurchgefuehrteNachweise.at("Durchstanzen_old"));
    // The member's own record stays as read, for the next run.
    EXPECT_DOUBLE_EQ(n.Stab.Ort->Durchstanzdaten.front().aus_vRdc, 0);

    // With links the concentrated-load row gets the link count of its laid lines (angle 0).
    DstDaten& d = n.Stab.Ort.Aendern().Durchstanzdaten.front();
    d.VEd = d.VEd0 = 800;
    d.Asw = 20;
    d.ds = 1.0;
    d.maxDurchmesserSchub = 2.0;
    n.Calc();
    EXPECT_GT(n.DstZeilen[0].AnzahlStaebe, 0);
    EXPECT_EQ(n.DstZeilen[0].AnzahlGewaehlt, n.DstZeilen[0].AnzahlStaebe);
    // The group writes the national tables of the rows with the check's result name.
    n.ErgName = "Max";
    for (int& s : d.Detailstufen)
        s = 2;
    n.Calc();
    const std::string text(n.GruppenToXML("Durchstanzen_old"));
    for (const char* name : {"'T35'", "'T36'", "'T37'", "'T40'", "'T41'"})
        EXPECT_NE(text.find(std::string("<Erg Name=") + name + " Typ='Max'"), std::string::npos) << name;

    n.Stab.Ort.Aendern().Durchstanzdaten.clear();
    n.Calc();
    EXPECT_EQ(n.DurchgefuehrteNachweise.count("Durchstanzen_old"), 0u);
}
