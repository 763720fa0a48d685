// The name of a quantity as an envelope's sources carry it ("Gesamt", "M2", "Mxy"), or of the member a
// load-case value stems from: each name is held once per process, so that millions of sources and values
// copy and compare a pointer, never a text.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

class Groessenname {
public:
    Groessenname();
    Groessenname(std::string_view name);
    Groessenname(const char* name) : Groessenname(std::string_view(name ? name : "")) { }
    Groessenname(const std::string& name) : Groessenname(std::string_view(name)) { }

    const char* c_str() const { return text_; }
    operator std::string_view() const { return text_; }
    bool operator==(const Groessenname& andere) const { return text_ == andere.text_; }
    bool operator==(const char* andere) const { return std::strcmp(text_, andere) == 0; }
    bool operator==(std::string_view andere) const { return std::string_view(text_) == andere; }

private:
    const char* text_;
};
