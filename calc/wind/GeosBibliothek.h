// The GEOS C functions the wrappers call, loaded from the library on first use: a run without a wind
// evaluation pays nothing for loading and relocating GEOS.
#pragma once

#include "platform/Bibliothek.h"

#include <geos_c.h>

namespace wind {

// Every GEOS C function the wrappers call, named once for the table and for its look-up.
#define WIND_GEOS_FUNKTIONEN(X)                                                                                        \
    X(GEOS_init_r)                                                                                                     \
    X(GEOS_finish_r)                                                                                                   \
    X(GEOSContext_setErrorMessageHandler_r)                                                                            \
    X(GEOSArea_r)                                                                                                      \
    X(GEOSContains_r)                                                                                                  \
    X(GEOSCoordSeq_copyFromBuffer_r)                                                                                   \
    X(GEOSCoordSeq_copyToBuffer_r)                                                                                     \
    X(GEOSCoordSeq_getSize_r)                                                                                          \
    X(GEOSDifference_r)                                                                                                \
    X(GEOSDifferencePrec_r)                                                                                            \
    X(GEOSGeomGetX_r)                                                                                                  \
    X(GEOSGeomGetY_r)                                                                                                  \
    X(GEOSGeomTypeId_r)                                                                                                \
    X(GEOSGeom_clone_r)                                                                                                \
    X(GEOSGeom_createCollection_r)                                                                                     \
    X(GEOSGeom_createEmptyCollection_r)                                                                                \
    X(GEOSGeom_createLinearRing_r)                                                                                     \
    X(GEOSGeom_createPolygon_r)                                                                                        \
    X(GEOSGeom_destroy_r)                                                                                              \
    X(GEOSGeom_getCoordSeq_r)                                                                                          \
    X(GEOSGeom_getExtent_r)                                                                                            \
    X(GEOSGetCentroid_r)                                                                                               \
    X(GEOSGetExteriorRing_r)                                                                                           \
    X(GEOSGetGeometryN_r)                                                                                              \
    X(GEOSGetInteriorRingN_r)                                                                                          \
    X(GEOSGetNumGeometries_r)                                                                                          \
    X(GEOSGetNumInteriorRings_r)                                                                                       \
    X(GEOSIntersection_r)                                                                                              \
    X(GEOSIntersects_r)                                                                                                \
    X(GEOSUnaryUnion_r)                                                                                                \
    X(GEOSUnaryUnionPrec_r)                                                                                            \
    X(GEOSUnion_r)                                                                                                     \
    X(GEOSUnionPrec_r)                                                                                                 \
    X(GEOSisEmpty_r)                                                                                                   \
    X(GEOSisValid_r)

// Each entry has the type geos_c.h declares for the function of its name.
struct GeosFunktionen {
    static constexpr const char* kWer = "GEOS";
    BIBLIOTHEK_TABELLE(WIND_GEOS_FUNKTIONEN)
};

// The table of the GEOS library of the build, loaded on the first call, by the first caller of any thread.
const GeosFunktionen& GeosGeladen();

}  // namespace wind
