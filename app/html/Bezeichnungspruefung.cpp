#include "app/html/Bezeichnungspruefung.h"

#include <algorithm>
#include <string_view>

bool CheckText(const std::string& text)
{
    return text.find_first_of("\\/") == std::string::npos && (text.empty() || text.back() != '.') &&
        text.find_first_of(":?*|<>\"'%") == std::string::npos;
}

std::string CheckPDFName(std::string text)
{
    if (CheckText(text))
        return text;
    std::erase_if(text, [](char c) { return std::string_view("/\\\":?*<>|").find(c) != std::string_view::npos; });
    return text;
}
