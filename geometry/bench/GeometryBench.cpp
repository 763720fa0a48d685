// Section properties and region intersections at the sizes the strain-plane iteration uses.

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dRegion.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A 50-corner star outline around c, counter-clockwise.
B2dContour Star(B2dPoint c, double r, double phase)
{
    const int n = 50;
    std::vector<B2dPoint> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * pi * i / n + phase;
        const double rr = r * (1.0 + 0.25 * std::sin(5 * a + phase));
        pts.push_back(c + B2dPoint {std::cos(a), std::sin(a)} * rr);
    }
    B2dContour k;
    for (int i = 0; i < n; ++i)
        k.Add(std::make_unique<B2dLine>(pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>((i + 1) % n)]));
    return k;
}

// 25 straight pieces joined by 25 fillet arcs: a rounded 25-gon.
B2dContour FilletedPolygon(B2dPoint c, double r, double fillet)
{
    const int n = 25;
    B2dContour k;
    const double step = 2 * pi / n, inner = r - fillet / std::cos(step / 2);
    for (int i = 0; i < n; ++i) {
        const double a = step * i, b = step * (i + 1);
        const B2dPoint ca = c + B2dPoint {std::cos(a), std::sin(a)} * inner;
        const B2dPoint cb = c + B2dPoint {std::cos(b), std::sin(b)} * inner;
        const double na = a + step / 2;  // normal of the straight piece between the corners
        const B2dPoint off = B2dPoint {std::cos(na), std::sin(na)} * fillet;
        k.Add(std::make_unique<B2dLine>(ca + off, cb + off));
        k.Add(std::make_unique<B2dArc>(cb, fillet, na, step));
    }
    return k;
}

void SectionProperties(benchmark::State& state, const B2dRegion& region)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(region.Area());
        benchmark::DoNotOptimize(region.Centroid());
        benchmark::DoNotOptimize(region.SecondMoments());
        benchmark::DoNotOptimize(region.ProductMoment());
        benchmark::DoNotOptimize(region.SectionModuli());
        benchmark::DoNotOptimize(region.PrincipalAngle());
        benchmark::DoNotOptimize(region.PrincipalMoments());
    }
}

void SectionValues(benchmark::State& state, const B2dRegion& region)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(region.SectionValues());
}

B2dRegion LinesOutline()
{
    B2dRegion r;
    r.AddContour(Star({50, 30}, 20, 0.1));
    return r;
}

B2dRegion FilletedOutline()
{
    B2dRegion r;
    r.AddContour(FilletedPolygon({50, 30}, 20, 2));
    return r;
}

// Each of the seven queries on its own.
void BM_SevenQueries50Lines(benchmark::State& state)
{
    SectionProperties(state, LinesOutline());
}
BENCHMARK(BM_SevenQueries50Lines);

void BM_SevenQueries25Lines25Arcs(benchmark::State& state)
{
    SectionProperties(state, FilletedOutline());
}
BENCHMARK(BM_SevenQueries25Lines25Arcs);

// All section values at once.
void BM_SectionValues50Lines(benchmark::State& state)
{
    SectionValues(state, LinesOutline());
}
BENCHMARK(BM_SectionValues50Lines);

void BM_SectionValues25Lines25Arcs(benchmark::State& state)
{
    SectionValues(state, FilletedOutline());
}
BENCHMARK(BM_SectionValues25Lines25Arcs);

void Intersecting(benchmark::State& state, const B2dContour& ca, const B2dContour& cb)
{
    B2dRegion a, b, r;
    a.AddContour(ca);
    b.AddContour(cb);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.Intersect(b, r));
        benchmark::DoNotOptimize(r.Area());
    }
}

void BM_IntersectTwo50SegmentOutlines(benchmark::State& state)
{
    Intersecting(state, Star({0, 0}, 20, 0.0), Star({12, 5}, 18, 0.7));
}
BENCHMARK(BM_IntersectTwo50SegmentOutlines);

void BM_IntersectFilletedOutlineWithStar(benchmark::State& state)
{
    Intersecting(state, FilletedPolygon({0, 0}, 20, 2), Star({12, 5}, 18, 0.7));
}
BENCHMARK(BM_IntersectFilletedOutlineWithStar);

}  // namespace
