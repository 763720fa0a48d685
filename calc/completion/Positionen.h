// The "Positionen" completion: the statics model of frame, plate or given-force statics written into the working
// document.
#pragma once

class XMLParser;
class ArbeitsXML;

// By the Typ of /mavrost/Statik of the run navigator: "Stab" the member
// positions, "Fem" the plate mesh nodes and its member "S1", "Schnittkraft"
// one position at 0; anything else nothing.
void addKnotenUndStaebe(ArbeitsXML& pass, XMLParser& ablauf);
