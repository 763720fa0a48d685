// The EC2 member reader: what one walk level of the component document adds to the member record.
#pragma once

class XMLParser;
struct EC2Verzeichnis;

namespace B1992 {
class Adapter;
}

// Reads what the element at the navigator offers into a; values the document
// does not give stay as outer levels left them. The navigator stays on the element.
void GetNachweisEingabe(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a);

// Inside a check element: the control-perimeter settings and the bars of the EN punching check
// (slab bars of functions 24 to 27, links of 30) of its position, appended to a's reinforcement.
void GetDurchstanzBewehrungEN(XMLParser& doc, EC2Verzeichnis& v, const char* kombinationsTyp, B1992::Adapter& a);

// The camber h of the record at its position, on the arc of its span(s).
double UeberhoehungAnPosition(const B1992::Adapter& a, double h);
