// The characteristic outside dimensions of the shape kinds, read for display and set from a form.
#include "calc/reinforcement/BewBiegeform.h"
#include "geometry/Angles.h"

#include <cmath>
#include <numbers>

namespace {

double Radius(const BewBiegeform& form, int i)
{
    const auto* b = dynamic_cast<const BewBogen*>(form.GetLaengeObj(i));
    return b ? b->Radius : 0;
}

}  // namespace

std::vector<double> BewBiegeform::Aussen(std::initializer_list<int> legs, double ds) const
{
    std::vector<double> m;
    for (int i : legs)
        m.push_back(A(i, ds));
    return m;
}

void BewBiegeform::SetzeLaengen(std::initializer_list<std::pair<int, double>> legs)
{
    for (const auto& [i, l] : legs)
        SetLaenge(i, l);
}

void BewBiegeform::SetzeAussen(std::initializer_list<std::pair<int, double>> legs, double ds)
{
    for (const auto& [i, a] : legs)
        SetAussenmass(i, a, ds);
}

void BewBiegeform::SetzeMasse(std::initializer_list<std::pair<int, double>> legs, double ds)
{
    // Lengths first, so that every bend meant to exist is there when the dimensions are taken.
    SetzeLaengen(legs);
    SetzeAussen(legs, ds);
}

std::vector<double> BewBiegeform::GetMasseStandbuegel(double ds) const
{
    std::vector<double> m = Aussen({2, 6, 4, 1, 0}, ds);
    m.push_back(90 - W(0));
    return m;
}

void BewBiegeform::SetWinkelStandbuegel(double f)
{
    SetW(0, 90 - f);
    SetW(8, f - 90);
}

void BewBiegeform::SetMasseStandbuegel(double a, double b, double c, double d, double e, double f, double ds)
{
    SetWinkelStandbuegel(f);
    SetzeMasse({{0, e}, {1, d}, {2, a}, {3, d}, {4, c}, {5, d}, {6, b}, {7, d}, {8, e}}, ds);
}

double BewBiegeform::GetMasseGerade(double ds) const
{
    return A(1, ds);
}

void BewBiegeform::SetMasseGerade(double a, double ds)
{
    SetzeMasse({{1, a}, {0, 0}, {2, 0}}, ds);
}

std::vector<double> BewBiegeform::GetMasse3Winkel(double ds) const
{
    return {A(1, ds), ds, A(0, ds), W(0), A(2, ds), W(2)};
}

void BewBiegeform::SetMasse3Winkel(double a, double ds, double a0, double w0, double a2, double w2)
{
    SetW(0, w0);
    SetW(2, w2);
    SetzeAussen({{0, a0}, {1, a}, {2, a2}}, ds);
}

std::vector<double> BewBiegeform::GetMasse4() const
{
    return {GetLaenge(2), GetLaenge(3), GetLaenge(0), 360 - W(0)};
}

std::vector<double> BewBiegeform::GetMasseBuegel(double ds) const
{
    std::vector<double> m = Aussen({2, 1, 0}, ds);
    m.push_back(360 - W(0));
    return m;
}

void BewBiegeform::SetWinkelBuegel(double w)
{
    SetW(0, 360 - w);
    SetW(5, w - 90);
}

void BewBiegeform::SetMasseBuegel(double a, double b, double c, double w, double ds)
{
    SetWinkelBuegel(w);
    // The last hook takes a only for the moment, so that its bend counts.
    SetzeLaengen({{0, c}, {1, b}, {2, a}, {3, b}, {4, a}, {5, a}});
    SetzeAussen({{0, c}, {1, b}, {2, a}, {3, b}, {4, a}, {5, c}}, ds);
}

std::vector<double> BewBiegeform::GetMasseNadel(double ds) const
{
    std::vector<double> m = Aussen({1, 2, 3, 0}, ds);
    m.push_back(W(0) + 180);
    return m;
}

std::vector<double> BewBiegeform::GetLaengen4() const
{
    return {GetLaenge(1), GetLaenge(2), GetLaenge(3), GetLaenge(0), W(0) + 180};
}

void BewBiegeform::SetWinkelNadel(double w)
{
    SetW(0, w - 180);
    SetW(4, -w);
}

void BewBiegeform::SetMasseNadel(double a, double b, double c, double h, double w, double ds)
{
    SetWinkelNadel(w);
    SetW(1, 180);
    SetW(2, 90);
    SetW(3, 0);
    SetzeMasse({{0, h}, {4, h}, {1, a}, {3, c}, {2, b}}, ds);
}

std::vector<double> BewBiegeform::GetMasseRingbuegel(double ds) const
{
    return Aussen({1, 0, 4}, ds);
}

void BewBiegeform::SetMasseRingbuegel(double a, double b, double c, double ds)
{
    SetzeMasse({{4, c}, {0, b}, {1, a}, {2, b}, {3, a}}, ds);
}

std::vector<double> BewBiegeform::GetMasseLEisen(double ds) const
{
    std::vector<double> m = Aussen({1, 2, 3, 4, 0}, ds);
    m.push_back(W(0) + 90);
    return m;
}

void BewBiegeform::SetWinkelLEisen(double f)
{
    SetW(0, f - 90);
}

void BewBiegeform::SetMasseLEisen(double a, double b, double c, double d, double e, double f, double ds)
{
    SetWinkelLEisen(f);
    SetW(1, -90);
    SetW(2, 180);
    SetW(3, 90);
    SetW(4, 0);
    SetzeMasse({{0, e}, {1, a}, {4, d}, {3, c}, {2, b}}, ds);
}

std::vector<double> BewBiegeform::GetMasseHaken() const
{
    return {Radius(*this, 1), GetLaenge(0), 315 - W(0)};
}

std::vector<double> BewBiegeform::GetMasse11(double ds) const
{
    return Aussen({0, 1}, ds);
}

void BewBiegeform::SetMasse11(double a, double b, double ds)
{
    SetW(0, 0);
    SetW(1, 90);
    SetzeMasse({{0, a}, {1, b}}, ds);
}

void BewBiegeform::SetMasse15(double a, double b, double ds)
{
    SetzeMasse({{0, a}, {1, b}}, ds);
}

std::vector<double> BewBiegeform::GetMasse3(double ds) const
{
    return Aussen({0, 1, 2}, ds);
}

void BewBiegeform::SetMasse3(double a, double b, double c, double ds)
{
    SetzeMasse({{0, a}, {1, b}, {2, c}}, ds);
}

void BewBiegeform::SetMasseUEisen(double a, double b, double c, double ds)
{
    SetW(0, 180);
    SetW(1, 90);
    SetW(2, 0);
    SetzeMasse({{0, a}, {2, c}, {1, b}}, ds);
}

std::vector<double> BewBiegeform::GetMasse31(double ds) const
{
    return Aussen({0, 1, 2, 3}, ds);
}

void BewBiegeform::SetMasse31(double a, double b, double c, double d, double ds)
{
    SetzeMasse({{0, a}, {1, b}, {2, c}, {3, d}}, ds);
}

std::vector<double> BewBiegeform::GetMasse41(double ds) const
{
    return Aussen({0, 1, 2, 3, 4}, ds);
}

void BewBiegeform::SetMasse41(double a, double b, double c, double d, double e, double ds)
{
    SetzeMasse({{0, a}, {4, e}, {1, b}, {3, d}, {2, c}}, ds);
}

std::vector<double> BewBiegeform::GetMasse46(double ds) const
{
    return Aussen({0, 1, 2, 4}, ds);
}

void BewBiegeform::SetMasse46(double a, double b, double c, double e, double ds)
{
    SetzeMasse({{0, a}, {4, e}, {1, b}, {3, b}, {2, c}}, ds);
}

void BewBiegeform::SetMasse99Frosch(double a, double b, double c, double ds)
{
    SetzeLaengen({{0, a - ds / 2}, {1, b - ds}, {2, c - ds}, {3, b - ds}, {4, a - ds / 2}});
}

std::vector<double> BewBiegeform::GetMasseSchlaufe() const
{
    const double r = Radius(*this, 3);
    return {GetLaenge(0) + r, GetLaenge(2) + 2 * r, 2 * r};
}

void BewBiegeform::GetMasseGekroepft(double ds, std::array<double, 8>& masse) const
{
    masse[0] = A(0, ds);
    masse[1] = W(0);
    masse[2] = A(2, ds);
    masse[3] = W(1);
    if (const double a1 = A(1, ds); a1 > 0) {
        masse[4] = a1 * std::sin(W(1) * angles::radiansPerDegree);
        masse[5] = a1 * std::cos(W(1) * angles::radiansPerDegree);
    }
    masse[6] = A(3, ds);
    masse[7] = W(3);
}

void BewBiegeform::SetMasseGekroepft(double a0, double, double a2, double, double h, double s, double a3, double w3,
                                     double ds)
{
    SetW(0, 0);
    SetW(2, 0);
    SetW(3, w3);
    if (s != 0)
        SetW(1, std::atan(h / s) / angles::radiansPerDegree);
    // Lengths first: a hook or crank that had none gets its bends counted.
    SetzeMasse({{3, a3}, {2, a2}, {1, s != 0 ? std::sqrt(s * s + h * h) : 0}, {0, a0}}, ds);
}
