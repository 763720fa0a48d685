// The fixed table of completion operations, one row per Typ of an Ergänzung element.
#pragma once

#include "calc/completion/ErgaenzungsLauf.h"

#include <span>

// Answers the text that goes into the completion text ("" where the
// operation's text is not passed on).
using ErgaenzungsOperation = Ttext (*)(Ergaenzung& e);

struct ErgaenzungsZeile {
    const char* Typ;
    ErgaenzungsOperation Ausfuehren;
};

// The rows in the order of the tests; a Typ is compared byte for byte.
std::span<const ErgaenzungsZeile> Ergaenzungstabelle();

// The row of the Typ, null for a Typ that names none (the empty one included).
const ErgaenzungsZeile* ErgaenzungsZeileZu(const char* typ);
