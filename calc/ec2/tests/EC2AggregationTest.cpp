// The EC2 steps across the instances of a member, on the check's own fields.
#include "calc/ec2/EC2Aggregation.h"
#include "calc/checkbase/Teilnachweise.h"
#include "calc/ec2/BerNachEC2.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Aggregation : ::testing::Test {
    Ergebnisliste eigene;
    EC2Instanzen liste;
    Stabliste staebe {{"S1", {}, {}, {}, {}, {}, {}}};
    std::vector<Gurtaufruf> gurt;
    std::vector<BerNachEC2*> gurtInstanz;

    BerNachEC2& Neu(const char* art, const char* pos, double med, const char* zustand = "GZT")
    {
        auto n = std::make_unique<BerNachEC2>();
        n->StabName = "S1";
        n->NachweisName = "Biegung";
        n->NachweisArt = art;
        n->PosName = pos;
        n->ZustandName = zustand;
        n->MinMax = "Max";
        n->Bemessung.Aendern().Bauteil = "Träger";
        n->Stab.BiegungAktiv = true;
        n->Bemessung.Aendern().Querschnitt.MEd = med;
        n->Bemessung.Aendern().Querschnitt.MVektor.x = med;
        liste.push_back(n.get());
        eigene.push_back(std::move(n));
        return *liste.back();
    }
    // One coverage range over three positions with the field maximum 100 at "300": shift 0.5 kN, z = 50 cm,
    // M_Rd = 0.9 M.
    std::vector<BerNachEC2*> Feld()
    {
        const std::pair<const char*, double> orte[] = {{"0", 10}, {"300", 100}, {"600", 20}};
        std::vector<BerNachEC2*> feld;
        for (const auto& [pos, m] : orte) {
            BerNachEC2& n = Neu("BiegeSchub", pos, m);
            n.Bemessung.Aendern().DeltaFtd = 0.5;
            n.Bemessung.Aendern().Querschnitt.z = 50;
            n.Bemessung.Aendern().Querschnitt.MInnenVektor.x = 0.9 * m;
            n.Bemessung.Aendern().LambdaFtd = 1.5;
            n.Bemessung.Aendern().LambdaM = 1.2;
            feld.push_back(&n);
        }
        return feld;
    }
    void Leeren()
    {
        liste.clear();
        eigene.clear();
        staebe = {{"S1", {}, {}, {}, {}, {}, {}}};
    }
    // The flange step with a check that records its calls.
    void Gurt()
    {
        static Aggregation* aktiv = nullptr;
        aktiv = this;
        GurtNachweise(liste, [](BerNachEC2& n, const Gurtaufruf& a) {
            aktiv->gurtInstanz.push_back(&n);
            aktiv->gurt.push_back(a);
        });
    }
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
        Leeren();
        for (const auto& [pos, med] : f.instanzen)
            Neu("BiegeSchub", pos, med);
        BiegungKennzeichnen(liste, staebe);
        EXPECT_EQ(Marken(), f.marken) << f.name;
    }
}

// A member's instances come place by place, each place's sides and states together; a place met again after
// others joins its first entry, each state keeps its own group, and the entries stay in the order first met.
TEST_F(Aggregation, EachPlaceAndSideHasOneEntryInItsStatesGroup)
{
    const char* const orte[] = {"0", "300", "600", "300"};
    for (const char* pos : orte)
        for (const char* seite : {"links", "rechts"})
            for (const char* zustand : {"GZT", "Brand"})
                Neu("BiegeSchub", pos, 10, zustand).SeiteName = seite;
    BiegungKennzeichnen(liste, staebe);
    ASSERT_EQ(staebe[0].Biegung.size(), 2u);
    for (std::size_t g = 0; g < 2; ++g) {
        const Stabsatz::BiegeGruppe& gruppe = staebe[0].Biegung[g];
        EXPECT_EQ(gruppe.Zustand, g == 0 ? "GZT" : "Brand");
        std::vector<std::tuple<std::string, std::string, std::size_t>> eintraege;
        for (const Stabsatz::PosEintrag& e : gruppe.Eintraege) {
            eintraege.emplace_back(e.Pos, e.Seite, e.Instanzen.size());
            for (const BerNachEC2* n : e.Instanzen)
                EXPECT_TRUE(n->PosName == e.Pos.c_str() && n->SeiteName == e.Seite.c_str() &&
                            n->ZustandName == gruppe.Zustand.c_str());
        }
        const std::vector<std::tuple<std::string, std::string, std::size_t>> soll {{"0", "links", 1},
                                                                                   {"0", "rechts", 1},
                                                                                   {"300", "links", 2},
                                                                                   {"300", "rechts", 2},
                                                                                   {"600", "links", 1},
                                                                                   {"600", "rechts", 1}};
        EXPECT_EQ(eintraege, soll) << gruppe.Zustand;
    }
}

TEST_F(Aggregation, AWallStopsTheBendingStepsForTheWholeComponent)
{
    Neu("BiegeSchub", "0", -50);
    Neu("BiegeSchub", "300", 80).Bemessung.Aendern().Bauteil = "Wand";
    Neu("BiegeSchub", "600", 90);
    BiegungKennzeichnen(liste, staebe);
    EXPECT_EQ(Marken(), (std::vector<bool> {false, false, false}));
    EXPECT_EQ(staebe[0].Biegung[0].Eintraege.size(), 1u);
}

TEST_F(Aggregation, ASupportedEndMarksTheLargestMomentOfItsEntry)
{
    BerNachEC2& ende = Neu("BiegeSchub", "0", 5);
    ende.Uebertrag.Aendern().EndeGestuetzt = true;
    ende.Uebertrag.Aendern().EndeWert = 1;
    Neu("BiegeSchub", "0", 7);
    Neu("BiegeSchub", "300", -40);
    BiegungKennzeichnen(liste, staebe);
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
        Leeren();
        BerNachEC2& a = Neu("GebtaugKurzzeit", "0", 0);
        BerNachEC2& b = Neu("GebtaugKurzzeit", "300", 0);
        BerNachEC2& fremd = Neu("GebtaugKurzzeit", "600", 0, "GZG2");
        for (BerNachEC2* n : {&a, &b})
            n->Uebertrag.Aendern().GebtaugGueltig = true;
        a.Uebertrag.Aendern().Gebtaug[0] = f.a1;
        a.Uebertrag.Aendern().Gebtaug[1] = f.a2;
        b.Uebertrag.Aendern().Gebtaug[0] = f.b1;
        b.Uebertrag.Aendern().Gebtaug[1] = f.b2;
        a.Erfuellt = f.erwartet1 != f.a1;
        b.Erfuellt = f.erwartet1 != f.b1;
        GebtaugUebertragen(liste, staebe);
        for (BerNachEC2* n : {&a, &b}) {
            EXPECT_EQ(n->Uebertrag->Gebtaug[0], f.erwartet1);
            EXPECT_EQ(n->Uebertrag->Gebtaug[1], f.erwartet2);
            EXPECT_FALSE(n->Erfuellt);
        }
        EXPECT_EQ(fremd.Uebertrag->Gebtaug[0], 0);
    }
}

TEST_F(Aggregation, Z1ValuesGoToTheOtherStatesButNotFromAnAccidentalZ1)
{
    BerNachEC2& z1 = Neu("BiegeSchub", "0", 0, "Z1");
    z1.Uebertrag.Aendern().Z1Werte[0] = 3;
    z1.Uebertrag.Aendern().Z1Werte[5] = -2;
    BerNachEC2& z1b = Neu("BiegeSchub", "0", 0, "Z1");
    z1b.Uebertrag.Aendern().Z1Werte[0] = -5;
    z1b.Uebertrag.Aendern().Z1Werte[5] = 1;
    BerNachEC2& ausserg = Neu("BiegeSchub", "0", 0, "Z1");
    ausserg.Typ = "Außergewöhnlich";
    ausserg.Uebertrag.Aendern().Z1Werte[0] = 99;
    BerNachEC2& ziel = Neu("BiegeSchub", "0", 0, "GZT");
    ziel.Uebertrag.Aendern().Z1Werte[0] = 7;
    BerNachEC2& andereSeite = Neu("BiegeSchub", "300", 0, "GZT");
    Z1Uebertragen(liste, staebe);
    // The first source always gives its value, later ones only when larger in magnitude.
    EXPECT_EQ(ziel.Uebertrag->Z1Werte[0], -5);
    EXPECT_EQ(ziel.Uebertrag->Z1Werte[5], -2);
    EXPECT_EQ(andereSeite.Uebertrag->Z1Werte[0], 0);
}

TEST_F(Aggregation, CoverageAddsTheShiftedMomentAndCapsTheFactors)
{
    // One range over three positions with the field maximum 100 at "300".
    // Hand values at "300": s = |0.5 · 50| = 25; J = 100; M = 125 > N = 100, so
    // s = |100 − 100| = 0 and M = 100; r = 90 / 100 = 0.9.
    for (BerNachEC2* n : Feld()) {
        n->Bemessung.Aendern().Querschnitt.FaktorFliessen = 1;
        n->Bemessung.Aendern().Querschnitt.FaktorOhneFliessen = 2;
    }
    Zugkraftdeckung(liste, staebe);
    const BerNachEC2& feld = *liste[1];
    EXPECT_DOUBLE_EQ(feld.Bemessung->MdFtd, 0);
    EXPECT_DOUBLE_EQ(feld.Bemessung->LambdaFtd, 0.9);
    EXPECT_DOUBLE_EQ(feld.Bemessung->Querschnitt.FaktorFliessen, 1);  // a factor of 1 stays
    EXPECT_DOUBLE_EQ(feld.Bemessung->Querschnitt.FaktorOhneFliessen, 0.9);
    // At "0": s = 25, J = 10, M = 35 < N = 100; ΔMFtd = 0.25; r = 9 / 35.
    const BerNachEC2& start = *liste[0];
    EXPECT_DOUBLE_EQ(start.Bemessung->MdFtd, 0.25);
    EXPECT_DOUBLE_EQ(start.Bemessung->LambdaFtd, 9.0 / 35.0);
}

TEST_F(Aggregation, CoverageGivesCopiesSharingARecordOneOutcomeAndKeepsThemSharing)
{
    // The copy of another result set at "0" shares its model's record; a twin at "0" has a record of its own
    // with the same values. Hand values at "0" as above: Delta M_Ftd = 0.25, r = 9 / 35.
    const std::vector<BerNachEC2*> feld = Feld();
    BerNachEC2& start = *feld.front();
    auto kopie = std::make_unique<BerNachEC2>(start);
    kopie->ErgName = "Min";
    auto zwilling = std::make_unique<BerNachEC2>(start);
    zwilling->Bemessung.Aendern();
    BerNachEC2& k = *kopie;
    BerNachEC2& z = *zwilling;
    for (auto* n : {kopie.get(), zwilling.get()})
        liste.push_back(n);
    eigene.push_back(std::move(kopie));
    eigene.push_back(std::move(zwilling));
    Zugkraftdeckung(liste, staebe);
    EXPECT_TRUE(k.Bemessung.Teilt(start.Bemessung));
    EXPECT_FALSE(z.Bemessung.Teilt(start.Bemessung));
    for (const BerNachEC2* n : {&start, &k, &z}) {
        EXPECT_DOUBLE_EQ(n->Bemessung->MdFtd, 0.25);
        EXPECT_DOUBLE_EQ(n->Bemessung->LambdaFtd, 9.0 / 35.0);
    }
}

TEST_F(Aggregation, CoverageShiftsTheTensionChordsForceWhereTheSectionStrainsBarsOnItsCompressionSide)
{
    // As above, but at "0" the failure plane also strains bars above the centroid: the chord below carries
    // F_s,Rd = 0.1 kN at z_s = 60 (M_Rd 9 of the whole section). s = 0.5 * 60 = 30, J = 10, M = 40 < N = 100;
    // r = 0.1 * 60 / 40 = 0.15 (with z = 50 and M_Rd it would be 9 / 35 = 0.257).
    BerNachEC2& start = *Feld().front();
    start.Bemessung.Aendern().Querschnitt.FsGurt = 0.1;
    start.Bemessung.Aendern().Querschnitt.zGurt = 60;
    Zugkraftdeckung(liste, staebe);
    EXPECT_DOUBLE_EQ(start.Bemessung->MdFtd, 0.30);
    EXPECT_DOUBLE_EQ(start.Bemessung->LambdaFtd, 0.15);
    // A chord stronger than the section leaves the section's resistance: r = 9 / 40.
    for (BerNachEC2* n : liste)
        n->Bemessung.Aendern().LambdaFtd = 1.5;
    start.Bemessung.Aendern().Querschnitt.FsGurt = 1;
    Zugkraftdeckung(liste, staebe);
    EXPECT_DOUBLE_EQ(start.Bemessung->LambdaFtd, 9.0 / 40.0);
}

TEST_F(Aggregation, TheLastPlaceWithoutMomentClosesTheRangeBeforeIt)
{
    // A span whose last place has no moment (both its sides): it belongs to the span's range, so it
    // gets the shift capped by the span's extreme 100: s = 0.5 * 50 = 25, J = 0, M = 25; r = 9 / 25.
    // Alone it had no extreme and no shift (r stayed at its own factor).
    const std::tuple<const char*, const char*, double> orte[] = {{"0", "links", 0},     {"0", "rechts", 0},
                                                                 {"150", "rechts", 60}, {"300", "rechts", 100},
                                                                 {"450", "rechts", 60}, {"600", "links", 0},
                                                                 {"600", "rechts", 0}};
    for (const auto& [pos, seite, m] : orte) {
        BerNachEC2& n = Neu("BiegeSchub", pos, m);
        n.SeiteName = seite;
        n.Bemessung.Aendern().DeltaFtd = 0.5;
        n.Bemessung.Aendern().Querschnitt.z = 50;
        n.Bemessung.Aendern().Querschnitt.MInnenVektor.x = 9;
        n.Bemessung.Aendern().LambdaFtd = 1.5;
        n.Bemessung.Aendern().LambdaM = 1.5;
    }
    Zugkraftdeckung(liste, staebe);
    for (std::size_t i : {std::size_t {0}, liste.size() - 1}) {
        EXPECT_DOUBLE_EQ(liste[i]->Bemessung->MdFtd, 0.25) << i;
        EXPECT_DOUBLE_EQ(liste[i]->Bemessung->LambdaFtd, 9.0 / 25.0) << i;
    }
}

// The job's detail level 1 with the deflection group; its partial result names T15 and, with `zuwachs`, T16.
std::vector<Detailstufe> Verformungsgruppe(bool zuwachs)
{
    XMLParser doc;
    const std::string text = std::string("<mavrost><TeilNachweise><Detailstufen><Detailstufe Wert='1'><Gruppe "
                                         "Name='Verformung'/></Detailstufe></Detailstufen><Gruppen><Gruppe "
                                         "Name='Verformung'><Teilergebnis Name='Verformung'><Kriterium Name='Stab'/>"
                                         "<Kriterium Name='Pos'/><Kriterium Name='Zustand'/><Kriterium Name='T15'/>") +
        (zuwachs ? "<Kriterium Name='T16'/>" : "") + "</Teilergebnis></Gruppe></Gruppen></TeilNachweise></mavrost>";
    EXPECT_TRUE(doc.SetDocument(text.c_str()));
    return GetDetailstufenstruktur(doc);
}

TEST_F(Aggregation, TheDeflectionIncrementIsWrittenWhereItGoverns)
{
    // w0 = 0.2 cm, limit 1.0 cm: increments (r_tot - r_inst) w0 of 0.04 at the face, 0.50 at mid-span, 0.30 between.
    // The evaluation wrote T16 at the face only (mid-span's group went to T15): mid-span gets it too, and so does the
    // other state, where the evaluation wrote it nowhere (a column without support faces); the place between does
    // not. A job whose groups do not name T16 gets none beyond what the evaluation wrote.
    const std::tuple<const char*, const char*, double, int> orte[] = {{"15", "GZG", 1.2, 1},
                                                                      {"250", "GZG", 3.5, 0},
                                                                      {"100", "GZG", 2.5, 0},
                                                                      {"250", "Brand", 3.5, 0}};
    struct Fall {
        bool zuwachsInGruppe;
        std::array<int, 4> erwartet;
    };
    for (const Fall& fall : {Fall {true, {1, 1, 0, 1}}, Fall {false, {1, 0, 0, 0}}}) {
        Leeren();
        for (const auto& [pos, zustand, rTot, schalter] : orte) {
            BerNachEC2& n = Neu("GebtaugLangzeit", pos, 0, zustand);
            n.Bemessung.Aendern().Querschnitt.DurchbiegungBerechnen = true;
            n.Bemessung.Aendern().w0 = 0.2;
            n.Bemessung.Aendern().rInst = 1.0;
            n.Bemessung.Aendern().rTot = rTot;
            n.Bemessung.Aendern().Verformung.zulDurchbiegungZuwachs = 1.0;
            n.Bemessung.Aendern().Schalter[EC2Bemessung::T16] = schalter;
        }
        ZuwachsAnSeinerStelle(liste, Verformungsgruppe(fall.zuwachsInGruppe));
        for (std::size_t i = 0; i < liste.size(); ++i)
            EXPECT_EQ(liste[i]->Bemessung->Schalter[EC2Bemessung::T16], fall.erwartet[i])
                << i << (fall.zuwachsInGruppe ? " with T16 in the group" : " without");
    }
    // Where the largest is written already, nothing more is.
    Leeren();
    for (const auto& [pos, rTot, schalter] : {std::tuple {"15", 1.2, 0}, std::tuple {"250", 3.5, 3}}) {
        BerNachEC2& n = Neu("GebtaugLangzeit", pos, 0, "GZG");
        n.Bemessung.Aendern().Querschnitt.DurchbiegungBerechnen = true;
        n.Bemessung.Aendern().w0 = 0.2;
        n.Bemessung.Aendern().rTot = rTot;
        n.Bemessung.Aendern().Verformung.zulDurchbiegungZuwachs = 1.0;
        n.Bemessung.Aendern().Schalter[EC2Bemessung::T16] = schalter;
    }
    ZuwachsAnSeinerStelle(liste, Verformungsgruppe(true));
    EXPECT_EQ(liste[0]->Bemessung->Schalter[EC2Bemessung::T16], 0);
    EXPECT_EQ(liste[1]->Bemessung->Schalter[EC2Bemessung::T16], 3);
}

TEST_F(Aggregation, TheFlangeStepTakesTheBracketingSectionsOrChangesNothing)
{
    // A marked field instance between two of the same result set.
    const std::pair<double, double> schnitte[] = {{0, 20}, {300, 100}, {600, 40}};
    for (const auto& [x, med] : schnitte) {
        BerNachEC2& n = Neu("BiegeSchub", "", med);
        n.ErgName = "Gesamt";
        n.Stab.Ort.Aendern().xGlobal = x;
        n.Bemessung.Aendern().Querschnitt.z = 50;
    }
    BerNachEC2& q = *liste[1];
    q.Gekennzeichnet = true;
    q.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 2;
    Gurt();
    ASSERT_EQ(gurt.size(), 1u);
    // Backward: sections 0 and 300, chord forces 40 and 200: change 160; forward: 300
    // and 600, 200 and 80: 120. The backward pair governs.
    EXPECT_EQ(gurt[0].MEdB, 20);
    EXPECT_EQ(gurt[0].MEdC, 100);
    EXPECT_DOUBLE_EQ(gurt[0].dF, 160);
    EXPECT_DOUBLE_EQ(gurt[0].dx, 300);

    // Alone in the list no pair brackets a midpoint: change 0, Q against itself.
    liste.erase(liste.begin() + 2);
    liste.erase(liste.begin());
    gurt.clear();
    Gurt();
    ASSERT_EQ(gurt.size(), 1u);
    EXPECT_EQ(gurt[0].dF, 0);
    EXPECT_EQ(gurt[0].dx, 0);
}

TEST_F(Aggregation, GivenFlangeDataAreUsedDirectly)
{
    BerNachEC2& q = Neu("BiegeSchub", "0", 100);
    q.Gekennzeichnet = true;
    q.Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 3;
    q.Bemessung.Aendern().Querschnitt.z = 40;
    q.Stab.Ort.Aendern().DM = -200;
    q.Stab.Ort.Aendern().Dx = -50;
    Neu("BiegeSchub", "0", 100).Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 1;  // not switched on beyond the table
    Gurt();
    ASSERT_EQ(gurt.size(), 1u);
    EXPECT_DOUBLE_EQ(gurt[0].dF, 500);  // |−200 / 0.4|
    EXPECT_DOUBLE_EQ(gurt[0].dx, 50);
    EXPECT_EQ(gurtInstanz, std::vector<BerNachEC2*> {&q});
}

TEST_F(Aggregation, TheCheckHooksRunTheStepsOnTheWalksInstances)
{
    // After the calculation the bending marks; after the evaluation the check's own flange check
    // with the given flange data in its argument order.
    Ergebnisliste walk;
    for (const auto& [pos, med] : {std::pair {"0", -50.0}, std::pair {"300", 80.0}}) {
        auto n = std::make_unique<BerNachEC2>();
        n->StabName = "S1";
        n->NachweisArt = "BiegeSchub";
        n->PosName = pos;
        n->Bemessung.Aendern().Bauteil = "Träger";
        n->Bemessung.Aendern().Querschnitt.MEd = med;
        n->Bemessung.Aendern().Querschnitt.z = 40;
        n->Bemessung.Aendern().Schalter[EC2Bemessung::T1] = 3;
        n->Stab.Ort.Aendern().DM = -200;
        n->Stab.Ort.Aendern().Dx = -50;
        walk.push_back(std::move(n));
    }
    BerNachEC2 prototyp;
    prototyp.NachBerechnung(walk);
    EXPECT_TRUE(walk[0]->Gekennzeichnet);
    EXPECT_TRUE(walk[1]->Gekennzeichnet);
    prototyp.NachAuswertung(walk, {});
    const Gurtdaten& g = *static_cast<BerNachEC2&>(*walk[1]).Gurt;
    EXPECT_EQ(g.Mx, -200);
    EXPECT_EQ(g.zx, 40);
    EXPECT_EQ(g.dx, 50);
    EXPECT_DOUBLE_EQ(g.dFd, 500);
}

// Two instances alike before the steps are alike after them while every value the steps set is the same, bit for
// bit; the bending mark, which picks one of equals, does not count.
TEST(GleichWeitergegeben, EveryValueTheStepsSetTells)
{
    BerNachEC2 a;
    a.Bemessung.Aendern().LambdaFtd = 1.5;
    a.Uebertrag.Aendern().Gebtaug[0] = 0.3;
    struct Fall {
        const char* name;
        void (*aendern)(BerNachEC2& n);
        bool gleich;
    };
    const Fall faelle[] = {
        {"as taken", [](BerNachEC2&) {}, true},
        {"marked", [](BerNachEC2& n) { n.Gekennzeichnet = true; }, true},
        {"the shared values its own, the same", [](BerNachEC2& n) { n.Uebertrag.Aendern(); }, true},
        {"lambda_Ftd", [](BerNachEC2& n) { n.Bemessung.Aendern().LambdaFtd = 1.4; }, false},
        {"M Delta Ftd -0", [](BerNachEC2& n) { n.Bemessung.Aendern().MdFtd = -0.0; }, false},
        {"yield factor", [](BerNachEC2& n) { n.Bemessung.Aendern().Querschnitt.FaktorFliessen = 0.9; }, false},
        {"factor without yield", [](BerNachEC2& n) { n.Bemessung.Aendern().Querschnitt.FaktorOhneFliessen = 0.9; },
         false},
        {"chord reversed", [](BerNachEC2& n) { n.Bemessung.Aendern().Querschnitt.GurtGegenlaeufig = true; }, false},
        {"chord force", [](BerNachEC2& n) { n.Bemessung.Aendern().Querschnitt.FsGurt = 10; }, false},
        {"chord lever", [](BerNachEC2& n) { n.Bemessung.Aendern().Querschnitt.zGurt = 40; }, false},
        {"fulfilled", [](BerNachEC2& n) { n.Erfuellt = false; }, false},
        {"serviceability valid", [](BerNachEC2& n) { n.Uebertrag.Aendern().GebtaugGueltig = true; }, false},
        {"serviceability value", [](BerNachEC2& n) { n.Uebertrag.Aendern().Gebtaug[4] = 1; }, false},
        {"state Z1", [](BerNachEC2& n) { n.Uebertrag.Aendern().Z1Werte[5] = 1; }, false},
    };
    for (const Fall& f : faelle) {
        BerNachEC2 b(a);
        f.aendern(b);
        EXPECT_EQ(GleichWeitergegeben(a, b), f.gleich) << f.name;
        EXPECT_EQ(GleichWeitergegeben(b, a), f.gleich) << f.name;
    }
}
