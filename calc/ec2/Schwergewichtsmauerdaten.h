// The stability checks of an unreinforced gravity wall in one horizontal
// joint: position safety (T60), overturning under permanent (T61) and under
// all loads (T62) and sliding (T63). Forces in kN/m, moments in kNcm/m,
// lengths in cm, angles in degrees.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "kernel/text.h"

struct Schwergewichtsmauerdaten {
    // Width of the joint.
    double B = 0;
    // The permanent load set.
    double MG = 0, NG = 0, VG = 0;
    // The design load set.
    double M = 0, N = 0, V = 0;
    double e60 = 0, e61 = 0, e62 = 0;
    double ezul60 = 0, ezul61 = 0, ezul62 = 0;
    // Friction coefficient of the joint.
    double mu = 0;
    double R = 0;
    double Rzd = 0, Rxd = 0;
    // Shear along the joint.
    double Qt = 0;
    // Shear resistance and passive shear resistance with their factors.
    double Rk = 0, Rpk = 0;
    double gammaRh = 0, gammaRe = 0;
    // Friction angle of the joint, inclination of the resultant, of the joint.
    double phik = 0, deltaS = 0, alpha = 0;
    double tanDeltaS = 0, tanDeltaD = 0;
    double u60 = 0, u61 = 0, u62 = 0, u63 = 0;
    int T60 = 0, T61 = 0, T62 = 0, T63 = 0;

    // Position safety under the design loads ("LageSSGM").
    void Lagesicherheit();
    // Overturning under the permanent loads ("KippGSGM").
    void KippsicherheitG();
    // Overturning under permanent and variable loads ("KippGQSGM").
    void KippsicherheitGQ();
    // Sliding along the joint ("GleitSSGM").
    void Gleitsicherheit();
    // The tables T60 to T63 that have a utilisation and are switched on.
    Tabellentext ToXML() const;
};
