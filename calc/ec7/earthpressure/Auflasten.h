// The concentrated and distributed loads of a retaining wall: surcharges on
// the terrain and loads on the wall and the foundation.
#pragma once

#include "kernel/text.h"

#include <cstdint>

// A line load on the terrain ("Einzellast", kind 26), or a point load or
// moment on the wall. Lengths cm, loads kN/m.
struct LinienLast {
    double x = 0;
    double y = 0;
    int32_t Art = 0;
    int32_t Veraenderlich = 0;  // 1 when Typ is not "Ständig"
    Ttext Name;
    Ttext Bezeichnung;
    Ttext Typ;
    double Anfang = 0;  // vertical value
    double Horizontal = 0;  // horizontal value; of a distributed wall load its resultant
    double Moment = 0;
    double Abstand = 0;  // from the wall face, or for a wall load its height
    int32_t Kante = 0;  // terrain edge that carries the load
};

// A strip load on the terrain ("Gleichlast", kind 25), or a distributed load
// on the wall; x, y of the inherited part are its start, the end nearer to
// the wall.
struct StreifenLast : LinienLast {
    double xEnde = 0;
    double yEnde = 0;
    double qAnfang = 0;  // "Anfang" [kN/m²]
    double qEnde = 0;  // "Ende" [kN/m²]
    double Laenge = 0;  // "Länge": width of the strip [cm]
};
