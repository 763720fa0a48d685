// The working frame of the punching link layout: row positions, radial positions and the head flags
// that the slab and column-head generators share.
#pragma once

#include "calc/punching/DstDaten.h"

#include <vector>

namespace dstlinien {

struct Raster {
    double u = 0, v = 0;  // half column sides along x and y
    double sr = 0, s0 = 0, st = 0, c = 0;
    double Y = 0, q0 = 0;
    std::vector<double> links, rechts, radial;  // xL_i, xR_i, x_j
    std::vector<double> abstand;  // r_i
    Ttext code;  // type of the last link row
};

Raster Bilde(const DstDaten& r, double a, double b);

// The edge flags of a head that moves the free edges nearer.
struct Kopf {
    bool kopf = false, kopfX = false, kopfY = false;
    double DX = 0, DY = 0;
};

Kopf Kopfwerte(const DstDaten& r);

// Appends a line from (x, y1) to (x, y2) without count.
void Linie(DstDaten& r, double x, double y1, double y2);
// The limited left group: rows within K, clamped to -K, and further lines towards -K.
void LinkeGruppe(DstDaten& r, const Raster& g, double K, double y1, double y2, bool weitere);

// Stirrups on a line of length L: rule A for a column head, rule B otherwise.
int Anzahl(double L, double st, bool kopfregel);

}  // namespace dstlinien
