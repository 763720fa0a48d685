// One plate of a section for the c/t classification of the steel and aluminium checks.
#pragma once
#include "geometry/B2dContour.h"
#include "kernel/text.h"
#include <cstdint>

// The check base copies it as its section part; the defaults "S", "außen" and "Ein" are the
// classification's, which the section readers keep for every value they do not set.
struct PlatePart {
    double x1 = 0.0;
    double y1 = 0.0;
    // "gestützt" or "frei".
    Ttext Lagerung1;
    // Compression-positive end stress (kN/cm²).
    double sigma1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    Ttext Lagerung2;
    double sigma2 = 0.0;
    // The ineffective zone of a class-4 plate (steel: a quadrilateral of the effective width's gap;
    // aluminium: the zone of reduced thickness); empty when none.
    B2dContour partOutline;
    double c = 0.0;
    double t = 0.0;
    // ρ_c t of the aluminium check.
    double tEff = 0.0;
    double ct = 0.0;
    // The limit of the class found (0 for class 4), the aluminium check's β and, for angles,
    // β of (b + h)/(2t), (b + h)/(2t) itself and its limit.
    double Grenzwert = 0.0;
    double Beta = 0.0;
    double Beta2 = 0.0;
    double bhDurch2t = 0.0;
    double Grenzwert2 = 0.0;
    int32_t partClass = 0;
    // "einseitig" (outstand) or "beidseitig" (internal).
    Ttext Art;
    Ttext Symmetrie {"S"};
    // 0 horizontal, 90 vertical.
    double Winkel = 0.0;
    // "steigend", "fallend", " " (internal in compression) or "Zug".
    Ttext Verteilung;
    // ψ (−100 without compression), k_σ, the larger and smaller end stress, ρ_c (steel: ρ), the effective
    // width with its two shares, and the compressed and tension widths.
    double psi = 0.0;
    double ksigma = 0.0;
    double sigmaMax = 0.0;
    double sigmaMin = 0.0;
    double rhoC = 0.0;
    double beff = 0.0;
    double be1 = 0.0;
    double be2 = 0.0;
    double bc = 0.0;
    double bt = 0.0;
    // The plate slenderness λ̄_p of EN 1993-1-5 4.4 (the steel check's ρ is rhoC).
    double lambdaP = 0.0;
    Ttext Seite {"au\xdf"
                 "en"};
    Ttext Status {"Ein"};
};
