// The named reference planes of a component (/mavrost/Ebenen): local coordinate systems the
// drawings use.
#pragma once

#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <vector>

class CMarkupSTL;

struct Ebene {
    Ttext Name;
    B3dPoint Ursprung;
    B3dPoint x_Achse;
    B3dPoint y_Achse;
    B3dPoint z_Achse;
};

struct Ebenen {
    // Appends one plane per Ebene child, in document order. A child the plane lacks reads as
    // the origin, never as another axis's values.
    void FromXML(CMarkupSTL& doc);

    std::vector<Ebene> Liste;
};
