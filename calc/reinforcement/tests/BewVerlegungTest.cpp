// Layouts of bars: rows, single bars, bent single bars and areas, with counts and positions.
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

BewVerlegungReihe Reihe(double laenge, double abstand, int ausrichtung, bool erstes = true)
{
    BewVerlegungReihe r;
    r.Strecke.bis = {laenge, 0, 0};
    r.Abstand = abstand;
    r.Ausrichtung = ausrichtung;
    r.ErstesEisenSichtbar = erstes;
    return r;
}

BewBiegeform* Gerade(double laenge, const char* variable = "", const char* name = "Gerade")
{
    BewBiegeform* form = BewBiegeformCreate(name).release();
    // The one leg starts at the origin.
    form->Einfuegepunkt = 0;
    auto* leg = new BewGerade;
    leg->Laenge = laenge;
    leg->Variable = variable;
    form->Laengen.emplace_back(leg);
    return form;
}

}  // namespace

TEST(BewVerlegung, RowPositionsFollowAlignmentAndHiddenEnds)
{
    struct Fall {
        double laenge;
        int ausrichtung;
        bool erstes;
        int anzahl;
        double erstesX;
    };
    const Fall faelle[] = {
        {100, BewVerlegungReihe::mittig, true, 5, 0},       {100, BewVerlegungReihe::mittig, false, 4, 25},
        {100, BewVerlegungReihe::mitteVar1, true, 4, 12.5}, {110, BewVerlegungReihe::links, true, 5, 0},
        {110, BewVerlegungReihe::rechts, true, 5, 10},      {110, BewVerlegungReihe::mittig, true, 5, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge + f.ausrichtung);
        const BewVerlegungReihe r = Reihe(f.laenge, 25, f.ausrichtung, f.erstes);
        const auto punkte = r.GetEisenPositionen(0);
        ASSERT_EQ(r.GetAnzahl(), f.anzahl);
        ASSERT_EQ(punkte.size(), std::size_t(f.anzahl));
        for (int i = 0; i < f.anzahl; ++i)
            ExpectPoint(punkte[i], f.erstesX + 25 * i, 0, 0);
        ExpectPoint(r.GetEisenPositionen(2).at(0), f.erstesX + 25, 0, 0);
    }
}

TEST(BewVerlegung, KindsGiveTheirValueAndSpacing)
{
    BewVerlegungEinzel einzel;
    einzel.Strecke.bis = {0, 0, 200};
    einzel.Anzahl = 1;
    ExpectPoint(einzel.GetEisenPosition(1), 0, 0, 100);
    EXPECT_EQ(einzel.GetAbstand(), 0);
    einzel.Anzahl = 3;
    ExpectPoint(einzel.GetEisenPosition(3), 0, 0, 200);
    EXPECT_EQ(einzel.GetAbstand(), 100);
    EXPECT_STREQ(einzel.GetWertName(), "Anzahl");
    EXPECT_EQ(einzel.GetWert(), 3);

    BewVerlegungFlaeche flaeche;
    flaeche.Ueberdeckung = 30;
    EXPECT_STREQ(flaeche.TypeName(), "Fläche");
    EXPECT_STREQ(flaeche.GetWertName(), "");
    EXPECT_EQ(flaeche.GetWert(), 30);
    EXPECT_EQ(flaeche.GetAnzahl(), 1);

    const BewVerlegungReihe ohneAbstand = Reihe(100, 0, BewVerlegungReihe::mittig);
    EXPECT_EQ(ohneAbstand.GetAnzahl(), 0);
    EXPECT_TRUE(ohneAbstand.GetEisenPositionen(0).empty());
}

TEST(BewVerlegung, ArcBarsTurnWithTheirAngle)
{
    BewVerlegungEinzelBogen bogen;
    bogen.WinkelDelta = 360;
    bogen.Anzahl = 4;
    bogen.Radius = 10;
    for (int i = 1; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(bogen.GetWinkel(i), 90.0 * (i - 1));
    EXPECT_EQ(bogen.GetWinkel(0), 0);
    bogen.Strecke.bis = {0, 0, 100};
    // The line runs along z: bar 2 is turned by its angle, negated, about y.
    B3dMatrix ry;
    ry.SetRotationY(-std::numbers::pi / 2);
    const B3dPoint x = bogen.GetTransformation(2).ApplyVector({1, 0, 0});
    const B3dPoint erwartet = ry.ApplyVector({1, 0, 0});
    ExpectPoint(x, erwartet.x, erwartet.y, erwartet.z);
    ExpectPoint(bogen.GetTransformation(0).ApplyVector({1, 0, 0}), 1, 0, 0);
    bogen.Anzahl = 1;
    // A single bar stands in the middle of the arc, across the line.
    ExpectPoint(bogen.GetEisenPosition(1), -10, 0, 0);
}

TEST(BewVerlegung, LayoutAnglesTurnNegated)
{
    BewVerlegungReihe r = Reihe(100, 25, BewVerlegungReihe::mittig);
    r.Richtung = 90;
    r.Neigung = 30;
    B3dMatrix rz, ry;
    rz.SetRotationZ(-std::numbers::pi / 2);
    ry.SetRotationY(-std::numbers::pi / 6);
    const B3dPoint erwartet = rz.Multiply(ry).ApplyVector({1, 0, 0});
    ExpectPoint(r.GetTransformation(1).ApplyVector({1, 0, 0}), erwartet.x, erwartet.y, erwartet.z);
}

TEST(BewStab, VaryingLegLengthsAlongALayout)
{
    BewVerlegungReihe r = Reihe(100, 25, BewVerlegungReihe::mittig);
    r.Strecke.Variablen["a"] = {100, 200};
    BewStab stab;
    stab.Biegeform.reset(Gerade(0, "a"));
    const double erwartet[] = {100, 125, 150, 175, 200};
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(stab.SetVariablen(r, i)->Laengen[0]->GetLaenge(), erwartet[i - 1]);

    BewVerlegungEinzel einzel;
    einzel.Anzahl = 1;
    einzel.Strecke.Variablen["a"] = {100, 200};
    EXPECT_DOUBLE_EQ(stab.SetVariablen(einzel, 1)->Laengen[0]->GetLaenge(), 100);
    EXPECT_EQ(BewStab().SetVariablen(einzel, 1), nullptr);
}

TEST(BewBiegeform, PolylineStartsSoThatTheInsertionLegStartsAtTheOrigin)
{
    BewBiegeformFrei form;
    auto* haken = new BewGerade;
    haken->Laenge = 10;
    haken->Winkel = 90;
    auto* lang = new BewGerade;
    lang->Laenge = 100;
    form.Laengen.emplace_back(haken);
    form.Laengen.emplace_back(lang);
    form.Einfuegepunkt = 1;
    const auto punkte = form.GetPolylinie();
    ASSERT_EQ(punkte.size(), 3u);
    ExpectPoint(punkte[0], 0, -10, 0);
    ExpectPoint(punkte[1], 0, 0, 0);
    ExpectPoint(punkte[2], 100, 0, 0);
    EXPECT_TRUE(BewBiegeformFrei().GetPolylinie().empty());
}

TEST(BewLaenge, ArcChordsAndLength)
{
    BewBogen bogen;
    bogen.Radius = 10;
    for (auto [delta, sehnen] : {std::pair {0.0, 1u}, {19.9, 1u}, {20.0, 2u}, {90.0, 5u}, {-90.0, 6u}}) {
        bogen.DeltaWinkel = delta;
        std::vector<B3dPoint> v;
        bogen.AppendPunkte3D(v);
        EXPECT_EQ(v.size(), sehnen) << delta;
    }
    bogen.SetLaenge(50);
    EXPECT_NEAR(bogen.GetLaenge(), 50, 1e-9);
    bogen.Radius = 0;
    bogen.SetLaenge(10);
    EXPECT_NEAR(bogen.DeltaWinkel, 50 / 10 * 180 / std::numbers::pi, 1e-9);

    BewGerade steil;
    steil.Laenge = 10;
    steil.Lagewinkel = 90;
    std::vector<B3dPoint> v;
    steil.AppendPunkte3D(v);
    ExpectPoint(v.at(0), 0, 0, 10);
}

TEST(BewEisen, MeshGivesOneCopyOfTheLongitudinalBarPerCrossPoint)
{
    BewMatte matte;
    matte.Laengs.Biegeform.reset(Gerade(500));
    matte.Quer.Biegeform.reset(Gerade(200));
    matte.Quer.Definition.reset(new BewDefinition);
    matte.Quer.Definition->Lagerlaenge = 230;
    const auto linien = matte.GetPolylinie();
    ASSERT_EQ(linien.size(), 2u);
    ExpectPoint(linien[1][0], 0, 200, 0);
    ExpectPoint(linien[1][1], 500, 200, 0);
    EXPECT_STREQ(matte.TypeName(), "Matte");
    EXPECT_EQ(matte.GetQuerLagerlaenge(), 230);

    BewEisen stab;
    stab.Laengs.Biegeform.reset(Gerade(300));
    stab.Laengs.Definition.reset(new BewDefinition);
    stab.Laengs.Definition->ds = 1.2;
    EXPECT_EQ(stab.GetPolylinie().size(), 1u);
    EXPECT_EQ(stab.GetDs(0), 1.2);
    EXPECT_EQ(stab.GetDs(1), 0);
    BewStab kopie = stab.GetStab(0);
    EXPECT_NE(kopie.Biegeform.get(), stab.Laengs.Biegeform.get());
}

namespace {

Bewehrung Posten(const char* liste, BewVerlegung* verlegung, const char* form = "Gerade")
{
    Bewehrung b;
    b.Eisen.reset(new BewEisen);
    b.Eisen->Name = "10<";
    b.Eisen->Liste = liste;
    b.Eisen->Laengs.Biegeform.reset(Gerade(100, "", form));
    b.Eisen->Laengs.Definition.reset(new BewDefinition);
    b.Eisen->Laengs.Definition->As = 1.131;
    b.Verlegungen.emplace_back(verlegung);
    return b;
}

}  // namespace

TEST(Bewehrung, DrawingLabelOfALayout)
{
    const Bewehrung reihe = Posten("Bewehrungsstäbe", new BewVerlegungReihe(Reihe(100, 15, BewVerlegungReihe::mittig)));
    EXPECT_STREQ(reihe.GetAsBeschriftung(0), "<Text>7 Ø 10&lt; /  15.0</Text>");
    EXPECT_NEAR(reihe.GetAsvorhAnzeige(0), 100.0 / 15 * 1.131, 1e-12);
    EXPECT_STREQ(reihe.GetAsBeschriftung(1), "<Text></Text>");

    const Bewehrung buegel =
        Posten("Bewehrungsstäbe", new BewVerlegungReihe(Reihe(100, 15, BewVerlegungReihe::mittig)), "Bügel");
    EXPECT_NEAR(buegel.GetAsvorhAnzeige(0), 2 * 100.0 / 15 * 1.131, 1e-12);
    EXPECT_STREQ(buegel.GetAsBeschriftung(0), "<Text>7 Bü Ø 10&lt; /  15.0</Text>");

    auto* bogen = new BewVerlegungEinzelBogen;
    bogen->Anzahl = 4;
    const Bewehrung erforderlich = Posten("As erforderlich", bogen);
    EXPECT_STREQ(erforderlich.GetAsBeschriftung(0), "<Text>4.52 cm²</Text>");

    auto* flaeche = new BewVerlegungFlaeche;
    flaeche->Ueberdeckung = 30;
    Bewehrung matte = Posten("Matten", flaeche);
    matte.Eisen.reset(new BewMatte);
    matte.Eisen->Name = "Q257A";
    EXPECT_STREQ(matte.GetAsBeschriftung(0), "<Text>1 Q257A - ü= 30.0 cm</Text>");
}

TEST(BewVerlegung, TinySpacingDoesNotOverflowTheCount)
{
    const BewVerlegungReihe r = Reihe(1e9, 1e-300, BewVerlegungReihe::links);
    EXPECT_GT(r.GetAnzahl(), 0);
}
