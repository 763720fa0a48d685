/*
 * Writes the extreme values of nodes and member sides as XML appended to one string, and on
 * request fills a result cache from the same loop. Control runs from KnotenStatik or SeitenInhalt
 * through Kombination to Erg, which writes the single values. Each element is entered in
 * Elementbuch right after its tag is appended, because the records take their ends from the text's
 * current size. Names, source texts, start tags and key stems are made on first use and kept in
 * the writer. The const methods change that shared state, so a writer serves one thread at a time.
 */
#include "calc/statics/ErgebnisText.h"

#include "calc/statics/BerStatik.h"
#include "calc/statics/NamensListe.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

Ttext Attribut(const char* wert)
{
    return Ttext(Kodiert(wert).c_str());
}

namespace {

// Places and lengths are kept as 32-bit numbers, so a writer's text must stay below 2^31 bytes.
int32_t I32(std::size_t n)
{
    return static_cast<int32_t>(n);
}

}  // namespace

// Call it once the start tag is in the text. With "<Statik>" appended at 20, start is 20 and
// startTagLength 8; length is 8 too until Schliessen sets the real one. The parent is the index of
// the innermost open element, -1 at the top.
void Elementbuch::Oeffnen(const std::string& text, std::size_t at)
{
    mavrost::xml::Bauelement e;
    e.start = I32(at);
    e.startTagLength = I32(text.size() - at);
    e.length = e.startTagLength;
    e.parent = offen_.empty() ? -1 : offen_.back();
    // Pushed before the record itself, so that the size is the index the record is about to get.
    offen_.push_back(I32(elemente_.size()));
    elemente_.push_back(e);
}

void Elementbuch::Schliessen(const std::string& text, std::size_t at)
{
    // An element must be open here: back() of an empty stack is undefined.
    mavrost::xml::Bauelement& e = elemente_[static_cast<std::size_t>(offen_.back())];
    // Start tag, children and end tag together, as the end tag is already in the text.
    e.length = I32(text.size()) - e.start;
    e.endTagLength = I32(text.size() - at);
    offen_.pop_back();
}

// The element never goes on the stack of open ones, as nothing can nest in it. For "<Max
// Typ='a'>1.5</Max>" at 0, inhalt is 13 and endtag 16, which gives startTagLength 13, length 22
// and endTagLength 6.
void Elementbuch::Ganz(const std::string& text, std::size_t at, std::size_t inhalt, std::size_t endtag)
{
    mavrost::xml::Bauelement& e = elemente_.emplace_back();
    e.start = I32(at);
    e.startTagLength = I32(inhalt - at);
    e.length = I32(text.size() - at);
    e.endTagLength = I32(text.size() - endtag);
    e.parent = offen_.empty() ? -1 : offen_.back();
}

void Elementbuch::Leeren()
{
    elemente_.clear();
    offen_.clear();
}

std::vector<mavrost::xml::Bauelement> Elementbuch::Abgeben()
{
    // The stack holds indices into the records given away, so it has to go with them. An element
    // still open keeps the length of its start tag.
    offen_.clear();
    return std::exchange(elemente_, {});
}

namespace {

bool Gesamtquelle(const Quelle& q)
{
    // Interned names compare by their pointer.
    static const Groessenname gesamt("Gesamt"), ux("ux"), uy("uy"), uz("uz");
    return q.Name == gesamt || q.Name == ux || q.Name == uy || q.Name == uz;
}

using Kennung = ErgebnisSchreiber::Kennung;

// The code gathers a bit per side over all sources, 2 for a maximum and 1 for a minimum, while the
// label is that of the last source. Unless getrennt, a source other than the total ones counts as
// "Max": for the minima Gesamt and then M2 the label ends as "Max" with code 1, so the value is
// written as a Max element with MaxMin='1'. Without sources the label stays empty.
Kennung KennungVon(const Extremwert& wert, bool getrennt)
{
    Kennung k;
    for (const Quelle& q : wert.Quellen) {
        const bool max = q.MaxMin == Quelle::Maximum;
        k.label = max ? "Max" : "Min";
        if (!getrennt && !Gesamtquelle(q))
            k.label = "Max";
        k.code |= max ? 2 : 1;
    }
    return k;
}

// Whether an attribute value comes escaped already.
constexpr bool kKodiert = true;

// name='value' after a space, the value escaped unless it comes so.
void AttributAnhaengen(std::string& ziel, std::string_view name, std::string_view wert, bool kodiert = false)
{
    ziel += ' ';
    ziel += name;
    ziel += "='";
    if (kodiert)
        ziel += wert;
    else
        KodiertAnhaengen(ziel, wert);
    ziel += '\'';
}

// The end of a value's start tag by the code 1, 2 or 3 of the value.
constexpr std::string_view kMaxMinEnde[] = {"", " MaxMin='1'>", " MaxMin='2'>", " MaxMin='3'>"};

// An escape only lengthens a text.
ErgebnisSchreiber::KodierterText KodiertVon(std::string_view text)
{
    ErgebnisSchreiber::KodierterText k;
    KodiertAnhaengen(k.text, text);
    k.maskiert = k.text.size() != text.size();
    return k;
}

// Compares just the fields TypText reads, so equal lists make equal texts. The order counts, and
// lists of different length are unequal.
bool GleicheQuellen(const Quellenliste& a, const Quellenliste& b)
{
    return a.Teilt(b) || std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Quelle& x, const Quelle& y) {
               return x.LF == y.LF && x.MaxMin == y.MaxMin && x.I == y.I && x.Name == y.Name;
           });
}

}  // namespace

std::string TypText(const Extremwert& wert, const NamensListe& namen)
{
    std::string text;
    for (std::size_t i = 0; i < wert.Quellen.size(); ++i) {
        const Quelle& q = wert.Quellen[i];
        if (i > 0)
            text += ',';
        text += q.Name;
        // No line name goes into the text here; Erg writes it as the LF attribute when the text is
        // "Gesamt" alone.
        if (Gesamtquelle(q))
            continue;
        text += '(';
        text += namen.Sicht(q.LF);
        text += q.MaxMin == Quelle::Maximum ? "Max" : "Min";
        if (q.I)
            text += 'I';
        text += ')';
    }
    return text;
}

// The hash picks a bucket and GleicheQuellen decides, so a collision costs a comparison and never
// gives a wrong text. Neither namen nor vorrat is part of the key, so one book has to be used with
// the same two throughout. The reference stays good as vorrat grows, since a deque does not move
// its elements when appending.
const std::string& Quellenbuch::Text(const Extremwert& wert, const NamensListe& namen, Textvorrat& vorrat)
{
    std::size_t streuwert = wert.Quellen.size();
    for (const Quelle& q : wert.Quellen)
        streuwert = streuwert * 1000003u ^
            (std::hash<const void*>()(q.Name.c_str()) + static_cast<std::size_t>(q.LF) * 31u +
             static_cast<std::size_t>(q.MaxMin) * 7u + q.I);
    std::vector<Eintrag>& gleiche = nachStreuwert_[streuwert];
    for (const Eintrag& e : gleiche)
        if (GleicheQuellen(e.quellen, wert.Quellen))
            return *e.text;
    std::string text = TypText(wert, namen);
    if (Maskiert(text))
        text = Kodiert(text);  // most source texts need no escape and are not copied for it
    return *gleiche.emplace_back(Eintrag {wert.Quellen, &vorrat.Dazu(std::move(text))}).text;
}

// The reference outlasts later insertions, as an unordered_map keeps its elements in place. A name
// is read once per id.
const ErgebnisSchreiber::KodierterText& ErgebnisSchreiber::NameKodiert(int id) const
{
    const auto [it, neu] = namen.try_emplace(id);
    if (neu)
        it->second = KodiertVon(modell.Namen.Sicht(id));
    return it->second;
}

const std::string& ErgebnisSchreiber::LFAttribut(int id) const
{
    const auto [it, neu] = lfAttribute.try_emplace(id);
    // The name is escaped already; escaping it again would turn the '&' of an entity into a second
    // entity.
    if (neu)
        AttributAnhaengen(it->second, "LF", NameKodiert(id).text, kKodiert);
    return it->second;
}

// Goes by the pointers, as the comparison of the keys does. The same text at two addresses would
// merely make a second stem of equal text.
std::size_t ErgebnisSchreiber::StammStreuwert::operator()(const Stammschluessel& s) const
{
    const std::hash<const void*> zeiger;
    return (static_cast<std::size_t>(s.kombination) * 1000003u ^ zeiger(s.typ)) * 31u ^ zeiger(s.dir) * 7u ^ s.max;
}

// Joined from the plain names, not the escaped ones: "K1", "M", "y" and the maximum give
// "K1MyMax". The text lies in vorrat, because cache entries point into it.
const std::string& ErgebnisSchreiber::Schluesselstamm(int kombination, const ErgMaxMin& erg, bool max) const
{
    const auto [it, neu] = staemme.try_emplace({kombination, erg.Typ.c_str(), erg.Dir.c_str(), max});
    if (neu) {
        std::string text(modell.Namen.Sicht(kombination));
        text += std::string_view(erg.Typ);
        text += std::string_view(erg.Dir);
        text += max ? "Max" : "Min";
        it->second = &vorrat.Dazu(std::move(text));
    }
    return *it->second;
}

// Type "M" and direction "y" give "<Erg Typ='M' Dir='y'>".
const ErgebnisSchreiber::KodierterText& ErgebnisSchreiber::ErgAnfang(const ErgMaxMin& erg) const
{
    const auto [it, neu] = ergAnfaenge.try_emplace({erg.Typ.c_str(), erg.Dir.c_str()});
    if (neu) {
        const KodierterText typ = KodiertVon(std::string_view(erg.Typ));
        const KodierterText dir = KodiertVon(std::string_view(erg.Dir));
        it->second.text = "<Erg";
        AttributAnhaengen(it->second.text, "Typ", typ.text, kKodiert);
        AttributAnhaengen(it->second.text, "Dir", dir.text, kKodiert);
        it->second.text += '>';
        it->second.maskiert = typ.maskiert || dir.maskiert;
    }
    return it->second;
}

// vorige brings in the source texts of the quantity before and takes this one's out. The lists it
// points to must still be alive, so it may not outlast their combination.
void ErgebnisSchreiber::Erg(const ErgMaxMin& erg, bool knoten, Quellentexte& vorige, std::string& ziel,
                            Zustandszahlen* zahlen) const
{
    const KodierterText& anfangstag = ErgAnfang(erg);
    // With zahlen, the key of each value: combination, quantity, direction, then Max or Min, and the sources
    // as the text written shares them.
    if (zahlen)
        zahlen->Verworfen = zahlen->Verworfen || anfangstag.maskiert;
    const std::size_t ergAnfang = ziel.size();
    ziel += anfangstag.text;
    if (buch)
        buch->Oeffnen(ziel, ergAnfang);
    const std::size_t n = erg.Extremwerte.size();
    Quellentexte& diese = neue;
    // The buffers still hold an older quantity after the swap below; null marks a text not yet
    // fetched.
    diese.quellen.assign(n, nullptr);
    diese.texte.assign(n, nullptr);
    auto typText = [&](std::size_t i) -> const std::string& {
        if (diese.quellen[i])
            return *diese.texte[i];
        const Quellenliste& quellen = erg.Extremwerte[i].Quellen;
        diese.quellen[i] = &quellen;
        // The same place in the previous quantity is tried first, which saves hashing the list.
        // Its entry is null where that value was not written.
        if (i < vorige.quellen.size() && vorige.quellen[i] && GleicheQuellen(*vorige.quellen[i], quellen)) {
            diese.texte[i] = vorige.texte[i];
        } else {
            diese.texte[i] = &quellenbuch.Text(erg.Extremwerte[i], modell.Namen, vorrat);
        }
        return *diese.texte[i];
    };
    const int stellen = StatikStellen(erg.Typ.c_str());
    // Worked out ahead because both passes below ask for them.
    kennungen.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        kennungen[i] = KennungVon(erg.Extremwerte[i], modell.MaxMinGetrennt);
    // The maxima first, then the minima, each in the order of the values.
    for (const std::string_view seite : {std::string_view("Max"), std::string_view("Min")}) {
        // The stem of the side's keys, found at its first value.
        const std::string* seitenstamm = nullptr;
        for (std::size_t i = 0; i < n; ++i) {
            const Extremwert& wert = erg.Extremwerte[i];
            const Kennung& k = kennungen[i];
            // The second letter tells the sides apart, 'a' in Max and 'i' in Min. A value without
            // sources has an empty label and is written on neither side, so the code below can
            // count on a first source and a code from 1 to 3.
            if (k.label != seite || !(seite[1] == 'a' ? mitMax : mitMin))
                continue;
            const std::string& typ = typText(i);
            const bool max = seite[1] == 'a';
            const std::size_t anfang = ziel.size();
            // Whole pieces: the branch holds hundreds of thousands of tags.
            ziel += max ? std::string_view("<Max Typ='") : std::string_view("<Min Typ='");
            ziel += typ;
            ziel += '\'';
            if (!knoten && *wert.KZ)
                AttributAnhaengen(ziel, "KZ", wert.KZ);
            if (!knoten && *wert.ST)
                AttributAnhaengen(ziel, "ST", wert.ST);
            // The whole text has to match: a list such as "Gesamt,ux" gets no LF.
            if (std::string_view(typ) == "Gesamt")
                ziel += LFAttribut(wert.Quellen.front().LF);
            ziel += kMaxMinEnde[k.code];
            const std::size_t wertAnfang = ziel.size();
            // The cache takes the number returned here, not wert.Wert, since its entries have to
            // match what doCache gets from the written text.
            const double gelesen = StatikWertAnhaengen(wert.Wert, stellen, ziel);
            // Once Verworfen is set nothing more is entered, but earlier entries stay, so
            // Verworfen must be checked before Cache is used.
            if (zahlen && !zahlen->Verworfen) {
                // An escaped source text starts an entity with '&'.
                zahlen->Verworfen = typ.find('&') != std::string::npos;
                if (!seitenstamm)
                    seitenstamm = &Schluesselstamm(zahlen->Kombination, erg, max);
                // Stem and source are stored as views into vorrat, so its Besitz goes along to
                // keep them alive. Nodes are written without KZ and get 0.
                zahlen->Cache.try_emplace(*seitenstamm, typ, vorrat.Besitz(),
                                          CacheWert {gelesen, knoten ? 0 : KennungAusKZ(wert.KZ)});
            }
            const std::size_t endtag = ziel.size();
            ziel += max ? std::string_view("</Max>") : std::string_view("</Min>");
            if (buch)
                buch->Ganz(ziel, anfang, wertAnfang, endtag);
        }
    }
    Schliessen(ziel, "</Erg>");
    // Hands this quantity's texts to the next call and keeps the old buffers for reuse.
    std::swap(vorige, diese);
}

void ErgebnisSchreiber::Kombination(const KombinationMaxMin& kombination, bool knoten, std::string& ziel,
                                    Zustandszahlen* zahlen) const
{
    const KodierterText& kodiert = NameKodiert(kombination.Name);
    const std::size_t anfang = ziel.size();
    ziel += "<Kombination";
    AttributAnhaengen(ziel, "Name", kodiert.text, kKodiert);
    ziel += '>';
    if (buch)
        buch->Oeffnen(ziel, anfang);
    if (zahlen) {
        zahlen->Kombination = kombination.Name;
        zahlen->Verworfen = zahlen->Verworfen || kodiert.maskiert;
    }
    // Starts empty for each combination, as it points into that combination's values.
    Quellentexte vorige;
    for (const ErgMaxMin& erg : kombination.Ergebnisse) {
        if (knoten) {
            // One value of 0.01 or more in size keeps the whole quantity: 0.004 and -0.02 are both
            // written, 0.004 and -0.009 are both left out. The Kombination element appears even if
            // no quantity remains.
            bool merklich = false;
            for (const Extremwert& wert : erg.Extremwerte)
                merklich = merklich || std::fabs(wert.Wert) >= 0.01;
            if (!merklich)
                continue;
        }
        Erg(erg, knoten, vorige, ziel, zahlen);
    }
    Schliessen(ziel, "</Kombination>");
}

// Writes no Zustand or Statik tags around the combinations; those are up to the caller.
void ErgebnisSchreiber::KnotenStatik(const ZustandMaxMin& zustand, std::string& ziel, Zustandszahlen* zahlen) const
{
    for (const KombinationMaxMin& k : zustand.Kombinationen)
        Kombination(k, true, ziel, zahlen);
}

void ErgebnisSchreiber::SeitenInhalt(const SeiteMaxMin& seite, std::string& ziel,
                                     std::vector<Zustandszahlen>* zahlen) const
{
    for (const ZustandMaxMin& zustand : seite.Zustaende) {
        const std::size_t anfang = ziel.size();
        ziel += "<Zustand";
        AttributAnhaengen(ziel, "Name", NameKodiert(zustand.Name).text, kKodiert);
        ziel += '>';
        if (buch)
            buch->Oeffnen(ziel, anfang);
        Oeffnen(ziel, "<Statik>");
        // The pointer holds until the next emplace_back, so it is used within this state alone. A
        // state without values gets its entry too, which keeps the places in step with
        // seite.Zustaende.
        Zustandszahlen* diese = zahlen ? &zahlen->emplace_back() : nullptr;
        if (diese && mitMax && mitMin) {
            // Both sides written: every value with a source is entered.
            std::size_t werte = 0;
            for (const KombinationMaxMin& k : zustand.Kombinationen)
                for (const ErgMaxMin& erg : k.Ergebnisse)
                    werte += erg.Extremwerte.size();
            diese->Cache.reserve(werte);
        }
        for (const KombinationMaxMin& k : zustand.Kombinationen)
            Kombination(k, false, ziel, diese);
        if (diese)
            diese->Cache.shrink_to_fit();
        Schliessen(ziel, "</Statik>");
        Schliessen(ziel, "</Zustand>");
    }
}

void ErgebnisSchreiber::Oeffnen(std::string& ziel, std::string_view starttag) const
{
    const std::size_t anfang = ziel.size();
    ziel += starttag;
    if (buch)
        buch->Oeffnen(ziel, anfang);
}

// The book closes its innermost open element without looking at the tag's name, so end tags must
// come in the reverse order of the start tags.
void ErgebnisSchreiber::Schliessen(std::string& ziel, std::string_view endtag) const
{
    const std::size_t anfang = ziel.size();
    ziel += endtag;
    if (buch)
        buch->Schliessen(ziel, anfang);
}

// With two sides and "Ende", side 0 gives "<Seite Name='links' Auflager='Ja'>" and side 1 "<Seite
// Name='rechts'>". A single side, or one from the third on, has no name and is a support for
// "Mitte" alone. auflagerPos must not be null.
std::string SeitenAnfang(std::size_t n, std::size_t k, const char* auflagerPos)
{
    const std::string_view lage(auflagerPos);
    const char* name = nullptr;
    bool auflager = false;
    if (n >= 2 && k == 0) {
        name = "links";
        auflager = lage == "Mitte" || lage == "Ende";
    } else if (n >= 2 && k == 1) {
        name = "rechts";
        auflager = lage == "Mitte" || lage == "Anfang";
    } else {
        auflager = lage == "Mitte";
    }
    std::string text("<Seite");
    if (name)
        text.append(" Name='").append(name).append("'");
    if (auflager)
        text += " Auflager='Ja'";
    text += '>';
    return text;
}
