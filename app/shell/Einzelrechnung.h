// One calculation job run through a component window's calculation queue,
// with the window's message loop until the job is done.
#pragma once

#include <string>

class c_cefBrowser;

std::string Einzelrechnung(const std::string& jobText, c_cefBrowser& browser);

// Whether a result document carries a Fehler.
bool HatFehler(const std::string& ergebnis);
