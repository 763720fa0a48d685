// The arguments of mavrost-run: what the user asked for, or why the call cannot be used.
#pragma once

#include <string>

struct Aufruf {
    enum class Art { Rechnen, Hilfe, Version, Unbrauchbar };
    Art art = Art::Unbrauchbar;
    std::string auftrag;
    std::string ergebnis;  // empty or "-": standard output
    bool alle = false;  // --summary=all
    std::string pdf;  // --pdf FILE: the printed document of the result
    std::string fehler;  // for Unbrauchbar, in UTF-8
};

Aufruf AufrufLesen(int argc, const char* const* argv);

// The usage text (UTF-8) that --help prints and a call that cannot be used gets.
std::string AufrufText();

// The program version and the data folder in use (UTF-8).
std::string VersionText();
