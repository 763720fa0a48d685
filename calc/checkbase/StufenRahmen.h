// The boundary of a stage: its own buffer on cout while it runs, detached
// whatever happens, and every failure turned into a Fehler of its text.
#pragma once

#include "kernel/text.h"

#include <functional>
#include <string>

// The Fehler text for a kernel exception code of the stage.
using SehText = std::string (*)(int code);

Ttext StufeAusfuehren(SehText sehText, const std::function<void()>& arbeit);

// Writes "<name Dauer="…"/>" to clog with the seconds since the last line.
class Stoppuhr {
public:
    Stoppuhr();
    // The seconds since the last lap; starts the next one.
    double Runde();
    void Zeile(const char* name) { Zeile(name, Runde()); }
    // Writes a line with seconds summed elsewhere.
    static void Zeile(const char* name, double sekunden);

private:
    long long start_;
};
