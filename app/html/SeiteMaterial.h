// The page commands "Material" and "GetAlleMatWerte": catalogue answers for the request's parameters.
#pragma once

#include "app/catalogues/Katalogdokumente.h"

#include <optional>
#include <string>
#include <vector>

// The kinds of "Material", in the order the request's "Typ" is tested.
std::vector<std::string> MaterialTypen();

// The answer to "Material" for the request's parameters ("Aufg=Material&Typ=…&…", list parameters split at
// "+"). A Typ none of the kinds is exactly gives none, and the run log names it.
std::optional<std::string> MaterialAntwort(const std::string& parameter, Katalogdokumente& kataloge);

// The answer to "GetAlleMatWerte": the request's data text is the selection document.
std::string AlleMatWerteAntwort(const std::string& daten, Katalogdokumente& kataloge);
