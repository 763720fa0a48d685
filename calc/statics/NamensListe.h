// The name registry of a statics run: every name once, followed by "|", in
// registration order; a name's id is the position where it is found.
#pragma once

#include "kernel/text.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class NamensListe {
public:
    // Registers the name when it is new.
    int Id(const char* name);
    Ttext Name(int id) const;
    // The same without a copy, valid until the next new name.
    std::string_view Sicht(int id) const;

private:
    Ttext text_;
    // Looked up by the name's bytes without making a key text first.
    struct Streuwert {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
    };
    // Ids found before: the text only grows at its end, so the first place
    // of a name in it never moves.
    std::unordered_map<std::string, int, Streuwert, std::equal_to<>> gefunden_;
};
