// A bar or mesh list loaded from /mavrost/Wahldaten/Listen, with the spacing
// list that goes with it.
#pragma once

#include "kernel/text.h"

#include <vector>

struct WahlListeEintrag {
    Ttext Name;
    // Area of one bar, or of a mesh per metre (cm²); ds in cm.
    double As = 0;
    double ds = 0;
    double Gewicht = 0;
    double Lagerlaenge = 0;
    // Area and diameter of a mesh's cross direction.
    double Asy = 0;
    double dsy = 0;
    double Breite = 0;
};

struct WahlListe {
    // Set only when a list of that name was found.
    Ttext Name;
    // Typ of the loaded spacing list; set only when one was found.
    Ttext AbstaendeTyp;
    // Ascending by ds.
    std::vector<WahlListeEintrag> Eintraege;
    // Spacings in cm, or areas in cm²/m for the type "cm2Dlg"; in document order.
    std::vector<double> Abstaende;
};

// The name under which the EC2 selection records and list copies know it.
using BewListe = WahlListe;
