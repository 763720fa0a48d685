// The shares of the minimum reinforcement at the start and end of each reinforcement item.
#pragma once

#include <string>

class CMarkupSTL;
struct Bewehrungsanordnung;

// Sets AsMinBeginnProzent and AsMinEndeProzent of every item by its Funktion and the
// component kind; doc is the run navigator (selection data and chosen checks).
void ErgaenzeAsMinProzent(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, const std::string& bauteil);
// At a fixed end the main bars need no minimum share: with selection data, both
// shares of every item of Funktion 1 become wert.
void SetzeAsMinProzentEingespannt(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, int wert);
