// GEOS as the reference of the region booleans: polygons, regions and operations through its C API.
#pragma once

#include "geometry/B2dArc.h"
#include "geometry/B2dRegion.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace geos_reference {

using Ring = std::vector<B2dPoint>;

// One polygon: the outer ring counter-clockwise, holes clockwise.
struct Polygon {
    Ring outer;
    std::vector<Ring> holes;
};

// Chords per radian of an arc: fine enough for areas to 1e-7; slivers between nearly
// coincident arcs need far finer ones before GEOS sees their chords apart.
constexpr double chordsPerRadian = 500;
constexpr double fineChordsPerRadian = 2e5;

// The points of a contour with its arcs cut into fine chords, for GEOS.
Ring Sampled(const B2dContour& c, double perRadian = chordsPerRadian)
{
    Ring ring;
    for (const auto& s : c.segments) {
        const auto* arc = dynamic_cast<const B2dArc*>(s.get());
        const int pieces = arc ? std::max(4, static_cast<int>(std::fabs(arc->sweep) * perRadian)) : 1;
        for (int k = 0; k < pieces; ++k) {
            B2dPoint p;
            s->PointAt(static_cast<double>(k) / pieces, p);
            ring.push_back(p);
        }
    }
    return ring;
}

class Geos {
public:
    // The reference's grid: its rounding moves areas by at most the perimeter times this,
    // far below the comparisons' tolerances; coordinates up to 1e4 stay exact on it.
    static constexpr double grid = 1e-11;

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
        GEOSGeometry* r = PolygonOperation(a, b, op);
        const double area = AreaOf(r);
        GEOSGeom_destroy_r(h_, r);
        return area;
    }

    // Whether GEOS finds a result region valid (the reason, when not, in `why`); where the
    // chords of its arcs cross, on far finer chords.
    bool Valid(const B2dRegion& r, std::string& why) const
    {
        GEOSGeometry* g = MakeRegion(r);
        bool ok = GEOSisValid_r(h_, g) == 1;
        if (!ok && HasArcs(r)) {
            GEOSGeom_destroy_r(h_, g);
            g = MakeRegion(r, fineChordsPerRadian);
            ok = GEOSisValid_r(h_, g) == 1;
        }
        if (!ok) {
            char* reason = GEOSisValidReason_r(h_, g);
            why = reason ? reason : "";
            GEOSFree_r(h_, reason);
        }
        GEOSGeom_destroy_r(h_, g);
        return ok;
    }

    // Area of the symmetric difference of a result region and GEOS's a op b.
    double Mismatch(const B2dRegion& r, const Polygon& a, const Polygon& b, int op) const
    {
        GEOSGeometry* mine = MakeRegion(r);
        GEOSGeometry* ref = PolygonOperation(a, b, op);
        GEOSGeometry* x = GEOSSymDifferencePrec_r(h_, mine, ref, grid);
        const double area = AreaOf(x);
        GEOSGeom_destroy_r(h_, x);
        GEOSGeom_destroy_r(h_, ref);
        GEOSGeom_destroy_r(h_, mine);
        return area;
    }

    // a op b of GEOS geometries, op 0 intersection, 1 union, 2 difference; the caller destroys it.
    // GEOS's floating overlay answers some nearly coincident triangles wrongly (their
    // intersection a single point); its snap-rounding overlay on a fine grid is robust.
    GEOSGeometry* Operation(const GEOSGeometry* a, const GEOSGeometry* b, int op) const
    {
        return op == 0 ? GEOSIntersectionPrec_r(h_, a, b, grid)
            : op == 1  ? GEOSUnionPrec_r(h_, a, b, grid)
                       : GEOSDifferencePrec_r(h_, a, b, grid);
    }

    double AreaOf(const GEOSGeometry* g) const
    {
        double area = -1;
        if (g)
            GEOSArea_r(h_, g, &area);
        return area;
    }

    bool Valid(const GEOSGeometry* g) const { return GEOSisValid_r(h_, g) == 1; }

    void Destroy(GEOSGeometry* g) const { GEOSGeom_destroy_r(h_, g); }

    // A region as GEOS polygons, arcs cut into fine chords: each counter-clockwise
    // contour a shell with the clockwise contours nested directly in it as holes.
    GEOSGeometry* MakeRegion(const B2dRegion& r, double perRadian = chordsPerRadian) const
    {
        std::vector<GEOSGeometry*> polygons;
        for (int k = 0; k < r.Count(); ++k) {
            const B2dContour& c = r.contours[static_cast<std::size_t>(k)];
            if (c.Orientation() != 1)
                continue;
            Polygon p {Sampled(c, perRadian), {}};
            for (const auto& h : r.contours)
                if (h.parent == k && h.Orientation() == -1)
                    p.holes.push_back(Sampled(h, perRadian));
            polygons.push_back(Make(p));
        }
        return GEOSGeom_createCollection_r(h_, GEOS_MULTIPOLYGON, polygons.data(),
                                           static_cast<unsigned>(polygons.size()));
    }

private:
    static bool HasArcs(const B2dRegion& r)
    {
        for (const auto& c : r.contours)
            for (const auto& s : c.segments)
                if (s->kind == B2dSegment::ArcKind)
                    return true;
        return false;
    }

    GEOSGeometry* PolygonOperation(const Polygon& a, const Polygon& b, int op) const
    {
        GEOSGeometry* ga = Make(a);
        GEOSGeometry* gb = Make(b);
        GEOSGeometry* r = Operation(ga, gb, op);
        GEOSGeom_destroy_r(h_, ga);
        GEOSGeom_destroy_r(h_, gb);
        return r;
    }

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

}  // namespace geos_reference
