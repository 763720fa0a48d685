// Small items for the selection tests: a straight bar on one layout, with list entries.
#pragma once

#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/Bewehrung.h"

#include <initializer_list>
#include <memory>

// A bar list entry of a plain bar.
inline WahlListeEintrag Stabeintrag(const char* name, double ds, double as)
{
    return {name, as, ds, 0, 1200, 0, 0, 0};
}

// An item with a straight "Gerade" bar of these legs on one layout of the kind from von to bis.
inline Bewehrung Stabitem(double ds, double as, std::initializer_list<double> legs, const char* verlegung, B3dPoint von,
                          B3dPoint bis)
{
    Bewehrung b;
    b.SetEisenDefinition(Stabeintrag("", ds, as));
    b.Eisen->Laengs.BewBiegeformCreate("Gerade");
    for (double l : legs) {
        auto* g = new BewGerade;
        g->Laenge = l;
        b.Eisen->Laengs.Biegeform->Laengen.emplace_back(g);
    }
    BewVerlegungCreate(b, verlegung);
    b.Verlegungen.back()->Strecke.von = von;
    b.Verlegungen.back()->Strecke.bis = bis;
    return b;
}

// A row of spacing s on a line of the length along x.
inline Bewehrung Reihe(double ds, double as, double s, double laenge)
{
    Bewehrung b = Stabitem(ds, as, {0, laenge, 0}, "Reihe", {}, {laenge, 0, 0});
    b.Verlegungen.front()->SetAbstand(s);
    return b;
}
