// One calculation job of the command line: the job's thread procedure runs
// on a worker thread of its own, with no queue or start timer to wait for.
#pragma once

#include <string>

class c_cefBrowser;

// The result document of a job and whether it carries a Fehler, as the run found it.
struct Rechenantwort {
    std::string Dokument;
    bool HatFehler = false;
};

Rechenantwort Einzelrechnung(const std::string& jobText, c_cefBrowser& browser);
