// The checks' cache of the statics results of one state element.
#pragma once

#include "kernel/text.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XMLParser;

struct CacheWert {
    double Wert = 0;
    // 1 inflection point, 2 zero point, 0 neither.
    int Kennung = 0;
};

// A key of the cache: its stem (combination, quantity, direction, "Max"/"Min") and its source, a piece of a
// text that many keys share (the sources of a slab's values run to hundreds of characters). It is the text
// the two make together: however a text is split, its keys are one.
class CacheSchluessel {
public:
    // The whole text as the stem, without a source.
    explicit CacheSchluessel(std::string text) : stamm_(std::make_shared<const std::string>(std::move(text))) { }
    // The source is quelle of the text that text owns. The stem too may be shared: the keys of every position
    // carry the same few stems.
    CacheSchluessel(std::shared_ptr<const std::string> stamm, std::shared_ptr<const std::string> text,
                    std::string_view quelle)
        : stamm_(std::move(stamm)), text_(std::move(text)), quelle_(quelle)
    {
    }
    CacheSchluessel(std::string stamm, std::shared_ptr<const std::string> text, std::string_view quelle)
        : CacheSchluessel(std::make_shared<const std::string>(std::move(stamm)), std::move(text), quelle)
    {
    }

    std::string_view Stamm() const { return *stamm_; }
    std::string_view Quelle() const { return quelle_; }
    std::string Text() const;

private:
    friend class ErgebnisCache;
    std::shared_ptr<const std::string> stamm_;
    std::shared_ptr<const std::string> text_;
    std::string_view quelle_;
};

// A key as the cache holds it: its stem and source as views of texts the cache keeps for them. A slab's
// caches hold hundreds of thousands of keys, which would each hold a share of their texts.
class Eintragsschluessel {
public:
    std::string_view Stamm() const { return {stamm_, stammLaenge_}; }
    std::string_view Quelle() const { return {quelle_, quelleLaenge_}; }
    std::string Text() const;

private:
    friend class ErgebnisCache;
    Eintragsschluessel(std::string_view stamm, std::string_view quelle)
        : stamm_(stamm.data()),
          quelle_(quelle.data()),
          stammLaenge_(static_cast<std::uint32_t>(stamm.size())),
          quelleLaenge_(static_cast<std::uint32_t>(quelle.size()))
    {
    }
    const char* stamm_;
    const char* quelle_;
    std::uint32_t stammLaenge_;
    std::uint32_t quelleLaenge_;
};

// What keeps the texts of keys: whatever owns them, held once by each cache that has keys in them.
using Textbesitz = std::shared_ptr<const void>;

// The text a then b against the text c then d, byte by byte: below, equal or above nought.
int TexteVergleichen(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

// A text in pieces, as a key's stem and source or the parts of a look-up make it.
using Textstuecke = std::span<const std::string_view>;

// Keyed by combination, quantity, direction, "Max"/"Min" and source, without separators, found by the text
// the parts make. The checks look up tens of thousands of keys and the results branch enters as many: a key
// is hashed by its text's length and its ends, so that neither walks a source of hundreds of characters
// more than once. The entries run in the order they came in.
class ErgebnisCache {
public:
    using value_type = std::pair<Eintragsschluessel, CacheWert>;
    using const_iterator = std::vector<value_type>::const_iterator;

    const_iterator begin() const { return eintraege_.begin(); }
    const_iterator end() const { return eintraege_.end(); }
    std::size_t size() const { return eintraege_.size(); }
    bool empty() const { return eintraege_.empty(); }

    // Room for n entries in all, made at once: a writer knows how many values it enters.
    void reserve(std::size_t n);
    // Gives back the room made ahead and not taken: the values a writer enters share many keys.
    void shrink_to_fit();
    // The value of the key of that text, made where there is none.
    CacheWert& operator[](std::string_view text);
    // The first entry of a key wins: a later one leaves it as it is.
    std::pair<const_iterator, bool> try_emplace(CacheSchluessel schluessel, const CacheWert& wert);
    // The same for a key of stem and source that lie in texts besitz keeps.
    std::pair<const_iterator, bool> try_emplace(std::string_view stamm, std::string_view quelle,
                                                const Textbesitz& besitz, const CacheWert& wert);
    const_iterator find(Textstuecke text) const;
    const_iterator find(std::string_view text) const;
    const_iterator find(const CacheSchluessel& schluessel) const;
    const_iterator find(const Eintragsschluessel& schluessel) const;

private:
    // The place of the key of that text and hash in eintraege_, or kFehlt.
    static constexpr std::uint32_t kFehlt = UINT32_MAX;
    std::uint32_t Suche(Textstuecke text, std::size_t streuwert) const;
    void Einordnen(std::uint32_t eintrag);
    // At least that many slots, every entry placed again where they grow.
    void Plaetze(std::size_t n);
    // Keeps the texts of a key entered; a run of keys in the same texts keeps them once.
    void Behalten(const Textbesitz& besitz);

    std::vector<value_type> eintraege_;
    // The low half of each entry's hash: it places the entry, and the slots are fewer than 2^32.
    std::vector<std::uint32_t> streuwerte_;
    std::vector<Textbesitz> besitz_;
    // Per length of text below 64 whether a key has it: a look-up of a length no key has needs no hash (a
    // check asks for every value it may use, most under a source of hundreds of characters).
    std::uint64_t laengen_ = 0;
    // Open addressing: per slot the place of an entry, kFehlt where free; at most half the slots are taken.
    std::vector<std::uint32_t> plaetze_;
};

// The Kennung of a result element's KZ attribute.
int KennungAusKZ(std::string_view kz);

// dokument stands at a Zustand element of a node or of a position side. With
// jeTeil every comma-separated piece of a source text gets its own entry.
// The first result element of a key wins.
void doCache(ErgebnisCache& cache, XMLParser& dokument, bool jeTeil);

// An empty teil falls back to the source "Gesamt". The outputs are written
// only when found.
bool GetErgebnis(const ErgebnisCache& cache, const Ttext& kombination, const char* typ, const char* dir,
                 const char* maxMin, double& wert, int& kennung, const Ttext& teil);

bool MapHatWert(const ErgebnisCache& cache, int kennung);
// The first non-zero Kennung in key order, 0 when there is none.
int MapErsterWert(const ErgebnisCache& cache);
