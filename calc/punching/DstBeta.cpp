// The load-increase factor beta of a point foundation from its moments (EN 1992-1-1 (6.39), (6.40)).
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The moment share k of (6.39) for the side ratio r.
double Anteil(double r)
{
    if (r <= 0.5)
        return 0.45;
    if (r <= 1)
        return 0.45 + 2 * (r - 0.5) * 0.15;
    if (r <= 2)
        return 0.6 + (r - 1) * 0.1;
    if (r <= 3)
        return 0.7 + (r - 2) * 0.1;
    return 0.8;
}

// The arc term of W1 where the centroid axis crosses a quarter arc of radius a: w the axis offset,
// s the column side across it. Angles in radians throughout.
double Bogenteil(double w, double s, double a)
{
    const double t = (std::abs(w) - s / 2) / a;
    const double theta = t >= 1 ? pi / 2 : std::acos(t);
    const double h = theta / 2;
    return (w - s / 2 - std::sin(h) * std::sin(h) * a / h) * a * theta;
}

bool EinerVon(const Ttext& t, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (t == c)
            return true;
    return false;
}

}  // namespace

void DstDaten::BerechneBeta()
{
    const Ttext& t = Stuetzentyp;
    const bool innen = t == "Innenstütze";
    const bool rand = EinerVon(t, {"Randstütze_y_c3", "Randstütze_y_c5", "Randstütze_z_c4", "Randstütze_z_c6"});
    const bool ecke = t.strcmp("Eckstütze", 9) == 0;
    if (innen)
        beta = ex == 0 && ey == 0 ? 1.1 : 1.15;
    else if (rand)
        beta = 1.4;
    else if (ecke)
        beta = 1.5;
    else
        return;
    const double V = VEd0;
    if (V == 0)
        return;
    const bool rund = Stuetzenform == "Rund";
    const double kx = rund ? 0.6 : Anteil(c2 / c1), ky = rund ? 0.6 : Anteil(c1 / c2);
    // A round column counts as the square of its area, in whole centimetres.
    const double quadrat = std::floor(std::sqrt(pi * c1 * c1 / 4));
    auto glied = [&](double m, double k, double W) { return W != 0 ? m * k / V * u1 / W : 0; };
    double b = 0;
    if (innen) {
        const double W1y =
            rund ? 4 * (c1 / 2 + a) * (c1 / 2 + a) : c1 * c1 / 2 + 2 * c2 * a + c1 * c2 + pi * a * c1 + 4 * a * a;
        const double W1x = rund ? W1y : c2 * c2 / 2 + 2 * c1 * a + c1 * c2 + pi * a * c2 + 4 * a * a;
        b = 1 + std::hypot(glied(MEdy, ky, W1y), glied(MEdx, kx, W1x));
    } else if (rand) {
        const bool y = t.strcmp("Randstütze_y", 12) == 0;
        double e = y ? c1 : c2, f = y ? c2 : c1;
        if (rund)
            e = f = quadrat;
        const double c = t == "Randstütze_y_c3" ? c3 : t == "Randstütze_y_c5" ? c5 : t == "Randstütze_z_c4" ? c4 : c6;
        double m1 = y ? MEdy : MEdx;
        const double m2 = y ? MEdx : MEdy;
        if (t == "Randstütze_y_c5" || t == "Randstütze_z_c6")
            m1 = -m1;
        const double F = 2 * e + f + pi * a + 2 * c;
        const double w = ((2 * a / pi + e) * pi * a - c * c) / F - e / 2 + ((a + e) * f + e * e) / F;
        m1 -= w * V;
        const double W12 = f * f / 4 + 2 * e * a + f * e + pi / 2 * a * f + 2 * a * a + (f / 2 + a) * 2 * c;
        const double W11 = e / 2 >= std::abs(w)
            ? 2 * ((e / 4 + w) * e + (c / 2 + e / 2 + w) * 2 * c + w * w)
            : 2 * (2 * Bogenteil(w, e, a) + (c / 2 + e / 2 + w) * 2 * c + 2 * e * w);
        b = 1 + std::hypot(glied(m1, ky, W11), glied(m2, kx, W12));
    } else {
        const double e = rund ? quadrat : c1, f = rund ? quadrat : c2;
        double m1 = MEdy, m2 = -MEdx, cx = c3, cy = c4;
        if (t == "Eckstütze_c3_c6") {
            m2 = MEdx;
            cy = c6;
        } else if (t == "Eckstütze_c5_c4") {
            m1 = -MEdy;
            cx = c5;
        } else if (t == "Eckstütze_c5_c6") {
            m1 = -MEdy;
            m2 = MEdx;
            cx = c5;
            cy = c6;
        } else if (t.strcmp("Eckstütze_y_", 12) == 0) {
            cx = cy = std::min(c3, c5);
            m1 = c3 <= c5 ? MEdy : -MEdy;
            m2 = c6 <= c4 ? -MEdx : MEdx;
        } else if (t.strcmp("Eckstütze_z_", 12) == 0) {
            cx = cy = std::min(c4, c6);
            m1 = c3 <= c5 ? MEdy : -MEdy;
            m2 = c4 >= c6 ? -MEdx : MEdx;
        }
        const double Q = pi * a / 2, F = f + e + Q + cx + cy;
        const double wx = ((2 * a / pi + e) * Q - cx * cx / 2) / F - e / 2 + ((cy + f) * (a + e) + e * e / 2) / F;
        const double wy = ((2 * a / pi + f) * Q - cy * cy / 2) / F - f / 2 + ((a + f) * (cx + e) + f * f / 2) / F;
        m1 -= wx * V;
        m2 -= wy * V;
        const double W11 = e / 2 >= std::abs(wx) ? 2 * ((cx / 2 + e / 2 + wx) * cx + (e / 4 + wx) * e / 2 + wx * wx / 2)
                                                 : 2 * (Bogenteil(wx, e, a) + (cx / 2 + e / 2 + wx) * 2 * cx + e * wx);
        const double W12 = f / 2 >= std::abs(wy) ? 2 * ((cy / 2 + f / 2 + wy) * cy + (f / 4 + wy) * f / 2 + wy * wy / 2)
                                                 : 2 * ((cy / 2 + f / 2 + wy) * cy + f * wy + Bogenteil(wy, f, a));
        b = 1 + std::hypot(glied(m2, kx, W12), glied(m1, ky, W11));
    }
    if (b > 0 && b > beta)
        beta = b;
}
