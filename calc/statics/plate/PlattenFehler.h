// The failure of a plate that cannot be calculated; the stage turns its text into a Fehler.
#pragma once

#include <stdexcept>
#include <string>

class PlattenFehler : public std::runtime_error {
public:
    explicit PlattenFehler(const std::string& text) : std::runtime_error(text) { }
};
