// The "Positionen" completion: member positions, support marks, sections of zones and tapers, plate mesh, given forces.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"
#include "calc/statics/plate/PlattenNetz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Pos {
    std::string Name, Typ, AuflagerPos, Nachweis, Querschnitt, RandKnoten;
    double x = 0;
    std::vector<std::string> Seiten;  // "name:Auflager:Querschnitt"
};

std::vector<Pos> Positionen(ErgaenzungsDokument& doc, const char* stab)
{
    std::vector<Pos> alle;
    XMLParser& p = doc.pass;
    p.SavePosition("tmpTest");
    p.RewindToStart();
    if (p.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab) && p.IntoElement())
        while (p.FindElement("Pos")) {
            Pos q;
            q.Name = p.GetAttribute("Name");
            q.Typ = p.GetAttribute("Typ");
            q.AuflagerPos = p.GetAttribute("AuflagerPos");
            q.Nachweis = p.GetAttribute("Nachweis");
            q.Querschnitt = p.GetAttribute("Querschnitt");
            q.RandKnoten = p.GetAttribute("RandKnoten");
            q.x = TextToDouble(p.GetAttribute("x"));
            EXPECT_TRUE(std::isfinite(q.x)) << p.GetAttribute("x");
            EXPECT_EQ(p.GetAttribute("Auflager"), q.AuflagerPos.empty() ? "" : "Ja") << q.Name;
            p.IntoElement();
            while (p.FindElement("Seite"))
                q.Seiten.push_back(p.GetAttribute("Name") + ":" + p.GetAttribute("Auflager") + ":" +
                                   p.GetAttribute("Querschnitt"));
            p.OutOfElement();
            alle.push_back(q);
        }
    p.RestorePosition("tmpTest");
    return alle;
}

const Pos* Bei(const std::vector<Pos>& pos, double x)
{
    for (const Pos& p : pos)
        if (std::fabs(p.x - x) < 1e-6)
            return &p;
    return nullptr;
}

std::string Knoten(const char* name, double x, double z, bool gehalten, const std::string& extra = "",
                   const std::string& querschnitt = "")
{
    return std::string("<Knoten Name='") + name + "' x='" + std::to_string(x) + "' y='0' z='" + std::to_string(z) +
        "'" + (querschnitt.empty() ? "" : " Querschnitt='" + querschnitt + "'") + "><Def><Freiheit Dir='z'><u>" +
        (gehalten ? "1" : "0") + "</u><r>0</r></Freiheit>" + extra + "</Def></Knoten>";
}

// A beam K1 (0) to K2 (L) with section Q1 (h 50), the given extra parts, and "Positionen".
std::string Balken(double L, const std::string& stab = "", const std::string& sonst = "",
                   const std::string& k1extra = "", const std::string& k1querschnitt = "")
{
    return "<Statik Typ='Stab'/><Knoten>" + Knoten("K1", 0, 0, true, k1extra, k1querschnitt) +
        Knoten("K2", L, 0, true) +
        "</Knoten><Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z1'><h>50</h><b>30</b>"
        "</Zustand></Querschnitt><Querschnitt Name='Q2' Typ='Rechteck'><Zustand Name='Z1'><h>80</h><b>30</b>"
        "</Zustand></Querschnitt></Querschnitte><Stäbe Querschnitt='Q1'><Stab Name='S1'><Startknoten>K1"
        "</Startknoten><Endknoten>K2</Endknoten>" +
        stab + "</Stab></Stäbe>" + sonst + "<Ergänzung Typ='Positionen'/>";
}

std::vector<Pos> Lauf(ErgaenzungsDokument& doc)
{
    StatikProtokoll statik;
    EXPECT_EQ(std::string(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf())), "");
    return Positionen(doc, "S1");
}

TEST(Positionen, SimplySupportedBeamOfFiveMetres)
{
    ErgaenzungsDokument doc(Balken(500));
    const std::vector<Pos> pos = Lauf(doc);
    ASSERT_EQ(pos.size(), 29u);
    // Quarter points and six "Sub" positions 125/7 apart in each gap.
    struct Fall {
        std::size_t i;
        double x;
        const char* name;
        const char* typ;
        const char* lage;
    };
    const Fall faelle[] = {
        {0, 0.0, " 0,0", "Main", "Ende"},       {1, 17.857143, "17,9", "Sub", ""}, {2, 35.714286, "35,7", "Sub", ""},
        {7, 125.0, "125,0", "Main", ""},        {14, 250.0, "250,0", "Main", ""},  {21, 375.0, "375,0", "Main", ""},
        {28, 500.0, "500,0", "Main", "Anfang"},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(pos[f.i].x, f.x, 1e-6) << f.i;
        EXPECT_EQ(pos[f.i].Name, f.name) << f.i;
        EXPECT_EQ(pos[f.i].Typ, f.typ) << f.i;
        EXPECT_EQ(pos[f.i].AuflagerPos, f.lage) << f.i;
    }
    EXPECT_EQ(pos.front().RandKnoten, "K1");
    EXPECT_EQ(pos.back().RandKnoten, "K2");
}

TEST(Positionen, SupportWidthMakesAZoneWithItsSection)
{
    ErgaenzungsDokument doc(Balken(500, "", "", "<b Seite='Rechts'>30</b>", "Q2"));
    const std::vector<Pos> pos = Lauf(doc);
    ASSERT_TRUE(Bei(pos, 30));
    EXPECT_EQ(Bei(pos, 30)->AuflagerPos, "Ende");
    EXPECT_EQ(Bei(pos, 0)->AuflagerPos, "Mitte");
    ASSERT_TRUE(Bei(pos, 15));
    EXPECT_EQ(Bei(pos, 15)->AuflagerPos, "Mitte");
    EXPECT_EQ(Bei(pos, 15)->Querschnitt, "Q2");
    // The zone limit holds the zone's section on its left and the member's on its right.
    EXPECT_EQ(Bei(pos, 30)->Seiten, (std::vector<std::string> {"links:Ja:Q2", "rechts::"}));
    EXPECT_EQ(Bei(pos, 0)->Querschnitt, "Q2");
}

// Each end takes the support width on the side of its node that faces the member, along the member: K1 (0, 0) has 40
// to its left and 30 to its right, K2 20 to its left and 50 to its right. Drawn from K2 against x the member starts
// at K2's left side and ends at K1's right side; inclined at cos 0.8 the widths are 20 / 0.8 and 30 / 0.8.
TEST(Positionen, EachEndTakesTheWidthOnTheSideThatFacesTheMember)
{
    struct Fall {
        const char* was;
        double xK2, zK2;
        const char* start;
        const char* ende;
        double anfang, ende_;  // zone lengths at the start and the end
    };
    const Fall faelle[] = {
        {"K1 to K2", 500, 0, "K1", "K2", 30, 20},
        {"K2 to K1", 500, 0, "K2", "K1", 20, 30},
        {"K2 to K1, inclined", 400, 300, "K2", "K1", 25, 37.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ErgaenzungsDokument doc("<Statik Typ='Stab'/><Knoten>" +
                                Knoten("K1", 0, 0, true, "<b Seite='Links'>40</b><b Seite='Rechts'>30</b>") +
                                Knoten("K2", f.xK2, f.zK2, true, "<b Seite='Links'>20</b><b Seite='Rechts'>50</b>") +
                                "</Knoten><Stäbe><Stab Name='S1'><Startknoten>" + f.start +
                                "</Startknoten><Endknoten>" + f.ende +
                                "</Endknoten></Stab></Stäbe><Ergänzung Typ='Positionen'/>");
        const std::vector<Pos> pos = Lauf(doc);
        const double L = 500;
        ASSERT_TRUE(Bei(pos, f.anfang));
        ASSERT_TRUE(Bei(pos, L - f.ende_));
        for (const Pos& p : pos) {
            const char* soll = std::fabs(p.x - f.anfang) < 1e-6 ? "Ende"
                : std::fabs(p.x - (L - f.ende_)) < 1e-6         ? "Anfang"
                : p.x < f.anfang || p.x > L - f.ende_           ? "Mitte"
                                                                : "";
            EXPECT_EQ(p.AuflagerPos, soll) << p.x;
        }
    }
}

TEST(Positionen, MergingLoadsAndShearReduction)
{
    struct Fall {
        const char* name;
        std::string stab, sonst;
        std::vector<double> da, fehlt;
        double L = 500;
    };
    const Fall faelle[] = {
        {"user position near the end", "<Pos Name='P' x='1,5' Nachweis='Biegung'/>", "", {0}, {1.5}},
        {"decimal comma", "<Pos Name='P' x='62,5'/>", "", {62.5}, {}},
        {"point load", "", "<Lasten><Last Stab='S1' Typ='Punkt'><Wert x='240'/></Last></Lasten>", {240}, {}},
        {"point load near a quarter point takes its place",
         "",
         "<Lasten><Last Stab='S1' Typ='Punkt'><Wert x='251'/></Last></Lasten>",
         {251},
         {250}},
        {"point load near the end", "", "<Lasten><Last Stab='S1' Typ='Punkt'><Wert x='1'/></Last></Lasten>", {0}, {1}},
        {"line load on another member",
         "",
         "<Lasten><Last Stab='S2' Typ='Linien'><Wert x='110'/><Wert x='310'/></Last></Lasten>",
         {},
         {110, 310}},
        {"line load",
         "",
         "<Lasten><Last Stab='S1' Typ='Linien'><Wert x='110'/><Wert x='310'/></Last></Lasten>",
         {110, 310},
         {}},
        {"shear reduction",
         "",
         "<Lastfälle><Kombinationen><Zustand><Kombination Querkraftreduktion='Aus'/><Kombination "
         "Querkraftreduktion='Ein'/></Zustand></Kombinationen></Lastfälle>",
         {100, 400},
         {}},
        {"short member: no quarter points", "", "", {0, 15, 30}, {7.5, 22.5}, 30},
        {"member without length", "", "", {0}, {}, 0},
    };
    for (const Fall& f : faelle) {
        ErgaenzungsDokument doc(Balken(f.L, f.stab, f.sonst));
        const std::vector<Pos> pos = Lauf(doc);
        for (double x : f.da)
            EXPECT_TRUE(Bei(pos, x)) << f.name << " " << x;
        for (double x : f.fehlt)
            EXPECT_FALSE(Bei(pos, x)) << f.name << " " << x;
        if (f.L == 0) {
            EXPECT_EQ(pos.size(), 1u) << f.name;
        }
    }
    ErgaenzungsDokument doc(Balken(500, "<Pos Name='P' x='1,5' Nachweis='Biegung'/>"));
    EXPECT_EQ(Bei(Lauf(doc), 0)->Nachweis, "Biegung");
}

TEST(Positionen, TaperedMemberGetsInterpolatedSections)
{
    ErgaenzungsDokument doc(
        "<Statik Typ='Stab'/><Knoten>" + Knoten("K1", 0, 0, true) + Knoten("K2", 400, 0, true) +
        "</Knoten><Querschnitte><Querschnitt Name='A' Typ='Rechteck'><Zustand Name='Z1'><h>30</h><b>20</b>"
        "</Zustand><Anzahl>1</Anzahl></Querschnitt><Querschnitt Name='E' Typ='Rechteck'><Zustand Name='Z1'>"
        "<h>50</h><b>20</b></Zustand></Querschnitt></Querschnitte><Stäbe><Stab Name='S1' Querschnitt='A' "
        "EndQuerschnitt='E'><Startknoten>K1</Startknoten><Endknoten>K2</Endknoten></Stab></Stäbe>"
        "<Ergänzung Typ='Positionen'/>");
    const std::vector<Pos> pos = Lauf(doc);
    const Pos* p = Bei(pos, 100);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Querschnitt.rfind("Qs1p", 0), 0u) << p->Querschnitt;
    const std::string pfad = "/mavrost/Querschnitte/Querschnitt[@Name='" + p->Querschnitt + "']";
    EXPECT_EQ(doc.Attribut(pfad.c_str(), "Typ"), "Rechteck");
    EXPECT_EQ(doc.Attribut(pfad.c_str(), "Bezeichnung"), "tmp");
    doc.pass.RewindToStart();
    ASSERT_TRUE(doc.pass.FindIntoElement(pfad));
    EXPECT_EQ(doc.pass.FindFirstElementData("Anzahl"), "1");
    doc.pass.ResetCurrentPosition();
    ASSERT_TRUE(doc.pass.FindIntoElement("Zustand"));
    EXPECT_EQ(doc.pass.FindFirstElementData("h"), "35");
    EXPECT_EQ(doc.pass.FindFirstElementData("b"), "20");
    EXPECT_EQ(doc.Anzahl("/mavrost/Querschnitte/Querschnitt"), 2 + static_cast<int>(pos.size()));
}

TEST(Positionen, TaperedMemberWithoutLengthKeepsItsStartSection)
{
    ErgaenzungsDokument doc(
        "<Statik Typ='Stab'/><Knoten>" + Knoten("K1", 0, 0, true) +
        "</Knoten><Querschnitte><Querschnitt Name='A' Typ='Rechteck'><Zustand Name='Z1'><h>30</h><b>20</b>"
        "</Zustand></Querschnitt><Querschnitt Name='E' Typ='Rechteck'><Zustand Name='Z1'><h>50</h><b>20</b>"
        "</Zustand></Querschnitt></Querschnitte><Stäbe><Stab Name='S1' Querschnitt='A' EndQuerschnitt='E'>"
        "<Startknoten>K1</Startknoten><Endknoten>K1</Endknoten></Stab></Stäbe><Ergänzung Typ='Positionen'/>");
    const std::vector<Pos> pos = Lauf(doc);
    ASSERT_EQ(pos.size(), 1u);
    doc.pass.RewindToStart();
    ASSERT_TRUE(doc.pass.FindIntoElement("/mavrost/Querschnitte/Querschnitt[@Name='Qs1p1']/Zustand"));
    EXPECT_EQ(doc.pass.FindFirstElementData("h"), "30");
    EXPECT_EQ(doc.Text().find("nan"), std::string::npos);
    EXPECT_EQ(doc.Text().find("inf"), std::string::npos);
}

TEST(Positionen, RetainingWallMarksTheJointAndTheSupportZone)
{
    ErgaenzungsDokument doc(Balken(500, "", "<Plattensystem Art='Stützmauer'/>", "<b Seite='Rechts'>30</b>"));
    const std::vector<Pos> pos = Lauf(doc);
    EXPECT_EQ(Bei(pos, 0)->Nachweis, "Arbeitsfuge");
    EXPECT_EQ(Bei(pos, 15)->Nachweis, "Aus");
    EXPECT_EQ(Bei(pos, 30)->Nachweis, "");
    EXPECT_EQ(pos.back().RandKnoten, "K2");
    EXPECT_EQ(pos.front().RandKnoten, "");
}

TEST(Positionen, OldPositionsAreReplacedOnEveryRun)
{
    ErgaenzungsDokument doc(Balken(500) + "<Ergänzung Typ='Positionen'/>");
    const std::vector<Pos> pos = Lauf(doc);
    EXPECT_EQ(pos.size(), 29u);
}

TEST(Positionen, GivenForcesGetOnePositionAtZero)
{
    ErgaenzungsDokument doc("<Statik Typ='Schnittkraft'/><Stäbe><Stab Name='S1'/><Stab Name='S2'/></Stäbe>"
                            "<Ergänzung Typ='Positionen'/>");
    const std::vector<Pos> pos = Lauf(doc);
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_EQ(pos[0].Name, "0.0");
    EXPECT_EQ(Positionen(doc, "S2").size(), 0u);
}

TEST(Positionen, OtherStaticsWriteNothing)
{
    for (const char* statik : {"<Statik Typ='Grundbau'/>", "<Statik/>", ""}) {
        ErgaenzungsDokument doc(statik +
                                std::string("<Stäbe><Stab Name='S1'><Pos Name='P'/></Stab></Stäbe>"
                                            "<Ergänzung Typ='Positionen'/>"));
        const std::string vorher = doc.Text();
        Lauf(doc);
        EXPECT_EQ(doc.Text(), vorher) << statik;
    }
}

TEST(Positionen, PlateMeshNodesAndMember)
{
    // A 400 x 200 slab: mesh size min(100, max(10, min(50, 40))) = 40.
    ErgaenzungsDokument doc("<Statik Typ='Fem'/><Knoten><Knoten Name='Links' x='0' y='100'/>"
                            "<Knoten Name='Rechts' x='400' y='100'/><Knoten Name='Fuß' x='200' y='0'/>"
                            "<Knoten Name='Kopf' x='200' y='200'/></Knoten><Stäbe/><Ergänzung Typ='Positionen'/>");
    const PlattenNetz netz = getPlatte(doc.pass);
    const int nx = netz.ElementeX(), ny = netz.ElementeY();
    ASSERT_GT(nx, 0);
    ASSERT_GT(ny, 0);
    StatikProtokoll statik;
    EXPECT_EQ(std::string(RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf())), "");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab", "Name"), "S1");
    EXPECT_EQ(doc.Attribut("/mavrost/Stäbe/Stab", "Konstruktionsregel"), "KR1");
    const int alle = doc.Anzahl("/mavrost/Stäbe/Stab/Pos");
    const int rand = doc.Anzahl("/mavrost/Knoten/Knoten") - 4;
    // Every node a position of S1, the boundary ones also nodes of the document.
    EXPECT_EQ(alle, (nx + 1) * (ny + 1));
    EXPECT_EQ(rand, 2 * (nx + ny));
    // The mesh nodes come first, the given edge nodes after them.
    doc.pass.RewindToStart();
    ASSERT_TRUE(doc.pass.FindIntoElement("/mavrost/Knoten"));
    ASSERT_TRUE(doc.pass.FindElement("Knoten"));
    EXPECT_EQ(doc.pass.GetAttribute("Name"), "1/1");
}

}  // namespace

namespace {

TEST(Positionen, PortalFrameColumnsAndBeam)
{
    const std::string breiten = "<b Seite='Links'>25</b><b Seite='Rechts'>25</b>";
    ErgaenzungsDokument doc("<Statik Typ='Stab'/><Knoten>" + Knoten("K1", 0, 0, true, breiten) +
                            Knoten("K2", 0, 300, false, breiten) + Knoten("K3", 600, 300, false, breiten) +
                            Knoten("K4", 600, 0, true, breiten) +
                            "</Knoten><Stäbe><Stab Name='S1'><Startknoten>K1</Startknoten><Endknoten>K2</Endknoten>"
                            "</Stab><Stab Name='S2'><Startknoten>K2</Startknoten><Endknoten>K3</Endknoten></Stab>"
                            "<Stab Name='S3'><Startknoten>K3</Startknoten><Endknoten>K4</Endknoten></Stab></Stäbe>"
                            "<Ergänzung Typ='Positionen'/>");
    StatikProtokoll statik;
    RunErgaenzungen(doc.ablauf, doc.pass, statik.Lauf());
    const std::vector<Pos> stuetze = Positionen(doc, "S1"), riegel = Positionen(doc, "S2"),
                           rechts = Positionen(doc, "S3");
    // The column foot restrained in z is the support; the column head's zone reaches down 25.
    EXPECT_EQ(stuetze.front().AuflagerPos, "Ende");
    EXPECT_EQ(stuetze.front().RandKnoten, "K1");
    EXPECT_TRUE(Bei(stuetze, 275));
    // The beam gets its zones at both heads, unsupported in z.
    EXPECT_TRUE(Bei(riegel, 25));
    EXPECT_TRUE(Bei(riegel, 575));
    EXPECT_EQ(Bei(riegel, 25)->AuflagerPos, "");
    // The column from K3 down to K4 runs at 270 degrees: as vertical as S1, its foot
    // is the support and has no zone.
    EXPECT_EQ(rechts.back().AuflagerPos, "Ende");
    EXPECT_FALSE(Bei(rechts, 275));
    EXPECT_FALSE(Bei(stuetze, 25));
    EXPECT_EQ(rechts.back().RandKnoten, "K4");
    EXPECT_EQ(riegel.front().RandKnoten, "");
}

}  // namespace
