// The strip foundation with edge column or wall: its input as the reader
// delivers it and the record its trapezoidal base pressure computes in.
// Lengths m, loads kN/m, pressures kN/m², the subgrade modulus kN/m³, the wall
// modulus kN/m².
#pragma once

#include "calc/statics/GrundbauLast.h"

#include <array>

struct RandfundamentDaten {
    double b = 0;
    double a1 = 0;  // projections left and right of the wall
    double a2 = 0;
    double c1 = 0;  // wall thickness
    double l = 0;
    double h = 0;
    double hWand = 0;
    double hDecke = 0;
    double Ec_Wand = 0;
    double k_s = 0;  // modulus of subgrade reaction [kN/m³]
    double t = 0;  // embedment
    double c3 = 0;  // wall axis from the foundation centre
    double delta = 0;
};

// One load level of the restrained system: what acts, and the trapezoid that carries it.
struct Randlaststufe {
    double G = 0;  // vertical load from above, at the wall axis
    double gammaF = 0;  // unit weights of foundation and wall [kN/m³]
    double gammaW = 0;
    double qL = 0;  // loads on the left and right projection [kN/m²]
    double qR = 0;
    double V = 0;
    double q_a = 0;  // left edge
    double q_b = 0;  // right edge
    double M = 0;  // restraint moment at the foundation [kNm/m]
    double H = 0;  // couple force between slab and foundation
    double e = 0;  // eccentricity of the base resultant from the centre [m]
};

struct RandfundamentModell {
    RandfundamentDaten Daten;
    // Soil on the two sides: heights [m], unit weights, earth-pressure coefficients (the left side
    // takes the mean of K1 and K2).
    double f_L = 0, f_R = 0, k_L = 0, k_R = 0, K1 = 0, K2 = 0;
    // Level 1 is the total, level 2 the permanent load.
    std::array<Randlaststufe, 2> Stufen {};
    double phi_W = 0;  // wall rotation at the foundation under level 1
    Lastresultierende ResStaendig;
    Lastresultierende ResGesamt;
};
