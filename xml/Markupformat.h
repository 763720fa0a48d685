// A fragment of the program's inline markup with printf-like places for values, such as
// "<Info>V<T>Ed</T> = %.2f %s; ", checked when the program is compiled and taken apart into its pieces (text,
// tags, values) where it is first written, so a writer can write it and tell the element builder (Markupbau)
// of every tag without reading the text again. A fragment may open or close elements the writer closes or
// opened in other calls. Values: %.Nf and %f (floating point), %d and %i (integers), %s (a text, escaped
// where it is written, or a Markupstueck, written as its markup); %% is a percent sign. A malformed tag, a
// stray '&', an unknown place or a value of the wrong kind does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace mavrost::xml {

enum class Stueckart : uint8_t {
    Text,
    // A value outside or inside a tag.
    Wert,
    // "<x ...>" and "</x>" without values.
    Start,
    Ende,
    // "<x/>", or "<x>text</x>" as one piece.
    Leer,
    Ganz,
    // A tag with values: its start, then its text and values, then its end as a start or empty tag.
    TagAnfang,
    TagStart,
    TagLeer,
};

struct Markupstueckteil {
    Stueckart Art = Stueckart::Text;
    // A value: 'f', 'd' or 's', with its decimals (-1: none given).
    char Wertart = 0;
    int8_t Stellen = -1;
    // Ganz: the lengths of its start and end tag. Start and TagStart: the length of the tag's name (0: more than
    // fits), so that the builder need not read it again.
    uint8_t Kopf = 0;
    uint8_t Fuss = 0;
    uint16_t Von = 0;
    uint16_t Laenge = 0;
};

class Markupform {
public:
    static constexpr size_t kStuecke = 48;

    constexpr std::string_view Text() const { return {text_, laenge_}; }
    constexpr const Markupstueckteil* begin() const { return stuecke_.data(); }
    constexpr const Markupstueckteil* end() const { return stuecke_.data() + anzahl_; }
    constexpr size_t Werte() const { return werte_; }
    constexpr char Wertart(size_t i) const { return wertarten_[i]; }

    // A throw stops the compilation with its text where a Markupformat is made; where a writer takes the
    // fragment apart, it has been checked.
    constexpr explicit Markupform(std::string_view t) : text_(t.data()), laenge_(t.size()) { Zerlegen(); }

private:
    constexpr void Zerlegen()
    {
        const char* text = text_;
        const size_t laenge = laenge_;
        size_t i = 0;
        size_t textAnfang = 0;
        bool imText = false;
        const auto textEnde = [&] {
            if (imText)
                Neu(Stueckart::Text, textAnfang, i - textAnfang);
            imText = false;
        };
        const auto textBeginn = [&] {
            if (!imText)
                textAnfang = i;
            imText = true;
        };
        // Open elements of the fragment: their piece, for "<x>text</x>" as one.
        std::array<size_t, kStuecke> offen {};
        size_t offene = 0;
        while (i < laenge) {
            const char c = text[i];
            if (c == '%' && i + 1 < laenge && text[i + 1] == '%') {
                // The first '%' as text, the second skipped.
                textEnde();
                Neu(Stueckart::Text, i, 1);
                i += 2;
            } else if (c == '%') {
                textEnde();
                i = Wertplatz(i, Stueckart::Wert);
            } else if (c == '&') {
                textBeginn();
                i = Referenz(i);
            } else if (c == '<') {
                textEnde();
                if (i + 1 < laenge && text[i + 1] == '/') {
                    const size_t von = i;
                    i = Name(i + 2);
                    if (i >= laenge || text[i] != '>')
                        throw "Markupformat: end tag not closed by '>'";
                    ++i;
                    const std::string_view name(text + von + 2, i - von - 3);
                    if (offene > 0) {
                        const Markupstueckteil& s = stuecke_[offen[offene - 1]];
                        if (StartName(s) != name)
                            throw "Markupformat: end tag of another element";
                        --offene;
                        if (Ganzes(offen[offene], von, i))
                            continue;
                    }
                    Neu(Stueckart::Ende, von, i - von);
                } else {
                    if (!StartTag(i))
                        offen[offene++] = anzahl_ - 1;
                }
            } else {
                textBeginn();
                ++i;
            }
        }
        textEnde();
    }

    constexpr void Neu(Stueckart art, size_t von, size_t laenge)
    {
        if (anzahl_ == kStuecke)
            throw "Markupformat: too many pieces, split the fragment";
        if (von > 0xFFFF || laenge > 0xFFFF)
            throw "Markupformat: fragment too long";
        Markupstueckteil& s = stuecke_[anzahl_++];
        s.Art = art;
        s.Von = static_cast<uint16_t>(von);
        s.Laenge = static_cast<uint16_t>(laenge);
    }

    static constexpr bool Namenszeichen(char c, bool erstes)
    {
        // Bytes beyond ASCII: the letters of ISO-8859-1 ("LängeVorn").
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
            static_cast<unsigned char>(c) >= 0xC0 || (!erstes && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
    }

    // The end of the name at i.
    constexpr size_t Name(size_t i) const
    {
        if (i >= laenge_ || !Namenszeichen(text_[i], true))
            throw "Markupformat: a tag without a name";
        while (i < laenge_ && Namenszeichen(text_[i], false))
            ++i;
        return i;
    }

    constexpr std::string_view StartName(const Markupstueckteil& s) const
    {
        size_t e = s.Von + 1;
        while (Namenszeichen(text_[e], false))
            ++e;
        return {text_ + s.Von + 1, e - s.Von - 1};
    }

    // "<x>" at piece `start`, text between and "</x>" from von to bis as one piece.
    constexpr bool Ganzes(size_t start, size_t von, size_t bis)
    {
        const bool mitText = start + 2 == anzahl_ && stuecke_[start + 1].Art == Stueckart::Text;
        if (stuecke_[start].Art != Stueckart::Start || (start + 1 != anzahl_ && !mitText))
            return false;
        Markupstueckteil& s = stuecke_[start];
        if (s.Laenge > 0xFF || bis - von > 0xFF)
            return false;
        anzahl_ = start + 1;
        s.Art = Stueckart::Ganz;
        s.Kopf = static_cast<uint8_t>(s.Laenge);
        s.Fuss = static_cast<uint8_t>(bis - von);
        s.Laenge = static_cast<uint16_t>(bis - s.Von);
        return true;
    }

    // "&name;" or "&#...;".
    constexpr size_t Referenz(size_t i) const
    {
        size_t e = i + 1;
        while (e < laenge_ && e - i < 12 && text_[e] != ';' && text_[e] != '&' && text_[e] != '<')
            ++e;
        if (e >= laenge_ || text_[e] != ';' || e == i + 1)
            throw "Markupformat: '&' that begins no reference";
        return e + 1;
    }

    // A value's place at i ("%s", "%d", "%.2f"), as a piece of that kind.
    constexpr size_t Wertplatz(size_t i, Stueckart art)
    {
        const size_t von = i++;
        int stellen = -1;
        if (i < laenge_ && text_[i] == '.') {
            stellen = 0;
            for (++i; i < laenge_ && text_[i] >= '0' && text_[i] <= '9'; ++i)
                stellen = stellen * 10 + (text_[i] - '0');
            if (stellen > 17)
                throw "Markupformat: too many decimals";
        }
        if (i >= laenge_)
            throw "Markupformat: a '%' without its kind";
        char wertart = text_[i];
        if (wertart == 'i')
            wertart = 'd';
        if (wertart != 'f' && wertart != 'd' && wertart != 's')
            throw "Markupformat: only %f, %.Nf, %d, %i, %s and %% are known";
        if (wertart != 'f' && stellen >= 0)
            throw "Markupformat: decimals only for %f";
        ++i;
        Neu(art, von, i - von);
        stuecke_[anzahl_ - 1].Wertart = wertart;
        stuecke_[anzahl_ - 1].Stellen = static_cast<int8_t>(wertart == 'f' && stellen < 0 ? 6 : stellen);
        if (werte_ == wertarten_.size())
            throw "Markupformat: too many values";
        wertarten_[werte_++] = wertart;
        return i;
    }

    // The start tag at i: its name, attributes (values in them allowed) and end. Whether it is empty.
    constexpr bool StartTag(size_t& i)
    {
        const size_t von = i;
        const size_t stueck = anzahl_;
        Neu(Stueckart::TagAnfang, von, 0);
        size_t text = von;
        i = Name(i + 1);
        const size_t name = i - von - 1;
        bool mitWerten = false;
        for (;;) {
            while (i < laenge_ && text_[i] == ' ')
                ++i;
            if (i >= laenge_)
                throw "Markupformat: start tag not closed by '>'";
            if (text_[i] == '>' || (text_[i] == '/' && i + 1 < laenge_ && text_[i + 1] == '>'))
                break;
            if (text_[i - 1] != ' ')
                throw "Markupformat: attributes are parted by a blank";
            i = Name(i);
            if (i + 1 >= laenge_ || text_[i] != '=' || (text_[i + 1] != '\'' && text_[i + 1] != '"'))
                throw "Markupformat: an attribute without a quoted value";
            const char quote = text_[i + 1];
            for (i += 2; i < laenge_ && text_[i] != quote;) {
                if (text_[i] == '<')
                    throw "Markupformat: '<' in an attribute";
                if (text_[i] == '&') {
                    i = Referenz(i);
                } else if (text_[i] == '%') {
                    if (i > text)
                        Neu(Stueckart::Text, text, i - text);
                    i = Wertplatz(i, Stueckart::Wert);
                    text = i;
                    mitWerten = true;
                } else {
                    ++i;
                }
            }
            if (i >= laenge_)
                throw "Markupformat: an attribute value not closed";
            ++i;
        }
        const bool leer = text_[i] == '/';
        i += leer ? 2 : 1;
        if (!mitWerten) {
            // One piece without values.
            anzahl_ = stueck;
            Neu(leer ? Stueckart::Leer : Stueckart::Start, von, i - von);
        } else {
            if (i > text)
                Neu(Stueckart::Text, text, i - text);
            Neu(leer ? Stueckart::TagLeer : Stueckart::TagStart, von, i - von);
        }
        if (!leer)
            stuecke_[anzahl_ - 1].Kopf = name <= 0xFF ? static_cast<uint8_t>(name) : 0;
        return leer;
    }

    const char* text_;
    size_t laenge_;
    std::array<Markupstueckteil, kStuecke> stuecke_ {};
    size_t anzahl_ = 0;
    std::array<char, 16> wertarten_ {};
    size_t werte_ = 0;
};

// A fragment's text, checked when compiled.
class Markupquelle {
public:
    constexpr std::string_view Text() const { return {text_, laenge_}; }

protected:
    constexpr Markupquelle(const char* text, size_t laenge) : text_(text), laenge_(laenge) { }

private:
    const char* text_;
    size_t laenge_;
};

// The kind of place a value of type T fills: 'f', 'd' or 's'.
template <class T> constexpr char MarkupwertArt()
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return 0;
    else if constexpr (std::is_floating_point_v<U>)
        return 'f';
    else if constexpr (std::is_integral_v<U>)
        return 'd';
    else if constexpr (std::is_base_of_v<Markupquelle, U> || std::is_convertible_v<const U&, std::string_view> ||
                       std::is_convertible_v<const U&, const char*>)
        return 's';
    else
        return 0;
}

// A fragment whose values are of the types A: written as a string literal where a writer takes it. It keeps
// only its text (a literal lives as long as the program): the writer takes it apart once and keeps the pieces.
template <class... A> class Markupformat : public Markupquelle {
public:
    template <size_t N> consteval Markupformat(const char (&text)[N]) : Markupquelle(text, N - 1)
    {
        const Markupform form({text, N - 1});
        constexpr std::array<char, sizeof...(A) + 1> arten {MarkupwertArt<A>()..., 0};
        if (form.Werte() != sizeof...(A))
            throw "Markupformat: as many values as places";
        for (size_t i = 0; i < sizeof...(A); ++i)
            if (arten[i] != form.Wertart(i))
                throw "Markupformat: a value of another kind than its place";
    }
};

// A fragment without values, such as a unit "cm<H>2</H>", written where a %s stands as its markup.
using Markupstueck = Markupformat<>;

// One value of a fragment as the writer takes it.
struct Markupwert {
    char Art;
    union {
        double Zahl;
        long long Ganzzahl;
        const Markupquelle* Stueck;
    };
    std::string_view Text;

    template <class T>
    requires(std::is_floating_point_v<T>) Markupwert(T wert) : Art('f'), Zahl(static_cast<double>(wert)) { }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Markupwert(T wert)
        : Art('d'), Ganzzahl(static_cast<long long>(wert))
    {
    }
    Markupwert(const char* text) : Art('s'), Ganzzahl(0), Text(text ? text : "") { }
    Markupwert(std::string_view text) : Art('s'), Ganzzahl(0), Text(text) { }
    Markupwert(const Markupquelle& stueck) : Art('m'), Stueck(&stueck) { }
};

}  // namespace mavrost::xml
