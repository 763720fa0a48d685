// Further layers: an item the strongest bar cannot satisfy gets a layer inside it; column
// items restart at the first bar of the list with one further layer each.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <string_view>

namespace {

using namespace BewWerte;

// The spacing of a new layer when the selection parameters give none: their default maxs.
constexpr double kLagenabstand = 30;
// How far the diameter limits of a new layer lie around the chosen diameter (cm).
constexpr double kDsSpanneDuenn = 0.4;
constexpr double kDsSpanne = 0.6;
constexpr double kDsSpanneAb = 2.0;

// The child of WahlParam (the navigator inside it) set to the text, or added after the last child.
void SetzeKind(CMarkupSTL& doc, const char* name, const char* text)
{
    if (BewXML::Kind(doc, name)) {
        doc.SetElementDataAt(doc.GetCurrentIndex(), text);
        return;
    }
    doc.ResetCurrentPosition();
    while (doc.FindElement())
        ;
    doc.AddElement(name, text);
}

// The first Rüttelgasse after the navigator, at any depth, gets that Beachten.
void BeachteRuettelgasse(CMarkupSTL& doc, const char* beachten)
{
    if (doc.FindElement("//Rüttelgasse"))
        doc.SetAttributeAt(doc.GetCurrentIndex(), "Beachten", beachten);
}

// A diameter limit narrowed around ds as a new layer needs it.
void EngeEin(CMarkupSTL& doc, double ds, bool& gefunden)
{
    const double k = ds < kDsSpanneAb ? kDsSpanneDuenn : kDsSpanne;
    Ttext t;
    if (BewXML::Kind(doc, "maxds")) {
        gefunden = true;
        doc.SavePosition("PosLetzter");
        if (TextToDouble(doc.GetElementData()) > ds + k) {
            t.fmtcpy("%.2f", ds + k);
            doc.SetElementDataAt(doc.GetCurrentIndex(), t);
        }
    }
    if (BewXML::Kind(doc, "minds")) {
        gefunden = true;
        doc.SavePosition("PosLetzter");
        if (TextToDouble(doc.GetElementData()) < ds + k) {
            t.fmtcpy("%.2f", ds - k);
            doc.SetElementDataAt(doc.GetCurrentIndex(), t);
        }
    }
}

}  // namespace

bool BewAuswahl::NeueLage(bool& out, Bewehrungsanordnung& neue, Bewehrung& p, int i)
{
    out = WahlMaximal(p, i);
    if (!out)
        return true;
    Bewehrung n = p;
    n.ClearVerlegungen();
    n.AddVerlegung(*p.Verlegungen[i].get());

    CMarkupSTL doc;
    const bool wahlParam = doc.SetDocument(n.WahlParam) && doc.FindElement("/WahlParam") && doc.IntoElement();
    bool gefunden = false;
    double abstand = kLagenabstand;
    double mindestanzahl = 0;
    if (wahlParam && BewXML::Kind(doc, "maxs")) {
        abstand = TextToDouble(doc.GetElementData());
        gefunden = true;
        doc.SavePosition("PosLetzter");
    }
    if (wahlParam && BewXML::Kind(doc, "Mindestanzahl")) {
        mindestanzahl = TextToDouble(doc.GetElementData());
        n.Verlegungen.front()->SetAnzahl(mindestanzahl);
        gefunden = true;
        doc.SavePosition("PosLetzter");
    }
    n.SetAbstandAlle(abstand);
    if (mindestanzahl > n.GetAnzahlGesamt())
        n.Verlegungen.front()->SetAnzahl(mindestanzahl);
    PositioniereVerlegung(n, p, 0);
    if (wahlParam) {
        EngeEin(doc, Ds(p), gefunden);
        if (gefunden)
            doc.RestorePosition("PosLetzter");
        else
            doc.ResetPosition();
        BeachteRuettelgasse(doc, "ja");
        n.WahlParam = doc.GetDocument().c_str();
    }
    ++n.Lage;
    if (std::string_view(FormTyp(n)) == "Konsolenschlaufe")
        LageKonsolenschlaufe(n);
    p.Typ = "NFix";
    neue.Bewehrungen.push_back(std::move(n));
    return true;
}

bool BewAuswahl::NeueLagenStuetze(bool& out, std::vector<Bewehrung>& neue, Bewehrungsanordnung& anordnung)
{
    out = false;
    const WahlListe liste = GetListCopy(*this);
    // Without a first bar there is nothing to restart the column items at.
    if (liste.Eintraege.empty())
        return true;
    WahlListeEintrag e0 = liste.Eintraege.front();
    e0.Asy = e0.dsy = e0.Breite = 0;
    int n = 0;
    for (Bewehrung& a : anordnung.Bewehrungen) {
        if (a.Funktion == 12 || a.Funktion == 13) {
            for (Besitz<BewVerlegung>& v : a.Verlegungen) {
                Faktor = Faktoren(*v.get());
                v->Strecke.von = GetVersatz(v->Strecke.von, Ds(a), e0.ds, FormTyp(a));
                v->Strecke.bis = GetVersatz(v->Strecke.bis, Ds(a), e0.ds, FormTyp(a));
            }
            const double d0 = Ds(a);
            a.SetEisenDefinition(e0);
            LeseAusgangsForm(a);
            PruefeFormGrenzen(a, d0, 0);
        }
        CMarkupSTL doc;
        if (a.Funktion != 12 || !doc.SetDocument(a.WahlParam) || !doc.FindElement("/WahlParam"))
            continue;
        doc.IntoElement();
        const bool erlaubt = !BewXML::Kind(doc, "LagenErlaubt") || doc.GetElementData() != "nein";
        SetzeKind(doc, "LagenErlaubt", "nein");
        if (erlaubt) {
            Bewehrung c = a;
            out = true;
            ++n;
            CMarkupSTL w;
            w.SetDocument(c.WahlParam);
            w.FindElement("/WahlParam");
            w.IntoElement();
            SetzeKind(w, "Mindestanzahl", "2");
            if (n == 3)
                SetzeKind(w, "LagenErlaubt", "nein");
            BeachteRuettelgasse(w, "nein");
            c.WahlParam = w.GetDocument().c_str();
            c.SetAnzahlAlle(2);
            if (!a.Verlegungen.empty())
                Faktor = Faktoren(*a.Verlegungen.front().get());
            PositioniereAnordnung(anordnung, c);
            neue.push_back(std::move(c));
        }
        a.WahlParam = doc.GetDocument().c_str();
    }
    return true;
}

void BewAuswahl::LageKonsolenschlaufe(Bewehrung& item)
{
    BewBiegeform* form = item.Eisen ? item.Eisen->Laengs.Biegeform.get() : nullptr;
    const double d = Ds(item);
    if (form && form->AnzahlLaengen() > 4) {
        const double l = form->GetLaenge(2) - d;
        form->SetLaenge(2, l);
        form->SetLaenge(4, l);
    }
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        v->Strecke.von.x += d;
        v->Strecke.bis.x += d;
    }
}
