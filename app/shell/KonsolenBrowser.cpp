#include "app/shell/KonsolenBrowser.h"

bool KonsolenBrowser::ExecuteJSArg(const char* funktion, const char* text)
{
    const std::string zeile = Latin1NachUtf8(std::string(funktion) + ": " + text) + "\n";
    return std::fwrite(zeile.data(), 1, zeile.size(), ziel_) == zeile.size();
}
