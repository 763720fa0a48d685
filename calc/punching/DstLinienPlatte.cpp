// The lines along which the punching links of a slab are laid, and their link counts.
#include "calc/punching/DstLinien.h"

#include <cmath>

using dstlinien::Linie;
using dstlinien::LinkeGruppe;
using dstlinien::Raster;

namespace {

// The data of one free edge: its distance as the layout takes it, whether the head stops short
// of it, and the edge distance itself.
struct Kante {
    double D;
    bool F;
    double cE;
};

void Zeilen(DstDaten& r, const std::vector<double>& xs, double verschiebung, double y1, double y2)
{
    for (double x : xs)
        Linie(r, x - verschiebung, y1, y2);
}

void Voll(DstDaten& r, const Raster& g)
{
    Zeilen(r, g.links, 0, -g.Y, g.Y);
    Zeilen(r, g.rechts, 0, -g.Y, g.Y);
    Zeilen(r, g.radial, 0, g.q0, g.Y);
    Zeilen(r, g.radial, 0, -g.q0, -g.Y);
}

// The edge crosses the lines on the -y side.
void Quer(DstDaten& r, const Raster& g, const dstlinien::Kopf& k, const Kante& e)
{
    double yLo = -(g.v + e.D - g.c);
    if (k.kopf && e.F)
        yLo -= e.cE - r.lH;
    const double yHi = g.Y - (k.kopf ? e.D : 0);
    const double q = g.q0 - (k.kopf ? e.D : 0);
    Zeilen(r, g.links, 0, yLo, yHi);
    Zeilen(r, g.rechts, 0, yLo, yHi);
    Zeilen(r, g.radial, 0, q, yHi);
}

double Grenze(const Raster& g, const dstlinien::Kopf& k, const Kante& e, double lH)
{
    if (k.kopf && e.F)
        return e.cE + g.u - lH - g.c;
    if (k.kopf)
        return g.u - g.c;
    return g.u + e.D - g.c;
}

// The edge runs along the lines on the -x side.
void Laengs(DstDaten& r, const Raster& g, const dstlinien::Kopf& k, const Kante& e)
{
    const double K = Grenze(g, k, e, r.lH);
    const double s = k.kopf ? e.D : 0;
    LinkeGruppe(r, g, K, -g.Y, -g.q0, true);
    LinkeGruppe(r, g, K, g.q0, g.Y, true);
    Zeilen(r, g.rechts, s, -g.Y, g.Y);
    for (double y : {1.0, -1.0})
        for (double x : g.radial)
            if (!(x - s < -K))
                Linie(r, x - s, y * g.q0, y * g.Y);
}

void Ecke(DstDaten& r, const Raster& g, const dstlinien::Kopf& k, const Kante& quer, const Kante& laengs)
{
    double yLo = -(g.v + quer.D - g.c);
    if (k.kopf && quer.F)
        yLo -= quer.cE - r.lH;
    const double yHi = g.Y - (k.kopf ? quer.D : 0);
    const double q = g.q0 - (k.kopf ? quer.D : 0);
    const double K = k.kopf && laengs.F ? laengs.cE + g.u - r.lH - g.c : laengs.D + g.u - g.c;
    const double s = k.kopf ? laengs.D : 0;
    LinkeGruppe(r, g, K, g.q0, yHi, true);
    Zeilen(r, g.rechts, s, yLo, yHi);
    Zeilen(r, g.radial, s, q, yHi);
}

void Zaehle(DstDaten& r, std::size_t ab, double st, bool kopfregel)
{
    for (std::size_t i = ab; i < r.Staebe.size(); ++i) {
        DstStab& s = r.Staebe[i];
        s.Anzahl = dstlinien::Anzahl(std::abs(s.y1 - s.y2), st, kopfregel);
    }
}

}  // namespace

int DstDaten::LinienPlatte(double a, double b)
{
    const std::size_t ab = Staebe.size();
    const Raster g = dstlinien::Bilde(*this, a, b);
    if (BerSaeulenkopf == "Ja" && SetSaeulenkopf == "Nein") {
        LinienSaeulenkopf(a, b);
        Zaehle(*this, ab, g.st, true);
        return 0;
    }
    const dstlinien::Kopf k = dstlinien::Kopfwerte(*this);
    const Kante unten {k.DY, k.kopfY, c4}, links {k.DX, k.kopfX, c3};
    const bool phi90 = Verlegewinkel == 90, phi0 = Verlegewinkel == 0;
    if (g.code == "Voll")
        Voll(*this, g);
    else if ((g.code == "RandX" && phi90) || (g.code == "RandY" && phi0))
        Quer(*this, g, k, g.code == "RandX" ? unten : links);
    else if ((g.code == "RandX" && phi0) || (g.code == "RandY" && phi90))
        Laengs(*this, g, k, g.code == "RandX" ? unten : links);
    else if (g.code == "RandXY" && (phi90 || phi0))
        Ecke(*this, g, k, phi90 ? unten : links, phi90 ? links : unten);
    Zaehle(*this, ab, g.st, false);
    return 0;
}
