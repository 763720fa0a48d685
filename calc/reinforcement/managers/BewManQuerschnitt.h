// The values of a named cross-section that the beam and slab forms measure from; lengths in cm.
#pragma once

#include "kernel/text.h"

class CMarkupSTL;

struct BewManQuerschnitt {
    // "Plattenbalken", "Überzug", "Deckensprung" or another section type; empty without one.
    Ttext Typ;
    double b = 0, h = 0, hf1 = 0, hf2 = 0, h1 = 0, h2 = 0, b1 = 0, b2 = 0;
    // Where the section's centre lies in the layout coordinates.
    double VerschiebungY = 0, VerschiebungZ = 0;
};

// The section of that name under /mavrost/Querschnitte, names compared in code; all 0 when the
// document has no such section. A value that is not a number is a BewManFehler naming it.
// The navigator is reset.
BewManQuerschnitt QuerschnittLesen(CMarkupSTL& doc, const char* name);
