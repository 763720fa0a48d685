// Numbers and elements of the earth-pressure texts.
#pragma once

#include <string>

namespace erddruck {

// Fixed-point with this many decimals, decimal point whatever the locale.
std::string Zahl(double wert, int stellen);
std::string Element(const char* name, const std::string& inhalt);

}  // namespace erddruck
