/*
 * Turns the inclination, wall friction and terrain slope of a wall edge into active, at-rest or
 * passive earth-pressure coefficients. The three methods walk the terrain edges in order and
 * append one row per edge to Beiwerte, so row i belongs to terrain edge i. Nothing is cleared
 * here: a second call on the same record appends further rows behind the first. alpha and delta
 * must be set beforehand; the soil friction angle comes from daten, not from the record's own phi.
 */
#include "calc/ec7/StuetzmauerModell.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"

#include <algorithm>
#include <cmath>

using namespace erddruck;

namespace {

struct Anteile {
    double aktiv;
    double ruhe;
    double passiv;
    double faktor;
};

// Percent shares and the increase factor of external (no innere) or internal stability.
Anteile AnteileVon(const StuetzmauerDaten& d, const InnereLasten* innere)
{
    // Only the shares are percentages: EaAnt 50 becomes 0.5, while the increase factor passes
    // through unchanged.
    if (innere)
        return {d.EaAnt / 100.0, d.EoAnt / 100.0, d.EpAnt / 100.0, d.ErhoehFak_I};
    return {d.EaAnt_A / 100.0, d.EoAnt_A / 100.0, d.EpAnt_A / 100.0, d.ErhoehFak_A};
}

// The Coulomb slip plane of the active wedge.
double GleitflaecheAktiv(double phi, double alpha, double delta, double beta)
{
    // With beta equal to phi, Sin(phi - beta) is 0 and the quotient below would divide by it. phi
    // is the limit there, since the arctangent goes to 0 as s grows.
    if (phi == std::abs(beta))
        return phi;
    // For phi 30 and the other angles 0, s is 1, the arctangent gives 30 and the plane rises at 60
    // degrees, which is 45 + phi/2.
    const double s = std::sqrt(Sin(phi + delta) * Cos(alpha - beta) / (Sin(phi - beta) * Cos(alpha + delta)));
    return phi + Grad(std::atan(1.0 / (s / Cos(phi - alpha) + Tan(phi - alpha))));
}

double KaCoulomb(double phi, double alpha, double delta, double beta)
{
    // Needs beta no larger than phi, or the root's argument turns negative. For phi 30 and the
    // other angles 0, r is 0.5 and Ka is 0.75 / 2.25 = 0.333.
    const double r = std::sqrt(Sin(phi + delta) * Sin(phi - beta) / (Cos(alpha - beta) * Cos(alpha + delta)));
    return Cos(phi - alpha) * Cos(phi - alpha) / (Cos(alpha) * Cos(alpha) * (1 + r) * (1 + r) * Cos(alpha + delta));
}

// One row: the share scales every coefficient, the increase factor only the horizontal ones.
ErddruckBeiwert Zeile(double anteil, double k, double kc, double theta, double omega, double faktor)
{
    ErddruckBeiwert b;
    b.K = anteil * k;
    b.theta = theta;
    b.omega = omega;
    b.kh = anteil * k * Cos(omega) * faktor;
    b.kv = anteil * k * Sin(omega);
    b.Kc = anteil * kc;
    b.kch = anteil * kc * Cos(omega) * faktor;
    b.kcv = anteil * kc * Sin(omega);
    b.Anteil = anteil;
    b.Faktor = faktor;
    return b;
}

}  // namespace

int ErddruckLastbild::BeiwerteAktiv(const StuetzmauerDaten& daten, const std::vector<Gelaendekante>& kanten,
                                    const InnereLasten* innere)
{
    const double phi = daten.phi_ueber;
    const Anteile anteil = AnteileVon(daten, innere);
    for (const Gelaendekante& kante : kanten) {
        const double beta = kante.beta;
        const double omega = alpha + delta;
        const double ka = KaCoulomb(phi, alpha, delta, beta);
        // The cohesion coefficient is negative, so it counts against the soil pressure: phi 30 and
        // the other angles 0 give -1.155, which is -2 times the root of Ka.
        double kac = 0;
        if (daten.c_ != 0)
            kac = -2 * Cos(phi) * Cos(alpha - beta) / ((1 + Sin(alpha + delta + phi - beta)) * Cos(alpha));
        Beiwerte.push_back(
            Zeile(anteil.aktiv, ka, kac, GleitflaecheAktiv(phi, alpha, delta, beta), omega, anteil.faktor));
    }
    return 0;
}

int ErddruckLastbild::BeiwerteRuhe(const StuetzmauerDaten& daten, const std::vector<Gelaendekante>& kanten,
                                   const InnereLasten* innere)
{
    const double phi = daten.phi_ueber;
    const Anteile anteil = AnteileVon(daten, innere);
    for (const Gelaendekante& kante : kanten) {
        const double beta = kante.beta;
        // The at-rest pressure is no steeper than the terrain and never rises from a falling one.
        double delta0 = delta;
        // With delta 20, a slope of 10 gives 10, a slope of -5 gives 0 and level terrain keeps 20.
        if (delta > std::abs(beta) && beta != 0)
            delta0 = std::abs(beta);
        if (beta < 0)
            delta0 = 0;
        delta0 = std::max(0.0, delta0);
        const double omega0 = alpha + delta0;
        const double theta = phi == std::abs(beta) ? phi : std::max(phi, GleitflaecheAktiv(phi, alpha, delta0, beta));
        const double sp = Sin(phi);
        const double sb = Sin(beta);
        const double cb = Cos(beta);
        // On level terrain this reduces to 1 - sin(phi), so phi 30 gives 0.5.
        const double k0 = (1 + sb * std::sqrt((1 - sp) * sp / ((1 + sb * sb) * sp - (1 + sp * sp) * sb * sb))) * cb *
            cb * (sp - sp * sp) / (sp - sb * sb);
        ErddruckBeiwert b = Zeile(anteil.ruhe, k0, 0, theta, omega0, anteil.faktor);
        // Against the full active pressure of the edge's own wall friction; the shares cancel.
        const double aktiv = KaCoulomb(phi, alpha, delta, beta) * Cos(alpha + delta) * anteil.faktor;
        b.Verhaeltnis = aktiv == 0 ? 0 : k0 * Cos(omega0) * anteil.faktor / aktiv;
        Beiwerte.push_back(b);
    }
    return 0;
}

int ErddruckLastbild::BeiwertePassiv(const StuetzmauerDaten& daten, const std::vector<Gelaendekante>& kanten,
                                     const InnereLasten* innere)
{
    const double phi = daten.phi_ueber;
    const double p = AnteileVon(daten, innere).passiv;
    for (const Gelaendekante& kante : kanten) {
        const double beta = kante.beta;
        const double omega = alpha + delta;
        double theta = phi;
        if (phi != std::abs(beta)) {
            const double s = std::sqrt(Sin(phi - delta) * Cos(alpha - beta) / (Sin(phi + beta) * Cos(alpha + delta)));
            theta = Grad(std::atan(1.0 / (s / Cos(alpha + phi) - Tan(alpha + phi)))) - phi;
        }
        // For phi 30 and the other angles 0, r is again 0.5, but (1 - r) in the denominator makes
        // Kp 0.75 / 0.25 = 3.
        const double r = std::sqrt(Sin(phi + beta) * Sin(phi - delta) / (Cos(alpha - beta) * Cos(alpha + delta)));
        const double kp =
            Cos(phi + alpha) * Cos(phi + alpha) / (Cos(alpha) * Cos(alpha) * Cos(alpha + delta) * (1 - r) * (1 - r));
        double kpc = 0;
        if (daten.c_ != 0)
            kpc = 2 * Cos(phi) * Cos(alpha - beta) * Cos(alpha + delta) /
                ((1 - Sin(phi - delta - alpha + beta)) * Cos(alpha));
        // The passive side takes its share but no increase factor, hence the fixed 1.0.
        Beiwerte.push_back(Zeile(p, kp, kpc, theta, omega, 1.0));
    }
    return 0;
}
