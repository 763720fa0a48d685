// The GEOS C functions, looked up once in the library the build found.
#include "calc/wind/GeosBibliothek.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace wind {

GeosFunktionen GeosLaden(const char* soname)
{
    void* bibliothek = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) {
        const char* grund = dlerror();
        throw std::runtime_error(std::string("GEOS: Bibliothek ") + soname +
                                 " nicht geladen: " + (grund ? grund : "unbekannter Grund"));
    }
    GeosFunktionen f;
    const auto aufloesen = [&](auto& eintrag, const char* name) {
        eintrag = reinterpret_cast<std::remove_reference_t<decltype(eintrag)>>(dlsym(bibliothek, name));
        if (!eintrag) {
            dlclose(bibliothek);
            throw std::runtime_error(std::string("GEOS: Funktion ") + name + " fehlt in " + soname);
        }
    };
#define WIND_GEOS_AUFLOESEN(name) aufloesen(f.name, #name);
    WIND_GEOS_FUNKTIONEN(WIND_GEOS_AUFLOESEN)
#undef WIND_GEOS_AUFLOESEN
    return f;  // the library stays loaded for the table's users until the process ends
}

const GeosFunktionen& GeosGeladen()
{
    // A failed load throws out of the initialisation, so the next caller tries again.
    static const GeosFunktionen geladen = GeosLaden(WIND_GEOS_SONAME);
    return geladen;
}

}  // namespace wind
