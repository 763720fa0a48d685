// Stresses, shear resistances and the elastic criteria of the check core (EN 1993-1-1 6.2.1, 6.2.6).
#include "calc/ec3/MetallStab.h"

#include <cmath>

namespace {

bool Voll(int art)
{
    return art == 19 || art == 20 || art == 21;
}

}  // namespace

double MetallStab::ElastischesGlied(double sigma, double f)
{
    const double r = std::pow(std::fabs(sigma) / f, 2);
    return r > 1 ? std::fabs(sigma) / f : r;
}

void MetallStab::Spannungen(berQuerSpannung& q)
{
    const bool moment = M2 != 0 || M3 != 0;
    const auto paar = [&q](double m2, double m3, double n, double& max, double& min) {
        if (q.Compute(m2, m3, n))
            max = q.sigmaMax, min = q.sigmaMin;
    };
    if (moment)
        paar(M2, M3, 0, sigmaMMax, sigmaMMin);
    if (V2 != 0 || V3 != 0)
        Schubspannungen();
    if (N < 0)
        paar(0, 0, N, sigmaNDruckMax, sigmaNDruckMin);
    if (N > 0)
        paar(0, 0, N, sigmaNZugMax, sigmaNZugMin);
    if (N < 0 || moment)
        paar(M2, M3, N, sigma1Max, sigma1Min);
    if (N > 0 || moment)
        paar(M2, M3, N, sigma2Max, sigma2Min);
}

void MetallStab::Schubspannungen()
{
    // V3 runs along the web: the cut through axis 2 is tSchub2 thick (t_w of an I), that through axis 3 tSchub3 (2
    // t_f).
    tau3 = S2 * V3 / (I2 * tSchub2);
    tau2 = S3 * V2 / (I3 * tSchub3);
    if (Voll(Querschnittsart))
        tau = tau2 + tau3;
    else if (V3 != 0 && V2 == 0)
        tau = tau3;
    else if (V2 != 0 && V3 == 0)
        tau = tau2;
}

void MetallStab::MittlereSchubspannungen()
{
    tau3 = V3 / Av3;
    tau2 = V2 / Av2;
    tau = V3 != 0 && V2 == 0 ? tau3 : V2 != 0 && V3 == 0 ? tau2 : tau2 + tau3;
}

void MetallStab::Querkraftwiderstaende()
{
    const double fv = fy / (std::sqrt(3.0) * Gamma_M0);
    VelRd3 = I2 * fv * tSchub2 / S2;
    VelRd2 = I3 * fv * tSchub3 / S3;
    VplRd3 = Av3 * fv;
    VplRd2 = Av2 * fv;
    const double fire = ky_Theta * Gamma_M0 / Gamma_Mfi;
    VfiRd3 = fire * (ElastischElastisch ? VelRd3 : VplRd3);
    VfiRd2 = fire * (ElastischElastisch ? VelRd2 : VplRd2);
}

void MetallStab::ElastischerNachweis(int klasse)
{
    if (klasse >= 0 && klasse <= 4) {
        const bool wirksam = klasse == 4;
        const double sN = N / (wirksam ? Aeff : A);
        const double s = std::fabs(M2 / (wirksam ? Weff2 : W2)) + std::fabs(M3 / (wirksam ? Weff3 : W3));
        sigma123 = std::fabs(sN + s) > std::fabs(sN - s) ? sN + s : sN - s;
    }
    tau23 = tau;
    const double fd = fy / Gamma_M0, ffi = ky_Theta * fy / Gamma_Mfi;
    rSigma = ElastischesGlied(sigma123, fd), rTau = ElastischesGlied(tau, fd);
    ElastischSumme = rSigma + 3 * rTau;
    rSigmaFi = ElastischesGlied(sigma123, ffi), rTauFi = ElastischesGlied(tau, ffi);
    ElastischSummeFi = rSigmaFi + 3 * rTauFi;
}

void MetallStab::LineareInteraktion(int klasse)
{
    const double m2 = std::fabs(M2 / 100), m3 = std::fabs(M3 / 100);
    if (klasse == 3 || klasse == 4) {
        const double n = klasse == 3 ? std::fabs(N) / NtRd : std::fabs(N) / (N > 0 ? NtRd : NcRd);
        LinearSumme = m2 / MRd2 + n + m3 / MRd3;
    }
    LinearSummeFi = m2 / MRdFi2 + std::fabs(N) / (N > 0 ? NtRdFi : NRdFi) + m3 / MRdFi3;
}
