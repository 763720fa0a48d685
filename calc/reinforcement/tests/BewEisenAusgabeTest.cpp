// The per-bar output for a member: segment directions and crossings, the written segments, the section limit.
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A beam along x, 10 m long, section 30 x 50 about its axis.
BewAusgabeStab Balken()
{
    BewAusgabeStab s;
    s.Achse.Stab = "S1";
    s.Achse.Knoten = {{0, 0, 0}, {1000, 0, 0}};
    s.Box = {{0, -15, -25}, {1000, 15, 25}};
    s.Name = "S1";
    return s;
}

std::string Gerade(int laenge)
{
    return "<Länge Typ='Gerade'>" + std::to_string(laenge) + "</Länge>";
}

// An item of straight legs along x, its bars placed along x from 0 to 500 on the beam's axis.
std::string Stab(const char* attribute, const std::string& laengen, int anzahl)
{
    return std::string("<Bewehrung Name='P1' ") + attribute +
        "><Eisen Typ='' Material='B500'><Stab Typ='Längs'><Definition><ds>1.2</ds><As>1.131</As></Definition>"
        "<Biegeform Typ='Frei'>" +
        laengen + "</Biegeform></Stab></Eisen><Verlegung Name='V1' Typ='Einzel'><Stab>S1</Stab><Anzahl>" +
        std::to_string(anzahl) +
        "</Anzahl><Strecke><von><x>0</x><y>0</y><z>0</z></von><bis><x>500</x><y>0</y><z>0</z></bis></Strecke>"
        "</Verlegung></Bewehrung>";
}

Bewehrungsanordnung AufBalken(const std::string& bewehrungen)
{
    Bewehrungsanordnung a = LiesAnordnung(bewehrungen);
    for (Bewehrung& b : a.Bewehrungen)
        for (Besitz<BewVerlegung>& v : b.Verlegungen)
            v->Achse.Knoten = Balken().Achse.Knoten;
    return a;
}

int Anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

}  // namespace

TEST(BewSegment, DirectionCrossingAndCoverAgainstTheBox)
{
    const BewBox box {{0, -15, 0}, {500, 15, 50}};
    const struct {
        const char* fall;
        B3dPoint p1, p2;
        double winkel;
        const char* richtung;
        bool inBox;
        B3dPoint schnitt;
        double deckung;
    } faelle[] = {
        // Crossing the middle of the x range; cover min(50 - 10, 10 - 0) - 0.6 and 15 - 0.6.
        {"x", {0, 0, 10}, {600, 0, 10}, 0, "x", true, {250, 0, 10}, 9.4},
        {"y", {100, -40, 20}, {100, 40, 20}, 0, "y", true, {100, 0, 20}, 14.4},
        // Reported at the middle of the box's z range.
        {"z", {10, 0, -100}, {10, 0, 100}, 0, "z", true, {10, 0, 25}, 14.4},
        {"z aussen", {10, 0, 60}, {10, 0, 100}, 0, "z", false, {10, 0, 25}, 14.4},
        {"x zu kurz", {0, 0, 10}, {200, 0, 10}, 0, "x", false, {250, 0, 10}, 9.4},
        // 45 degrees in plan and an x bar in a member inclined by 30 degrees belong to no direction.
        {"schräg", {0, 0, 10}, {100, 100, 10}, 0, "", false, {0, 0, 10}, 9.4},
        {"geneigt", {0, 0, 10}, {600, 0, 10}, 30, "", false, {0, 0, 10}, 9.4},
        {"geneigt 15", {0, 0, 10}, {600, 0, 10}, 15, "x", true, {250, 0, 10}, 9.4},
    };
    for (const auto& f : faelle) {
        const BewSegment s {f.p1, f.p2, 20, f.p1, f.p1};
        EXPECT_STREQ(s.RichtungText(f.winkel), f.richtung) << f.fall;
        EXPECT_EQ(s.InBox(box, f.winkel), f.inBox) << f.fall;
        const B3dPoint p = s.Schnittpunkt(box, f.winkel);
        SCOPED_TRACE(f.fall);
        ExpectPoint(p, f.schnitt.x, f.schnitt.y, f.schnitt.z);
        EXPECT_NEAR(s.Betondeckung(box, f.winkel, 1.2, true), f.deckung, kRechengenauigkeit);
        // Without faces in y only the distance to the top or bottom face remains: min(50 - z, z) - 0.6.
        EXPECT_NEAR(s.Betondeckung(box, f.winkel, 1.2, false), std::min(50 - p.z, p.z) - 0.6, kRechengenauigkeit);
    }
}

TEST(BewSegment, ALineAlongTheMemberWidensTheBoxOfAShortBar)
{
    // The bar alone ends before the middle; its layout line reaches beyond it.
    const BewSegment s {{0, 0, 10}, {200, 0, 10}, 20, {0, 0, 10}, {500, 0, 10}};
    EXPECT_TRUE(s.InBox({{0, -15, 0}, {500, 15, 50}}, 0));
}

TEST(BewEisenAusgabe, RepeatedDirectionsAreWrittenOnceUntilABreak)
{
    const Bewehrungsanordnung a = AufBalken(Stab("BemForm='Stk'", Gerade(200) + Gerade(200) + Gerade(200), 1));
    const std::string t(a.Bewehrungen[0].EisenSegmenteToXML(Balken()));
    EXPECT_EQ(Anzahl(t, "<Eisen "), 2) << t;
    EXPECT_NE(t.find("<Eisen Dir=\"x\" Nr=\"1\" SegNr=\"0\" Name=\"P1\" VerlName=\"V1\" Darstellung=\"\" "
                     "Material=\"B500\"><Asv>1.131</Asv><ds>1.20</ds>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("SegNr=\"2\""), std::string::npos) << t;
    EXPECT_EQ(t.find("SegNr=\"1\""), std::string::npos) << t;
    // The one bar stands at the middle of its line (250); its first leg reaches x 500 after 250 cm.
    EXPECT_NE(t.find("<Koord><x>500.00</x><y>0.00</y><z>0.00</z></Koord><Länge><vor>250.00</vor><nach>350.00</nach>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("<Winkel><vor l='0.00'>0.00</vor><nach l='400.00'>0.00</nach></Winkel>"), std::string::npos) << t;
    EXPECT_NE(t.find("<Betondeckung>14.40</Betondeckung><CodeFunktion>0</CodeFunktion></Eisen>"), std::string::npos)
        << t;
}

TEST(BewEisenAusgabe, PiecesAreWrittenBarByBarAreasOncePerLayout)
{
    const struct {
        const char* form;
        int eisen;
    } faelle[] = {{"BemForm='Stk'", 3}, {"BemForm='cm2'", 1}, {"BemForm='Stk' Konstruktiv='ja'", 0}, {"", 0}};
    for (const auto& f : faelle) {
        const Bewehrungsanordnung a = AufBalken(Stab(f.form, Gerade(1000), 3));
        EXPECT_EQ(Anzahl(std::string(a.Bewehrungen[0].EisenSegmenteToXML(Balken())), "<Eisen "), f.eisen) << f.form;
    }
    // Per area the three bars give 3 x 1.131 and the crossing lies on the member's axis.
    const std::string t(AufBalken(Stab("BemForm='cm2'", Gerade(1000), 3)).Bewehrungen[0].EisenSegmenteToXML(Balken()));
    EXPECT_NE(t.find("<Eisen Dir=\"x\" SegNr=\"0\" Name=\"P1\" VerlName=\"V1\" Darstellung=\"\" "
                     "Material=\"B500\"><Asv>3.393</Asv>"),
              std::string::npos)
        << t;
}

TEST(BewEisenAusgabe, MoreThan450BarSectionsEndTheOutput)
{
    const std::string kaputt = "Anzahl überschritten";
    const struct {
        const char* fall;
        std::string bewehrungen;
        bool ueberschritten;
        int bloecke;
    } faelle[] = {
        {"450", Stab("BemForm='cm2'", Gerade(1000), 450), false, 1},
        {"451", Stab("BemForm='cm2'", Gerade(1000), 451), true, 0},
        {"449 + 2", Stab("BemForm='cm2'", Gerade(1000), 449) + Stab("BemForm='cm2'", Gerade(1000), 2), true, 0},
        // Detailing bars and items away from the member neither write nor count.
        {"konstruktiv",
         Stab("BemForm='cm2' Konstruktiv='ja'", Gerade(1000), 451) + Stab("BemForm='cm2'", Gerade(1000), 1), false, 1},
        {"ausserhalb",
         Stab("BemForm='cm2'", "<Länge Typ='Gerade' Tragend='nein'>1000</Länge>", 451) +
             Stab("BemForm='cm2'", Gerade(1000), 450),
         false, 1},
    };
    for (const auto& f : faelle) {
        const std::string t(AufBalken(f.bewehrungen).BewehrungenToXML(Balken()));
        if (f.ueberschritten) {
            EXPECT_EQ(t, kaputt) << f.fall;
        } else {
            EXPECT_EQ(t.rfind("<Bewehrungen Name='S1'>", 0), 0u) << f.fall;
            EXPECT_EQ(t.substr(t.size() - 14), "</Bewehrungen>") << f.fall;
            EXPECT_EQ(Anzahl(t, "<Bewehrung>"), f.bloecke) << f.fall;
        }
    }
}

TEST(BewEisenAusgabe, PointsOfALayoutOnAnotherMemberAreMovedIntoTheOutputMember)
{
    Bewehrung b;
    b.Verlegungen.emplace_back(new BewVerlegungEinzel);
    b.Verlegungen[0]->Achse.Knoten = {{100, 0, 0}, {600, 0, 0}};
    BewAusgabeStab s = Balken();
    ExpectPoint(b.TransformiereInStab({50, 1, 2}, s, 0), 150, 1, 2);
    std::vector<B3dPoint> punkte {{150, 1, 2}};
    Bewehrung::DreheUmY(punkte, {100, 0, 0}, 0);
    ExpectPoint(punkte[0], 50, 1, 2);
}

TEST(BewEisenAusgabe, AMeshWritesItsCrossBarsWithTheirAreaPerMetre)
{
    // One sheet 240 wide laid once: its longitudinal bars give the sheet's area across its width.
    const std::string stab = "<Definition><As>1.2</As><ds>0.8</ds><Lagerlänge>500</Lagerlänge></Definition>"
                             "<Biegeform Typ='Frei'>" +
        Gerade(1000) + "</Biegeform>";
    const Bewehrungsanordnung a = AufBalken(
        "<Bewehrung Name='M' BemForm='cm2'><Eisen Typ='Matte'><Stab Typ='Längs'>" + stab + "</Stab><Stab Typ='Quer'>" +
        "<Definition><As>0.283</As><ds>0.6</ds><Lagerlänge>240</Lagerlänge></Definition><Biegeform Typ='Frei'>" +
        Gerade(1000) +
        "</Biegeform></Stab></Eisen><Verlegung Name='V1' Typ='Einzel'><Stab>S1</Stab><Anzahl>1</Anzahl>"
        "</Verlegung></Bewehrung>");
    const std::string t(a.Bewehrungen[0].EisenSegmenteToXML(Balken()));
    EXPECT_EQ(Anzahl(t, "<Eisen "), 2) << t;
    EXPECT_NE(t.find("<Asv>1.200</Asv><ds>0.80</ds>"), std::string::npos) << t;
    // 0.283 / (500 / 100) per metre.
    EXPECT_NE(t.find("<Asv>0.057</Asv><ds>0.60</ds>"), std::string::npos) << t;
}
