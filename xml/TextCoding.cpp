#include "xml/TextCoding.h"
#include "xml/Scanner.h"
#include "xml/TextPlace.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace mavrost::xml {

namespace {

    constexpr int KeepReferences = 8;
    constexpr int Quotes = 0x100;

    struct Named {
        std::string_view reference;
        char character;
    };
    constexpr Named NamedReferences[] = {{"&lt;", '<'},
                                         {"&amp;", '&'},
                                         {"&gt;", '>'},
                                         {"&apos;", '\''},
                                         {"&quot;", '"'}};

    // A numeric reference "&#65;" or "&#x41;" at text[i]: appends its character
    // and returns its length, or 0 when it is to stay as written.
    size_t NumericReference(std::string_view text, size_t i, bool utf8, std::string& out)
    {
        size_t p = i + 2;
        int base = 10;
        if (p < text.size() && text[p] == 'x') {
            base = 16;
            ++p;
        }
        const size_t reach = std::min(text.size(), i + 2 + 8);
        const size_t semicolon = text.substr(0, reach).find(';', i + 2);
        if (semicolon == std::string_view::npos || semicolon <= p)
            return 0;
        uint32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data() + p, text.data() + semicolon, value, base);
        if (ec != std::errc() || end != text.data() + semicolon || value == 0)
            return 0;
        if (utf8) {
            if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
                return 0;
            AppendUtf8(out, value);
        } else {
            if (value > 0xFF)
                return 0;
            out += static_cast<char>(value);
        }
        return semicolon + 1 - i;
    }

    bool IsLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // Length of a well-formed reference "&name;" or "&#n;" at text[i], else 0.
    size_t ReferenceLength(std::string_view text, size_t i)
    {
        size_t p = i + 1;
        if (p >= text.size() || !(IsLetter(text[p]) || text[p] == '#' || text[p] == ':' || text[p] == '_'))
            return 0;
        for (++p; p < text.size(); ++p) {
            const char c = text[p];
            if (c == ';')
                return p + 1 - i;
            if (!(IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == ':' || c == '_'))
                return 0;
        }
        return 0;
    }

    bool IsCSpace(char c)
    {
        return c == ' ' || (c >= '\t' && c <= '\r');
    }

}  // namespace

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeEntities(std::string_view text, bool utf8)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        i = amp;
        size_t used = 0;
        if (i + 1 < text.size() && text[i + 1] == '#') {
            used = NumericReference(text, i, utf8, out);
        } else {
            for (const Named& named : NamedReferences)
                if (text.substr(i, named.reference.size()) == named.reference) {
                    out += named.character;
                    used = named.reference.size();
                    break;
                }
        }
        if (used == 0) {
            out += '&';
            used = 1;
        }
        i += used;
    }
    return out;
}

namespace {

    constexpr const char* kOhneQuotes = "<>&";
    constexpr const char* kMitQuotes = "<>&'\"";

    // The place of the first byte that EncodeEntities replaces, the text's length without one.
    size_t ErstesBesonderes(std::string_view text, int flags)
    {
        // Most texts hold none of these bytes: the library's scan finds the first one, each search only
        // up to the earliest found so far.
        size_t erstes = text.size();
        for (const char* c = (flags & Quotes) ? kMitQuotes : kOhneQuotes; *c; ++c)
            if (const void* p = std::memchr(text.data(), *c, erstes))
                erstes = static_cast<size_t>(static_cast<const char*>(p) - text.data());
        return erstes;
    }

}  // namespace

std::string EncodeEntities(std::string_view text, int flags)
{
    std::string out;
    AppendEncoded(out, text, flags);
    return out;
}

void AppendEncoded(std::string& out, std::string_view text, int flags)
{
    static constexpr ByteSet ohneQuotes(kOhneQuotes), mitQuotes(kMitQuotes);
    const ByteSet& besonders = (flags & Quotes) ? mitQuotes : ohneQuotes;
    const size_t erstes = ErstesBesonderes(text, flags);
    if (erstes == text.size()) {
        out += text;
        return;
    }
    out.reserve(out.size() + text.size() + text.size() / 10 + 7);
    size_t lauf = 0;  // the start of the plain bytes not yet taken over
    for (size_t i = erstes; i < text.size(); ++i) {
        const char c = text[i];
        if (!besonders(c))
            continue;
        out.append(text.substr(lauf, i - lauf));
        lauf = i + 1;
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&': {
            const size_t keep = (flags & KeepReferences) ? ReferenceLength(text, i) : 0;
            if (keep) {
                out.append(text.substr(i, keep));
                i += keep - 1;
                lauf = i + 1;
            } else {
                out += "&amp;";
            }
            break;
        }
        case '\'':
            out += "&apos;";
            break;
        default:
            out += "&quot;";
        }
    }
    out.append(text.substr(lauf));
}

namespace {

    // The length of the UTF-8 sequence at i with its code point, or 0 when it
    // is broken: a stray byte, a longer form than needed, a surrogate, beyond
    // U+10FFFF or cut off by the end.
    int Utf8Sequence(std::string_view text, size_t i, uint32_t& code)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            code = c;
            return 1;
        }
        const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return 0;
        code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return 0;
            code = (code << 6) | (d & 0x3F);
        }
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return 0;
        return length;
    }

}  // namespace

std::string Utf8ToLatin1(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        const int length = Utf8Sequence(text, i, code);
        if (length == 0)
            return PlaceText(text, i, true) + ": die Bytefolge ist kein gültiges UTF-8";
        if (code > 0xFF) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            return PlaceText(text, i, true) + ": das Zeichen " + name + " liegt außerhalb von ISO-8859-1";
        }
        out += static_cast<char>(code);
        i += static_cast<size_t>(length);
    }
    return {};
}

size_t FirstUtf8Sequence(std::string_view text)
{
    size_t first = std::string_view::npos;
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        const int length = Utf8Sequence(text, i, code);
        if (length == 0)
            return std::string_view::npos;
        if (length > 1 && first == std::string_view::npos)
            first = i;
        i += static_cast<size_t>(length);
    }
    return first;
}

bool DeclaresUtf8(std::string_view text)
{
    if (text.substr(0, 5) != "<?xml")
        return false;
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return false;
    size_t i = at + 8;
    while (i < declaration.size() && (IsWhite(declaration[i]) || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return false;
    const std::string_view value = declaration.substr(i + 1, 5);
    return value.size() == 5 && (value[0] | 0x20) == 'u' && (value[1] | 0x20) == 't' && (value[2] | 0x20) == 'f' &&
        value[3] == '-' && value[4] == '8' && i + 6 < declaration.size() && declaration[i + 6] == declaration[i];
}

}  // namespace mavrost::xml

namespace {

// Start of the number: past leading white space and a '+' that a digit
// or point follows (C reads "+-5" as no number).
const char* NumberStart(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && mavrost::xml::IsCSpace(text[i]))
        ++i;
    if (i < text.size() && text[i] == '+' && !(i + 1 < text.size() && text[i + 1] == '-'))
        ++i;
    return text.data() + i;
}

}  // namespace

double TextToNumber(std::string_view text)
{
    double value = 0.0;
    const char* first = NumberStart(text);
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large becomes infinite, too small zero, as the C conversion does.
        const std::string_view matched(first, static_cast<size_t>(end - first));
        const size_t e = matched.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-';
        const double magnitude = tiny ? 0.0 : HUGE_VAL;
        return matched.front() == '-' ? -magnitude : magnitude;
    }
    return ec == std::errc() ? value : 0.0;
}

int TextToInt(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(NumberStart(text), text.data() + text.size(), value);
    return ec == std::errc() ? value : 0;
}

std::optional<double> DocumentNumber(std::string_view text)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && mavrost::xml::IsCSpace(text[b]))
        ++b;
    while (e > b && mavrost::xml::IsCSpace(text[e - 1]))
        --e;
    std::string number(text.substr(b, e - b));
    const bool plus = !number.empty() && number[0] == '+';
    if (plus)
        number.erase(0, 1);
    const size_t comma = number.find(',');
    if (comma != std::string::npos)
        number[comma] = '.';
    // from_chars alone would take "nan", "inf" and "1e" as numbers.
    size_t i = !plus && !number.empty() && number[0] == '-' ? 1 : 0;
    size_t digits = 0;
    for (; i < number.size() && (mavrost::xml::IsDigit(number[i]) || number[i] == '.'); ++i)
        digits += number[i] != '.';
    if (digits == 0)
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

double TextToDouble(const std::string& text)
{
    std::string number = text;
    const size_t comma = number.find(',');
    if (comma != std::string::npos)
        number[comma] = '.';
    return TextToNumber(number);
}

bool TextToBool(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && mavrost::xml::IsCSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    for (; i < text.size() && mavrost::xml::IsDigit(text[i]); ++i)
        if (text[i] != '0')
            return true;
    return false;
}

std::string Kodiert(std::string_view text)
{
    return mavrost::xml::EncodeEntities(text, mavrost::xml::Quotes);
}

std::string Kodiert(const char* text)
{
    return Kodiert(std::string_view(text ? text : ""));
}

void KodiertAnhaengen(std::string& ziel, std::string_view text)
{
    mavrost::xml::AppendEncoded(ziel, text, mavrost::xml::Quotes);
}

bool Maskiert(std::string_view text)
{
    return mavrost::xml::ErstesBesonderes(text, mavrost::xml::Quotes) != text.size();
}
