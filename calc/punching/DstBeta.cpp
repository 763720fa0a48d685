// The load-increase factor beta of a point foundation from its moments and the first moments of
// its control perimeter.
#include "calc/ec2/EC2Ausnutzung.h"
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstToleranz.h"

#include <cmath>
#include <numbers>

using EC2Ausnutzung::Quote;
using std::numbers::pi;

namespace {

// The factor k of EN 1992-1-1 Table 6.1 for the side ratio r, interpolated.
double K(double r)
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

// The arc term where the centroid axis crosses a quarter arc: θ from the offset w beyond half
// the side e, in degrees as the method takes it.
struct Bogen {
    double theta;
    double schwerpunkt;  // sin²(θ/2) a / (θ/2)
};

Bogen BogenAnteil(double w, double e, double a)
{
    const double t = Quote(std::abs(w) - e / 2, a);
    const double theta = t >= 1 ? 90 : std::acos(t) * 180 / pi;
    const double s = std::sin(theta / 2 * pi / 180);
    return {theta, s * s * a / (theta / 2)};
}

double Quadratseite(const DstDaten& r)
{
    return std::floor(std::sqrt(pi * r.c1 * r.c1 / 4));
}

}  // namespace

void DstDaten::BerechneBeta()
{
    const Ttext& t = Stuetzentyp;
    const bool innen = t == "Innenstütze";
    const bool kante = t == "Randstütze_y_c3" || t == "Randstütze_y_c5" || t == "Randstütze_z_c4" || t == "Randstütze_z_c6";
    beta = innen ? (ex == 0 && ey == 0 ? 1.1 : 1.15) : kante ? 1.4 : 1.5;
    const double V = VEd0;
    // Without load the moments give no eccentricity to weigh; the default stays.
    if (std::abs(V) < DstTol::null)
        return;
    const bool rund = dstart::Rund(*this);
    const double kx = rund ? 0.6 : K(Quote(c2, c1));
    const double ky = rund ? 0.6 : K(Quote(c1, c2));
    const auto glied = [&](double m, double kk, double W) { return Quote(m * kk / V * u1, W); };
    double b;
    if (innen) {
        double W1y, W1x;
        if (rund)
            W1y = W1x = (c1 / 2 + a) * (c1 / 2 + a) * 4;
        else {
            W1y = c1 * c1 / 2 + 2 * c2 * a + c1 * c2 + pi * a * c1 + 4 * a * a;
            W1x = c2 * c2 / 2 + 2 * c1 * a + c1 * c2 + pi * a * c2 + 4 * a * a;
        }
        b = 1 + std::hypot(glied(MEdy, ky, W1y), glied(MEdx, kx, W1x));
    } else if (kante) {
        const bool y = t == "Randstütze_y_c3" || t == "Randstütze_y_c5";
        const double e = rund ? Quadratseite(*this) : y ? c1 : c2;
        const double f = rund ? e : y ? c2 : c1;
        const double c = t == "Randstütze_y_c3" ? c3 : t == "Randstütze_y_c5" ? c5 : t == "Randstütze_z_c4" ? c4 : c6;
        double m1 = y ? MEdy : MEdx;
        if (t == "Randstütze_y_c5" || t == "Randstütze_z_c6")
            m1 = -m1;
        const double m2 = y ? MEdx : MEdy;
        const double F = 2 * e + f + pi * a + 2 * c;
        const double w = Quote((2 * a / pi + e) * pi * a - c * c, F) - e / 2 + Quote((a + e) * f + e * e, F);
        m1 -= w * V;
        const double W12 = f * f / 4 + 2 * e * a + f * e + pi / 2 * a * f + 2 * a * a + (f / 2 + a) * 2 * c;
        double W11;
        if (e / 2 >= std::abs(w))
            W11 = 2 * ((e / 4 + w) * e + (c / 2 + e / 2 + w) * 2 * c + w * w);
        else {
            const Bogen g = BogenAnteil(w, e, a);
            W11 = 2 * ((w - e / 2 - g.schwerpunkt) * 2 * a * g.theta + (c / 2 + e / 2 + w) * 2 * c + 2 * e * w);
        }
        b = 1 + std::hypot(glied(m1, ky, W11), glied(m2, kx, W12));
    } else {
        const double e = rund ? Quadratseite(*this) : c1;
        const double f = rund ? e : c2;
        double m1, m2, cx, cy;
        if (t == "Eckstütze_c3_c4" || t == "Eckstütze_c3_c6" || t == "Eckstütze_c5_c4" || t == "Eckstütze_c5_c6") {
            const bool links = t == "Eckstütze_c3_c4" || t == "Eckstütze_c3_c6";
            const bool unten = t == "Eckstütze_c3_c4" || t == "Eckstütze_c5_c4";
            m1 = links ? MEdy : -MEdy;
            m2 = unten ? -MEdx : MEdx;
            cx = links ? c3 : c5;
            cy = unten ? c4 : c6;
        } else {
            const bool y = t == "Eckstütze_y_c3_c5_2" || t == "Eckstütze_y_c3_c5_c4" || t == "Eckstütze_y_c3_c5_c6";
            cx = cy = y ? std::min(c3, c5) : std::min(c4, c6);
            m1 = c3 <= c5 ? MEdy : -MEdy;
            m2 = (y ? c6 <= c4 : c4 >= c6) ? -MEdx : MEdx;
        }
        const double Q = pi * a / 2;
        const double F = f + e + Q + cx + cy;
        const double wx = Quote((2 * a / pi + e) * Q - cx * cx / 2, F) - e / 2 + Quote((cy + f) * (a + e) + e * e / 2, F);
        const double wy = Quote((2 * a / pi + f) * Q - cy * cy / 2, F) - f / 2 + Quote((a + f) * (cx + e) + f * f / 2, F);
        m1 -= wx * V;
        m2 -= wy * V;
        double W11, W12;
        if (e / 2 >= std::abs(wx))
            W11 = 2 * ((cx / 2 + e / 2 + wx) * cx + (e / 4 + wx) * e / 2 + wx * wx / 2);
        else {
            const Bogen g = BogenAnteil(wx, e, a);
            W11 = 2 * ((wx - e / 2 - g.schwerpunkt) * a * g.theta + (cx / 2 + e / 2 + wx) * 2 * cx + e * wx);
        }
        if (f / 2 >= std::abs(wy))
            W12 = 2 * ((cy / 2 + f / 2 + wy) * cy + (f / 4 + wy) * f / 2 + wy * wy / 2);
        else {
            const Bogen g = BogenAnteil(wy, f, a);
            W12 = 2 * ((cy / 2 + f / 2 + wy) * cy + f * wy + a * g.theta * (wy - f / 2 - g.schwerpunkt));
        }
        b = 1 + std::hypot(glied(m2, kx, W12), glied(m1, ky, W11));
    }
    if (b > 0 && b > beta)
        beta = b;
}
