// Areas of intersections, unions and differences of random polygons against GEOS.

#include "Shapes.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

using Ring = std::vector<B2dPoint>;

// One polygon: the outer ring counter-clockwise, holes clockwise.
struct Polygon {
    Ring outer;
    std::vector<Ring> holes;
};

class Geos {
public:
    Geos() : h_(GEOS_init_r()) { }
    ~Geos() { GEOS_finish_r(h_); }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    GEOSGeometry* Make(const Polygon& p) const
    {
        GEOSGeometry* shell = MakeRing(p.outer);
        std::vector<GEOSGeometry*> holes;
        for (const auto& h : p.holes)
            holes.push_back(MakeRing(h));
        return GEOSGeom_createPolygon_r(h_, shell, holes.data(), static_cast<unsigned>(holes.size()));
    }

    // Area of a op b, op 0 intersection, 1 union, 2 difference.
    double Area(const Polygon& a, const Polygon& b, int op) const
    {
        GEOSGeometry* ga = Make(a);
        GEOSGeometry* gb = Make(b);
        GEOSGeometry* r = op == 0 ? GEOSIntersection_r(h_, ga, gb)
            : op == 1             ? GEOSUnion_r(h_, ga, gb)
                                  : GEOSDifference_r(h_, ga, gb);
        double area = -1;
        if (r)
            GEOSArea_r(h_, r, &area);
        GEOSGeom_destroy_r(h_, r);
        GEOSGeom_destroy_r(h_, ga);
        GEOSGeom_destroy_r(h_, gb);
        return area;
    }

private:
    GEOSGeometry* MakeRing(const Ring& ring) const
    {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h_, static_cast<unsigned>(ring.size() + 1), 2);
        for (std::size_t i = 0; i <= ring.size(); ++i) {
            const B2dPoint p = ring[i % ring.size()];
            GEOSCoordSeq_setXY_r(h_, seq, static_cast<unsigned>(i), p.x, p.y);
        }
        return GEOSGeom_createLinearRing_r(h_, seq);
    }

    GEOSContextHandle_t h_;
};

B2dRegion ToRegion(const Polygon& p)
{
    B2dRegion r;
    r.AddContour(shapes::Polygon(p.outer));
    for (const auto& h : p.holes)
        r.AddContour(shapes::Polygon(h));
    return r;
}

// A star-shaped polygon, sometimes with a star-shaped hole around its centre.
Polygon RandomStar(std::mt19937& rng)
{
    std::uniform_real_distribution<double> pos(0, 20), rad(4, 10), ang(0, 2 * std::numbers::pi);
    std::uniform_int_distribution<int> count(5, 24);
    const B2dPoint c {pos(rng), pos(rng)};
    std::vector<double> angles(static_cast<std::size_t>(count(rng)));
    // Gaps below half a turn keep the centre inside: the outline is star-shaped about it.
    for (double gap = 10; gap >= std::numbers::pi;) {
        for (double& a : angles)
            a = ang(rng);
        std::sort(angles.begin(), angles.end());
        gap = angles.front() + 2 * std::numbers::pi - angles.back();
        for (std::size_t i = 1; i < angles.size(); ++i)
            gap = std::max(gap, angles[i] - angles[i - 1]);
    }
    Polygon p;
    for (double a : angles)
        p.outer.push_back(c + B2dPoint {std::cos(a), std::sin(a)} * rad(rng));
    if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
        Ring hole;
        for (std::size_t i = p.outer.size(); i-- > 0;)
            hole.push_back(c + (p.outer[i] - c) * 0.3);
        p.holes.push_back(hole);
    }
    return p;
}

// A histogram of unit columns on the integer grid: many shared edge stretches and
// vertices on edges when two of them meet.
Polygon RandomSteps(std::mt19937& rng)
{
    std::uniform_int_distribution<int> pos(0, 6), width(1, 6), height(1, 6);
    const int x0 = pos(rng), y0 = pos(rng), k = width(rng);
    std::vector<int> h(static_cast<std::size_t>(k));
    for (int& v : h)
        v = height(rng);
    Ring pts = {{double(x0), double(y0)}, {double(x0 + k), double(y0)}};
    for (int i = k - 1; i >= 0; --i) {
        pts.push_back({double(x0 + i + 1), double(y0 + h[static_cast<std::size_t>(i)])});
        pts.push_back({double(x0 + i), double(y0 + h[static_cast<std::size_t>(i)])});
    }
    Ring ring;
    for (B2dPoint p : pts)
        if (ring.empty() || p.x != ring.back().x || p.y != ring.back().y)
            ring.push_back(p);
    // Straight runs are joined so the columns give one edge per side.
    Ring clean;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const B2dPoint a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
        if (B2dCross(b - a, c - b) != 0.0)
            clean.push_back(b);
    }
    return {clean, {}};
}

struct Totals {
    int cases = 0;
    int failures = 0;
    double worst = 0;
};

void Compare(const Geos& geos, const Polygon& pa, const Polygon& pb, Totals& totals, int row)
{
    static const char* const names[] = {"intersection", "union", "difference"};
    B2dRegion a = ToRegion(pa), b = ToRegion(pb);
    for (int op = 0; op < 3; ++op) {
        B2dRegion r;
        const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
        const double mine = op == 2 ? -r.Area() : r.Area();
        const double ref = geos.Area(pa, pb, op);
        const double dev = std::fabs(mine - ref) / std::max(1.0, ref);
        ++totals.cases;
        if (!ok)
            ++totals.failures;
        totals.worst = std::max(totals.worst, dev);
        EXPECT_TRUE(ok) << names[op] << " of case " << row;
        EXPECT_LT(dev, 1e-9) << names[op] << " of case " << row << ": " << mine << " against GEOS " << ref;
        if (row < 4)
            std::printf("  %3d %-12s %14.6f %14.6f\n", row, names[op], mine, ref);
    }
}

TEST(GeosComparison, RandomStarPolygons)
{
    Geos geos;
    std::mt19937 rng(20261215);
    Totals totals;
    std::printf("  case operation     this program           GEOS\n");
    for (int row = 0; row < 300; ++row) {
        const Polygon a = RandomStar(rng), b = RandomStar(rng);
        Compare(geos, a, b, totals, row);
    }
    std::printf("  %d operations, %d failed, largest relative deviation %.2e\n", totals.cases, totals.failures,
                totals.worst);
}

TEST(GeosComparison, GridPolygonsSharingEdges)
{
    Geos geos;
    std::mt19937 rng(7);
    Totals totals;
    for (int row = 0; row < 300; ++row) {
        const Polygon a = RandomSteps(rng), b = RandomSteps(rng);
        Compare(geos, a, b, totals, row + 1000);
    }
    std::printf("  %d operations on grid polygons, %d failed, largest relative deviation %.2e\n", totals.cases,
                totals.failures, totals.worst);
}

// Compressed zones: an outline cut by a half plane whose edge runs through two of its
// corners, often along one of its edges.
TEST(GeosComparison, HalfPlanesThroughCorners)
{
    Geos geos;
    std::mt19937 rng(99);
    Totals totals;
    for (int row = 0; row < 300; ++row) {
        Polygon a = RandomStar(rng);
        a.holes.clear();
        const int n = static_cast<int>(a.outer.size());
        const int i = std::uniform_int_distribution<int>(0, n - 1)(rng);
        const int j = row % 2 ? (i + 1) % n : (i + std::uniform_int_distribution<int>(1, n - 1)(rng)) % n;
        const B2dPoint p = a.outer[static_cast<std::size_t>(i)];
        const B2dPoint d = a.outer[static_cast<std::size_t>(j)] - p;
        const B2dPoint left {-d.y * 100, d.x * 100};
        const Polygon half {{p - d * 50, p + d * 50, p + d * 50 + left, p - d * 50 + left}, {}};
        Compare(geos, a, half, totals, row + 2000);
    }
    std::printf("  %d operations with half planes, %d failed, largest relative deviation %.2e\n", totals.cases,
                totals.failures, totals.worst);
}

// The points of a contour with its arcs cut into fine chords, for GEOS.
Ring Sampled(const B2dContour& c)
{
    Ring ring;
    for (const auto& s : c.segments) {
        const auto* arc = dynamic_cast<const B2dArc*>(s.get());
        const int pieces = arc ? std::max(4, static_cast<int>(std::fabs(arc->sweep) * 500)) : 1;
        for (int k = 0; k < pieces; ++k) {
            B2dPoint p;
            s->PointAt(static_cast<double>(k) / pieces, p);
            ring.push_back(p);
        }
    }
    return ring;
}

// Outlines with arcs (filleted rectangles, circles) against GEOS on their fine polygons:
// the tracing through arc crossings and tangent points keeps the areas.
TEST(GeosComparison, OutlinesWithArcs)
{
    Geos geos;
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> pos(0, 10), size(4, 12), unit(0, 1);
    int failures = 0;
    double worst = 0;
    for (int row = 0; row < 100; ++row) {
        const double w = size(rng), h = size(rng), x = pos(rng), y = pos(rng);
        const double fillet = unit(rng) * std::min(w, h) / 2;
        const B2dContour ca = shapes::RoundedRect(x, y, w, h, fillet);
        // Every third pair shares a corner: a fillet arc and stretches of two edges.
        const double w2 = std::max(size(rng), 2 * fillet + 1), h2 = std::max(size(rng), 2 * fillet + 1);
        const B2dContour cb = row % 3 == 0 ? shapes::RoundedRect(x, y, w2, h2, fillet)
            : row % 3 == 1                 ? shapes::Circle({pos(rng) + 2, pos(rng) + 2}, size(rng) / 2)
                                           : shapes::RoundedRect(pos(rng), pos(rng), size(rng), size(rng), 1.5);
        const Polygon pa {Sampled(ca), {}}, pb {Sampled(cb), {}};
        for (int op = 0; op < 3; ++op) {
            B2dRegion a = shapes::Region({ca}), b = shapes::Region({cb}), r;
            const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
            const double mine = op == 2 ? -r.Area() : r.Area();
            const double ref = geos.Area(pa, pb, op);
            failures += ok ? 0 : 1;
            const double dev = std::fabs(mine - ref) / std::max(1.0, ref);
            worst = std::max(worst, dev);
            EXPECT_TRUE(ok) << "operation " << op << " of case " << row;
            // The fine chords cut off about 1e-7 of the area.
            EXPECT_LT(dev, 1e-5) << "operation " << op << " of case " << row << ": " << mine << " against " << ref;
        }
    }
    std::printf("  300 operations with arcs, %d failed, largest relative deviation %.2e\n", failures, worst);
}

}  // namespace
