// The summary of a result document for the terminal: per member and result table the governing
// utilisation with its check, place and combination, failing rows marked; then the reinforcement a
// search chose and every Fehler of the run.
#pragma once

#include <string>

struct Ergebnisstand;

struct Uebersichtsart {
    bool alle = false;  // every table of every place, not only the governing one
    bool suche = false;  // the run was a search: its chosen reinforcement follows the table
};

// In the document's own encoding (ISO-8859-1), one line per row, ending in a line break.
std::string Ergebnisuebersicht(const Ergebnisstand& stand, Uebersichtsart art = {});
