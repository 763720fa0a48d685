#include "calc/statics/BerStatik.h"

#include "calc/statics/ErgebnisText.h"
#include "calc/statics/StatikZahlen.h"
#include "calc/statics/Toleranzen.h"
#include "platform/Heapvorlauf.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

BerStatik::~BerStatik() = default;

namespace {

constexpr double kZehnHoch[] = {1, 10, 100, 1e3, 1e4, 1e5};

// The digits of the whole number r with its last stellen digits as decimals, ending at ende.
char* Festkomma(std::uint64_t r, int stellen, char* ende)
{
    char* p = ende;
    int k = 0;
    do {
        *--p = static_cast<char>('0' + r % 10);
        r /= 10;
        if (++k == stellen)
            *--p = '.';
    } while (r != 0 || k <= stellen);
    return p;
}

}  // namespace

int StatikStellen(const char* typ)
{
    return std::strcmp(typ, "F") == 0 ? 2 : std::strcmp(typ, "M") == 0 ? 0 : 5;
}

double StatikWertAnhaengen(double wert, const char* typ, std::string& ziel)
{
    return StatikWertAnhaengen(wert, StatikStellen(typ), ziel);
}

double StatikWertAnhaengen(double wert, int stellen, std::string& ziel)
{
    if (std::fabs(wert) < statik::kNull) {
        ziel += '0';
        return 0;
    }
    // As the kernel's "%4.Nf": the digits of the magnitude, rounded as the exact binary value rounds, the
    // sign before them, spaces up to four characters; put together from the back and appended at once.
    char zeichen[400];
    char* const ende = zeichen + sizeof zeichen;
    // The scaled magnitude is within half a unit in its last place of the exact product: away from a half
    // by more than that, it rounds as the exact product does, and its whole number gives the digits.
    const double skaliert = std::fabs(wert) * kZehnHoch[stellen];
    // Below 2^50 the conversion cuts off exactly what floor does, without a call.
    const bool klein = skaliert < 0x1p50;
    const std::uint64_t ganz = klein ? static_cast<std::uint64_t>(skaliert) : 0;
    const double rest = skaliert - static_cast<double>(ganz);
    const bool ganzzahlig = klein && std::fabs(rest - 0.5) > skaliert * 0x1p-50;
    std::uint64_t r = 0;
    char* anfang = nullptr;
    char* schluss = ende;
    if (ganzzahlig) {
        r = ganz + (rest > 0.5 ? 1 : 0);
        anfang = Festkomma(r, stellen, ende);
    } else {
        // Room before the digits for the sign and the spaces.
        anfang = zeichen + 8;
        schluss = std::to_chars(anfang, ende, std::fabs(wert), std::chars_format::fixed, stellen).ptr;
    }
    const std::string_view betrag(anfang, static_cast<std::size_t>(schluss - anfang));
    const bool minus = wert < 0;
    // A value that prints as nought carries no sign; the spaces count it all the same.
    const bool null = ganzzahlig ? r == 0 : betrag.find_first_not_of("0.") == std::string_view::npos;
    const std::size_t leer = std::max<std::size_t>(4, betrag.size() + minus) - betrag.size() - minus;
    if (minus && !null)
        *--anfang = '-';
    for (std::size_t i = 0; i < leer; ++i)
        *--anfang = ' ';
    const std::string_view text(anfang, static_cast<std::size_t>(schluss - anfang));
    ziel += text;
    if (!ganzzahlig)
        return TextToNumber(text);
    // Both operands are exact: the one rounding of the quotient gives the double nearest the digits.
    const double gelesen = static_cast<double>(r) / kZehnHoch[stellen];
    return minus && !null ? -gelesen : gelesen;
}

Ttext StatikWert(double wert, const char* typ)
{
    std::string text;
    StatikWertAnhaengen(wert, typ, text);
    return Ttext(text.c_str());
}

namespace {

int ZahlDerKinder(XMLParser& doc, const char* name)
{
    int n = 0;
    doc.RestartChildSearch();
    while (doc.FindElement(name))
        ++n;
    doc.RestartChildSearch();
    return n;
}

// The results written, each as the first or last children of an element of the document. They go in
// together in one pass over the text: writing each into the whole document would move its tail every time.
// The writers append them one after the other to one room, in which the document's new text is then put
// together, so that they are not held beside it. A node or position whose results still wait gets them
// before it is looked at again, so that it is read as it stands after them.
class Einfuegungen {
public:
    // Before the node or position element at the cursor is read.
    void Besuchen(XMLParser& doc)
    {
        if (beschrieben_.count(doc.GetCurrentIndex()))
            Einsetzen(doc);
    }
    // Where the results are written.
    std::string& Raum() { return raum_; }
    // Before the positions are written.
    void PositionenBeginnen(std::size_t alle)
    {
        positionen_ = alle;
        vorPositionen_ = eingefuegt_;
    }
    // After each position: once a sixteenth of them is written, the room for the rest and the document it is
    // put together with is taken at once, from what they took so far. Grown by doubling, the room would hold
    // up to twice its text, and both copies at its last step; room taken but not written is never touched.
    // A text that goes into more than one element takes its room in the document once for each. The check
    // results go into the same text later: with room for half as much again, they go in where it stands
    // instead of into a second copy beside it.
    void PositionGeschrieben(const XMLParser& doc)
    {
        if (++geschrieben_ != std::max<std::size_t>(positionen_ / 16, 1) || geschrieben_ >= positionen_)
            return;
        const std::size_t jePosition = (eingefuegt_ - vorPositionen_) / geschrieben_;
        const std::size_t rest = jePosition * (positionen_ - geschrieben_);
        // The document once the statics are in, and that with a margin of a quarter of the rest.
        const std::size_t dokument = doc.GetDocument().size() + eingefuegt_ + rest;
        const std::size_t text = dokument + rest / 4;
        const std::size_t bedarf = text + text / 2;
        if (bedarf <= raum_.capacity())
            return;
        std::string raum;
        raum.reserve(bedarf);
        raum.append(raum_);
        raum_.swap(raum);
        // The texts still to come and the document put together with them fill it from the front: their pages
        // are taken ahead of the writers, the margins' are not.
        if (dokument > raum_.size())
            platform::RaumVorausnehmen(raum_.data() + raum_.size(), dokument - raum_.size());
    }
    // The room's text from anfang on with the records of its elements (their places counted in the room), as
    // the first (vorne) or last children of each of the elements, written for that node or position element;
    // without any element it is dropped.
    void Dazu(int32_t fuer, const std::vector<int32_t>& ziele, std::size_t anfang,
              std::vector<mavrost::xml::Bauelement> elemente, bool vorne)
    {
        beschrieben_.insert(fuer);
        if (ziele.empty()) {
            raum_.resize(anfang);
            return;
        }
        for (mavrost::xml::Bauelement& e : elemente)
            e.start -= static_cast<int32_t>(anfang);
        const std::vector<mavrost::xml::Bauelement>& e = elemente_.emplace_back(std::move(elemente));
        for (const int32_t ziel : ziele)
            kinder_.push_back({ziel, anfang, raum_.size() - anfang, &e, vorne});
        eingefuegt_ += ziele.size() * (raum_.size() - anfang);
    }
    // False when some results did not go in.
    bool Einsetzen(XMLParser& doc)
    {
        std::vector<CMarkupSTL::BuiltChildren> kinder;
        kinder.reserve(kinder_.size());
        for (const Kind& k : kinder_)
            kinder.push_back({k.ziel, std::string_view(raum_).substr(k.anfang, k.laenge), k.elemente, k.vorne});
        eingesetzt_ = (kinder.empty() || doc.AddBuiltChildren(kinder, &raum_)) && eingesetzt_;
        raum_.clear();
        eingefuegt_ = 0;
        vorPositionen_ = 0;
        kinder_.clear();
        elemente_.clear();
        beschrieben_.clear();
        return eingesetzt_;
    }

private:
    // A text by its place in the room, which moves as the room grows.
    struct Kind {
        int32_t ziel;
        std::size_t anfang;
        std::size_t laenge;
        const std::vector<mavrost::xml::Bauelement>* elemente;
        bool vorne;
    };
    std::string raum_;
    std::size_t positionen_ = 0;
    std::size_t vorPositionen_ = 0;
    std::size_t geschrieben_ = 0;
    // The bytes the texts waiting in the room add to the document.
    std::size_t eingefuegt_ = 0;
    std::deque<std::vector<mavrost::xml::Bauelement>> elemente_;
    std::vector<Kind> kinder_;
    std::unordered_set<int32_t> beschrieben_;
    bool eingesetzt_ = true;
};

// The numbers of the Zustand elements written into node and position elements, by the element they
// went into, until the copies are in the document and the Zustand elements have their indices there.
class Geschrieben {
public:
    struct Zustand {
        std::string Name;
        Zustandszahlen Zahlen;
    };
    // Zustand elements written as the last children of a position's Seite element of that number in
    // the order of its Seite elements (kJede: of every one).
    struct Seite {
        int Nummer = 0;
        std::vector<Zustand> Zustaende;
    };
    static constexpr int kJede = -1;

    explicit Geschrieben(StatikZahlen* ziel) : ziel_(ziel) { }
    bool Aktiv() const { return ziel_ != nullptr; }
    // The node's Zustand elements, each the first of its name.
    void Knoten(int32_t element, std::vector<Zustand> zustaende) { Nehmen(knoten_, element, std::move(zustaende)); }
    void Position(int32_t element, std::vector<Seite> seiten) { Nehmen(positionen_, element, std::move(seiten)); }
    // An element written more than once holds more than one writing's results: none are kept for it.
    void Verwerfen(int32_t element)
    {
        if (Aktiv())
            doppelt_.insert(element);
    }
    void Uebergeben(XMLParser& doc);

private:
    template <class T> void Nehmen(std::map<int32_t, T>& liste, int32_t element, T eintrag)
    {
        if (!liste.try_emplace(element, std::move(eintrag)).second)
            doppelt_.insert(element);
    }
    void Merken(const XMLParser& doc, int32_t element, int32_t eltern, Zustand& z, bool kopieren);
    void SeiteUebergeben(XMLParser& doc, int32_t seite, std::vector<Zustand>& zustaende, bool kopieren);

    StatikZahlen* ziel_;
    std::map<int32_t, std::vector<Zustand>> knoten_;
    std::map<int32_t, std::vector<Seite>> positionen_;
    std::set<int32_t> doppelt_;
};

void Geschrieben::Merken(const XMLParser& doc, int32_t element, int32_t eltern, Zustand& z, bool kopieren)
{
    if (z.Zahlen.Verworfen || doc.GetAttributeAt(element, "Name") != z.Name)
        return;
    if (kopieren)
        ziel_->Merken(element, eltern, z.Name, z.Zahlen.Cache);
    else
        ziel_->Merken(element, eltern, std::move(z.Name), std::move(z.Zahlen.Cache));
}

void Geschrieben::SeiteUebergeben(XMLParser& doc, int32_t seite, std::vector<Zustand>& zustaende, bool kopieren)
{
    std::vector<int32_t> da;
    if (!doc.IntoElementAt(seite))
        return;
    while (doc.FindElement("Zustand"))
        da.push_back(doc.GetCurrentIndex());
    if (da.size() < zustaende.size())
        return;
    const std::size_t erstes = da.size() - zustaende.size();
    for (std::size_t j = 0; j < zustaende.size(); ++j)
        Merken(doc, da[erstes + j], seite, zustaende[j], kopieren);
}

void Geschrieben::Uebergeben(XMLParser& doc)
{
    for (auto& [element, zustaende] : knoten_) {
        if (doppelt_.count(element) || !doc.IntoElementAt(element))
            continue;
        for (Zustand& z : zustaende) {
            doc.RestartChildSearch();
            if (doc.FindElementWhere("Zustand", "Name", z.Name))
                Merken(doc, doc.GetCurrentIndex(), element, z, false);
        }
    }
    for (auto& [element, seiten] : positionen_) {
        if (doppelt_.count(element) || !doc.IntoElementAt(element))
            continue;
        std::vector<int32_t> da;
        while (doc.FindElement("Seite"))
            da.push_back(doc.GetCurrentIndex());
        for (Seite& s : seiten)
            for (std::size_t i = 0; i < da.size(); ++i)
                if (s.Nummer == kJede || i == static_cast<std::size_t>(s.Nummer))
                    SeiteUebergeben(doc, da[i], s.Zustaende, s.Nummer == kJede && i + 1 < da.size());
    }
}

// A node's envelopes written into the document's element of its name.
void KnotenSchreiben(XMLParser& doc, int32_t knotenZweig, const ErgebnisSchreiber& schreiber,
                     const KnotenMaxMin& knoten, Einfuegungen& einfuegungen, Geschrieben& geschrieben)
{
    NamensListe& namen = schreiber.modell.Namen;
    doc.IntoElementAt(knotenZweig);
    if (!doc.FindElementWhere("Knoten", "Name", static_cast<const char*>(knoten.Name)))
        return;
    einfuegungen.Besuchen(doc);
    const int32_t element = doc.GetCurrentIndex();
    std::vector<Geschrieben::Zustand> zustaende;
    for (const ZustandMaxMin& zustand : knoten.Zustaende) {
        std::string& text = einfuegungen.Raum();
        const std::size_t anfang = text.size();
        Zustandszahlen zahlen;
        schreiber.buch->Leeren();
        schreiber.KnotenStatik(zustand, text, geschrieben.Aktiv() ? &zahlen : nullptr);
        if (text.size() == anfang)
            continue;
        doc.IntoElementAt(element);
        if (!doc.FindElementWhere("Zustand", "Name", namen.Sicht(zustand.Name)) || !doc.IntoElement() ||
            !doc.FindElement("Statik")) {
            text.resize(anfang);
            continue;
        }
        // Results that were there join the written ones when read back: that Zustand keeps no numbers.
        const bool eineStatik = ZahlDerKinder(doc, "Statik") == 1;
        doc.FindElement("Statik");
        const int32_t statik = doc.GetCurrentIndex();
        doc.IntoElement();
        const bool leer = !doc.FindElement();
        if (eineStatik && leer && geschrieben.Aktiv())
            zustaende.push_back({std::string(namen.Sicht(zustand.Name)), std::move(zahlen)});
        einfuegungen.Dazu(element, {statik}, anfang, schreiber.buch->Abgeben(), true);
    }
    if (!zustaende.empty())
        geschrieben.Knoten(element, std::move(zustaende));
}

// Each node of the model is written once, into the first element of its name: its envelopes go when written.
void KnotenZweig(XMLParser& doc, MaxMinModell& modell, const ErgebnisSchreiber& schreiber, Einfuegungen& einfuegungen,
                 Geschrieben& geschrieben)
{
    if (!doc.FindElement("/mavrost/Knoten"))
        return;
    doc.IntoElement();
    const int32_t knotenZweig = doc.GetParentIndex();
    for (KnotenMaxMin& knoten : modell.Knoten) {
        KnotenSchreiben(doc, knotenZweig, schreiber, knoten, einfuegungen, geschrieben);
        HeapVector<ZustandMaxMin>().swap(knoten.Zustaende);
    }
    doc.IntoElementAt(knotenZweig);
    doc.OutOfElement();
}

// The sides of a position, written into the Seite elements it has (seiten) or, without any, as new Seite
// elements. With zahlen, the numbers of the Zustand elements written, one list per side.
void SeitenSchreiben(XMLParser& doc, const ErgebnisSchreiber& schreiber, const PosMaxMin& pos,
                     const std::vector<int32_t>& seiten, Einfuegungen& einfuegungen,
                     std::vector<std::vector<Zustandszahlen>>* zahlen)
{
    const std::size_t n = pos.Seiten.size();
    const int32_t element = doc.GetCurrentIndex();
    const std::string auflagerPos = doc.GetAttribute("AuflagerPos");
    Elementbuch& buch = *schreiber.buch;
    buch.Leeren();
    std::string& inhalt = einfuegungen.Raum();
    std::size_t anfang = inhalt.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<Zustandszahlen>* diese = zahlen ? &zahlen->emplace_back() : nullptr;
        if (!seiten.empty()) {
            // Into Seite elements that were there, the first two sides go into the first two, one side into
            // every one.
            if (n >= 2 && k >= 2)
                continue;
            schreiber.SeitenInhalt(pos.Seiten[k], inhalt, diese);
            std::vector<int32_t> ziele = seiten;
            if (n >= 2)
                ziele = k < seiten.size() ? std::vector<int32_t> {seiten[k]} : std::vector<int32_t> {};
            einfuegungen.Dazu(element, ziele, anfang, buch.Abgeben(), false);
            anfang = inhalt.size();
            continue;
        }
        // New Seite elements stand as one after the other would be added, each written around its
        // content as it grows: the content is not copied into it.
        if (k > 0)
            inhalt += CMarkupSTL::LineBreak;
        schreiber.Oeffnen(inhalt, SeitenAnfang(n, k, auflagerPos.c_str()));
        schreiber.SeitenInhalt(pos.Seiten[k], inhalt, diese);
        schreiber.Schliessen(inhalt, "</Seite>");
    }
    if (seiten.empty())
        einfuegungen.Dazu(element, {element}, anfang, buch.Abgeben(), false);
}

// A member's positions by name, and how many Pos elements of the document still take each: a position's
// envelopes go once its last element has them, so that the model is not held beside the text written from it.
class Positionsliste {
public:
    Positionsliste(StabMaxMin& stab, const NamensListe& namen) : stab_(stab), offen_(stab.Positionen.size(), 0)
    {
        // A name given twice stands for its first position.
        for (std::size_t i = 0; i < stab.Positionen.size(); ++i)
            nachName_.try_emplace(std::string(namen.Sicht(stab.Positionen[i].Name)), i);
    }
    const std::string& Name() const { return name_; }
    // The position of a Pos element's name; null for none.
    PosMaxMin* Zu(const std::string& name)
    {
        const auto it = nachName_.find(name);
        return it == nachName_.end() ? nullptr : &stab_.Positionen[it->second];
    }
    void Zaehlen(const std::string& name)
    {
        if (PosMaxMin* pos = Zu(name))
            ++offen_[Stelle(*pos)];
    }
    void Geschrieben(PosMaxMin& pos)
    {
        if (--offen_[Stelle(pos)] == 0)
            HeapVector<SeiteMaxMin>().swap(pos.Seiten);
    }

private:
    std::size_t Stelle(const PosMaxMin& pos) const { return static_cast<std::size_t>(&pos - stab_.Positionen.data()); }
    StabMaxMin& stab_;
    std::string name_ = static_cast<const char*>(stab_.Name);
    std::vector<int> offen_;
    std::unordered_map<std::string, std::size_t> nachName_;
};

// One Pos element's sides written, with their numbers where they are kept.
void PositionSchreiben(XMLParser& doc, const ErgebnisSchreiber& schreiber, const PosMaxMin& pos,
                       Einfuegungen& einfuegungen, Geschrieben& geschrieben)
{
    std::vector<int32_t> seiten;
    doc.IntoElement();
    while (doc.FindElement("Seite"))
        seiten.push_back(doc.GetCurrentIndex());
    doc.OutOfElement();
    std::vector<std::vector<Zustandszahlen>> zahlen;
    SeitenSchreiben(doc, schreiber, pos, seiten, einfuegungen, geschrieben.Aktiv() ? &zahlen : nullptr);
    einfuegungen.PositionGeschrieben(doc);
    if (!geschrieben.Aktiv())
        return;
    std::vector<Geschrieben::Seite> geschriebeneSeiten;
    const std::size_t n = pos.Seiten.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (!seiten.empty() && n >= 2 && k >= 2)
            continue;
        Geschrieben::Seite& seite = geschriebeneSeiten.emplace_back();
        seite.Nummer = !seiten.empty() && n < 2 ? Geschrieben::kJede : static_cast<int>(k);
        for (std::size_t z = 0; z < zahlen[k].size(); ++z)
            seite.Zustaende.push_back(
                {std::string(schreiber.modell.Namen.Sicht(pos.Seiten[k].Zustaende[z].Name)), std::move(zahlen[k][z])});
    }
    geschrieben.Position(doc.GetCurrentIndex(), std::move(geschriebeneSeiten));
}

// Visits the Pos elements of each Stab element with each member of the model of its name.
template <class Besuch> void JedePosition(XMLParser& doc, std::vector<Positionsliste>& listen, Besuch besuch)
{
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        const std::string stabName = doc.GetAttribute("Name");
        for (Positionsliste& liste : listen) {
            if (liste.Name() != stabName)
                continue;
            doc.IntoElement();
            while (doc.FindElement("Pos"))
                besuch(liste);
            doc.OutOfElement();
        }
    }
    doc.OutOfElement();
}

void StabZweig(XMLParser& doc, MaxMinModell& modell, const ErgebnisSchreiber& schreiber, Einfuegungen& einfuegungen,
               Geschrieben& geschrieben)
{
    if (!doc.FindElement("/mavrost/Stäbe"))
        return;
    std::size_t positionen = 0;
    std::vector<Positionsliste> listen;
    listen.reserve(modell.Staebe.size());
    for (StabMaxMin& stab : modell.Staebe) {
        positionen += stab.Positionen.size();
        listen.emplace_back(stab, modell.Namen);
    }
    einfuegungen.PositionenBeginnen(positionen);
    JedePosition(doc, listen, [&](Positionsliste& liste) { liste.Zaehlen(doc.GetAttribute("Name")); });
    doc.FindElement("/mavrost/Stäbe");
    JedePosition(doc, listen, [&](Positionsliste& liste) {
        einfuegungen.Besuchen(doc);
        PosMaxMin* pos = liste.Zu(doc.GetAttribute("Name"));
        if (!pos) {
            geschrieben.Verwerfen(doc.GetCurrentIndex());
            doc.RemoveElement();
            return;
        }
        if (!pos->Seiten.empty())
            PositionSchreiben(doc, schreiber, *pos, einfuegungen, geschrieben);
        liste.Geschrieben(*pos);
    });
}

}  // namespace

bool BerStatik::ToXML(XMLParser& dokument, MaxMinModell& modell, bool mitMax, bool mitMin)
{
    // The results go in with the records of the elements written: they are not parsed again.
    Elementbuch buch;
    const ErgebnisSchreiber schreiber {modell, mitMax, mitMin, &buch};
    Einfuegungen einfuegungen;
    Geschrieben geschrieben(Zahlen);
    dokument.SavePosition("tmpToXML");
    KnotenZweig(dokument, modell, schreiber, einfuegungen, geschrieben);
    dokument.RestorePosition("tmpToXML");
    StabZweig(dokument, modell, schreiber, einfuegungen, geschrieben);
    const bool eingesetzt = einfuegungen.Einsetzen(dokument);
    if (eingesetzt && geschrieben.Aktiv())
        geschrieben.Uebergeben(dokument);
    return dokument.RestorePosition("tmpToXML") && eingesetzt;
}
