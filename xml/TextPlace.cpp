#include "xml/TextPlace.h"

namespace mavrost::xml {

TextPlace PlaceOf(std::string_view text, size_t offset, bool utf8)
{
    TextPlace place;
    const size_t end = offset < text.size() ? offset : text.size();
    for (size_t i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++place.zeile;
            place.spalte = 1;
        } else if (c != '\r' && !(utf8 && (static_cast<unsigned char>(c) & 0xC0) == 0x80)) {
            ++place.spalte;
        }
    }
    return place;
}

std::string PlaceText(std::string_view text, size_t offset, bool utf8)
{
    const TextPlace place = PlaceOf(text, offset, utf8);
    return "Zeile " + std::to_string(place.zeile) + ", Spalte " + std::to_string(place.spalte);
}

}  // namespace mavrost::xml
