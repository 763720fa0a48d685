// Effective flange widths, corbel formulas and the small arithmetic the result tables name.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betontoleranz.h"
#include "calc/concrete/Betonwinkel.h"

#include <algorithm>
#include <cmath>

void EC2_MitwirkendeBreiteL0(double l01, double l02, double& b1, double& b2)
{
    const double e1 = std::min({0.2 * l01, 0.2 * b1 + 0.1 * l01, b1});
    const double e2 = std::min({0.2 * l02, 0.2 * b2 + 0.1 * l02, b2});
    if (e1 + e2 > b1 + b2)
        return;
    b1 = e1;
    b2 = e2;
}

void EC2_MitwirkendeBreite(double l0, double& b1, double& b2)
{
    EC2_MitwirkendeBreiteL0(l0, l0, b1, b2);
}

void EC2_HorizontalkraftMin(double& H, double F)
{
    H = std::max(H, std::fabs(0.1 * F));
}

double EC2_KonsoleHebel(double a, double b, double c)
{
    return a + b + 0.12 * c;
}

double EC2_KonsoleZugkraft(double a, double b, double c, double d)
{
    if (std::fabs(b) < BetonTol::null)
        return 0;
    return a * d / b + c;
}

double EC2_StrebenKraft(double F, double theta)
{
    if (std::fabs(theta) < BetonTol::null)
        return 0;
    return F / std::sin(theta * Betonwinkel::radProGradKurz);
}

double EC2_KonsoleSchlaufe(double a, double b, double c, double d)
{
    if (!(b > 0 && c > 0))
        return 0;
    return a / (1.0 / (2.0 * c) + 1.0 / b) * std::min(3.67, d);
}

double EC2_Faktor04(double x)
{
    return 0.4 * x;
}

double EC2_HalbGeteilt(double a, double b)
{
    return std::fabs(b) < BetonTol::null ? 0 : 0.5 * a / b;
}

double EC2_Viertel(double x)
{
    return 0.25 * x;
}

double EC2_z09(double d)
{
    return 0.9 * d;
}

double EC2_Konst125()
{
    return 1.25;
}

double EC2_Konst09()
{
    return 0.9;
}

double ConstHalf()
{
    return 0.5;
}

double EC2_MalGeteilt(double a, double b, double c)
{
    return std::fabs(c) < BetonTol::null ? 0 : a * b / c;
}

double EC2_MalGeteilt2(double a, double b, double c, double d)
{
    return std::fabs(c * d) < BetonTol::null ? 0 : a * b / (c * d);
}

double EC2_Geteilt(double a, double b)
{
    return a / b;
}

double EC2_Prozent(double a, double b)
{
    return b / 100.0 * a;
}
