// Lateral-torsional buckling of the check core in fire (EN 1993-1-2 4.2.3.3): λ̄_LT,θ from M_cr with the fire
// modulus the state holds, α = 0.65 √(235 / f_y) and the fire curve, for I sections, the other open sections
// (simplified slenderness) and flat bars about axis 3.
#include "calc/ec3/Stabilitaetswerte.h"

#include <cmath>

namespace {

// λ̄_LT,θ = √(k_y,θ W f_y / M_cr,fi), χ_LT,fi and M_b,fi,t,Rd = χ_LT,fi W k_y,θ f_y / γM,fi (4.29), in kNm.
void AusKritischemMoment(MetallStab& s, double w, double mcr, double& phi, double& chi, double& mcrFi, double& mbRdFi)
{
    s.alphaLT = BrandImperfektion(s);
    s.lambdaLT = std::sqrt(s.ky_Theta * w * s.fy / mcr);
    chi = ChiBrand(s.alphaLT, s.lambdaLT, phi);
    mcrFi = mcr / 100;
    mbRdFi = w * chi * s.ky_Theta * s.fy / s.Gamma_Mfi / 100;
}

}  // namespace

void MetallStab::LateralTorsionalReductionFire()
{
    const double w = Kippmodul(Klasse, Wpl2, W2, Weff2);
    if (w == 0)
        return;
    AusKritischemMoment(*this, w, KritischesMoment(*this, I3, LKipp2), PhiLT, chiLT, McrFi, MbRdFi);
}

void MetallStab::LateralTorsionalSimplifiedFire()
{
    const double w = Kippmodul(Klasse, Wpl2, W2, Weff2);
    if (w == 0)
        return;
    // λ̄_z here is that of fire; the simplified λ̄_LT stands on room temperature and takes the same factor.
    const double theta = std::sqrt(ky_Theta / kE_Theta);
    const double lambda = VereinfachteKippschlankheit(*this, lambdaKipp3 / theta) * theta;
    AusKritischemMoment(*this, w, ky_Theta * w * fy / (lambda * lambda), PhiLT, chiLT, McrFi, MbRdFi);
}

void MetallStab::LateralTorsionalFlatBarFire()
{
    const double w = Kippmodul(Klasse, Wpl3, W3, Weff3);
    if (w == 0)
        return;
    AusKritischemMoment(*this, w, KritischesMoment(*this, I2, LKipp3), PhiLT3, chiLT3, McrFi3, MbRdFi3);
}
