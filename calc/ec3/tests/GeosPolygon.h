// A closed outline contour of straight segments as a GEOS polygon: the peer of the effective-section benchmarks.
#pragma once

#include "geometry/B2dContour.h"

#include <geos_c.h>

#include <vector>

// The caller owns the polygon.
inline GEOSGeometry* GeosPolygon(GEOSContextHandle_t h, const B2dContour& c)
{
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(c.Count() + 1), 2);
    for (int i = 0; i <= c.Count(); ++i) {
        const B2dPoint p = c[i % c.Count()].StartPoint();
        GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned>(i), p.x, p.y);
    }
    return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0);
}

// The area left of the outline after the parts are cut from a copy of it one by one, in their order.
inline double GeosRestflaeche(GEOSContextHandle_t h, const GEOSGeometry* umriss,
                              const std::vector<GEOSGeometry*>& teile)
{
    GEOSGeometry* r = GEOSGeom_clone_r(h, umriss);
    for (const GEOSGeometry* t : teile) {
        GEOSGeometry* rest = GEOSDifference_r(h, r, t);
        GEOSGeom_destroy_r(h, r);
        r = rest;
    }
    double flaeche = 0;
    GEOSArea_r(h, r, &flaeche);
    GEOSGeom_destroy_r(h, r);
    return flaeche;
}

// Releases the parts, the outline and the context.
inline void GeosFreigeben(GEOSContextHandle_t h, GEOSGeometry* umriss, const std::vector<GEOSGeometry*>& teile)
{
    for (GEOSGeometry* t : teile)
        GEOSGeom_destroy_r(h, t);
    GEOSGeom_destroy_r(h, umriss);
    GEOS_finish_r(h);
}
