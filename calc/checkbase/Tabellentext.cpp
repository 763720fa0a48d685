#include "calc/checkbase/Tabellentext.h"

#include "calc/common/OhneMinusNull.h"
#include "xml/MarkupSTL.h"

#include "xml/TextCoding.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>

namespace {
thread_local bool ohneElemente = false;
}

OhneElemente::OhneElemente() : vorher_(ohneElemente)
{
    ohneElemente = true;
}

OhneElemente::~OhneElemente()
{
    ohneElemente = vorher_;
}

void Tabellentext::Anhaengen(const Tabellentext& t)
{
    const size_t at = Length();
    if (ohneElemente) {
        strcat(t, t.Length());
    } else {
        const mavrost::xml::Markupbau& anderer = t.Elemente();
        strcat(t, t.Length());
        bau_.Anhaengen(Sicht(), anderer, at);
    }
    Ausnutzungen.insert(Ausnutzungen.end(), t.Ausnutzungen.begin(), t.Ausnutzungen.end());
}

void Tabellentext::Oeffnen(const char* name)
{
    const size_t at = Length();
    fmtcat("<%s>", name);
    StarttagGeschrieben(at, Length() - at);
}

void Tabellentext::Schliessen(const char* name)
{
    const size_t at = Length();
    fmtcat("</%s>", name);
    if (!ohneElemente)
        bau_.Schliessen(Sicht(), at, Length() - at, name);
}

namespace {

using mavrost::xml::Markupbau;
using mavrost::xml::Markupform;
using mavrost::xml::Markupquelle;
using mavrost::xml::Markupstueckteil;
using mavrost::xml::Markupwert;
using mavrost::xml::Stueckart;

// The pieces of each fragment written on this thread, taken apart at its first writing; a fragment is known
// by its literal's place. A slot, once filled, is never taken again, so pieces stay while they are walked.
class Zerlegungen {
public:
    const std::vector<Markupstueckteil>& Stuecke(std::string_view text)
    {
        if (slots_.empty())
            slots_.resize(kSlots);
        const auto p = reinterpret_cast<uintptr_t>(text.data());
        for (size_t i = (p ^ (p >> 11)) % kSlots, n = 0; n < kSlots / 2; i = (i + 1) % kSlots, ++n) {
            Slot& s = slots_[i];
            if (s.text == text.data() && s.laenge == text.size())
                return s.stuecke;
            if (!s.text) {
                const Markupform form(text);
                s.stuecke.assign(form.begin(), form.end());
                s.text = text.data();
                s.laenge = text.size();
                return s.stuecke;
            }
        }
        // More fragments than the table holds: taken apart each time.
        const Markupform form(text);
        voll_.emplace_back(form.begin(), form.end());
        return voll_.back();
    }

private:
    static constexpr size_t kSlots = 8192;
    struct Slot {
        const char* text = nullptr;
        size_t laenge = 0;
        std::vector<Markupstueckteil> stuecke;
    };
    std::vector<Slot> slots_;
    std::deque<std::vector<Markupstueckteil>> voll_;
};

// A fragment is put together here, then appended to the text at once.
struct Fragment {
    std::string text;
    std::vector<Markupbau::Tag> tags;
    Zerlegungen zerlegungen;
};
thread_local Fragment fragment;

constexpr double kZehner[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// printf's "%.*f" of v: the product with the power of ten rounded where it lies clearly off a half, else
// the exact conversion of the library. Digits of a value a tie could reach go the exact way.
void Fest(std::string& out, double v, int stellen)
{
    const double a = std::fabs(v);
    if (stellen >= 0 && stellen <= 9) {
        const double r = a * kZehner[stellen];
        const double rest = r - std::floor(r);
        if (r < 1e9 && std::fabs(rest - 0.5) > 1e-6) {
            auto n = static_cast<uint64_t>(r + 0.5);
            char puffer[32];
            char* e = puffer + sizeof puffer;
            char* z = e;
            for (int i = 0; i < stellen; ++i) {
                *--z = static_cast<char>('0' + n % 10);
                n /= 10;
            }
            if (stellen > 0)
                *--z = '.';
            do {
                *--z = static_cast<char>('0' + n % 10);
                n /= 10;
            } while (n);
            if (std::signbit(v))
                *--z = '-';
            out.append(z, static_cast<size_t>(e - z));
            return;
        }
    }
    // Wide enough for any double with 17 decimals.
    char puffer[352];
    const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, stellen);
    out.append(puffer, static_cast<size_t>(r.ptr - puffer));
}

void Wert(std::string& out, const Markupstueckteil& s, const Markupwert& w)
{
    switch (w.Art) {
    case 'f':
        Fest(out, w.Zahl, s.Stellen);
        return;
    case 'd': {
        char puffer[24];
        const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer, w.Ganzzahl);
        out.append(puffer, static_cast<size_t>(r.ptr - puffer));
        return;
    }
    default: {
        // Markup in an attribute stands as its text.
        const std::string_view text = w.Art == 'm' ? w.Stueck->Text() : w.Text;
        if (text.find_first_of("<>&'\"") == std::string_view::npos)
            out.append(text);
        else
            out.append(Kodiert(text));
        return;
    }
    }
}

// The fragment's text and, where the builder is fed, its tags, offsets from `basis` on.
void Zusammensetzen(const Markupquelle& format, std::span<const Markupwert> werte, size_t basis, bool bauen,
                    Fragment& f)
{
    const char* quelle = format.Text().data();
    std::string& out = f.text;
    size_t wert = 0;
    size_t tag = 0;
    bool imTag = false;
    const auto stelle = [&] { return static_cast<uint32_t>(basis + out.size()); };
    const auto neu = [&](const Markupbau::Tag& t) {
        if (bauen)
            f.tags.push_back(t);
    };
    for (const Markupstueckteil& s : f.zerlegungen.Stuecke(format.Text())) {
        const uint32_t at = stelle();
        switch (s.Art) {
        case Stueckart::Text:
            out.append(quelle + s.Von, s.Laenge);
            break;
        case Stueckart::Wert: {
            const Markupwert& w = werte[wert++];
            if (w.Art == 'm' && !imTag)
                Zusammensetzen(*w.Stueck, {}, basis, bauen, f);
            else
                Wert(out, s, w);
            break;
        }
        case Stueckart::Start:
            out.append(quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Start, at, s.Laenge});
            break;
        case Stueckart::Ende:
            out.append(quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Ende, at, s.Laenge, 0, 0, {quelle + s.Von + 2, s.Laenge - 3u}});
            break;
        case Stueckart::Leer:
            out.append(quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Ganz, at, s.Laenge, s.Laenge, 0});
            break;
        case Stueckart::Ganz:
            out.append(quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Ganz, at, s.Laenge, s.Kopf, s.Fuss});
            break;
        case Stueckart::TagAnfang:
            tag = at;
            imTag = true;
            break;
        case Stueckart::TagStart:
            imTag = false;
            neu({Markupbau::Tag::Start, static_cast<uint32_t>(tag), at - static_cast<uint32_t>(tag)});
            break;
        case Stueckart::TagLeer: {
            imTag = false;
            const auto laenge = static_cast<uint16_t>(at - tag);
            neu({Markupbau::Tag::Ganz, static_cast<uint32_t>(tag), laenge, laenge, 0});
            break;
        }
        }
    }
}

}  // namespace

void Tabellentext::Schreiben(const mavrost::xml::Markupquelle& format, std::span<const mavrost::xml::Markupwert> werte)
{
    Fragment& f = fragment;
    f.text.clear();
    f.tags.clear();
    const size_t at = Length();
    Zusammensetzen(format, werte, at, !ohneElemente, f);
    strcat(f.text.data(), static_cast<unsigned>(f.text.size()));
    if (!ohneElemente)
        bau_.Geschrieben(Sicht(), at, f.tags);
}

void Tabellentext::Hilfezeile(Markupstueck symbol, Markupstueck beschreibung)
{
    Markup("<Spalten><Sp1>%s</Sp1><Sp2>%s</Sp2></Spalten>", symbol, beschreibung);
}

void Tabellentext::Hilfezeilen(std::initializer_list<Hilfszeile> zeilen)
{
    for (const Hilfszeile& z : zeilen)
        Hilfezeile(z.Symbol, z.Beschreibung);
}

void Tabellentext::Hilfeformel(std::string_view text)
{
    Markup("<HilfeFormel><Text>%s</Text></HilfeFormel>", text);
}

void Tabellentext::Element(const char* name, const char* inhalt)
{
    const size_t at = Length();
    const size_t n = std::strlen(name);
    const size_t i = std::strlen(inhalt);
    fmtcat("<%s>%s</%s>", name, inhalt, name);
    ElementGeschrieben(at, n + 2, 2 * n + 5 + i, n + 3);
}

void Tabellentext::Elementf(const char* name, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char puffer[256];
    const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    if (n >= 0 && static_cast<size_t>(n) < sizeof puffer) {
        Element(name, puffer);
        return;
    }
    va_start(args, format);
    std::string gross(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    std::vsnprintf(gross.data(), gross.size(), format, args);
    va_end(args);
    Element(name, gross.c_str());
}

const mavrost::xml::Markupbau& Tabellentext::Elemente() const
{
    bau_.Pruefen(Sicht());
    return bau_;
}

void Tabellentext::OhneMinusNull()
{
    if (!ohneElemente)
        Elemente();
    const std::vector<size_t> stellen = MinusNullStellen(Sicht());
    if (stellen.empty())
        return;
    static_cast<Ttext&>(*this) = OhneStellen(Sicht(), stellen).c_str();
    if (!ohneElemente)
        bau_.Entfernen(stellen);
}

void Tabellentext::StarttagGeschrieben(size_t at, size_t laenge)
{
    if (!ohneElemente)
        bau_.Oeffnen(Sicht(), at, laenge);
}

void Tabellentext::EndtagGeschrieben(size_t at, size_t laenge)
{
    if (!ohneElemente)
        bau_.Schliessen(Sicht(), at, laenge);
}

void Tabellentext::ElementGeschrieben(size_t at, size_t starttag, size_t laenge, size_t endtag)
{
    if (!ohneElemente)
        bau_.Ganz(Sicht(), at, starttag, laenge, endtag);
}

bool ErgebnistextEinfuegen(CMarkupSTL& ziel, const Tabellentext& t, int flags)
{
    return ziel.AddBuilt(t.Elemente(), flags);
}

void OhneMinusNull(Tabellentext& t)
{
    t.OhneMinusNull();
}
