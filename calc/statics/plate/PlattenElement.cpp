#include "calc/statics/plate/PlattenElement.h"

#include "geometry/NumericSolvers.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// w = sum of alpha_k * xi^p * eta^q in the element's unit coordinates xi = x / a, eta = y / b.
struct Monom {
    int p;
    int q;
};
constexpr Monom Monome[ElementFreiheiten] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2},
                                             {3, 0}, {2, 1}, {1, 2}, {0, 3}, {3, 1}, {1, 3}};
constexpr double Ecken[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

double Fallend(int p, int i)
{
    double f = 1;
    for (int k = 0; k < i; ++k)
        f *= p - k;
    return f;
}

// d^(i+j) / dxi^i deta^j of one monomial at (xi, eta).
double Ableitung(const Monom& m, int i, int j, double xi, double eta)
{
    if (i > m.p || j > m.q)
        return 0;
    return Fallend(m.p, i) * Fallend(m.q, j) * std::pow(xi, m.p - i) * std::pow(eta, m.q - j);
}

using Koeffizienten = std::array<double, ElementFreiheiten>;

// The derivative in x and y of the polynomial as a row over the coefficients.
Koeffizienten Zeile(int i, int j, double xi, double eta, double a, double b)
{
    Koeffizienten z;
    const double skala = std::pow(a, -i) * std::pow(b, -j);
    for (int k = 0; k < ElementFreiheiten; ++k)
        z[k] = Ableitung(Monome[k], i, j, xi, eta) * skala;
    return z;
}

// Coefficients from freedoms: column f of the inverse of the freedom matrix.
ElementMatrix Inverse(double a, double b)
{
    // Slopes in unit coordinates keep every entry of the system near 1.
    std::vector<std::vector<double>> c(ElementFreiheiten, std::vector<double>(ElementFreiheiten + 1, 0));
    for (int n = 0; n < 4; ++n)
        for (int d = 0; d < 3; ++d) {
            const Koeffizienten z = Zeile(d == 1 ? 1 : 0, d == 2 ? 1 : 0, Ecken[n][0], Ecken[n][1], 1, 1);
            for (int k = 0; k < ElementFreiheiten; ++k)
                c[3 * n + d][k] = z[k];
        }
    ElementMatrix inverse {};
    for (int f = 0; f < ElementFreiheiten; ++f) {
        std::vector<std::vector<double>> zeilen = c;
        for (int r = 0; r < ElementFreiheiten; ++r)
            zeilen[r][ElementFreiheiten] = r == f ? 1 : 0;
        const auto spalte = GaussSolve(std::move(zeilen));
        if (!spalte)
            throw std::logic_error("plate element freedoms are not independent");
        const double skala = f % 3 == 1 ? a : f % 3 == 2 ? b : 1;
        for (int k = 0; k < ElementFreiheiten; ++k)
            inverse[k][f] = (*spalte)[k] * skala;
    }
    return inverse;
}

// The row over the freedoms of a row over the coefficients.
Koeffizienten AufFreiheiten(const Koeffizienten& z, const ElementMatrix& inverse)
{
    Koeffizienten r {};
    for (int f = 0; f < ElementFreiheiten; ++f)
        for (int k = 0; k < ElementFreiheiten; ++k)
            r[f] += z[k] * inverse[k][f];
    return r;
}

}  // namespace

PlattenElement::PlattenElement(double a, double b, double eModul, double dicke, double nu)
    : a_(a), b_(b), inverse_(Inverse(a, b))
{
    const double d = eModul * dicke * dicke * dicke / (12 * (1 - nu * nu));
    const ElementMatrix& inverse = inverse_;

    // The twist w_xy holds x^2 and y^2 (from x^3 y and x y^3), so its square has degree 4 in each
    // direction: three Gauss points integrate every product exactly.
    const double g = 0.5 * std::sqrt(0.6);
    const double punkte[3] = {0.5 - g, 0.5, 0.5 + g};
    const double gewichte[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double xi = punkte[i];
            const double eta = punkte[j];
            const double gewicht = gewichte[i] * gewichte[j] * a * b;
            const Koeffizienten wxx = AufFreiheiten(Zeile(2, 0, xi, eta, a, b), inverse);
            const Koeffizienten wyy = AufFreiheiten(Zeile(0, 2, xi, eta, a, b), inverse);
            const Koeffizienten wxy = AufFreiheiten(Zeile(1, 1, xi, eta, a, b), inverse);
            for (int r = 0; r < ElementFreiheiten; ++r)
                for (int c = 0; c < ElementFreiheiten; ++c)
                    steifigkeit_[r][c] += gewicht * d *
                        (wxx[r] * wxx[c] + wyy[r] * wyy[c] + nu * (wxx[r] * wyy[c] + wyy[r] * wxx[c]) +
                         2 * (1 - nu) * wxy[r] * wxy[c]);
        }

    for (int n = 0; n < 4; ++n) {
        const double xi = Ecken[n][0];
        const double eta = Ecken[n][1];
        const Koeffizienten wxx = AufFreiheiten(Zeile(2, 0, xi, eta, a, b), inverse);
        const Koeffizienten wyy = AufFreiheiten(Zeile(0, 2, xi, eta, a, b), inverse);
        const Koeffizienten wxy = AufFreiheiten(Zeile(1, 1, xi, eta, a, b), inverse);
        const Koeffizienten wxxx = AufFreiheiten(Zeile(3, 0, xi, eta, a, b), inverse);
        const Koeffizienten wxyy = AufFreiheiten(Zeile(1, 2, xi, eta, a, b), inverse);
        const Koeffizienten wxxy = AufFreiheiten(Zeile(2, 1, xi, eta, a, b), inverse);
        const Koeffizienten wyyy = AufFreiheiten(Zeile(0, 3, xi, eta, a, b), inverse);
        auto& z = rueckrechnung_;
        for (int f = 0; f < ElementFreiheiten; ++f) {
            z[Eckwerte * n + 0][f] = -d * (wxx[f] + nu * wyy[f]);
            z[Eckwerte * n + 1][f] = -d * (wyy[f] + nu * wxx[f]);
            z[Eckwerte * n + 2][f] = d * (1 - nu) * wxy[f];
            z[Eckwerte * n + 3][f] = d * (wxxx[f] + wxyy[f]);
            z[Eckwerte * n + 4][f] = d * (wxxy[f] + wyyy[f]);
        }
    }
}

ElementVektor PlattenElement::Lastvektor(double druck) const
{
    const double q = druck * a_ * b_;
    const double x = a_ / 24;
    const double y = b_ / 24;
    return {q / 4, q * x, q * y, q / 4, -q * x, q * y, q / 4, -q * x, -q * y, q / 4, q * x, -q * y};
}

ElementVektor PlattenElement::Punktlastvektor(double kraft, double x, double y) const
{
    const Koeffizienten form = AufFreiheiten(Zeile(0, 0, x / a_, y / b_, a_, b_), inverse_);
    ElementVektor f;
    for (int i = 0; i < ElementFreiheiten; ++i)
        f[i] = kraft * form[i];
    return f;
}
