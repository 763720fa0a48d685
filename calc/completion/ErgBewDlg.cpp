#include "calc/completion/ErgBewDlg.h"

#include "calc/checkbase/Fehler.h"
#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/DokumentWerte.h"
#include "calc/completion/ErgAnordnung.h"
#include "calc/completion/ErgBewDlgDaten.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string_view>

namespace {

const char* const kAsErforderlich = "As erforderlich";
constexpr int kBuegelmatte = 12;
constexpr int kBuegelkorb = 14;
constexpr int kDurchstanzen = 15;
constexpr int kBuegel = 2;
// Spacing (cm) a layout takes when its item becomes a mesh or a bar.
constexpr double kMattenAbstand = 220;
constexpr double kStabAbstand = 25;
// Above this remaining distance (cm) both end bars of a link row are shown.
constexpr double kSichtbarerRest = 3;

bool IstMatte(const Bewehrung& b)
{
    return b.Eisen && std::string_view(b.Eisen->TypeName()) == "Matte";
}

bool IstStab(const Bewehrung& b)
{
    return b.Eisen && std::string_view(b.Eisen->TypeName()) == "Stab";
}

int Ausrichtung(const std::string& text)
{
    if (text == "rechts")
        return BewVerlegungReihe::rechts;
    if (text == "links")
        return BewVerlegungReihe::links;
    if (text == "mitteVar1")
        return BewVerlegungReihe::mitteVar1;
    return BewVerlegungReihe::mittig;
}

BewVerlegungReihe* Reihe(Besitz<BewVerlegung>& v)
{
    return dynamic_cast<BewVerlegungReihe*>(v.get());
}

// Bar and mesh switch: the new bar keeps the old longitudinal bar.
void SchalteUm(Bewehrung& b, const BewDlgDaten& d, const WahlListeEintrag& e)
{
    const BewStab alt = b.Eisen ? b.Eisen->GetStab(0) : BewStab();
    BewEisen* neu;
    if (d.EisenTyp == "Matte" && !IstMatte(b)) {
        auto* matte = new BewMatte;
        BewStab quer;
        if (alt.Definition)
            quer.Definition.reset(alt.Definition->Clone());
        quer.BewBiegeformCreate("Gerade");
        quer.Biegeform->ErzeugeStab(e.Breite, 90, 0, 0, 0, 0);
        matte->SetQuerStab(quer);
        neu = matte;
        for (Besitz<BewVerlegung>& v : b.Verlegungen) {
            v->Verdrehung = v->Richtung == 90 ? 90 : -90;
            v->SetAbstand(kMattenAbstand);
            if (BewVerlegungReihe* r = Reihe(v))
                r->Ausrichtung = BewVerlegungReihe::links;
        }
    } else if (d.EisenTyp == "Stab" && !IstStab(b)) {
        neu = new BewEisen;
        for (Besitz<BewVerlegung>& v : b.Verlegungen) {
            v->SetAbstand(kStabAbstand);
            if (BewVerlegungReihe* r = Reihe(v))
                r->Ausrichtung = BewVerlegungReihe::mittig;
        }
    } else {
        return;
    }
    neu->Name = e.Name;
    neu->Material = d.EisenMaterial.c_str();
    neu->Liste = d.Liste.c_str();
    neu->Typ = d.EisenTyp.c_str();
    neu->SetStab(alt);
    b.Eisen.reset(neu);
}

void UebernimmVerlegungen(Bewehrung& b, const BewDlgDaten& d, ArbeitsXML& pass)
{
    for (std::size_t i = 0; i < b.Verlegungen.size() && i < d.Verlegungen.size(); ++i) {
        BewVerlegung& v = *b.Verlegungen[i].get();
        const DlgVerlegung& q = d.Verlegungen[i];
        v.Strecke.von = q.von;
        v.Strecke.bis = q.bis;
        v.Neigung = q.Neigung;
        v.Verdrehung = q.Verdrehung;
        v.Richtung = q.Richtung;
        // A layout the dialog names no member for keeps its own: without one its bars would reach no check.
        if (q.Stab.Length() > 0)
            v.Achse.FromStab(q.Stab, pass);
        if (BewVerlegungReihe* r = Reihe(b.Verlegungen[i]))
            r->Ausrichtung = Ausrichtung(static_cast<const char*>(q.Ausrichtung));
    }
    b.Darstellung = d.Darstellung.c_str();
    b.Konstruktiv = d.Konstruktiv == "ja";
}

// The longitudinal shape of the item, made anew when it is not of that kind: a stirrup
// kept in the class of a straight bar would count one section instead of two.
BewBiegeform& Laengsform(Bewehrung& b, const char* art)
{
    BewStab& stab = b.Eisen->Laengs;
    if (stab.Biegeform && std::string_view(stab.Biegeform->TypeName()) != art)
        stab.ResetBiegeform();
    if (!stab.Biegeform)
        stab.BewBiegeformCreate(art);
    return *stab.Biegeform.get();
}

void Biegeform(Bewehrung& b, const BewDlgDaten& d, const XMLParser& ablauf)
{
    if (!b.Eisen || d.Form.empty())
        return;
    const std::string& f = d.Form;
    if (f == "Gerade") {
        if (IstMatte(b) && d.LaengeLaengs > 0 && d.LaengeQuer > 0) {
            Laengsform(b, "Gerade").ErzeugeStab(d.LaengeLaengs, 0, 0, 0, 0, 0);
            BewStab quer = b.Eisen->GetStab(1);
            if (!quer.Biegeform)
                quer.BewBiegeformCreate("Gerade");
            quer.Biegeform->ErzeugeStab(d.LaengeQuer, 90, 0, 0, 0, 0);
            b.Eisen->SetQuerBiegeform(*quer.Biegeform.get());
        } else if (!IstMatte(b) && d.LaengeLaengs > 0) {
            Laengsform(b, "Gerade").ErzeugeStab(d.LaengeLaengs, 0, 0, 0, 0, 0);
        }
    } else if (f == "Bügel") {
        Laengsform(b, "Bügel").ErzeugeBuegel(d.BuegelHoehe, d.BuegelBreite, d.Haken, d.HakenWinkel);
    } else if (f == "Frei") {
        Laengsform(b, "Frei").FormAusLaengen(ablauf);
    } else if (f == "WandAnschluss") {
        Laengsform(b, "WandAnschluss").FormAusStaeben(ablauf);
    } else if (f == "41") {
        Laengsform(b, "41").FormAusLaengenAE(ablauf);
    }
}

void Sichtbarkeit(Bewehrung& b)
{
    for (Besitz<BewVerlegung>& v : b.Verlegungen)
        if (BewVerlegungReihe* r = Reihe(v)) {
            const bool beide = r->GetRestabstand() > kSichtbarerRest;
            r->ErstesEisenSichtbar = beide;
            r->LetztesEisenSichtbar = beide || r->Ausrichtung != BewVerlegungReihe::mittig;
        }
}

// A required area given in place of a bar: the number the bar name holds.
void AsErforderlich(Bewehrung& b, const BewDlgDaten& d)
{
    WahlListeEintrag e;
    e.Name = d.EisenName.c_str();
    e.As = TextToDouble(d.EisenName);
    e.ds = e.Gewicht = e.Lagerlaenge = 1;
    b.SetEisenDefinition(e);
    for (std::size_t i = 0; i < b.Verlegungen.size() && i < d.Verlegungen.size(); ++i) {
        BewVerlegung& v = *b.Verlegungen[i].get();
        const DlgVerlegung& q = d.Verlegungen[i];
        if (b.Funktion == kBuegelkorb) {
            v.SetRadius(q.Radius);
        } else {
            v.Strecke.von.y = q.von.y;
            v.Strecke.von.z = q.von.z;
            v.Strecke.bis.y = q.bis.y;
            v.Strecke.bis.z = q.bis.z;
        }
    }
}

// The anchorage lengths at the bar ends by the item's function; "" or a Fehler.
std::string Verankerung(Bewehrung& b, ArbeitsXML& pass, const Verankerungsdienst& verankerung)
{
    const int f = b.Funktion;
    double beginn = 0, ende = 0;
    if ((f == 4 || f == 7 || f == 8 || f == 17 || f == 18) && !b.Verlegungen.empty()) {
        if (!verankerung)
            throw NichtVerfuegbar("Die Verankerungslänge des Bewehrungsdialogs");
        const std::optional<double> lbd = verankerung(b, pass, f == 17 || f == 18);
        if (!lbd)
            return FehlerElement("Die Verankerungslänge der Bewehrung '" + std::string(b.Name) +
                                 "' ist ohne Stahl und Beton M1 nicht berechenbar.");
        beginn = f == 18 ? 0 : f == 7 || f == 17 ? *lbd : *lbd / 3;
        ende = f == 17 ? 0 : f == 8 || f == 18 ? *lbd : *lbd / 3;
    }
    BewStab stab = b.Eisen->GetStab(0);
    stab.lbdBeginn = beginn;
    stab.lbdEnde = ende;
    b.Eisen->SetStab(stab);
    return {};
}

// The first section's kind of the working document.
bool IstPlatte(ArbeitsXML& pass)
{
    pass.ResetPosition();
    return pass.FindElement("/mavrost/Querschnitte/Querschnitt") && pass.GetAttribute("Typ") == "Platte";
}

// Edits the copy of the item; answers "" or a Fehler.
std::string Bearbeite(Bewehrung& b, const Bewehrung& alt, Bewehrungsanordnung& anordnung, const BewDlgDaten& d,
                      BewAuswahl& auswahl, ArbeitsXML& pass, XMLParser& ablauf, const Verankerungsdienst& verankerung)
{
    for (int i = 0; i < static_cast<int>(b.Verlegungen.size()); ++i)
        if (const double c = b.GetBetondeckung(pass, i); c > 0 && c < auswahl.maxds)
            auswahl.maxds = c;
    Referenzpunkt(auswahl, pass, b);
    const std::vector<WahlListeEintrag>& eintraege = auswahl.Liste.Eintraege;
    WahlListeEintrag e;
    e.Name = d.EisenName.c_str();
    if (!eintraege.empty()) {
        e = eintraege.front();
        for (const WahlListeEintrag& k : eintraege)
            if (k.Name == d.EisenName.c_str())
                e = k;
    }
    const bool umschalten = d.Umschaltung();
    if (umschalten && d.MitEisen)
        SchalteUm(b, d, e);
    if (d.Status.empty())
        UebernimmVerlegungen(b, d, pass);
    if (!b.Eisen)
        b.SetEisenTyp(e.Asy == 0 ? "Stab" : "Matte");
    Biegeform(b, d, ablauf);
    WahlListeEintrag definition = e;
    if (d.Status.empty())
        definition.Name = d.EisenName.c_str();
    b.SetEisenDefinition(definition);
    b.Eisen->Liste = d.Liste.c_str();
    if (b.Typ != "Frei" && b.Funktion != kDurchstanzen) {
        if (b.Funktion == kBuegelmatte)
            auswahl.PositioniereAnordnung(anordnung, b);
        else if (b.Funktion == kBuegelkorb)
            auswahl.AnpassenRadius(anordnung, b);
        else if (!alt.Eisen || alt.Eisen->GetDs(0) != b.Eisen->GetDs(0))
            auswahl.PositioniereAnReferenz(anordnung, b);
    }
    if (b.Funktion != kDurchstanzen) {
        if (!umschalten && !d.Verlegungen.empty()) {
            if (d.Verlegungen.front().Anzahl > 0)
                b.SetAnzahlAlle(d.Verlegungen.front().Anzahl);
            if (d.Verlegungen.front().Abstand > 0)
                b.SetAbstandAlle(d.Verlegungen.front().Abstand);
        }
        if (b.Funktion == kBuegel)
            Sichtbarkeit(b);
    }
    if (d.Liste == kAsErforderlich)
        AsErforderlich(b, d);
    return Verankerung(b, pass, verankerung);
}

}  // namespace

Ttext ErgaenzeBewDlg(ArbeitsXML& pass, XMLParser& ablauf, const Verankerungsdienst& verankerung)
{
    pass.SavePosition("tmpErgaenzeBewDlg");
    ablauf.SavePosition("tmpErgaenzeBewDlg");
    const BewDlgDaten d = LeseBewDlg(ablauf);
    Bewehrungsanordnung anordnung;
    std::string fehler = FehlerElemente(BewehrungsanordnungFromXML(pass, anordnung));
    const double dsRand = anordnung.GetMaxDsRand();
    const bool gefunden = anordnung.FindIndex(d.Name.c_str()) >= 0;
    std::vector<Bewehrung> bearbeitet;
    double anteil = 0;
    for (std::size_t k = 0; k < anordnung.Bewehrungen.size();) {
        if (anordnung.Bewehrungen[k].Name != d.Name.c_str()) {
            ++k;
            continue;
        }
        const Bewehrung alt = anordnung.Bewehrungen[k];
        anteil = alt.RestAserf(anordnung);
        BewAuswahl auswahl;
        LadeWahldaten(auswahl, ablauf, d.Liste, d.Abstaende);
        // Without a list to choose from no bar can be set: the document stays as it was.
        if (auswahl.Liste.Eintraege.empty() && d.Liste != kAsErforderlich) {
            pass.RestorePosition("tmpErgaenzeBewDlg");
            ablauf.RestorePosition("tmpErgaenzeBewDlg");
            return FehlerElement("Die Stabliste '" + d.Liste + "' ist leer oder fehlt: die Bewehrung '" + d.Name +
                                 "' bleibt unverändert.")
                .c_str();
        }
        Bewehrung b = alt;
        fehler += Bearbeite(b, alt, anordnung, d, auswahl, pass, ablauf, verankerung);
        anordnung.Bewehrungen.erase(anordnung.Bewehrungen.begin() + static_cast<long>(k));
        bearbeitet.push_back(b);
    }
    for (const Bewehrung& b : bearbeitet)
        anordnung.Bewehrungen.push_back(b);
    if (!bearbeitet.empty() && bearbeitet.back().Funktion != kDurchstanzen)
        anordnung.AnpassenAlle(anordnung.GetMaxDsRand() - dsRand, 0, 0, 0, true, !IstPlatte(pass));
    ErsetzeAnordnung(pass, anordnung);
    if (gefunden) {
        pass.ResetPosition();
        if (pass.FindElement("/mavrost/Bewehrungsanordnung") && pass.IntoElement() &&
            pass.FindElementWhere("Bewehrung", "Name", d.Name))
            pass.SetAttributeAt(pass.GetCurrentIndex(), "Aserf", erg::Sechsstellig(anteil).c_str());
    }
    pass.RestorePosition("tmpErgaenzeBewDlg");
    ablauf.RestorePosition("tmpErgaenzeBewDlg");
    return fehler.c_str();
}
