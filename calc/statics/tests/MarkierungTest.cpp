// Zero points, turning points, concentrated loads and middle points.
#include "calc/statics/Markierung.h"
#include "calc/statics/NamensListe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets marks on hand-made envelopes and reads them back as plain texts. The fixture holds a
// selection m, made up of state, combination, quantity and Max or Min, and builds envelopes that
// fit it, so a test normally adds a member, runs one marking function and compares the marks
// position by position. The model is shared by all steps of a test, and the marks stay in it
// between calls.
struct Marken : ::testing::Test {
    NamensListe namen;
    MaxMinModell modell {namen};
    Markierung m;

    void SetUp() override
    {
        m.Zustand = namen.Id("GZT");
        m.Kombination = namen.Id("K1");
        m.Typ = "M";
        m.Dir = "2";
        m.MinMax = "Max";
    }
    // Type, direction, state and combination are copied from m at the time of the call, so a test
    // that changes m has to do it before it builds its sides. The single extreme has one source,
    // whose kind decides whether the marking applies to it.
    SeiteMaxMin Seite(const char* name, double wert, int maxMin = Quelle::Maximum)
    {
        Extremwert e;
        e.Wert = wert;
        e.Quellen.push_back({namen.Id("L1"), maxMin, false, "Gesamt"});
        ErgMaxMin erg {static_cast<const char*>(m.Typ), static_cast<const char*>(m.Dir), {e}};
        KombinationMaxMin k;
        k.Name = m.Kombination;
        k.Ergebnisse.push_back(erg);
        return {name, {{m.Zustand, {k}}}};
    }
    // One member with a position per value, named by its distance.
    void Stab(const std::vector<double>& werte, const std::vector<const char*>& namenDerPos = {})
    {
        // The member is appended, so a test that builds several in turn must clear the model
        // first, as KZ reads only member 0. A list of names must be at least as long as the
        // values.
        StabMaxMin stab;
        stab.Name = "S1";
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const std::string name = namenDerPos.empty() ? std::to_string(100 * i) : namenDerPos[i];
            stab.Positionen.push_back({namen.Id(name.c_str()), false, {Seite("", werte[i])}});
        }
        modell.Staebe.push_back(stab);
    }
    std::vector<std::string> KZ()
    {
        std::vector<std::string> kz;
        for (const PosMaxMin& pos : modell.Staebe.at(0).Positionen)
            kz.emplace_back(pos.Seiten.at(0).Zustaende[0].Kombinationen[0].Ergebnisse[0].Extremwerte[0].KZ);
        return kz;
    }
};

}  // namespace

TEST_F(Marken, ZeroAndTurningPointsAlongAMember)
{
    struct Fall {
        std::vector<double> werte;
        std::vector<int> aus;
        std::vector<std::string> kz;
    };
    // In the third row the sign changes between -1 and 2, and the position behind the change takes
    // the zero mark. The fourth row shows the limit: 0.04 counts as zero, 0.05 no longer does and
    // is marked as an end.
    const Fall faelle[] = {
        {{7}, {}, {"Wendepunkt"}},
        {{0.0, 5.2, 8.0, 5.2, 0.0}, {}, {"Nullpunkt", "", "Wendepunkt", "", "Nullpunkt"}},
        {{-3.0, -1.0, 2.0, 4.0, 1.0}, {}, {"Wendepunkt", "", "Nullpunkt", "Wendepunkt", "Wendepunkt"}},
        {{0.04, 1, 0.05}, {}, {"Nullpunkt", "Wendepunkt", "Wendepunkt"}},
        {{1, 2, 3, 4, 5, 6}, {2, 3}, {"Wendepunkt", "Wendepunkt", "", "", "Wendepunkt", "Wendepunkt"}},
    };
    for (const Fall& f : faelle) {
        modell.Staebe.clear();
        Stab(f.werte);
        // A position switched off gets no mark and splits the member: in the last row its
        // neighbours 2 and 5 are marked like member ends.
        for (int a : f.aus)
            modell.Staebe[0].Positionen[a].NachweisAus = true;
        NullUndWendepunkte(modell, m);
        EXPECT_EQ(KZ(), f.kz) << f.werte.size() << " " << f.werte[0];
    }
}

TEST_F(Marken, ConcentratedLoadBetweenTheSides)
{
    m.Typ = "F";
    m.Dir = "3";
    // The step between the sides is 0.04 in the first pass, too small for a concentrated load, and
    // 0.1 in the second, which marks both sides.
    for (double rechts : {11.96, 11.9}) {
        modell.Staebe.clear();
        Stab({1, 2, 3});
        modell.Staebe[0].Positionen[1].Seiten = {Seite("links", 12.0), Seite("rechts", rechts)};
        NullUndWendepunkte(modell, m);
        for (const SeiteMaxMin& s : modell.Staebe[0].Positionen[1].Seiten)
            EXPECT_EQ(std::string(s.Zustaende[0].Kombinationen[0].Ergebnisse[0].Extremwerte[0].ST),
                      rechts > 11.95 ? "" : "konLast")
                << rechts;
    }
}

TEST_F(Marken, OnlyExtremesOfTheRequestedKindAreMarked)
{
    Stab({7});
    // The extreme stems from a minimum while m asks for Max, so the first run must leave it alone.
    // After the switch to Min the same model gets its mark.
    modell.Staebe[0].Positionen[0].Seiten = {Seite("", 7, Quelle::Minimum)};
    NullUndWendepunkte(modell, m);
    EXPECT_EQ(KZ(), std::vector<std::string> {""});
    m.MinMax = "Min";
    NullUndWendepunkte(modell, m);
    EXPECT_EQ(KZ(), std::vector<std::string> {"Wendepunkt"});
}

TEST_F(Marken, MiddlePointsBetweenMarks)
{
    Stab({0, 1, 2, 3, 4}, {"0", "100", "200", "300", "400"});
    // The marks are set by hand, so the outcome does not depend on the search for zero points.
    SetzeKZ(modell.Staebe[0].Positionen[0], "Nullpunkt", m);
    SetzeKZ(modell.Staebe[0].Positionen[4], "Nullpunkt", m);
    MomentenNullpunkteM2(modell, m);
    EXPECT_EQ(KZ(), (std::vector<std::string> {"Nullpunkt", "", "X0", "", "Nullpunkt"}));
}

TEST_F(Marken, PositionNamesWithADecimalComma)
{
    // Cut off at the comma, "62,5" would read as 62 and lie before the midpoint, so the mark would
    // miss it.
    Stab({0, 1, 2, 3}, {"0", "62,5", "125", "250"});
    SetzeKZ(modell.Staebe[0].Positionen[0], "Nullpunkt", m);
    SetzeKZ(modell.Staebe[0].Positionen[2], "Nullpunkt", m);
    MomentenNullpunkteM2(modell, m);
    // The middle of 0 and 125 is 62.5: the position "62,5" itself.
    EXPECT_EQ(KZ(), (std::vector<std::string> {"Nullpunkt", "X0", "Nullpunkt", ""}));
}

// Positions out of the order of their distances: the first position in the member's order that lies at or beyond a
// midpoint takes the mark, also where a later one lies nearer to it.
TEST_F(Marken, MiddlePointsTakeTheFirstPositionBeyondThemInOrder)
{
    Stab({0, 1, 2, 3, 4, 5}, {"0", "300", "100", "250", "500", "200"});
    SetzeKZ(modell.Staebe[0].Positionen[0], "Nullpunkt", m);
    SetzeKZ(modell.Staebe[0].Positionen[2], "Nullpunkt", m);
    SetzeKZ(modell.Staebe[0].Positionen[4], "Nullpunkt", m);
    // The position "0" is reached by a midpoint as well but keeps its zero mark, and "300" is
    // reached twice and carries one X0.
    MomentenNullpunkteM2(modell, m);
    // Midpoints 0 (the first mark itself), 50 ("300", before "100") and 300 ("300" again).
    EXPECT_EQ(KZ(), (std::vector<std::string> {"Nullpunkt", "X0", "Nullpunkt", "", "Nullpunkt", ""}));
}
