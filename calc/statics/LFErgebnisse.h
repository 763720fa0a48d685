// The load-case results that a statics system fills in its Berechnung:
// the common input of the superposition and of the envelopes.
#pragma once

#include "calc/statics/Groessenname.h"
#include "kernel/text.h"

#include <vector>

// One contribution of one load case; state and load case are ids of the NamensListe.
struct LFWert {
    int Zustand = 0;
    int LF = 0;
    Groessenname Stab;
    std::vector<double> Werte;
};

struct Groesse {
    Ttext Typ;
    Ttext Dir;
    std::vector<LFWert> Werte;
};

struct KnotenErgebnis {
    Ttext Name;
    std::vector<Groesse> Groessen;
};

struct SeitenWerte {
    Ttext Name;
    std::vector<LFWert> Werte;
};

struct PosGroesse {
    Ttext Typ;
    Ttext Dir;
    std::vector<SeitenWerte> Seiten;
};

struct PosErgebnis {
    Ttext Name;
    std::vector<PosGroesse> Groessen;
};

struct StabErgebnis {
    Ttext Name;
    double Winkel = 0;
    std::vector<PosErgebnis> Positionen;
};

struct LFErgebnisse {
    std::vector<KnotenErgebnis> Knoten;
    std::vector<StabErgebnis> Staebe;
};
