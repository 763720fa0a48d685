// The marks of member positions in the envelopes: zero points, turning
// points, concentrated loads and the middle points between marks.
#pragma once

#include "calc/statics/MaxMinModell.h"
#include "kernel/text.h"

struct Markierung {
    int Zustand = 0;
    int Kombination = 0;
    Ttext Typ;
    Ttext Dir;
    Ttext MinMax;  // "Min" or "Max"
};

// "Wendepunkt", "Nullpunkt" (KZ) and "konLast" (ST).
void NullUndWendepunkte(MaxMinModell& modell, const Markierung& m);
// "X0" at the first position at or beyond the middle of two marked ones.
void MomentenNullpunkteM2(MaxMinModell& modell, const Markierung& m);

// The governing value rounded to one decimal, when there is one.
bool ExtremwertGesamt(const ErgMaxMin& erg, const Ttext& minmax, double& wert);
// seite "": the only side, or "links".
double WertAnPosition(const PosMaxMin& pos, const char* seite, const Markierung& m);
// The marks are kept as given: static texts.
void SetzeKZ(PosMaxMin& pos, const char* kz, const Markierung& m);
void SetzeST(PosMaxMin& pos, const char* st, const Markierung& m);
Ttext LeseKZ(const PosMaxMin& pos, const Markierung& m);
