#include "calc/reinforcement/BewLaenge.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kGrad = std::numbers::pi / 180;
}

void BewGerade::AppendPunkte3D(std::vector<B3dPoint>& vectors) const
{
    const double w = Winkel * kGrad;
    const double l = Lagewinkel * kGrad;
    vectors.push_back({Laenge * std::cos(w) * std::cos(l), Laenge * std::sin(w), Laenge * std::cos(w) * std::sin(l)});
}

void BewBogen::AppendPunkte3D(std::vector<B3dPoint>& vectors) const
{
    const double a = StartWinkel * kGrad;
    const double d = DeltaWinkel * kGrad;
    const double l = Lagewinkel * kGrad;
    // One chord per started 20 degrees of the signed sweep.
    const int n = static_cast<int>(std::abs(std::floor(DeltaWinkel / 20))) + 1;
    auto punkt = [&](double t) { return B3dPoint {Radius * std::cos(a + t * d), Radius * std::sin(a + t * d), 0}; };
    for (int i = 1; i <= n; ++i) {
        const B3dPoint c = punkt(double(i) / n) - punkt(double(i - 1) / n);
        vectors.push_back({c.x, c.y * std::cos(l), c.y * std::sin(l)});
    }
}

void BewBogen::SetLaenge(double l)
{
    if (Radius != 0)
        DeltaWinkel = l / Radius / kGrad;
}

double BewBogen::GetLaenge() const
{
    return std::abs(DeltaWinkel * kGrad * Radius);
}
