// A number as "%.Nf" writes it, whatever the process locale: a point and that many decimals.
#pragma once

#include <charconv>
#include <string>

inline std::string FixedText(double value, int places = 6)
{
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    return std::string(buffer, end.ptr);
}
