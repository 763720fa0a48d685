// One calculation job run as the component window runs it: on a worker
// thread with BerechnungsThread, waiting for its message 1064.
#pragma once

#include <string>

class c_cefBrowser;

std::string Einzelrechnung(const std::string& jobText, c_cefBrowser& browser);

// Whether a result document carries a Fehler.
bool HatFehler(const std::string& ergebnis);
