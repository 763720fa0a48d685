#include "rimtex/Balken.h"

#include "rimtex/Toleranzen.h"

#include <cmath>
#include <numbers>

namespace rimtex {

namespace {

    using Matrix6 = std::array<std::array<double, 6>, 6>;

    Vektor3 Kreuz(const Vektor3& a, const Vektor3& b)
    {
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }

    double Punkt(const Vektor3& a, const Vektor3& b)
    {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    }

    Vektor3 Einheit(Vektor3 v)
    {
        const double l = std::sqrt(Punkt(v, v));
        for (double& x : v)
            x /= l;
        return v;
    }

    // The element is symmetric positive definite: Gauss-Jordan without pivot search suffices.
    Matrix6 Invers(Matrix6 a)
    {
        Matrix6 inv {};
        for (int i = 0; i < 6; ++i)
            inv[i][i] = 1;
        for (int p = 0; p < 6; ++p) {
            const double d = a[p][p];
            for (int j = 0; j < 6; ++j) {
                a[p][j] /= d;
                inv[p][j] /= d;
            }
            for (int i = 0; i < 6; ++i) {
                if (i == p)
                    continue;
                const double f = a[i][p];
                for (int j = 0; j < 6; ++j) {
                    a[i][j] -= f * a[p][j];
                    inv[i][j] -= f * inv[p][j];
                }
            }
        }
        return inv;
    }

    // Three-point Gauss-Legendre on [0, L]: exact for the degree-4 products below.
    constexpr std::array<double, 3> GaussStelle {0.5 - 0.3872983346207417, 0.5, 0.5 + 0.3872983346207417};
    constexpr std::array<double, 3> GaussGewicht {5.0 / 18, 8.0 / 18, 5.0 / 18};

    double Kehrwert(double x)
    {
        return x > 0 ? 1 / x : 0;
    }

}  // namespace

Vektor3 Achsen::Lokal(const Vektor3& g) const
{
    return {Punkt(e[0], g), Punkt(e[1], g), Punkt(e[2], g)};
}

Vektor3 Achsen::Global(const Vektor3& l) const
{
    Vektor3 g {};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            g[k] += e[i][k] * l[i];
    return g;
}

Achsen ElementAchsen(const Vektor3& a, const Vektor3& b, double winkelGrad)
{
    const Vektor3 e1 = Einheit({b[0] - a[0], b[1] - a[1], b[2] - a[2]});
    Vektor3 e2r, e3r;
    const Vektor3 senkrechtZ {-e1[2] * e1[0], -e1[2] * e1[1], 1 - e1[2] * e1[2]};
    if (std::sqrt(Punkt(senkrechtZ, senkrechtZ)) < SenkrechtAnteil) {
        // A vertical element: local z along -X, up or down, so that a column drawn from its head has the axes of
        // the column drawn from its foot, turned about its axis.
        e3r = Einheit({e1[0] * e1[0] - 1, e1[0] * e1[1], e1[0] * e1[2]});
        e2r = Kreuz(e3r, e1);
    } else {
        // Otherwise local z is the upward direction normal to the axis.
        e3r = Einheit(senkrechtZ);
        e2r = Kreuz(e3r, e1);
    }
    const double w = winkelGrad * std::numbers::pi / 180;
    const double c = std::cos(w), s = std::sin(w);
    Achsen ax;
    ax.e[0] = e1;
    for (int k = 0; k < 3; ++k) {
        ax.e[1][k] = c * e2r[k] + s * e3r[k];
        ax.e[2][k] = -s * e2r[k] + c * e3r[k];
    }
    return ax;
}

Balken::Balken(const Vektor3& a, const Vektor3& b, double winkelGrad, const Material& m, const Querschnitt& q)
    : achsen_(ElementAchsen(a, b, winkelGrad)),
      laenge_(std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]))),
      nachgiebig_ {1 / (m.E * q.A),  Kehrwert(m.G * q.Ay), Kehrwert(m.G * q.Az),
                   1 / (m.G * q.It), 1 / (m.E * q.I2),     1 / (m.E * q.I3)}
{
    // Flexibility of the element clamped at A and free at B, then its inverse.
    Matrix6 f {};
    for (int g = 0; g < 3; ++g) {
        const Matrix6 v = Verbindung(GaussStelle[g] * laenge_);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                for (int r = 0; r < 6; ++r)
                    f[i][j] += GaussGewicht[g] * laenge_ * v[r][i] * nachgiebig_[r] * v[r][j];
    }
    kbb_ = Invers(f);
    // Relative displacement of B against A moved rigidly with A: d = G u.
    std::array<std::array<double, 12>, 6> gm {};
    for (int i = 0; i < 6; ++i) {
        gm[i][i] = -1;
        gm[i][i + 6] = 1;
    }
    gm[1][5] = -laenge_;  // -theta_A x (L e1): y from rz
    gm[2][4] = laenge_;  // z from ry
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double sum = 0;
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    sum += gm[r][i] * kbb_[r][c] * gm[c][j];
            k_[i][j] = sum;
        }
}

// The section forces at s (forces, then moments about the section point) that
// a unit force or moment at the free end B causes.
Balken::Matrix6 Balken::Verbindung(double s) const
{
    Matrix6 v {};
    for (int i = 0; i < 6; ++i)
        v[i][i] = 1;
    // moment of a force at B about the section: (L - s) e1 x F
    v[4][2] = -(laenge_ - s);
    v[5][1] = laenge_ - s;
    return v;
}

Vektor12 Balken::Festeinspannung(const Vektor3& qa, const Vektor3& qb) const
{
    const double l = laenge_;
    std::array<double, 6> rhs {};
    for (int g = 0; g < 3; ++g) {
        const double s = GaussStelle[g] * l;
        // Resultant of the load beyond s and its moment about s.
        Vektor3 kraft, hebel;
        for (int k = 0; k < 3; ++k) {
            const double d = (qb[k] - qa[k]) / l;
            kraft[k] = qa[k] * (l - s) + d * (l * l - s * s) / 2;
            hebel[k] = qa[k] * (l - s) * (l - s) / 2 + d * ((l * l * l - s * s * s) / 3 - s * (l * l - s * s) / 2);
        }
        const Vektor3 moment = Kreuz({1, 0, 0}, hebel);
        const std::array<double, 6> s0 {kraft[0], kraft[1], kraft[2], moment[0], moment[1], moment[2]};
        const Matrix6 v = Verbindung(s);
        for (int i = 0; i < 6; ++i)
            for (int r = 0; r < 6; ++r)
                rhs[i] += GaussGewicht[g] * l * v[r][i] * nachgiebig_[r] * s0[r];
    }
    Vektor12 f {};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            f[6 + i] -= kbb_[i][j] * rhs[j];
    // Equilibrium of the whole element gives the forces at A.
    Vektor3 summe, erstesMoment;
    for (int k = 0; k < 3; ++k) {
        summe[k] = (qa[k] + qb[k]) * l / 2;
        erstesMoment[k] = qa[k] * l * l / 2 + (qb[k] - qa[k]) * l * l / 3;
    }
    const Vektor3 fb {f[6], f[7], f[8]};
    const Vektor3 mB = Kreuz({l, 0, 0}, fb);
    const Vektor3 mQ = Kreuz({1, 0, 0}, erstesMoment);
    for (int k = 0; k < 3; ++k) {
        f[k] = -fb[k] - summe[k];
        f[3 + k] = -f[9 + k] - mB[k] - mQ[k];
    }
    return f;
}

}  // namespace rimtex
