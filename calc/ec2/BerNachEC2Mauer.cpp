/*
 * Copies the wall's forces and friction values from the member record and turns the forces into
 * the axes of a wall that is not vertical.
 */
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/BerNachEC2.h"

#include <cmath>

namespace {

// Walls closer to vertical than this (degrees) are not turned.
constexpr double senkrecht = 0.1;

// Turns (x, y) by the angle whose cosine and sine are c and s.
void Drehe(double c, double s, double& x, double& y)
{
    // The old x is kept because the second line still needs it.
    const double x0 = x;
    x = c * x0 + s * y;
    y = c * y - s * x0;
}

}  // namespace

void BerNachEC2::DreheStab()
{
    Schwergewichtsmauerdaten& m = *Mauer;
    m.B = Stab.QuerschnittHoehe;
    m.MG = Stab.Ort->MG;
    m.NG = Stab.Ort->HG;
    m.VG = Stab.Ort->VG;
    m.M = Stab.MEd;
    m.N = Stab.NEd;
    m.V = Stab.V2EdRed;
    m.Rk = Stab.Ort->Reibungswiderstand;
    m.deltaS = Stab.Ort->Resultierende[0];
    m.R = Stab.Ort->Resultierende[1];
    m.Rzd = Stab.Ort->Resultierende[2];
    m.Rxd = Stab.Ort->Resultierende[3];
    m.Rpk = Stab.Ort->VPassiv;
    m.mu = Stab.Ort->Reibungswinkel;
    m.gammaRh = Stab.Ort->Rh;
    m.gammaRe = Stab.Ort->Re;
    m.alpha = Stab.Ort->FugenWinkel;
    if (std::fabs(Stab.Ort->Winkel - 90.0) < senkrecht)
        return;
    // At 80 degrees theta is 10 degrees, and a normal force of 100 without shear becomes 98.5 with
    // a shear of -17.4.
    const double theta = (90.0 - Stab.Ort->Winkel) * Betonwinkel::radProGrad;
    const double c = std::cos(theta), s = std::sin(theta);
    Drehe(c, s, m.NG, m.VG);
    Drehe(c, s, m.N, m.V);
    Drehe(c, s, m.Rzd, m.Rxd);
    m.R = std::hypot(m.Rzd, m.Rxd);
    // Without a horizontal part the angle read from the record stays, which avoids a division by
    // zero. 100 over 10 gives 5.7 degrees.
    if (m.Rxd != 0)
        m.deltaS = 90.0 - std::atan(m.Rzd / std::fabs(m.Rxd)) / Betonwinkel::radProGrad;
}
