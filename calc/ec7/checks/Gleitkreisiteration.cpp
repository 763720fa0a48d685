#include "calc/ec7/checks/Gleitkreisiteration.h"

#include "calc/ec7/GrundbauToleranzen.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"

#include <cmath>

using erddruck::Cos;
using erddruck::Sin;
using erddruck::Tan;

namespace {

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

// The resisting force of the slice at the utilisation mu.
double Scherwiderstand(const Lamelle& l, double mu)
{
    const double b = l.LBreite;
    return (l.Kohae * b / 100 + (l.GesGid - b * l.u / 100) * Tan(l.phi)) /
        (Cos(l.theta) + mu * Sin(l.theta) * Tan(l.phi));
}

// One round's resisting sums at mu.
void Widerstaende(GleitkreisErgebnis& r, double mu)
{
    r.summeVid = r.summeMidha = 0;
    for (Lamelle& l : r.lamellen) {
        l.Vid = Scherwiderstand(l, mu);
        l.Midha = l.r * l.Vid / 100;
        r.summeVid += l.Vid;
        r.summeMidha += l.Midha;
    }
}

}  // namespace

int Gleitkreisiteration(GleitkreisErgebnis& r)
{
    // The driving side does not depend on μ.
    r.summeTfid = r.summeMidtr = r.summeMidN = 0;
    for (Lamelle& l : r.lamellen) {
        l.Tfid = l.GesGid * Sin(l.theta);
        l.Nid = l.GesGid * Cos(l.theta);
        l.Midtr = l.Tfid * l.r / 100;
        l.MidN = l.r1 * l.Nid / 100;
        r.summeTfid += l.Tfid;
        r.summeMidtr += l.Midtr;
        r.summeMidN += l.MidN;
    }
    const double treibend = r.summeMidtr + r.mWandGes + r.summeMidN;
    double mu = 1.0;
    r.mu = 0;
    for (int runde = 1; runde <= grundbauTol::kGleitkreisRunden; ++runde) {
        Widerstaende(r, mu);
        if (r.summeMidha == 0 || !std::isfinite(r.summeMidha))
            return 0;
        const double neu = treibend / r.summeMidha;
        if (!std::isfinite(neu))
            return 0;
        if (std::abs(neu - mu) <= Toleranz(runde)) {
            r.mu = neu;
            return runde;
        }
        mu = neu;
    }
    return 0;
}
