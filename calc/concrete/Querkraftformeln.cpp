// Shear and punching resistances and the punching detailing rules.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betontoleranz.h"
#include "calc/concrete/Betonwinkel.h"

#include <algorithm>
#include <cmath>

double EC2_CRdc(double gammaC)
{
    if (std::fabs(gammaC) < BetonTol::null)
        return 0;
    return 0.18 / gammaC;
}

double EC2_k(double d)
{
    return std::min(1.0 + std::sqrt(200.0 / (10.0 * d)), 2.0);
}

namespace {

// 0.035 k^1.5 sqrt(f_ck) in N/mm².
double VminMPa(double d, Spannung fck)
{
    return 0.035 * std::pow(EC2_k(d), 1.5) * std::sqrt(fck.InMPa());
}

}  // namespace

Spannung EC2_vmin(double d, Spannung fck)
{
    return Spannung::MPa(VminMPa(d, fck));
}

double EC2_rhoL(double rhoX, double rhoY, Spannung fcd, Spannung fyd)
{
    double rho = std::min(std::sqrt(rhoX * rhoY), 0.02);
    if (std::fabs(fyd.InkNcm2()) >= BetonTol::null)
        rho = std::min(rho, 0.4 * fcd.InkNcm2() / fyd.InkNcm2());
    return rho;
}

Spannung EC2_vRdc(Spannung fck, double d, double rhoL, double gammaC, Spannung sigmaCp, double k1)
{
    const double druck = k1 * sigmaCp.InMPa();
    const double v = EC2_CRdc(gammaC) * EC2_k(d) * std::cbrt(100.0 * rhoL * fck.InMPa()) + druck;
    return Spannung::MPa(std::max(v, VminMPa(d, fck) + druck));
}

Spannung EC2_vRdcs(Spannung vRdc, double d, double sr, double Asw, Spannung fywdEf, double u1, double alpha,
                   double kmax)
{
    double bewehrung = 0;
    if (std::fabs(sr * u1 * d) >= BetonTol::null)
        bewehrung = 1.5 * (d / sr) * Asw * fywdEf.InkNcm2() * std::sin(alpha * Betonwinkel::radProGradKurz) / (u1 * d);
    return Spannung::kNcm2(std::min(kmax * vRdc.InkNcm2(), 0.75 * vRdc.InkNcm2() + bewehrung));
}

Spannung EC2_vRdmax(double nu, Spannung fcd)
{
    return Spannung::kNcm2(0.4 * nu * fcd.InkNcm2());
}

double EC2_nu(Spannung fck)
{
    return 0.6 * EC2_nuStrich(fck);
}

double EC2_nuStrich(Spannung fck)
{
    return 1.0 - fck.InMPa() / 250.0;
}

Spannung EC2_vEd(double VEd, double u, double d)
{
    if (std::fabs(u * d) < BetonTol::null)
        return Spannung::kNcm2(0);
    return Spannung::kNcm2(VEd / (u * d));
}

Spannung EC2_fywdef(double d, Spannung fywd)
{
    return Spannung::MPa(std::min(fywd.InMPa(), 250.0 + 0.25 * 10.0 * d));
}

double EC2_AswMin(Spannung fck, Spannung fyk, double sr, double st, double alpha)
{
    const double a = alpha * Betonwinkel::radProGradKurz;
    const double teiler = (1.5 * std::sin(a) + std::cos(a)) * fyk.InMPa();
    if (teiler < BetonTol::null)
        return 0;
    // The clause is written in N/mm²: sqrt(f_ck) / f_yk is not free of units.
    return 0.08 * std::sqrt(fck.InMPa()) * sr * st / teiler;
}

double EC2_srMax(double d)
{
    return 0.75 * d;
}

double EC2_stMax(double d)
{
    return 1.5 * d;
}

double EC2_kOut()
{
    return 1.5;
}

double EC2_kmaxDst()
{
    return 1.65;
}

double EC2_6d(double d)
{
    return 6.0 * d;
}

double EC2_DstErsteReihe(double d, bool flag)
{
    return (flag ? 0.3 : 0.5) * d;
}

double EC2_DstMindestdicke()
{
    return 20;
}

double EC2_DstMaxDurchmesser(double d)
{
    return 0.05 * d;
}

int EC2_DstRandfall(bool flag1, bool flag2)
{
    return (flag1 ? 2 : 0) + (flag2 ? 1 : 0);
}

double EC2_DstFaktorA(int lage, bool flag, double x)
{
    switch (lage) {
    case 0:
        return 0.3 * x;
    case 1:
        return (flag ? 0.3 : 0.15) * x;
    case 2:
        return (flag ? 0.15 : 0.3) * x;
    default:
        return 0.15 * x;
    }
}

double EC2_DstFaktorB(int lage, bool a, bool b)
{
    switch (lage) {
    case 0:
        return a ? 0.125 : 0;
    case 1:
        return a ? (b ? 0.125 : 0.25) : (b ? 0.125 : 0);
    case 2:
        return a ? (b ? 0.25 : 0.125) : (b ? 0 : 0.125);
    case 3:
        return 0.5;
    default:
        return 0;
    }
}

std::pair<double, double> EC2_WirksameStuetzenseiten(bool kreis, double b, double c, double d)
{
    if (!(d > 0))
        return {0, 0};
    const double m = std::min(b, c), M = std::max(b, c);
    if (kreis) {
        if (M > 3.5 * d)
            return {Betonwinkel::piKurz * M, Betonwinkel::piKurz * M};
        return {0, 0};
    }
    if (!(2.0 * (m + M) > 11.0 * d || M / m > 2.0))
        return {0, 0};
    const double f = std::min(2.8 * d, m);
    const double g = std::min({5.6 * d - f, 2.0 * m, M});
    const double kurz = m - f, lang = M - g;
    return b <= c ? std::pair {kurz, lang} : std::pair {lang, kurz};
}

bool EC2_GroesserGleich(double a, double b)
{
    return a >= b;
}
