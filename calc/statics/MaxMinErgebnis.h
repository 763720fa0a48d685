// The envelope builder: governing maxima and minima per state, combination
// and quantity with their associated values and member deflections.
#pragma once

#include "calc/statics/KombErgebnisse.h"
#include "calc/statics/LFErgebnisse.h"
#include "calc/statics/MaxMinModell.h"

#include <vector>

class NamensListe;

// One side of a node or member position while it is built.
struct MaxMinSeite {
    Ttext Name;
    HeapVector<ZustandMaxMin> Zustaende;
    std::size_t Groessen = 0;  // the quantities it takes: room for them in each combination

    bool Gleich(const MaxMinSeite& andere) const;
};

class MaxMinErgebnis {
public:
    // Each combination's candidates go once its extremes are made, so that the positions still to come take
    // their room; with kandidatenBehalten they stay in the model, for a reader of how they were merged.
    MaxMinErgebnis(NamensListe& namen, bool fem, bool kandidatenBehalten = false);

    // Each node's and position's combination values go once its candidates are taken from them, so that the
    // envelopes built after take their room.
    void BildeMaxMin(const LFErgebnisse& lf, KombErgebnisse komb, MaxMinModell& modell);

private:
    struct Ort {  // a member position of the load-case results
        std::size_t stab;
        std::size_t pos;
    };

    void Sammle(const std::vector<KombWert>& werte, const Ttext& typ, const Ttext& dir, bool knoten,
                MaxMinSeite& ziel) const;
    void BildeExtremwerte(MaxMinSeite& seite, const Ort* ort) const;
    void Zugehoerige(const ZustandMaxMin& zustand, KombinationMaxMin& k, const Ort& ort, const Ttext& seite) const;
    void Durchbiegung(MaxMinSeite& seite, double winkel) const;
    void StabDurchbiegung(StabMaxMin& stab, std::size_t s) const;

    NamensListe& namen_;
    bool fem_;
    bool kandidatenBehalten_;
    const LFErgebnisse* lf_ = nullptr;
};

// The load-case values of one quantity at member s, position p and side
// (an unnamed side also takes the one named "links"); null when absent.
const std::vector<LFWert>* SucheLFWerte(const LFErgebnisse& lf, std::size_t s, std::size_t p, const char* typ,
                                        const char* dir, const Ttext& seite);
// The value of a quantity at the instant of the factors, in state zustand.
double ZugehoerigerWert(int zustand, const FaktorListe& faktoren, const std::vector<LFWert>& werte);
