// Whether a text of the member record is one of several kind or type names.
#pragma once

#include "kernel/text.h"

#include <initializer_list>

inline bool EinerVon(const Ttext& t, std::initializer_list<const char*> werte)
{
    for (const char* w : werte)
        if (t == w)
            return true;
    return false;
}
