// The markup of the envelopes as the statics results branch holds them. Each
// writer appends to one text, so a branch of many megabytes is built once.
#pragma once

#include "calc/statics/ErgebnisCache.h"
#include "calc/statics/MaxMinModell.h"
#include "kernel/text.h"
#include "xml/Markupbau.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class NamensListe;

// The element records of the markup a writer appends to its text, so that the text goes into a document
// without being parsed there. Places are offsets in the writer's text.
class Elementbuch {
public:
    // A start tag from at to the text's end.
    void Oeffnen(const std::string& text, std::size_t at);
    // The end tag of the innermost open element, from at to the text's end.
    void Schliessen(const std::string& text, std::size_t at);
    // An element without children from at to the text's end, its content from inhalt to endtag.
    void Ganz(const std::string& text, std::size_t at, std::size_t inhalt, std::size_t endtag);
    void Leeren();
    const std::vector<mavrost::xml::Bauelement>& Elemente() const { return elemente_; }
    // The records so far, handed over; the book is empty after.
    std::vector<mavrost::xml::Bauelement> Abgeben();

private:
    std::vector<mavrost::xml::Bauelement> elemente_;
    std::vector<int32_t> offen_;
};

// A text as an attribute value between quotes.
Ttext Attribut(const char* wert);
// The sources of an extreme value, such as "Gesamt,M2(K1MaxI)".
std::string TypText(const Extremwert& wert, const NamensListe& namen);

// The values one Zustand element's text was written with, entered as doCache enters them from that text.
struct Zustandszahlen {
    ErgebnisCache Cache;
    // A name or source that the text escapes would be read back decoded: its Zustand keeps no numbers.
    bool Verworfen = false;
    // The combination being written (its id), the start of its keys.
    int Kombination = 0;
};

// Texts kept in place for as long as a cache holds keys in them: each cache holds the store once, not
// each text.
class Textvorrat {
public:
    const std::string& Dazu(std::string text) { return texte_->emplace_back(std::move(text)); }
    const Textbesitz& Besitz() const { return besitz_; }

private:
    std::shared_ptr<std::deque<std::string>> texte_ = std::make_shared<std::deque<std::string>>();
    Textbesitz besitz_ = texte_;
};

// The source texts of the values written, each once, found by the sources they were made from: the values
// of every position carry a few hundred lists of sources between them, their texts hundreds of characters.
class Quellenbuch {
public:
    // The text of the value's sources, escaped as an attribute value, kept in vorrat.
    const std::string& Text(const Extremwert& wert, const NamensListe& namen, Textvorrat& vorrat);

private:
    struct Eintrag {
        Quellenliste quellen;
        const std::string* text;
    };
    std::unordered_map<std::size_t, std::vector<Eintrag>> nachStreuwert_;
};

struct ErgebnisSchreiber {
    MaxMinModell& modell;
    bool mitMax;
    bool mitMin;
    // With buch, every element written is entered there.
    Elementbuch* buch = nullptr;
    // The texts of the cache keys' stems and sources.
    mutable Textvorrat vorrat = {};
    mutable Quellenbuch quellenbuch = {};

    // The combinations of one node state, leaving out quantities whose
    // values all stay below 0.01. With zahlen, each value written is entered there too.
    void KnotenStatik(const ZustandMaxMin& zustand, std::string& ziel, Zustandszahlen* zahlen = nullptr) const;
    // The states of one side of a member position, every quantity written. With zahlen, one entry per
    // state, in their order.
    void SeitenInhalt(const SeiteMaxMin& seite, std::string& ziel, std::vector<Zustandszahlen>* zahlen = nullptr) const;

    void Kombination(const KombinationMaxMin& kombination, bool knoten, std::string& ziel,
                     Zustandszahlen* zahlen = nullptr) const;

    // The escaped source texts of the last quantity written, by the place of each value: the quantities
    // of a combination mostly carry the same sources at the same place, and their texts run long.
    struct Quellentexte {
        std::vector<const Quellenliste*> quellen;
        std::vector<const std::string*> texte;
    };
    void Erg(const ErgMaxMin& erg, bool knoten, Quellentexte& vorige, std::string& ziel,
             Zustandszahlen* zahlen = nullptr) const;
    // "Max" or "Min" (empty without sources) and the code 1, 2 or 3 of a value.
    struct Kennung {
        std::string_view label = "";
        int code = 0;
    };
    // What Erg works in, kept from one call to the next: it writes thousands of quantities.
    mutable Quellentexte neue = {};
    mutable std::vector<Kennung> kennungen = {};
    // A text as an attribute value between quotes, escaped once however often it is written, and whether
    // the escape changed it.
    struct KodierterText {
        std::string text;
        bool maskiert = false;
    };
    // A name of modell.Namen: thousands of values carry the name of their line.
    const KodierterText& NameKodiert(int id) const;
    // The LF attribute of a "Gesamt" value, " LF='name'", by the id of its line: appended whole.
    const std::string& LFAttribut(int id) const;
    // The start tag of the Erg element of a quantity, its flag for the type or the direction: thousands of
    // quantities of a few kinds.
    const KodierterText& ErgAnfang(const ErgMaxMin& erg) const;
    // By id: an id is the place of its name in the registry's text, so ids lie far apart.
    mutable std::unordered_map<int, KodierterText> namen = {};
    mutable std::unordered_map<int, std::string> lfAttribute = {};
    // By the texts of type and direction, each held once per process.
    mutable std::map<std::pair<const char*, const char*>, KodierterText> ergAnfaenge = {};
    // The stem of the cache keys of a combination's quantity on one side (the texts of combination, quantity,
    // direction, "Max" or "Min"), made once and shared by the keys of every position.
    const std::string& Schluesselstamm(int kombination, const ErgMaxMin& erg, bool max) const;
    // By the combination's id, the texts of type and direction (each held once per process) and the side.
    struct Stammschluessel {
        int kombination;
        const char* typ;
        const char* dir;
        bool max;
        bool operator==(const Stammschluessel&) const = default;
    };
    struct StammStreuwert {
        std::size_t operator()(const Stammschluessel& s) const;
    };
    mutable std::unordered_map<Stammschluessel, const std::string*, StammStreuwert> staemme = {};
    // A tag without attributes appended, entered in buch.
    void Oeffnen(std::string& ziel, std::string_view starttag) const;
    void Schliessen(std::string& ziel, std::string_view endtag) const;
};

// The start tag of the Seite element of side k of n; its content follows it in the same text.
std::string SeitenAnfang(std::size_t n, std::size_t k, const char* auflagerPos);
