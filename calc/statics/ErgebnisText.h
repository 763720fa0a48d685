// The markup of the envelopes as the statics results branch holds them.
#pragma once

#include "calc/statics/MaxMinModell.h"
#include "kernel/text.h"

#include <cstddef>

class NamensListe;

// A text as an attribute value between quotes.
Ttext Attribut(const char* wert);
// The sources of an extreme value, such as "Gesamt,M2(K1MaxI)".
Ttext TypText(const Extremwert& wert, NamensListe& namen);

struct ErgebnisSchreiber {
    MaxMinModell& modell;
    bool mitMax;
    bool mitMin;

    // The combinations of one node state, leaving out quantities whose
    // values all stay below 0.01.
    Ttext KnotenStatik(const ZustandMaxMin& zustand) const;
    // The states of one side of a member position, every quantity written.
    Ttext SeitenInhalt(const SeiteMaxMin& seite) const;

    Ttext Kombination(const KombinationMaxMin& kombination, bool knoten) const;
    Ttext Erg(const ErgMaxMin& erg, bool knoten) const;
};

// The Seite element of side k of n around its content.
Ttext SeitenElement(const Ttext& inhalt, std::size_t n, std::size_t k, const char* auflagerPos);
