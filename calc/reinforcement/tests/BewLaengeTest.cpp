// Bar legs: reading and writing the Länge element, chords of arcs, tilt out of the plane.
#include "calc/reinforcement/BewLaenge.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

std::unique_ptr<BewLaenge> Lies(const std::string& text)
{
    CMarkupSTL doc = Element(text);
    std::unique_ptr<BewLaenge> leg = BewLaengeCreate(doc.GetAttribute("Typ").c_str());
    leg->FromXML(doc);
    return leg;
}

B3dPoint Summe(const BewLaenge& leg)
{
    std::vector<B3dPoint> v;
    leg.AppendPunkte3D(v);
    B3dPoint s;
    for (B3dPoint p : v)
        s = s + p;
    return s;
}

}  // namespace

TEST(BewLaenge, ReadingTellsNumbersFromVariablesAndOnlyNeinClearsTragend)
{
    const struct {
        const char* attribute;
        const char* daten;
        bool tragend;
        double laenge;
        const char* variable;
    } faelle[] = {
        {"Tragend='Nein'", "-5", true, -5, ""},
        {"", "100", true, 100, ""},
        {"Tragend='ja'", ".5", true, 0, ".5"},
        {"Tragend='nein'", "+5", false, 0, "+5"},
        // The decimal comma reads as everywhere else in a document.
        {"", "12,5", true, 12.5, ""},
        {"", "lA", true, 0, "lA"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.daten);
        const auto leg = Lies(std::string("<Länge Typ='Gerade' ") + f.attribute + ">" + f.daten + "</Länge>");
        EXPECT_STREQ(leg->TypeName(), "Gerade");
        EXPECT_EQ(leg->Tragend, f.tragend);
        EXPECT_EQ(leg->GetLaenge(), f.laenge);
        EXPECT_STREQ(leg->Variable, f.variable);
    }
    const auto gerade = Lies("<Länge Winkel='12,5' Lagewinkel='90'>1</Länge>");
    EXPECT_EQ(static_cast<const BewGerade&>(*gerade).Winkel, 12.5);
    EXPECT_EQ(gerade->Lagewinkel, 90);
    // Any type but "Bogen" is a straight leg.
    EXPECT_STREQ(Lies("<Länge Typ='bogen'>1</Länge>")->TypeName(), "Gerade");

    // A number is the radius of an arc; a name keeps the radius.
    const auto bogen = Lies("<Länge Typ='Bogen' StartWinkel='-90' DeltaWinkel='180'>10</Länge>");
    const auto& b = static_cast<const BewBogen&>(*bogen);
    EXPECT_EQ(b.Radius, 10);
    EXPECT_EQ(b.StartWinkel, -90);
    EXPECT_EQ(b.DeltaWinkel, 180);
    EXPECT_STREQ(Lies("<Länge Typ='Bogen'>r</Länge>")->Variable, "r");

    EXPECT_THROW(Lies("<Länge Typ='Gerade'/>"), BewLesefehler);
    EXPECT_THROW(Lies("<Länge Typ='Bogen'></Länge>"), BewLesefehler);
}

TEST(BewLaenge, WrittenWithSixDecimalsAndReadBackUnchanged)
{
    BewGerade g;
    g.Tragend = false;
    g.Winkel = 225;
    g.Laenge = 10;
    EXPECT_EQ(std::string(g.ToXML()),
              "<Länge Typ=\"Gerade\" Tragend=\"nein\" Lagewinkel=\"0.000000\" Winkel=\"225.000000\">10.000000</Länge>");
    BewBogen b;
    b.Lagewinkel = 90;
    b.StartWinkel = -90;
    b.DeltaWinkel = 180;
    b.Variable = "r<1";
    const std::string bogen(b.ToXML());
    EXPECT_EQ(bogen,
              "<Länge Typ=\"Bogen\" Tragend=\"ja\" Lagewinkel=\"90.000000\" StartWinkel=\"-90.000000\" "
              "DeltaWinkel=\"180.000000\">r&lt;1</Länge>");
    for (const std::string& text : {std::string(g.ToXML()), bogen})
        EXPECT_EQ(std::string(Lies(text)->ToXML()), text);
}

TEST(BewLaenge, ArcChordsOnePerStartedTwentyDegrees)
{
    const struct {
        double delta;
        std::size_t sehnen;
    } faelle[] = {{0, 1}, {19.9, 1}, {20, 2}, {90, 5}, {-90, 6}, {180, 10}, {-180, 10}, {1e12, 1000}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.delta);
        BewBogen b;
        b.Radius = 10;
        b.DeltaWinkel = f.delta;
        std::vector<B2dPoint> v2;
        std::vector<B3dPoint> v3;
        b.AppendPunkte2D(v2);
        b.AppendPunkte3D(v3);
        EXPECT_EQ(v2.size(), f.sehnen);
        EXPECT_EQ(v3.size(), f.sehnen);
    }
    // The chords of a quarter circle from 0 degrees add up to the chord of the whole arc.
    BewBogen viertel;
    viertel.Radius = 10;
    viertel.DeltaWinkel = 90;
    ExpectPoint(Summe(viertel), -10, 10, 0);
}

TEST(BewLaenge, TiltTurnsStraightLegsAboutYAndArcsAboutX)
{
    BewGerade g;
    g.Laenge = 50;
    g.Lagewinkel = 90;
    ExpectPoint(Summe(g), 0, 0, 50);
    g.Winkel = 90;
    ExpectPoint(Summe(g), 0, 50, 0);
    // The half turn of a corbel loop rises by its diameter.
    BewBogen b;
    b.Radius = 12;
    b.Lagewinkel = 90;
    b.StartWinkel = -90;
    b.DeltaWinkel = 180;
    ExpectPoint(Summe(b), 0, 0, 24);
    EXPECT_NEAR(b.GetLaenge(), 12 * std::numbers::pi, kRechengenauigkeit);
}

TEST(BewLaenge, SettingTheLengthOfAnArcSetsAPositiveSweep)
{
    BewBogen ohneRadius;
    ohneRadius.DeltaWinkel = 30;
    ohneRadius.SetLaenge(50);
    EXPECT_EQ(ohneRadius.DeltaWinkel, 30);
    BewBogen b;
    b.Radius = 10;
    b.DeltaWinkel = -30;
    b.SetLaenge(50);
    EXPECT_NEAR(b.DeltaWinkel, 50.0 / 10 * 180 / std::numbers::pi, kRechengenauigkeit);
    BewGerade g;
    g.SetLaenge(-3);
    EXPECT_EQ(g.GetLaenge(), -3);
}
