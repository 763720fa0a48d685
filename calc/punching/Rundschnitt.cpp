#include "calc/punching/Rundschnitt.h"

namespace B1992 {

namespace {
    // The flags of an empty perimeter contour: those the contour operations give
    // an extracted part.
    constexpr int KonturFlags = 2;
}  // namespace

Rundschnitt::Rundschnitt()
{
    for (B2dContour* k : {&Gesamt, &Wirksam, &Unwirksam, &Schatten})
        k->flags = KonturFlags;
}

}  // namespace B1992
