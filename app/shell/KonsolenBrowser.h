// The browser client of the command line: progress messages go to the
// terminal's error stream.
#pragma once

#include "app/html/c_cefBrowser.h"
#include "platform/Zeichensatz.h"

#include <cstdio>
#include <string>

class KonsolenBrowser : public c_cefBrowser {
public:
    explicit KonsolenBrowser(std::FILE* ziel) : ziel_(ziel) { }
    bool ExecuteJSArg(const char* funktion, const char* text) override;

private:
    std::FILE* ziel_;
};
