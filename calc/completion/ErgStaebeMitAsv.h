// Members completed with their reinforcement ("Bewehrung"): every check position gets the
// bars that cross the member's section there.
#pragma once

#include "kernel/text.h"

#include <string>

class ArbeitsXML;
class XMLParser;

// Inserts the Bewehrungen blocks into every Pos of /mavrost/Stäbe; answers "" or the
// Fehler of a block with more bar sections than the checks take.
Ttext ErgaenzeStaebeMitAsv(ArbeitsXML& pass, XMLParser& ablauf);
// Removes from a text of Bewehrungen blocks every Bewehrung whose first Eisen has that Name.
void EntferneBewehrung(std::string& bloecke, const char* name);
