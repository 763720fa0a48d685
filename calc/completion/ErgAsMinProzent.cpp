#include "calc/completion/ErgAsMinProzent.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/MarkupSTL.h"

#include <initializer_list>
#include <string_view>

namespace {

bool Eines(std::string_view wert, std::initializer_list<std::string_view> namen)
{
    for (std::string_view n : namen)
        if (wert == n)
            return true;
    return false;
}

// A support check asked for by the run control, or the end anchorage among the component's checks.
bool Auflagernachweis(CMarkupSTL& ablauf, CMarkupSTL& bauteil)
{
    if (erg::Vorhanden(ablauf, "/mavrost/Nachweise/Nachweis[@Typ='Auflager']"))
        return true;
    // A path names only the first state; the definition may stand in any.
    bauteil.SavePosition("tmpAuflagernachweis");
    bool da = false;
    if (bauteil.FindElement("/mavrost/Nachweise") && bauteil.IntoElement())
        while (!da && bauteil.FindElement("Zustand")) {
            bauteil.IntoElement();
            da = bauteil.FindElementWhere("Nachweis", "Typ", "Endverankerung");
            bauteil.OutOfElement();
        }
    bauteil.RestorePosition("tmpAuflagernachweis");
    return da;
}

// The share of the main bars of Funktion 1.
double Hauptbewehrung(const Bewehrung& b, CMarkupSTL& doc, CMarkupSTL& bauteil, std::string_view k)
{
    if (k == "Stützmauer")
        return 0;
    if (Eines(k, {"SFAnschluss", "SFSockel"}))
        return Eines(std::string_view(b.Name), {"B1.1.1.1", "B1.1.2.1"}) ? 0 : 100;
    if (k == "Torvaxe")
        return 100;
    // A support check without a selection of bars: the main bars count as far as they are anchored
    // (EN 1992-1-1 9.2.1.3(3)); only a free section keeps the share.
    if (!erg::Vorhanden(doc, "/mavrost/Wahldaten") && Auflagernachweis(doc, bauteil) &&
        !Eines(k, {"Wand", "PFAnschluss", "PFSockel", "PFKöcher", "PFBlockRau", "Schnittkraft", "Schnittkraft-Platte"}))
        return k == "FreierQuerschnitt" ? 100 : 0;
    return 100;
}

void Setze(Bewehrung& b, double beginn, double ende)
{
    b.AsMinBeginnProzent = beginn;
    b.AsMinEndeProzent = ende;
}

}  // namespace

void ErgaenzeAsMinProzent(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, CMarkupSTL& bauteilDok,
                          const std::string& bauteil)
{
    const std::string_view k(bauteil);
    for (Bewehrung& b : anordnung.Bewehrungen) {
        double p = 0;
        switch (b.Funktion) {
        case 1:
            p = Hauptbewehrung(b, doc, bauteilDok, k);
            break;
        case 12:
        case 13:
        case 14:
            p = Eines(k, {"PFSockel", "PFAnschluss"}) ? 0 : 100;
            break;
        case 3:
            p = Eines(k, {"PFSockel", "PFAnschluss", "Konsole"}) ? 100 : 0;
            break;
        case 2:
        case 5:
        case 11:
        case 15:
        case 16:
        case 19:
        case 21:
            p = 100;
            break;
        case 17:
            Setze(b, 0, 100);
            continue;
        default:
            break;
        }
        Setze(b, p, p);
    }
}

void SetzeAsMinProzentEingespannt(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, int wert)
{
    if (!erg::Vorhanden(doc, "/mavrost/Wahldaten"))
        return;
    for (Bewehrung& b : anordnung.Bewehrungen)
        if (b.Funktion == 1)
            Setze(b, wert, wert);
}
