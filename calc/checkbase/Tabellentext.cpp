#include "calc/checkbase/Tabellentext.h"

#include "calc/checkbase/Festkomma.h"
#include "calc/common/OhneMinusNull.h"
#include "xml/MarkupSTL.h"

#include "xml/TextCoding.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

namespace {
thread_local bool ohneElemente = false;
thread_local bool nurZeilen = false;
}  // namespace

OhneElemente::OhneElemente() : vorher_(ohneElemente)
{
    ohneElemente = true;
}

OhneElemente::~OhneElemente()
{
    ohneElemente = vorher_;
}

NurZeilen::NurZeilen() : vorher_(nurZeilen)
{
    nurZeilen = true;
}

NurZeilen::~NurZeilen()
{
    nurZeilen = vorher_;
}

bool NurZeilen::Aktiv()
{
    return nurZeilen;
}

void Tabellentext::TextAnhaengen(const Tabellentext& t)
{
    if (nurZeilen)
        return;
    const size_t at = Length();
    if (ohneElemente) {
        strcat(t, t.Length());
    } else {
        const mavrost::xml::Markupbau& anderer = t.Elemente();
        strcat(t, t.Length());
        bau_.Anhaengen(Sicht(), anderer, at);
    }
}

void Tabellentext::Anhaengen(const Tabellentext& t)
{
    TextAnhaengen(t);
    Ausnutzungen.insert(Ausnutzungen.end(), t.Ausnutzungen.begin(), t.Ausnutzungen.end());
}

void Tabellentext::Anhaengen(Tabellentext&& t)
{
    // An empty text has seen nothing: its builder is the one of a new text, so t's own goes with t's text.
    if (!nurZeilen && Length() == 0 && Ausnutzungen.empty()) {
        *this = std::move(t);
        return;
    }
    TextAnhaengen(t);
    // Without rows of its own it takes t's whole, as most texts do that only gather their tables'.
    if (Ausnutzungen.empty())
        Ausnutzungen = std::move(t.Ausnutzungen);
    else
        Ausnutzungen.insert(Ausnutzungen.end(), std::make_move_iterator(t.Ausnutzungen.begin()),
                            std::make_move_iterator(t.Ausnutzungen.end()));
}

namespace {

using mavrost::xml::Markupbau;
using mavrost::xml::Markupform;
using mavrost::xml::Markupquelle;
using mavrost::xml::Markupstueckteil;
using mavrost::xml::Markupwert;
using mavrost::xml::Stueckart;

// The pieces of each fragment written on this thread, taken apart at its first writing; a fragment is known
// by its literal's place. Pieces, once stored, never move, so they stay while they are walked and the table
// grows; neither holds anything to be destroyed piece by piece when the thread ends.
class Zerlegungen {
public:
    std::span<const Markupstueckteil> Stuecke(std::string_view text)
    {
        if (slots_.empty())
            slots_.resize(kAnfang);
        const size_t maske = slots_.size() - 1;
        const auto p = reinterpret_cast<uintptr_t>(text.data());
        size_t i = (p ^ (p >> 11)) & maske;
        for (; slots_[i].text; i = (i + 1) & maske)
            if (slots_[i].text == text.data() && slots_[i].laenge == text.size())
                return {slots_[i].stuecke, slots_[i].anzahl};
        const Markupform form(text);
        const Slot neu {text.data(), text.size(), Ablegen(form), static_cast<size_t>(form.end() - form.begin())};
        slots_[i] = neu;
        if (++belegt_ * 2 > slots_.size())
            Wachsen();
        return {neu.stuecke, neu.anzahl};
    }

private:
    static constexpr size_t kAnfang = 512;
    static constexpr size_t kBlock = 1024;
    struct Slot {
        const char* text = nullptr;
        size_t laenge = 0;
        const Markupstueckteil* stuecke = nullptr;
        size_t anzahl = 0;
    };

    const Markupstueckteil* Ablegen(const Markupform& form)
    {
        const auto anzahl = static_cast<size_t>(form.end() - form.begin());
        if (bloecke_.empty() || frei_ < anzahl) {
            bloecke_.push_back(std::make_unique_for_overwrite<Markupstueckteil[]>(kBlock));
            frei_ = kBlock;
        }
        Markupstueckteil* ziel = bloecke_.back().get() + (kBlock - frei_);
        std::copy(form.begin(), form.end(), ziel);
        frei_ -= anzahl;
        return ziel;
    }

    void Wachsen()
    {
        std::vector<Slot> alt(slots_.size() * 2);
        alt.swap(slots_);
        const size_t maske = slots_.size() - 1;
        for (const Slot& s : alt) {
            if (!s.text)
                continue;
            const auto p = reinterpret_cast<uintptr_t>(s.text);
            size_t i = (p ^ (p >> 11)) & maske;
            while (slots_[i].text)
                i = (i + 1) & maske;
            slots_[i] = s;
        }
    }

    // A power of two, at most half full.
    std::vector<Slot> slots_;
    size_t belegt_ = 0;
    std::vector<std::unique_ptr<Markupstueckteil[]>> bloecke_;
    size_t frei_ = 0;
};

// A fragment is put together here, then appended to the text at once: its buffer is made large enough for
// the fragment before it is written.
struct Fragment {
    std::unique_ptr<char[]> puffer;
    size_t groesse = 0;
    std::vector<Markupbau::Tag> tags;
    Zerlegungen zerlegungen;

    char* Platz(size_t n)
    {
        if (n > groesse) {
            groesse = std::max(n, 2 * groesse);
            puffer = std::make_unique_for_overwrite<char[]>(groesse);
        }
        return puffer.get();
    }
};
thread_local Fragment fragment;

// Most pieces are a few bytes: copied without a call.
[[gnu::always_inline]] inline char* Kopieren(char* o, const char* s, size_t n)
{
    if (n > 16) {
        std::memcpy(o, s, n);
    } else if (n >= 8) {
        std::memcpy(o, s, 8);
        std::memcpy(o + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(o, s, 4);
        std::memcpy(o + n - 4, s + n - 4, 4);
    } else if (n > 0) {
        o[0] = s[0];
        o[n / 2] = s[n / 2];
        o[n - 1] = s[n - 1];
    }
    return o + n;
}

// The bytes the fragment takes at most with these values: an escaped text is at most six times as long.
size_t Hoechstens(const Markupquelle& format, std::span<const Markupwert> werte)
{
    size_t n = format.Text().size();
    for (const Markupwert& w : werte)
        switch (w.Art) {
        case 'f':
            n += kFestkommaHoechstens;
            break;
        case 'd':
            n += 24;
            break;
        case 'm':
            n += 6 * w.Stueck->Text().size();
            break;
        default:
            n += 6 * w.Text.size();
        }
    return n;
}

bool Besonders(char c)
{
    return c == '<' || c == '>' || c == '&' || c == '\'' || c == '"';
}

char* Wert(char* o, const Markupstueckteil& s, const Markupwert& w)
{
    switch (w.Art) {
    case 'f':
        return FestkommaSchreiben(o, w.Zahl, s.Stellen);
    case 'd':
        return std::to_chars(o, o + 24, w.Ganzzahl).ptr;
    default: {
        // Markup in an attribute stands as its text.
        const std::string_view text = w.Art == 'm' ? w.Stueck->Text() : w.Text;
        if (std::none_of(text.begin(), text.end(), Besonders))
            return Kopieren(o, text.data(), text.size());
        const std::string kodiert = Kodiert(text);
        return Kopieren(o, kodiert.data(), kodiert.size());
    }
    }
}

// The fragment's text from o on and, where the builder is fed, its tags, offsets from `basis` on, where the
// buffer begins at `anfang`. Returns the end of the text.
char* Zusammensetzen(const Markupquelle& format, std::span<const Markupwert> werte, char* o, const char* anfang,
                     size_t basis, bool bauen, Fragment& f)
{
    const char* quelle = format.Text().data();
    size_t wert = 0;
    uint32_t tag = 0;
    bool imTag = false;
    const auto neu = [&](const Markupbau::Tag& t) {
        if (bauen)
            f.tags.push_back(t);
    };
    for (const Markupstueckteil& s : f.zerlegungen.Stuecke(format.Text())) {
        const auto at = static_cast<uint32_t>(basis + static_cast<size_t>(o - anfang));
        switch (s.Art) {
        case Stueckart::Text:
            o = Kopieren(o, quelle + s.Von, s.Laenge);
            break;
        case Stueckart::Wert: {
            const Markupwert& w = werte[wert++];
            if (w.Art == 'm' && !imTag)
                o = Zusammensetzen(*w.Stueck, {}, o, anfang, basis, bauen, f);
            else
                o = Wert(o, s, w);
            break;
        }
        case Stueckart::Start:
            o = Kopieren(o, quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Start, at, s.Laenge, 0, 0, {quelle + s.Von + 1, s.Kopf}});
            break;
        case Stueckart::Ende:
            o = Kopieren(o, quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Ende, at, s.Laenge, 0, 0, {quelle + s.Von + 2, s.Laenge - 3u}});
            break;
        case Stueckart::Leer:
            o = Kopieren(o, quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Ganz, at, s.Laenge, s.Laenge, 0});
            break;
        case Stueckart::Ganz:
            o = Kopieren(o, quelle + s.Von, s.Laenge);
            neu({Markupbau::Tag::Ganz, at, s.Laenge, s.Kopf, s.Fuss});
            break;
        case Stueckart::TagAnfang:
            tag = at;
            imTag = true;
            break;
        case Stueckart::TagStart:
            imTag = false;
            neu({Markupbau::Tag::Start, tag, at - tag, 0, 0, {quelle + s.Von + 1, s.Kopf}});
            break;
        case Stueckart::TagLeer: {
            imTag = false;
            const auto laenge = static_cast<uint16_t>(at - tag);
            neu({Markupbau::Tag::Ganz, tag, laenge, laenge, 0});
            break;
        }
        }
    }
    return o;
}

}  // namespace

void Tabellentext::Schreiben(const mavrost::xml::Markupquelle& format, std::span<const mavrost::xml::Markupwert> werte)
{
    if (nurZeilen)
        return;
    Fragment& f = fragment;
    f.tags.clear();
    const size_t at = Length();
    char* anfang = f.Platz(Hoechstens(format, werte));
    const char* ende = Zusammensetzen(format, werte, anfang, anfang, at, !ohneElemente, f);
    strcat(anfang, static_cast<unsigned>(ende - anfang));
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

void Tabellentext::Oeffnen(const char* name)
{
    if (nurZeilen)
        return;
    const size_t at = Length();
    Anfuegen({"<", name, ">"});
    StarttagGeschrieben(at, Length() - at);
}

void Tabellentext::Schliessen(const char* name)
{
    if (nurZeilen)
        return;
    const size_t at = Length();
    const std::string_view n = name;
    Anfuegen({"</", n, ">"});
    if (!ohneElemente)
        bau_.Schliessen(Sicht(), at, Length() - at, n);
}

void Tabellentext::Element(const char* name, const char* inhalt)
{
    if (nurZeilen)
        return;
    const size_t at = Length();
    const std::string_view n = name;
    const std::string_view i = inhalt;
    Anfuegen({"<", n, ">", i, "</", n, ">"});
    ElementGeschrieben(at, n.size() + 2, 2 * n.size() + 5 + i.size(), n.size() + 3);
}

void Tabellentext::Anfuegen(std::initializer_list<std::string_view> teile)
{
    size_t n = 0;
    for (const std::string_view teil : teile)
        n += teil.size();
    char* const anfang = fragment.Platz(n);
    char* o = anfang;
    for (const std::string_view teil : teile)
        o = Kopieren(o, teil.data(), teil.size());
    strcat(anfang, static_cast<unsigned>(n));
}

void Tabellentext::Elementf(const char* name, const char* format, ...)
{
    if (nurZeilen)
        return;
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
    if (nurZeilen)
        return;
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
