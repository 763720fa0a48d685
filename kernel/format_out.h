// The kernel's printf-style output engine (internal to the library).
#pragma once

#include "stream.h"

#include <cstdarg>

// Writes `format` with the arguments from `args` through out.put; returns
// the sum of the counts put reported.
unsigned format_output(Tbuffer& out, const char* format, va_list& args);
