// The EC2 steps across the instances of a member, on a check that keeps
// every value the mapping table names.
#include "calc/checkbase/EC2Aggregation.h"
#include "calc/checkbase/tests/PruefNachweis.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

class EC2Probe : public PruefNachweis {
public:
    BerNachweis* Clone() const override { return new EC2Probe(*this); }

    std::array<double, static_cast<std::size_t>(EC2Zahl::Anzahl)> Zahlen {};
    std::array<bool, static_cast<std::size_t>(EC2Schalter::Anzahl)> Schalter {};
    std::array<Ttext, static_cast<std::size_t>(EC2Text::Anzahl)> Texte;
    std::vector<Gurtaufruf> Gurt;
};

EC2Probe* Probe(BerNachweis& n)
{
    return dynamic_cast<EC2Probe*>(&n);
}

template <std::size_t I> double* Zahl(BerNachweis& n)
{
    return Probe(n) ? &Probe(n)->Zahlen[I] : nullptr;
}
template <std::size_t I> bool* Schalter(BerNachweis& n)
{
    return Probe(n) ? &Probe(n)->Schalter[I] : nullptr;
}
template <std::size_t I> Ttext* Text(BerNachweis& n)
{
    return Probe(n) ? &Probe(n)->Texte[I] : nullptr;
}

template <std::size_t... Z, std::size_t... S, std::size_t... T>
EC2Felder Tabelle(std::index_sequence<Z...>, std::index_sequence<S...>, std::index_sequence<T...>)
{
    EC2Felder f;
    ((f.Zahl[Z] = Zahl<Z>), ...);
    ((f.Schalter[S] = Schalter<S>), ...);
    ((f.Text[T] = Text<T>), ...);
    f.SchalterT1 = [](BerNachweis& n) -> int* { return Probe(n) ? &Probe(n)->T1 : nullptr; };
    f.GurtNachweis = [](BerNachweis& n, const Gurtaufruf& a) { Probe(n)->Gurt.push_back(a); };
    return f;
}

const EC2Felder& Felder()
{
    static const EC2Felder f = Tabelle(std::make_index_sequence<static_cast<std::size_t>(EC2Zahl::Anzahl)>(),
                                       std::make_index_sequence<static_cast<std::size_t>(EC2Schalter::Anzahl)>(),
                                       std::make_index_sequence<static_cast<std::size_t>(EC2Text::Anzahl)>());
    return f;
}

struct Aggregation : ::testing::Test {
    Ergebnisliste liste;
    Stabliste staebe {{"S1", {}, {}, {}}};

    EC2Probe& Neu(const char* art, const char* pos, double med, const char* zustand = "GZT")
    {
        auto n = std::make_unique<EC2Probe>();
        n->StabName = "S1";
        n->NachweisName = "Biegung";
        n->NachweisArt = art;
        n->PosName = pos;
        n->ZustandName = zustand;
        n->MinMax = "Max";
        n->Texte[static_cast<std::size_t>(EC2Text::Bauteil)] = "Träger";
        n->Schalter[static_cast<std::size_t>(EC2Schalter::BiegungAktiv)] = true;
        n->Zahlen[static_cast<std::size_t>(EC2Zahl::MEd)] = med;
        n->Zahlen[static_cast<std::size_t>(EC2Zahl::Moment1)] = med;
        liste.push_back(std::move(n));
        return static_cast<EC2Probe&>(*liste.back());
    }
    static void Setze(EC2Probe& n, EC2Zahl w, double v) { n.Zahlen[static_cast<std::size_t>(w)] = v; }
    static double Wert(const EC2Probe& n, EC2Zahl w) { return n.Zahlen[static_cast<std::size_t>(w)]; }
    std::vector<bool> Marken() const
    {
        std::vector<bool> m;
        for (const auto& n : liste)
            m.push_back(n->Gekennzeichnet);
        return m;
    }
};

}  // namespace

TEST_F(Aggregation, BendingMarksTheMembersExtremes)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, double>> instanzen;
        std::vector<bool> marken;
    };
    const Fall faelle[] = {
        {"smallest and largest at two positions", {{"0", -50}, {"300", 80}, {"600", 10}}, {true, true, false}},
        {"both extremes at one position: only the smallest",
         {{"0", -50}, {"0", 80}, {"600", 10}},
         {true, false, false}},
        {"0.009 at both extremes marks nothing", {{"0", -0.009}, {"300", 0.009}}, {false, false}},
        {"0.01 counts, the smallest 0.005 does not", {{"0", 0.01}, {"300", 0.005}}, {true, false}},
    };
    for (const Fall& f : faelle) {
        liste.clear();
        staebe = {{"S1", {}, {}, {}}};
        for (const auto& [pos, med] : f.instanzen)
            Neu("BiegeSchub", pos, med);
        BiegungKennzeichnen(liste, staebe, Felder());
        EXPECT_EQ(Marken(), f.marken) << f.name;
    }
}

TEST_F(Aggregation, AWallStopsTheBendingStepsForTheWholeComponent)
{
    Neu("BiegeSchub", "0", -50);
    Neu("BiegeSchub", "300", 80).Texte[static_cast<std::size_t>(EC2Text::Bauteil)] = "Wand";
    Neu("BiegeSchub", "600", 90);
    BiegungKennzeichnen(liste, staebe, Felder());
    EXPECT_EQ(Marken(), (std::vector<bool> {false, false, false}));
    EXPECT_EQ(staebe[0].Biegung[0].Eintraege.size(), 1u);
}

TEST_F(Aggregation, ASupportedEndMarksTheLargestMomentOfItsEntry)
{
    EC2Probe& ende = Neu("BiegeSchub", "0", 5);
    ende.Schalter[static_cast<std::size_t>(EC2Schalter::EndeGestuetzt)] = true;
    Setze(ende, EC2Zahl::EndeWert, 1);
    Neu("BiegeSchub", "0", 7);
    Neu("BiegeSchub", "300", -40);
    BiegungKennzeichnen(liste, staebe, Felder());
    // The 7 at the supported start, and the member's smallest; its largest is at the same position.
    EXPECT_EQ(Marken(), (std::vector<bool> {false, true, true}));
}

TEST_F(Aggregation, ServiceabilityResultsOfTheGoverningInstanceGoToItsState)
{
    struct Fall {
        double a1, a2, b1, b2;
        double erwartet1, erwartet2;
    };
    // 0.300 against 0.303 count as equal: the smaller second value governs; 0.306 is larger.
    const Fall faelle[] = {
        {0.300, 0.5, 0.303, 0.2, 0.303, 0.2},
        {0.300, 0.2, 0.303, 0.5, 0.300, 0.2},
        {0.300, 0.2, 0.306, 0.5, 0.306, 0.5},
    };
    for (const Fall& f : faelle) {
        liste.clear();
        staebe = {{"S1", {}, {}, {}}};
        EC2Probe& a = Neu("GebtaugKurzzeit", "0", 0);
        EC2Probe& b = Neu("GebtaugKurzzeit", "300", 0);
        EC2Probe& fremd = Neu("GebtaugKurzzeit", "600", 0, "GZG2");
        for (EC2Probe* n : {&a, &b})
            n->Schalter[static_cast<std::size_t>(EC2Schalter::GebtaugGueltig)] = true;
        Setze(a, EC2Zahl::Gebtaug1, f.a1);
        Setze(a, EC2Zahl::Gebtaug2, f.a2);
        Setze(b, EC2Zahl::Gebtaug1, f.b1);
        Setze(b, EC2Zahl::Gebtaug2, f.b2);
        a.Erfuellt = f.erwartet1 != f.a1;
        b.Erfuellt = f.erwartet1 != f.b1;
        GebtaugUebertragen(liste, staebe, Felder());
        for (EC2Probe* n : {&a, &b}) {
            EXPECT_EQ(Wert(*n, EC2Zahl::Gebtaug1), f.erwartet1);
            EXPECT_EQ(Wert(*n, EC2Zahl::Gebtaug2), f.erwartet2);
            EXPECT_FALSE(n->Erfuellt);
        }
        EXPECT_EQ(Wert(fremd, EC2Zahl::Gebtaug1), 0);
    }
}

TEST_F(Aggregation, Z1ValuesGoToTheOtherStatesButNotFromAnAccidentalZ1)
{
    EC2Probe& z1 = Neu("BiegeSchub", "0", 0, "Z1");
    Setze(z1, EC2Zahl::Z1Wert1, 3);
    Setze(z1, EC2Zahl::Z1Wert6, -2);
    EC2Probe& z1b = Neu("BiegeSchub", "0", 0, "Z1");
    Setze(z1b, EC2Zahl::Z1Wert1, -5);
    Setze(z1b, EC2Zahl::Z1Wert6, 1);
    EC2Probe& ausserg = Neu("BiegeSchub", "0", 0, "Z1");
    ausserg.Typ = "Außergewöhnlich";
    Setze(ausserg, EC2Zahl::Z1Wert1, 99);
    EC2Probe& ziel = Neu("BiegeSchub", "0", 0, "GZT");
    Setze(ziel, EC2Zahl::Z1Wert1, 7);
    EC2Probe& andereSeite = Neu("BiegeSchub", "300", 0, "GZT");
    Z1Uebertragen(liste, staebe, Felder());
    // The first source always gives its value, later ones only when larger in magnitude.
    EXPECT_EQ(Wert(ziel, EC2Zahl::Z1Wert1), -5);
    EXPECT_EQ(Wert(ziel, EC2Zahl::Z1Wert6), -2);
    EXPECT_EQ(Wert(andereSeite, EC2Zahl::Z1Wert1), 0);
}

TEST_F(Aggregation, CoverageAddsTheShiftedMomentAndCapsTheFactors)
{
    // One range over three positions with the field maximum 100 at "300".
    // Hand values at "300": s = |0.5 · 50| = 25; J = 100; M = 125 > N = 100, so
    // s = |100 − 100| = 0 and M = 100; r = 90 / 100 = 0.9.
    const std::pair<const char*, double> orte[] = {{"0", 10}, {"300", 100}, {"600", 20}};
    for (const auto& [pos, m] : orte) {
        EC2Probe& n = Neu("BiegeSchub", pos, m);
        Setze(n, EC2Zahl::DeltaFtd, 0.5);
        Setze(n, EC2Zahl::z, 50);
        Setze(n, EC2Zahl::Bemessungsmoment1, 0.9 * m);
        Setze(n, EC2Zahl::Deckungsfaktor, 1.5);
        Setze(n, EC2Zahl::Deckungsfaktor0, 1.2);
        Setze(n, EC2Zahl::Deckungsfaktor1, 1);
        Setze(n, EC2Zahl::Deckungsfaktor2, 2);
    }
    Zugkraftdeckung(liste, staebe, Felder());
    const EC2Probe& feld = static_cast<const EC2Probe&>(*liste[1]);
    EXPECT_DOUBLE_EQ(Wert(feld, EC2Zahl::DeltaMFtd), 0);
    EXPECT_DOUBLE_EQ(Wert(feld, EC2Zahl::Deckungsfaktor), 0.9);
    EXPECT_DOUBLE_EQ(Wert(feld, EC2Zahl::Deckungsfaktor1), 1);  // a factor of 1 stays
    EXPECT_DOUBLE_EQ(Wert(feld, EC2Zahl::Deckungsfaktor2), 0.9);
    // At "0": s = 25, J = 10, M = 35 < N = 100; ΔMFtd = 0.25; r = 9 / 35.
    const EC2Probe& start = static_cast<const EC2Probe&>(*liste[0]);
    EXPECT_DOUBLE_EQ(Wert(start, EC2Zahl::DeltaMFtd), 0.25);
    EXPECT_DOUBLE_EQ(Wert(start, EC2Zahl::Deckungsfaktor), 9.0 / 35.0);
}

TEST_F(Aggregation, TheFlangeStepTakesTheBracketingSectionsOrChangesNothing)
{
    // A marked field instance between two of the same result set.
    const std::pair<double, double> schnitte[] = {{0, 20}, {300, 100}, {600, 40}};
    for (const auto& [x, med] : schnitte) {
        EC2Probe& n = Neu("BiegeSchub", "", med);
        n.ErgName = "Gesamt";
        Setze(n, EC2Zahl::xGlobal, x);
        Setze(n, EC2Zahl::z, 50);
    }
    EC2Probe& q = static_cast<EC2Probe&>(*liste[1]);
    q.Gekennzeichnet = true;
    q.T1 = 2;
    q.Schalter[static_cast<std::size_t>(EC2Schalter::GurtAktiv)] = true;
    GurtNachweise(liste, Felder());
    ASSERT_EQ(q.Gurt.size(), 1u);
    // Backward: sections 0 and 300, chord forces 40 and 200: change 160; forward: 300
    // and 600, 200 and 80: 120. The backward pair governs.
    EXPECT_EQ(q.Gurt[0].MEdB, 20);
    EXPECT_EQ(q.Gurt[0].MEdC, 100);
    EXPECT_DOUBLE_EQ(q.Gurt[0].dF, 160);
    EXPECT_DOUBLE_EQ(q.Gurt[0].dx, 300);

    // Alone in the list no pair brackets a midpoint: change 0, Q against itself.
    liste.erase(liste.begin() + 2);
    liste.erase(liste.begin());
    q.Gurt.clear();
    GurtNachweise(liste, Felder());
    ASSERT_EQ(q.Gurt.size(), 1u);
    EXPECT_EQ(q.Gurt[0].dF, 0);
    EXPECT_EQ(q.Gurt[0].dx, 0);
}

TEST_F(Aggregation, GivenFlangeDataAreUsedDirectly)
{
    EC2Probe& q = Neu("BiegeSchub", "0", 100);
    q.Gekennzeichnet = true;
    q.T1 = 3;
    q.Schalter[static_cast<std::size_t>(EC2Schalter::GurtAktiv)] = true;
    Setze(q, EC2Zahl::z, 40);
    Setze(q, EC2Zahl::GurtDeltaM, -200);
    Setze(q, EC2Zahl::GurtDeltaX, -50);
    Neu("BiegeSchub", "0", 100).T1 = 1;  // not switched on beyond the table
    GurtNachweise(liste, Felder());
    ASSERT_EQ(q.Gurt.size(), 1u);
    EXPECT_DOUBLE_EQ(q.Gurt[0].dF, 500);  // |−200 / 0.4|
    EXPECT_DOUBLE_EQ(q.Gurt[0].dx, 50);
    EXPECT_TRUE(static_cast<EC2Probe&>(*liste[1]).Gurt.empty());
}
