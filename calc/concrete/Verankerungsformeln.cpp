// Bond, anchorage and lap lengths.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betontoleranz.h"

#include <algorithm>
#include <cmath>

namespace {

double Begrenzt(double x, double lo, double hi)
{
    return std::clamp(x, lo, hi);
}

// alpha_2 of a straight (ds) or bent (3 ds) bar, before limiting.
double Alpha2Roh(bool gebogen, double cd, double ds)
{
    return 1.0 - 0.15 * (cd - (gebogen ? 3.0 : 1.0) * ds) / ds;
}

}  // namespace

double EC2_eta1(double h, double a, double alpha)
{
    const bool gut = (h > 60 && a <= h - 30) || (h <= 60 && a <= 25) || h <= 25 || (alpha >= 45 && alpha <= 90);
    return gut ? 1.0 : 0.7;
}

double EC2_eta2(double ds)
{
    return ds > 3.2 ? (132.0 - 10.0 * ds) / 100.0 : 1.0;
}

Spannung EC2_fctd(double alphaCt, Spannung fctk005, double gammaC)
{
    // f_ctk,0.05 is capped at that of C60/75, 3.1 N/mm².
    return Spannung::kNcm2(std::min(fctk005.InkNcm2(), 0.31) * alphaCt / gammaC);
}

Spannung EC2_fbd(double h, double a, double alpha, double ds, double alphaCt, Spannung fctk005, double gammaC)
{
    return Spannung::kNcm2(2.25 * EC2_eta1(h, a, alpha) * EC2_eta2(ds) * EC2_fctd(alphaCt, fctk005, gammaC).InkNcm2());
}

double EC2_lbrqd(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt, Spannung fctk005,
                 double gammaC)
{
    const double fbd = EC2_fbd(h, a, alpha, ds, alphaCt, fctk005, gammaC).InkNcm2();
    if (std::fabs(fbd) < BetonTol::null)
        return 0;
    return ds / 4.0 * std::fabs(sigmaSd.InkNcm2()) / fbd;
}

double EC2_alpha1(bool gebogen, bool druck, double cd, double ds)
{
    return gebogen && !druck && cd > 3.0 * ds ? 0.7 : 1.0;
}

double EC2_alpha2(bool gebogen, bool druck, double cd, double ds)
{
    if (druck)
        return 1.0;
    return Begrenzt(Alpha2Roh(gebogen, cd, ds), 0.7, 1.0);
}

double EC2_alpha5(Spannung p)
{
    return Begrenzt(1.0 - 0.04 * p.InMPa(), 0.7, 1.0);
}

Spannung EC2_Querdruck(double V, double bA, double bw)
{
    return Spannung::kNcm2(bA > 0 && bw > 0 ? std::fabs(V) / (bA * bw) : 0.0);
}

double EC2_alpha6(double rho1)
{
    return Begrenzt(std::sqrt(rho1 / 25.0), 1.0, 1.5);
}

double EC2_cd(double c, double s, double ds)
{
    const double halbAbstand = (s - ds) / 2.0;
    return s > 0 && halbAbstand < c ? halbAbstand : c;
}

double EC2_lbd(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt, Spannung fctk005,
               double gammaC, double c, double s, Spannung p)
{
    const double lbrqd = EC2_lbrqd(ds, sigmaSd, h, a, alpha, alphaCt, fctk005, gammaC);
    const double cd = EC2_cd(c, s, ds);
    const double alpha5 = EC2_alpha5(p);
    if (sigmaSd.InkNcm2() < 0)
        return alpha5 * lbrqd;
    const bool gebogen = std::fabs(alpha) >= BetonTol::null;
    const double alpha1 = EC2_alpha1(gebogen, false, cd, ds);
    const double alpha2 = EC2_alpha2(gebogen, false, cd, ds);
    // The confinement factors together never take off more than 30 per cent.
    return alpha1 * std::max(alpha2 * alpha5, 0.7) * lbrqd;
}

double EC2_lbmin(bool druck, double ds, double lbrqd, bool kurzesMinimum)
{
    const double b = std::max(10.0 * ds, (druck ? 0.6 : 0.3) * lbrqd);
    return std::max(b, kurzesMinimum ? 7.0 : 10.0);
}

double EC2_Verankerungslaenge(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt,
                              Spannung fctk005, double gammaC, double c, double s, Spannung p, bool kurzesMinimum)
{
    const double lbd = EC2_lbd(ds, sigmaSd, h, a, alpha, alphaCt, fctk005, gammaC, c, s, p);
    const double lbrqd = EC2_lbrqd(ds, sigmaSd, h, a, alpha, alphaCt, fctk005, gammaC);
    return std::max(lbd, EC2_lbmin(sigmaSd.InkNcm2() < 0, ds, lbrqd, kurzesMinimum));
}

double EC2_l0min(double lbrqd, double ds, double alpha6)
{
    return std::max({0.3 * alpha6 * lbrqd, 15.0 * ds, 20.0});
}

double EC2_Uebergreifungslaenge(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt,
                                Spannung fctk005, double gammaC, double c, double s, double rho1)
{
    const double lbrqd = EC2_lbrqd(ds, sigmaSd, h, a, alpha, alphaCt, fctk005, gammaC);
    const double alpha6 = EC2_alpha6(rho1);
    double alpha2 = std::max(Alpha2Roh(false, EC2_cd(c, s, ds), ds), 0.7);
    if (sigmaSd.InkNcm2() < 0 || alpha2 > 1.0)
        alpha2 = 1.0;
    return std::max(alpha2 * alpha6 * lbrqd, EC2_l0min(lbrqd, ds, alpha6));
}
