// Angle hooks added to or removed from the ends of a straight bar.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewBiegelaenge.h"
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/Bewehrung.h"

#include <cmath>
#include <string>

namespace {

// What one end of the bar does: its leg, its text and where its bars move.
struct Hakenende {
    bool vorn;
    const char* text;
    // The single-bar layouts at the ends of the old line: the first one's shift in x, the second one's.
    double versatzV;
    double versatzW;
};

constexpr Hakenende kVorn {true, ", L links", 0.5, 1.5};
constexpr Hakenende kNach {false, ", L rechts", 0, 1};

void Entferne(Ttext& text, const char* teil)
{
    std::string t(static_cast<const char*>(text));
    const std::size_t pos = t.find(teil);
    if (pos != std::string::npos) {
        t.erase(pos, std::string(teil).size());
        text = t.c_str();
    }
}

void SetzePunkt(BewVerlegung& v, B3dPoint p, double verdrehung)
{
    v.Strecke.von = v.Strecke.bis = p;
    v.Verdrehung = verdrehung;
}

void Hinzufuegen(Bewehrung& item, BewBiegeform& form, const Hakenende& ende, double d)
{
    const double h = std::ceil(EC2_Biegelaenge5ds(90, d));
    const int leg = ende.vorn ? 0 : form.AnzahlLaengen() - 1;
    (ende.vorn ? item.Vorn : item.Nach) = "AddWinkelhaken";
    form.SetLaenge(leg, h - d / 2);
    form.SetWinkel(leg, false, ende.vorn ? 90 : -90);
    form.SetLaenge(1, form.GetLaenge(1) - d / 2);
    item.Bezeichnung = item.Bezeichnung + ende.text;
    if (item.Verlegungen.size() != 1)
        return;
    // One bar at each end of the line, turned towards each other.
    BewVerlegung& v = *item.Verlegungen.front().get();
    const B3dPoint von = v.Strecke.von, bis = v.Strecke.bis;
    v.SetAnzahl(1);
    SetzePunkt(v, {von.x + ende.versatzV * d, von.y, von.z}, 180);
    std::unique_ptr<BewVerlegung> w(v.Clone());
    SetzePunkt(*w, {bis.x + ende.versatzW * d, bis.y, bis.z}, 0);
    item.AddVerlegung(*w);
    form.SetLaenge(1, form.GetLaenge(1) - d);
}

void Entfernen(Bewehrung& item, BewBiegeform& form, const Hakenende& ende, double d)
{
    const int leg = ende.vorn ? 0 : form.AnzahlLaengen() - 1;
    const int gegenueber = ende.vorn ? form.AnzahlLaengen() - 1 : 0;
    Entferne(item.Bezeichnung, ende.text);
    (ende.vorn ? item.Vorn : item.Nach) = "RemWinkelhaken";
    form.SetLaenge(leg, 0);
    form.SetWinkel(leg, false, 0);
    form.SetLaenge(1, form.GetLaenge(1) + d / 2);
    // Two single bars and no hook at the other end: the one line they came from.
    if (item.Verlegungen.size() != 2 || std::abs(form.GetLaenge(gegenueber)) >= BewTol::zero)
        return;
    BewVerlegung& v = *item.Verlegungen[0].get();
    const B3dPoint wBis = item.Verlegungen[1]->Strecke.bis;
    v.SetAnzahl(2);
    v.Strecke.von.x -= ende.versatzV * d;
    v.Strecke.bis = {wBis.x - ende.versatzW * d, wBis.y, wBis.z};
    item.RemoveVerlegung(1);
    form.SetLaenge(1, form.GetLaenge(1) + d);
}

}  // namespace

bool BewAuswahl::Winkelhaken(Bewehrung& item) const
{
    BewBiegeform* form = item.Eisen ? item.Eisen->Laengs.Biegeform.get() : nullptr;
    // Hooks go on the end legs of a bar with start, main and end leg.
    if (!form || form->AnzahlLaengen() < 3)
        return true;
    const double d = item.Eisen->GetDs(0);
    if (WinkelhakenVorn == "Add")
        Hinzufuegen(item, *form, kVorn, d);
    if (WinkelhakenVorn == "Rem")
        Entfernen(item, *form, kVorn, d);
    if (WinkelhakenNach == "Add")
        Hinzufuegen(item, *form, kNach, d);
    if (WinkelhakenNach == "Rem")
        Entfernen(item, *form, kNach, d);
    return true;
}
