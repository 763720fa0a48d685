// The kernel's scanf-style input engine (internal to the library).
#pragma once

#include "stream.h"

#include <cstdarg>

// Reads through in.get according to `format`, storing through the pointer
// arguments; returns the number of input characters consumed.
unsigned format_input(Tbuffer& in, const char* format, va_list& args);
