#include "calc/ec2/Durchstanzanteil.h"

#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr auto Null = EC2Tol::istNull;

}  // namespace

double Schubanteil(const Ttext& typ, double reduktion, double abstand, double flaeche)
{
    if (typ == "Rund" && !Null(reduktion))
        return 1;
    if (Null(flaeche))
        return 0;
    return reduktion * abstand / flaeche;
}

DstBuegelzahl DstBuegelAnzahl(double aswErf, double s, double ds, double c1, double c2, bool rechteck, double winkel)
{
    DstBuegelzahl z;
    if (c2 < 1)
        return z;
    z.Gesetzt = true;
    // A two-legged link.
    const double A = 2 * std::numbers::pi * (ds / 2) * (ds / 2);
    const double n = std::ceil(Ausnutzungsquote::Quote(aswErf * s / 100, A));
    // c2 c1 / (c1 + n) of whole counts: c2 / ((c1 + n) / c1) rounds 15 down to 14.999... (35, 3, 4).
    const double r = Null(c1) || Null(c1 + n) ? 0 : std::floor(c2 * c1 / (c1 + n));
    const double n2 = std::max(c2 - r, n);
    if (rechteck) {
        z.Anzahl = static_cast<int>(n2);
        z.Ergebnis = winkel == 0 ? c2 - n2 : c1;
    } else {
        z.Anzahl = static_cast<int>(c2);
        z.Ergebnis = winkel != 0 ? c1 : c2;
    }
    if (z.Ergebnis <= 0)
        z.Ergebnis = 1;
    return z;
}
