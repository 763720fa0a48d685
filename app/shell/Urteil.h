// The overall verdict of a run and the exit status the front end ends with.
#pragma once

#include <string>

struct Ergebnisstand;

// Exit status: fulfilled, a Fehler (or a value that cannot be judged), files or arguments unusable,
// computed but not fulfilled.
inline constexpr int kExitErfuellt = 0;
inline constexpr int kExitFehler = 1;
inline constexpr int kExitUnbrauchbar = 2;
inline constexpr int kExitNichtErfuellt = 3;

struct Urteil {
    int status = kExitErfuellt;
    std::string wort;  // "erfüllt", "nicht erfüllt", "keine Nachweise verlangt"
    std::string zeile;  // "Gesamturteil: …" with the governing value, ending in a line break
};

// hatFehler: the run found a Fehler anywhere in its result; nachweiseVerlangt: its run control asks for
// checks, so a result without any table fails.
Urteil Gesamturteil(const Ergebnisstand& stand, bool hatFehler, bool nachweiseVerlangt);
