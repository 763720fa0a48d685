// Designs shared between copies of a section: a repeated state takes the earlier result, exactly as a new
// design gives it; a state that differs in any bit runs its own.
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

using namespace querschnitt;

namespace {

// Rectangle 30/50 with 3 bars of 3.14 cm² at d = 45, not yet designed.
BemQuerschnitt Vorlage(double Mx)
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14));
    q.l01 = q.l02 = 0;
    q.Mx = Mx;
    return q;
}

// The design of q by a section of its own, without any kept state.
BemQuerschnitt Allein(BemQuerschnitt q)
{
    q.Gedaechtnis = std::make_shared<Bemessungsgedaechtnis>();
    q.Bemessung("Balken");
    return q;
}

struct Aenderung {
    const char* was;
    std::function<void(BemQuerschnitt&)> aendern;
};

// The beam of Vorlage designed, then each change of it: with a design of its own (eigene) or taking the
// first one's, and ending as a new design of it does.
void NachDerVorlage(std::span<const Aenderung> faelle, bool eigene)
{
    const BemQuerschnitt vorlage = Vorlage(-100);
    BemQuerschnitt erste = vorlage;
    erste.Bemessung("Balken");
    std::size_t anzahl = 1;
    for (const Aenderung& f : faelle) {
        BemQuerschnitt q = vorlage;
        f.aendern(q);
        ASSERT_FALSE(GleicherZustand(q, vorlage)) << f.was;
        const BemQuerschnitt neu = Allein(q);
        q.Bemessung("Balken");
        anzahl += eigene ? 1 : 0;
        EXPECT_EQ(q.Gedaechtnis->Anzahl(), anzahl) << f.was << (eigene ? ": taken from another" : ": ran its own");
        EXPECT_TRUE(GleicherZustand(q, neu)) << f.was;
    }
}

}  // namespace

TEST(Bemessungsgedaechtnis, ARepeatedStateTakesTheResultANewDesignGives)
{
    const BemQuerschnitt vorlage = Vorlage(-100);
    BemQuerschnitt erste = vorlage;
    erste.Bemessung("Balken");
    ASSERT_EQ(erste.Gedaechtnis->Anzahl(), 1u);
    BemQuerschnitt zweite = vorlage;
    zweite.Bemessung("Balken");
    EXPECT_EQ(zweite.Gedaechtnis->Anzahl(), 1u) << "the second design ran again";
    const BemQuerschnitt neu = Allein(vorlage);
    EXPECT_TRUE(GleicherZustand(zweite, neu));
    EXPECT_EQ(zweite.LastfaktorWiderstand, neu.LastfaktorWiderstand);
    EXPECT_GT(zweite.LastfaktorWiderstand, 1);
    // The taken state keeps the shared memory: a third copy shares too.
    EXPECT_EQ(zweite.Gedaechtnis, erste.Gedaechtnis);
    // Another call on the same state is another calculation.
    BemQuerschnitt stuetze = vorlage;
    stuetze.Bemessung("Stütze");
    EXPECT_EQ(stuetze.Gedaechtnis->Anzahl(), 2u);
}

TEST(Bemessungsgedaechtnis, AStateDifferingInOneBitRunsItsOwnDesign)
{
    const Aenderung faelle[] = {
        {"the moment one ulp larger", [](BemQuerschnitt& q) { q.Mx = std::nextafter(q.Mx, 0.0); }},
        {"-0 in place of 0", [](BemQuerschnitt& q) { q.My = -0.0; }},
        {"a bar of other area", [](BemQuerschnitt& q) { q.Bewehrung.Aendern().Gruppen[0].Staebe[1].As = 2.01; }},
        {"another outline", [](BemQuerschnitt& q) { q.Beton.Aendern().Teile[0].Umriss = Rechteck(-15, -25, 15, 30); }},
        {"another concrete", [](BemQuerschnitt& q) { q.Beton.Aendern().Teile[0].Material.fk = 3.0; }},
        {"another bar name", [](BemQuerschnitt& q) { q.Bewehrung.Aendern().Gruppen[0].Staebe[0].Name = "N2"; }},
    };
    NachDerVorlage(faelle, true);
}

TEST(Bemessungsgedaechtnis, StatesDifferingInWhatTheDesignPassesOnShareAndKeepTheirOwn)
{
    // The shear inputs, the elastic deflections and the bar lengths beside the place: no design reads them, so places
    // that differ there share, and each keeps its own values, in the section's bars and in their working copies.
    const Aenderung faelle[] = {
        {"another shear force", [](BemQuerschnitt& q) { q.V2 = 35.5; }},
        {"other link items",
         [](BemQuerschnitt& q) {
             q.Buegelname = "B2";
             q.asw1 = 5.24;
         }},
        {"other elastic deflections",
         [](BemQuerschnitt& q) {
             q.DurchbiegungA = 0.8;
             q.DurchbiegungB = -0.3;
         }},
        {"longer bars before the place",
         [](BemQuerschnitt& q) {
             for (Einzelstab& s : q.Bewehrung.Aendern().Gruppen[0].Staebe)
                 s.LaengeVor = 120;
         }},
    };
    NachDerVorlage(faelle, false);
    BemQuerschnitt erste = Vorlage(-100);
    erste.Bemessung("Balken");
    // A working copy whose lengths are not the section's tells the states apart again.
    BemQuerschnitt q = erste;
    q.Bewehrung.Aendern().Gruppen[0].Staebe[0].LaengeVor = 50;
    BemQuerschnitt r = erste;
    r.Bewehrung.Aendern().Gruppen[0].Staebe[0].LaengeVor = 70;
    const BemQuerschnitt neuQ = Allein(q), neuR = Allein(r);
    q.Bemessung("Balken");
    r.Bemessung("Balken");
    EXPECT_EQ(q.Gedaechtnis->Anzahl(), 3u);
    EXPECT_TRUE(GleicherZustand(q, neuQ));
    EXPECT_TRUE(GleicherZustand(r, neuR));
}

// The section's bars come shared, as from the member: the design and the one taking its result over change
// their own bars, give them the lengths back and leave the holder's as they were.
TEST(Bemessungsgedaechtnis, BarsSharedWithTheMemberStayAsTheyWere)
{
    BemQuerschnitt vorlage = Vorlage(-100);
    for (Einzelstab& s : vorlage.Bewehrung.Aendern().Gruppen[0].Staebe)
        s.LaengeVor = 120;
    BemQuerschnitt gehalten;
    gehalten.Bewehrung = vorlage.Bewehrung;
    BemQuerschnitt unberuehrt;
    unberuehrt.Bewehrung = BewGruppen(*vorlage.Bewehrung);
    const BemQuerschnitt neu = Allein(vorlage);
    for (const char* welche : {"the design", "the one taking it over"}) {
        BemQuerschnitt q = vorlage;
        ASSERT_TRUE(q.Bewehrung.Teilt(gehalten.Bewehrung));
        q.Bemessung("Balken");
        EXPECT_TRUE(GleicherZustand(q, neu)) << welche;
        EXPECT_EQ(q.Bewehrung->Gruppen[0].Staebe[0].LaengeVor, 120) << welche;
        EXPECT_TRUE(GleicherZustand(gehalten, unberuehrt)) << welche;
    }
    EXPECT_EQ(vorlage.Gedaechtnis->Anzahl(), 1u);
}

TEST(Bemessungsgedaechtnis, AStateTakingAResultOverWorkingCopiesOfAnotherDesignEndsAsANewDesign)
{
    // The taken result is assigned only where it differs from the state: working copies of the same form but of
    // another failure plane must end as the new design leaves them.
    BemQuerschnitt vorher = Vorlage(-100);
    vorher.Bemessung("Balken");
    vorher.N = -300;
    BemQuerschnitt erste = vorher;
    erste.Bemessung("Balken");
    BemQuerschnitt zweite = vorher;
    const BemQuerschnitt neu = Allein(zweite);
    zweite.Bemessung("Balken");
    EXPECT_EQ(zweite.Gedaechtnis->Anzahl(), 2u) << "the second design ran again";
    EXPECT_TRUE(GleicherZustand(zweite, neu));
    EXPECT_NE(zweite.Arbeit->BewehrungArbeit.Gruppen[0].Staebe[0].Dehnung,
              vorher.Arbeit->BewehrungArbeit.Gruppen[0].Staebe[0].Dehnung);
    // Fewer bars in the working copies than the result holds.
    BemQuerschnitt dritte = vorher;
    dritte.Arbeit->BewehrungArbeit.Gruppen[0].Staebe.pop_back();
    dritte.Arbeit->BewehrungVorgedreht.Gruppen.clear();
    const BemQuerschnitt neuDritte = Allein(dritte);
    BemQuerschnitt vierte = dritte;
    dritte.Bemessung("Balken");
    vierte.Bemessung("Balken");
    EXPECT_EQ(vierte.Gedaechtnis->Anzahl(), 3u);
    EXPECT_TRUE(GleicherZustand(vierte, neuDritte));
    EXPECT_EQ(vierte.Arbeit->BewehrungArbeit.Gruppen[0].Staebe.size(), 3u);
}

TEST(Bemessungsgedaechtnis, ATakenStateSharesTheKeptWorkingConcreteUntilADesignChangesItsOwn)
{
    const BemQuerschnitt vorlage = Vorlage(-100);
    BemQuerschnitt erste = vorlage;
    erste.Bemessung("Balken");
    BemQuerschnitt zweite = vorlage;
    zweite.Bemessung("Balken");
    ASSERT_EQ(zweite.Gedaechtnis->Anzahl(), 1u);
    EXPECT_TRUE(zweite.Arbeit->BetonArbeit.Teilt(erste.Arbeit->BetonArbeit));
    EXPECT_TRUE(zweite.Arbeit->BetonVorgedreht.Teilt(erste.Arbeit->BetonVorgedreht));
    // The first design's working concrete as a copy of its own, shared with nothing.
    BemQuerschnitt unberuehrt = erste;
    for (Gemeinsam<BetonTeile>* beton :
         {&unberuehrt.Arbeit->BetonVorgedreht, &unberuehrt.Arbeit->BetonArbeit, &unberuehrt.Arbeit->BetonSkaliert})
        *beton = BetonTeile(**beton);
    // Another design of the taken state changes its own copies only: the first and the kept one stay.
    zweite.N = -300;
    zweite.Bemessung("Balken");
    EXPECT_EQ(zweite.Gedaechtnis->Anzahl(), 2u);
    EXPECT_FALSE(zweite.Arbeit->BetonArbeit.Teilt(erste.Arbeit->BetonArbeit));
    EXPECT_NE(zweite.Arbeit->BetonArbeit->Grenzen.yMin, erste.Arbeit->BetonArbeit->Grenzen.yMin);
    EXPECT_TRUE(GleicherZustand(erste, unberuehrt));
    BemQuerschnitt dritte = vorlage;
    dritte.Bemessung("Balken");
    EXPECT_TRUE(GleicherZustand(dritte, unberuehrt));
}

TEST(Bemessungsgedaechtnis, TheServiceAnalysisSharesWithItsResult)
{
    const BemQuerschnitt vorlage = Gebrauchsbalken(-100);
    BemQuerschnitt erste = vorlage;
    ASSERT_TRUE(erste.Gebrauchstauglichkeit(1));
    BemQuerschnitt zweite = vorlage;
    ASSERT_TRUE(zweite.Gebrauchstauglichkeit(1));
    EXPECT_EQ(zweite.Gedaechtnis->Anzahl(), 1u);
    EXPECT_GT(zweite.wk, 0);
    BemQuerschnitt neu = vorlage;
    neu.Gedaechtnis.reset();
    ASSERT_TRUE(neu.Gebrauchstauglichkeit(1));
    EXPECT_EQ(zweite.wk, neu.wk);
    EXPECT_EQ(zweite.Verformungsverhaeltnis, neu.Verformungsverhaeltnis);
    // A place of other elastic deflections shares it too, keeping its own, which the deflection scales after.
    BemQuerschnitt gebogen = vorlage;
    gebogen.DurchbiegungA = 1.25;
    ASSERT_TRUE(gebogen.Gebrauchstauglichkeit(1));
    EXPECT_EQ(gebogen.Gedaechtnis->Anzahl(), 1u);
    EXPECT_EQ(gebogen.wk, neu.wk);
    EXPECT_EQ(gebogen.DurchbiegungA, 1.25);
    // The short-term analysis of the same state is another call.
    BemQuerschnitt kurz = vorlage;
    kurz.Gebrauchstauglichkeit(0);
    EXPECT_EQ(kurz.Gedaechtnis->Anzahl(), 2u);
}

TEST(Bemessungsgedaechtnis, KeepsTheLastStatesOnly)
{
    const BemQuerschnitt q = Vorlage(-100);
    const auto momentfall = [&](std::size_t i) {
        BemQuerschnitt k = q;
        k.Mx = -100.0 - static_cast<double>(i);
        return k;
    };
    for (std::size_t i = 0; i <= Bemessungsgedaechtnis::kPlaetze; ++i)
        momentfall(i).Bemessung("Balken");
    EXPECT_EQ(q.Gedaechtnis->Anzahl(), Bemessungsgedaechtnis::kPlaetze);
    bool ergebnis = false;
    EXPECT_EQ(q.Gedaechtnis->Finde("Bemessung Balken", momentfall(0), ergebnis), nullptr);
    EXPECT_NE(q.Gedaechtnis->Finde("Bemessung Balken", momentfall(1), ergebnis), nullptr);
    EXPECT_NE(q.Gedaechtnis->Finde("Bemessung Balken", momentfall(Bemessungsgedaechtnis::kPlaetze), ergebnis), nullptr);
}

TEST(Bemessungsgedaechtnis, AStateKeptInTheStorageOfOneLetGoHoldsNothingOfIt)
{
    // Past its places the memory reuses a let-go entry's texts and lists: a state of other bars, outline and
    // names kept there must come back as its own new design gives it, the first time and when taken.
    const BemQuerschnitt q = Vorlage(-100);
    for (std::size_t i = 0; i <= Bemessungsgedaechtnis::kPlaetze; ++i) {
        BemQuerschnitt k = q;
        k.Mx = -100.0 - static_cast<double>(i);
        k.Bemessung("Balken");
    }
    BemQuerschnitt anders = q;
    anders.Beton.Aendern().Teile[0].Umriss = Rechteck(-20, -30, 20, 30);
    anders.Bewehrung.Aendern().Gruppen = {Staebe({{-15, -25}, {15, -25}}, 4.91), Staebe({{0, 25}}, 1.13)};
    anders.Bewehrung.Aendern().Gruppen[0].Staebe[0].Name = "Eckstab links";
    const BemQuerschnitt neu = Allein(anders);
    BemQuerschnitt erste = anders;
    erste.Bemessung("Balken");
    EXPECT_TRUE(GleicherZustand(erste, neu));
    BemQuerschnitt zweite = anders;
    zweite.Bemessung("Balken");
    EXPECT_EQ(zweite.Gedaechtnis->Anzahl(), Bemessungsgedaechtnis::kPlaetze);
    EXPECT_TRUE(GleicherZustand(zweite, neu));
    EXPECT_STREQ(zweite.Bewehrung->Gruppen[0].Staebe[0].Name, "Eckstab links");
}

namespace {

// Rectangle 30/50 with three bars of 3.14 cm² at the bottom and two of 2.01 cm² at the top: either sign of Mx
// has bars in tension.
BemQuerschnitt Beidseitig(double Mx)
{
    BemQuerschnitt q = Vorlage(Mx);
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, 20}, {10, 20}}, 2.01));
    return q;
}

struct Momentfall {
    double Mx;
    // Whether it takes a kept state of another moment over instead of running its design.
    bool uebernommen;
};

}  // namespace

TEST(Bemessungsgedaechtnis, UnderBendingAloneAnotherSizeOfMomentTakesAKeptDesignOverAsANewDesignGivesIt)
{
    // The cases run in turn on one memory, each after those above it, taking the last kept state of its sign.
    // M_Rd is about 180 kNm for the bottom bars and about 75 kNm for the top ones: a load factor on the other side
    // of 1 runs its own design; a repeated state takes its own.
    const Momentfall faelle[] = {
        {-100, false}, {-60.5, true}, {-150, true},  {-1e-3, true}, {-100.0000001, true}, {-260, false},
        {-310, true},  {50, false},   {35.25, true}, {1e-5, true},  {150, false},         {-100, false},
    };
    const std::shared_ptr<Bemessungsgedaechtnis> gedaechtnis = std::make_shared<Bemessungsgedaechtnis>();
    std::size_t uebernahmen = 0;
    for (const Momentfall& f : faelle) {
        BemQuerschnitt q = Beidseitig(f.Mx);
        q.Gedaechtnis = gedaechtnis;
        const BemQuerschnitt neu = Allein(q);
        q.Bemessung("Balken");
        uebernahmen += f.uebernommen ? 1 : 0;
        EXPECT_EQ(gedaechtnis->Uebernahmen(), uebernahmen) << f.Mx;
        EXPECT_TRUE(GleicherZustand(q, neu)) << f.Mx;
        EXPECT_EQ(q.Mx, f.Mx);
        EXPECT_EQ(q.Bemessungsfaktor, neu.Bemessungsfaktor) << f.Mx;
        EXPECT_EQ(q.MVektor.x, neu.MVektor.x) << f.Mx;
    }
}

TEST(Bemessungsgedaechtnis, AMomentWithNormalForceOrAboutTheOtherAxisRunsItsOwnDesign)
{
    const std::shared_ptr<Bemessungsgedaechtnis> gedaechtnis = std::make_shared<Bemessungsgedaechtnis>();
    const auto bemessen = [&](BemQuerschnitt q) {
        q.Gedaechtnis = gedaechtnis;
        const BemQuerschnitt neu = Allein(q);
        q.Bemessung("Balken");
        EXPECT_TRUE(GleicherZustand(q, neu));
    };
    for (const Aenderung& f : std::initializer_list<Aenderung> {
             {"a normal force", [](BemQuerschnitt& q) { q.N = -50; }},
             {"a moment about y", [](BemQuerschnitt& q) { q.My = 10; }},
             {"unreinforced", [](BemQuerschnitt& q) { q.Unbewehrt = 2; }},
         }) {
        for (const double Mx : {-100.0, -120.0}) {
            BemQuerschnitt q = Beidseitig(Mx);
            f.aendern(q);
            bemessen(q);
        }
        EXPECT_EQ(gedaechtnis->Uebernahmen(), 0u) << f.was;
    }
    // A moment rounded to 0 sets a direction of its own.
    bemessen(Beidseitig(-100));
    bemessen(Beidseitig(-1e-7));
    EXPECT_EQ(gedaechtnis->Uebernahmen(), 0u);
}

TEST(Bemessungsgedaechtnis, StatesSharingTheirConcreteShareItsBoundsAndAChangedOneKeepsItsOwn)
{
    Bemessungsgedaechtnis g;
    BemQuerschnitt a = Vorlage(100);
    const BemQuerschnitt b = a;
    const Gemeinsam<BetonTeile> umrissA = g.Umrissen(a.Beton);
    const Gemeinsam<BetonTeile> umrissB = g.Umrissen(b.Beton);
    EXPECT_TRUE(umrissA.Teilt(umrissB));
    EXPECT_EQ(umrissA->Grenzen.xMax, 15);
    EXPECT_EQ(b.Beton->Grenzen.xMax, 0) << "the concrete bounded is not changed";

    // A state moving its bounded concrete leaves the other's; the next state asking gets the bounds of its own.
    a.Beton = umrissA;
    B2dMatrix verschoben;
    verschoben.SetTranslation(100, 0);
    a.Beton.Aendern().Transformiere(verschoben);
    a.Beton = g.Umrissen(a.Beton);
    EXPECT_EQ(a.Beton->Grenzen.xMax, 115);
    EXPECT_EQ(umrissB->Grenzen.xMax, 15);
    EXPECT_EQ(umrissB->Teile[0].Umriss.Centroid().x, 0);
    EXPECT_EQ(g.Umrissen(b.Beton)->Grenzen.xMax, 15);
}

TEST(Bemessungsgedaechtnis, StatesSharingTheirBarsShareOneCopyWithoutLengthsAndTheBarsKeepTheirs)
{
    Bemessungsgedaechtnis g;
    BemQuerschnitt a = Vorlage(100);
    for (Einzelstab& s : a.Bewehrung.Aendern().Gruppen[0].Staebe)
        s.LaengeVor = s.LaengeNach = 120;
    const BemQuerschnitt b = a;
    const Gemeinsam<BewGruppen> ohneA = g.OhneLaengen(a.Bewehrung);
    EXPECT_TRUE(ohneA.Teilt(g.OhneLaengen(b.Bewehrung)));
    EXPECT_EQ(ohneA->Gruppen[0].Staebe[2].LaengeNach, 0);
    EXPECT_EQ(ohneA->Gruppen[0].Staebe[2].As, 3.14);
    EXPECT_EQ(b.Bewehrung->Gruppen[0].Staebe[2].LaengeNach, 120) << "the bars taken are not changed";

    // Other bars get a copy of their own; the copy handed out before stays as it was.
    a.Bewehrung.Aendern().Gruppen[0].Staebe[2].As = 2.01;
    const Gemeinsam<BewGruppen> ohneAnders = g.OhneLaengen(a.Bewehrung);
    EXPECT_FALSE(ohneAnders.Teilt(ohneA));
    EXPECT_EQ(ohneAnders->Gruppen[0].Staebe[2].As, 2.01);
    EXPECT_EQ(ohneAnders->Gruppen[0].Staebe[2].LaengeVor, 0);
    EXPECT_EQ(ohneA->Gruppen[0].Staebe[2].As, 3.14);
}

TEST(Bemessungsgedaechtnis, StatesLeftWithTheSameBarsAtOnePlaceShareOneCopyWithTheirLengths)
{
    Bemessungsgedaechtnis g;
    const BemQuerschnitt a = Vorlage(100);
    const std::size_t n = a.Bewehrung->Gruppen[0].Staebe.size();
    Bemessungsgedaechtnis::Stablaengen hier(n, {120.0, 80.0});
    const Gemeinsam<BewGruppen> mitA = g.MitLaengen(a.Bewehrung, hier);
    EXPECT_TRUE(mitA.Teilt(g.MitLaengen(a.Bewehrung, hier)));
    EXPECT_EQ(mitA->Gruppen[0].Staebe[2].LaengeVor, 120);
    EXPECT_EQ(mitA->Gruppen[0].Staebe[2].LaengeNach, 80);
    EXPECT_EQ(a.Bewehrung->Gruppen[0].Staebe[2].LaengeVor, 0) << "the bars given lengths are not changed";

    // Another place gets a copy of its own, and so do lengths that differ only in the sign of a zero.
    Bemessungsgedaechtnis::Stablaengen dort = hier;
    dort[2].second = 79.5;
    const Gemeinsam<BewGruppen> mitDort = g.MitLaengen(a.Bewehrung, dort);
    EXPECT_FALSE(mitDort.Teilt(mitA));
    EXPECT_EQ(mitDort->Gruppen[0].Staebe[2].LaengeNach, 79.5);
    EXPECT_EQ(mitA->Gruppen[0].Staebe[2].LaengeNach, 80);
    Bemessungsgedaechtnis::Stablaengen null(n, {0.0, 0.0}), minusNull(n, {0.0, -0.0});
    const Gemeinsam<BewGruppen> mitNull = g.MitLaengen(a.Bewehrung, null);
    EXPECT_FALSE(mitNull.Teilt(g.MitLaengen(a.Bewehrung, minusNull)));
}

// The calls on the states of a place come in turns and each leaves bars of its own: bars equal bit for bit to
// those given lengths a few calls before, the same or a copy, take that one copy; bars differing in one bit
// take theirs.
TEST(Bemessungsgedaechtnis, EqualBarsAtOnePlaceShareOneCopyWithTheirLengthsAcrossOtherCalls)
{
    Bemessungsgedaechtnis g;
    const BemQuerschnitt a = Vorlage(100);
    const std::size_t n = a.Bewehrung->Gruppen[0].Staebe.size();
    const Bemessungsgedaechtnis::Stablaengen hier(n, {120.0, 80.0});
    const Gemeinsam<BewGruppen> mitA = g.MitLaengen(a.Bewehrung, hier);

    BemQuerschnitt anders = a;
    anders.Bewehrung.Aendern().Gruppen[0].Staebe[1].Spannung = -0.0;
    const Gemeinsam<BewGruppen> mitAnders = g.MitLaengen(anders.Bewehrung, hier);
    EXPECT_FALSE(mitAnders.Teilt(mitA));
    EXPECT_TRUE(std::signbit(mitAnders->Gruppen[0].Staebe[1].Spannung));
    EXPECT_EQ(mitAnders->Gruppen[0].Staebe[1].LaengeVor, 120);
    for (const double vor : {10.0, 20.0, 30.0})
        g.MitLaengen(Vorlage(vor).Bewehrung, Bemessungsgedaechtnis::Stablaengen(n, {vor, vor}));

    EXPECT_TRUE(g.MitLaengen(a.Bewehrung, hier).Teilt(mitA));
    const Gemeinsam<BewGruppen> kopie(*a.Bewehrung);
    EXPECT_TRUE(g.MitLaengen(kopie, hier).Teilt(mitA)) << "an equal copy of the bars";
    EXPECT_TRUE(g.MitLaengen(Gemeinsam<BewGruppen>(*anders.Bewehrung), hier).Teilt(mitAnders));
    EXPECT_FALSE(std::signbit(mitA->Gruppen[0].Staebe[1].Spannung));
    EXPECT_EQ(mitA->Gruppen[0].Staebe[2].LaengeNach, 80);
}
