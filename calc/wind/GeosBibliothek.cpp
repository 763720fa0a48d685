// The GEOS C functions, looked up once in the library the build found.
#include "calc/wind/GeosBibliothek.h"

namespace wind {

const GeosFunktionen& GeosGeladen()
{
    return bibliothek::Geladen<GeosFunktionen>(WIND_GEOS_SONAME);
}

}  // namespace wind
