// The page command "addDetailstufen": the wind evaluation of the page's document.
#pragma once

#include "calc/wind/WLAuswertung.h"

#include <memory>
#include <string>

class CSyncObj;

// The request's parameters split into lists and flags; a key the command
// does not know is refused (std::invalid_argument naming it).
wind::Detailstufenanfrage LeseDetailstufenanfrage(const std::string& parameter);
struct Detailstufenergebnis {
    std::string Text;
    bool HatFehler = false;
};

// The answer to the page's document text; the text itself stays unchanged.
Detailstufenergebnis Detailstufenantwort(const wind::Detailstufenanfrage& anfrage, const std::string& seite);
// Answers the page in place of its data text; a refused request gets an
// answer whose Fehler names the key.
void SeiteDetailstufen(std::unique_ptr<CSyncObj> anfrage, const std::string& parameter);
