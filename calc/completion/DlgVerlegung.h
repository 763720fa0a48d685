// One layout as the reinforcement dialog sends it (/mavrost/Bewehrung/Verlegungen/Verlegung);
// layout i of the edited item takes its values from dialog layout i.
#pragma once

#include "geometry/B3dPoint.h"
#include "kernel/text.h"

struct DlgVerlegung {
    // Start and end point of the layout (cm).
    B3dPoint von;
    B3dPoint bis;
    double Abstand = 0;
    double Anzahl = 0;
    double Radius = 0;
    // Orientation angles in degrees.
    double Neigung = 0;
    double Verdrehung = 0;
    double Richtung = 0;
    // Member the layout runs along.
    Ttext Stab;
    // "mittig", "rechts", "links" or "mitteVar1".
    Ttext Ausrichtung;
};
