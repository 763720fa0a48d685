// The socket reinforcement of one wall of a socket foundation, as the socket check reads it.
#pragma once

#include "kernel/text.h"

struct Bewehrungsanordnung;

// The block "<Bewehrungen Name = 'Köcher'>" of the bars of the socket items (Funktion 19)
// in the outer layer of the wall named by seite ("links", "rechts", "vorne", "hinten").
Ttext KoecherBewehrungen(const Bewehrungsanordnung& anordnung, const char* seite);
