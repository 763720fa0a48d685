// Numbers as the answer writes them: "%f", six decimals, whatever the process locale.
#pragma once

#include <charconv>
#include <string>

namespace wind {

inline std::string Zahl(double v)
{
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 6);
    return std::string(puffer, r.ptr);
}

}  // namespace wind
