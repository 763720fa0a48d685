#include "calc/reinforcement/managers/bewManFund.h"

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <cmath>
#include <string_view>

namespace {
const char* const kDialogBewehrung = "/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung";
}

void bewManFund::OrdneVerlegungen(Bewehrung& item, const char* erste, const char* zweite, const char* dritte)
{
    std::vector<Besitz<BewVerlegung>> geordnet;
    for (const char* zone : {erste, zweite, dritte})
        for (const Besitz<BewVerlegung>& v : item.Verlegungen)
            if (v->Name == zone)
                geordnet.push_back(v);
    item.Verlegungen = std::move(geordnet);
}

FundGeometrie bewManFund::LeseGeometrie(XMLParser& doc)
{
    FundGeometrie g;
    if (BereichBetreten(doc, "/mavrost/Plattensystem")) {
        g.h = FeldZahl(doc, "h");
        g.c1 = FeldZahl(doc, "c1");
        g.c2 = FeldZahl(doc, "c2");
        g.c3 = FeldZahl(doc, "c3");
        g.c4 = FeldZahl(doc, "c4");
        g.LaengeX = FeldZahl(doc, "LängeX");
        g.LaengeY = FeldZahl(doc, "LängeY");
    }
    doc.ResetPosition();
    return g;
}

std::string bewManFund::DialogBereich(const std::string& unterpfad)
{
    return std::string(kDialogBewehrung) + "/BewMan" + unterpfad;
}

void bewManFund::FormAuffrischen(XMLParser& doc, const Ttext& form)
{
    ElementEntfernen(doc, DialogBereich("").c_str());
    doc.ResetPosition();
    if (doc.FindElement(kDialogBewehrung))
        KindAnfuegen(doc, kDialogBewehrung, std::string(form));
    doc.ResetPosition();
}

BewVerlegung& bewManFund::ErsteVerlegung(const Bewehrung& item)
{
    if (item.Verlegungen.empty() || !item.Eisen || !item.Eisen->Laengs.Biegeform)
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" hat keinen Stab mit Biegeform und Verlegung, die ihr Formular zeigen könnte.");
    return *item.Verlegungen.front().get();
}

FundRichtung bewManFund::RichtungDer(const BewVerlegung& l0, const FundGeometrie& g)
{
    const bool x = l0.Richtung == 0;
    return {x, x ? g.LaengeX : g.LaengeY, x ? g.LaengeY : g.LaengeX};
}

Bewehrung bewManFund::Streifenkopie(const Bewehrung& item)
{
    ErsteVerlegung(item);
    Bewehrung kopie = item;
    OrdneVerlegungen(kopie, "RandA", "Mitte", "RandE");
    if (kopie.Verlegungen.empty())
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) +
                           "\" hat keine Verlegung RandA, Mitte oder RandE für die Streifen der Sohlbewehrung.");
    return kopie;
}

std::string bewManFund::AsBereich()
{
    return DialogBereich("/Bereich[@Name='As']/Bereich[@Name='As']");
}

void bewManFund::AbstandSetzen(BewVerlegung& v, double s)
{
    // The form writes six decimals.
    if (s > 0 && std::abs(s - v.GetAbstand()) > 1e-6)
        v.SetAbstand(s);
}

bool bewManFund::NurFlaeche(const Bewehrung& item)
{
    return item.Eisen && item.Eisen->Liste == "As erforderlich";
}

int bewManFund::Laengsschenkel(const BewBiegeform& f)
{
    return std::string_view(f.TypeName()) == "Gerade" && f.AnzahlLaengen() >= 3 ? 1 : 0;
}

bool bewManFund::IstBogen(const BewVerlegung& v)
{
    return std::string_view(v.TypeName()) == "EinzelBogen";
}

double bewManFund::BereichZahl(XMLParser& doc, const std::string& bereich, const char* feld)
{
    const double wert = BereichBetreten(doc, bereich) ? FeldZahl(doc, feld) : 0.0;
    doc.ResetPosition();
    return wert;
}

void bewManFund::AnordnungZurueck(XMLParser& doc, const Bewehrung& item)
{
    Bewehrungsanordnung anordnung = AnordnungLesen(doc);
    const int stelle = anordnung.FindIndex(item.Name);
    if (stelle >= 0)
        anordnung.Bewehrungen.erase(anordnung.Bewehrungen.begin() + stelle);
    anordnung.Bewehrungen.push_back(item);
    AnordnungSchreiben(doc, anordnung);
    if (FindeBewehrungElement(doc, std::string(item.Name)))
        AttributSetzen(doc, doc.GetCurrentIndex(), "Aktiv", "Ja");
    doc.ResetPosition();
}

Ttext bewManFund::FormDerBewehrung(XMLParser& doc, const Ttext& name, const char* formular,
                                   const std::function<std::optional<Ttext>(const Bewehrung&)>& schreiber)
{
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        throw BewManFehler("Die Bewehrung \"" + std::string(name) + "\" steht nicht in der Bewehrungsanordnung.");
    if (std::optional<Ttext> form = schreiber(item))
        return *form;
    throw BewManFehler("Für Bewehrungen der Funktion " + std::to_string(item.Funktion) +
                       (NurFlaeche(item) ? " mit \"As erforderlich\"" : "") + " hat " + formular + " kein Formular.");
}

void bewManFund::BewehrungAnwenden(XMLParser& doc, const Ttext& name, const Ttext& element,
                                   const std::function<void(Bewehrung&)>& leser)
{
    AktivElement = element;
    LeseDialog(doc);
    Bewehrung item;
    if (!HoleBewehrung(doc, item, name))
        return;
    try {
        leser(item);
    } catch (const BewManFehler& e) {
        throw BewManFehler("Bewehrung \"" + std::string(name) + "\": " + e.what());
    }
    AnordnungZurueck(doc, item);
}
