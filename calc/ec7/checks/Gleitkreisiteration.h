// The utilisation of one slip circle: the slices' moments about the centre iterated as in Bishop's simplified
// method, μ = (Σ M_tr + M_Wand + Σ M_N) / Σ M_ha with the resisting force of each slice depending on μ.
#pragma once

#include <optional>
#include <span>

struct Lamelle {
    double G = 0;  // weight and loads of the slice [kN/m]
    double alpha = 0, phi = 0;  // inclination of its base, friction angle [degrees]
    double c = 0, u = 0;  // cohesion, pore pressure [kN/m²]
    double b = 0;  // width [cm]
    double r = 0, r1 = 0;  // lever arms of the base force and of its normal component [cm]
};

struct Gleitkreisausnutzung {
    double mu = 0;  // the last round's value
    int runden = 0;
    double summeTfid = 0, summeVid = 0, summeMidtr = 0, summeMidha = 0, summeMidN = 0;
};

// μ starts at 1.0 with the tolerance 0.02, widened to 0.1, 0.5 and 1.0 after 100, 1000 and 5000 rounds. A circle
// that has not settled within 1.0 after the round limit, or whose resisting moments sum to 0 or to no number, is not
// computable: no result.
std::optional<Gleitkreisausnutzung> Gleitkreisiteration(std::span<const Lamelle> lamellen, double mWandGes);
