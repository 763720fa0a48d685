// Lateral-torsional buckling of the check core: EN 1993-1-1 6.3.2.3 (rolled and equivalent welded sections,
// without the factor f) and EN 1993-1-4 5.4.3, for I sections from M_cr, for the other open sections from the
// simplified slenderness and for flat bars about axis 3.
#include "calc/ec3/Stabilitaetswerte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi2 = std::numbers::pi * std::numbers::pi;
// λ̄_LT,0 and β of 6.3.2.3(1).
constexpr double kPlateauLT = 0.4;
constexpr double kBeta = 0.75;

bool Nichtrostend(const MetallStab& s)
{
    return s.Norm == "1993-1-4";
}

}  // namespace

double Kippmodul(int klasse, double wpl, double wel, double weff)
{
    switch (klasse) {
    case 1:
    case 2:
        return wpl;
    case 3:
        return wel;
    case 4:
        return weff;
    default:
        return 0;
    }
}

namespace {

// α_LT: Table 6.5 with 6.3.2.3 for rolled and welded I sections by h / b, curve d for every other section;
// EN 1993-1-4 5.4.3: 0.34 for hollow sections, 0.76 for the others.
double ImperfektionLT(const MetallStab& s, bool iProfil)
{
    if (Nichtrostend(s))
        return s.Querschnittsart >= 10 && s.Querschnittsart <= 15 ? 0.34 : 0.76;
    if (!iProfil)
        return 0.76;
    const bool hoch = s.h / s.b > 2;
    if (s.Herstellung == "Walz")
        return hoch ? 0.49 : 0.34;
    return hoch ? 0.76 : 0.49;
}

// Φ_LT and χ_LT (6.57; stainless (5.6)): β = 0.75 with the cap 1 / λ̄², stainless β = 1 without it.
void Reduktion(const MetallStab& s, double lambda, double& phi, double& chi)
{
    const double beta = Nichtrostend(s) ? 1.0 : kBeta;
    phi = 0.5 * (1 + s.alphaLT * (lambda - kPlateauLT) + beta * lambda * lambda);
    chi = std::min(1 / (phi + std::sqrt(phi * phi - beta * lambda * lambda)), 1.0);
    if (!Nichtrostend(s) && lambda > 0)
        chi = std::min(chi, 1 / (lambda * lambda));
}

}  // namespace

// C_1 π² E I / L² √(I_w / I + L² G I_t / (π² E I)).
double KritischesMoment(const MetallStab& s, double iz, double l)
{
    const double ei = kPi2 * s.E * iz;
    const double c1 = 1 / (s.kc * s.kc);
    return c1 * ei / (l * l) * std::sqrt(l * l * s.G_Modul * s.It / ei + s.Iw / iz);
}

namespace {

// λ̄_LT = √(W f_y / M_cr), Φ_LT, χ_LT, and M_cr, M_b,Rd = χ_LT W f_y / γM1 in kNm from M_cr in kNcm.
void AusKritischemMoment(MetallStab& s, double w, double mcr, double& phi, double& chi, double& mcrKnm, double& mbRd)
{
    s.lambdaLT = std::sqrt(w * s.fy / mcr);
    Reduktion(s, s.lambdaLT, phi, chi);
    mcrKnm = mcr / 100;
    mbRd = w * chi * s.fy / s.Gamma_M1 / 100;
}

}  // namespace

void MetallStab::LateralTorsionalReduction()
{
    alphaLT = ImperfektionLT(*this, true);
    const double w = Kippmodul(Klasse, Wpl2, W2, Weff2);
    if (w == 0)
        return;
    AusKritischemMoment(*this, w, KritischesMoment(*this, I3, LKipp2), PhiLT, chiLT, Mcr, MbRd);
}

void MetallStab::LateralTorsionalSimplified()
{
    alphaLT = ImperfektionLT(*this, false);
    const double w = Kippmodul(Klasse, Wpl2, W2, Weff2);
    if (w == 0)
        return;
    const double lambda = VereinfachteKippschlankheit(*this, lambdaKipp3);
    AusKritischemMoment(*this, w, w * fy / (lambda * lambda), PhiLT, chiLT, Mcr, MbRd);
}

double VereinfachteKippschlankheit(MetallStab& s, double lambdaZ)
{
    // h / t_f of the compression flange; a section without one is not reduced by it (f_LT = 1).
    const auto quotient = [](double a, double b) { return b != 0 ? a / b : 0; };
    const double hq =
        s.Querschnittsart == 26 ? std::max(quotient(s.c2, s.t3), quotient(s.c3, s.t2)) : quotient(s.h, s.tf);
    const double c = hq > 0 ? s.lambda1 * lambdaZ / hq : 0;
    s.fLT = 1 / std::pow(1 + 0.05 * c * c, 0.25);
    if (s.Querschnittsart == 1 || s.Querschnittsart == 22)
        s.fLT *= 0.9;
    return s.kc * s.fLT * lambdaZ;
}

void MetallStab::LateralTorsionalFlatBar()
{
    alphaLT = 0.76;
    const double w = Kippmodul(Klasse, Wpl3, W3, Weff3);
    if (w == 0)
        return;
    AusKritischemMoment(*this, w, KritischesMoment(*this, I2, LKipp3), PhiLT3, chiLT3, Mcr3, MbRd3);
}
