// A closed outline contour of straight segments as a GEOS polygon: the peer of the effective-section benchmarks.
#pragma once

#include "geometry/B2dContour.h"

#include <geos_c.h>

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
