// Arbitrary outlines (self-crossing, degenerate, with arcs) through the region operations
// and the section values: answers or a reported failure, never a crash. Nearly coincident
// pairs (a polygon or a filleted rectangle and its copy moved by 1e-12 to 1e-6, below and
// above the snapping tolerance, or turned by 1e-12 to 1e-5 about a point, either also
// stored with "%.8f") are compared with GEOS: a wrong area or an invalid outline answered
// with true is a fault.

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dRegion.h"
#include "geometry/B2dTolerance.h"

#include "geometry/tests/GeosBridge.h"
#include "geometry/tests/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads small signed grid coordinates so that shared corners and edges are common.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) { }

    bool Empty() const { return pos_ >= size_; }
    int Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    double Coordinate() { return static_cast<double>(static_cast<std::int8_t>(Byte())) / 4.0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One contour: a byte gives the corner count and which edges bulge into arcs.
B2dContour ReadContour(Reader& in)
{
    const int head = in.Byte();
    const int corners = 1 + head % 12;
    B2dPoint pts[12];
    for (int i = 0; i < corners; ++i)
        pts[i] = {in.Coordinate(), in.Coordinate()};
    B2dContour c;
    for (int i = 0; i < corners; ++i) {
        const B2dPoint a = pts[i], b = pts[(i + 1) % corners];
        const int bulge = in.Byte();
        if (bulge % 4 == 0) {
            auto arc = std::make_unique<B2dArc>();
            const B2dPoint mid = (a + b) / 2.0 + B2dUnitNormal(b - a) * ((bulge / 4 - 32) / 16.0);
            if (arc->SetThroughPoints(a, mid, b) == 0) {
                c.Add(std::move(arc));
                continue;
            }
        }
        c.Add(std::make_unique<B2dLine>(a, b));
    }
    return c;
}

B2dRegion ReadRegion(Reader& in)
{
    B2dRegion r;
    const int count = in.Byte() % 3;
    for (int k = 0; k <= count && !in.Empty(); ++k)
        r.AddContour(ReadContour(in));
    return r;
}

using Ring = std::vector<B2dPoint>;

B2dContour Polygon(const Ring& ring)
{
    B2dContour c;
    for (std::size_t i = 0; i < ring.size(); ++i)
        c.Add(std::make_unique<B2dLine>(ring[i], ring[(i + 1) % ring.size()]));
    return c;
}

// A polygon from the input and its nearly coincident copy, through one operation.
void NearlyCoincident(Reader& in)
{
    const int corners = 3 + in.Byte() % 10;
    Ring ring;
    for (int i = 0; i < corners; ++i)
        ring.push_back({in.Coordinate() * 7.3, in.Coordinate() * 7.3});
    const int family = in.Byte(), op = in.Byte() % 3;
    const double offset = std::pow(10.0, -6 - family % 7), phi = in.Byte() * 0.0245;
    // Turned copies: by 1e-5 to 1e-12 about a corner or a point near the polygon.
    const bool turned = family / 14 % 2 != 0;
    const double angle = std::pow(10.0, -5 - family % 8) * (phi < 3.0 ? 1.0 : -1.0);
    B2dPoint centre {0, 0};
    if (turned) {
        centre = ring[static_cast<std::size_t>(in.Byte() % corners)];
        const B2dPoint off {in.Coordinate(), in.Coordinate()};
        if (in.Byte() % 2)
            centre = centre + off * 7.3;
    }
    const bool stored = family / 7 % 2 != 0;
    const B2dPoint shift = B2dPoint {std::cos(phi), std::sin(phi)} * offset;
    B2dRegion a, b, r;
    // Filleted operands: the rectangle around the polygon with rounded corners, its copy
    // moved or turned as a whole, stored: with its ends rounded and its arcs through them.
    const int fillet = in.Byte();
    const bool filleted = fillet % 2 != 0;
    if (filleted) {
        B2dPoint lo = ring[0], hi = ring[0];
        for (B2dPoint p : ring) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const double w = hi.x - lo.x, h = hi.y - lo.y;
        if (!(w > 0.0 && h > 0.0))
            return;
        const B2dContour ca = shapes::RoundedRect(lo.x, lo.y, w, h, fillet / 256.0 * std::min(w, h));
        B2dMatrix move;
        if (turned)
            move = shapes::TurnAbout(centre, angle);
        else
            move.SetTranslation(shift.x, shift.y);
        B2dContour cb = ca;
        cb.Transform(move);
        a.AddContour(ca);
        b.AddContour(stored ? shapes::StoredContour(cb) : cb);
    } else {
        const double c = std::cos(angle), s = std::sin(angle);
        Ring moved;
        for (B2dPoint p : ring) {
            const B2dPoint d = p - centre;
            const B2dPoint q = turned ? centre + B2dPoint {d.x * c - d.y * s, d.x * s + d.y * c} : p + shift;
            moved.push_back(stored ? shapes::Stored(q) : q);
        }
        a.AddContour(Polygon(ring));
        b.AddContour(Polygon(moved));
    }
    if (a.contours[0].Orientation() != 1)
        return;
    const geos_reference::Geos geos;
    GEOSGeometry* ga = geos.MakeRegion(a);
    GEOSGeometry* gb = geos.MakeRegion(b);
    if (geos.Valid(ga) && geos.Valid(gb)) {
        const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
        if (ok) {
            if (op == 2)
                r.Reverse();
            GEOSGeometry* ref = geos.Operation(ga, gb, op);
            const double want = geos.AreaOf(ref);
            // Snapping moves each boundary by the tolerance in each of a few rounds.
            // GEOS sees arcs as fine chords, which cut off up to about 4e-7 of a filleted area.
            const double chords = filleted ? 1e-6 : 1e-9;
            const double slack = 4.0 * a.contours[0].Length() * B2dTol::snap + chords * std::max(1.0, want);
            std::string why;
            if (std::fabs(r.Area() - want) > slack || !geos.Valid(r, why))
                __builtin_trap();
            geos.Destroy(ref);
        }
    }
    geos.Destroy(ga);
    geos.Destroy(gb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in(data, size);
    if (size > 0 && data[0] == 0xA5) {
        in.Byte();
        NearlyCoincident(in);
        return 0;
    }
    B2dRegion a = ReadRegion(in), b = ReadRegion(in), r;
    const int op = in.Byte() % 3;
    const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
    if (!ok && r.Count() != 0)
        __builtin_trap();  // a failure must not hand back a partial result
    (void)r.SectionValues();
    B2dIntersectionList list;
    if (!a.contours.empty() && !b.contours.empty() && !b.contours[0].segments.empty())
        a.Intersections(*b.contours[0].segments[0], list);
    return 0;
}
