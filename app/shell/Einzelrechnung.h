// One calculation job of the command line: the job's thread procedure runs
// on a worker thread of its own, with no queue or start timer to wait for.
#pragma once

#include <string>

class c_cefBrowser;

std::string Einzelrechnung(const std::string& jobText, c_cefBrowser& browser);

// Whether a result document carries a Fehler.
bool HatFehler(const std::string& ergebnis);
