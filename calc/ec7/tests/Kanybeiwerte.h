// The coefficients of the settlement tables, computed: the vertical stress of a uniform load on a rectangle
// (Boussinesq) integrated over the depth z with a constant stiffness modulus, in closed form per corner; the
// settlement coefficient at the characteristic point (0.13 of each side in from the edge), the tilt of a rigid
// base under a moment from its contact pressures (panels, graded towards the edges).
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace kany {

// E_s · settlement at the corner of a uniform unit load on X × Y over the depth Z:
// (1/π)·[∫∫1/r − ∫∫1/√(r²+Z²) − ½ Z·atan(XY/(ZR))].
inline double Ecke(double X, double Y, double Z)
{
    if (X <= 0 || Y <= 0 || Z <= 0)
        return 0;
    const double R = std::sqrt(X * X + Y * Y + Z * Z);
    const double j1 = X * std::asinh(Y / X) + Y * std::asinh(X / Y);
    const double w = std::atan(X * Y / (Z * R));
    const double j2 = X * std::log((Y + R) / std::hypot(X, Z)) + Y * std::log((X + R) / std::hypot(Y, Z)) - Z * w;
    return (j1 - j2 - 0.5 * Z * w) / std::numbers::pi;
}

// The same for the rectangle [x1, x2] × [y1, y2] seen from the origin.
inline double Rechteck(double x1, double x2, double y1, double y2, double Z)
{
    const auto F = [Z](double x, double y) {
        return (x < 0 ? -1 : 1) * (y < 0 ? -1 : 1) * Ecke(std::abs(x), std::abs(y), Z);
    };
    return F(x2, y2) - F(x1, y2) - F(x2, y1) + F(x1, y1);
}

// f of s = σ0·b·f/E_s, b the smaller side, at the characteristic point of a base a/b = verhaeltnis, z/b = tiefe.
inline double Setzungsbeiwert(double verhaeltnis, double tiefe)
{
    const double b = 1, a = verhaeltnis, xc = 0.37 * b, yc = 0.37 * a;
    return Rechteck(-b / 2 - xc, b / 2 - xc, -a / 2 - yc, a / 2 - yc, tiefe * b) / b;
}

// Panel edges over [0, h]: fine towards h, where the contact pressure of a rigid base rises.
inline std::vector<double> Teilung(double h, int n)
{
    std::vector<double> t(n + 1);
    for (int k = 0; k <= n; ++k)
        t[k] = h * std::sin(std::numbers::pi / 2 * k / n);
    return t;
}

// Solves A x = r in place (Gauss with partial pivoting).
inline std::vector<double> Loese(std::vector<double> A, std::vector<double> r)
{
    const size_t n = r.size();
    for (size_t k = 0; k < n; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::abs(A[i * n + k]) > std::abs(A[p * n + k]))
                p = i;
        for (size_t j = 0; j < n; ++j)
            std::swap(A[k * n + j], A[p * n + j]);
        std::swap(r[k], r[p]);
        for (size_t i = k + 1; i < n; ++i) {
            const double m = A[i * n + k] / A[k * n + k];
            for (size_t j = k; j < n; ++j)
                A[i * n + j] -= m * A[k * n + j];
            r[i] -= m * r[k];
        }
    }
    std::vector<double> x(n);
    for (size_t k = n; k-- > 0;) {
        double s = r[k];
        for (size_t j = k + 1; j < n; ++j)
            s -= A[k * n + j] * x[j];
        x[k] = s / A[k * n + k];
    }
    return x;
}

// f of tan α = M/(a³·E_s)·f, a the larger side, for a rigid base d × w tilting about its axis along w under the
// moment M, over the depth z = tiefe·a; n panels per half side.
inline double Kippbeiwert(double d, double w, double tiefe, int n)
{
    const double a = std::max(d, w), Z = tiefe * a;
    if (Z <= 0)
        return 0;
    const std::vector<double> tu = Teilung(d / 2, n), tv = Teilung(w / 2, n);
    const size_t m = static_cast<size_t>(n) * static_cast<size_t>(n);
    std::vector<double> A(m * m), r(m), u(m), flaeche(m);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const size_t k = static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j);
            u[k] = (tu[i] + tu[i + 1]) / 2;
            flaeche[k] = (tu[i + 1] - tu[i]) * (tv[j + 1] - tv[j]);
            r[k] = u[k];
        }
    // The quarter u, v ≥ 0; the pressure is odd in u and even in v.
    for (int pi = 0; pi < n; ++pi)
        for (int pj = 0; pj < n; ++pj) {
            const double pu = (tu[pi] + tu[pi + 1]) / 2, pv = (tv[pj] + tv[pj + 1]) / 2;
            const size_t zeile = static_cast<size_t>(pi) * static_cast<size_t>(n) + static_cast<size_t>(pj);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    double s = 0;
                    for (const double su : {1.0, -1.0})
                        for (const double sv : {1.0, -1.0}) {
                            const double u1 = su * tu[i], u2 = su * tu[i + 1];
                            const double v1 = sv * tv[j], v2 = sv * tv[j + 1];
                            s += su *
                                Rechteck(std::min(u1, u2) - pu, std::max(u1, u2) - pu, std::min(v1, v2) - pv,
                                         std::max(v1, v2) - pv, Z);
                        }
                    A[zeile * m + static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)] = s;
                }
        }
    const std::vector<double> p = Loese(A, r);
    double M = 0;
    for (size_t k = 0; k < m; ++k)
        M += 4 * p[k] * u[k] * flaeche[k];
    return a * a * a / M;
}

// The strip's closed form i_α of the tilt, z/b = tiefe.
inline double Streifenbeiwert(double tiefe)
{
    const double theta = 0.5 * std::atan(1 / tiefe);
    const double t = std::tan(theta), s = std::sin(theta);
    return std::sqrt(1 - t * t) * 12 / std::numbers::pi * (1 - s * s) * 4.0 / 3;
}

}  // namespace kany
