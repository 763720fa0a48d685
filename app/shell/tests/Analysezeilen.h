// The passes a run made: its log holds one Analyse line per pass.
#pragma once

#include <cstddef>
#include <string>

inline std::size_t Analysezeilen(const std::string& text)
{
    std::size_t n = 0;
    for (std::size_t at = text.find("<Analyse Dauer="); at != std::string::npos;
         at = text.find("<Analyse Dauer=", at + 1))
        ++n;
    return n;
}
