// The shares of the minimum reinforcement at the start and end of each reinforcement item.
#pragma once

#include <string>

class CMarkupSTL;
struct Bewehrungsanordnung;

// Sets AsMinBeginnProzent and AsMinEndeProzent of every item by its Funktion and the
// component kind; doc is the run navigator (selection data and the stages asked for),
// bauteilDok the component with its check definitions.
void ErgaenzeAsMinProzent(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, CMarkupSTL& bauteilDok,
                          const std::string& bauteil);
// At a fixed end the main bars need no minimum share: with selection data, both
// shares of every item of Funktion 1 become wert.
void SetzeAsMinProzentEingespannt(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, int wert);
