// Members in bending and compression in fire: the lateral-torsional driver, the amplification factors and
// (4.21a) to (4.21d) of EN 1993-1-2 4.2.3.5 with the factors k_y, k_z, k_LT.
#include "calc/ec3/Stabilitaetswerte.h"

#include <algorithm>
#include <cmath>

void MetallStab::BDKBrand()
{
    if (Temperaturgrenze())
        return;
    Kippen(&MetallStab::LateralTorsionalReductionFire, &MetallStab::LateralTorsionalSimplifiedFire,
           &MetallStab::LateralTorsionalFlatBarFire);
    if (N == 0 && M2 == 0 && M3 == 0)
        return;
    if (N < 0)
        VergroesserungsfaktorenBrand(Gamma_Mfi);
    BDKFaktorenBrand();
}

void MetallStab::VergroesserungsfaktorenBrand(double gamma)
{
    Vergroesserung(*this, gamma, E / kE_Theta);
}

void MetallStab::BDKFaktorenBrand()
{
    // λ̄_y,θ and λ̄_z,θ of flexural buckling, as 4.2.3.5 defines them.
    const double ly = lambdaKnick2, lz = lambdaKnick3;
    muLT = std::min(0.15 * lz * betamLT - 0.15, 0.9);
    muy = std::min((2 * betamy - 5) * std::min(ly, 1.1) + 0.44 * betamy + 0.29, 0.8);
    muz = std::min((1.2 * betamz - 3) * lz + 0.71 * betamz - 0.29, 0.8);
    // A k_y,θ f_y / γM,fi (class 4: A_eff, k_p0.2,θ).
    const double nRd = NRkFi / Gamma_Mfi, n = std::fabs(N);
    auto& t20 = Interaktion[0];
    auto& t19 = Interaktion[1];
    Interaktion = {};
    kLT = kyyCm = kzzCm = 1;
    if (N < 0) {
        kLT = std::min(1 - n * muLT / (chi3 * nRd), 1.0);
        kyyCm = std::min(1 - n * muy / (chi2 * nRd), 3.0);
        kzzCm = std::min(1 - n * muz / (chi3 * nRd), 3.0);
        t20.n = n / (chiMin * nRd);
        t19.n = n / (chi3 * nRd);
    }
    // Class 4 adds N e_N of the shifted centroid (Annex E with EN 1993-1-1 (6.61)).
    const double my = (std::fabs(M2) + dM2) / 100, mz = (std::fabs(M3) + dM3) / 100;
    const double ry = MRkFi2 / Gamma_Mfi, rz = MRkFi3 / Gamma_Mfi;
    const auto glied = [](double k, double m, double r) { return m == 0 ? 0 : k * m / r; };
    t20.m2 = glied(kyyCm, my, ry), t20.m3 = glied(kzzCm, mz, rz);
    // A flat bar buckles laterally under M_3: k_LT and χ_LT go there.
    const bool flach = Querschnittsart == 21;
    t19.m2 = glied(flach ? kzzCm : kLT, my, chiLT * ry);
    t19.m3 = glied(flach ? kLT : kzzCm, mz, chiLT3 * rz);
    Hauptebenensumme(*this, t20, true);
    Hauptebenensumme(*this, t19, false);
}
