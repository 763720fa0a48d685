// Bending shapes: the named family, outside dimensions, diameter rules, polylines and the Biegeform element.
#include "calc/reinforcement/BewBiegeformen.h"
#include "calc/reinforcement/BewBiegelaenge.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

namespace {

// A straight leg. The angle is its absolute direction in degrees, not the bend from the leg
// before; the bend is the difference of two neighbouring directions.
struct Bein {
    double winkel;
    double laenge;
};

// Builds a shape by name and appends straight legs in order. The name must be one that
// BewBiegeformCreate knows, since the result is used without a check; arcs are appended by the
// tests afterwards.
std::unique_ptr<BewBiegeform> Form(const char* name, std::initializer_list<Bein> beine)
{
    std::unique_ptr<BewBiegeform> form = BewBiegeformCreate(name);
    for (Bein b : beine) {
        auto* g = new BewGerade;
        g->Winkel = b.winkel;
        g->Laenge = b.laenge;
        form->Laengen.emplace_back(g);
    }
    return form;
}

// Makes an arc from the angle of its start point on the circle, the signed sweep in degrees and
// the radius. The path runs at right angles to the radius: start -90 with sweep 90 leaves in
// direction 0 and ends in direction 90. The caller has to hand the pointer to a shape's Laengen,
// which then owns it.
BewBogen* Bogen(double start, double delta, double radius)
{
    auto* b = new BewBogen;
    b->StartWinkel = start;
    b->DeltaWinkel = delta;
    b->Radius = radius;
    return b;
}

double Grad(double g)
{
    return g * std::numbers::pi / 180;
}

}  // namespace

// The names are the keys stored in the Typ attribute of the Biegeform element, so each must come
// back unchanged from TypeName, also after cloning. A new shape has no legs yet, but its insertion
// leg is already set, for example 2 for Bügel.
TEST(BewBiegeformCreate, EveryNamedShapeWithItsPrefixSectionsAndInsertionLeg)
{
    const struct {
        const char* name;
        const char* kurzzeichen;
        int schnittigkeit;
        int einfuegepunkt;
    } formen[] = {
        {"Gerade", "", 1, 1},
        {"Stehbügel", "Bü ", 2, 0},
        {"Nadel", "", 1, 2},
        {"Bügel", "Bü ", 2, 2},
        {"Bügel2", "Bü ", 2, 0},
        {"LBügel", "", 1, 0},
        {"StandBügel", "Bü ", 2, 0},
        {"BügelRund", "Bü ", 2, 0},
        {"WandAnschluss", "", 1, 0},
        {"11", "", 1, 0},
        {"15", "", 1, 0},
        {"21", "", 1, 0},
        {"25", "", 1, 0},
        {"26", "", 1, 0},
        {"31", "", 1, 0},
        {"41", "", 1, 0},
        {"44", "", 1, 0},
        {"46", "", 1, 0},
        {"KonischOben", "", 1, 0},
        {"KonischUnten", "", 1, 0},
        {"99Frosch", "", 1, 0},
        {"Konsolenschlaufe", "", 2, 0},
        {"Frei", "", 1, 0},
    };
    for (const auto& f : formen) {
        SCOPED_TRACE(f.name);
        const std::unique_ptr<BewBiegeform> form = BewBiegeformCreate(f.name);
        ASSERT_TRUE(form);
        EXPECT_STREQ(form->TypeName(), f.name);
        EXPECT_STREQ(form->Kurzzeichen(), f.kurzzeichen);
        EXPECT_EQ(form->Schnittigkeit(), f.schnittigkeit);
        EXPECT_EQ(form->Einfuegepunkt, f.einfuegepunkt);
        EXPECT_TRUE(form->Laengen.empty());
        const std::unique_ptr<BewBiegeform> kopie(form->Clone());
        EXPECT_STREQ(kopie->TypeName(), f.name);
    }
    // Names match exactly: case, umlaut, a trailing blank and extra characters all count, and an
    // unknown name gives an empty pointer instead of a default shape.
    for (const char* falsch : {"bügel", "Buegel", "", "Gerade ", "41a"})
        EXPECT_FALSE(BewBiegeformCreate(falsch)) << falsch;
    EXPECT_FALSE(BewBiegeformCreate(nullptr));
}

TEST(BewBiegeform, CloneCopiesLegsAndTheShapesOwnFields)
{
    BewBiegeformBuegel buegel;
    buegel.AutomatischeHaken = false;
    buegel.VariableAchse = 2;
    buegel.Einfuegepunkt = 4;
    buegel.Laengen.emplace_back(Bogen(0, 90, 5));
    const std::unique_ptr<BewBiegeform> kopie(buegel.Clone());
    // The cast to a reference throws if Clone returned an object of another class, so a copy that
    // lost the stirrup's own fields cannot pass unnoticed.
    const auto& k = dynamic_cast<const BewBiegeformBuegel&>(*kopie);
    EXPECT_FALSE(k.AutomatischeHaken);
    EXPECT_EQ(k.VariableAchse, 2);
    EXPECT_EQ(k.Einfuegepunkt, 4);
    ASSERT_EQ(k.Laengen.size(), 1u);
    // The leg must be a new object with equal values. With a shared leg, changing the copy would
    // change the original too.
    EXPECT_NE(k.Laengen[0].get(), buegel.Laengen[0].get());
    EXPECT_EQ(k.GetLaenge(0), buegel.GetLaenge(0));

    // Assign takes legs and insertion leg; the class stays.
    BewBiegeformFrei frei;
    frei.Assign(buegel);
    EXPECT_STREQ(frei.TypeName(), "Frei");
    EXPECT_EQ(frei.Einfuegepunkt, 4);
    EXPECT_EQ(frei.AnzahlLaengen(), 1);
}

// The cap at ds/2 matters for sharp bends: at 270 degrees |tan 135| = 1 gives just ds/2 = 1, so 50
// becomes 51. A leg between two right angles gets both shares, 50 + 0.6 + 0.6 = 51.2. A leg of
// length 0 stays 0 whatever its bends, and an index behind the last leg of the frog gives 0.
TEST(BewBiegeform, OutsideDimensionsGrowByTheBendsAtTheLegsEnds)
{
    // Hand calculation: a bend of a degrees adds min(ds/2, |tan(a/2)| ds/2).
    const struct {
        const char* fall;
        std::unique_ptr<BewBiegeform> form;
        int bein;
        double ds;
        double aussen;
    } faelle[] = {
        {"straight between zero legs", Form("Gerade", {{0, 0}, {0, 200}, {0, 0}}), 1, 2.0, 200},
        {"between two right angles", Form("Frei", {{90, 10}, {0, 50}, {90, 10}}), 1, 1.2, 51.2},
        {"first leg, one right angle", Form("Frei", {{90, 10}, {0, 50}, {90, 10}}), 0, 1.2, 10.6},
        {"bend of 270 degrees", Form("Frei", {{0, 50}, {270, 30}}), 0, 2.0, 51},
        {"bend of 45 degrees", Form("Frei", {{0, 50}, {45, 30}}), 0, 1.0, 50 + std::tan(Grad(22.5)) / 2},
        {"leg of no length", Form("Frei", {{90, 10}, {0, 0}, {90, 10}}), 1, 1.0, 0},
        {"frog end leg", Form("99Frosch", {{0, 20}, {90, 30}, {0, 40}, {270, 30}, {0, 20}}), 0, 1.0, 20.5},
        {"frog middle leg", Form("99Frosch", {{0, 20}, {90, 30}, {0, 40}, {270, 30}, {0, 20}}), 2, 1.0, 41},
        {"frog beyond its legs", Form("99Frosch", {{0, 20}, {90, 30}, {0, 40}, {270, 30}, {0, 20}}), 5, 1.0, 0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(f.form->GetAussenmass(f.bein, f.ds), f.aussen, kRechengenauigkeit) << f.fall;

    // Setting the outside dimension of a straight leg between bends inverts it.
    auto form = Form("Frei", {{90, 10}, {0, 50}, {90, 10}});
    form->SetAussenmass(1, 51.2, 1.2);
    EXPECT_NEAR(form->GetLaenge(1), 50, kRechengenauigkeit);
    // The bends alone take 1.2, more than the 0.5 asked for, so the length stops at 0 instead of
    // turning negative.
    form->SetAussenmass(1, 0.5, 1.2);
    EXPECT_EQ(form->GetLaenge(1), 0);

    // An arc is measured at radius r + ds/2; setting it sets the radius.
    auto bogen = Form("Frei", {{0, 30}});
    // The arc starts in the direction of the straight leg, so there is no kink between them that
    // would add to its dimension.
    bogen->Laengen.emplace_back(Bogen(-90, 90, 10));
    const double aussen = 10.5 * Grad(90);
    EXPECT_NEAR(bogen->GetAussenmass(1, 1.0), aussen, kRechengenauigkeit);
    // The same outside length with a thicker bar: 10.5 is the outer radius, and 10.5 - 2.0 / 2
    // leaves 9.5.
    bogen->SetAussenmass(1, aussen, 2.0);
    EXPECT_NEAR(static_cast<const BewBogen&>(*bogen->Laengen[1].get()).Radius, 9.5, kRechengenauigkeit);
}

// Here the hooks add ds/2 at one end without regard to a bend: 10 + 0.5 = 10.5. The ring is its
// circumference at the outer radius 20.5 plus one ds.
TEST(BewBiegeform, RoundStirrupMeasuresHooksAndRingOnTheirOwn)
{
    auto rund = Form("BügelRund", {{0, 10}});
    rund->Laengen.emplace_back(Bogen(0, 360, 20));
    rund->Laengen.emplace_back(new BewGerade);
    rund->SetLaenge(2, 10);
    EXPECT_EQ(rund->GetAussenmass(0, 1.0), 10.5);
    EXPECT_NEAR(rund->GetAussenmass(1, 1.0), 20.5 * 2 * std::numbers::pi + 1, kRechengenauigkeit);
    // For the ring the setter takes the outer radius, not the circumference that GetAussenmass
    // returns: 30 - 0.5 = 29.5. A value read from the getter must therefore not be passed back
    // here.
    rund->SetAussenmass(1, 30, 1.0);
    EXPECT_EQ(static_cast<const BewBogen&>(*rund->Laengen[1].get()).Radius, 29.5);
    rund->SetAussenmass(2, 12, 1.0);
    EXPECT_EQ(rund->GetLaenge(2), 11.5);
}

// The flag of GetRichtung picks the end of the leg, false for its start and true for its end. On a
// straight leg both are the same; on an arc they differ by the sweep.
TEST(BewBiegeform, DirectionsBendsAndTurningOfArcs)
{
    auto form = Form("Frei", {{0, 30}});
    form->Laengen.emplace_back(Bogen(-90, 90, 10));
    // A negative sweep runs the other way round, so the direction is the angle on the circle minus
    // 90: it starts at 90 - 90 = 0 and ends at 45 - 90 = -45.
    form->Laengen.emplace_back(Bogen(90, -45, 10));
    EXPECT_EQ(form->GetRichtung(0, true), 0);
    EXPECT_EQ(form->GetRichtung(1, false), 0);
    EXPECT_EQ(form->GetRichtung(1, true), 90);
    EXPECT_EQ(form->GetRichtung(2, false), 0);
    EXPECT_EQ(form->GetRichtung(2, true), -45);
    EXPECT_EQ(form->GetKnickwinkel(0, 1), 0);
    // The bend is the start direction of the later leg minus the end direction of the earlier one:
    // 0 - 90 = -90.
    EXPECT_EQ(form->GetKnickwinkel(1, 2), -90);
    form->SetWinkel(1, false, 30);
    EXPECT_EQ(form->GetRichtung(1, false), 30);
    // Setting the direction at the end turns the arc as a whole. The sweep stays -45, so the shape
    // of the arc is kept.
    form->SetWinkel(2, true, 10);
    EXPECT_EQ(form->GetRichtung(2, true), 10);
    EXPECT_EQ(static_cast<const BewBogen&>(*form->Laengen[2].get()).DeltaWinkel, -45);
    form->SetWinkel(0, true, 75);
    EXPECT_EQ(form->GetRichtung(0, false), 75);
}

TEST(BewBiegeform, LegsTellTheirLoadAndEndLegs)
{
    auto form = Form("Frei", {{0, 5}, {0, 100}, {0, 0}});
    form->Laengen[0]->Tragend = false;
    EXPECT_FALSE(form->IstTragend(0));
    EXPECT_TRUE(form->IstTragend(1));
    // Indices outside the legs are answered with false or a null pointer, so callers may ask for
    // the neighbours of the first and last leg without a check.
    EXPECT_FALSE(form->IstTragend(-1));
    EXPECT_FALSE(form->IstTragend(3));
    EXPECT_EQ(form->GetLaengeObj(3), nullptr);
    // The two flags ask for a leg at the start and at the end. An end leg counts when it has a
    // length: the first has 5, the last has 0. That the first carries no load makes no difference.
    EXPECT_TRUE(form->HatSchenkel(true, false));
    EXPECT_FALSE(form->HatSchenkel(false, true));
    EXPECT_FALSE(Form("Frei", {})->HatSchenkel(true, true));
    EXPECT_EQ(form->GetGesamtlaenge(), 105);
}

// The insertion leg of a Bügel is 2, so the whole polyline is shifted until that leg starts at the
// origin, and the first point lands wherever the legs before it lead back to.
TEST(BewBiegeform, StirrupStartsSoThatItsInsertionLegStartsAtTheOrigin)
{
    auto buegel = Form("Bügel", {{225, 10}, {0, 50}, {90, 30}});
    const auto punkte = buegel->GetPolylinie();
    ASSERT_EQ(punkte.size(), 4u);
    // Sine and cosine of 225 degrees are equal, so one value serves for x and y: h = -7.07 puts
    // the first point at (-42.93, 7.07).
    const double h = 10 * std::cos(Grad(225));
    ExpectPoint(punkte[0], -(h + 50), -h, 0);
    ExpectPoint(punkte[2], 0, 0, 0);
    ExpectPoint(punkte[3], 0, 30, 0);
    // The points of a single leg come in the same shifted coordinates as the whole polyline, so
    // they can be drawn together. An index out of range gives no points.
    const auto letztes = buegel->GetPunkte(2);
    ASSERT_EQ(letztes.size(), 2u);
    ExpectPoint(letztes[0], 0, 0, 0);
    ExpectPoint(letztes[1], 0, 30, 0);
    EXPECT_TRUE(buegel->GetPunkte(3).empty());
    EXPECT_TRUE(buegel->GetPunkte(-1).empty());
    EXPECT_EQ(buegel->GetPunkte(0).size(), 2u);

    // An arc of n chords gives n + 1 points.
    auto bogen = Form("Frei", {{0, 10}});
    bogen->Laengen.emplace_back(Bogen(-90, 90, 10));
    EXPECT_EQ(bogen->GetPunkte(1).size(), 6u);
    // The point where the two legs meet is counted once: 2 + 6 - 1 = 7.
    EXPECT_EQ(bogen->GetPolylinie().size(), 7u);
}

// The length is the arc along the bar's axis plus the straight end, less mandrel radius and
// diameter. For 90 degrees and ds 1.0 the axis radius is 2 + 0.5 = 2.5 and the deduction 2 + 1 =
// 3, giving 3.93 + 10 - 3 = 10.93. The sign of the angle does not matter, as -315 shows.
TEST(BewBiegelaenge, HandCalculationsOfBentEnds)
{
    // Mandrel 4 ds up to 16 mm, else 7 ds; the straight end 10 ds (>= 7 cm) below 135 degrees, else 5 ds (>= 5 cm).
    const struct {
        // The last two are the results of EC2_Biegelaenge and EC2_Biegelaenge5ds. They differ
        // below 135 degrees: for ds 0.6 the first raises 10 ds = 6 to the least value 7, the
        // second uses 5 ds = 3 as it is.
        double winkel, ds, lang, kurz;
    } faelle[] = {
        {90, 1.0, 2.5 * std::numbers::pi / 2 + 10 - 3, 2.5 * std::numbers::pi / 2 + 5 - 3},
        {90, 0.6, 1.5 * std::numbers::pi / 2 + 7 - 1.8, 1.5 * std::numbers::pi / 2 + 3 - 1.8},
        {135, 2.0, 8 * std::numbers::pi * 0.75 + 10 - 9, 8 * std::numbers::pi * 0.75 + 10 - 9},
        {-315, 1.0, 2.5 * std::numbers::pi * 1.75 + 5 - 3, 2.5 * std::numbers::pi * 1.75 + 5 - 3},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(EC2_Biegelaenge(f.winkel, f.ds), f.lang, kRechengenauigkeit) << f.winkel << " " << f.ds;
        EXPECT_NEAR(EC2_Biegelaenge5ds(f.winkel, f.ds), f.kurz, kRechengenauigkeit) << f.winkel << " " << f.ds;
    }
}

// The member must still fit its formwork, so the leg lengths give way: the middle leg measures 50
// + 1.0 = 51 outside, and with ds 1.2 it becomes 51 - 1.2 = 49.8.
TEST(BewBiegeform, DiameterChangeKeepsOutsideDimensions)
{
    auto form = Form("11", {{90, 10}, {0, 50}, {90, 10}});
    form->SetDurchmesser(1.0, 1.2);
    EXPECT_NEAR(form->GetLaenge(0), 9.9, kRechengenauigkeit);
    EXPECT_NEAR(form->GetLaenge(1), 49.8, kRechengenauigkeit);
    EXPECT_NEAR(form->GetAussenmass(1, 1.2), 51, kRechengenauigkeit);
    form->SetDurchmesser(1.2, 1.2 + 1e-11);
    EXPECT_NEAR(form->GetLaenge(1), 49.8, kRechengenauigkeit);

    // The Stehbügel is an exception and keeps its leg lengths. With the rule above its middle leg
    // would shrink to 51 - 2 = 49.
    auto steh = Form("Stehbügel", {{90, 10}, {0, 50}, {90, 10}});
    steh->SetDurchmesser(1.0, 2.0);
    EXPECT_EQ(steh->GetLaenge(1), 50);
}

TEST(BewBiegeform, StraightBarEndsGetTheBendLengthOfTheNewDiameter)
{
    // Without end legs only the outside dimension of the main leg is kept.
    auto ohne = Form("Gerade", {{0, 0}, {0, 200}, {0, 0}});
    ohne->SetDurchmesser(1.0, 1.2);
    EXPECT_EQ(ohne->GetLaenge(1), 200);
    EXPECT_EQ(ohne->GetLaenge(0), 0);

    // Hand calculation, ds 1.0 -> 1.2: outside dimensions 10.5, 201, 10.5 give 9.9, 199.8, 9.9;
    // ends ceil(EC2_Biegelaenge5ds(90, 1.2)) = ceil(7.11) = 8 and ceil(EC2_Biegelaenge5ds(270, 1.2)) =
    // ceil(16.54) = 17 less 0.6 for the bend; the main leg loses (1.0 - 1.2) / 2 twice more.
    auto mit = Form("Gerade", {{90, 10}, {0, 200}, {270, 10}});
    mit->SetDurchmesser(1.0, 1.2);
    EXPECT_NEAR(mit->GetLaenge(0), 7.4, kRechengenauigkeit);
    EXPECT_NEAR(mit->GetLaenge(1), 199.6, kRechengenauigkeit);
    EXPECT_NEAR(mit->GetLaenge(2), 16.4, kRechengenauigkeit);
}

// The starting hooks of 3 are far too short on purpose: the new length has to come from the
// diameter, not from the old hook. The value 11 for 90 degrees also shows that EC2_Biegelaenge is
// used, since EC2_Biegelaenge5ds would round up to 6.
TEST(BewBiegeform, HooksFollowTheDiameterShapeByShape)
{
    // Hooks are ceil(EC2_Biegelaenge(angle, ds)): for ds 1.0 a bend of 135 gives ceil(7.89) = 8,
    // 90 gives ceil(10.93) = 11, 315 gives ceil(15.74) = 16.
    const struct {
        const char* name;
        std::unique_ptr<BewBiegeform> form;
        // The indices of two hooks that must end up with the same length. Where the shape has a
        // single hook, as LBügel and WandAnschluss do, both name the same leg.
        int haken, gleich;
        double laenge;
    } faelle[] = {
        {"Nadel", Form("Nadel", {{-45, 3}, {180, 40}, {90, 20}, {0, 40}, {45, 3}}), 0, 4, 8},
        {"Bügel", Form("Bügel", {{225, 3}, {0, 40}, {90, 20}, {180, 40}, {270, 20}, {45, 3}}), 0, 5, 8},
        {"LBügel", Form("LBügel", {{45, 3}, {-90, 40}, {180, 20}, {90, 40}, {0, 20}}), 0, 0, 8},
        {"StandBügel", Form("StandBügel", {{-45, 3}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}, {135, 3}}),
         0, 8, 8},
        {"WandAnschluss", Form("WandAnschluss", {{0, 9}, {90, 9}, {0, 9}, {90, 9}, {0, 9}, {90, 3}}), 5, 5, 11},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.form->SetDurchmesser(1.2, 1.0);
        EXPECT_EQ(f.form->GetLaenge(f.haken), f.laenge);
        EXPECT_EQ(f.form->GetLaenge(f.gleich), f.laenge);
    }

    // A pin without its last hook keeps it away; without automatic hooks nothing follows.
    auto nadel = Form("Nadel", {{-45, 3}, {180, 40}, {90, 20}, {0, 40}, {45, 0}});
    nadel->SetDurchmesser(1.2, 1.0);
    EXPECT_EQ(nadel->GetLaenge(4), 0);
    auto fest = Form("Bügel", {{225, 3}, {0, 40}, {90, 20}, {180, 40}, {270, 20}, {45, 3}});
    // Switching the hooks off switches off the whole adjustment: leg 1 stays at 40, whereas
    // keeping its outside dimension of 41.2 would make it 40.2.
    static_cast<BewBiegeformBuegel&>(*fest).AutomatischeHaken = false;
    fest->SetDurchmesser(1.2, 1.0);
    EXPECT_EQ(fest->GetLaenge(0), 3);
    EXPECT_EQ(fest->GetLaenge(1), 40);

    // Shapes with fewer legs than their rule names keep the base step only.
    auto kurz = Form("StandBügel", {{-45, 3}, {0, 40}});
    kurz->SetDurchmesser(1.2, 1.0);
    EXPECT_EQ(kurz->AnzahlLaengen(), 2);
}

// Unlike a rule that acts on a change of diameter, this one also runs from 1.0 to 1.0. Both hooks
// go from 10 to 16, while the ring, which depends on the difference, keeps its radius.
TEST(BewBiegeform, RoundStirrupRecomputesItsHooksEvenForTheSameDiameter)
{
    auto rund = Form("BügelRund", {{0, 10}});
    rund->Laengen.emplace_back(Bogen(0, 360, 20));
    rund->Laengen.emplace_back(new BewGerade);
    rund->SetDurchmesser(1.0, 1.0);
    EXPECT_EQ(rund->GetLaenge(0), 16);
    EXPECT_EQ(rund->GetLaenge(2), 16);
    EXPECT_EQ(static_cast<const BewBogen&>(*rund->Laengen[1].get()).Radius, 20);
    // A thicker bar: the ring shrinks by half the change; hooks ceil(22.04) = 23.
    rund->SetDurchmesser(1.0, 1.4);
    // The outer radius is what stays: 20 + 0.5 = 19.8 + 0.7 = 20.5.
    EXPECT_NEAR(static_cast<const BewBogen&>(*rund->Laengen[1].get()).Radius, 19.8, kRechengenauigkeit);
    EXPECT_EQ(rund->GetLaenge(0), 23);
    EXPECT_EQ(rund->GetLaenge(2), 23);
}

// AnpassenKonsole makes the loop symmetrical: the second half takes the lengths of the first, and
// the three arcs get one common radius.
TEST(BewBiegeform, CorbelLoopTakesTheRadiusOfItsMiddleArc)
{
    BewBiegeformKonsolenschlaufe schlaufe;
    // The zeros at the odd places stand for the arcs and are not read. The arcs get the different
    // radii 5, 7 and 9, so that the result tells which one was used.
    const double laengen[] = {30, 0, 20, 0, 25, 0, 35};
    for (int i = 0; i < 7; ++i) {
        if (i % 2) {
            schlaufe.Laengen.emplace_back(Bogen(0, 90, 4 + i));
        } else {
            schlaufe.Laengen.emplace_back(new BewGerade);
            schlaufe.SetLaenge(i, laengen[i]);
        }
    }
    schlaufe.AnpassenKonsole(10, 4);
    // The middle arc, leg 3, has radius 7; the outer ones would have led to other values than 10.
    for (int i : {1, 3, 5})
        EXPECT_EQ(static_cast<const BewBogen&>(*schlaufe.Laengen[i].get()).Radius, 7 + 3) << i;
    // Leg 6 drops from 35 to the 30 of leg 0, and leg 4 from 25 to the 20 of leg 2.
    EXPECT_EQ(schlaufe.GetLaenge(6), 30);
    EXPECT_EQ(schlaufe.GetLaenge(4), 20);
}

// The text is compared whole, so the order of the attributes, the six decimals and the default
// insertion leg are all part of the format and cannot change without failing here.
TEST(BewBiegeform, ElementWrittenAndReadBackByteForByte)
{
    EXPECT_EQ(std::string(BewBiegeformCreate("Frei")->ToXML()),
              "<Biegeform Typ=\"Frei\"><Einfügepunkt>0</Einfügepunkt></Biegeform>");
    auto form = Form("Bügel", {{225, 10}, {0, 50}});
    form->Laengen.emplace_back(Bogen(-90, 180, 12.5));
    // A leg with a variable writes the name in place of its length, so the 50 does not appear in
    // the text.
    form->Laengen[1]->Variable = "b";
    form->Laengen[2]->Lagewinkel = 90;
    form->Laengen[0]->Tragend = false;
    const std::string text(form->ToXML());
    EXPECT_EQ(text,
              "<Biegeform Typ=\"Bügel\"><Einfügepunkt>2</Einfügepunkt>"
              "<Länge Typ=\"Gerade\" Tragend=\"nein\" Lagewinkel=\"0.000000\" Winkel=\"225.000000\">10.000000"
              "</Länge><Länge Typ=\"Gerade\" Tragend=\"ja\" Lagewinkel=\"0.000000\" Winkel=\"0.000000\">b</Länge>"
              "<Länge Typ=\"Bogen\" Tragend=\"ja\" Lagewinkel=\"90.000000\" StartWinkel=\"-90.000000\" "
              "DeltaWinkel=\"180.000000\">12.500000</Länge></Biegeform>");
    BewBiegeformBuegel gelesen;
    // A value that differs from the text shows that reading overwrites the insertion leg.
    gelesen.Einfuegepunkt = 7;
    // Reading and writing again must give the same text. This compares what is written, so the 50
    // replaced by the variable b is not covered.
    EXPECT_EQ(Umlauf(text, gelesen), text);

    // The children may come in any order; a missing insertion leg is 0; legs are appended.
    BewBiegeformFrei frei;
    Umlauf("<Biegeform Typ='Frei'><Länge>5</Länge><Einfügepunkt>1</Einfügepunkt><Länge>6</Länge></Biegeform>", frei);
    EXPECT_EQ(frei.Einfuegepunkt, 1);
    EXPECT_EQ(frei.GetGesamtlaenge(), 11);
    // The same object is read a second time: the insertion leg falls from 1 back to 0, but the two
    // legs from before remain and the new one makes three. Whoever reuses a shape has to empty its
    // legs first.
    Umlauf("<Biegeform Typ='Frei'><Länge>4</Länge></Biegeform>", frei);
    EXPECT_EQ(frei.Einfuegepunkt, 0);
    EXPECT_EQ(frei.AnzahlLaengen(), 3);
}
