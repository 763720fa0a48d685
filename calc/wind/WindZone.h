// A wind zone with its polygon and up to four value sets, and a resultant wind force.
#pragma once

#include "calc/wind/Geos.h"

#include <string>
#include <vector>

namespace wind {

struct ZoneValue {
    std::string Bezeichnung;
    double Wert = 0;
    std::string Anstroemrichtung;
    double Neigung = 0;
    std::string id;
};

struct WindZone {
    std::string Name;
    std::string Text;
    ZoneValue Bereich1, Bereich2, Bereich3, Bereich4;
    Geometrie Polygon;  // a Polygon or MultiPolygon, possibly empty, or none
    std::string Lage;
    std::string Kriterium;
    int Hoehe = 0;
    int Streifen = 0;

    // A copy with every value and no polygon.
    WindZone OhnePolygon() const
    {
        return {Name, Text, Bereich1, Bereich2, Bereich3, Bereich4, {}, Lage, Kriterium, Hoehe, Streifen};
    }
};
using Zonenliste = std::vector<WindZone>;

struct WindForce {
    std::string Name;
    std::string Bezeichnung;
    std::string Dir;
    int Lastfall = 0;
    double Fx = 0, Fy = 0, Fz = 0;
    double Px = 0, Py = 0, Pz = 0;
};

}  // namespace wind
