// The stability checks of a gravity wall in its joint (T60 to T63): hand calculations and the tables.
#include "calc/ec2/Schwergewichtsmauerdaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The printed values carry three decimals.
constexpr double dreiStellen = 5e-4;

bool Enthaelt(const Ttext& t, const char* s)
{
    return std::string(t).find(s) != std::string::npos;
}

// A rectangular wall 1.00 m wide, 2.00 m high, 24 kN/m³: G_k = 48 kN/m on the joint. Soil behind it 18 kN/m³,
// phi 30°, K_a = 1/3: E_a,k = 0.5 * 18 * 2² / 3 = 12 kN/m at 2/3 m; M_G,k = 12 * 66.67 = 800 kNcm/m; a surcharge
// q_k 10 kN/m² adds K_a q h = 6.67 kN/m at 1 m, M_Q,k = 666.7 kNcm/m.
Schwergewichtsmauerdaten Wand()
{
    Schwergewichtsmauerdaten w;
    w.B = 100;
    w.T60 = w.T61 = w.T62 = w.T63 = 3;
    return w;
}

}  // namespace

// Hand calculation, EN 1997-1 2.4.7 and 6.5.3 with ÖNORM B 1997-1-1 (EQU: gamma_G,dst 1.1, gamma_G,stb 0.9; DA2:
// gamma_G 1.35, gamma_Q 1.5, gamma_R,h 1.1, gamma_R,e 1.4) and ÖNORM B 4435-2 (49): e <= B/3 towards the soil.
TEST(Schwergewichtsmauer, RectangularWallAgainstHandCalculation)
{
    Schwergewichtsmauerdaten w = Wand();
    // EQU: e = 1.1 * 800 / (0.9 * 48) = 20.37 cm against B/2 = 50 cm.
    w.M = 1.1 * 800;
    w.N = 0.9 * 48;
    w.Lagesicherheit();
    EXPECT_NEAR(w.u60, 0.4074, dreiStellen);
    // Permanent loads: e = 800 / 48 = 16.67 cm towards the soil, B/3 = 33.33 cm.
    w.MG = 800;
    w.NG = 48;
    w.KippsicherheitG();
    EXPECT_NEAR(w.e61, 16.667, dreiStellen);
    EXPECT_NEAR(w.u61, 0.5, dreiStellen);
    // Design loads: M = 1.35 * 800 + 1.5 * 666.67 = 2080 kNcm/m, N = 1.35 * 48 = 64.8 kN/m: e = 32.10 cm.
    w.M = 1.35 * 800 + 1.5 * 2000.0 / 3;
    w.N = 1.35 * 48;
    w.KippsicherheitGQ();
    EXPECT_NEAR(w.u62, 0.9630, dreiStellen);
    // Sliding: H_d = 1.35 * 12 = 16.2 kN/m, V_d = 64.8 kN/m, R_k = mu V_k = 0.6 * 48 = 28.8 kN/m:
    // 16.2 / (28.8 / 1.1) = 0.619; with a passive R_p,k of 10 kN/m: 16.2 / (26.18 + 7.14) = 0.486.
    w.mu = 0.6;
    w.R = std::hypot(16.2, 64.8);
    w.deltaS = std::atan(16.2 / 64.8) * 180 / M_PI;
    w.Rk = 28.8;
    w.gammaRh = 1.1;
    w.Gleitsicherheit();
    EXPECT_NEAR(w.Qt, 16.2, dreiStellen);
    EXPECT_NEAR(w.phik, 30.964, dreiStellen);
    EXPECT_NEAR(w.u63, 0.6188, dreiStellen);
    w.Rpk = 10;
    w.gammaRe = 1.4;
    w.Gleitsicherheit();
    EXPECT_NEAR(w.u63, 0.4861, dreiStellen);
}

TEST(Schwergewichtsmauer, EdgeCases)
{
    struct Fall {
        const char* name;
        void (*setze)(Schwergewichtsmauerdaten&);
        double Schwergewichtsmauerdaten::*u;
        double soll;
    };
    const Fall faelle[] = {
        {"N <= 0 keeps u_60", [](Schwergewichtsmauerdaten& w) { w.M = 500, w.N = -10, w.Lagesicherheit(); },
         &Schwergewichtsmauerdaten::u60, 0},
        {"e = +B/4 towards the soil",
         [](Schwergewichtsmauerdaten& w) { w.MG = 25 * 40, w.NG = 40, w.KippsicherheitG(); },
         &Schwergewichtsmauerdaten::u61, 0.75},
        {"e = -B/4 towards the air",
         [](Schwergewichtsmauerdaten& w) { w.MG = -25 * 40, w.NG = 40, w.KippsicherheitG(); },
         &Schwergewichtsmauerdaten::u61, 1.5},
        {"no resistance",
         [](Schwergewichtsmauerdaten& w) { w.mu = 0.5, w.R = 10, w.deltaS = 20, w.Rk = -5, w.Gleitsicherheit(); },
         &Schwergewichtsmauerdaten::u63, 1000},
        {"shear below 0.01",
         [](Schwergewichtsmauerdaten& w) {
             w.mu = 0.5, w.R = 10, w.deltaS = 0.05, w.Rk = 5, w.gammaRh = 1.1, w.Gleitsicherheit();
         },
         &Schwergewichtsmauerdaten::u63, 0},
        {"joint as inclined as the resultant",
         [](Schwergewichtsmauerdaten& w) {
             w.mu = 0.5, w.R = 100, w.deltaS = 12, w.alpha = 12, w.Rk = 5, w.gammaRh = 1.1, w.Gleitsicherheit();
         },
         &Schwergewichtsmauerdaten::u63, 0},
        {"joint width 0 is not computable",
         [](Schwergewichtsmauerdaten& w) { w.B = 0, w.M = 10, w.N = 10, w.KippsicherheitGQ(); },
         &Schwergewichtsmauerdaten::u62, 9999},
        {"partial factor 0 is not computable",
         [](Schwergewichtsmauerdaten& w) { w.mu = 0.5, w.R = 100, w.deltaS = 12, w.Rk = 5, w.Gleitsicherheit(); },
         &Schwergewichtsmauerdaten::u63, 9999},
    };
    for (const Fall& f : faelle) {
        Schwergewichtsmauerdaten w = Wand();
        f.setze(w);
        EXPECT_NEAR(w.*f.u, f.soll, dreiStellen) << f.name;
        EXPECT_TRUE(std::isfinite(w.*f.u)) << f.name;
    }
}

TEST(Schwergewichtsmauer, TablesAreWrittenOnlyWithUtilisationAndSwitch)
{
    Schwergewichtsmauerdaten w = Wand();
    EXPECT_EQ(std::string(w.ToXML()), "") << "a new record writes nothing";
    w.MG = 25 * 40;
    w.NG = 40;
    w.KippsicherheitG();
    w.T61 = 3;
    Ttext t = w.ToXML();
    EXPECT_TRUE(
        Enthaelt(t, "<Erg Name='T61' Gruppe='T61'><Detailstufe>3</Detailstufe><Formel>25.000 / 33.333 =</Formel>"));
    EXPECT_TRUE(Enthaelt(t, "<Text>Kippsicherheit Wand, B4435-2 Formel (49)</Text>"));
    EXPECT_TRUE(Enthaelt(t,
                         "N = 40.00 kN/m; M<T>y</T> = 10.00 kNm/m; vorh. e = 25.0 cm; zul. e = 33.3 cm; Wand kippt "
                         "Richtung Erdseite</Info>"));
    EXPECT_FALSE(Enthaelt(t, "V<T>y</T>")) << "a shear of 0 is not listed";
    EXPECT_TRUE(Enthaelt(t, "<Ausnutzung>0.750</Ausnutzung></Erg>"));
    w.T61 = 1;
    EXPECT_FALSE(Enthaelt(w.ToXML(), "<Formel>")) << "detail 1 writes no formula";

    // T63 needs R_x,d; the passive lines appear only with R_p,k.
    w.mu = 0.6;
    w.R = 100;
    w.deltaS = 10;
    w.Rk = 28.8;
    w.gammaRh = 1.1;
    w.Gleitsicherheit();
    EXPECT_FALSE(Enthaelt(w.ToXML(), "T63"));
    w.Rxd = 17.36;
    t = w.ToXML();
    EXPECT_TRUE(Enthaelt(t, "<Formel>17.36 / 26.18 =</Formel>"));
    EXPECT_FALSE(Enthaelt(t, "R<T>p,d</T>"));
    EXPECT_FALSE(Enthaelt(t, "R<T>z,d</T>"));
    EXPECT_TRUE(Enthaelt(t, "<SZ>delta</SZ><T>s</T> = 10.00\xB0; "));
    w.Rpk = 14;
    w.gammaRe = 1.4;
    w.Gleitsicherheit();
    t = w.ToXML();
    EXPECT_TRUE(Enthaelt(t, "<Formel>17.36 / (26.18 + 10.00) =</Formel>"));
    EXPECT_TRUE(Enthaelt(t, "<Spalten><Sp1>R<T>p,d</T></Sp1><Sp2>passiver Scherwiderstand</Sp2></Spalten>"));
    EXPECT_TRUE(Enthaelt(t, "<Ausnutzung>0.480</Ausnutzung></Erg>"));
}
