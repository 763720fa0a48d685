// The settlement coefficient tables after Kany, as the data file gives them.
#pragma once

#include <array>
#include <vector>

struct Setzungstabelle {
    double SpalteX = 0;
    double SpalteY = 0;
    double Wert = 0;
};

// "Punktfundamentfx", "Punktfundamentfy", "Streifenfundament", "Fundamentf",
// one row per entry, in file order.
using Setzungstabellensatz = std::array<std::vector<Setzungstabelle>, 4>;
