// The utilisation rows of result tables as one line of text, so a test compares them in one go.
#pragma once

#include "calc/checkbase/BerNachweis.h"

#include <string>
#include <vector>

// "table|d|value|evaluated|v;" per row, v for an informative one.
inline std::string Zeilen(const std::vector<Tabellenausnutzung>& tabellen)
{
    std::string s;
    for (const Tabellenausnutzung& t : tabellen)
        s += std::string(t.Tabelle) + "|" + t.d + "|" + std::to_string(t.Wert) + "|" + std::to_string(t.Auswertung) +
            "|" + (t.Virtuell ? "v" : "") + ";";
    return s;
}
