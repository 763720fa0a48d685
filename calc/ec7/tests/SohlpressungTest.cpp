// Soil pressure under the base as line loads on toe and heel: faces, zero point, pure moment.
#include "calc/ec7/earthpressure/Sohlpressung.h"

#include <gtest/gtest.h>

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

}  // namespace
