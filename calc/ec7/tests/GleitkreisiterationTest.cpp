// The utilisation of a slip circle iterated over its slices.
#include "calc/ec7/checks/Gleitkreisiteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

GleitkreisErgebnis Kreis(const std::vector<Lamelle>& lamellen, double mWand = 0)
{
    GleitkreisErgebnis r;
    r.lamellen = lamellen;
    r.mWandGes = mWand;
    return r;
}

}  // namespace

// One slice (r1 = 0, c = 0, α 20°, φ 30°) by hand: μ' = sin α (cos α + μ sin α tan φ) / tan φ from μ = 1:
// 0.67365, 0.63548, 0.63101 (change 0.0045 below 0.02: the end); the fixed point 0.55667 / (1 - sin²α) = 0.63042
// is not what the search reports.
TEST(Gleitkreisiteration, OneSliceRoundByRound)
{
    GleitkreisErgebnis r = Kreis({{.LBreite = 100, .theta = 20, .r = 500, .phi = 30, .GesGid = 100}});
    EXPECT_EQ(Gleitkreisiteration(r), 3);
    EXPECT_NEAR(r.mu, 0.63101, 2e-5);
    EXPECT_GT(r.mu - 0.63042, 5e-4);
    const double rad = std::numbers::pi / 9;
    EXPECT_NEAR(r.summeMidtr, 100 * std::sin(rad) * 5, 1e-9);
    EXPECT_NEAR(r.summeMidtr / r.summeMidha, r.mu, 1e-12);
    // The slice carries the last round's forces: V sin α, V cos α and T at the μ of round 2.
    const Lamelle& l = r.lamellen[0];
    EXPECT_NEAR(l.Tfid, 34.20201, 1e-5);
    EXPECT_NEAR(l.Nid, 93.96926, 1e-5);
    EXPECT_NEAR(l.Vid, 57.73503 / (std::cos(rad) + 0.63548 * std::sin(rad) * 0.57735), 2e-3);
    EXPECT_EQ(l.MidN, 0);
}

TEST(Gleitkreisiteration, CirclesThatGiveNoUtilisationLeaveNoResult)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* fall;
        std::vector<Lamelle> lamellen;
        double mWand;
    } faelle[] = {
        // Under the rounds' tolerance steps alone it would stop at round 10000 with the tolerance 10 at μ 0.79.
        {"never settles",
         {{.LBreite = 100, .theta = 30, .r = 500, .phi = 30, .GesGid = 100},
          {.LBreite = 100, .theta = -85, .r = 500, .phi = 30, .GesGid = 100}},
         1000},
        {"nothing resists", {{.LBreite = 100, .theta = 20, .r = 500, .phi = 0, .GesGid = 100}}, 0},
        {"no number", {{.LBreite = 100, .theta = 20, .r = 500, .phi = 30, .GesGid = nan}}, 0},
        {"no slices", {}, 0},
    };
    for (const auto& f : faelle) {
        GleitkreisErgebnis r = Kreis(f.lamellen, f.mWand);
        EXPECT_EQ(Gleitkreisiteration(r), 0) << f.fall;
        EXPECT_EQ(r.mu, 0) << f.fall;
    }
}
