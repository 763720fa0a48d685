#include "app/shell/KonsolenBrowser.h"

bool KonsolenBrowser::ExecuteJSArg(const char* funktion, const char* text)
{
    const std::string zeile = Latin1NachUtf8(std::string(funktion) + ": " + text) + "\n";
    return std::fwrite(zeile.data(), 1, zeile.size(), m_ziel) == zeile.size();
}

std::string Latin1NachUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
