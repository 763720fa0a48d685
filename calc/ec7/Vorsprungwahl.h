// The toe and heel a retaining wall's search gives the base of a dimension set: LX = V + c1 + R, one of the two
// follows from the other by what the previous pass found (sliding, eccentricity) or by what the user fixed.
#pragma once

#include <optional>
#include <string>

// The previous pass's largest sliding utilisation when it wrote no sliding table.
constexpr double kKeinGleiten = -1;

struct Wandwahl {
    // The texts of the base's Länge children and their Fixiert.
    double V = 0, R = 0;
    std::string FixiertV, FixiertR;
    // What the search chose so far (the run control's Analyse), when it chose.
    std::optional<double> bisherV, bisherR;
    // The previous pass: largest utilisations of T104 and T105, the governing eccentricity.
    double GleitS = 0, GleitSAn = 0, Res_ex = 0;
    // The checks the run control asks for.
    bool mitGleitS = false, mitGleitSAn = false, mitKippS = false;
};

struct Wandlaengen {
    double V = 0, R = 0;
};

// Toe and heel for a base of length LX under a stem of thickness c1, neither below 0 and with V + c1 + R = LX
// (a side cut at 0 leaves the other the rest).
Wandlaengen WandlaengenWahl(const Wandwahl& w, double LX, double c1);

// The distance c3 of the stem's axis from the base's centre: the toe plus half the stem, with the stem's lean over
// half its height h when both faces lean away from the air side (inclinations nL, nE in degrees).
double WandachsAbstand(double LX, double c1, double V, double h, double nL, double nE);
