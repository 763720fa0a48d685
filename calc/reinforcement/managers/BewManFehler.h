// What keeps a manager from building a form or applying one: the text names the item or
// field and the reason, in German; the dispatch turns it into a Fehler of the dialog.
#pragma once

#include <stdexcept>
#include <string>

class BewManFehler : public std::runtime_error {
public:
    explicit BewManFehler(const std::string& text) : std::runtime_error(text) { }
};
