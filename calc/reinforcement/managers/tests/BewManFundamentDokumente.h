// Pad foundations the foundation manager tests and benchmarks edit.
#pragma once

#include "BewManTraegerDokumente.h"

#include <string>
#include <tuple>
#include <vector>

// 200 x 200 x 50 under a 40 x 40 column at its centre.
inline const std::string kPlatte = "<Plattensystem Typ='Punkt' Art='Fundament'><LängeX>200</LängeX>"
                                   "<LängeY>200</LängeY><h>50</h><c1>40</c1><c2>40</c2></Plattensystem>";

// Bottom bars of ds 1.2 along x (legs A 0, B 15 up, C 180, D 15, E 0), in rows of spacing 15 across y from
// von to bis, 5 above the underside and 10 from the edge at -x.
inline Bewehrung Sohle(const std::vector<std::tuple<const char*, double, double>>& streifen)
{
    Bewehrung b = Vorlagenbewehrung("DuStaPilz", "U", "Fix");
    b.Funktion = 1;
    Durchmesser(b, 1.2);
    b.Eisen->Laengs.Biegeform->SetMasse41(0, 15, 180, 15, 0, 1.2);
    const Besitz<BewVerlegung> t = b.Verlegungen.at(0);
    b.ClearVerlegungen();
    for (const auto& [name, von, bis] : streifen) {
        t->Name = name;
        t->SetAbstand(15);
        t->Richtung = 0;
        t->Aserf = von < 0 ? 3.1 : 3.3;
        t->Strecke.von = {-89.4, von, -19.4};
        t->Strecke.bis = {-89.4, bis, -19.4};
        b.AddVerlegung(*t.get());
    }
    return b;
}
