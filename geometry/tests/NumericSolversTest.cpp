/*
 * Checks a linear system solver and a quadratic root finder, on both good and unusable input.
 * GaussSolve takes augmented rows, with the right-hand side as the last entry, and returns an
 * optional that is empty when no unique solution can be given. SolveQuadratic instead returns the
 * root count, or -1 for bad coefficients, and writes the roots to an array supplied by the caller.
 */
#include "geometry/NumericSolvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GaussSolve, SolvesSmallSystems)
{
    const auto x = GaussSolve({{1, 1, 3}, {1, -1, 1}});
    // A fatal assertion is needed here, because the lines below dereference the optional.
    ASSERT_TRUE(x);
    ASSERT_EQ(x->size(), 2u);
    EXPECT_DOUBLE_EQ((*x)[0], 2.0);
    EXPECT_DOUBLE_EQ((*x)[1], 1.0);

    // A zero first pivot is taken from the second row.
    const auto y = GaussSolve({{0, 1, 4}, {2, 1, 8}});
    ASSERT_TRUE(y);
    EXPECT_DOUBLE_EQ((*y)[0], 2.0);
    EXPECT_DOUBLE_EQ((*y)[1], 4.0);
}

TEST(GaussSolve, SolvesFourByFourAndKeepsCallerRows)
{
    const std::vector<std::vector<double>> rows = {{4, -1, 0, 1, 0},
                                                   {-1, 4, -1, 0, 5},
                                                   {0, -1, 4, -1, 0},
                                                   {1, 0, -1, 4, 10}};
    const auto copy = rows;
    const auto x = GaussSolve(rows);
    ASSERT_TRUE(x);
    EXPECT_EQ(rows, copy);
    // Substituting the solution back into the untouched rows checks it without needing the exact
    // roots.
    for (std::size_t i = 0; i < 4; ++i) {
        double lhs = 0;
        for (std::size_t j = 0; j < 4; ++j)
            lhs += rows[i][j] * (*x)[j];
        EXPECT_NEAR(lhs, rows[i][4], 1e-12);
    }
}

TEST(GaussSolve, ScaleDoesNotMatter)
{
    // Stiffness-like magnitudes: the pivot test is relative to the coefficients.
    const auto x = GaussSolve({{1e12, 2e12, 3e12}, {3e12, 1e12, 4e12}});
    ASSERT_TRUE(x);
    EXPECT_NEAR((*x)[0], 1.0, 1e-12);
    EXPECT_NEAR((*x)[1], 1.0, 1e-12);
    // An absolute pivot threshold near 1e-12 could reject this well-conditioned diagonal system.
    const auto y = GaussSolve({{1e-12, 0, 2e-12}, {0, 1e-12, 3e-12}});
    ASSERT_TRUE(y);
    EXPECT_NEAR((*y)[1], 3.0, 1e-12);
}

TEST(GaussSolve, ReportsSingularAndMalformedSystems)
{
    EXPECT_FALSE(GaussSolve({{1, 2, 3}, {2, 4, 6}}));
    // The rows differ by only 1e-13 in one coefficient, so the pivot left after elimination is
    // negligible next to the others and counts as zero.
    EXPECT_FALSE(GaussSolve({{1, 2, 3}, {1, 2 + 1e-13, 3}}));
    EXPECT_FALSE(GaussSolve({{0, 0, 1}, {0, 0, 1}}));
    EXPECT_FALSE(GaussSolve({{1, 2, 3}, {1, 2}}));
    // One equation in two unknowns: n rows must each have n + 1 entries.
    EXPECT_FALSE(GaussSolve({{1, 2, 3}}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The coefficients are a plain identity, so the NaN on the right-hand side alone must cause
    // the refusal.
    EXPECT_FALSE(GaussSolve({{1, 0, nan}, {0, 1, 1}}));
    // No equations is a valid system whose solution has no entries, distinct from failure.
    const auto empty = GaussSolve({});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(SolveQuadratic, RootCountsAndOrder)
{
    struct Case {
        // Coefficients run from the constant term upwards: {-6, -2, 2} means 2x² - 2x - 6, or x² -
        // x - 3 after division, with roots 0.5 ± sqrt(0.25 + 3).
        std::array<double, 3> c;
        int count;
        std::array<double, 2> roots;
    };
    const double s = std::sqrt(3.25);
    const Case cases[] = {
        {{1, -2, 1}, 1, {1, 0}},  // double root
        {{-1, 0, 1}, 2, {1, -1}},  // +sqrt(D) first
        {{1, 0, 1}, 0, {0, 0}},  // no real root
        {{-5e-10, 0, 1}, 1, {0, 0}},  // discriminant 5e-10 counts as zero
        {{-6, -2, 2}, 2, {s + 0.5, 0.5 - s}},
    };
    for (const Case& c : cases) {
        std::array<double, 2> r {};
        ASSERT_EQ(SolveQuadratic(c.c, r), c.count) << c.c[0] << " " << c.c[1] << " " << c.c[2];
        // Only the first count entries are compared; the remaining expected values are padding.
        for (int i = 0; i < c.count; ++i)
            EXPECT_NEAR(r[i], c.roots[i], 1e-12);
    }
}

TEST(SolveQuadratic, RejectsDegenerateCoefficients)
{
    std::array<double, 2> r {7, 7};
    // A zero leading coefficient is refused rather than solved as the linear equation 1 + 2x = 0.
    EXPECT_EQ(SolveQuadratic({1, 2, 0}, r), -1);
    EXPECT_EQ(SolveQuadratic({1, std::numeric_limits<double>::infinity(), 1}, r), -1);
    // The sentinel 7 shows that refused input leaves the first root slot alone.
    EXPECT_EQ(r[0], 7.0);
}

}  // namespace
