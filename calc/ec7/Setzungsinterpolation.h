// Bilinear interpolation in a settlement coefficient table, the rows in file order.
#pragma once

#include "calc/ec7/Setzungstabelle.h"

#include <vector>

struct Tafelwert {
    double Wert = 0;
    // The query lay outside the table and was taken at its edge (or the table was empty).
    bool AmRand = false;
};

// SpalteX ascending (the settlement coefficient).
Tafelwert SetzungsTabelleAufsteigend(const std::vector<Setzungstabelle>& tafel, double x, double y);
// SpalteX descending (the tilt coefficients).
Tafelwert SetzungsTabelleAbsteigend(const std::vector<Setzungstabelle>& tafel, double x, double y);
