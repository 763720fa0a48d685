// Section properties and region intersections at the sizes the strain-plane iteration uses;
// GEOS intersects the same pairs in the same run as the peer.

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dRegion.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>
#include <malloc.h>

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

// The peer: GEOS on the same two 50-segment outlines, built once.
GEOSGeometry* GeosPolygon(GEOSContextHandle_t h, const B2dContour& c)
{
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(c.Count() + 1), 2);
    for (int i = 0; i <= c.Count(); ++i) {
        const B2dPoint p = c[i % c.Count()].StartPoint();
        GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned>(i), p.x, p.y);
    }
    return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0);
}

void BM_GeosIntersectTwo50SegmentOutlines(benchmark::State& state)
{
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSGeometry* a = GeosPolygon(h, Star({0, 0}, 20, 0.0));
    GEOSGeometry* b = GeosPolygon(h, Star({12, 5}, 18, 0.7));
    for (auto _ : state) {
        GEOSGeometry* r = GEOSIntersection_r(h, a, b);
        double area = 0;
        GEOSArea_r(h, r, &area);
        benchmark::DoNotOptimize(area);
        GEOSGeom_destroy_r(h, r);
    }
    GEOSGeom_destroy_r(h, a);
    GEOSGeom_destroy_r(h, b);
    GEOS_finish_r(h);
}
BENCHMARK(BM_GeosIntersectTwo50SegmentOutlines);

}  // namespace

// Freed memory stays in the process for both, so neither pays for returning it.
int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
