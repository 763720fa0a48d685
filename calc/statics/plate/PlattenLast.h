// One load of the plate: its names and the pressure on every element.
#pragma once

#include "calc/common/HeapAllocator.h"
#include "calc/statics/plate/PlattenNetz.h"
#include "kernel/text.h"

// A rectangle of uniform load from its corner (x1, y1) with width along x and depth along y.
struct Lastrechteck {
    double P = 0;
    double x1 = 0;
    double y1 = 0;
    double Breite = 0;
    double Tiefe = 0;
};

struct PlattenLast {
    explicit PlattenLast(const PlattenNetz& netz);

    Ttext Name;
    Ttext Bezeichnung;
    // Entry e is the pressure on element e; entry 0 carries nothing.
    HeapVector<double> Druecke;
    PlattenNetz Netz;

    // Spreads the rectangle's total force evenly over the elements it touches.
    void Verteilen(const Lastrechteck& last);
    double Summe() const;
};
