// The tabulated fire data of EN 1992-1-2 section 5 as read from the fire
// table file: per exposure, per fire duration, per load level the rows of
// minimum width and axis distance. Lengths of the rows in mm.
#pragma once

#include "kernel/text.h"

#include <array>
#include <vector>

struct BrandWert {
    double bmin = 0;
    double amin = 0;
    int Anz = 0;
};

// The rows for one load level mu_fi.
struct BrandLastNiveau {
    std::vector<BrandWert> Werte;
    double My = 0;
};

// The load levels for one fire duration. A selection made for a member keeps
// with it what the fire check compares: the governing width (for a flange its
// thickness), the gross area and the exposure of the top, bottom, left and
// right side.
struct BrandDauer {
    std::vector<BrandLastNiveau> LastNiveaus;
    // Minutes.
    double Zeit = 0;
    // cm, cm².
    double b = 0;
    double Ac = 0;
    std::array<bool, 4> Beflammt {};
};

// The durations for one exposure, such as "Einachsig".
struct BrandBeanspruchung {
    std::vector<BrandDauer> Dauern;
    Ttext Seite;
};

// The table of one member kind.
struct BrandTabelle {
    std::vector<BrandBeanspruchung> Beanspruchungen;
};
