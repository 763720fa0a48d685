// Lists of the words a check knows, each word once, in the order first met.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

// Appends wort unless it is null or already in the list.
inline void WortDazu(std::vector<const char*>& woerter, const char* wort)
{
    if (wort && std::none_of(woerter.begin(), woerter.end(), [&](const char* w) { return std::strcmp(w, wort) == 0; }))
        woerter.push_back(wort);
}

// The words of one column of a table of rows, each once.
template <class Zeilen, class Zeile> std::vector<const char*> Spalte(const Zeilen& zeilen, const char* Zeile::*feld)
{
    std::vector<const char*> woerter;
    for (const Zeile& z : zeilen)
        WortDazu(woerter, z.*feld);
    return woerter;
}
