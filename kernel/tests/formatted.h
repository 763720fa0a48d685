// The text that the output engine makes of a format and its arguments.
#pragma once

#include "kernel/text.h"

#include <string>

template <class... A> std::string out(const char* format, A... args)
{
    Ttext t;
    t.fmtcpy(format, args...);
    return static_cast<const char*>(t);
}
