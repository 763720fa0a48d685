// The soil pressure under a retaining wall's base as line loads on the toe
// ("S2") and heel ("S3") members. Lengths m, pressures kN/m².
#pragma once

#include "kernel/text.h"

#include <string>

// The pressure line from p_V at the toe edge to p_R at the heel end, zero at
// x_0 (from the base centre; 1000000 when p_V = p_R), the wall of thickness d
// with its axis at a_3 on a base of width B.
struct Sohlpressung {
    double d = 0;
    double a_3 = 0;
    double B = 0;
    double p_V = 0;
    double p_R = 0;
    double x_0 = 0;
    double out_V = 0;  // at the toe-side face
    double out_R = 0;  // at the heel-side face
};

// The compressed zone of a strip loaded in its plane, in closed form: linear pressure, no tension.
struct Streifendruckzone {
    double e = 0;  // eccentricity along b [cm], positive towards the heel
    double b = 0;  // [cm]
    double sigma_max = 0;  // [kN/m²]
    double sigma_min0 = 0;
    double x0 = 0;  // zero line from the base centre [cm]; 0 under a centric load
};

// Width b and length l [cm], vertical force V [kN] at e [cm] from the centre; all zero without a
// compressing V or without an area.
Streifendruckzone StreifenDruckzone(double b, double l, double V, double e);

// The pressure at the two faces of the wall.
void PressungenAnWand(Sohlpressung& p);

// The zero point of the line through (−B/2, p_V) and (B/2, p_R); 1000000 when they are equal.
double Nullpunkt(double B, double p_V, double p_R);

// The pressure of a pure moment M (kNm/m) on toe a and heel c (m, from the wall axis):
// linear, zero at the axis, the heel side in compression when M ≥ 0.
void MomentPressung(double M, double a, double c, double& p_V, double& p_R);

// "" when neither end carries pressure.
Ttext PressungVorsprungToXML(const std::string& name, const Sohlpressung& p);
Ttext PressungRuecksprungToXML(const std::string& name, const Sohlpressung& p);
