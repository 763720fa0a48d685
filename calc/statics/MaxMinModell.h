// The envelopes of a statics run: governing extreme values per node, member
// position, side, state, combination and quantity.
#pragma once

#include "kernel/text.h"

#include <vector>

class NamensListe;

struct LFFaktor {
    int LF = 0;
    double Faktor = 0;
};

// What an extreme value stands for.
struct Quelle {
    static constexpr int Maximum = 2;
    static constexpr int Minimum = 1;

    int LF = 0;  // the governing combination line
    int MaxMin = Maximum;
    bool I = false;  // from the second variant of the line
    Ttext Name;  // "Gesamt", or the governing quantity of an associated value
};

struct Extremwert {
    std::vector<Quelle> Quellen;
    double Wert = 0;
    Ttext KZ;
    Ttext ST;
    std::vector<LFFaktor> Faktoren;
};

struct ErgMaxMin {
    Ttext Typ;
    Ttext Dir;
    std::vector<Extremwert> Extremwerte;
};

struct KombinationMaxMin {
    int Name = 0;
    std::vector<ErgMaxMin> Ergebnisse;
};

struct ZustandMaxMin {
    int Name = 0;
    std::vector<KombinationMaxMin> Kombinationen;
};

struct SeiteMaxMin {
    Ttext Name;
    std::vector<ZustandMaxMin> Zustaende;
};

struct PosMaxMin {
    int Name = 0;
    bool NachweisAus = false;
    std::vector<SeiteMaxMin> Seiten;
};

struct StabMaxMin {
    Ttext Name;
    double Winkel = 0;
    std::vector<PosMaxMin> Positionen;
};

struct KnotenMaxMin {
    Ttext Name;
    std::vector<ZustandMaxMin> Zustaende;
};

struct MaxMinModell {
    explicit MaxMinModell(NamensListe& namen) : Namen(namen) { }

    std::vector<KnotenMaxMin> Knoten;
    std::vector<StabMaxMin> Staebe;
    NamensListe& Namen;
    bool MaxMinGetrennt = false;
};
