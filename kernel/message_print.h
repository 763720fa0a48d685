// The printed form of a message: "Fac(E#001): " and the text.
#pragma once

#include <cstdarg>

class Tstream;

// Writes the facility name, the severity letter, the number and the text of
// `code` with a line feed; the text's conversions take `args`.
unsigned print_message(Tstream& out, int code, va_list& args);
