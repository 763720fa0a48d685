// The boundary of a stage: its own buffer on cout while it runs, detached
// whatever happens, and every failure turned into a Fehler.
#pragma once

#include "calc/checkbase/Fehlerliste.h"
#include "kernel/text.h"

#include <functional>
#include <string>

// The text of the Fehler for a kernel exception code of the stage.
using SehText = std::string (*)(int code);

// What the stage wrote to cout and the Fehler reported to it, in order; a failure is the last record,
// a Fehler of its own.
Fehlerliste StufeMitFehlern(SehText sehText, const std::function<void()>& arbeit);
// The same as one text, each record a Fehler element.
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
