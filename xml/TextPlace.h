// Where an offset of a text stands for its reader: line and column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mavrost::xml {

struct TextPlace {
    size_t zeile = 1;
    size_t spalte = 1;
};

// Lines end at LF, CR LF or a lone CR. Columns count characters: one a
// byte in ISO-8859-1, one a sequence in UTF-8 (utf8).
TextPlace PlaceOf(std::string_view text, size_t offset, bool utf8 = false);

// "Zeile L, Spalte C", as messages to the user open.
std::string PlaceText(std::string_view text, size_t offset, bool utf8 = false);

}  // namespace mavrost::xml
