#include "calc/punching/DstLinien.h"

#include <algorithm>
#include <cmath>

namespace dstlinien {

Raster Bilde(const DstDaten& r, double a, double b)
{
    Raster g;
    g.u = a / 2;
    g.v = b / 2;
    g.sr = r.Abstand_sr;
    g.s0 = r.Abstand_sr0;
    g.st = r.Abstand_t;
    g.c = r.Betondeckung;
    const double rn = r.Buegelreihen.empty() ? 0 : r.Buegelreihen.back().Abstand_sr;
    g.code = r.Buegelreihen.empty() ? Ttext("") : r.Buegelreihen.back().RundschnittTyp;
    g.Y = g.v + g.s0 + rn + g.sr / 2;
    g.q0 = g.v + g.s0;
    for (const BewReihe& reihe : r.Buegelreihen) {
        g.abstand.push_back(reihe.Abstand_sr);
        g.links.push_back(-(g.u + reihe.Abstand_sr + g.sr / 2));
        g.rechts.push_back(g.u + reihe.Abstand_sr - g.sr / 2);
    }
    const double T = 2 * g.s0 + a + g.sr;
    // Without a radial spacing one radial line per side stays in the middle.
    const double N = g.sr > 0 ? std::floor(std::max(1.0, T / (1.5 * g.sr) - 1)) : 1;
    const double schritt = T / (N + 1);
    for (int j = 1; j <= static_cast<int>(N); ++j)
        g.radial.push_back(j * schritt - (g.u + g.s0) - g.sr);
    return g;
}

Kopf Kopfwerte(const DstDaten& r)
{
    Kopf k;
    k.kopf = r.lH != 0 &&
        ((r.BerSaeulenkopf == "Nein" && r.SetSaeulenkopf == "Nein") ||
         (r.BerSaeulenkopf == "Ja" && r.SetSaeulenkopf == "Ja"));
    double eX = 0, eY = 0;
    if (k.kopf) {
        if (r.c3 - r.lH < 0)
            eX = (r.c3 - r.lH) / 2;
        else
            k.kopfX = true;
        if (r.c4 - r.lH < 0)
            eY = (r.c4 - r.lH) / 2;
        else
            k.kopfY = true;
    }
    k.DX = k.kopf ? eX : r.c3;
    k.DY = k.kopf ? eY : r.c4;
    return k;
}

void Linie(DstDaten& r, double x, double y1, double y2)
{
    DstStab s;
    s.x1 = s.x2 = x;
    s.y1 = y1;
    s.y2 = y2;
    r.Staebe.push_back(s);
}

void LinkeGruppe(DstDaten& r, const Raster& g, double K, double y1, double y2, bool weitere)
{
    double letzte = 0;
    int geklemmt = 0;
    for (std::size_t i = 0; i < g.links.size(); ++i) {
        if (g.abstand[i] + g.u > K)
            continue;
        double x = g.links[i];
        if (std::abs(x) > K) {
            ++geklemmt;
            x = -K;
        }
        letzte = x;
        if (geklemmt >= 2)
            return;
        Linie(r, x, y1, y2);
    }
    if (!weitere || letzte == 0 || !(std::abs(letzte) < K) || g.sr <= 0)
        return;
    // Further lines every 2 s_r beyond the last row line, none past the limit.
    for (double x = letzte - 2 * g.sr; std::abs(x) <= K; x -= 2 * g.sr)
        Linie(r, x, y1, y2);
}

int Anzahl(double L, double st, bool kopfregel)
{
    // Without a tangential spacing a line carries its two end stirrups.
    if (!(st > 0))
        return 2;
    int n = static_cast<int>(std::floor(L / st)) + 1;
    if (!kopfregel && n > 1 && L / (n - 1) > st)
        ++n;
    return n <= 1 ? 2 : n;
}

}  // namespace dstlinien
