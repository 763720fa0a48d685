// The perimeters of rectangular and round columns: position, build, reduction and enclosed area.
#include "calc/concrete/Betonformeln.h"
#include "calc/punching/DstToleranz.h"
#include "calc/punching/Rundschnitt.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <cmath>
#include <memory>

namespace B1992 {

namespace {

    // The value of pi the perimeter lengths and areas are given with.
    constexpr double pi = 3.14159265359;
    constexpr double viertel = pi / 2;

    void Kandidat(std::map<double, int>& m, double laenge, int code)
    {
        m[laenge] = code;
    }

    void Bogen(B2dContour& k, B2dPoint mitte, double r, double start)
    {
        k.Add(std::make_unique<B2dArc>(mitte, r, start, viertel));
    }

    void Linie(B2dContour& k, B2dPoint a, B2dPoint e)
    {
        k.Add(std::make_unique<B2dLine>(a, e));
    }

}  // namespace

std::map<double, int> RundschnittRechteck::PerimeterLengths() const
{
    const double r = Abstand;
    std::map<double, int> m;
    Kandidat(m, 2 * pi * r + 2 * (bx + by), 0);
    if (ex >= 0)
        Kandidat(m, 2 * bx + by + pi * r + 2 * ex, 1);
    if (ey >= 0)
        Kandidat(m, 2 * by + bx + pi * r + 2 * ey, 2);
    if (ex >= 0 && ey >= 0)
        Kandidat(m, pi * r / 2 + bx + by + ex + ey, 3);
    return m;
}

std::map<double, int> RundschnittRund::PerimeterLengths() const
{
    const double R = D / 2 + Abstand;
    std::map<double, int> m;
    Kandidat(m, 2 * pi * R, 0);
    if (ex >= 0)
        Kandidat(m, pi * R + 2 * ex + D, 1);
    if (ey >= 0)
        Kandidat(m, pi * R + 2 * ey + D, 2);
    if (ex >= 0 && ey >= 0)
        Kandidat(m, pi * R / 2 + D + ex + ey, 3);
    return m;
}

void RundschnittRechteck::BuildPerimeter()
{
    const int c = Lagecode();
    const double a = Abstand, x = bx / 2, y = by / 2, hx = x + a, hy = y + a;
    Gesamt.Clear();
    Bogen(Gesamt, {x, y}, a, 0);
    Linie(Gesamt, {x, hy}, {c == 1 || c == 3 ? -x - ex : -x, hy});
    if (c == 0 || c == 2) {
        Bogen(Gesamt, {-x, y}, a, viertel);
        Linie(Gesamt, {-hx, y}, {-hx, c == 2 ? -y - ey : -y});
    }
    if (c == 0)
        Bogen(Gesamt, {-x, -y}, a, pi);
    if (c == 0 || c == 1) {
        Linie(Gesamt, {c == 1 ? -x - ex : -x, -hy}, {x, -hy});
        Bogen(Gesamt, {x, -y}, a, 3 * viertel);
    }
    Linie(Gesamt, {hx, c == 2 || c == 3 ? -y - ey : -y}, {hx, y});

    const auto [rhoA, rhoB] = EC2_WirksameStuetzenseiten(false, bx, by, d());
    B2dContour stuecke;
    stuecke.flags = KonturFlags;
    if (std::abs(rhoA) >= DstTol::null) {
        Linie(stuecke, {rhoA / 2, hy}, {-rhoA / 2, hy});
        if (c != 2 && c != 3)
            Linie(stuecke, {-rhoA / 2, -hy}, {rhoA / 2, -hy});
    }
    if (std::abs(rhoB) >= DstTol::null) {
        Linie(stuecke, {hx, -rhoB / 2}, {hx, rhoB / 2});
        if (c != 1 && c != 3)
            Linie(stuecke, {-hx, rhoB / 2}, {-hx, -rhoB / 2});
    }
    Wirksam = CutShadows(CutShadows(Gesamt, stuecke), Schatten);
    Unwirksam = CutShadows(stuecke, Schatten);
}

void RundschnittRund::BuildPerimeter()
{
    const int c = Lagecode();
    const double R = D / 2 + Abstand, r = D / 2;
    Gesamt.Clear();
    Bogen(Gesamt, {0, 0}, R, 0);
    if (c == 1 || c == 3)
        Linie(Gesamt, {0, R}, {-r - ex, R});
    else {
        Bogen(Gesamt, {0, 0}, R, viertel);
        if (c == 2) {
            Linie(Gesamt, {-R, 0}, {-R, -r - ey});
            Linie(Gesamt, {R, -r - ey}, {R, 0});
        }
    }
    if (c == 3)
        Linie(Gesamt, {R, -r - ey}, {R, 0});
    if (c == 1) {
        Linie(Gesamt, {-r - ex, -R}, {0, -R});
        Bogen(Gesamt, {0, 0}, R, 3 * viertel);
    }
    if (c == 0) {
        Bogen(Gesamt, {0, 0}, R, pi);
        Bogen(Gesamt, {0, 0}, R, 3 * viertel);
    }
    const double rho = EC2_WirksameStuetzenseiten(true, D, D, d()).first;
    (std::abs(rho) < DstTol::null ? Wirksam : Unwirksam) = CutShadows(Gesamt, Schatten);
}

double RundschnittRechteck::PerimeterReduction() const
{
    const auto [rhoA, rhoB] = EC2_WirksameStuetzenseiten(false, bx, by, d());
    return rhoA + rhoB + (ex < 0 ? rhoA : 0) + (ey < 0 ? rhoB : 0);
}

double RundschnittRund::PerimeterReduction() const
{
    const double rho = EC2_WirksameStuetzenseiten(true, D, D, d()).first;
    return std::abs(rho) < DstTol::null ? 0 : Laenge();
}

double RundschnittRechteck::AreaInsidePerimeter() const
{
    return Gesamt.SignedArea(true) - bx * by;
}

double RundschnittRund::AreaInsidePerimeter() const
{
    return Gesamt.SignedArea(true) - pi * (D / 2) * (D / 2);
}

}  // namespace B1992
