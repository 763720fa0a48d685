// The reinforcement arrangement read from a component document; Bewehrungsanordnung::ToXML writes it.
#pragma once

#include "calc/reinforcement/Bewehrung.h"

#include <string>
#include <vector>

class CMarkupSTL;

// One item per Bewehrung child of /mavrost/Bewehrungsanordnung, in document
// order; a document without that branch adds nothing. An item that cannot be
// read (an empty leg) is left out; the answer holds the text of a Fehler naming it.
std::vector<std::string> BewehrungsanordnungFromXML(CMarkupSTL& doc, Bewehrungsanordnung& anordnung);
