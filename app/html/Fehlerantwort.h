// The answer a page gets in place of its data text when a command fails.
#pragma once

#include <string>

// <mavrost><Fehler Text="…"/></mavrost>, the text escaped.
std::string Fehlerantwort(const std::string& text);
