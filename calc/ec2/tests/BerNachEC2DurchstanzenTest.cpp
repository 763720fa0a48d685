// The EC2 check's punching after EN 1992: load split, punching steps and the result group.
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/tests/Durchstanzstuetze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

struct Durchstanzcheck {
    explicit Durchstanzcheck(B1992::Adapter a)
    {
        n.Stab = a;
        n.NachweisArt = "Durchstanzen";
        n.Stab.QuerschnittHoehe = 25;
        n.ErgName = "Ergebnis";
        n.Calc();
        n.SetAlleTeilnachweise(3);
    }
    std::string Text() { return std::string(n.ToXML()); }
    BerNachEC2 n;
};

bool Enthaelt(const std::string& t, const char* teil)
{
    return t.find(teil) != std::string::npos;
}

}  // namespace

TEST(BerNachEC2Durchstanzen, SquareInteriorColumnIsAllPunching)
{
    dstbeispiel::Stuetze s = dstbeispiel::Innenstuetze();
    for (const double r : {8.0, 23.0, 38.0})
        dstbeispiel::Buegelreihe(s.Bewehrung.Gruppen[0], 40, 40, r, 0.785, 1.0);
    Durchstanzcheck c(AlsAdapter(s));
    // no ineffective length: v = 0, the whole 600 kN is punching load, no slab-shear design
    EXPECT_EQ(c.n.Stab.Vertikalkraft, 600);
    EXPECT_EQ(c.n.Stab.V2Ed, 0);
    EXPECT_TRUE(c.n.DurchstanzEN->Aktiv);
    EXPECT_TRUE(c.n.DurchstanzEN->ENErgebnisse);
    EXPECT_TRUE(c.n.DurchgefuehrteNachweise.at("Durchstanzen"));
    EXPECT_NEAR(c.n.DurchstanzEN->Perimeter("1").vRdcs, 0.0948612, 1e-7);
    const std::string t = c.Text();
    for (const char* tabelle : {"T57_1", "T57_2", "T57_6", "T57_7", "T57_8", "T57_9"})
        EXPECT_TRUE(Enthaelt(t, (std::string("<Erg Name='") + tabelle + "' Typ='Ergebnis'>").c_str())) << tabelle;
    EXPECT_FALSE(Enthaelt(t, "<Erg Name='T57_5'"));
}

TEST(BerNachEC2Durchstanzen, TheMemberItselfIsNoColumnPosition)
{
    // The walk visits the member too, without the bars and the load of a position: no punching
    // check there, and no table that would outrank the position's ratios.
    BerNachEC2 n;
    n.Stab = AlsAdapter(dstbeispiel::Innenstuetze());
    n.NachweisArt = "Durchstanzen";
    n.Pfad = "/mavrost/Stäbe/Stab";
    n.ErgName = "Ergebnis";
    n.Calc();
    n.SetAlleTeilnachweise(3);
    EXPECT_FALSE(n.DurchstanzEN->Aktiv);
    EXPECT_EQ(std::string(n.ToXML()), "");
}

TEST(BerNachEC2Durchstanzen, ElongatedColumnSplitsTheLoad)
{
    // 100 x 30, d = 20: reduction 2 x 40 ineffective in front of the long sides, a = 40,
    // area inside u1 = 2 a (bx + by) + pi a²: v = 80 x 40 / 15426.5 = 0.2074
    Durchstanzcheck c(AlsAdapter(dstbeispiel::Innenstuetze("Rechteck", 100, 30)));
    const double v = 80.0 * 40 / (2 * 40 * 130 + std::numbers::pi * 1600);
    EXPECT_NEAR(c.n.Stab.V2Ed, 600 * v, 1e-3);
    EXPECT_NEAR(c.n.Stab.V2EdRed, 600 * v, 1e-3);
    EXPECT_NEAR(c.n.Stab.Vertikalkraft, 600 * (1 - v), 1e-3);
    EXPECT_EQ(c.n.Stab.Reihen->Gesamt.Theta, 45);
    EXPECT_TRUE(c.n.DurchstanzEN->Aktiv);
    EXPECT_NEAR(c.n.DurchstanzEN->VEd, 600 * (1 - v), 1e-3);
    // the link row at "Erster" made for the shear part stays in the map
    EXPECT_EQ(c.n.DurchstanzEN->Rundschnitte.count(Ttext("8.000000")), 1u);
    const std::string t = c.Text();
    EXPECT_TRUE(Enthaelt(t, "<Erg Name='T2'"));
    EXPECT_TRUE(Enthaelt(t, "Die Aufteilung der Belastung in Schub- und Stanzanzeil"));
    EXPECT_TRUE(Enthaelt(t, "<Erg Name='T57_5'"));
}

TEST(BerNachEC2Durchstanzen, LargeRoundColumnIsAllSlabShear)
{
    // D = 80 > 3.5 d: the whole perimeter is ineffective, v = 1, no punching verification
    Durchstanzcheck c(AlsAdapter(dstbeispiel::Innenstuetze("Rund", 80, 80)));
    EXPECT_NEAR(c.n.Stab.V2Ed, 600, 1e-9);
    EXPECT_NEAR(c.n.Stab.Vertikalkraft, 0, 1e-9);
    EXPECT_FALSE(c.n.DurchstanzEN->Aktiv);
    const std::string t = c.Text();
    EXPECT_FALSE(Enthaelt(t, "<Erg Name='T57_5'"));
    EXPECT_FALSE(Enthaelt(t, "<Erg Name='T57_7'"));
    EXPECT_TRUE(Enthaelt(t, "<Erg Name='T57_9'"));
}

TEST(BerNachEC2Durchstanzen, OutlineOfOpeningAndEdges)
{
    BerNachEC2 n;
    DstDaten& d = n.Stab.Ort.Aendern().Durchstanzdaten.front();
    d.Stuetzentyp = "Randstütze in X";
    d.Stuetzenform = "Rechteck";
    d.c1 = d.c2 = 40;
    d.c3 = 20;
    d.c4 = 10;
    d.Winkel = 10;
    const std::string t(n.GrafikPlattendurchbruch());
    // r_out 0 becomes 100: R = 20 + 100 + 20; one step of 10 degrees; then the edge at y = -30
    EXPECT_EQ(t.find("<Rundschnitt><Punktliste><Rand Aggregat='Fest' Typ='Deckendurchbruch'><Punkt x='0.00' "
                     "y='0.00'></Punkt><Punkt x='140.00' y='0.00'></Punkt>"),
              0u);
    EXPECT_NE(t.find("</Rundschnitt><Rundschnitt><Punktliste><Rand Aggregat='Fest' Typ='Deckenrand'><Punkt "
                     "x='-40.00' y='-30.00'></Punkt>"),
              std::string::npos);
    // The check prepared its own copy; the member's record is unchanged.
    EXPECT_EQ(n.Stab.Ort->Durchstanzdaten.front().r_out, 0);
    EXPECT_EQ(n.DstZeilen.front().r_out, 100);
}
