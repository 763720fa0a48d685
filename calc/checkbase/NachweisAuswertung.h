// The marking after the checks: per group key and detail level the result
// table of the instance with the highest utilisation is switched on.
#pragma once

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/Teilnachweise.h"

#include <vector>

class XMLParser;

// analyse: the run is a search; reinforcement may then be fixed first and
// the evaluation kept to member "S1" at position " 0,0". The levels are read from stufen.
void AuswertungNachweise(Ergebnisliste& liste, XMLParser& pass, Detailstufenstruktur& stufen, bool analyse);

// The pre-pass of a search: marks reinforcement items of Funktion 17 or 18
// as fixed in the pass document; true keeps the evaluation to "S1"/" 0,0".
bool BewehrungFixieren(Ergebnisliste& liste, XMLParser& pass);

int MaxDetailstufe(const std::vector<Detailstufe>& stufen);
