/*
 * Writes the sections, then the bodies, unprojected, as the geometry part.
 */
#include "geometry/drawing/GraGrafik3D.h"

Ttext GraGrafik3D::GeometrieXML()
{
    Ttext t(Querschnitte.ToXML());
    t.fmtcat("%s", static_cast<const char*>(Volumen.KoerperXML()));
    return t;
}
