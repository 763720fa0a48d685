#include "calc/completion/ErgAsMinProzent.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/reinforcement/Bewehrung.h"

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

// The share of the main bars of Funktion 1.
double Hauptbewehrung(const Bewehrung& b, CMarkupSTL& doc, std::string_view k)
{
    if (k == "Stützmauer")
        return 0;
    if (Eines(k, {"SFAnschluss", "SFSockel"}))
        return Eines(std::string_view(b.Name), {"B1.1.1.1", "B1.1.2.1"}) ? 0 : 100;
    if (k == "Torvaxe")
        return 100;
    // A support check without a selection of bars: only a free section keeps the share.
    if (!erg::Vorhanden(doc, "/mavrost/Wahldaten") &&
        erg::Vorhanden(doc, "/mavrost/Nachweise/Nachweis[@Typ='Auflager']") &&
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

void ErgaenzeAsMinProzent(Bewehrungsanordnung& anordnung, CMarkupSTL& doc, const std::string& bauteil)
{
    const std::string_view k(bauteil);
    for (Bewehrung& b : anordnung.Bewehrungen) {
        double p = 0;
        switch (b.Funktion) {
        case 1:
            p = Hauptbewehrung(b, doc, k);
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
