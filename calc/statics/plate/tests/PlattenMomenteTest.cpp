// Principal moments, their direction and the design moments of the bottom and top reinforcement.
#include "calc/statics/plate/PlattenMomente.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Values that differ by rounding only.
constexpr double Rundung = 1e-9;

}  // namespace

// Mohr's circle for M1, M2 and the direction; the design moments follow the normal-moment rule
// m + |mxy| in the principal axes (Wood and Armer's rule without optimisation).
TEST(Hauptmomente, PrincipalAndDesignMomentsOfTypicalNodes)
{
    struct Fall {
        const char* fall;
        double mx, my, mxy;
        double m1, m2, phi, xiu, etau, xio, etao;
    };
    const Fall faelle[] = {
        {"equal, no twist: direction 0", 10, 10, 0, 10, 10, 0, 10, 10, 0, 0},
        {"larger in x", 10, 4, 0, 10, 4, 0, 10, 4, 0, 0},
        {"larger in y", 4, 10, 0, 10, 4, 90, 4, 10, 0, 0},
        {"pure twist", 0, 0, 5, 5, -5, 45, 5, 5, -5, -5},
        {"pure twist, negative", 0, 0, -5, 5, -5, -45, 5, 5, -5, -5},
        {"hogging, larger in x", -10, -4, 0, -4, -10, 90, 0, 0, -10, -4},
        {"bending with twist", 8, 2, 4, 10, 0, std::atan(4.0 / 3.0) / 2 * 180 / M_PI, 12, 6, 0, 0},
        {"nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const PlattenHauptmomente h = Hauptmomente(f.mx, f.my, f.mxy);
        EXPECT_NEAR(h.Moment1, f.m1, Rundung);
        EXPECT_NEAR(h.Moment2, f.m2, Rundung);
        EXPECT_NEAR(h.Phi, f.phi, Rundung);
        EXPECT_NEAR(h.Momentxiu, f.xiu, Rundung);
        EXPECT_NEAR(h.Momentetau, f.etau, Rundung);
        EXPECT_NEAR(h.Momentxio, f.xio, Rundung);
        EXPECT_NEAR(h.Momentetao, f.etao, Rundung);
    }
}
