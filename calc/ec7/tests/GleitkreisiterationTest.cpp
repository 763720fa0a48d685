// The utilisation of a slip circle iterated over its slices.
#include "calc/ec7/checks/Gleitkreisiteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

// One slice (r1 = 0, c = 0, α 20°, φ 30°) by hand: μ' = sin α (cos α + μ sin α tan φ) / tan φ from μ = 1:
// 0.67365, 0.63548, 0.63101 (change 0.0045 below 0.02: the end); the fixed point 0.55667 / (1 - sin²α) = 0.63042
// is not what the search reports.
TEST(Gleitkreisiteration, OneSliceRoundByRound)
{
    const std::vector<Lamelle> lamellen {{.G = 100, .alpha = 20, .phi = 30, .b = 100, .r = 500}};
    const auto a = Gleitkreisiteration(lamellen, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->runden, 3);
    EXPECT_NEAR(a->mu, 0.63101, 2e-5);
    EXPECT_GT(a->mu - 0.63042, 5e-4);
    const double rad = std::numbers::pi / 9;
    EXPECT_NEAR(a->summeMidtr, 100 * std::sin(rad) * 5, 1e-9);
    EXPECT_NEAR(a->summeMidtr / a->summeMidha, a->mu, 1e-12);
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
         {{.G = 100, .alpha = 30, .phi = 30, .b = 100, .r = 500},
          {.G = 100, .alpha = -85, .phi = 30, .b = 100, .r = 500}},
         1000},
        {"nothing resists", {{.G = 100, .alpha = 20, .phi = 0, .b = 100, .r = 500}}, 0},
        {"no number", {{.G = nan, .alpha = 20, .phi = 30, .b = 100, .r = 500}}, 0},
        {"no slices", {}, 0},
    };
    for (const auto& f : faelle)
        EXPECT_FALSE(Gleitkreisiteration(f.lamellen, f.mWand)) << f.fall;
}
