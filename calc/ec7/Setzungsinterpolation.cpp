#include "calc/ec7/Setzungsinterpolation.h"

#include "calc/ec7/GrundbauToleranzen.h"

#include <algorithm>
#include <cmath>

namespace {

struct Klammer {
    double lo = 0, hi = 0;
    bool loDa = false, hiDa = false;
};

// The query within the smallest and largest value of its column; off it, it is taken at the edge.
double AmRand(double wert, double kleinst, double groesst, bool& rand)
{
    const double geklemmt = std::clamp(wert, kleinst, groesst);
    rand = rand || std::abs(geklemmt - wert) >= grundbauTol::kTafelspalte;
    return geklemmt;
}

// Ascending: lo the last row at or below the value, hi the first above it. Descending: lo the first row at or below,
// hi the last above. Without such a row the first or last row of the table stands in.
void Weiter(Klammer& k, double spalte, double wert, bool absteigend)
{
    if (spalte <= wert) {
        if (!absteigend || !k.loDa)
            k.lo = spalte;
        k.loDa = true;
    } else if (absteigend || !k.hiDa) {
        k.hi = spalte;
        k.hiDa = true;
    }
}

void Ersatz(Klammer& k, double erste, double letzte, bool absteigend)
{
    if (!k.loDa)
        k.lo = absteigend ? letzte : erste;
    if (!k.hiDa)
        k.hi = absteigend ? erste : letzte;
}

double Linear(double t, double lo, double hi, double wLo, double wHi)
{
    if (std::abs(t - lo) < grundbauTol::kTafelspalte)
        return wLo;
    if (std::abs(t - hi) < grundbauTol::kTafelspalte)
        return wHi;
    return wLo + (t - lo) / (hi - lo) * (wHi - wLo);
}

Tafelwert Interpoliert(const std::vector<Setzungstabelle>& tafel, double x, double y, bool absteigend)
{
    Tafelwert r;
    if (tafel.empty()) {
        r.AmRand = true;
        return r;
    }
    double xMin = tafel.front().SpalteX, xMax = xMin, yMin = tafel.front().SpalteY, yMax = yMin;
    for (const Setzungstabelle& z : tafel) {
        xMin = std::min(xMin, z.SpalteX);
        xMax = std::max(xMax, z.SpalteX);
        yMin = std::min(yMin, z.SpalteY);
        yMax = std::max(yMax, z.SpalteY);
    }
    x = AmRand(x, xMin, xMax, r.AmRand);
    y = AmRand(y, yMin, yMax, r.AmRand);
    Klammer kx, ky;
    for (const Setzungstabelle& z : tafel) {
        Weiter(kx, z.SpalteX, x, absteigend);
        Weiter(ky, z.SpalteY, y, false);
    }
    Ersatz(kx, tafel.front().SpalteX, tafel.back().SpalteX, absteigend);
    Ersatz(ky, tafel.front().SpalteY, tafel.back().SpalteY, false);
    // The corners: the last row that matches each exactly, 0 where none does.
    double w[2][2] {};
    for (const Setzungstabelle& z : tafel)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (z.SpalteX == (i ? kx.hi : kx.lo) && z.SpalteY == (j ? ky.hi : ky.lo))
                    w[i][j] = z.Wert;
    const double unten = Linear(x, kx.lo, kx.hi, w[0][0], w[1][0]);
    const double oben = Linear(x, kx.lo, kx.hi, w[0][1], w[1][1]);
    r.Wert = Linear(y, ky.lo, ky.hi, unten, oben);
    return r;
}

}  // namespace

Tafelwert SetzungsTabelleAufsteigend(const std::vector<Setzungstabelle>& tafel, double x, double y)
{
    return Interpoliert(tafel, x, y, false);
}

Tafelwert SetzungsTabelleAbsteigend(const std::vector<Setzungstabelle>& tafel, double x, double y)
{
    return Interpoliert(tafel, x, y, true);
}
