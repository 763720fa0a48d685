// The input engine: reads one character at a time, gives back the one read
// too far, and counts characters consumed rather than fields.
#include "format_in.h"

#include "text.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned kNoWidth = 65535;

bool white(int c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}
bool digit(int c)
{
    return c >= '0' && c <= '9';
}

enum class Size { None, Short, Long, LongLong };

using CharSet = std::bitset<256>;

class Reader {
public:
    explicit Reader(Tbuffer& in) : in_(in) { }

    bool pending() const { return pending_; }
    int current() const { return c_; }
    bool ended() const { return ended_; }

    bool fill()
    {
        if (!pending_ && !ended_)
            advance();
        return pending_;
    }

    // Consumes the pending character and reads the next one.
    void advance()
    {
        unsigned char c = 0;
        pending_ = !ended_ && in_.get(&c, 1) == 1;
        ended_ = !pending_;
        c_ = c;
    }

    void drop() { pending_ = false; }

    void give_back()
    {
        if (pending_)
            in_.unget(static_cast<char>(c_));
        pending_ = false;
    }

    unsigned skip_white(unsigned limit)
    {
        unsigned n = 0;
        while (pending_ && n < limit && white(c_)) {
            ++n;
            advance();
        }
        return n;
    }

private:
    Tbuffer& in_;
    bool pending_ = false;
    bool ended_ = false;
    int c_ = 0;
};

struct Conversion {
    bool suppress = false;
    bool text_target = false;
    unsigned width = kNoWidth;
    bool has_width = false;
    Size size = Size::None;
    char conv = 0;
};

// Collects at most `width` characters of a number; saturates far beyond any
// value instead of overflowing the buffer.
struct Collected {
    char text[400];
    unsigned length = 0;
    void add(int c)
    {
        if (length < sizeof text - 1)
            text[length++] = static_cast<char>(c);
    }
};

// White space, then one sign (also after the white space), white space
// again after a sign, then digits.
unsigned read_integer(Reader& r, unsigned width, long long& value)
{
    unsigned consumed = 0;
    while (r.pending() && consumed < width && white(r.current()))
        ++consumed, r.advance();
    bool negative = false;
    if (r.pending() && consumed < width && (r.current() == '+' || r.current() == '-')) {
        negative = r.current() == '-';
        ++consumed, r.advance();
        while (r.pending() && consumed < width && white(r.current()))
            ++consumed, r.advance();
    }
    unsigned long long magnitude = 0;
    bool overflow = false;
    while (r.pending() && consumed < width && digit(r.current())) {
        unsigned d = static_cast<unsigned>(r.current() - '0');
        if (magnitude > (ULLONG_MAX - d) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + d;
        ++consumed, r.advance();
    }
    unsigned long long limit = negative ? 0ull - static_cast<unsigned long long>(LLONG_MIN) : LLONG_MAX;
    if (overflow || magnitude > limit)
        magnitude = limit;
    value = negative ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
    return consumed;
}

enum class FloatState { Start, AfterSpace, AfterSign, Digits, AfterPoint, AfterE, AfterESign };

unsigned read_float(Reader& r, unsigned width, Collected& text)
{
    using S = FloatState;
    unsigned consumed = 0;
    S state = S::Start;
    for (; r.pending() && consumed < width; ++consumed, r.advance()) {
        int c = r.current();
        bool start = state == S::Start || state == S::AfterSpace || state == S::AfterSign;
        if (start && white(c)) {
            if (state == S::Start)
                state = S::AfterSpace;
            continue;
        }
        if (digit(c))
            state = S::Digits;
        else if ((c == '+' || c == '-') && (state == S::Start || state == S::AfterSpace))
            state = S::AfterSign;
        else if (c == '.' && (start || state == S::Digits))
            state = S::AfterPoint;
        else if ((c == 'e' || c == 'E') && (state == S::Digits || state == S::AfterPoint))
            state = S::AfterE;
        else if ((c == '+' || c == '-') && state == S::AfterE)
            state = S::AfterESign;
        else
            break;
        text.add(c);
    }
    return consumed;
}

double float_value(const Collected& text)
{
    if (text.length == 0) {
        double nan;
        std::memset(&nan, 0xFF, sizeof nan);
        return nan;
    }
    const char* first = text.text;
    const char* last = text.text + text.length;
    bool negative = *first == '-';
    if (*first == '+' || *first == '-')
        ++first;
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        const char* e = std::find_if(first, ptr, [](char c) { return c == 'e' || c == 'E'; });
        v = (e + 1 < ptr && e[1] == '-') ? 0.0 : HUGE_VAL;
    } else if (ec != std::errc()) {
        v = 0;  // no valid prefix, as the C library's atof reads it
    }
    return negative ? -v : v;
}

void store_integer(const Conversion& cv, long long value, va_list& args)
{
    switch (cv.size) {
    case Size::Short:
        *va_arg(args, short*) = static_cast<short>(value);
        break;
    case Size::Long:
        *va_arg(args, long*) = static_cast<long>(value);
        break;
    case Size::LongLong:
        *va_arg(args, long long*) = value;
        break;
    default:
        *va_arg(args, int*) = static_cast<int>(value);
        break;
    }
}

void store_float(const Conversion& cv, double value, va_list& args)
{
    if (cv.size == Size::Long) {
        *va_arg(args, double*) = value;
    } else if (value != value) {  // keep all bits set
        std::memset(va_arg(args, float*), 0xFF, sizeof(float));
    } else {
        *va_arg(args, float*) = static_cast<float>(value);
    }
}

// The characters of a set text up to its ']'; false when it is invalid.
bool parse_set(const char*& p, CharSet& set)
{
    bool negated = false;
    if (*p == ']') {
        ++p;
        return true;
    }
    auto member = [&](unsigned char& out) {
        if (*p == '\'')
            ++p;
        unsigned char c = static_cast<unsigned char>(*p);
        if (!c || c == 255 || (c < 32 && c != 9 && c != 10 && c != 13))
            return false;
        out = c;
        ++p;
        return true;
    };
    while (*p != ']') {
        if (!*p)
            return false;
        if (*p == '^') {
            negated = true;
            set.reset();
            for (int c : {9, 10, 11, 12, 13})
                set.set(c);
            for (int c = 32; c <= 125; ++c)
                set.set(c);
            ++p;
            continue;
        }
        unsigned char from, to;
        if (!member(from))
            return false;
        to = from;
        if (*p == '-' && p[1] && p[1] != ']') {
            ++p;
            if (!member(to))
                return false;
        }
        for (unsigned c = from; c <= to; ++c)
            set.set(c, !negated);
    }
    ++p;
    return true;
}

// Reads the characters of `accept` into the target; always terminates a
// string, and a character field when it was not filled.
unsigned read_chars(Reader& r, const Conversion& cv, const CharSet& accept, bool skip, va_list& args)
{
    char* chars = nullptr;
    Ttext* text = nullptr;
    if (cv.text_target)
        text = va_arg(args, Ttext*);
    else if (!cv.suppress)
        chars = va_arg(args, char*);
    unsigned consumed = skip ? r.skip_white(kNoWidth) : 0;
    unsigned stored = 0;
    while (r.pending() && stored < cv.width && accept.test(static_cast<unsigned char>(r.current()))) {
        if (text)
            (*text)[static_cast<int>(stored)] = static_cast<char>(r.current());
        if (chars)
            chars[stored] = static_cast<char>(r.current());
        ++stored;
        r.advance();
    }
    bool filled_field = cv.conv == 'c' && stored == cv.width;
    if (text)
        (*text)[static_cast<int>(stored)] = 0;
    if (chars && !filled_field)
        chars[stored] = 0;
    return consumed + stored;
}

// The literal text [lit, lit + n): returns false on a mismatch.
bool match_literal(Reader& r, const char* lit, std::size_t n, unsigned& count)
{
    for (std::size_t i = 0; i < n && r.pending(); ++i) {
        if (r.current() != static_cast<unsigned char>(lit[i]))
            return false;
        if (i + 1 < n)
            r.advance();
        else
            r.drop();
    }
    count += static_cast<unsigned>(n);
    return true;
}

const char* parse_conversion(const char* p, Conversion& cv)
{
    for (;; ++p) {
        if (*p == '*') {
            cv.suppress = true;
        } else if (*p >= '1' && *p <= '9') {
            cv.width = 0;
            cv.has_width = true;
            while (digit(*p))
                cv.width = cv.width > kNoWidth ? cv.width : cv.width * 10 + (*p++ - '0');
            --p;
        } else if (*p == 'h') {
            cv.size = Size::Short;
        } else if (*p == 'l') {
            cv.size = cv.size == Size::Long ? Size::LongLong : Size::Long;
        } else if (*p == 'I') {
            if ((p[1] == '6' && p[2] == '4') || (p[1] == '3' && p[2] == '2')) {
                if (p[1] == '6')
                    cv.size = Size::LongLong;
                p += 2;
            }
        } else if (*p == 't' || *p == '+') {
            cv.text_target = true;
        } else {
            break;
        }
    }
    cv.conv = *p;
    return *p ? p + 1 : p;
}

CharSet word_set()
{
    CharSet s;
    for (int c = '0'; c <= '9'; ++c)
        s.set(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        s.set(c);
    for (int c = 'a'; c <= 'z'; ++c)
        s.set(c);
    s.set('_');
    return s;
}

}  // namespace

unsigned format_input(Tbuffer& in, const char* format, va_list& args)
{
    Reader r(in);
    unsigned count = 0;
    const char* p = format ? format : "";
    while (*p) {
        if (!r.fill())
            break;
        if (white(*p)) {
            while (white(*p))
                ++p;
            count += r.skip_white(kNoWidth);
            continue;
        }
        if (*p != '%') {
            const char* lit = p;
            while (*p && *p != '%' && !white(*p))
                ++p;
            unsigned before = count;
            if (!match_literal(r, lit, static_cast<std::size_t>(p - lit), count))
                return before;
            continue;
        }
        const char* start = p;
        Conversion cv;
        p = parse_conversion(p + 1, cv);
        switch (cv.conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            long long value;
            count += read_integer(r, cv.width, value);
            if (!cv.suppress)
                store_integer(cv, value, args);
            break;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G': {
            Collected text;
            count += read_float(r, cv.width, text);
            if (!cv.suppress)
                store_float(cv, float_value(text), args);
            break;
        }
        case 'c': {
            CharSet all;
            all.set();
            if (!cv.has_width)
                cv.width = 1;
            count += read_chars(r, cv, all, false, args);
            break;
        }
        case 's':
            count += read_chars(r, cv, word_set(), true, args);
            break;
        case '[': {
            CharSet set;
            if (parse_set(p, set))
                count += read_chars(r, cv, set, true, args);
            break;
        }
        case 'n':
            if (!cv.suppress)
                *va_arg(args, int*) = static_cast<int>(count);
            break;
        case '%': {
            unsigned before = count;
            if (!match_literal(r, start, static_cast<std::size_t>(p - start), count))
                return before;
            break;
        }
        default:  // invalid: nothing read, no argument taken
            break;
        }
    }
    r.give_back();
    return count;
}
