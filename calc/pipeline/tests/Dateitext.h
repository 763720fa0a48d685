// The bytes of a file, as the tests read example jobs.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Dateitext(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
