#include "calc/pipeline/Zahlen.h"

#include <charconv>
#include <cstring>

namespace {

template <class T>
T Lesen(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\f' || *text == '\v')
        ++text;
    if (*text == '+')
        ++text;
    T value = 0;
    auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
    return ec == std::errc() ? value : 0;
}

}  // namespace

double Zahl(const char* text) { return Lesen<double>(text); }

int GanzeZahl(const char* text) { return Lesen<int>(text); }
