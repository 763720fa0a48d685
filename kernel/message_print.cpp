/*
 * Prints the prefix and the text of a message in two putf calls and returns the sum of their
 * results.
 */
#include "message_print.h"

#include "kernel.h"
#include "message_hook.h"
#include "stream.h"
#include "text.h"

namespace {
constexpr int kUnknownError = static_cast<int>(0xE0010008);

// Keeps the facility bits and turns the code into the key of the name row: 0xE0020008 becomes
// 0x60020000, which yields "Mdl".
Ttext facility_name(int code)
{
    Ttext name;
    bool format = false;
    if (!message_text(static_cast<int>((code & 0x3FFF0000) | 0x40000000), name, format))
        name = "Wnt";
    return name;
}
}  // namespace

unsigned print_message(Tstream& out, int code, va_list& args)
{
    Ttext text("");
    bool format = false;
    bool found = message_text(code, text, format);
    Ttext facility = facility_name(code);
    static const char kSeverity[] = "MMWE";
    // The top two bits pick the letter: 0xE0020001 gives 3, 'E'; 0xA0020012 gives 2, 'W'.
    unsigned n = out.putf("%s(%c#%03X): ", static_cast<const char*>(facility),
                          kSeverity[static_cast<unsigned>(code) >> 30], code & 0xFFF);
    if (!found || text == "") {
        text.fmtcpy("%m", kUnknownError);
        format = false;
    }
    // Plain text goes through "%s", so percent signs in it print as they are and `args` stays
    // unread.
    if (!format)
        return n + out.putf("%s\n", static_cast<const char*>(text));
    text.strcat("\n", 1);
    return n + out.putf(text, args);
}
