#include "calc/statics/NamensListe.h"

#include <algorithm>
#include <cstring>
#include <string_view>

void NamensListe::Eintragen(std::string_view name, int id, bool neu)
{
    const std::string_view kopie = schluessel_.emplace_back(name);
    stellen_.try_emplace(kopie, id);
    if (!neu)
        return;
    // Each run between bars, with every end of it down to the empty one, where the name adds it.
    for (std::size_t anfang = 0; anfang <= kopie.size();) {
        const std::size_t bar = std::min(kopie.find('|', anfang), kopie.size());
        for (std::size_t i = anfang; i <= bar; ++i)
            stellen_.try_emplace(kopie.substr(i, bar - i), id + static_cast<int>(i));
        anfang = bar + 1;
    }
}

int NamensListe::Id(const char* name)
{
    const std::string_view schluessel(name);
    if (auto it = stellen_.find(schluessel); it != stellen_.end())
        return it->second;
    // A name with a bar may span names of the text: only a search finds it.
    if (schluessel.find('|') != std::string_view::npos) {
        const std::string eintrag = std::string(schluessel) + '|';
        const std::size_t at = std::string_view(text_, text_.Length()).find(eintrag);
        if (at != std::string_view::npos) {
            Eintragen(schluessel, static_cast<int>(at), false);
            return static_cast<int>(at);
        }
    }
    const int id = static_cast<int>(text_.Length());
    text_.strcat(name, static_cast<unsigned>(schluessel.size()));
    text_.strcat("|", 1);
    Eintragen(schluessel, id, true);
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
