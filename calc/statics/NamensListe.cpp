#include "calc/statics/NamensListe.h"

#include <cstring>
#include <string_view>

int NamensListe::Id(const char* name)
{
    const std::string_view schluessel(name);
    if (auto it = gefunden_.find(schluessel); it != gefunden_.end())
        return it->second;
    Ttext eintrag = Ttext(name) + "|";
    const std::string_view text(text_, text_.Length());
    const std::size_t at = text.find(std::string_view(eintrag, eintrag.Length()));
    int id = static_cast<int>(at);
    if (at == std::string_view::npos) {
        id = static_cast<int>(text_.Length());
        text_.strcat(eintrag, eintrag.Length());
    }
    gefunden_.emplace(schluessel, id);
    return id;
}

Ttext NamensListe::Name(int id) const
{
    const std::string_view name = Sicht(id);
    return Ttext(name.data(), static_cast<unsigned>(name.size()));
}

std::string_view NamensListe::Sicht(int id) const
{
    const unsigned length = text_.Length();
    if (id < 0 || static_cast<unsigned>(id) >= length)
        return {};
    const char* start = static_cast<const char*>(text_) + id;
    const char* bar = static_cast<const char*>(std::memchr(start, '|', length - id));
    return {start, bar ? static_cast<std::size_t>(bar - start) : length - id};
}
