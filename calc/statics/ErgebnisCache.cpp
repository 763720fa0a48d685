#include "calc/statics/ErgebnisCache.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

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
    const std::size_t linksRest = links.size() + (linksZweites ? 0 : b.size());
    const std::size_t rechtsRest = rechts.size() + (rechtsZweites ? 0 : d.size());
    return linksRest < rechtsRest ? -1 : linksRest > rechtsRest ? 1 : 0;
}

std::string CacheSchluessel::Text() const
{
    std::string text(stamm_);
    text += quelle_;
    return text;
}

bool CacheSchluessel::operator==(const CacheSchluessel& anderer) const
{
    return TexteVergleichen(stamm_, quelle_, anderer.stamm_, anderer.quelle_) == 0;
}

CacheWert& ErgebnisCache::operator[](std::string_view text)
{
    const auto it = lower_bound(text);
    if (it != end() && !key_comp()(text, it->first))
        return it->second;
    return emplace_hint(it, CacheSchluessel(std::string(text)), CacheWert {})->second;
}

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
        doc.ResetChildPosition();
        doc.RestartChildSearch();
        const std::string fest = stamm + art;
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

bool GetErgebnis(const ErgebnisCache& cache, const Ttext& kombination, const char* typ, const char* dir,
                 const char* maxMin, double& wert, int& kennung, const Ttext& teil)
{
    // The checks look up tens of thousands of keys: the stem is made on the stack where it fits, else in one
    // block, and the source (hundreds of characters in a slab) is looked up where it stands.
    const std::string_view stammteile[] = {static_cast<const char*>(kombination), typ, dir, maxMin};
    std::size_t laenge = 0;
    for (const std::string_view t : stammteile)
        laenge += t.size();
    std::array<char, 64> platz;
    std::string lang;
    char* text = platz.data();
    if (laenge > platz.size()) {
        lang.resize(laenge);
        text = lang.data();
    }
    std::size_t n = 0;
    for (const std::string_view t : stammteile) {
        std::memcpy(text + n, t.data(), t.size());
        n += t.size();
    }
    const std::string_view stamm(text, n);
    auto it = cache.find(CacheSuche {stamm, static_cast<const char*>(teil)});
    if (it == cache.end() && teil.Length() == 0)
        it = cache.find(CacheSuche {stamm, "Gesamt"});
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

int MapErsterWert(const ErgebnisCache& cache)
{
    for (const auto& [schluessel, wert] : cache)
        if (wert.Kennung != 0)
            return wert.Kennung;
    return 0;
}
