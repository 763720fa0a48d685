// Reading and rewriting the reinforcement arrangement of the working document, as the
// reinforcement pages' completion steps do.
#pragma once

#include <string>

class ArbeitsXML;
class XMLParser;
struct Bewehrungsanordnung;
class Bewehrung;
struct BewAuswahl;

// /mavrost/Bewehrungsanordnung is removed and the arrangement's element appended to /mavrost.
void ErsetzeAnordnung(ArbeitsXML& pass, const Bewehrungsanordnung& anordnung);
// The data of the Name child of the request element the navigator stands on; false without one.
bool AnfrageName(XMLParser anfrage, std::string& name);
// The engine takes the shift factors of the item's first layout and the reference point of
// its member section.
void Referenzpunkt(BewAuswahl& auswahl, ArbeitsXML& pass, const Bewehrung& item);
