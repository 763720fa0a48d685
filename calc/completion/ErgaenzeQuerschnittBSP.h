// The cross-laminated timber sections: one derived section per source section
// and parameter set ("%s-BSP-%s"), and the member tree's references renamed to them.
#pragma once

#include "kernel/text.h"

#include <string>

class XMLParser;

// The gathered Fehler texts, "" when none.
Ttext ErgaenzeQuerschnittBSP(XMLParser& doc);

// The name without its "-BSP" suffix.
std::string BasisQuerschnitt(const std::string& name);
