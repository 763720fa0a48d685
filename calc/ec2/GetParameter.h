// Reading a named parameter set of the component document into the member record.
#pragma once

class XMLParser;

namespace B1992 {
class Adapter;
}

// Every set of that name, in order, over the record's values; the
// navigator's position is kept.
void GetParameter(const char* name, XMLParser& doc, B1992::Adapter& a);
