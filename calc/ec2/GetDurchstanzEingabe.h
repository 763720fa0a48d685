// The punching readers: the slab and column geometry, concrete, flexural and shear reinforcement of a
// punching zone, and the forces of the older punching method, into the member record's first punching row.
#pragma once

#include "kernel/text.h"

class ErgebnisCache;
class XMLParser;
struct EC2Verzeichnis;

namespace B1992 {
class Adapter;
}

// What the walk element at pass adds; the navigator stays on the element.
void GetDurchstanzEingabe(XMLParser& input, XMLParser& pass, EC2Verzeichnis& v, B1992::Adapter& a);

// The forces, soil pressure and eccentricities of the older method (direction "1" only).
void GetDstSchnittgroessenAlt(XMLParser& input, XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a,
                              const Ttext& typ);

// One bar at the navigator (an `Eisen`) of that direction; outputs not found stay as given.
struct EisenWerte {
    double ds = 0;
    double Asv = 0;
    double Neigung = 0;
    double Abstand = 0;
    Ttext Name;
};
void GetEisenWerte(XMLParser& doc, const char* dir, EisenWerte& w);
