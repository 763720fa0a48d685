#include "calc/statics/BerStatik.h"

#include "calc/statics/ErgebnisText.h"
#include "calc/statics/StatikZahlen.h"
#include "calc/statics/Toleranzen.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

BerStatik::~BerStatik() = default;

void StatikWertAnhaengen(double wert, const char* typ, std::string& ziel)
{
    if (std::fabs(wert) < statik::kNull) {
        ziel += '0';
        return;
    }
    const int stellen = std::strcmp(typ, "F") == 0 ? 2 : std::strcmp(typ, "M") == 0 ? 0 : 5;
    // As the kernel's "%4.Nf": the digits of the magnitude, the sign before them, spaces up to four characters.
    char ziffern[400];
    const char* ende =
        std::to_chars(ziffern, ziffern + sizeof ziffern, std::fabs(wert), std::chars_format::fixed, stellen).ptr;
    const std::string_view betrag(ziffern, static_cast<std::size_t>(ende - ziffern));
    const bool minus = wert < 0;
    ziel.append(std::max<std::size_t>(4, betrag.size() + minus) - betrag.size() - minus, ' ');
    // A value that prints as nought carries no sign.
    if (minus && betrag.find_first_not_of("0.") != std::string_view::npos)
        ziel += '-';
    ziel += betrag;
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

// Inserts the text as last children of the index-th (or, for -1, of every)
// child element of that name of the current parent.
void AlsLetzteKinder(XMLParser& doc, const char* name, int index, const std::string& text, const Elementbuch& buch)
{
    doc.RestartChildSearch();
    for (int i = 0; doc.FindElement(name); ++i)
        if (index < 0 || i == index)
            doc.AddWithRecords(text, buch.Elemente(), CMarkupSTL::InsertAsChild);
    doc.RestartChildSearch();
}

// The results go into copies of the elements they belong to, and the copies take the elements'
// places in one pass: writing each result into the whole document would move its tail every time.
class Elementkopien {
public:
    // The copy of the element at the cursor, made at its first use; its cursor on the element.
    XMLParser& Kopie(XMLParser& doc)
    {
        const auto [it, neu] = kopien_.try_emplace(doc.GetCurrentIndex());
        if (neu) {
            it->second.SetDocumentString(doc.GetElemXml());
            it->second.FindElement();
        }
        it->second.ResetPosition();
        it->second.FindElement();
        return it->second;
    }
    void Vergessen(int32_t element) { kopien_.erase(element); }
    // The copies of the node elements and of the member positions, in document order, into the document.
    bool Einsetzen(XMLParser& doc)
    {
        std::vector<CMarkupSTL::Replacement> ersatz;
        doc.ResetPosition();
        if (doc.FindElement("/mavrost/Knoten")) {
            doc.IntoElement();
            while (doc.FindElement("Knoten"))
                Nehmen(doc.GetCurrentIndex(), ersatz);
        }
        bool eingesetzt = ersatz.empty() || doc.ReplaceElements(ersatz);
        Vergessen(ersatz);
        doc.ResetPosition();
        if (doc.FindElement("/mavrost/Stäbe")) {
            doc.IntoElement();
            while (doc.FindElement("Stab")) {
                doc.IntoElement();
                while (doc.FindElement("Pos"))
                    Nehmen(doc.GetCurrentIndex(), ersatz);
                doc.OutOfElement();
            }
        }
        eingesetzt = (ersatz.empty() || doc.ReplaceElements(ersatz)) && eingesetzt;
        Vergessen(ersatz);
        return eingesetzt;
    }

private:
    // The copy's records go in with its text: it is not parsed again.
    void Nehmen(int32_t element, std::vector<CMarkupSTL::Replacement>& ersatz)
    {
        const auto it = kopien_.find(element);
        if (it != kopien_.end())
            ersatz.push_back({element, {}, &it->second});
    }
    void Vergessen(std::vector<CMarkupSTL::Replacement>& ersatz)
    {
        for (const CMarkupSTL::Replacement& r : ersatz)
            kopien_.erase(r.element);
        ersatz.clear();
    }

    std::map<int32_t, XMLParser> kopien_;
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

void KnotenZweig(XMLParser& doc, const ErgebnisSchreiber& schreiber, Elementkopien& kopien, Geschrieben& geschrieben)
{
    if (!doc.FindElement("/mavrost/Knoten"))
        return;
    doc.IntoElement();
    NamensListe& namen = schreiber.modell.Namen;
    for (const KnotenMaxMin& knoten : schreiber.modell.Knoten) {
        doc.RestartChildSearch();
        if (!doc.FindElementWhere("Knoten", "Name", static_cast<const char*>(knoten.Name)))
            continue;
        XMLParser* kopie = nullptr;
        std::vector<Geschrieben::Zustand> zustaende;
        for (const ZustandMaxMin& zustand : knoten.Zustaende) {
            std::string text;
            Zustandszahlen zahlen;
            schreiber.buch->Leeren();
            schreiber.KnotenStatik(zustand, text, geschrieben.Aktiv() ? &zahlen : nullptr);
            if (text.empty())
                continue;
            if (!kopie)
                kopie = &kopien.Kopie(doc);
            kopie->IntoElement();
            if (kopie->FindElementWhere("Zustand", "Name", namen.Sicht(zustand.Name)) && kopie->IntoElement() &&
                kopie->FindElement("Statik")) {
                // Results that were there join the written ones when read back: that Zustand keeps no numbers.
                const bool eineStatik = ZahlDerKinder(*kopie, "Statik") == 1;
                kopie->FindElement("Statik");
                kopie->IntoElement();
                const bool leer = !kopie->FindElement();
                kopie->RestartChildSearch();
                if (eineStatik && leer && geschrieben.Aktiv())
                    zustaende.push_back({std::string(namen.Sicht(zustand.Name)), std::move(zahlen)});
                kopie->AddWithRecords(text, schreiber.buch->Elemente(), CMarkupSTL::InsertBefore);
            }
            kopie->ResetPosition();
            kopie->FindElement();
        }
        if (!zustaende.empty())
            geschrieben.Knoten(doc.GetCurrentIndex(), std::move(zustaende));
    }
    doc.OutOfElement();
}

// With zahlen, the numbers of the Zustand elements written, in their order.
void SeiteSchreiben(XMLParser& doc, const ErgebnisSchreiber& schreiber, const PosMaxMin& pos, std::size_t k,
                    const std::string& auflagerPos, int vorhandeneSeiten, std::vector<Zustandszahlen>* zahlen)
{
    const std::size_t n = pos.Seiten.size();
    Elementbuch& buch = *schreiber.buch;
    buch.Leeren();
    // A new Seite element is written around the content as it grows: the content is not copied into it.
    std::string inhalt;
    if (vorhandeneSeiten == 0)
        schreiber.Oeffnen(inhalt, SeitenAnfang(n, k, auflagerPos.c_str()));
    schreiber.SeitenInhalt(pos.Seiten[k], inhalt, zahlen);
    if (vorhandeneSeiten == 0) {
        schreiber.Schliessen(inhalt, "</Seite>");
        doc.AddWithRecords(inhalt, buch.Elemente());
    } else if (n >= 2) {
        if (k < 2)
            AlsLetzteKinder(doc, "Seite", static_cast<int>(k), inhalt, buch);
    } else {
        AlsLetzteKinder(doc, "Seite", -1, inhalt, buch);
    }
}

const PosMaxMin* PositionZu(const StabMaxMin& stab, NamensListe& namen, const std::string& name)
{
    for (const PosMaxMin& pos : stab.Positionen)
        if (namen.Sicht(pos.Name) == name)
            return &pos;
    return nullptr;
}

void StabZweig(XMLParser& doc, const ErgebnisSchreiber& schreiber, Elementkopien& kopien, Geschrieben& geschrieben)
{
    if (!doc.FindElement("/mavrost/Stäbe"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        const std::string stabName = doc.GetAttribute("Name");
        for (const StabMaxMin& stab : schreiber.modell.Staebe) {
            if (stab.Name != stabName.c_str())
                continue;
            doc.IntoElement();
            while (doc.FindElement("Pos")) {
                const PosMaxMin* pos = PositionZu(stab, schreiber.modell.Namen, doc.GetAttribute("Name"));
                if (!pos) {
                    kopien.Vergessen(doc.GetCurrentIndex());
                    geschrieben.Verwerfen(doc.GetCurrentIndex());
                    doc.RemoveElement();
                    continue;
                }
                if (pos->Seiten.empty())
                    continue;
                const std::string auflagerPos = doc.GetAttribute("AuflagerPos");
                XMLParser& kopie = kopien.Kopie(doc);
                kopie.IntoElement();
                const int vorhanden = ZahlDerKinder(kopie, "Seite");
                const std::size_t n = pos->Seiten.size();
                std::vector<Geschrieben::Seite> seiten;
                for (std::size_t k = 0; k < n; ++k) {
                    std::vector<Zustandszahlen> zahlen;
                    SeiteSchreiben(kopie, schreiber, *pos, k, auflagerPos, vorhanden,
                                   geschrieben.Aktiv() ? &zahlen : nullptr);
                    // Into Seite elements that were there, the first two sides go into the first two, one
                    // side into every one.
                    if (!geschrieben.Aktiv() || (vorhanden > 0 && n >= 2 && k >= 2))
                        continue;
                    Geschrieben::Seite& seite = seiten.emplace_back();
                    seite.Nummer = vorhanden > 0 && n < 2 ? Geschrieben::kJede : static_cast<int>(k);
                    for (std::size_t z = 0; z < zahlen.size(); ++z)
                        seite.Zustaende.push_back(
                            {std::string(schreiber.modell.Namen.Sicht(pos->Seiten[k].Zustaende[z].Name)),
                             std::move(zahlen[z])});
                }
                if (geschrieben.Aktiv())
                    geschrieben.Position(doc.GetCurrentIndex(), std::move(seiten));
            }
            doc.OutOfElement();
        }
    }
    doc.OutOfElement();
}

}  // namespace

bool BerStatik::ToXML(XMLParser& dokument, MaxMinModell& modell, bool mitMax, bool mitMin)
{
    // The results go in with the records of the elements written: they are not parsed again.
    Elementbuch buch;
    const ErgebnisSchreiber schreiber {modell, mitMax, mitMin, &buch};
    Elementkopien kopien;
    Geschrieben geschrieben(Zahlen);
    dokument.SavePosition("tmpToXML");
    KnotenZweig(dokument, schreiber, kopien, geschrieben);
    dokument.RestorePosition("tmpToXML");
    StabZweig(dokument, schreiber, kopien, geschrieben);
    const bool eingesetzt = kopien.Einsetzen(dokument);
    if (eingesetzt && geschrieben.Aktiv())
        geschrieben.Uebergeben(dokument);
    return dokument.RestorePosition("tmpToXML") && eingesetzt;
}
