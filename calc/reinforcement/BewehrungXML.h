// The reinforcement arrangement read from a component document; Bewehrungsanordnung::ToXML writes it.
#pragma once

#include "calc/reinforcement/Bewehrung.h"

class CMarkupSTL;

// One item per Bewehrung child of /mavrost/Bewehrungsanordnung, in document
// order; a document without that branch adds nothing. An item that cannot be
// read (an empty leg) is left out; the answer holds a Fehler element naming it.
Ttext BewehrungsanordnungFromXML(CMarkupSTL& doc, Bewehrungsanordnung& anordnung);
