// The kinds of slab, column and perimeter that steer the national punching method.
#pragma once

#include "calc/punching/DstDaten.h"

#include <cstring>

namespace dstart {

// "Platte" and "Fundamentplatte" use the slab perimeters.
inline bool Plattenumfang(const DstDaten& r)
{
    return r.Art == "Platte" || r.Art == "Fundamentplatte";
}
// Point and strip foundations use the foundation perimeters and position codes.
inline bool Einzelfundament(const DstDaten& r)
{
    return r.Art == "Punktfundament" || r.Art == "Streifenfundament";
}
// The soil under the perimeter carries part of the load.
inline bool Bodenpressung(const DstDaten& r)
{
    return r.Art == "Punktfundament" || r.Art == "Fundamentplatte";
}
inline bool Fundament(const DstDaten& r)
{
    return Bodenpressung(r) || r.Art == "Streifenfundament";
}
inline bool Leichtbeton(const DstDaten& r)
{
    const char* klasse = r.Betonklasse;
    return klasse[0] == 'L';
}
inline bool Rund(const DstDaten& r)
{
    return r.Stuetzenform == "Rund";
}
inline bool Konzentriert(const DstDaten& r)
{
    return r.Lastart != "keinekonzLast";
}
// A foundation perimeter split into separate pieces by two opposite edges.
inline bool Stueckweise(const char* typ)
{
    for (const char* t : {"Rand_O_U", "Rand_O", "Rand_U", "Rand_L_R", "Rand_L", "Rand_R"})
        if (std::strcmp(typ, t) == 0)
            return true;
    return false;
}

}  // namespace dstart
