// Legs lengthened at their ends and clipped at planes; angle hooks added and removed.
#include "calc/reinforcement/tests/BewPruefung.h"
#include "calc/reinforcement/tests/BewWahlFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A bar of legs 30, 100, 40 whose main leg runs from the origin along x, one bar at the origin.
Bewehrung Kette()
{
    Bewehrung b = Stabitem(1.0, 0.785, {30, 100, 40}, "Einzel", {}, {});
    b.Verlegungen[0]->SetAnzahl(1);
    return b;
}

}  // namespace

TEST(BewSegmentLaengen, StartChangeClippedAndPassedOn)
{
    const struct {
        const char* fall;
        const char* dir;
        double grenze0;
        double leg0, leg1;
        double verschiebungX;
    } faelle[] = {
        // -20 clipped at -10: the main leg gets 110, the rest 10 goes to leg 0 (limit 45).
        {"X", "X", 45, 40, 110, -10},
        // Leg 0 may only reach 35: 5 of the rest are lost.
        {"Grenze", "X", 35, 35, 110, -10},
        // A limit equal to the leg's length: passed over.
        {"Grenze gleich", "X", 30, 30, 110, -10},
        // No plane: the whole change lands on the main leg.
        {"ohne Ebene", "", 45, 30, 120, -20},
    };
    for (const auto& f : faelle) {
        Bewehrung b = Kette();
        BewAuswahl a;
        a.DirBeginn = f.dir;
        a.ZulBeginn = -10;
        a.SegmentGrenzen[0] = f.grenze0;
        a.AnpassenSegment(1, 0, 20, b);
        const BewBiegeform& form = *b.Eisen->Laengs.Biegeform.get();
        EXPECT_NEAR(form.GetLaenge(0), f.leg0, kRechengenauigkeit) << f.fall;
        EXPECT_NEAR(form.GetLaenge(1), f.leg1, kRechengenauigkeit) << f.fall;
        EXPECT_NEAR(form.GetLaenge(2), 40, kRechengenauigkeit) << f.fall;
        // The main leg is the insertion leg: the bar moves with its start.
        EXPECT_NEAR(b.Verlegungen[0]->Strecke.von.x, f.verschiebungX, kRechengenauigkeit) << f.fall;
    }
}

TEST(BewSegmentLaengen, ClippingOnlyInsideTheLeg)
{
    const struct {
        const char* dir;
        double zul;
        B3dPoint bis, ende;
    } faelle[] = {
        {"X", 50, {100, 0, 10}, {50, 0, 5}},
        {"Z", 2.5, {100, 0, 10}, {25, 0, 2.5}},
        {"Y", 20, {0, 100, 10}, {0, 20, 2}},
        // The plane beyond the leg's end, the leg along the plane, an unknown direction: nothing.
        {"X", 150, {100, 0, 10}, {100, 0, 10}},
        {"Y", 0, {100, 0, 10}, {100, 0, 10}},
        {"W", 50, {100, 0, 10}, {100, 0, 10}},
    };
    for (const auto& f : faelle) {
        std::vector<B3dPoint> q = {{0, 0, 0}, f.bis};
        BewAuswahl::BegrenzeAnEbene(f.dir, f.zul, q, 1);
        ExpectPoint(q[1], f.ende.x, f.ende.y, f.ende.z);
        ExpectPoint(q[0], 0, 0, 0);
    }
}

TEST(BewSegmentLaengen, LengthRequestShiftsPlanesAndLimitsOnce)
{
    Bewehrung b = Kette();
    BewAuswahl a;
    a.Modus = BewModus::Strecke;
    a.VerlBeginn = {1, 2, 3};
    a.VerlEnde = {4, 5, 6};
    a.Laenge = 80;
    a.SegmentBeginn = 1;
    a.ZulBeginn = -10;
    a.ZulEnde = 10;
    a.SegmentGrenzen = {{0, 50}, {2, 60}};
    EXPECT_TRUE(a.AnpassenLaengen(b));
    EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetLaenge(1), 80, kRechengenauigkeit);
    ExpectPoint(b.Verlegungen[0]->Strecke.von, 1, 2, 3);
    ExpectPoint(b.Verlegungen[0]->Strecke.bis, 4, 5, 6);
    EXPECT_DOUBLE_EQ(a.ZulBeginn, -9.5);
    EXPECT_DOUBLE_EQ(a.ZulEnde, 9.5);
    EXPECT_DOUBLE_EQ(a.SegmentGrenzen.at(0), 49);
    EXPECT_DOUBLE_EQ(a.SegmentGrenzen.at(2), 59);
    EXPECT_EQ(a.SegmentGrenzen.size(), 2u);
}

TEST(BewSegmentLaengen, OnlyTheEndSegmentsStay)
{
    Bewehrung b = Stabitem(1.0, 0.785, {30, 100, 40, 20}, "Einzel", {}, {});
    BewAuswahl a;
    a.SegmentBeginn = 1;
    a.SegmentEnde = 3;
    a.ReduziereAufSegmente(b);
    const BewBiegeform& f = *b.Eisen->Laengs.Biegeform.get();
    EXPECT_EQ(f.GetLaenge(0) + f.GetLaenge(2), 0);
    EXPECT_EQ(f.GetLaenge(1), 100);
    EXPECT_EQ(f.GetLaenge(3), 20);
}

TEST(BewSegmentLaengen, AngleHookLengthFollowsTheMandrel)
{
    // h = ceil(90 deg bend with 5 ds, mandrel 4 ds up to 1.6, 7 ds above) - d/2.
    const struct {
        double d, leg0;
    } faelle[] = {{1.0, 5.5}, {1.2, 7.4}, {1.6, 9.2}, {2.0, 13.0}};
    for (const auto& f : faelle) {
        Bewehrung b = Stabitem(f.d, 1, {0, 300, 0}, "Einzel", {}, {300, 0, 0});
        b.Verlegungen.clear();
        BewAuswahl a;
        a.WinkelhakenVorn = "Add";
        EXPECT_TRUE(a.Winkelhaken(b));
        const BewBiegeform& form = *b.Eisen->Laengs.Biegeform.get();
        EXPECT_NEAR(form.GetLaenge(0), f.leg0, kRechengenauigkeit) << f.d;
        EXPECT_NEAR(form.GetRichtung(0, false), 90, kRechengenauigkeit) << f.d;
        EXPECT_NEAR(form.GetLaenge(1), 300 - f.d / 2, kRechengenauigkeit) << f.d;
        EXPECT_STREQ(b.Vorn, "AddWinkelhaken");
    }
}

TEST(BewSegmentLaengen, AngleHooksAddedAndRemovedRestoreTheLayout)
{
    const struct {
        const char* fall;
        bool vorn;
        double xV, xW;
        const char* text;
    } faelle[] = {
        {"vorn", true, 0.6, 301.8, "Pos, L links"},
        {"hinten", false, 0, 301.2, "Pos, L rechts"},
    };
    for (const auto& f : faelle) {
        Bewehrung b = Stabitem(1.2, 1.131, {0, 300, 0}, "Einzel", {}, {300, 0, 0});
        b.Verlegungen[0]->SetAnzahl(2);
        b.Bezeichnung = "Pos";
        BewAuswahl a;
        (f.vorn ? a.WinkelhakenVorn : a.WinkelhakenNach) = "Add";
        a.Winkelhaken(b);
        ASSERT_EQ(b.Verlegungen.size(), 2u) << f.fall;
        EXPECT_STREQ(b.Bezeichnung, f.text) << f.fall;
        ExpectPoint(b.Verlegungen[0]->Strecke.von, f.xV, 0, 0);
        ExpectPoint(b.Verlegungen[0]->Strecke.bis, f.xV, 0, 0);
        ExpectPoint(b.Verlegungen[1]->Strecke.von, f.xW, 0, 0);
        EXPECT_EQ(b.Verlegungen[0]->Verdrehung, 180) << f.fall;
        EXPECT_EQ(b.Verlegungen[1]->Verdrehung, 0) << f.fall;
        EXPECT_EQ(b.GetAnzahlGesamt(), 2) << f.fall;
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetLaenge(1), 300 - 1.8, kRechengenauigkeit) << f.fall;

        BewAuswahl r;
        (f.vorn ? r.WinkelhakenVorn : r.WinkelhakenNach) = "Rem";
        r.Winkelhaken(b);
        ASSERT_EQ(b.Verlegungen.size(), 1u) << f.fall;
        EXPECT_STREQ(b.Bezeichnung, "Pos") << f.fall;
        ExpectPoint(b.Verlegungen[0]->Strecke.von, 0, 0, 0);
        ExpectPoint(b.Verlegungen[0]->Strecke.bis, 300, 0, 0);
        EXPECT_EQ(b.GetAnzahl(0), 2) << f.fall;
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetLaenge(1), 300, kRechengenauigkeit) << f.fall;
        EXPECT_NEAR(b.Eisen->Laengs.Biegeform->GetLaenge(f.vorn ? 0 : 2), 0, kRechengenauigkeit) << f.fall;
        EXPECT_STREQ(f.vorn ? b.Vorn : b.Nach, "RemWinkelhaken") << f.fall;
    }
}
