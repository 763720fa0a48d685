// The output engine: "%" [flags] [width] ["." precision] [size] conversion,
// with the kernel's own paddings, number forms and invalid-conversion rule.
#include "format_out.h"

#include "float_format.h"
#include "message_hook.h"
#include "text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

enum class Size { None, Short, Long, LongLong };

struct Spec {
    bool left = false, plus = false, zero = false, alt = false;
    bool has_width = false, has_precision = false;
    int width = 0, precision = 0;
    Size size = Size::None;
};

class Writer {
public:
    explicit Writer(Tbuffer& out) : out_(out) { }

    void text(const char* s, std::size_t n)
    {
        if (n)
            count_ += out_.put(s, static_cast<unsigned>(n));
    }

    // One put per padding character; stops at the first that is refused.
    void pad(char c, long n)
    {
        for (; n > 0; --n) {
            unsigned r = out_.put(&c, 1);
            count_ += r;
            if (r != 1)
                return;
        }
    }

    void field(const Spec& s, const char* prefix, std::size_t plen, const char* body, std::size_t blen,
               bool fixed_padding = false)
    {
        long missing = s.has_width ? s.width - static_cast<long>(plen + blen) : 0;
        if (s.left) {
            text(prefix, plen);
            text(body, blen);
            pad(fixed_padding && s.zero ? '0' : ' ', missing);
        } else if (s.zero) {
            text(prefix, plen);
            pad('0', missing);
            text(body, blen);
        } else {
            pad(' ', missing);
            text(prefix, plen);
            text(body, blen);
        }
    }

    void add(unsigned n) { count_ += n; }
    unsigned count() const { return count_; }

private:
    Tbuffer& out_;
    unsigned count_ = 0;
};

long long signed_arg(Size size, va_list& args)
{
    switch (size) {
    case Size::Short:
        return static_cast<short>(va_arg(args, int));
    case Size::Long:
        return va_arg(args, long);
    case Size::LongLong:
        return va_arg(args, long long);
    default:
        return va_arg(args, int);
    }
}

unsigned long long unsigned_arg(Size size, va_list& args)
{
    switch (size) {
    case Size::Short:
        return static_cast<unsigned short>(va_arg(args, int));
    case Size::Long:
        return va_arg(args, unsigned long);
    case Size::LongLong:
        return va_arg(args, unsigned long long);
    default:
        return va_arg(args, unsigned);
    }
}

void write_integer(Writer& w, const Spec& s, char conv, va_list& args)
{
    char digits[72];
    const char* prefix = "";
    unsigned long long magnitude;
    int base = 10;
    if (conv == 'd' || conv == 'i') {
        long long v = signed_arg(s.size, args);
        magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        prefix = v < 0 ? "-" : s.plus ? "+" : "";
    } else {
        magnitude = conv == 'p' ? reinterpret_cast<std::uintptr_t>(va_arg(args, void*)) : unsigned_arg(s.size, args);
        if (conv == 'o') {
            base = 8;
            if (s.alt)
                prefix = "0";
        } else if (conv != 'u') {
            base = 16;
            if (s.alt)
                prefix = conv == 'X' ? "0X" : "0x";
        }
    }
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr;
    if (conv == 'X')
        for (char* c = digits; c < end; ++c)
            if (*c >= 'a')
                *c = static_cast<char>(*c - 'a' + 'A');
    w.field(s, prefix, std::strlen(prefix), digits, static_cast<std::size_t>(end - digits));
}

void write_float(Writer& w, const Spec& s, char conv, va_list& args)
{
    double v = va_arg(args, double);
    int p = s.has_precision && s.precision >= 0 ? s.precision : 6;
    const char* prefix = v < 0 ? "-" : s.plus ? "+" : "";
    double magnitude = v < 0 ? -v : v;
    FloatBody body;
    switch (conv) {
    case 'f':
        fixed_form(magnitude, p, body);
        break;
    case 'e':
    case 'E':
        exponent_form(magnitude, p, conv == 'E', body);
        break;
    default:
        general_form(magnitude, p, !s.alt, conv == 'G', body);
        break;
    }
    w.field(s, prefix, std::strlen(prefix), body.text, body.length, body.fixed);
}

void write_string(Writer& w, const Spec& s, const char* str)
{
    if (!str)
        str = "";
    std::size_t n = std::strlen(str);
    if (s.has_precision && s.precision > 0 && static_cast<std::size_t>(s.precision) < n)
        n = s.precision;
    w.field(s, "", 0, str, n);
}

unsigned write_message(Tbuffer& out, va_list& args)
{
    int code = va_arg(args, int);
    Ttext text;
    bool format = false;
    if (!message_text(code, text, format))
        text.fmtcpy("Unknown message code(%08X)", code);
    if (format)
        return format_output(out, text, args);
    return out.put(static_cast<const char*>(text), text.Length());
}

// Reads a decimal number, or '*' taking the next int argument.
int read_number(const char*& p, va_list& args)
{
    if (*p == '*') {
        ++p;
        return va_arg(args, int);
    }
    int n = 0;
    while (*p >= '0' && *p <= '9')
        n = n > 100000000 ? n : n * 10 + (*p++ - '0');
    return n;
}

}  // namespace

unsigned format_output(Tbuffer& out, const char* format, va_list& args)
{
    Writer w(out);
    if (!format)
        return 0;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            // Result tables are mostly literal text between conversions: found by the library's scan.
            const char* run = p;
            p = strchrnul(p, '%');
            w.text(run, static_cast<std::size_t>(p - run));
            continue;
        }
        const char* start = p++;
        Spec s;
        for (;; ++p) {
            if (*p == '-')
                s.left = true;
            else if (*p == '+')
                s.plus = true;
            else if (*p == '0')
                s.zero = true;
            else if (*p == '#')
                s.alt = true;
            else if (*p != ' ')
                break;
        }
        if (*p == '*' || (*p >= '1' && *p <= '9')) {
            s.has_width = true;
            s.width = read_number(p, args);
        }
        bool valid = true;
        if (*p == '.') {
            ++p;
            if (*p == '*' || (*p >= '0' && *p <= '9')) {
                s.has_precision = true;
                s.precision = read_number(p, args);
            } else {
                valid = false;
            }
        }
        while (valid) {
            if (*p == 'h') {
                s.size = Size::Short;
            } else if (*p == 'l') {
                s.size = s.size == Size::Long ? Size::LongLong : Size::Long;
            } else if (*p == 'I') {
                if (p[1] == '6' && p[2] == '4') {
                    s.size = Size::LongLong;
                    p += 2;
                } else if (p[1] == '3' && p[2] == '2') {
                    p += 2;
                }
            } else {
                break;
            }
            ++p;
        }
        char conv = *p;
        if (!conv) {  // the format ends inside the conversion
            w.text(start, static_cast<std::size_t>(p - start));
            break;
        }
        ++p;
        if (!valid) {
            w.text(start, static_cast<std::size_t>(p - start));
            continue;
        }
        switch (conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
        case 'p':
            write_integer(w, s, conv, args);
            break;
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            write_float(w, s, conv, args);
            break;
        case 'c': {
            char c = static_cast<char>(va_arg(args, int));
            w.field(s, "", 0, &c, 1);
            break;
        }
        case 's':
            write_string(w, s, va_arg(args, const char*));
            break;
        case 'n':
            *va_arg(args, int*) = static_cast<int>(w.count());
            break;
        case 'm':
            w.add(write_message(out, args));
            break;
        case 'S':
            (void)va_arg(args, void*);
            w.text(start, static_cast<std::size_t>(p - start));
            break;
        case 'C':
            (void)va_arg(args, int);
            w.text(start, static_cast<std::size_t>(p - start));
            break;
        default:  // invalid: its own text, no argument
            w.text(start, static_cast<std::size_t>(p - start));
            break;
        }
    }
    return w.count();
}
