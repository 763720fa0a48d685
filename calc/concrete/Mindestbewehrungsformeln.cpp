// Minimum and maximum reinforcement, crack-control factors, spacings and shifts.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betontoleranz.h"
#include "calc/concrete/Betonwinkel.h"

#include <algorithm>
#include <cmath>

Spannung EC2_fctm(Spannung fck)
{
    const double f = fck.InMPa();
    // Above C50/60 the tensile strength grows with the logarithm of f_cm = f_ck + 8.
    const double fctm = f <= 50 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log((f + 8.0) / 10.0 + 1.0);
    return Spannung::MPa(fctm);
}

double EC2_AsMinBiegung(Spannung fck, Spannung fyk, double bt, double d)
{
    return std::max(0.26 * EC2_fctm(fck).InkNcm2() / fyk.InkNcm2() * bt * d, 0.0013 * bt * d);
}

double EC2_AsMinStuetze(double NEd, Spannung fyd, double Ac)
{
    if (std::fabs(NEd) < BetonTol::null)
        return 0;
    return std::max(0.13 * std::fabs(NEd) / fyd.InkNcm2(), 0.0026 * Ac);
}

double EC2_AsMinWand(double Ac)
{
    return 0.002 * Ac;
}

double EC2_AsMinPromille(double Ac)
{
    return 0.001 * Ac;
}

double EC2_AsMinRiss(double kc, double k, Spannung fctEff, double Act, Spannung sigmaS)
{
    return kc * k * fctEff.InkNcm2() * Act / sigmaS.InkNcm2();
}

double EC2_kcSteg(Spannung sigmaC, double h, Spannung fctEff)
{
    const double hStern = std::min(h, 100.0);
    const double k1 = sigmaC.InkNcm2() >= 0 ? 1.5 : 2.0 * hStern / (3.0 * h);
    const double kc = 0.4 * (1.0 - sigmaC.InMPa() / ((h / hStern) * k1 * fctEff.InMPa()));
    return std::min(kc, 1.0);
}

double EC2_kcGurt(double Fcr, double Act, Spannung fctEff)
{
    return std::max(0.5, 0.9 * Fcr / (Act * fctEff.InkNcm2()));
}

double EC2_AswMinSchub(Spannung fck, Spannung fyk, double gammaS, double bw, double alpha)
{
    // cm² per cm of member times 100: per metre.
    return std::sin(std::fabs(alpha) * Betonwinkel::radProGrad) * bw * 0.15 * EC2_fctm(fck).InkNcm2() /
        (fyk.InkNcm2() / gammaS) * 100.0;
}

double EC2_sMaxSchub(double d, double alpha)
{
    const double a = std::max(alpha, 45.0);
    const double faktor = a >= 90 ? 1.0 : 1.0 + 1.0 / std::tan(a * Betonwinkel::radProGrad);
    return std::min(0.75 * d * faktor, 25.0);
}

double EC2_sMaxSchub12(double s, double ds)
{
    return std::min({s, 25.0, 12.0 * ds});
}

double EC2_MinStababstand(double k1, double dg, double ds, double k2)
{
    return std::max({k1 * ds, 2.0, dg + k2});
}

double EC2_Versatzmass(double z, double alpha, double theta)
{
    const double cotAlpha =
        std::fabs(alpha - 90.0) < BetonTol::null ? 0.0 : 1.0 / std::tan(alpha * Betonwinkel::radProGrad);
    return z / 2.0 * (1.0 / std::tan(theta * Betonwinkel::radProGrad) - cotAlpha);
}

double EC2_Faktor20(double x)
{
    return x < 20 ? 1.0 : 1.2;
}

double EC2_AsAusMoment(double a, double b, double c, double d)
{
    if (std::fabs(b * c) < BetonTol::null)
        return 0.0001;
    return a / (0.9 * b * c) * d * 100.0;
}
