// The short table of a result document for the terminal: per member and result table the governing
// utilisation with its place and check (combination), then every Fehler of the run.
#pragma once

#include <string>

// The table in the document's own encoding (ISO-8859-1), one line per row, ending in a line break.
std::string Ergebnisuebersicht(const std::string& ergebnis);
