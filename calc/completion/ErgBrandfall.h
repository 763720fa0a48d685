// Fire temperatures of the section states and reduced material values of the
// fire states ("Brandfall") for steel, stainless steel and aluminium.
#pragma once

#include "kernel/text.h"

class ArbeitsXML;
class XMLParser;
namespace platform {
struct DatenDatei;
}

// The steel fire table is the program's data file "Tabelle Brandfall EC3.xml".
Ttext ErgaenzeBrandfall(ArbeitsXML& arbeit);
// The same with the steel table from this file (or its error); the answer
// holds a Fehler for each state or material that could not be completed.
Ttext ErgaenzeBrandfallTabelle(XMLParser& doc, const platform::DatenDatei& stahlTabelle);
