// Retaining-wall outline, terrain edges and the positions of terrain surcharges and wall loads.
#include "calc/ec7/StuetzmauerGeometrie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGenau = 1e-9;

// Toe 60, stem 30 wide and 300 high with vertical faces, heel 120, foundation 50 thick on both sides.
StuetzmauerDaten Mauer()
{
    StuetzmauerDaten d;
    d.Vorsprung = 60;
    d.Ruecksprung = 120;
    d.WandB = 30;
    d.WandH = 300;
    d.h = d.hErd = 50;
    d.tLuftRel = 30;
    return d;
}

void Gleich(B2dPoint ist, B2dPoint soll, const char* was)
{
    EXPECT_NEAR(ist.x, soll.x, kGenau) << was;
    EXPECT_NEAR(ist.y, soll.y, kGenau) << was;
}

TEST(StuetzmauerGeometrie, KonturUndTeilflaechen)
{
    StuetzmauerDaten d = Mauer();
    std::vector<B2dPoint> k;
    std::array<std::vector<B2dPoint>, 4> f;
    EXPECT_EQ(WandKontur(d, k, f), 1);
    ASSERT_EQ(k.size(), 13u);
    Gleich(k[kFersenSohle], {210, 0}, "0");
    Gleich(k[kWandfussErd], {90, 50}, "2");
    Gleich(k[kKroneErd], {90, 350}, "4");
    Gleich(k[kKroneLuft], {60, 350}, "5");
    Gleich(k[kLuftGelaende], {60, 80}, "6");
    Gleich(k[kSpitzeSohle], {0, 0}, "9");
    // A level base: the points below the stem feet lie on y = 0.
    Gleich(k[kSohleUnterLuft], {60, 0}, "10");
    Gleich(k[kSohleUnterErd], {90, 0}, "11");
    Gleich(k[kKonturEnde], k[kFersenSohle], "12");
    EXPECT_DOUBLE_EQ(d.c1, 30);
    EXPECT_DOUBLE_EQ(d.Sohlwinkel, 0);
    EXPECT_DOUBLE_EQ(d.FusshoeheLuft, 50);
    EXPECT_EQ(f[0].size(), 7u);
    EXPECT_EQ(f[1].size(), 7u);
    Gleich(f[3][3], {60, 0}, "toe part");

    // Neither toe nor heel: no slope angles, the heel points at V + C; a deeper heel tilts the base.
    StuetzmauerDaten ohne = Mauer();
    ohne.Vorsprung = ohne.Ruecksprung = 0;
    ohne.AnstiegVorsprung = ohne.AnstiegRuecksprung = 5;
    ohne.hErd = 80;
    WandKontur(ohne, k, f);
    EXPECT_EQ(ohne.WinkelVorsprung, 0);
    EXPECT_EQ(ohne.WinkelRuecksprung, 0);
    EXPECT_DOUBLE_EQ(k[kFersenOben].x, 30);
    EXPECT_DOUBLE_EQ(k[kSohleUnterErd].x, 30);
    EXPECT_NEAR(ohne.Sohlwinkel, std::atan(30.0 / 30) * 180 / M_PI, 1e-6);
}

Gelaendekante Eingabe(double a, double beta)
{
    Gelaendekante k;
    k.a = a;
    k.beta = beta;
    return k;
}

TEST(StuetzmauerGeometrie, GelaendekantenUndAuflasten)
{
    StuetzmauerDaten d = Mauer();
    std::vector<B2dPoint> k;
    std::array<std::vector<B2dPoint>, 4> f;
    WandKontur(d, k, f);
    std::vector<Gelaendekante> erd {Eingabe(500, 0)};
    std::vector<Gelaendekante> luft {Eingabe(300, 0)};
    Gelaendekanten(k, erd, luft);
    EXPECT_DOUBLE_EQ(erd[0].x1, 590);
    EXPECT_DOUBLE_EQ(luft[0].x1, -240);

    Gelaendelasten erdLasten, luftLasten;
    LinienLast nah, fern, luftseitig;
    nah.Abstand = 100;
    fern.Abstand = 600;
    fern.x = -1;  // beyond the only edge: the position stays
    luftseitig.Abstand = 20;
    erdLasten.Linie = {nah, fern};
    luftLasten.Linie = {luftseitig};
    GelaendeLastenPosition(erd, luft, erdLasten, luftLasten);
    EXPECT_DOUBLE_EQ(erdLasten.Linie[0].x, 190);
    EXPECT_DOUBLE_EQ(erdLasten.Linie[0].y, 350);
    EXPECT_DOUBLE_EQ(erdLasten.Linie[1].x, -1);
    EXPECT_DOUBLE_EQ(luftLasten.Linie[0].x, 40);
    EXPECT_DOUBLE_EQ(luftLasten.Linie[0].y, 80);

    // A second edge rising at 10° carries the far load.
    std::vector<Gelaendekante> zwei {Eingabe(500, 0), Eingabe(500, 10)};
    Gelaendekanten(k, zwei, luft);
    GelaendeLastenPosition(zwei, luft, erdLasten, luftLasten);
    EXPECT_EQ(erdLasten.Linie[1].Kante, 1);
    EXPECT_NEAR(erdLasten.Linie[1].y, 350 + 100 * std::tan(10 * M_PI / 180), 1e-6);

    // Air-side terrain below the stem foot starts at the toe edge.
    StuetzmauerDaten tief = Mauer();
    tief.tLuftRel = -20;
    WandKontur(tief, k, f);
    std::vector<Gelaendekante> unten {Eingabe(300, 0)};
    Gelaendekanten(k, erd, unten);
    EXPECT_EQ(unten[0].x0, 0);
}

TEST(StuetzmauerGeometrie, WandlastenImSohlsystem)
{
    StuetzmauerDaten d = Mauer();
    std::vector<B2dPoint> k;
    std::array<std::vector<B2dPoint>, 4> f;
    WandKontur(d, k, f);
    Wandlasten w;
    StreifenLast q;
    q.Art = 31;
    q.Abstand = 50;
    q.Laenge = 100;
    q.qAnfang = q.qEnde = 5;
    LinienLast links;
    links.Art = 50;
    links.Abstand = 100;
    LinienLast fremd;
    fremd.Art = 52;  // a z kind in the x list stays where it was
    fremd.x = 7;
    w.Streifen = {q};
    w.PunktX = {links, fremd};
    WandLastenPosition(k, w);
    // Uniform over 50 … 150 above the stem foot: at 100 on the axis x 75, from the base centre (105).
    EXPECT_DOUBLE_EQ(w.Streifen[0].x, 75 - 105);
    EXPECT_DOUBLE_EQ(w.Streifen[0].y, 150);
    EXPECT_DOUBLE_EQ(w.PunktX[0].x, 60 - 105);
    EXPECT_DOUBLE_EQ(w.PunktX[1].x, 7);
}

}  // namespace
