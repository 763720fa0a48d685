// The reinforcement arrangement read from a component document.
#pragma once

#include "calc/reinforcement/Bewehrung.h"

class CMarkupSTL;

// One item per Bewehrung child of /mavrost/Bewehrungsanordnung, in document
// order; a document without that branch adds nothing. An empty leg throws.
void BewehrungsanordnungFromXML(CMarkupSTL& doc, Bewehrungsanordnung& anordnung);
