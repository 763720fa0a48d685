#include "calc/pipeline/Nachweislauf.h"

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/Ergebniseinfuegung.h"
#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/NachweisAuswertung.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/checkbase/Teilnachweise.h"
#include "calc/pipeline/Fabriken.h"
#include "calc/pipeline/NachweisPosition.h"
#include "calc/statics/ErgebnisCache.h"
#include "calc/statics/StatikZahlen.h"
#include "kernel/console.h"
#include "kernel/heap.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kopie = std::unique_ptr<BerNachweis> (*)(XMLParser& pass, const BerNachweis& oben);

std::unique_ptr<BerNachweis> Klon(XMLParser&, const BerNachweis& n)
{
    return std::unique_ptr<BerNachweis>(n.Clone());
}

// How the entries of a state become instances.
enum class Eintraege {
    Keine,
    // One, read without forces (the member's own states).
    OhneSchnittgroessen,
    // One, with the forces of the whole result and the definition's combination and direction (nodes).
    Gesamtergebnis,
    // One per statics result set of the entry's combination (positions, foundations).
    Ergebnissaetze,
};

struct Ebene {
    const char* Tag;
    // True leaves the element and all below it out, before anything is copied or read for it; null: none is.
    bool (*Auslassen)(const XMLParser& pass);
    // Names the copy from its element.
    void (*Benennen)(BerNachweis& n, XMLParser& pass);
    Kopie Kopieren;
    // A state caches its statics results for its entries.
    bool Cache;
    Eintraege Eintragsart;
    // The levels below, walked one after the other.
    std::span<const Ebene> Unter;
};

// The log lines of a walk; null writes none (the count of instances goes with Kennzeichnen).
struct Zeilen {
    const char* Lesen;
    // Null: the forces' reading counts to Lesen.
    const char* Schnittgroessen;
    const char* Rechnen;
    const char* Kennzeichnen;
    const char* Schreiben;
};

}  // namespace

struct Nachweislauf {
    // The prototype reads its root; false when the component has none.
    bool (*Wurzel)(BerNachweis& erster, XMLParser& input, XMLParser& pass);
    std::unique_ptr<BerNachweis> (*Erzeugen)(XMLParser& input);
    std::span<const Ebene> Ebenen;
    bool Pressung;
    // NachBerechnung and NachAuswertung on the prototype, and the evaluation told of a search.
    bool Stabschritte;
    // Member results go into their entries in one pass; the others are written inside the entry each
    // was read from.
    bool InDieEintraege;
    Zeilen Protokoll;
};

namespace {

void Zustand(BerNachweis& n, XMLParser& pass)
{
    n.ZustandName = pass.GetAttribute("Name").c_str();
}

void Knoten(BerNachweis& n, XMLParser& pass)
{
    n.KnotenName = pass.GetAttribute("Name").c_str();
}

void Stab(BerNachweis& n, XMLParser& pass)
{
    n.Pfad = "/mavrost/Stäbe/Stab";
    n.StabName = pass.GetAttribute("Name").c_str();
    n.BewArt = pass.GetAttribute("BewArt").c_str();
    const std::string regel = pass.GetAttribute("Konstruktionsregel");
    pass.SavePosition("Konstruktionsregel");
    if (pass.FindElementWhere("/mavrost/Konstruktionsregeln/Konstruktionsregel", "Name", regel))
        n.KonstruktionsregelTyp = pass.GetAttribute("Typ").c_str();
    pass.RestorePosition("Konstruktionsregel");
}

bool PositionAus(const XMLParser& pass)
{
    return pass.GetAttribute("Nachweis") == "Aus";
}

void Position(BerNachweis& n, XMLParser& pass)
{
    n.Pfad = "/mavrost/Stäbe/Stab/Pos";
    n.PosName = pass.GetAttribute("Name").c_str();
}

void Seite(BerNachweis& n, XMLParser& pass)
{
    n.SeiteName = pass.GetAttribute("Name").c_str();
}

constexpr Ebene knotenZustand[] = {{"Zustand", nullptr, Zustand, Klon, true, Eintraege::Gesamtergebnis, {}}};
constexpr Ebene knotenEbenen[] = {{"Knoten", nullptr, Knoten, Klon, false, Eintraege::Keine, knotenZustand}};

constexpr Ebene positionsZustand[] = {
    {"Zustand", nullptr, Zustand, CloneFuerPosition, true, Eintraege::Ergebnissaetze, {}}};
constexpr Ebene seiten[] = {{"Seite", nullptr, Seite, CloneFuerPosition, false, Eintraege::Keine, positionsZustand}};
constexpr Ebene stabUnter[] = {
    {"Zustand", nullptr, Zustand, CloneFuerPosition, false, Eintraege::OhneSchnittgroessen, {}},
    {"Pos", PositionAus, Position, CloneFuerPosition, false, Eintraege::Keine, seiten},
};
constexpr Ebene stabEbenen[] = {{"Stab", nullptr, Stab, CloneFuerPosition, false, Eintraege::Keine, stabUnter}};

constexpr Ebene grundbauEbenen[] = {{"Zustand", nullptr, Zustand, Klon, true, Eintraege::Ergebnissaetze, {}}};

const Nachweislauf knotenlauf {
    [](BerNachweis& erster, XMLParser& input, XMLParser& pass) {
        erster.FromXMLMaterial(pass);
        if (!pass.FindElement("/mavrost/Knoten"))
            return false;
        erster.FromXML(input, pass);
        return true;
    },
    BerNachweisCreate,
    knotenEbenen,
    true,
    false,
    false,
    {"K_FromXML", nullptr, "K_Calc", "K_Kennzeichnen", "K_ToXML"},
};

const Nachweislauf stablauf {
    [](BerNachweis& erster, XMLParser& input, XMLParser& pass) {
        erster.FromXMLMaterial(pass);
        if (pass.FindElement("/mavrost/Konstruktionsregeln/Konstruktionsregel"))
            erster.KonstruktionsregelTyp = pass.GetAttribute("Typ").c_str();
        input.FindElementWhere("/mavrost/Statik", "Typ", "Stab");
        const bool mitStaeben = pass.FindElement("/mavrost/Stäbe");
        erster.Pfad = "/mavrost/Stäbe";
        erster.FromXML(input, pass);
        return mitStaeben;
    },
    BerNachweisCreate,
    stabEbenen,
    false,
    true,
    true,
    {"FromXML", "FromXMLSK", "Calc", "Kennzeichnen", nullptr},
};

// Foundations are checked to the geotechnics standard whatever the component's standard is.
const Nachweislauf grundbaulauf {
    [](BerNachweis& erster, XMLParser& input, XMLParser& pass) {
        if (!pass.FindElement("/mavrost/Grundbau"))
            return false;
        erster.FromXML(input, pass);
        // The names a foundation's instances carry in the evaluation's keys.
        erster.StabName = "S1";
        erster.PosName = "Pos1";
        erster.SeiteName = "Seite1";
        return true;
    },
    [](XMLParser&) { return BerNachweisNamens("EC7"); },
    grundbauEbenen,
    false,
    false,
    false,
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Visits every check entry (Nachweis in Nachweis) of the state the document stands at.
template <class Besuch> void EintraegeBesuchen(XMLParser& pass, Besuch besuch)
{
    pass.IntoElement();
    while (pass.FindElement("Nachweis")) {
        pass.IntoElement();
        while (pass.FindElement("Nachweis"))
            besuch();
        pass.OutOfElement();
    }
    pass.OutOfElement();
}

// The kernel heap's room that comes free while the instances are written before it goes back: a handful of
// trims for the largest members, each a walk over the free lists of some milliseconds.
constexpr long long kRueckgabeschritt = 32ll << 20;

void Zeile(const char* name, double sekunden)
{
    if (name)
        Stoppuhr::Zeile(name, sekunden);
}

class Lauf {
public:
    Lauf(const Nachweislauf& lauf, XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen,
         StatikZahlen* zahlen)
        : lauf_(lauf), input_(input), pass_(pass), stufen_(stufen), zahlen_(zahlen), zeiten_ {uhr_}
    {
    }

    void Ausfuehren();

private:
    void Ebenen(std::span<const Ebene> ebenen, const BerNachweis& oben);
    void Eintrag(const Ebene& ebene, ErgebnisCache& cache, const BerNachweis& zustand, std::size_t ort);
    void Schreiben();
    void InDieEintraege();

    const Nachweislauf& lauf_;
    XMLParser& input_;
    XMLParser& pass_;
    Detailstufenstruktur& stufen_;
    StatikZahlen* zahlen_;
    Stoppuhr uhr_;
    Lesezeiten zeiten_;
    Eintragsangaben angaben_;
    Ergebnisliste liste_;
    // Per entry read: its element, its markup where the results go in in one pass, and of an entry of
    // result sets its form (Eintragsform); kept once for all its instances.
    struct Stelle {
        int32_t Element = 0;
        std::string Markup;
        std::string Form;
    };
    std::vector<Stelle> stellen_;
    // Per instance, its entry in stellen_.
    std::vector<std::uint32_t> stelleVon_;
    // Per instance, the earlier one it may take its calculation from (kKeinVorbild: none).
    std::vector<std::size_t> vorbilder_;

    const Stelle& StelleVon(std::size_t instanz) const { return stellen_[stelleVon_[instanz]]; }
};

void Lauf::Eintrag(const Ebene& ebene, ErgebnisCache& cache, const BerNachweis& zustand, std::size_t ort)
{
    const int32_t element = pass_.GetCurrentIndex();
    const bool saetze = ebene.Eintragsart == Eintraege::Ergebnissaetze;
    std::string markup = saetze || lauf_.InDieEintraege ? pass_.GetElemXmlAt(element) : std::string();
    std::string form;
    if (saetze) {
        form = Eintragsform(markup);
        std::vector<std::size_t> gleiche;
        for (std::size_t i = ort; i < liste_.size(); ++i)
            if (StelleVon(i).Form == form)
                gleiche.push_back(i);
        LeseNachweisPosition(zeiten_, angaben_, input_, pass_, cache, zustand, liste_, vorbilder_, gleiche);
    } else {
        std::unique_ptr<BerNachweis> n = ebene.Kopieren(pass_, zustand);
        n->NachweisName = angaben_.Text(pass_.GetAttribute("Name"));
        uhr_.Runde();
        if (ebene.Eintragsart == Eintraege::Gesamtergebnis) {
            if (const auto& d = angaben_.Definition(pass_, n->ZustandName, n->NachweisName)) {
                n->Kombination = d->Kombination;
                n->Dir = d->Dir;
            }
            n->FromXML(input_, pass_);
            n->FromXMLSK(input_, pass_, cache, "Gesamt");
        } else {
            n->FromXML(input_, pass_);
        }
        zeiten_.FromXML += uhr_.Runde();
        ++Nachweisanzahl();
        liste_.push_back(std::move(n));
    }
    if (!lauf_.InDieEintraege)
        markup.clear();
    stelleVon_.resize(liste_.size(), static_cast<std::uint32_t>(stellen_.size()));
    stellen_.push_back({element, std::move(markup), std::move(form)});
}

void Lauf::Ebenen(std::span<const Ebene> ebenen, const BerNachweis& oben)
{
    pass_.IntoElement();
    for (const Ebene& ebene : ebenen) {
        pass_.RestartChildSearch();
        while (pass_.FindElement(ebene.Tag)) {
            if (ebene.Auslassen && ebene.Auslassen(pass_))
                continue;
            ErgebnisCache cache;
            if (ebene.Cache && !(zahlen_ && zahlen_->Nehmen(pass_, cache)))
                doCache(cache, pass_, false);
            std::unique_ptr<BerNachweis> n = ebene.Kopieren(pass_, oben);
            ebene.Benennen(*n, pass_);
            uhr_.Runde();
            n->FromXML(input_, pass_);
            zeiten_.FromXML += uhr_.Runde();
            if (ebene.Eintragsart != Eintraege::Keine) {
                const std::size_t ort = liste_.size();
                EintraegeBesuchen(pass_, [&] { Eintrag(ebene, cache, *n, ort); });
            }
            if (!ebene.Unter.empty())
                Ebenen(ebene.Unter, *n);
        }
    }
    pass_.OutOfElement();
}

void Lauf::InDieEintraege()
{
    // An instance is done with its text: it goes at once, so that the texts grow where the instances were.
    // The room they leave is not wanted again in this stage: the texts' element records and the document that
    // takes the texts grow on the C library's heap, which cannot use it. It goes back to the system each time
    // a step of it has come free, not all at the end, so that it is not resident beside the records.
    std::vector<Ergebnisausgabe> ausgabe;
    ausgabe.reserve(liste_.size());
    long long belegt = Heap.Count(StcHeap::Pool);
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        const Stelle& stelle = StelleVon(i);
        ausgabe.push_back({stelle.Markup, liste_[i]->ToXML(), stelle.Element});
        liste_[i].reset();
        const long long jetzt = Heap.Count(StcHeap::Pool);
        if (belegt - jetzt >= kRueckgabeschritt) {
            Heap.Trim();
            belegt = jetzt;
        }
        belegt = std::max(belegt, jetzt);
    }
    Heap.Trim();
    uhr_.Zeile("ToXML1");
    // The results go into the document's index; what cannot go in is a Fehler of the stage, and the document
    // stays sound.
    for (const std::string& fehlt : ErgebnisseEinsetzen(pass_, std::move(ausgabe)))
        FehlerMelden(fehlt);
    uhr_.Zeile("ToXML2");
    pass_.ResetPosition();
    uhr_.Zeile("ToXML3");
}

void Lauf::Schreiben()
{
    if (lauf_.InDieEintraege) {
        InDieEintraege();
        return;
    }
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        if (pass_.IntoElementAt(StelleVon(i).Element)) {
            liste_[i]->PosAusgabe(pass_);
            if (lauf_.Pressung)
                liste_[i]->PressungToXML(pass_);
        }
        liste_[i].reset();
    }
    uhr_.Runde();
    Zeile(lauf_.Protokoll.Schreiben, uhr_.Runde());
}

void Lauf::Ausfuehren()
{
    std::unique_ptr<BerNachweis> erster = lauf_.Erzeugen(input_);
    if (lauf_.Wurzel(*erster, input_, pass_))
        Ebenen(lauf_.Ebenen, *erster);
    uhr_.Runde();
    vorbilder_.resize(liste_.size(), kKeinVorbild);
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        BerNachweis& n = *liste_[i];
        if (vorbilder_[i] == kKeinVorbild || !n.WieBerechnet(*liste_[vorbilder_[i]]))
            n.Calc();
        if (lauf_.Pressung)
            n.Pressung();
        n.ArbeitFreigeben();
    }
    erster->ArbeitFreigeben();
    const double rechnen = uhr_.Runde();
    if (lauf_.Stabschritte)
        erster->NachBerechnung(liste_);
    const Zeilen& z = lauf_.Protokoll;
    Zeile(z.Lesen, zeiten_.FromXML + (z.Schnittgroessen ? 0 : zeiten_.FromXMLSK));
    Zeile(z.Schnittgroessen, zeiten_.FromXMLSK);
    Zeile(z.Rechnen, rechnen);
    AuswertungNachweise(liste_, pass_, stufen_, lauf_.Stabschritte && input_.FindElement("/mavrost/Analyse"));
    if (lauf_.Stabschritte)
        erster->NachAuswertung(liste_, stufen_.Von(pass_));
    erster.reset();
    if (z.Kennzeichnen) {
        clog.putf("<Nachweise Anzahl='%d'/>", static_cast<int>(static_cast<unsigned>(Nachweisanzahl())));
        uhr_.Zeile(z.Kennzeichnen);
    }
    Schreiben();
    liste_.clear();
}

}  // namespace

const Nachweislauf& kKnotenlauf = knotenlauf;
const Nachweislauf& kStablauf = stablauf;
const Nachweislauf& kGrundbaulauf = grundbaulauf;

void Ablaufen(const Nachweislauf& lauf, XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen,
              StatikZahlen* zahlen)
{
    Lauf(lauf, input, pass, stufen, zahlen).Ausfuehren();
}
