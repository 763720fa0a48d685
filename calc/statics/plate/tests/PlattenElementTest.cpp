// The plate element: its stiffness against the closed-form terms, rigid-body modes, the load it takes.
#include "calc/statics/plate/PlattenElement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Values that differ by rounding only, relative to the element's largest terms.
constexpr double Rundung = 1e-9;

}  // namespace

// Closed-form terms of the 12-freedom rectangle (Adini-Clough-Melosh), first row and diagonal.
TEST(PlattenElement, StiffnessMatchesTheClosedFormTerms)
{
    const double a = 30;
    const double b = 50;
    const double E = 3000;
    const double t = 20;
    for (double nu : {0.0, 0.3}) {
        SCOPED_TRACE(nu);
        const PlattenElement element(a, b, E, t, nu);
        const ElementMatrix& k = element.Steifigkeit();
        const double f = E * t * t * t / (180 * (1 - nu * nu));
        const double ab = a / b;
        const double ba = b / a;
        struct Term {
            int r;
            int c;
            double wert;
        };
        const Term terme[] = {
            {0, 0, f * (60 * ab * ab + 60 * ba * ba + 42 - 12 * nu) / (a * b)},
            {0, 1, f * (30 * ba + 3 * ab + 12 * nu * ab) / a},
            {0, 2, f * (30 * ab + 3 * ba + 12 * nu * ba) / b},
            {1, 1, f * (20 * ba + 4 * (1 - nu) * ab)},
            {2, 2, f * (20 * ab + 4 * (1 - nu) * ba)},
            {1, 2, f * 15 * nu},
        };
        for (const Term& term : terme) {
            SCOPED_TRACE(std::to_string(term.r + 1) + "," + std::to_string(term.c + 1));
            EXPECT_NEAR(k[term.r][term.c], term.wert, Rundung * k[1][1]);
            EXPECT_NEAR(k[term.c][term.r], term.wert, Rundung * k[1][1]);
        }
    }
}

TEST(PlattenElement, RigidBodyMotionsNeedNoForceAndCarryNoMoments)
{
    const double a = 40;
    const double b = 25;
    const PlattenElement element(a, b, 3000, 20, 0.3);
    const double ecken[4][2] = {{0, 0}, {a, 0}, {a, b}, {0, b}};
    // w = 1, w = x, w = y as element freedoms.
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        ElementVektor d {};
        for (int n = 0; n < 4; ++n) {
            d[3 * n] = art == 0 ? 1 : ecken[n][art - 1];
            d[3 * n + 1] = art == 1 ? 1 : 0;
            d[3 * n + 2] = art == 2 ? 1 : 0;
        }
        const ElementMatrix& k = element.Steifigkeit();
        const EckMatrix& r = element.Rueckrechnung();
        for (int i = 0; i < ElementFreiheiten; ++i) {
            double kraft = 0;
            for (int j = 0; j < ElementFreiheiten; ++j)
                kraft += k[i][j] * d[j];
            EXPECT_NEAR(kraft, 0, Rundung * k[0][0] * a);
        }
        for (const auto& zeile : r) {
            double wert = 0;
            for (int j = 0; j < ElementFreiheiten; ++j)
                wert += zeile[j] * d[j];
            EXPECT_NEAR(wert, 0, Rundung * std::fabs(r[0][0]) * a);
        }
    }
}

TEST(PlattenElement, ConstantCurvatureGivesItsMomentsAtEveryCorner)
{
    // w = x^2 / 2: curvature 1 in x, so mx = -D, my = -nu D, no twist and no shear.
    const double a = 40;
    const double b = 25;
    const double nu = 0.3;
    const double D = 3000.0 * 20 * 20 * 20 / (12 * (1 - nu * nu));
    const PlattenElement element(a, b, 3000, 20, nu);
    const double x[4] = {0, a, a, 0};
    ElementVektor d {};
    for (int n = 0; n < 4; ++n) {
        d[3 * n] = x[n] * x[n] / 2;
        d[3 * n + 1] = x[n];
    }
    const double erwartet[Eckwerte] = {-D, -nu * D, 0, 0, 0};
    const EckMatrix& r = element.Rueckrechnung();
    for (int ecke = 0; ecke < 4; ++ecke)
        for (int w = 0; w < Eckwerte; ++w) {
            double wert = 0;
            for (int j = 0; j < ElementFreiheiten; ++j)
                wert += r[Eckwerte * ecke + w][j] * d[j];
            EXPECT_NEAR(wert, erwartet[w], Rundung * D) << ecke << " " << w;
        }
}

TEST(PlattenElement, LoadVectorCarriesThePressureOnTheArea)
{
    const PlattenElement element(40, 25, 3000, 20, 0);
    const ElementVektor f = element.Lastvektor(0.002);
    double summe = 0;
    for (int n = 0; n < 4; ++n)
        summe += f[3 * n];
    EXPECT_DOUBLE_EQ(summe, 0.002 * 40 * 25);
    EXPECT_DOUBLE_EQ(f[1], 0.002 * 40 * 25 * 40 / 24);
    EXPECT_DOUBLE_EQ(f[4], -f[1]);
    EXPECT_DOUBLE_EQ(f[11], -0.002 * 40 * 25 * 25 / 24);
}
