// The centres of a slope-failure search and the slice boundaries under a circle.
#include "calc/ec7/checks/Gleitkreisraster.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<double> Xe(const std::vector<Rasterpunkt>& punkte)
{
    std::vector<double> xe;
    for (const Rasterpunkt& p : punkte)
        xe.push_back(p.x);
    return xe;
}

std::string Meldung(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Gleitkreisraster, CentresRunRowByRowUpwardsAndToTheAirSide)
{
    const struct {
        double raster, bereichX, bereichY;
        std::vector<std::pair<double, double>> versaetze;
    } faelle[] = {
        {0, 125, 300, {{0, 0}}},  // raster 0: the first centre alone, whatever the extent
        {50, 125, 0, {{0, 0}, {-50, 0}, {-100, 0}}},
        {50, 100, 50, {{0, 0}, {-50, 0}, {-100, 0}, {0, 50}, {-50, 50}, {-100, 50}}},
        {50, -10, 100, {}},  // a negative extent: no centre
    };
    for (const auto& f : faelle) {
        std::vector<std::pair<double, double>> versaetze;
        for (const Rasterpunkt& p : Mittelpunktversaetze(f.raster, f.bereichX, f.bereichY))
            versaetze.emplace_back(p.x, p.y);
        EXPECT_EQ(versaetze, f.versaetze) << f.raster << " " << f.bereichX << " " << f.bereichY;
    }
    // 316 x 316 centres are allowed, 317 x 317 are not.
    EXPECT_EQ(Mittelpunktversaetze(1, 315, 315).size(), 99856u);
    EXPECT_NE(Meldung([] { Mittelpunktversaetze(1, 316, 316); }).find("100489 Mittelpunkte sind zu viele"),
              std::string::npos);
}

TEST(Gleitkreisraster, MeaninglessGridsAndSliceWidthsAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::function<void()> aufruf;
        const char* meldung;
    } faelle[] = {
        {[] { Mittelpunktversaetze(-10, 100, 100); }, "Raster = -10"},
        {[&] { Mittelpunktversaetze(nan, 100, 100); }, "Raster = "},
        {[&] { Mittelpunktversaetze(10, nan, 100); }, "Bereich der Mittelpunkte"},
        {[] {
             Lamellengrenzen({{0, 0}, {100, 0}}, 0);
         },
         "LamBreite = 0"},
        {[] {
             Lamellengrenzen({{0, 0}, {100, 0}}, -5);
         },
         "LamBreite = -5"},
    };
    for (const auto& f : faelle) {
        const std::string m = Meldung(f.aufruf);
        EXPECT_NE(m.find("Geländebruch"), std::string::npos) << f.meldung;
        EXPECT_NE(m.find(f.meldung), std::string::npos) << m;
    }
}

TEST(Gleitkreisraster, BoundariesAreSortedMergedAndCutToTheSliceWidth)
{
    const struct {
        const char* fall;
        std::vector<Rasterpunkt> punkte;
        double lamBreite;
        std::vector<double> xe;
    } faelle[] = {
        {"unsorted, gaps below the width", {{30, 1}, {-20, 2}, {0, 3}}, 50, {-20, 0, 30}},
        {"0.05 apart: the first kept", {{0, 1}, {10, 2}, {10.05, 3}}, 50, {0, 10}},
        {"a gap of 2.5 widths", {{0, 1}, {125, 2}}, 50, {0, 50, 100, 125}},
        {"a gap of exactly one width: no zero-width slice", {{0, 1}, {50, 2}}, 50, {0, 50}},
        {"a gap of exactly two widths", {{0, 1}, {100, 2}}, 50, {0, 50, 100}},
        {"one point", {{7, 1}}, 50, {7}},
        {"none", {}, 50, {}},
    };
    for (const auto& f : faelle) {
        const std::vector<Rasterpunkt> grenzen = Lamellengrenzen(f.punkte, f.lamBreite);
        EXPECT_EQ(Xe(grenzen), f.xe) << f.fall;
        for (std::size_t k = 1; k < grenzen.size(); ++k) {
            EXPECT_GE(grenzen[k].x - grenzen[k - 1].x, 0.1) << f.fall;
            EXPECT_LE(grenzen[k].x - grenzen[k - 1].x, f.lamBreite + 1e-9) << f.fall;
        }
    }
    // The point 0.05 beside the first is dropped, not the first; a cut point lies at y 0 and replaces the boundary
    // it falls on.
    EXPECT_EQ(Lamellengrenzen({{10, 2}, {10.05, 3}}, 50).front().y, 2);
    EXPECT_EQ(Lamellengrenzen({{0, 1}, {50, 2}}, 50).back().y, 0);
}
