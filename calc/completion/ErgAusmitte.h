// Moment companion loads of eccentric forces ("Ausmitte").
#pragma once

#include "kernel/text.h"

class ArbeitsXML;
class XMLParser;

// Adds, per Lasten element, one moment load per non-zero eccentricity of each force.
void ErgaenzeAusmitte(ArbeitsXML& arbeit, XMLParser& ablauf);
// scratch holds one load: its first Wert becomes the value (and axis, when not
// empty); the answer is the markup of the whole load.
Ttext ErzeugeMomentLast(XMLParser& scratch, double wert, const char* achse);
