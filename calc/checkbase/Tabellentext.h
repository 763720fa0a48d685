// A check's result text as its writers build it: the text, the utilisations its tables show and the records of
// its elements, so that the stage puts it into the document without parsing it. Writers write through Markup
// and the element calls here (and Ergebnistabelle), which tell the builder of every tag they write; what is
// still appended by hand is read by the builder as it catches up.
#pragma once

#include "kernel/text.h"
#include "xml/Markupbau.h"
#include "xml/Markupformat.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A fragment of inline markup without values, such as a unit "cm<H>2</H>" or a symbol "V<T>Ed</T>".
using Markupstueck = mavrost::xml::Markupstueck;

class CMarkupSTL;

// One utilisation a result table shows, as the evaluation compares it.
struct Tabellenausnutzung {
    // The table's name and its d attribute.
    Ttext Tabelle;
    std::string d;
    // The value shown, and the one the evaluation takes in its place when the table gives one.
    double Wert = 0;
    double Auswertung = 0;
    bool Virtuell = false;
};

struct Tabellentext : Ttext {
    Tabellentext() = default;
    // A text written without the builder: its elements are read when they are asked for.
    Tabellentext(const Ttext& t) : Ttext(t) { }
    Tabellentext(const char* s) : Ttext(s) { }

    std::vector<Tabellenausnutzung> Ausnutzungen;

    // The fragment of inline markup with its values (xml/Markupformat.h), its tags told to the builder as
    // written: t.Markup("<Info>V<T>Ed</T> = %.2f %s; ", ved, einheit). Numbers as their place says, a text
    // escaped, a Markupstueck as its markup.
    template <class... A> void Markup(mavrost::xml::Markupformat<std::type_identity_t<A>...> format, const A&... werte)
    {
        const std::array<mavrost::xml::Markupwert, sizeof...(A)> w {mavrost::xml::Markupwert(werte)...};
        Schreiben(format, w);
    }
    // One Spalten row of a HilfeInfo; several, in their order.
    void Hilfezeile(Markupstueck symbol, Markupstueck beschreibung);
    struct Hilfszeile {
        Markupstueck Symbol;
        Markupstueck Beschreibung;
    };
    void Hilfezeilen(std::initializer_list<Hilfszeile> zeilen);
    // "<HilfeFormel><Text>text</Text></HilfeFormel>", the text escaped.
    void Hilfeformel(std::string_view text);

    // Text, rows and elements of another result text behind this one's; a text written for this one only is
    // taken over, into an empty one whole.
    void Anhaengen(const Tabellentext& t);
    void Anhaengen(Tabellentext&& t);
    // "<name>" opened, "</name>" of the innermost element opened so.
    void Oeffnen(const char* name);
    void Schliessen(const char* name);
    // "<name>inhalt</name>"; inhalt holds no markup (a number, an escaped text).
    void Element(const char* name, const char* inhalt);
    // The same with the content formatted (numbers; a %s argument must be escaped).
    void Elementf(const char* name, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The builder after reading everything written so far.
    const mavrost::xml::Markupbau& Elemente() const;
    // Every "-0", "-0.0" ... loses its sign (calc/common/OhneMinusNull.h), the elements kept in step.
    void OhneMinusNull();

    // Tells the builder of a start or end tag the caller wrote at `at`, `laenge` bytes long.
    void StarttagGeschrieben(size_t at, size_t laenge);
    void EndtagGeschrieben(size_t at, size_t laenge);
    void ElementGeschrieben(size_t at, size_t starttag, size_t laenge, size_t endtag);

private:
    void Schreiben(const mavrost::xml::Markupquelle& format, std::span<const mavrost::xml::Markupwert> werte);
    // The text and elements of t behind this one's.
    void TextAnhaengen(const Tabellentext& t);
    // The pieces appended as one text.
    void Anfuegen(std::initializer_list<std::string_view> teile);
    std::string_view Sicht() const { return {static_cast<const char*>(*this), Length()}; }
    mutable mavrost::xml::Markupbau bau_;
};

// While one lives on its thread, result texts keep no element records (only their rows are wanted); a text
// written so reads its elements when they are asked for.
class [[nodiscard]] OhneElemente {
public:
    OhneElemente();
    ~OhneElemente();
    OhneElemente(const OhneElemente&) = delete;
    OhneElemente& operator=(const OhneElemente&) = delete;

private:
    bool vorher_;
};

// While one lives on its thread, result texts take only their rows: what is written through Markup, the element
// calls and Ergebnistabelle leaves no text and no element records. For a check whose writers decide nothing by
// the text they have written.
class [[nodiscard]] NurZeilen {
public:
    NurZeilen();
    ~NurZeilen();
    NurZeilen(const NurZeilen&) = delete;
    NurZeilen& operator=(const NurZeilen&) = delete;

    static bool Aktiv();

private:
    OhneElemente ohneElemente_;
    bool vorher_;
};

// The result text into ziel as AddSubDocument puts it, with the elements as they were built.
bool ErgebnistextEinfuegen(CMarkupSTL& ziel, const Tabellentext& t, int flags = 0);

// The text without the sign of a printed "-0" (calc/common/OhneMinusNull.h), its elements kept.
void OhneMinusNull(Tabellentext& t);
