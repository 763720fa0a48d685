// The cross-laminated timber sections: one derived section per source section
// and parameter set ("%s-BSP-%s"), and the member tree's references renamed to them.
#pragma once

#include "calc/completion/ErgaenzungsLauf.h"
#include "kernel/text.h"

#include <string>

class XMLParser;

// The gathered Fehler texts, "" when none; each state's values come from the service.
Ttext ErgaenzeQuerschnittBSP(XMLParser& doc, const BSPZustandsdienst& zustand);

// The name without its "-BSP" suffix.
std::string BasisQuerschnitt(const std::string& name);
