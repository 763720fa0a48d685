// Soil pressure under the base as line loads on toe and heel: faces, zero point, pure moment.
#include "calc/ec7/earthpressure/Sohlpressung.h"
#include "calc/ec7/GrundbauModell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Base 2 m with the wall axis at its centre, wall thickness 0: toe and heel members 100 cm each.
Sohlpressung Basis(double pV, double pR)
{
    Sohlpressung p;
    p.B = 2;
    p.x_0 = Nullpunkt(p.B, pV, pR);
    p.p_V = std::max(pV, 0.0);
    p.p_R = std::max(pR, 0.0);
    PressungenAnWand(p);
    return p;
}

std::string Text(const Ttext& t)
{
    return static_cast<const char*>(t);
}

const std::string kVorsprung = "<Last Name='G' Bezeichnung='Pressung Vorsprung' Typ='Linien' Art='F' Stab='S2' "
                               "Dir='z'><Winkel y='0'/>";
const std::string kRuecksprung = "<Last Name='G' Bezeichnung='Pressung Rücksprung' Typ='Linien' Art='F' Stab='S3' "
                                 "Dir='z'><Winkel y='0'/>";

struct Fall {
    const char* name;
    double pV, pR;  // before the clip at 0
    std::string vorsprung, ruecksprung;
};

TEST(Sohlpressung, LastenAufVorsprungUndRuecksprung)
{
    const Fall faelle[] = {
        // Uniform 100 kN/m²: both members carry −1 kN/cm throughout.
        {"Gleichmaessig", 100, 100, kVorsprung + "<Wert x='0'>-1.0000</Wert><Wert x='100.00'>-1.0000</Wert></Last>",
         kRuecksprung + "<Wert x='0'>-1.0000</Wert><Wert x='100.00'>-1.0000</Wert></Last>"},
        // Zero at 50 cm from the toe edge: the toe load ends there, the heel carries none.
        {"NullImVorsprung", 100, -300, kVorsprung + "<Wert x='0'>-1.0000</Wert><Wert x='50.00'>0.0000</Wert></Last>",
         ""},
        // Zero at 50 cm with the pressure rising to the heel: the toe load starts there; 100 at the axis.
        {"AnstiegZurFerse", -100, 300,
         kVorsprung + "<Wert x='50.00'>0.0000</Wert><Wert x='100.00'>-1.0000</Wert></Last>",
         kRuecksprung + "<Wert x='0'>-1.0000</Wert><Wert x='100.00'>-3.0000</Wert></Last>"},
    };
    for (const Fall& f : faelle) {
        const Sohlpressung p = Basis(f.pV, f.pR);
        EXPECT_EQ(Text(PressungVorsprungToXML("G", p)), f.vorsprung) << f.name;
        EXPECT_EQ(Text(PressungRuecksprungToXML("G", p)), f.ruecksprung) << f.name;
    }
}

// A pure moment on toe = heel = 1 m: p = 3·M·c/(a³ + c³) = 1.5·M, zero at the wall axis, the toe side lifted.
TEST(Sohlpressung, ReinesMomentNullAnDerAchse)
{
    double pV = 0, pR = 0;
    MomentPressung(40, 1, 1, pV, pR);
    EXPECT_DOUBLE_EQ(pR, 60);
    EXPECT_DOUBLE_EQ(pV, -60);
    const Sohlpressung p = Basis(pV, pR);
    EXPECT_DOUBLE_EQ(p.x_0, 0);
    EXPECT_EQ(Text(PressungVorsprungToXML("G", p)), "");
    EXPECT_EQ(Text(PressungRuecksprungToXML("G", p)),
              kRuecksprung + "<Wert x='0'>0.0000</Wert><Wert x='100.00'>-0.6000</Wert></Last>");
    MomentPressung(-40, 1, 1, pV, pR);
    EXPECT_DOUBLE_EQ(pV, 60);
    EXPECT_DOUBLE_EQ(pR, -60);
}

// The closed-form strip zone against the compressed-zone search of the model, strip 200 × 100 cm under
// 300 kN/m: inside the core R/A ± M/W (e 20: 150 · (1 ± 0.6) = 240/60, x0 = −b²/(12e) = −166.67), outside
// the triangle 2V/(3(b/2 − e)l) (e 50: 400 over c = 150 cm, x0 = −50), on both sides of the centre.
TEST(Sohlpressung, StreifenzoneGleichDruckzonen)
{
    const Streifendruckzone hand = StreifenDruckzone(200, 100, 300, 20);
    EXPECT_NEAR(hand.sigma_max, 240, 1e-9);
    EXPECT_NEAR(hand.sigma_min0, 60, 1e-9);
    EXPECT_NEAR(hand.x0, -166.666667, 1e-6);
    const Streifendruckzone dreieck = StreifenDruckzone(200, 100, 300, 50);
    EXPECT_NEAR(dreieck.sigma_max, 400, 1e-9);
    EXPECT_NEAR(dreieck.x0, -50, 1e-9);
    for (const double e : {-90.0, -50.0, -33.333333, -20.0, -1.0, 0.0, 1.0, 20.0, 100.0 / 3, 50.0, 70.0, 90.0}) {
        const Streifendruckzone z = StreifenDruckzone(200, 100, 300, e);
        GrundbauModell m;
        m.Fundamentform = 4;
        m.LaengeX = 200;
        m.LaengeY = 100;
        m.ResGesamt.Fz = 300;
        m.ResGesamt.e_b = e;
        m.Druckzonen();
        EXPECT_NEAR(z.sigma_max, m.sigma_max, 1e-9) << e;
        EXPECT_NEAR(z.sigma_min0, m.sigma_min0, 1e-9) << e;
        EXPECT_NEAR(z.x0, m.NulllinieGesamt[0], 1e-9) << e;
    }
}

}  // namespace
