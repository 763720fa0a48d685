// The failure of a calculation service that this build does not provide
// yet; the stage boundary turns it into a Fehler with this text.
#pragma once

#include <stdexcept>
#include <string>

class NichtVerfuegbar : public std::runtime_error {
public:
    explicit NichtVerfuegbar(const std::string& was) : std::runtime_error(was + " ist nicht verfügbar.") { }
};
