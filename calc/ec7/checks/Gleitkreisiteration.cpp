#include "calc/ec7/checks/Gleitkreisiteration.h"

#include "calc/ec7/GrundbauToleranzen.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"

#include <cmath>
#include <vector>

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

// What a round needs of a slice besides μ, computed once.
struct Widerstandswerte {
    double zaehler;  // c b + (V - b u) tan φ
    double cos, sin, tan;
};

// One round's resisting forces and sums at mu: T = zaehler / (cos α + μ sin α tan φ).
void Widerstaende(GleitkreisErgebnis& r, const std::vector<Widerstandswerte>& werte, double mu)
{
    r.summeVid = r.summeMidha = 0;
    for (std::size_t j = 0; j < r.lamellen.size(); ++j) {
        Lamelle& l = r.lamellen[j];
        const Widerstandswerte& w = werte[j];
        l.Vid = w.zaehler / (w.cos + mu * w.sin * w.tan);
        l.Midha = l.r * l.Vid / 100;
        r.summeVid += l.Vid;
        r.summeMidha += l.Midha;
    }
}

}  // namespace

int Gleitkreisiteration(GleitkreisErgebnis& r)
{
    // The driving side does not depend on μ, nor do the resisting forces' other terms.
    r.summeTfid = r.summeMidtr = r.summeMidN = 0;
    thread_local std::vector<Widerstandswerte> werte;
    werte.clear();
    for (Lamelle& l : r.lamellen) {
        const double b = l.LBreite, tanPhi = Tan(l.phi);
        const Widerstandswerte& w = werte.emplace_back(l.Kohae * b / 100 + (l.GesGid - b * l.u / 100) * tanPhi,
                                                       Cos(l.theta), Sin(l.theta), tanPhi);
        l.Tfid = l.GesGid * w.sin;
        l.Nid = l.GesGid * w.cos;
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
        Widerstaende(r, werte, mu);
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
