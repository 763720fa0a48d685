// Areas and validity of intersections, unions and differences of random polygons against GEOS.

#include "GeosBridge.h"
#include "Shapes.h"

#include "geometry/B2dMatrix.h"
#include "geometry/B2dTolerance.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>

namespace {

using namespace geos_reference;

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

// slack: the area the snapping of nearly coincident boundaries may move (0 elsewhere);
// mayRefuse: an answer false is allowed (a wrong answer true never is).
void Compare(const Geos& geos, const Polygon& pa, const Polygon& pb, Totals& totals, int row, double slack = 0,
             bool mayRefuse = false)
{
    static const char* const names[] = {"intersection", "union", "difference"};
    B2dRegion a = ToRegion(pa), b = ToRegion(pb);
    for (int op = 0; op < 3; ++op) {
        B2dRegion r;
        const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
        if (op == 2)
            r.Reverse();
        const double mine = r.Area();
        const double ref = geos.Area(pa, pb, op);
        const double dev = std::fabs(mine - ref) / std::max(1.0, ref);
        ++totals.cases;
        if (!ok)
            ++totals.failures;
        if (!ok && mayRefuse)
            continue;
        totals.worst = std::max(totals.worst, dev);
        EXPECT_TRUE(ok) << names[op] << " of case " << row;
        EXPECT_LT(std::fabs(mine - ref), 1e-9 * std::max(1.0, ref) + slack)
            << names[op] << " of case " << row << ": " << mine << " against GEOS " << ref;
        std::string why;
        EXPECT_TRUE(geos.Valid(r, why)) << names[op] << " of case " << row << ": " << why;
        // The same area in the same place.
        EXPECT_LT(geos.Mismatch(r, pa, pb, op), 1e-9 * std::max(1.0, ref) + slack) << names[op] << " of case " << row;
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

Polygon Moved(const Polygon& p, B2dPoint d, bool stored)
{
    auto move = [&](const Ring& ring) {
        Ring out;
        for (B2dPoint q : ring)
            out.push_back(stored ? shapes::Stored(q + d) : q + d);
        return out;
    };
    Polygon m {move(p.outer), {}};
    for (const auto& h : p.holes)
        m.holes.push_back(move(h));
    return m;
}

double Perimeter(const Polygon& p)
{
    double l = 0;
    auto add = [&](const Ring& r) {
        for (std::size_t i = 0; i < r.size(); ++i)
            l += B2dDistance(r[i], r[(i + 1) % r.size()]);
    };
    add(p.outer);
    for (const auto& h : p.holes)
        add(h);
    return l;
}

Polygon Scaled(const Polygon& p, double f)
{
    Polygon s;
    for (B2dPoint q : p.outer)
        s.outer.push_back(q * f);
    for (const auto& h : p.holes) {
        s.holes.emplace_back();
        for (B2dPoint q : h)
            s.holes.back().push_back(q * f);
    }
    return s;
}

// Pairs of outlines whose edges run nearly on each other: a square, a turned rectangle, a
// star and a large star (edges of a few metres, so that a shift whose corners stay farther
// apart than the snapping tolerance brings them nearer than it to the other's edges) and
// its copy shifted by 1e-12 to 1e-6 (along an axis, diagonally or in any direction), or
// stored with "%.8f". Snapping may move each boundary by the snapping tolerance in each
// of a few rounds, so the areas may differ by a few times that times the perimeters.
TEST(GeosComparison, NearlyCoincidentOutlines)
{
    Geos geos;
    std::mt19937 rng(16);
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi), pos(-50, 50);
    Totals totals;
    for (int row = 0; row < 560; ++row) {
        const double offset = std::pow(10.0, -6 - row % 7);
        const int shape = row / 7 % 4, motion = row / 28 % 4;
        Polygon a;
        if (shape == 0)
            a.outer = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        else if (shape == 1) {
            const double phi = turn(rng);
            const B2dPoint c {pos(rng), pos(rng)}, u {std::cos(phi), std::sin(phi)}, v {-u.y, u.x};
            a.outer = {c, c + u * 12.5, c + u * 12.5 + v * 7.25, c + v * 7.25};
        } else
            a = shape == 2 ? RandomStar(rng) : Scaled(RandomStar(rng), 20);
        const double phi = turn(rng);
        const B2dPoint d = motion == 0 ? B2dPoint {offset, 0}
            : motion == 1              ? B2dPoint {offset, offset}
                                       : B2dPoint {std::cos(phi), std::sin(phi)} * offset;
        const Polygon b = Moved(a, d, motion == 3);
        Compare(geos, a, b, totals, row + 3000, 2 * B2dTol::snap * (Perimeter(a) + Perimeter(b)));
    }
    std::printf("  %d operations on nearly coincident outlines, %d failed, largest relative deviation %.2e\n",
                totals.cases, totals.failures, totals.worst);
}

// Long edges moved by more than the snapping tolerance but less than it across: one round
// of snapping leaves spikes and short pieces at the corners. The triangle the fuzzer found
// (its intersection came out empty, its union failed) and a pentagon whose snapped corner
// gained a piece of 8e-8, both shifted and stored with "%.8f".
TEST(GeosComparison, LongEdgesShiftedBeyondTheSnappingTolerance)
{
    Geos geos;
    Totals totals;
    const Polygon triangle {{{129.575, 7.3}, {-206.225, 27.375}, {0, 0}}, {}};
    const Polygon pentagon {{{234.47443781984958, 84.009461077739502},
                             {112.57755794242125, 105.46502401428884},
                             {2.4878357503663722, -178.75447457782306},
                             {95.108293065468843, -289.78671840547537},
                             {212.68413397448361, -77.114781550389054}},
                            {}};
    const struct {
        Polygon a;
        B2dPoint shift;
    } cases[] = {
        {triangle, {1e-7, 0}},       {triangle, {0, -3e-7}},    {triangle, {-5e-8, 5e-8}},
        {pentagon, {4e-8, -7.7e-8}}, {pentagon, {-2e-7, 1e-8}},
    };
    int row = 4000;
    for (const auto& c : cases) {
        const Polygon b = Moved(c.a, c.shift, true);
        Compare(geos, c.a, b, totals, row++, 2 * B2dTol::snap * (Perimeter(c.a) + Perimeter(b)));
    }
}

Polygon Turned(const Polygon& p, B2dPoint c, double phi)
{
    auto turn = [&](const Ring& ring) {
        Ring out;
        for (B2dPoint q : ring) {
            const B2dPoint d = q - c;
            out.push_back(
                c + B2dPoint {d.x * std::cos(phi) - d.y * std::sin(phi), d.x * std::sin(phi) + d.y * std::cos(phi)});
        }
        return out;
    };
    Polygon t {turn(p.outer), {}};
    for (const auto& h : p.holes)
        t.holes.push_back(turn(h));
    return t;
}

// Copies turned by 1e-11 to 1e-7: long edges cross their originals at that angle, where
// rounding moves the crossing along them by far more than the point tolerance. The
// crossing becomes a vertex of both.
TEST(GeosComparison, TurnedCopiesCrossAtSmallAngles)
{
    Geos geos;
    std::mt19937 rng(21);
    Totals totals;
    const Polygon strip {{{0, 0}, {300, 0}, {300, 10}, {0, 10}}, {}};
    for (int row = 0; row < 150; ++row) {
        const double angle = std::pow(10.0, -7 - row % 5);
        const int shape = row / 5 % 3;
        Polygon a = shape == 0 ? strip : Scaled(RandomStar(rng), 20);
        const B2dPoint centre = shape == 0 ? B2dPoint {150, 5} : shape == 1 ? a.outer[0] : a.outer[0] * 0.5;
        const Polygon b = Turned(a, centre, angle);
        Compare(geos, a, b, totals, row + 4200, 2 * B2dTol::snap * (Perimeter(a) + Perimeter(b)));
    }
    std::printf("  %d operations on turned copies, largest relative deviation %.2e\n", totals.cases, totals.worst);
}

// Turned copies whose edges end on a shared corner (the turning point, or a corner snapped
// onto the other's edge) and part there at the small angle: their meeting is that corner,
// and a flat crossing of two such edges is no new vertex. Computed from the lines instead,
// the meeting moved along them by the rounding over the angle: a wrong sliver answered
// true, a hole outside its shell, a negative difference, or snapping that never settled.
TEST(GeosComparison, TurnedCopiesPartingAtSharedCorners)
{
    Geos geos;
    Totals totals;
    const Ring rectangle {{6.0529984632219609, 17.172978301663207},
                          {-10.059817297949149, 122.67858400232116},
                          {-61.809508737486254, 114.77537129314551},
                          {-45.696692976315148, 9.2697655924875555}};
    const Ring tilted {{-27.223179013076127, -40.358946318406531},
                       {44.497782281950201, 107.3844019820034},
                       {-1.5365362656981247, 129.73143565072414},
                       {-73.25749756072446, -18.01191264968578}};
    const Ring flat {{-44.362400771649412, -1.0263966996154679},
                     {93.171093228848093, 80.217474215784364},
                     {85.639457302339821, 92.967386213342948},
                     {-51.894036698157684, 11.723515297943111}};
    const Ring triangle {{-31.35171402435839, -28.121407040182671},
                         {-39.960807739985512, -42.016489034076024},
                         {8.2397002038106706, 12.474607228612022}};
    const Ring star {{145.17478620125223, 318.56547655817656},  {100.87765272605193, 305.40911065983926},
                     {152.13088591823495, 370.91721620196051},  {67.35474449912509, 377.41511867830889},
                     {12.503773187794685, 369.21743259517206},  {-54.707828371089668, 387.62538557239418},
                     {-150.18914811381114, 199.51410987379475}, {-38.958863699642741, 168.63073701790483},
                     {156.0778622542507, 129.50360346852142},   {125.1125712388761, 239.2913464689963}};
    const struct {
        const char* name;
        Ring ring;
        B2dPoint centre;
        double angle;
        bool stored;
    } cases[] = {
        {"rectangle about its corner", rectangle, rectangle[0], 4.3125839464252352e-07, false},
        {"rectangle about a point off it",
         tilted,
         {-11.730673212730331, -30.51027747141385},
         3.7455805475750106e-08,
         false},
        {"rectangle about an edge's middle, stored",
         flat,
         {24.404346228599341, 39.595538758084444},
         3.1923490242834332e-08,
         true},
        {"triangle about a point far off",
         triangle,
         {-49.692406093357185, 49.179591388847541},
         3.0622304416429097e-09,
         false},
        {"star about a point far off", star, {-18.669445111489853, -13.681488570862101}, 1.1042677318614897e-09, false},
    };
    int row = 4400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Polygon a {c.ring, {}};
        const Polygon b = Moved(Turned(a, c.centre, c.angle), {0, 0}, c.stored);
        Compare(geos, a, b, totals, row++, 2 * B2dTol::snap * (Perimeter(a) + Perimeter(b)));
    }
}

// A corner repeated (pieces of no length, as the fuzzer writes them) on an edge the shifted
// copy runs along: the rays at that corner are those of its longer neighbours, else the
// intersection took the outer of two nearly coincident edges.
TEST(GeosComparison, RepeatedCornersTakeTheirNeighboursDirections)
{
    Geos geos;
    Totals totals;
    int row = 4100;
    for (int repeats : {1, 2, 8}) {
        Polygon a {{{-1.825, -80.3}, {211.7, 169.725}, {-10.95, 29.2}, {-1.825, 0}}, {}};
        a.outer.insert(a.outer.end(), static_cast<std::size_t>(repeats), B2dPoint {0, 0});
        const Polygon b = Moved(a, {1e-6, 0}, false);
        Compare(geos, a, b, totals, row++, 2 * B2dTol::snap * (Perimeter(a) + Perimeter(b)));
    }
}

// A spike out along y = x + 73 and back a few units of rounding beside itself (valid for
// GEOS), the copy shifted: the intersection was answered as empty.
TEST(GeosComparison, SpikesReturningBesideThemselves)
{
    Geos geos;
    Totals totals;
    int row = 4200;
    const Ring ring {{105.85, 0}, {-73, 0}, {0, 73}, {-74.825, -1.825}};
    // Each vertex first: the spike also lies across the contour's start.
    for (std::size_t first = 0; first < ring.size(); ++first) {
        Polygon a;
        for (std::size_t i = 0; i < ring.size(); ++i)
            a.outer.push_back(ring[(first + i) % ring.size()]);
        for (B2dPoint shift : {B2dPoint {1e-6, 0}, B2dPoint {0, 1e-6}, B2dPoint {1e-9, 0}, B2dPoint {3e-7, -2e-7},
                             B2dPoint {std::cos(0.196), std::sin(0.196)} * 1e-6}) {
            const Polygon b = Moved(a, shift, false);
            Compare(geos, a, b, totals, row++, 2 * B2dTol::snap * (Perimeter(a) + Perimeter(b)));
        }
    }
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

// Filleted rectangles and their copies shifted by less than the snapping tolerance (found
// by a probe against GEOS): the arc ends are snapped with the straight ends, else the
// intersection came out empty and the union doubled.
TEST(GeosComparison, ShiftedFilletedCopies)
{
    struct Case {
        const char* name;
        double x, y, w, h, fillet;
        B2dPoint shift;
    };
    const Case cases[] = {
        {"large fillets, shift 2.2e-9",
         -18.672648691125342,
         2.4548162865736387,
         68.974604044704705,
         58.132344362280811,
         24.599018871390196,
         {2.7959411088446977e-10, 2.1661814854035082e-09}},
        {"flat bar, shift 1.5e-9",
         -49.099200439475055,
         20.904252256405115,
         79.273914334431069,
         11.175789355539878,
         3.2333454690399086,
         {1.3714766812162136e-10, -1.4939386955035348e-09}},
        {"wide, shift 6.8e-9",
         8.3959788332396386,
         7.3520979019483548,
         75.535369502925846,
         38.209678846575137,
         12.991656594849255,
         {6.5930330603705061e-09, -1.751586252316956e-09}},
        {"tall, shift 2e-9",
         -11.336746561804844,
         -23.873963273364783,
         8.9395963984335829,
         33.887499334145417,
         2.6108083454832518,
         {-1.9248948322216559e-09, -5.931720190500197e-10}},
        {"stored, large fillets",
         -18.672648691125342,
         2.4548162865736387,
         68.974604044704705,
         58.132344362280811,
         24.599018871390196,
         {1.1253433740421315e-09, 3.4263614168139611e-09}},
        {"stored, long bar",
         -40.844355959464245,
         7.0066657985038887,
         98.766792576592934,
         18.699130570171835,
         2.1842690748933316,
         {-5.3575632819047314e-10, 1.4961116789891094e-09}},
    };
    Geos geos;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const B2dContour ca = shapes::RoundedRect(c.x, c.y, c.w, c.h, c.fillet);
        B2dContour cb = ca;
        B2dMatrix shift;
        shift.SetTranslation(c.shift.x, c.shift.y);
        cb.Transform(shift);
        const Polygon pa {Sampled(ca), {}}, pb {Sampled(cb), {}};
        const double slack = 8 * B2dTol::snap * (c.w + c.h) + 1e-6 * c.w * c.h;
        for (int op = 0; op < 3; ++op) {
            B2dRegion a = shapes::Region({ca}), b = shapes::Region({cb}), r;
            const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
            EXPECT_TRUE(ok) << "operation " << op;
            const double mine = op == 2 ? -r.Area() : r.Area();
            EXPECT_NEAR(mine, geos.Area(pa, pb, op), slack) << "operation " << op;
        }
    }
}

}  // namespace

// Filleted rectangles (axis-parallel or turned) and their copies shifted by 1e-12 to 1e-6
// or turned by 1e-11 to 1e-5 about a corner or a point off them, the copy or both stored
// with "%.8f": fillets meet their copies at small angles, nearly tangent to the copies'
// edges, where a lost or invented crossing gave the whole area, none of it or a negative
// one, answered true. A refusal is allowed; a wrong area or an invalid outline never.
TEST(GeosComparison, NearlyCoincidentFilletedOutlines)
{
    Geos geos;
    std::mt19937 rng(1216);
    std::uniform_real_distribution<double> pos(-50, 50), size(5, 100), unit(0, 1);
    int cases = 0, refused = 0;
    for (int row = 0; row < 252; ++row) {
        const double magnitude = std::pow(10.0, -12 + row % 7);
        const int motion = row / 7 % 3, storage = row / 21 % 3;
        const bool turnedBase = row / 63 % 2 != 0;
        const double w = size(rng), h = size(rng), x = pos(rng), y = pos(rng);
        B2dContour ca = shapes::RoundedRect(x, y, w, h, unit(rng) * std::min(w, h) / 2);
        if (turnedBase)
            ca.Transform(shapes::TurnAbout({0, 0}, unit(rng) * 2 * std::numbers::pi));
        B2dContour cb = ca;
        B2dMatrix move;
        if (motion == 0) {
            const double phi = unit(rng) * 2 * std::numbers::pi;
            move.SetTranslation(std::cos(phi) * magnitude, std::sin(phi) * magnitude);
        } else {
            const B2dPoint centre = motion == 1 ? ca[0].StartPoint() : B2dPoint {pos(rng), pos(rng)};
            move = shapes::TurnAbout(centre, 10 * magnitude * (unit(rng) < 0.5 ? 1 : -1));
        }
        cb.Transform(move);
        if (storage >= 1)
            cb = shapes::StoredContour(cb);
        if (storage == 2)
            ca = shapes::StoredContour(ca);
        const Polygon pa {Sampled(ca), {}}, pb {Sampled(cb), {}};
        // Snapping moves each boundary by the tolerance in a few rounds; the chords cut off
        // about 1e-7 of the area.
        const double slack = 4 * B2dTol::snap * ca.Length() + 1e-6 * std::max(1.0, w * h);
        for (int op = 0; op < 3; ++op) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", operation " << op);
            B2dRegion a = shapes::Region({ca}), b = shapes::Region({cb}), r;
            const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
            ++cases;
            if (!ok) {
                ++refused;
                EXPECT_EQ(r.Count(), 0);
                continue;
            }
            if (op == 2)
                r.Reverse();
            // The areas of all three operations pin the place too (GEOS's symmetric
            // difference of the fine chords would take a minute here).
            EXPECT_NEAR(r.Area(), geos.Area(pa, pb, op), slack);
            std::string why;
            EXPECT_TRUE(geos.Valid(r, why)) << why;
        }
    }
    std::printf("  %d operations on nearly coincident filleted outlines, %d refused\n", cases, refused);
    // Nearly all are answered: a refusal is the exception where crossings do not settle
    // (copies turned about a fillet end were refused in up to a third of their rows).
    EXPECT_LT(refused, cases / 50);
}

namespace {

// The three operations on a filleted outline and its moved copy: correct and valid, or
// (where allowed) refused. Snapping moves each boundary by the tolerance in a few rounds;
// the chords cut off about 1e-7 of the area.
void CheckFilletedPair(const Geos& geos, const B2dContour& ca, const B2dContour& cb, double area, bool mayRefuse)
{
    const Polygon pa {Sampled(ca), {}}, pb {Sampled(cb), {}};
    for (int op = 0; op < 3; ++op) {
        SCOPED_TRACE(::testing::Message() << "operation " << op);
        B2dRegion a = shapes::Region({ca}), b = shapes::Region({cb}), r;
        const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
        if (!ok) {
            EXPECT_TRUE(mayRefuse);
            EXPECT_EQ(r.Count(), 0);
            continue;
        }
        if (op == 2)
            r.Reverse();
        EXPECT_NEAR(r.Area(), geos.Area(pa, pb, op), 4 * B2dTol::snap * ca.Length() + 1e-6 * area);
        std::string why;
        EXPECT_TRUE(geos.Valid(r, why)) << why;
    }
}

}  // namespace

// Filleted outlines and their moved copies found by the fuzzer, each once answered true with
// a wrong area or an invalid outline. Correct and valid, or refused.
TEST(GeosComparison, FilletedCopiesFoundByTheFuzzer)
{
    struct Row {
        const char* what;
        double x, y, w, h, r;
        bool turned;
        double dx, dy, angle;  // the shift, or the turn by angle about (dx, dy)
    };
    const double s = 235.425;
    const Row rows[] = {
        // The fillets cross their copies at 1e-9, too flat for any side test: the whole
        // square was kept twice, dropped or taken away.
        {"235 cm square, fillets of 104 cm, shifted by 1e-7", -29.2, -29.2, s, s, 113 / 256.0 * s, false,
         std::cos(2.7685) * 1e-7, std::sin(2.7685) * 1e-7, 0},
        // GEOS found the difference crossing itself at the top-left fillet junction.
        {"18.25 x 233.6 cm, fillets of 0.071 cm, turned by -1e-7 about a corner", -10.95, -226.3, 18.25, 233.6,
         18.25 / 256.0, true, 7.3, 7.3, -1e-7},
    };
    Geos geos;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const B2dContour ca = shapes::RoundedRect(row.x, row.y, row.w, row.h, row.r);
        B2dContour cb = ca;
        B2dMatrix move;
        if (row.turned)
            move = shapes::TurnAbout({row.dx, row.dy}, row.angle);
        else
            move.SetTranslation(row.dx, row.dy);
        cb.Transform(move);
        CheckFilletedPair(geos, ca, cb, row.w * row.h, true);
    }
}

// Filleted rectangles and their copies turned about the end of the first fillet (the last
// about a point off it): the corner opposite it moves along the shared tangent, so the
// copy's fillet end lies beside the original's, on its arc to the rounding, joined to it by
// a piece of a few 1e-8 (1e-9 turns) or a line entering the arc a few 1e-15 deep (1e-7
// turns). Their sides came out at random and the crossings did not alternate, or fillets
// parting at a shared end at 1e-9 (or crossing their copies at 3e-10) were taken to run on
// each other: refused. Now answered, correct and valid.
TEST(GeosComparison, FilletedCopiesTurnedByTinyAngles)
{
    const struct {
        double x, y, w, h, r, angle;
        double base = 0;  // the turn of the rectangle about the origin
        int stored = 0;  // operands stored with "%.8f": the copy, or both
        bool aboutPoint = false;  // turned about (px, py) instead
        double px = 0, py = 0;
    } rows[] = {
        {3.4253207027326127, 8.1257548935793764, 7.4222073476481665, 61.071973327694494, 2.8750540398597497, -1e-9},
        {-6.7103453053788655, 29.182632815043149, 63.101953406411766, 94.897005338278291, 14.40309854509754, -1e-8},
        {9.1274999901807234, -5.8314129808268191, 18.892760159858014, 62.249991370937835, 4.6477706112570001, -1e-7},
        // Its difference runs along the short piece both ways: arc and line cancel.
        {-27.535119224269923, 17.969925872916932, 83.504069414164306, 11.74644365249025, 4.1852436747409465, 1e-7},
        {-27.535119224269923, 17.969925872916932, 83.504069414164306, 11.74644365249025, 4.1852436747409465, -1e-6},
        // The next fillets, both snapped onto one end, part there at about 1e-9.
        {-6.9769425046953799, 17.705500921795405, 27.551037341360061, 35.64185787776568, 6.0475347609124768, 1e-9},
        // Turned: the copy's fillet end lies 1e-14 off the original's arc and the piece of
        // 7.5e-8 between them, a chord of that arc, seemed to leave it 4.6e-6 beyond its end.
        {-26.567809962421805, 12.841486482292808, 43.834696326726586, 75.142299030122871, 15.892705044108986, -1e-9,
         4.9805549275093117},
        // Both stored: the copy's fillet end lies 1e-10 off the original's arc, so the meetings
        // beside it are 1e-10 off either boundary, and so is the piece between them.
        {-44.007505210519383, -3.3772896610736041, 82.204912187994751, 85.562754533448128, 36.701379368936614, -1e-6,
         0, 2},
        {-34.264770948242152, 20.591770439798225, 9.0777627284135196, 18.648686750246775, 4.3335476309865166, -1e-6, 0,
         2},
        // Turned about a point off it, the copy stored: the fillets cross their copies in the
        // middle at 3e-10, below the contact tolerance, with the same curvature.
        {10.059651592144391, -27.712163167288953, 72.635026263937917, 78.718615235841838, 34.679397953734473, 1e-9,
         2.5906301415090942, 1, true, -3.8340132959413467, -18.999240955316647},
    };
    Geos geos;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.w << " x " << row.h << ", turned by " << row.angle);
        B2dContour ca = shapes::RoundedRect(row.x, row.y, row.w, row.h, row.r);
        ca.Transform(shapes::TurnAbout({0, 0}, row.base));
        B2dContour cb = ca;
        cb.Transform(shapes::TurnAbout(row.aboutPoint ? B2dPoint {row.px, row.py} : ca[0].StartPoint(), row.angle));
        if (row.stored >= 1)
            cb = shapes::StoredContour(cb);
        if (row.stored == 2)
            ca = shapes::StoredContour(ca);
        CheckFilletedPair(geos, ca, cb, row.w * row.h, false);
    }
}
