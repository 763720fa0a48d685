// The envelopes: merging of combination lines, sides, associated values and
// deflections, and a simply supported beam against its closed form.
#include "calc/statics/ErgebnisText.h"
#include "calc/statics/LastKombinationen.h"
#include "calc/statics/MaxMinErgebnis.h"
#include "calc/statics/NamensListe.h"
#include "kernel/heap.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Huelle : ::testing::Test {
    NamensListe namen;
    MaxMinModell modell {namen};
    LFErgebnisse lf;
    KombErgebnisse komb;

    int id(const char* n) { return namen.Id(n); }

    KombWert Kw(const char* linie, double max, double min, int zugehoerige = 0, bool minVariante = false,
                std::vector<LFFaktor> faktoren = {})
    {
        KombWert w;
        w.Zustand = id("GZT");
        w.Kombination = id("K1");
        w.ZugehoerigeWerte = zugehoerige;
        w.MinVariante = minVariante;
        w.LF = id(linie);
        w.Max = max;
        w.Min = min;
        w.FaktorenMax = faktoren;
        w.FaktorenMin = faktoren;
        return w;
    }
    // The candidates stay, to be looked at.
    void Bilde(bool fem = false)
    {
        MaxMinErgebnis builder(namen, fem, true);
        builder.BildeMaxMin(lf, komb, modell);
    }
    // One member, one position, the quantities with one unnamed side each.
    void Position(std::vector<KombPosGroesse> groessen)
    {
        komb.Staebe.push_back({"S1", 0, {{id("0"), std::move(groessen)}}});
    }
    // The value w of load case g in state GZT for a quantity of direction 2 at the side "links".
    PosGroesse LFGroesse(int g, const char* typ, double w)
    {
        return PosGroesse {typ, "2", {{"links", {{id("GZT"), g, "", {w}}}}}};
    }
    // Member S1's position "0" with those load-case values.
    void LFPosition(std::vector<PosGroesse> groessen)
    {
        PosErgebnis pe;
        pe.Name = "0";
        pe.Groessen = std::move(groessen);
        lf.Staebe.push_back({"S1", 0, {pe}});
    }
    const KombinationMaxMin& K(std::size_t seite = 0)
    {
        return modell.Staebe.at(0).Positionen.at(0).Seiten.at(seite).Zustaende.at(0).Kombinationen.at(0);
    }
};

std::vector<double> WerteVon(const ErgMaxMin& erg)
{
    std::vector<double> w;
    for (const Extremwert& e : erg.Extremwerte)
        w.push_back(e.Wert);
    return w;
}

// The source texts and values of the associated values of a quantity, its "Gesamt" values left out.
std::pair<std::vector<std::string>, std::vector<double>> Zugehoerige(const ErgMaxMin& erg, const NamensListe& namen)
{
    std::pair<std::vector<std::string>, std::vector<double>> aus;
    for (const Extremwert& e : erg.Extremwerte)
        if (!(e.Quellen.front().Name == "Gesamt")) {
            aus.first.emplace_back(TypText(e, namen));
            aus.second.push_back(e.Wert);
        }
    return aus;
}

}  // namespace

// Copies share one block, which goes with the last of them, whichever way they were copied, moved or
// assigned; the factors read the same through every copy until then.
TEST(FaktorListe, CopiesShareOneBlockThatGoesWithTheLast)
{
    const long long vorher = Heap.Count(StcHeap::Pool);
    {
        FaktorListe a {{1, 2, 1.35}, {3, 4, 1.5}};
        const long long eine = Heap.Count(StcHeap::Pool);
        EXPECT_GT(eine, vorher);
        FaktorListe b = a;
        FaktorListe c;
        c = b;
        const FaktorListe& selbst = c;
        c = selbst;
        FaktorListe e {{7, 8, 2.0}};
        {
            FaktorListe d = std::move(b);
            EXPECT_TRUE(b.empty());
            e = std::move(d);
        }
        EXPECT_EQ(Heap.Count(StcHeap::Pool), eine);
        a = FaktorListe();
        for (const FaktorListe* l : {&c, &e}) {
            ASSERT_EQ(l->size(), 2u);
            EXPECT_EQ((*l)[1].LF, 3);
            EXPECT_EQ(l->end()[-1].Faktor, 1.5);
            EXPECT_EQ(l->begin(), c.begin());
        }
    }
    EXPECT_EQ(Heap.Count(StcHeap::Pool), vorher);
}

// Values share a factor list only where it holds the same factors bit for bit: a factor of -0 is not 0.
TEST(FaktorListe, EqualOnlyWithTheSameFactorsBitForBit)
{
    const FaktorListe liste {{1, 2, 1.35}, {3, 2, 0.0}};
    struct Fall {
        std::vector<LFFaktor> faktoren;
        bool gleich;
    };
    const Fall faelle[] = {
        {{{1, 2, 1.35}, {3, 2, 0.0}}, true},
        {{{1, 2, 1.35}, {3, 2, -0.0}}, false},
        {{{1, 2, 1.35}, {4, 2, 0.0}}, false},
        {{{1, 2, 1.35}, {3, 5, 0.0}}, false},
        {{{1, 2, 1.35}}, false},
        {{}, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(liste.Gleich(f.faktoren), f.gleich) << f.faktoren.size();
    EXPECT_TRUE(FaktorListe().Gleich({}));
}

// The envelopes, with their sources and factors, lie on the kernel heap: the check instances after them take
// the room they leave there.
TEST(Huellenspeicher, EnvelopesLieOnTheKernelHeap)
{
    const long long vorher = Heap.Count(StcHeap::Pool);
    {
        ErgMaxMin erg;
        for (int i = 0; i < 100; ++i) {
            Extremwert& e = erg.Extremwerte.emplace_back();
            e.Quellen = {{i, Quelle::Maximum, false, "Gesamt"}, {i, Quelle::Minimum, true, "M"}};
            e.Faktoren = FaktorListe {{i, 0, 1.35}, {i + 1, 0, 1.5}};
        }
        const long long belegt = Heap.Count(StcHeap::Pool) - vorher;
        EXPECT_GE(belegt,
                  static_cast<long long>(100 * (sizeof(Extremwert) + 2 * sizeof(Quelle) + 2 * sizeof(LFFaktor))));
    }
    EXPECT_EQ(Heap.Count(StcHeap::Pool), vorher);
}

TEST_F(Huelle, AtANodeALaterLineReplacesOnlyWhenClearlyMoreExtreme)
{
    struct Fall {
        double zweites;
        double max;
        const char* lf;
    };
    for (const Fall& f : {Fall {12.00005, 12.0, "L1"}, Fall {12.5, 12.5, "L2"}}) {
        modell.Knoten.clear();
        komb.Knoten = {{"N1", {{"F", "z", {Kw("L1", 12.0, 0), Kw("L2", f.zweites, 0)}}}}};
        Bilde();
        const ErgMaxMin& erg = modell.Knoten.at(0).Zustaende.at(0).Kombinationen.at(0).Ergebnisse.at(0);
        ASSERT_EQ(erg.Extremwerte.size(), 2u);  // one minimum, one maximum
        EXPECT_EQ(erg.Extremwerte[1].Quellen[0].MaxMin, Quelle::Maximum);
        EXPECT_DOUBLE_EQ(erg.Extremwerte[1].Wert, f.max);
        EXPECT_EQ(erg.Extremwerte[1].Quellen[0].LF, id(f.lf));
    }
}

TEST_F(Huelle, StatesCombinationsAndQuantitiesKeepTheOrderFirstMet)
{
    auto kw = [&](const char* zustand, const char* kombination, const char* linie) {
        KombWert w = Kw(linie, 1, -1);
        w.Zustand = id(zustand);
        w.Kombination = id(kombination);
        return w;
    };
    komb.Knoten = {{"N1",
                    {{"F", "z", {kw("GZT", "K1", "L1"), kw("GZG", "K2", "L1"), kw("GZT", "K2", "L1")}},
                     {"M", "y", {kw("GZG", "K3", "L1"), kw("GZT", "K1", "L2"), kw("GZG", "K2", "L2")}}}}};
    // At a member position each line keeps its candidates: a state and combination met again after another
    // one (and after a new state) take their own quantity again.
    Position({{"F",
               "z",
               {{"", {kw("GZT", "K1", "L1"), kw("GZT", "K2", "L1"), kw("GZG", "K2", "L1"), kw("GZT", "K1", "L2")}}}}});
    Bilde();
    auto gelesen = [&](const HeapVector<ZustandMaxMin>& zustaende) {
        std::vector<std::string> aus;
        for (const ZustandMaxMin& z : zustaende)
            for (const KombinationMaxMin& k : z.Kombinationen) {
                std::ostringstream text;
                text << namen.Name(z.Name) << " " << namen.Name(k.Name) << ":";
                for (const ErgMaxMin& erg : k.Ergebnisse)
                    text << " " << erg.Typ.c_str() << erg.Dir.c_str() << "/" << erg.Kandidaten.size();
                aus.push_back(text.str());
            }
        return aus;
    };
    EXPECT_EQ(gelesen(modell.Knoten.at(0).Zustaende),
              (std::vector<std::string> {"GZT K1: Fz/2 My/2", "GZT K2: Fz/2", "GZG K2: Fz/2 My/2", "GZG K3: My/2"}));
    EXPECT_EQ(gelesen(modell.Staebe.at(0).Positionen.at(0).Seiten.at(0).Zustaende),
              (std::vector<std::string> {"GZT K1: Fz/4", "GZT K2: Fz/2", "GZG K2: Fz/2"}));
}

TEST_F(Huelle, MemberLinesMergeByTheAssociatedValuesSwitch)
{
    struct Fall {
        int zugehoerige;
        std::size_t maximaM, maximaU;
    };
    for (const Fall& f : {Fall {0, 2, 0}, Fall {3, 1, 0}, Fall {1, 1, 2}}) {
        komb = {};
        modell.Staebe.clear();
        Position({{"M", "2", {{"", {Kw("L1", 5, 1, f.zugehoerige), Kw("L2", 7, 2, f.zugehoerige)}}}},
                  {"u", "z", {{"", {Kw("L1", 5, 1, f.zugehoerige), Kw("L2", 7, 2, f.zugehoerige)}}}}});
        Bilde();
        for (const ErgMaxMin& erg : K().Ergebnisse) {
            if (erg.Typ == "d")
                continue;
            std::size_t maxima = 0;
            for (const Kandidat& c : erg.Kandidaten)
                maxima += c.MaxMin == Quelle::Maximum;
            EXPECT_EQ(maxima, erg.Typ == "u" ? (f.zugehoerige == 1 ? f.maximaU : f.maximaM) : f.maximaM)
                << f.zugehoerige << " " << std::string(erg.Typ);
        }
    }
}

TEST_F(Huelle, EqualSidesBecomeOneUnnamedSide)
{
    for (double d : {0.09, 0.1}) {
        komb = {};
        modell.Staebe.clear();
        Position({{"F", "3", {{"links", {Kw("L1", 5, -1, 3)}}, {"rechts", {Kw("L1", 5, -1 - d, 3)}}}}});
        Bilde();
        const PosMaxMin& pos = modell.Staebe.at(0).Positionen.at(0);
        if (d < 0.1) {
            ASSERT_EQ(pos.Seiten.size(), 1u);
            EXPECT_EQ(std::string(pos.Seiten[0].Name), "");
        } else {
            ASSERT_EQ(pos.Seiten.size(), 2u);
            EXPECT_EQ(std::string(pos.Seiten[1].Name), "rechts");
        }
    }
}

TEST(ZugehoerigerWert, FactorsAndValuesMatchInLoadCaseOrder)
{
    const std::vector<LFFaktor> f {{1, 0, 1.35}, {2, 0, 1.5}};
    EXPECT_DOUBLE_EQ(ZugehoerigerWert(9, f, {{9, 1, "", {10}}, {9, 2, "", {4}}}), 19.5);
    EXPECT_DOUBLE_EQ(ZugehoerigerWert(9, f, {{9, 2, "", {4}}, {9, 1, "", {10}}}), 13.5);
    EXPECT_DOUBLE_EQ(ZugehoerigerWert(9, f, {{8, 1, "", {10}}, {9, 1, "", {3, -2}}}), -2.7);
}

TEST_F(Huelle, AssociatedValuesOfTheOtherQuantities)
{
    // Load-case values of one load case "G" at the position, unnamed side.
    const int g = id("G");
    LFPosition({LFGroesse(g, "M", 100), LFGroesse(g, "F", 10), LFGroesse(g, "Fred", 8)});
    const std::vector<LFFaktor> f {{g, 0, 1.5}};
    Position({{"M", "2", {{"", {Kw("L1", 150, 100, 0, false, f), Kw("L1", 150, 100, 0, true, f)}}}},
              {"F", "2", {{"", {Kw("L1", 15, 10, 0, false, f)}}}},
              {"Fred", "2", {{"", {Kw("L1", 12, 8, 0, false, f)}}}}});
    Bilde();
    const KombinationMaxMin& k = K();
    ASSERT_EQ(k.Ergebnisse.size(), 3u);
    // M: 2 Gesamt, then 4 from M (2 variants) and 2 from F, all with factor 1.5;
    // equal ones merge into one entry with their sources.
    const ErgMaxMin& fred = k.Ergebnisse[2];
    ASSERT_FALSE(fred.Extremwerte.empty());
    EXPECT_EQ(std::string(fred.Extremwerte.back().Quellen.back().Name), "F2");
    for (const ErgMaxMin& erg : k.Ergebnisse)
        for (const Extremwert& e : erg.Extremwerte)
            EXPECT_NE(std::string(e.Quellen[0].Name), "Fred2") << "Fred governs no associated value";
    const ErgMaxMin& m = k.Ergebnisse[0];
    ASSERT_EQ(m.Extremwerte.size(), 3u);
    EXPECT_EQ(std::string(m.Extremwerte[2].Quellen[0].Name), "M2");
    EXPECT_DOUBLE_EQ(m.Extremwerte[2].Wert, 150);
    // Every source of the merged entry stays, the second variant marked I.
    ASSERT_EQ(m.Extremwerte[2].Quellen.size(), 6u);
    EXPECT_TRUE(m.Extremwerte[2].Quellen[2].I);
    EXPECT_EQ(std::string(m.Extremwerte[2].Quellen[4].Name), "F2");
}

// A run lets each combination's candidates go once its extremes and their associated values are made: the
// extremes are those a builder that keeps them makes, value for value and source for source.
TEST_F(Huelle, SpentCandidatesGoAndTheExtremesStay)
{
    const int g = id("G");
    LFPosition({LFGroesse(g, "M", 100), LFGroesse(g, "F", 10)});
    const std::vector<LFFaktor> f {{g, 0, 1.5}};
    Position({{"M", "2", {{"", {Kw("L1", 150, 100, 0, false, f), Kw("L2", 90, -40, 0, true, f)}}}},
              {"F", "2", {{"", {Kw("L1", 15, 10, 0, false, f), Kw("L2", 25, 5, 0, false, f)}}}}});
    const auto extreme = [&] {
        std::vector<std::pair<std::vector<std::string>, std::vector<double>>> aus;
        for (const ErgMaxMin& erg : K().Ergebnisse) {
            aus.push_back(Zugehoerige(erg, namen));
            const std::vector<double> werte = WerteVon(erg);
            aus.back().second.insert(aus.back().second.end(), werte.begin(), werte.end());
        }
        return aus;
    };
    Bilde();
    const auto behalten = extreme();
    ASSERT_EQ(behalten.size(), 2u);
    ASSERT_FALSE(behalten[0].first.empty());
    modell.Staebe.clear();
    MaxMinErgebnis(namen, false).BildeMaxMin(lf, komb, modell);
    EXPECT_EQ(extreme(), behalten);
    for (const ErgMaxMin& erg : K().Ergebnisse)
        EXPECT_TRUE(erg.Kandidaten.empty()) << std::string(erg.Typ);
}

TEST_F(Huelle, WithoutMergingEveryAssociatedValueStays)
{
    for (bool fem : {false, true}) {
        komb = {};
        lf = {};
        modell.Staebe.clear();
        const int g = id("G");
        PosErgebnis pe;
        pe.Name = "0";
        pe.Groessen = {{"M", "2", {{"", {{id("GZT"), g, "", {0}}}}}}, {"F", "3", {{"", {{id("GZT"), g, "", {0}}}}}}};
        lf.Staebe.push_back({"S1", 0, {pe}});
        Position({{"M", "2", {{"", {Kw("L1", 0, 0)}}}}, {"F", "3", {{"", {Kw("L1", 0, 0)}}}}});
        Bilde(fem);
        // 2 Gesamt + M2 min, M2 max, F3 min, F3 max: with Fem a minimum and
        // a maximum never merge.
        EXPECT_EQ(K().Ergebnisse[0].Extremwerte.size(), fem ? 4u : 3u) << fem;
    }
}

// A plate position holds two quantities "M 2" (the design moment, then the principal moment), so "M 2" has
// twice as many "Gesamt" values as the others; the instants must still pair across all quantities.
TEST_F(Huelle, EveryQuantityCarriesTheSameAssociatedSets)
{
    const int z = id("GZT"), g = id("G"), q = id("Q");
    auto lfPos = [&](const char* typ, const char* dir, double wg, double wq) {
        return PosGroesse {typ, dir, {{"", {{z, g, "", {wg}}, {z, q, "", {wq}}}}}};
    };
    PosErgebnis pe;
    pe.Name = "0";
    pe.Groessen = {lfPos("M", "x", 10, 20), lfPos("M", "2", 11, 21), lfPos("M", "2", 12, 22), lfPos("F", "3", 1, -2)};
    lf.Staebe.push_back({"S1", 0, {pe}});
    const std::vector<LFFaktor> fMax {{g, 0, 1.35}, {q, 0, 1.5}}, fMin {{g, 0, 1.0}};
    auto kw = [&](double max, double min) {
        KombWert w = Kw("L1", max, min);
        w.FaktorenMax = fMax;
        w.FaktorenMin = fMin;
        return std::vector<KombSeite> {{"", {w}}};
    };
    Position({{"M", "x", kw(43.5, 10)}, {"M", "2", kw(46.35, 11)}, {"M", "2", kw(48.2, 12)}, {"F", "3", kw(1, -1.65)}});
    const std::vector<std::string> saetze {"Mx(L1Min),M2(L1Min),M2(L1Min),F3(L1Min)",
                                           "Mx(L1Max),M2(L1Max),M2(L1Max),F3(L1Max)"};
    struct Soll {
        const char* groesse;
        std::size_t gesamt;
        double min, max;  // the associated values: 1.0 G and 1.35 G + 1.5 Q
    };
    // "M 2" reads the load-case values of its first quantity, the design moment.
    const Soll soll[] = {{"Mx", 2, 10, 43.5}, {"M2", 4, 11, 46.35}, {"F3", 2, 1, -1.65}};
    for (bool fem : {false, true}) {
        modell.Staebe.clear();
        Bilde(fem);
        const KombinationMaxMin& k = K();
        ASSERT_EQ(k.Ergebnisse.size(), std::size(soll));
        for (std::size_t i = 0; i < std::size(soll); ++i) {
            const ErgMaxMin& erg = k.Ergebnisse[i];
            const std::string groesse = std::string(erg.Typ) + std::string(erg.Dir);
            ASSERT_EQ(groesse, soll[i].groesse);
            std::vector<std::string> namen;
            std::vector<double> werte;
            std::size_t gesamt = 0;
            for (const Extremwert& e : erg.Extremwerte) {
                const std::string name(TypText(e, modell.Namen));
                if (name == "Gesamt")
                    ++gesamt;
                else {
                    namen.push_back(name);
                    werte.push_back(e.Wert);
                }
            }
            EXPECT_EQ(gesamt, soll[i].gesamt) << groesse << " fem " << fem;
            EXPECT_EQ(namen, saetze) << groesse << " fem " << fem;
            ASSERT_EQ(werte.size(), 2u) << groesse;
            EXPECT_NEAR(werte[0], soll[i].min, 1e-9) << groesse;
            EXPECT_NEAR(werte[1], soll[i].max, 1e-9) << groesse;
        }
    }
}

// One load case G with M = 0 and F = 1 at the position: each line's associated values are its factor
// times (0, 1), so the instants of lines whose factors lie within 1e-10 of each other coincide in every
// quantity. An instant takes only later ones equal to itself, in line order: L2 is equal to L1 and to L3,
// L3 not to L1, and L2 goes to L1, so L3 stays an instant of its own.
TEST_F(Huelle, EqualAssociatedSetsGoToTheFirstInstantEqualToThem)
{
    const int g = id("G");
    lf.Staebe.push_back(
        {"S1",
         0,
         {{"0", {{"M", "2", {{"", {{id("GZT"), g, "", {0}}}}}}, {"F", "3", {{"", {{id("GZT"), g, "", {1}}}}}}}}}});
    const char* const linien[] = {"L1", "L2", "L3", "L4"};
    const double faktoren[] = {1 + 1.2e-10, 1 + 5e-11, 1, 2};
    std::vector<KombWert> m;
    std::vector<KombWert> f;
    for (int i = 0; i < 4; ++i) {
        m.push_back(Kw(linien[i], 0, 0, 0, false, {{g, 0, faktoren[i]}}));
        f.push_back(Kw(linien[i], faktoren[i], faktoren[i], 0, false, {{g, 0, faktoren[i]}}));
    }
    Position({{"M", "2", {{"", m}}}, {"F", "3", {{"", f}}}});
    Bilde();
    const std::vector<std::string>
        soll {"M2(L1Min),M2(L1Max),M2(L2Min),M2(L2Max),F3(L1Min),F3(L1Max),F3(L2Min),F3(L2Max)",
              "M2(L3Min),M2(L3Max),F3(L3Min),F3(L3Max)", "M2(L4Min),M2(L4Max),F3(L4Min),F3(L4Max)"};
    for (const ErgMaxMin& erg : K().Ergebnisse) {
        const auto [saetze, werte] = Zugehoerige(erg, namen);
        EXPECT_EQ(saetze, soll) << std::string(erg.Typ);
        if (erg.Typ == "F") {
            EXPECT_EQ(werte, (std::vector<double> {1 + 1.2e-10, 1, 2}));
        }
    }
}

TEST(Durchbiegung, PerpendicularToAHorizontalMember)
{
    // Angle 0: the first normal points to -z.
    struct Fall {
        double ux, uz, senkrecht;
    };
    for (const Fall& f : {Fall {0, -2, 2}, Fall {0, 3, -3}}) {
        NamensListe namen;
        MaxMinModell modell(namen);
        const int g = namen.Id("G");
        const int z = namen.Id("GZT");
        LFErgebnisse lf;
        PosErgebnis pe;
        pe.Name = "0";
        pe.Groessen = {{"u", "x", {{"", {{z, g, "", {f.ux}}}}}}, {"u", "z", {{"", {{z, g, "", {f.uz}}}}}}};
        lf.Staebe.push_back({"S1", 0, {pe}});
        KombErgebnisse komb;
        auto kw = [&](double w) {
            KombWert k;
            k.Zustand = z;
            k.Kombination = namen.Id("K1");
            k.ZugehoerigeWerte = 1;
            k.LF = namen.Id("L1");
            k.Max = k.Min = w;
            k.FaktorenMax = k.FaktorenMin = {{g, 0, 1}};
            return k;
        };
        komb.Staebe.push_back(
            {"S1", 0, {{namen.Id("0"), {{"u", "x", {{"", {kw(f.ux)}}}}, {"u", "z", {{"", {kw(f.uz)}}}}}}}});
        MaxMinErgebnis(namen, false).BildeMaxMin(lf, komb, modell);
        const KombinationMaxMin& k = modell.Staebe[0].Positionen[0].Seiten[0].Zustaende[0].Kombinationen[0];
        EXPECT_NEAR(k.Durchbiegung1.Wert, f.senkrecht, 1e-9);
        // Two d quantities: x-z perpendicular and y.
        ASSERT_EQ(k.Ergebnisse.size(), 3u);
        EXPECT_EQ(std::string(k.Ergebnisse[2].Typ), "d");
        EXPECT_EQ(std::string(k.Ergebnisse[2].Dir), "xz");
        ASSERT_EQ(k.Ergebnisse[2].Extremwerte.size(), 2u);
        EXPECT_NEAR(k.Ergebnisse[2].Extremwerte[1].Wert, f.senkrecht, 1e-9);
    }
}

// Simply supported beam, span L = 600 cm, g = 0.2 and q = 0.3 kN/cm:
// M(x) = w x (L - x) / 2, V(x) = w (L/2 - x); ULS 1.35 g + 1.5 q, g alone 1.0.
TEST(Huellkurve, SimplySupportedBeamUnderTwoLoadCases)
{
    NamensListe namen;
    LFErgebnisse lf;
    StabErgebnis stab;
    stab.Name = "S1";
    const double L = 600;
    const double xs[] = {0, 150, 300, 450, 600};
    for (double x : xs) {
        PosErgebnis pos;
        pos.Name = std::to_string(static_cast<int>(x)).c_str();
        auto werte = [&](double m) {
            return std::vector<LFWert> {{namen.Id("GZT"), namen.Id("G"), "S1", {0.2 * m}},
                                        {namen.Id("GZT"), namen.Id("Q"), "S1", {0.3 * m}}};
        };
        pos.Groessen.push_back({"M", "2", {{"", werte(x * (L - x) / 2)}}});
        pos.Groessen.push_back({"F", "3", {{"", werte(L / 2 - x)}}});
        stab.Positionen.push_back(pos);
    }
    lf.Staebe.push_back(stab);
    LastKombinationen k("Schnittkraft", namen);
    k.FromXML("<mavrost><Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='STR' "
              "ZugehörigeWerte='Aus'><LF Name='L1'><Last Name='G' Art='Block'><Faktor>1.35</Faktor>"
              "<FaktorMin>1.0</FaktorMin></Last><Last Name='Q' Art='Wechsel'><Faktor>1.5</Faktor></Last>"
              "</LF></Kombination></Zustand></Kombinationen></Lastfälle></mavrost>",
              {});
    KombErgebnisse komb;
    k.Superposition(lf, komb);
    MaxMinModell modell(namen);
    MaxMinErgebnis(namen, false).BildeMaxMin(lf, komb, modell);
    const double mMax[] = {0, 24300, 32400, 24300, 0};
    const double mMin[] = {0, 6750, 9000, 6750, 0};
    const double vMax[] = {216, 108, 0, -30, -60};
    const double vMin[] = {60, 30, 0, -108, -216};
    ASSERT_EQ(modell.Staebe.at(0).Positionen.size(), 5u);
    for (std::size_t p = 0; p < 5; ++p) {
        const KombinationMaxMin& km = modell.Staebe[0].Positionen[p].Seiten.at(0).Zustaende.at(0).Kombinationen.at(0);
        ASSERT_EQ(km.Ergebnisse.size(), 2u);
        const std::vector<double> m = WerteVon(km.Ergebnisse[0]);
        const std::vector<double> v = WerteVon(km.Ergebnisse[1]);
        ASSERT_EQ(m.size(), 2u);  // minimum, maximum
        EXPECT_NEAR(m[0], mMin[p], 1e-9) << xs[p];
        EXPECT_NEAR(m[1], mMax[p], 1e-9) << xs[p];
        EXPECT_NEAR(v[0], vMin[p], 1e-9) << xs[p];
        EXPECT_NEAR(v[1], vMax[p], 1e-9) << xs[p];
    }
}

// Copies of a list of sources share its block; a copy that grows or makes room takes a block of its own,
// and the list it was copied from keeps its sources. Every block goes with the last list that holds it.
TEST(Quellenliste, CopiesShareTheSourcesUntilOneChanges)
{
    const long long vorher = Heap.Count(StcHeap::Pool);
    {
        const Quellenliste a {{1, Quelle::Maximum, false, "Mx"}, {2, Quelle::Minimum, true, "My"}};
        Quellenliste b = a;
        EXPECT_TRUE(b.Teilt(a));
        b.push_back({3, Quelle::Maximum, false, "Mxy"});
        EXPECT_FALSE(b.Teilt(a));
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(a.back().LF, 2);
        EXPECT_EQ(b[1].LF, 2);
        EXPECT_EQ(b.back().LF, 3);
        Quellenliste c = a;
        c.reserve(5);
        EXPECT_FALSE(c.Teilt(a));
        ASSERT_EQ(c.size(), 2u);
        EXPECT_TRUE(c.back().I);
        EXPECT_EQ(a.size(), 2u);
        // One source is held in place, never in a block.
        const Quellenliste eine {{4, Quelle::Maximum, false, "Gesamt"}};
        EXPECT_FALSE(Quellenliste(eine).Teilt(eine));
        Quellenliste d = std::move(c);
        c = b;
        b = d;
        EXPECT_TRUE(b.Teilt(d));
        EXPECT_EQ(c.back().LF, 3);
    }
    EXPECT_EQ(Heap.Count(StcHeap::Pool), vorher);
}

// The instants of one factor list are counted once when the quantity that tells instants apart is chosen,
// yet each merges: a factor of -0 is a list of its own whose values equal those of 0, and it goes to the
// instant of 0 as any equal set does.
TEST_F(Huelle, InstantsOfOneFactorListAndOfMinusZeroMerge)
{
    const int g = id("G");
    lf.Staebe.push_back(
        {"S1",
         0,
         {{"0", {{"M", "2", {{"", {{id("GZT"), g, "", {5}}}}}}, {"F", "3", {{"", {{id("GZT"), g, "", {1}}}}}}}}}});
    const char* const linien[] = {"L1", "L2", "L3"};
    const double faktoren[] = {0.0, -0.0, 1};
    std::vector<KombWert> m;
    std::vector<KombWert> f;
    for (int i = 0; i < 3; ++i) {
        m.push_back(Kw(linien[i], 5 * faktoren[i], 5 * faktoren[i], 0, false, {{g, 0, faktoren[i]}}));
        f.push_back(Kw(linien[i], faktoren[i], faktoren[i], 0, false, {{g, 0, faktoren[i]}}));
    }
    Position({{"M", "2", {{"", m}}}, {"F", "3", {{"", f}}}});
    Bilde();
    const std::vector<std::string>
        soll {"M2(L1Min),M2(L1Max),M2(L2Min),M2(L2Max),F3(L1Min),F3(L1Max),F3(L2Min),F3(L2Max)",
              "M2(L3Min),M2(L3Max),F3(L3Min),F3(L3Max)"};
    for (const ErgMaxMin& erg : K().Ergebnisse) {
        const auto [saetze, werte] = Zugehoerige(erg, namen);
        EXPECT_EQ(saetze, soll) << std::string(erg.Typ);
        EXPECT_EQ(werte, (std::vector<double> {0, erg.Typ == "F" ? 1.0 : 5.0})) << std::string(erg.Typ);
    }
}

// Instants of one factor list have the same values, but one that is not finite equals nothing, not even an
// instant of its own factors: with F = G = inf or NaN no set merges, with fem or without.
TEST_F(Huelle, InstantsWithAValueThatIsNotFiniteStayEachOnItsOwn)
{
    const int g = id("G");
    const char* const linien[] = {"L1", "L2", "L3"};
    const double faktoren[] = {1, 1, 2};
    struct Fall {
        double f;
        std::size_t saetze;
    };
    const Fall faelle[] = {{1, 2},
                           {std::numeric_limits<double>::infinity(), 12},
                           {std::numeric_limits<double>::quiet_NaN(), 12}};
    for (bool fem : {false, true})
        for (const Fall& fall : faelle) {
            lf = {};
            komb = {};
            modell.Staebe.clear();
            lf.Staebe.push_back({"S1",
                                 0,
                                 {{"0",
                                   {{"M", "2", {{"", {{id("GZT"), g, "", {5}}}}}},
                                    {"F", "3", {{"", {{id("GZT"), g, "", {fall.f}}}}}}}}}});
            std::vector<KombWert> m;
            std::vector<KombWert> f;
            for (int i = 0; i < 3; ++i) {
                const char* const linie = linien[i];
                m.push_back(Kw(linie, 5 * faktoren[i], 5 * faktoren[i], 0, false, {{g, 0, faktoren[i]}}));
                f.push_back(Kw(linie, fall.f * faktoren[i], fall.f * faktoren[i], 0, false, {{g, 0, faktoren[i]}}));
            }
            Position({{"M", "2", {{"", m}}}, {"F", "3", {{"", f}}}});
            Bilde(fem);
            // Without fem a line's minimum and maximum merge, with fem they stay apart.
            const std::size_t soll = fall.saetze == 2 && fem ? 4 : fall.saetze;
            for (const ErgMaxMin& erg : K().Ergebnisse)
                EXPECT_EQ(Zugehoerige(erg, namen).first.size(), soll) << fall.f << " fem " << fem;
        }
}

// Many combinations at one point need more room for their groups than the stack gives: each still keeps
// its place and its own candidates.
TEST_F(Huelle, ManyCombinationsKeepTheirOrder)
{
    std::vector<std::string> namen150;
    std::vector<KombWert> werte;
    for (int i = 0; i < 150; ++i) {
        namen150.push_back(std::to_string(i).insert(0, 1, 'K'));
        KombWert w = Kw("L1", i, -i);
        w.Kombination = id(namen150.back().c_str());
        werte.push_back(w);
    }
    komb.Knoten = {{"N1", {{"F", "z", werte}}}};
    Bilde();
    const auto& k = modell.Knoten.at(0).Zustaende.at(0).Kombinationen;
    ASSERT_EQ(k.size(), werte.size());
    for (std::size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(std::string(namen.Name(k[i].Name)), namen150[i]);
        ASSERT_EQ(k[i].Ergebnisse.at(0).Kandidaten.size(), 2u);
        EXPECT_EQ(k[i].Ergebnisse[0].Kandidaten[1].Wert, static_cast<double>(i));
    }
}

// At a member position a line merges only with itself, however many lines its combination has: L0 met again
// gives its first candidates the more extreme values, every other line keeps its own.
TEST_F(Huelle, AMemberLineMetAgainAmongManyMergesIntoItsFirst)
{
    auto linie = [](std::size_t i) { return std::to_string(i).insert(0, 1, 'L'); };
    std::vector<KombWert> werte;
    for (std::size_t i = 0; i < 40; ++i)
        werte.push_back(Kw(linie(i).c_str(), static_cast<double>(i), -static_cast<double>(i)));
    werte.push_back(Kw("L0", 100, -100));
    Position({{"M", "2", {{"", werte}}}});
    Bilde();
    const auto& c = K().Ergebnisse.at(0).Kandidaten;
    ASSERT_EQ(c.size(), 80u);
    for (std::size_t i = 0; i < 40; ++i) {
        const double soll = i == 0 ? 100 : static_cast<double>(i);
        EXPECT_EQ(c[2 * i].Wert, -soll) << i;
        EXPECT_EQ(c[2 * i + 1].Wert, soll) << i;
        EXPECT_EQ(c[2 * i + 1].LF, id(linie(i).c_str())) << i;
    }
}

// At a node the lines of one combination merge into its first candidates wherever those moved up to: K2's
// keep their own values, K1's take those of L2, and K3's, which stand after merged ones, those of its L2.
TEST_F(Huelle, MergedCandidatesLeaveTheOthersTheirValues)
{
    auto kw = [&](const char* kombination, const char* linie, double wert) {
        KombWert w = Kw(linie, wert, -wert);
        w.Kombination = id(kombination);
        return w;
    };
    komb.Knoten = {{"N1",
                    {{"F",
                      "z",
                      {kw("K1", "L1", 1), kw("K2", "L1", 5), kw("K1", "L2", 3), kw("K2", "L2", 4), kw("K3", "L1", 7),
                       kw("K3", "L2", 9)}}}}};
    Bilde();
    struct Soll {
        const char* kombination;
        const char* linie;
        double wert;
    };
    const Soll soll[] = {{"K1", "L2", 3}, {"K2", "L1", 5}, {"K3", "L2", 9}};
    const auto& k = modell.Knoten.at(0).Zustaende.at(0).Kombinationen;
    ASSERT_EQ(k.size(), std::size(soll));
    for (std::size_t i = 0; i < std::size(soll); ++i) {
        EXPECT_EQ(k[i].Name, id(soll[i].kombination));
        const auto& c = k[i].Ergebnisse.at(0).Kandidaten;
        ASSERT_EQ(c.size(), 2u) << soll[i].kombination;
        EXPECT_EQ(c[0].Wert, -soll[i].wert) << soll[i].kombination;
        EXPECT_EQ(c[1].Wert, soll[i].wert) << soll[i].kombination;
        EXPECT_EQ(c[0].LF, id(soll[i].linie)) << soll[i].kombination;
        EXPECT_EQ(c[1].LF, id(soll[i].linie)) << soll[i].kombination;
    }
}
