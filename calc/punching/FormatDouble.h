// A number as the key of a link-row perimeter.
#pragma once

#include "kernel/text.h"

// x with "%f".
inline Ttext FormatDouble(double x)
{
    Ttext t;
    t.fmtcpy("%f", x);
    return t;
}
