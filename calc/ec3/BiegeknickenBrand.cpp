// Flexural buckling of the check core in fire (EN 1993-1-2 4.2.3.2): λ̄_θ from the room-temperature slenderness,
// one buckling curve for every section, no plateau and no torsional(-flexural) mode.
#include "calc/ec3/Stabilitaetswerte.h"

#include <algorithm>
#include <cmath>

double BrandImperfektion(const MetallStab& s)
{
    return 0.65 * std::sqrt(235 / (10 * s.fy));
}

double ChiBrand(double alpha, double lambda, double& phi)
{
    phi = 0.5 * (1 + alpha * lambda + lambda * lambda);
    return std::min(1 / (phi + std::sqrt(phi * phi - lambda * lambda)), 1.0);
}

void MetallStab::StabilitaetBrand()
{
    if (!Temperaturgrenze())
        BiegeknickenBrand();
}

void MetallStab::BiegeknickenBrand()
{
    // The state holds E k_E,θ; λ̄ is that of room temperature (4.2.3.2(2)).
    Schlankheiten(Klasse, E / kE_Theta);
    const double theta = std::sqrt(ky_Theta / kE_Theta);
    lambdaKnick2 *= theta, lambdaKnick3 *= theta, lambdaKipp2 *= theta, lambdaKipp3 *= theta;
    alphaKnick2 = alphaKnick3 = BrandImperfektion(*this);
    chi2 = ChiBrand(alphaKnick2, lambdaKnick2, Phi2);
    chi3 = ChiBrand(alphaKnick3, lambdaKnick3, Phi3);
    chiMin = std::min(chi2, chi3);
    // (4.5); class 4 with A_eff and k_p0.2,θ (Annex E).
    const double nRd = betaA * A * ky_Theta * fy / Gamma_Mfi;
    NbRd2 = chi2 * nRd, NbRd3 = chi3 * nRd;
}
