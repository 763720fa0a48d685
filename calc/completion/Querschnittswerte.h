// The "Querschnitt" completion: section values and outlines of every section state, and the area check of the first
// section.
#pragma once

#include "kernel/text.h"

class XMLParser;

// Adds the child with the value ("%f") at the end of the state (the current
// element) when the state lacks it.
void WennFehlt(XMLParser& doc, const char* name, double wert);

// Completes every state of /mavrost/Querschnitte and /mavrost/Körper/Querschnitte
// with the values it lacks (A, I2, W2, i2, I3, W3, i3, ey, ez, alf) and its outline.
void ErgaenzeQuerschnittswerte(XMLParser& doc);
// ErgaenzeQuerschnittswerte, then "kein gültiger Querschnitt!" when the first
// section is of a type no shape knows or a state of it has no positive A.
Ttext PruefeQuerschnitte(XMLParser& doc);
