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
    Ttext Lagerung1;
    double value1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    Ttext Lagerung2;
    double value2 = 0.0;
    B2dContour partOutline;
    double c = 0.0;
    double t = 0.0;
    double work1 = 0.0;
    double ct = 0.0;
    double work2[5] = {};
    int32_t partClass = 0;
    Ttext Art;
    Ttext Symmetrie {"S"};
    double Winkel = 0.0;
    Ttext work3;
    double work4[11] = {};
    Ttext Seite {"au\xdf"
                 "en"};
    Ttext Status {"Ein"};
};
