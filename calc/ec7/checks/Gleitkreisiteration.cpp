#include "calc/ec7/checks/Gleitkreisiteration.h"

#include "calc/ec7/GrundbauToleranzen.h"

#include <cmath>
#include <numbers>

namespace {

double Bogen(double grad)
{
    return grad * std::numbers::pi / 180;
}

double Toleranz(int runden)
{
    if (runden >= 5000)
        return 1.0;
    if (runden >= 1000)
        return 0.5;
    if (runden >= 100)
        return 0.1;
    return 0.02;
}

// One round: every slice's forces at the utilisation mu, and their sums.
Gleitkreisausnutzung Runde(std::span<const Lamelle> lamellen, double mu)
{
    Gleitkreisausnutzung s;
    for (const Lamelle& l : lamellen) {
        const double a = Bogen(l.alpha), tanPhi = std::tan(Bogen(l.phi));
        const double Tfid = l.G * std::sin(a), Nid = l.G * std::cos(a);
        const double Vid =
            (l.c * l.b / 100 + (l.G - l.b * l.u / 100) * tanPhi) / (std::cos(a) + mu * std::sin(a) * tanPhi);
        s.summeTfid += Tfid;
        s.summeVid += Vid;
        s.summeMidtr += Tfid * l.r / 100;
        s.summeMidha += l.r * Vid / 100;
        s.summeMidN += l.r1 * Nid / 100;
    }
    return s;
}

}  // namespace

std::optional<Gleitkreisausnutzung> Gleitkreisiteration(std::span<const Lamelle> lamellen, double mWandGes)
{
    double mu = 1.0;
    for (int runde = 1; runde <= grundbauTol::kGleitkreisRunden; ++runde) {
        Gleitkreisausnutzung s = Runde(lamellen, mu);
        if (s.summeMidha == 0 || !std::isfinite(s.summeMidha))
            return std::nullopt;
        s.mu = (s.summeMidtr + mWandGes + s.summeMidN) / s.summeMidha;
        s.runden = runde;
        if (!std::isfinite(s.mu))
            return std::nullopt;
        if (std::abs(s.mu - mu) <= Toleranz(runde))
            return s;
        mu = s.mu;
    }
    return std::nullopt;
}
