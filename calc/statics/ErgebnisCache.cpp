/*
 * Reads combination results from an XML document into a hash table and answers lookups by
 * combination, type, direction, Max or Min, and source. doCache walks the document and enters each
 * value through try_emplace; GetErgebnis builds the same key and asks find. A key is a stem and a
 * source, hashed and compared as one joined text, so the place of the split does not matter. The
 * entries stay in order of arrival with their hashes beside them, while plaetze_ holds only entry
 * numbers and can be rebuilt from those hashes at any time.
 */
#include "calc/statics/ErgebnisCache.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

// Orders a+b against c+d bytewise without joining them: each side moves on to its second piece
// when the first is used up. "ab"+"c" against "a"+"bd" compares "a", then "b", then "c" with "d",
// and is negative.
int TexteVergleichen(std::string_view a, std::string_view b, std::string_view c, std::string_view d)
{
    std::string_view links = a, rechts = c;
    bool linksZweites = false, rechtsZweites = false;
    for (;;) {
        if (links.empty() && !linksZweites) {
            links = b;
            linksZweites = true;
            continue;
        }
        if (rechts.empty() && !rechtsZweites) {
            rechts = d;
            rechtsZweites = true;
            continue;
        }
        const std::size_t n = std::min(links.size(), rechts.size());
        if (n == 0)
            break;
        if (const int v = std::memcmp(links.data(), rechts.data(), n))
            return v;
        links.remove_prefix(n);
        rechts.remove_prefix(n);
    }
    // One side is used up here, but the other may still be in its first piece, so its unread
    // second piece counts too: "a"+"" against "ab"+"c" leaves 0 and 2 bytes and gives -1.
    const std::size_t linksRest = links.size() + (linksZweites ? 0 : b.size());
    const std::size_t rechtsRest = rechts.size() + (rechtsZweites ? 0 : d.size());
    return linksRest < rechtsRest ? -1 : linksRest > rechtsRest ? 1 : 0;
}

std::string CacheSchluessel::Text() const
{
    std::string text(*stamm_);
    text += quelle_;
    return text;
}

std::string Eintragsschluessel::Text() const
{
    std::string text(Stamm());
    text += Quelle();
    return text;
}

namespace {

std::size_t Laenge(Textstuecke text)
{
    std::size_t n = 0;
    for (const std::string_view t : text)
        n += t.size();
    return n;
}

// The lengths of text the cache notes which of its keys have.
constexpr std::size_t kLaengen = 64;

// The bytes of each end of a text that its hash takes.
constexpr std::size_t kRand = 16;

// The product carries differences only towards the higher bits; the shift brings them back down
// for the next round.
std::uint64_t Mischen(std::uint64_t h, std::uint64_t wort)
{
    h = (h ^ wort) * 0x9e3779b97f4a7c15u;
    return h ^ (h >> 29);
}

// The hash of a text by its length and its first and last kRand bytes, however it is split: the keys of one
// cache differ in their stems, at the start, or in their sources, mostly at their ends.
std::size_t Streuwert(Textstuecke text)
{
    const std::size_t n = Laenge(text);
    // A text shorter than kRand leaves zeros between its two copies: five bytes fill places 0 to 4
    // and 27 to 31. The length, mixed in first, tells such padding from real zero bytes.
    char enden[2 * kRand] = {};
    // The start from the front pieces, the end from the back ones; a stem or a source mostly holds a whole end,
    // which is then taken at once.
    std::size_t k = 0;
    if (!text.empty() && text.front().size() >= kRand) {
        std::memcpy(enden, text.front().data(), kRand);
        k = kRand;
    }
    // An empty piece may have no bytes to point at, and memcpy takes no null pointer even for nothing.
    for (auto t = text.begin(); t != text.end() && k < kRand; ++t) {
        if (t->empty())
            continue;
        const std::size_t m = std::min(t->size(), kRand - k);
        std::memcpy(enden + k, t->data(), m);
        k += m;
    }
    k = 0;
    if (!text.empty() && text.back().size() >= kRand) {
        std::memcpy(enden + kRand, text.back().data() + text.back().size() - kRand, kRand);
        k = kRand;
    }
    // Fills the end half from the back. With a last piece of 3 bytes after one of 20, the 3 go to
    // places 29 to 31 and the last 13 of the 20 to places 16 to 28, just as if the text were one
    // piece.
    for (auto t = text.rbegin(); t != text.rend() && k < kRand; ++t) {
        if (t->empty())
            continue;
        const std::size_t m = std::min(t->size(), kRand - k);
        std::memcpy(enden + 2 * kRand - k - m, t->data() + t->size() - m, m);
        k += m;
    }
    std::uint64_t h = Mischen(0, n);
    for (std::size_t at = 0; at < sizeof enden; at += sizeof(std::uint64_t)) {
        std::uint64_t wort;
        std::memcpy(&wort, enden + at, sizeof wort);
        h = Mischen(h, wort);
    }
    h ^= h >> 32;
    // The table masks off all but the low bits to choose a place, so the high bits are folded into
    // them last.
    return static_cast<std::size_t>(h * 0xd6e8feb86659fd93u ^ (h >> 31));
}

// Both texts are walked in steps of the shorter current piece. The equal lengths checked first are
// what allow the end of a to stand for the end of both.
bool GleicherText(Textstuecke a, Textstuecke b)
{
    if (Laenge(a) != Laenge(b))
        return false;
    std::size_t i = 0, j = 0;
    std::string_view x, y;
    for (;;) {
        while (x.empty() && i < a.size())
            x = a[i++];
        while (y.empty() && j < b.size())
            y = b[j++];
        // Of one length, the two texts end together.
        if (x.empty())
            return true;
        const std::size_t m = std::min(x.size(), y.size());
        if (std::memcmp(x.data(), y.data(), m) != 0)
            return false;
        x.remove_prefix(m);
        y.remove_prefix(m);
    }
}

}  // namespace

// Probes place after place from the hash onwards, wrapping at the end; the mask needs a table size
// that is a power of two. The loop ends because try_emplace keeps at least half of the places
// free, so a free one is always met.
std::uint32_t ErgebnisCache::Suche(Textstuecke text, std::size_t streuwert) const
{
    if (plaetze_.empty())
        return kFehlt;
    const std::size_t maske = plaetze_.size() - 1;
    for (std::size_t p = streuwert & maske;; p = (p + 1) & maske) {
        const std::uint32_t e = plaetze_[p];
        if (e == kFehlt)
            return kFehlt;
        // The stored 32 bits of the hash rule out most strangers without reading their texts;
        // equal bits prove nothing, so the texts decide.
        if (streuwerte_[e] != static_cast<std::uint32_t>(streuwert))
            continue;
        const Eintragsschluessel& schluessel = eintraege_[e].first;
        const std::string_view teile[] = {schluessel.Stamm(), schluessel.Quelle()};
        if (GleicherText(teile, text))
            return e;
    }
}

// Takes the first free place on the path Suche follows. It neither checks for an equal key nor
// makes room: the caller must have done both, and the entry's hash must already be in streuwerte_.
void ErgebnisCache::Einordnen(std::uint32_t eintrag)
{
    const std::size_t maske = plaetze_.size() - 1;
    std::size_t p = streuwerte_[eintrag] & maske;
    while (plaetze_[p] != kFehlt)
        p = (p + 1) & maske;
    plaetze_[p] = eintrag;
}

// Grows the table to at least n places, doubling from 16, and never shrinks it. A new size changes
// the mask and with it the places, so all entries are put in afresh from their stored hashes.
void ErgebnisCache::Plaetze(std::size_t n)
{
    std::size_t plaetze = std::max<std::size_t>(16, plaetze_.size());
    while (plaetze < n)
        plaetze *= 2;
    if (plaetze == plaetze_.size())
        return;
    plaetze_.assign(plaetze, kFehlt);
    for (std::uint32_t e = 0; e < eintraege_.size(); ++e)
        Einordnen(e);
}

void ErgebnisCache::reserve(std::size_t n)
{
    eintraege_.reserve(n);
    streuwerte_.reserve(n);
    // Two places per entry match the limit in try_emplace: for 100 entries the table gets 256
    // places and does not grow while they come in.
    Plaetze(2 * n);
}

// Null is passed over. An owner further back than the last two is entered again, which costs room
// but changes no lookup.
void ErgebnisCache::Behalten(const Textbesitz& besitz)
{
    // A key's stem and source come in turns: the last two are looked at.
    const std::size_t n = besitz_.size();
    if (besitz && (n == 0 || besitz_[n - 1] != besitz) && (n < 2 || besitz_[n - 2] != besitz))
        besitz_.push_back(besitz);
}

void ErgebnisCache::shrink_to_fit()
{
    eintraege_.shrink_to_fit();
    streuwerte_.shrink_to_fit();
    besitz_.shrink_to_fit();
    std::size_t plaetze = 16;
    while (plaetze < 2 * eintraege_.size())
        plaetze *= 2;
    if (plaetze >= plaetze_.size())
        return;
    // Plaetze only grows, so the old table has to go first; that also frees its memory before the
    // smaller one is taken. With 20 entries, 64 places remain.
    std::vector<std::uint32_t>().swap(plaetze_);
    Plaetze(plaetze);
}

std::pair<ErgebnisCache::const_iterator, bool> ErgebnisCache::try_emplace(CacheSchluessel schluessel,
                                                                          const CacheWert& wert)
{
    const auto eintrag = try_emplace(*schluessel.stamm_, schluessel.quelle_, schluessel.stamm_, wert);
    // The stem's owner was noted by the inner call; the source's is added only for a new entry, so
    // a rejected duplicate holds on to nothing.
    if (eintrag.second)
        Behalten(schluessel.text_);
    return eintrag;
}

// The first value of a key stays: a second one is not stored, and the answer is the existing entry
// with false. A new entry may move the others, so iterators and references held from before must
// not be used afterwards.
std::pair<ErgebnisCache::const_iterator, bool> ErgebnisCache::try_emplace(std::string_view stamm,
                                                                          std::string_view quelle,
                                                                          const Textbesitz& besitz,
                                                                          const CacheWert& wert)
{
    const std::string_view teile[] = {stamm, quelle};
    const std::size_t streuwert = Streuwert(teile);
    if (const std::uint32_t e = Suche(teile, streuwert); e != kFehlt)
        return {begin() + e, false};
    // This must come before the entry is appended, since Plaetze puts in every entry it finds and
    // the new one would end up in the table twice. With 16 places, the ninth entry doubles them.
    if (2 * (eintraege_.size() + 1) > plaetze_.size())
        Plaetze(2 * plaetze_.size());
    if (const std::size_t n = Laenge(teile); n < kLaengen)
        laengen_ |= std::uint64_t {1} << n;
    Behalten(besitz);
    eintraege_.emplace_back(Eintragsschluessel(stamm, quelle), wert);
    streuwerte_.push_back(static_cast<std::uint32_t>(streuwert));
    Einordnen(static_cast<std::uint32_t>(eintraege_.size() - 1));
    return {end() - 1, true};
}

// A missing key is entered with an empty CacheWert. The position is turned into an index because
// try_emplace answers with a const iterator; the reference holds until the next new entry.
CacheWert& ErgebnisCache::operator[](std::string_view text)
{
    const auto eintrag = try_emplace(CacheSchluessel(std::string(text)), CacheWert {}).first;
    return eintraege_[static_cast<std::size_t>(eintrag - begin())].second;
}

ErgebnisCache::const_iterator ErgebnisCache::find(Textstuecke text) const
{
    // A length below kLaengen that no key has is answered without hashing; longer texts go
    // straight to the table.
    if (const std::size_t n = Laenge(text); n < kLaengen && !(laengen_ >> n & 1))
        return end();
    const std::uint32_t e = Suche(text, Streuwert(text));
    return e == kFehlt ? end() : begin() + e;
}

ErgebnisCache::const_iterator ErgebnisCache::find(std::string_view text) const
{
    return find(Textstuecke(&text, 1));
}

ErgebnisCache::const_iterator ErgebnisCache::find(const CacheSchluessel& schluessel) const
{
    const std::string_view teile[] = {schluessel.Stamm(), schluessel.Quelle()};
    return find(teile);
}

ErgebnisCache::const_iterator ErgebnisCache::find(const Eintragsschluessel& schluessel) const
{
    const std::string_view teile[] = {schluessel.Stamm(), schluessel.Quelle()};
    return find(teile);
}

// 0 means unmarked, and MapErsterWert relies on that.
int KennungAusKZ(std::string_view kz)
{
    if (kz == "Wendepunkt")
        return 1;
    if (kz == "Nullpunkt")
        return 2;
    return 0;
}

namespace {

// Enters every result element (Max, then Min) of the Erg the document stands in.
void ErgebnisseEintragen(ErgebnisCache& cache, XMLParser& doc, const std::string& stamm, bool jeTeil)
{
    for (const char* art : {"Max", "Min"}) {
        // The child search starts over for each kind, so that Min elements are found wherever they
        // stand among the Max ones.
        doc.ResetChildPosition();
        doc.RestartChildSearch();
        const auto fest = std::make_shared<const std::string>(stamm + art);
        while (doc.FindElement(art)) {
            // The pieces of a source share its text.
            const auto text = std::make_shared<const std::string>(doc.GetAttribute("Typ"));
            const CacheWert wert {TextToDouble(doc.GetElementData()), KennungAusKZ(doc.GetAttribute("KZ"))};
            const auto eintragen = [&](std::string_view quelle) {
                cache.try_emplace(CacheSchluessel(fest, text, quelle), wert);
            };
            if (!jeTeil) {
                eintragen(*text);
                continue;
            }
            // "A,B" enters the same value under "A" and under "B". An empty Typ enters nothing
            // here, while without jeTeil it makes an entry with an empty source.
            std::string_view rest(*text);
            while (!rest.empty()) {
                const std::size_t komma = rest.find(',');
                eintragen(rest.substr(0, komma));
                rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
            }
        }
    }
}

}  // namespace

// Adds to what the cache already holds, where earlier values win, and puts the document's cursor
// back at the end. Each IntoElement in the loops needs its OutOfElement, or the next search would
// run one level too deep.
void doCache(ErgebnisCache& cache, XMLParser& dokument, bool jeTeil)
{
    dokument.SavePosition("doCache");
    if (dokument.IntoElement()) {
        while (dokument.FindElement("Statik")) {
            dokument.IntoElement();
            while (dokument.FindElement("Kombination")) {
                const std::string kombination = dokument.GetAttribute("Name");
                dokument.IntoElement();
                while (dokument.FindElement("Erg")) {
                    // GetErgebnis must join its stem in this same order, followed by Max or Min:
                    // "K1", "M", "y" and "Max" give "K1MyMax".
                    const std::string stamm = kombination + dokument.GetAttribute("Typ") + dokument.GetAttribute("Dir");
                    dokument.IntoElement();
                    ErgebnisseEintragen(cache, dokument, stamm, jeTeil);
                    dokument.OutOfElement();
                }
                dokument.OutOfElement();
            }
            dokument.OutOfElement();
        }
    }
    dokument.RestorePosition("doCache");
}

namespace {

// A text whose length it knows: a source runs to hundreds of characters.
std::string_view Sicht(const Ttext& t)
{
    return {static_cast<const char*>(t), t.Length()};
}

}  // namespace

// On false, wert and kennung keep what they held. typ, dir and maxMin must not be null; an empty
// text stands for a missing part.
bool GetErgebnis(const ErgebnisCache& cache, const Ttext& kombination, const char* typ, const char* dir,
                 const char* maxMin, double& wert, int& kennung, const Ttext& teil)
{
    // The stem is made on the stack where it fits, else in one block; the source (hundreds of characters in a
    // slab) is looked up where it stands.
    const std::string_view stammteile[] = {Sicht(kombination), typ, dir, maxMin};
    const std::size_t laenge = Laenge(stammteile);
    std::array<char, 64> platz;
    std::string lang;
    char* text = platz.data();
    if (laenge > platz.size()) {
        lang.resize(laenge);
        text = lang.data();
    }
    std::size_t n = 0;
    for (const std::string_view t : stammteile) {
        if (t.empty())
            continue;
        std::memcpy(text + n, t.data(), t.size());
        n += t.size();
    }
    std::string_view teile[] = {std::string_view(text, n), Sicht(teil)};
    auto it = cache.find(teile);
    // Only a lookup without a source falls back to "Gesamt", and only after an entry with an empty
    // source was not found.
    if (it == cache.end() && teile[1].empty()) {
        teile[1] = "Gesamt";
        it = cache.find(teile);
    }
    if (it == cache.end())
        return false;
    wert = it->second.Wert;
    kennung = it->second.Kennung;
    return true;
}

bool MapHatWert(const ErgebnisCache& cache, int kennung)
{
    for (const auto& [schluessel, wert] : cache)
        if (wert.Kennung == kennung)
            return true;
    return false;
}

// Answers 0 when no entry is marked, an empty cache included.
int MapErsterWert(const ErgebnisCache& cache)
{
    // The entries run as they came in: the first in key order is the least text of those marked.
    const Eintragsschluessel* erster = nullptr;
    int kennung = 0;
    for (const auto& [schluessel, wert] : cache)
        if (wert.Kennung != 0 &&
            (!erster ||
             TexteVergleichen(schluessel.Stamm(), schluessel.Quelle(), erster->Stamm(), erster->Quelle()) < 0)) {
            erster = &schluessel;
            kennung = wert.Kennung;
        }
    return kennung;
}
