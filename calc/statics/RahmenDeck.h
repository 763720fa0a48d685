// The analysis deck of the frame statics: "base.dat" of a state, the load
// sections of one solver run, and "output.dat" read back into the result records.
#pragma once

#include "calc/statics/RahmenModell.h"

#include <stdexcept>
#include <string>
#include <string_view>

// "output.dat" that cannot be read as the six blocks; the text says why.
struct AusgabeFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string BasisText(const RahmenModell& m, int zustand);

// The load sections of one run ("*loads" ... up to "*enddata") and the number of loads written.
struct Lastdeck {
    std::string text;
    int anzahl = 0;
};
Lastdeck WriteLasten(RahmenModell& m, std::size_t stab, std::size_t last, bool linie, bool reduziert, int zustand,
                     int spalte);

// Throws SEH_TYPE code 1 for a force, code 2 for a displacement that is not
// finite, AusgabeFehler for a file that lacks lines or numbers.
void ReadOutput(RahmenModell& m, std::string_view text, int zustand, int spalte, bool reduziert);
