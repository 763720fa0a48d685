// The gravity-wall and foundation force readers: companion combinations, signs, joint, soil factors,
// the resultant at the wall base and the bearing pressures.
#include "calc/ec2/Mauereingabe.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/sections/berQuerCreate.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double rundung = 1e-9;

struct Wert {
    const char* kombination;
    const char* groesse;
    const char* dir;
    double wert;
};

ErgebnisCache Cache(std::initializer_list<Wert> werte)
{
    ErgebnisCache c;
    for (const Wert& w : werte)
        c[std::string(w.kombination) + w.groesse + w.dir + "Max" + "Gesamt"] = {w.wert, 0};
    return c;
}

const char* kDokument = "<mavrost><Böden><Gamma Typ=\"EQU\"><Rh>9</Rh></Gamma>"
                        "<Gamma Typ=\"Grundkombination\"><Rh>1,1</Rh><Re>1.4</Re></Gamma></Böden>"
                        "<Plattensystem><Fuge><Reibungswinkel>0,5</Reibungswinkel><Winkel>3</Winkel></Fuge>"
                        "</Plattensystem><Stab Name=\"S1\"><Pos Name=\"0\"/></Stab></mavrost>";

struct Mauer : ::testing::Test {
    XMLParser input;
    XMLParser pass;
    B1992::Adapter a;
    void SetUp() override
    {
        ASSERT_TRUE(pass.SetDocument(kDokument));
        ASSERT_TRUE(pass.FindElement("/mavrost/Stab/Pos"));
        a.Kombination = "K1";
        a.MinMax = "Max";
        a.KombinationsTyp = "Grundkombination";
        a.Ort.Aendern().Winkel = 90;
        a.Querschnitt.reset(berQuerCreate("Rechteck"));
        a.QuerschnittHoehe = 120;
    }
    void Lesen(const ErgebnisCache& c)
    {
        const int element = pass.GetCurrentIndex();
        GetSchwergewichtsmauerEingabe(input, pass, c, a, "Gesamt");
        EXPECT_EQ(pass.GetCurrentIndex(), element);
    }
};

}  // namespace

TEST_F(Mauer, ReadsFactorsJointAndForcesWithTheWallsSigns)
{
    Lesen(Cache({{"K1-ständig", "F", "3", 48},
                 {"K1-ständig", "F", "1", 12},
                 {"K1-ständig", "M", "2", 800},
                 {"K1", "F", "3", 64.8},
                 {"K1", "F", "1", 16.2},
                 {"K1", "M", "2", 2080},
                 {"K1-OF", "F", "1", -20},
                 {"K1-OF", "F", "3", 60},
                 {"K1-OF-Ep", "F", "3", 7}}));
    EXPECT_EQ(a.Ort->Rh, 1.1);
    EXPECT_EQ(a.Ort->Re, 1.4);
    EXPECT_EQ(a.Ort->Reibungswinkel, 0.5);
    EXPECT_EQ(a.Ort->FugenWinkel, 3);
    const double ist[] = {a.Ort->VG, a.Ort->HG, a.Ort->MG, a.V2EdRed, a.NEd, a.MEd, a.Ort->VPassiv};
    const double soll[] = {48, -12, -800, 64.8, -16.2, -2080, 7};
    for (size_t i = 0; i < std::size(soll); ++i)
        EXPECT_EQ(ist[i], soll[i]) << "value " << i;
    // -OF: H = -20 towards the air side gives 0.5 * -20, turned to the wall's sign.
    EXPECT_EQ(a.Ort->Reibungswiderstand, 10);
    // Without -Ea the row is the combination's own: V 64.8, H -16.2.
    EXPECT_NEAR(a.Ort->Resultierende[0], 90 - std::atan(64.8 / 16.2) * 180 / M_PI, rundung);
    EXPECT_NEAR(a.Ort->Resultierende[1], std::hypot(64.8, 16.2), rundung)
        << "the resultant R, which the sliding check takes";
    EXPECT_EQ(a.Ort->Resultierende[2], 64.8);
    EXPECT_EQ(a.Ort->Resultierende[3], -16.2);
    EXPECT_EQ(a.Ort->Resultierende[4], 0);
}

TEST_F(Mauer, FrictionOfTheCompanionOFByWallAngle)
{
    struct Fall {
        double winkel;
        double H;
        double reibung;
    };
    const double kurz = 3.14159265359 / 180;
    const Fall faelle[] = {
        {90, -20, 10},
        {89.95, -20, 10},  // less than 0.1° from vertical
        {80, -20, -0.5 * (-20 * std::cos(10 * kurz) - 60 * std::sin(10 * kurz))},
        {90, 20, 0},  // towards the soil: no friction resistance
    };
    for (const Fall& f : faelle) {
        a = B1992::Adapter();
        SetUp();
        a.Ort.Aendern().Winkel = f.winkel;
        Lesen(Cache({{"K1-OF", "F", "1", f.H}, {"K1-OF", "F", "3", 60}}));
        EXPECT_NEAR(a.Ort->Reibungswiderstand, f.reibung, rundung) << f.winkel << " " << f.H;
    }
}

TEST_F(Mauer, EarthPressureCompanionGivesTheLoadRow)
{
    Lesen(Cache({{"K1", "F", "3", 64.8},
                 {"K1", "F", "1", 16.2},
                 {"K1-Ea", "F", "1", 30},
                 {"K1-Ea", "F", "3", 100},
                 {"K1-Ea", "F", "2", 40}}));
    EXPECT_EQ(a.Ort->Resultierende[2], 100);
    EXPECT_EQ(a.Ort->Resultierende[3], -30);
    EXPECT_EQ(a.Ort->Resultierende[4], -40);
    EXPECT_NEAR(a.Ort->Resultierende[1], std::hypot(100.0, 50.0), rundung);
}

TEST_F(Mauer, WithoutForcesNoModelAndTheResultantsStay)
{
    a.Ort.Aendern().Resultierende[2] = 5;
    a.Ort.Aendern().VPassiv = 3;
    Lesen(Cache({{"K1-OF-Ep", "F", "3", 7}}));
    EXPECT_EQ(a.Ort->Resultierende[2], 5);
    EXPECT_EQ(a.Ort->VPassiv, 3) << "a second extreme value keeps the passive vertical force";
}

TEST_F(Mauer, MomentOnlyRowIsNegated)
{
    Lesen(Cache({{"K1", "M", "2", 50}}));
    EXPECT_EQ(a.MEd, -50);
    // A row of only a moment has no force resultant.
    EXPECT_EQ(a.Ort->Resultierende[2], 0);
    EXPECT_EQ(a.Ort->Resultierende[0], 0);
}

TEST(Sohldruck, ReadsThePressuresOfStateCheckAndType)
{
    XMLParser pass;
    ASSERT_TRUE(pass.SetDocument("<mavrost><Grundbau><Zustand Name=\"Z0\"/><Zustand Name=\"Z1\"><Nachweis>"
                                 "<Nachweis Name=\"N1\"><Erg Typ=\"Gesamt\"><StatikSohldruck>"
                                 "<maxPressung>250,5</maxPressung><Überstand>40</Überstand>"
                                 "<mittlerePressung>180</mittlerePressung></StatikSohldruck></Erg></Nachweis>"
                                 "</Nachweis></Zustand></Grundbau><Stab/></mavrost>"));
    ASSERT_TRUE(pass.FindElement("/mavrost/Stab"));
    const int element = pass.GetCurrentIndex();
    B1992::Adapter a;
    GetSohldruckErgebnisse(pass, a, "Z1", "N1", "Gesamt");
    EXPECT_EQ(pass.GetCurrentIndex(), element);
    EXPECT_EQ(a.maxPressung, 250.5);
    EXPECT_EQ(a.Ueberstand, 40);
    EXPECT_EQ(a.mittlerePressung, 180);
    B1992::Adapter b;
    b.maxPressung = 1;
    GetSohldruckErgebnisse(pass, b, "Z1", "N1", "Andere");
    EXPECT_EQ(b.maxPressung, 1) << "values not found stay";
}
