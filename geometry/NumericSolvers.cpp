#include "geometry/NumericSolvers.h"
#include "geometry/B2dTolerance.h"

#include <cmath>
#include <utility>

std::optional<std::vector<double>> GaussSolve(std::vector<std::vector<double>> a)
{
    const std::size_t n = a.size();
    double scale = 0.0;
    for (const auto& row : a) {
        if (row.size() != n + 1)
            return std::nullopt;
        for (std::size_t j = 0; j <= n; ++j) {
            if (!std::isfinite(row[j]))
                return std::nullopt;
            if (j < n)
                scale = std::fmax(scale, std::fabs(row[j]));
        }
    }
    const double tiny = B2dTol::zero * scale;

    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[pivot][k]))
                pivot = i;
        if (std::fabs(a[pivot][k]) < tiny || a[pivot][k] == 0.0)
            return std::nullopt;
        if (pivot != k)
            for (std::size_t j = k; j <= n; ++j)
                std::swap(a[k][j], a[pivot][j]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            a[i][k] = 0.0;
            for (std::size_t j = k + 1; j <= n; ++j)
                a[i][j] -= f * a[k][j];
        }
    }

    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        x[i] = a[i][n] / a[i][i];
        for (std::size_t j = 0; j < i; ++j)
            a[j][n] -= a[j][i] * x[i];
    }
    return x;
}

int SolveQuadratic(const std::array<double, 3>& c, std::array<double, 2>& roots)
{
    if (c[2] == 0.0 || !std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2]))
        return -1;
    const double p = c[1] / (2.0 * c[2]);
    const double d = p * p - c[0] / c[2];
    if (d > -B2dTol::discriminant && d < B2dTol::discriminant) {
        roots[0] = -p;
        return 1;
    }
    if (d > 0.0) {
        const double s = std::sqrt(d);
        roots[0] = s - p;
        roots[1] = -s - p;
        return 2;
    }
    return 0;
}
