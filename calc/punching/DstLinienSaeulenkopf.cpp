// The link lines inside a long column head of a slab; they end at the head.
#include "calc/punching/DstLinien.h"

#include <algorithm>
#include <cmath>

using dstlinien::Linie;
using dstlinien::LinkeGruppe;

int DstDaten::LinienSaeulenkopf(double a, double b)
{
    const dstlinien::Raster g = dstlinien::Bilde(*this, a, b);
    const double grenze = std::abs(g.v + std::min(c4, lH) - g.c);
    const auto unten = [grenze](double y) { return std::abs(y) > grenze ? -grenze : y; };
    const auto oben = [grenze](double y) { return std::abs(y) > grenze ? grenze : y; };
    const double yHi = oben(g.Y);
    const double ql = g.q0 > grenze ? -grenze : -g.q0;
    const bool phi90 = Verlegewinkel == 90, phi0 = Verlegewinkel == 0;
    const auto zeilen = [this](const std::vector<double>& xs, double y1, double y2) {
        for (double x : xs)
            Linie(*this, x, y1, y2);
    };
    if (g.code == "Voll") {
        const double yLo = unten(-g.Y);
        zeilen(g.links, yLo, yHi);
        zeilen(g.rechts, yLo, yHi);
        zeilen(g.radial, g.q0, yHi);
        zeilen(g.radial, ql, yLo);
    } else if (g.code == "RandX") {
        const double yLo = unten(phi90 ? -(g.v + c4 - g.c) : -g.Y);
        if (phi90)
            zeilen(g.links, yLo, yHi);
        else if (phi0) {
            const double K = c4 + g.u - g.c;
            LinkeGruppe(*this, g, K, yLo, -g.q0, true);
            LinkeGruppe(*this, g, K, g.q0, yHi, true);
        }
        zeilen(g.rechts, yLo, yHi);
        zeilen(g.radial, g.q0, yHi);
        if (phi0)
            zeilen(g.radial, ql, yLo);
    } else if (g.code == "RandY") {
        const double yLo = unten(phi0 ? -(g.v + c3 - g.c) : -g.Y);
        if (phi90) {
            const double K = c3 + g.u - g.c;
            LinkeGruppe(*this, g, K, yLo, -g.q0, true);
            LinkeGruppe(*this, g, K, g.q0, yHi, false);
        } else if (phi0)
            zeilen(g.links, yLo, yHi);
        zeilen(g.rechts, yLo, yHi);
        zeilen(g.radial, g.q0, yHi);
        if (phi90)
            zeilen(g.radial, ql, yLo);
    } else if (g.code == "RandXY") {
        double yLo = unten(phi90 ? -(g.v + c4 - g.c) : -g.Y);
        const double c3r = c3 - lH > 0 ? c3 - lH : c3;
        const double c4r = c4 - lH > 0 ? c4 - lH : c4;
        if (phi90)
            LinkeGruppe(*this, g, c3r + g.u - g.c, g.q0, yHi, true);
        else if (phi0) {
            if (std::abs(yLo) > g.v + c3r - g.c)
                yLo = -(g.v + c3r - g.c);
            LinkeGruppe(*this, g, c4r + g.u - g.c, g.q0, yHi, true);
        }
        zeilen(g.rechts, yLo, yHi);
        zeilen(g.radial, g.q0, yHi);
    }
    return 0;
}
