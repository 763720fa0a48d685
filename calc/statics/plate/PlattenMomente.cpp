#include "calc/statics/plate/PlattenMomente.h"

#include "calc/statics/plate/Toleranzen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Moments in the directions phi and phi + 90 degrees, each raised by the twisting share.
struct Bemessung {
    double x;
    double y;
};

Bemessung Bemessungsmomente(double m1, double m2, double c, double s)
{
    const double drill = std::fabs((m1 - m2) * s * c);
    return {c * c * m1 + s * s * m2 + drill, s * s * m1 + c * c * m2 + drill};
}

}  // namespace

PlattenHauptmomente Hauptmomente(double mx, double my, double mxy)
{
    PlattenHauptmomente h;
    const double mitte = (mx + my) / 2;
    const double radius = std::sqrt((mx - my) / 2 * ((mx - my) / 2) + mxy * mxy);
    h.Moment1 = mitte + radius;
    h.Moment2 = mitte - radius;

    // Without twisting and with equal moments no direction is preferred: 0, not 0/0.
    double phi = 0;
    if (mxy != 0 || mx != my) {
        const double phi0 = 0.5 * std::atan(2 * mxy / (mx - my));
        const double normal = mitte + std::cos(2 * phi0) * (mx - my) / 2 + std::sin(2 * phi0) * mxy;
        phi = phi0;
        if (std::fabs(normal - h.Moment2) < platte::HauptmomentGleich)
            phi = phi0 > 0 ? phi0 - std::numbers::pi / 2 : phi0 + std::numbers::pi / 2;
    }
    h.Phi = phi * 180 / std::numbers::pi;

    const double c = std::cos(phi);
    const double s = std::sin(phi);
    const Bemessung unten = Bemessungsmomente(std::max(0.0, h.Moment1), std::max(0.0, h.Moment2), c, s);
    const Bemessung oben =
        Bemessungsmomente(std::fabs(std::min(0.0, h.Moment1)), std::fabs(std::min(0.0, h.Moment2)), c, s);
    h.Momentxiu = unten.x;
    h.Momentetau = unten.y;
    h.Momentxio = -oben.x;
    h.Momentetao = -oben.y;
    return h;
}
