// The combination values of every quantity at every node and member side,
// as the superposition of the load cases gives them.
#pragma once

#include "calc/statics/MaxMinModell.h"
#include "kernel/text.h"

#include <vector>

// The maximum and minimum of one combination line in one variant.
struct KombWert {
    int Zustand = 0;
    int Kombination = 0;
    int ZugehoerigeWerte = 0;
    bool WerteZusammenfassen = true;
    bool MinVariante = false;
    int LF = 0;  // the combination line
    double Max = 0;
    double Min = 0;
    FaktorListe FaktorenMin;
    FaktorListe FaktorenMax;
};

struct KombGroesse {
    Ttext Typ;
    Ttext Dir;
    std::vector<KombWert> Werte;
};

struct KombKnoten {
    Ttext Name;
    std::vector<KombGroesse> Groessen;
};

struct KombSeite {
    Ttext Name;
    std::vector<KombWert> Werte;
};

struct KombPosGroesse {
    Ttext Typ;
    Ttext Dir;
    std::vector<KombSeite> Seiten;
};

struct KombPos {
    int Name = 0;
    std::vector<KombPosGroesse> Groessen;
};

struct KombStab {
    Ttext Name;
    double Winkel = 0;
    std::vector<KombPos> Positionen;
};

struct KombErgebnisse {
    std::vector<KombKnoten> Knoten;
    std::vector<KombStab> Staebe;
};
