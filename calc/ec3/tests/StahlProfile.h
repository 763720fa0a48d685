// Rolled steel members of the stability tests and their tolerance: S235 HEB 200 and IPE 300 as the check core holds
// them.
#pragma once

#include "calc/ec3/MetallStab.h"

#include <gtest/gtest.h>

#include <cmath>

// The hand rows hold to this share.
inline constexpr double kRel = 1e-4;

inline void Nahe(double ist, double soll)
{
    EXPECT_NEAR(ist, soll, std::fabs(soll) * kRel);
}

// S235 (fy 23.5, E 21000 kN/cm², ν 0.3), γM1 = 1.0 (ÖNORM B 1993-1-1), class 1.
inline MetallStab Stahl(int art)
{
    MetallStab s;
    s.Querschnittsart = art, s.Querschnittsgruppe = art == 1 ? 1 : 0, s.Klasse = 1;
    s.E = 21000, s.v = 0.3, s.G_Modul = s.E / 2.6, s.fy = 23.5, s.epsilon = 1, s.kc = 1;
    return s;
}

// HEB 200 (EN 10365: A 78.1 cm², I_y 5696, I_z 2003, I_t 59.28 cm⁴, I_w 171100 cm⁶, W_pl,y 642.5 cm³),
// h / b = 1 ≤ 1.2: curves b about y, c about z (Table 6.2); l_k = 400 cm about both axes.
inline MetallStab Heb200()
{
    MetallStab s = Stahl(1);
    s.A = 78.1, s.I2 = 5696, s.I3 = 2003, s.It = 59.28, s.Iw = 171100, s.Wpl2 = 642.5, s.Wpl3 = 305.8;
    s.i2 = std::sqrt(s.I2 / s.A), s.i3 = std::sqrt(s.I3 / s.A);
    s.h = 20, s.b = 20, s.tw = 0.9, s.tf = 1.5, s.ksly = 2, s.kslz = 3;
    s.LKnick2 = s.LKnick3 = s.LKipp2 = s.LKipp3 = 400;
    s.NRk = s.A * s.fy, s.MRk2 = s.Wpl2 * s.fy / 100, s.MRk3 = s.Wpl3 * s.fy / 100;
    s.Cmy = s.Cmz = s.CmLT = 1;
    return s;
}

// IPE 300 (A 53.81 cm², I_z 603.8, I_t 20.12 cm⁴, I_w 125900 cm⁶, W_pl,y 628.4 cm³), h / b = 2.0, fork
// supported over 600 cm.
inline MetallStab Ipe300()
{
    MetallStab s = Stahl(1);
    s.A = 53.81, s.I2 = 8356, s.I3 = 603.8, s.It = 20.12, s.Iw = 125900, s.Wpl2 = 628.4;
    s.h = 30, s.b = 15, s.M2 = 5000, s.LKipp2 = 600;
    return s;
}
