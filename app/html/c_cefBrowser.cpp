#include "app/html/c_cefBrowser.h"

#include <cstdio>

namespace {

void Escaped(const std::string& text, std::string& skript)
{
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            skript += '\\';
            skript += c;
        } else if (c == '\r') {
            skript += "\\r";
        } else if (c == '\n') {
            skript += "\\n";
        } else if (b < 0x20 || b == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            skript += hex;
        } else {
            skript += c;
        }
    }
}

}  // namespace

std::string JsAufruf(const char* funktion, const std::vector<std::string>& argumente)
{
    std::string skript = funktion;
    skript += '(';
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        skript += i ? ", String('" : "String('";
        Escaped(argumente[i], skript);
        skript += "')";
    }
    return skript + ')';
}

bool c_cefBrowser::ExecuteJSArgs(const char* funktion, const std::vector<std::string>& argumente)
{
    return SkriptAusfuehren(JsAufruf(funktion, argumente));
}

bool c_cefBrowser::ExecuteJSArg(const char* funktion, const char* text)
{
    return ExecuteJSArgs(funktion, {text});
}

bool c_cefBrowser::ExecuteJS(const char* funktion)
{
    return ExecuteJSArgs(funktion, {});
}
