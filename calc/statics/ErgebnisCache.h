// The checks' cache of the statics results of one state element.
#pragma once

#include "kernel/text.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class XMLParser;

struct CacheWert {
    double Wert = 0;
    // 1 inflection point, 2 zero point, 0 neither.
    int Kennung = 0;
};

// A key of the cache: its stem (combination, quantity, direction, "Max"/"Min") and its source, a piece of a
// text that many keys share (the sources of a slab's values run to hundreds of characters). It orders and
// compares as the text the two make together.
class CacheSchluessel {
public:
    // The whole text as the stem, without a source.
    explicit CacheSchluessel(std::string text) : stamm_(std::move(text)) { }
    // The source is quelle of the text that text owns.
    CacheSchluessel(std::string stamm, std::shared_ptr<const std::string> text, std::string_view quelle)
        : stamm_(std::move(stamm)), text_(std::move(text)), quelle_(quelle)
    {
    }

    std::string_view Stamm() const { return stamm_; }
    std::string_view Quelle() const { return quelle_; }
    std::string Text() const;
    bool operator==(const CacheSchluessel& anderer) const;

private:
    std::string stamm_;
    std::shared_ptr<const std::string> text_;
    std::string_view quelle_;
};

// The text a then b against the text c then d, byte by byte: below, equal or above nought.
int TexteVergleichen(std::string_view a, std::string_view b, std::string_view c, std::string_view d);

// The same for c a whole text and d empty, as the checks look keys up.
inline int GegenText(std::string_view a, std::string_view b, std::string_view text)
{
    if (text.size() < a.size()) {
        const int v = a.substr(0, text.size()).compare(text);
        return v != 0 ? v : 1;
    }
    if (const int v = a.compare(text.substr(0, a.size())))
        return v;
    return b.compare(text.substr(a.size()));
}

// A key looked up by its stem and its source apart, without making the text the two make together.
struct CacheSuche {
    std::string_view Stamm;
    std::string_view Quelle;
};

// Stem a then source b against stem c then source d, as their texts: below, equal or above nought. Most keys
// differ in their stems, and keys of one stem length mostly share their source text.
inline int SchluesselVergleichen(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
{
    if (const int v = a.compare(0, c.size(), c.substr(0, a.size())))
        return v;
    if (a.size() == c.size())
        return b.data() == d.data() && b.size() == d.size() ? 0 : b.compare(d);
    return TexteVergleichen(a, b, c, d);
}

// Keys, and keys against whole texts or stems and sources apart, in the order of their texts byte by byte.
struct CacheOrdnung {
    using is_transparent = void;
    bool operator()(const CacheSchluessel& a, const CacheSchluessel& b) const
    {
        return SchluesselVergleichen(a.Stamm(), a.Quelle(), b.Stamm(), b.Quelle()) < 0;
    }
    bool operator()(const CacheSchluessel& a, std::string_view b) const
    {
        return GegenText(a.Stamm(), a.Quelle(), b) < 0;
    }
    bool operator()(std::string_view a, const CacheSchluessel& b) const
    {
        return GegenText(b.Stamm(), b.Quelle(), a) > 0;
    }
    bool operator()(const CacheSchluessel& a, const CacheSuche& b) const
    {
        return SchluesselVergleichen(a.Stamm(), a.Quelle(), b.Stamm, b.Quelle) < 0;
    }
    bool operator()(const CacheSuche& a, const CacheSchluessel& b) const
    {
        return SchluesselVergleichen(a.Stamm, a.Quelle, b.Stamm(), b.Quelle()) < 0;
    }
};

// Keyed by combination, quantity, direction, "Max"/"Min" and source, without separators.
class ErgebnisCache : public std::map<CacheSchluessel, CacheWert, CacheOrdnung> {
public:
    // The value of the key of that text, made where there is none.
    CacheWert& operator[](std::string_view text);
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
