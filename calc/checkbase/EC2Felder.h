// The mapping table from the names of the EC2 instance values that the
// member aggregation moves to where the EC2 check keeps them. A value the
// check does not keep yet has no accessor: it reads as 0, false or empty,
// and writing it does nothing.
#pragma once

#include "kernel/text.h"

#include <cstddef>

class BerNachweis;

enum class EC2Zahl : std::size_t {
    MEd,
    z,
    xGlobal,
    xLokal,
    xEnde,
    EndeWert,
    Moment1,
    Moment2,
    Bemessungsmoment1,
    Bemessungsmoment2,
    DeltaFtd,
    DeltaMFtd,
    Deckungsfaktor0,
    Deckungsfaktor,
    Deckungsfaktor1,
    Deckungsfaktor2,
    Gebtaug1,
    Gebtaug2,
    Gebtaug3,
    Gebtaug4,
    Gebtaug5,
    GurtDeltaM,
    GurtDeltaX,
    Z1Wert1,
    Z1Wert2,
    Z1Wert3,
    Z1Wert4,
    Z1Wert5,
    Z1Wert6,
    Anzahl
};

enum class EC2Schalter : std::size_t { BiegungAktiv, EndeGestuetzt, GebtaugGueltig, GurtAktiv, Anzahl };

enum class EC2Text : std::size_t { Bauteil, Abschnitt, Anzahl };

// The arguments of the flange check, in its order.
struct Gurtaufruf {
    double MEdB = 0;
    double MEdC = 0;
    double zB = 0;
    double zC = 0;
    double dx = 0;
    double dF = 0;
    double d1 = 0;
    double d2 = 0;
};

struct EC2Felder {
    // Each accessor answers null for an instance that is not an EC2 check.
    double* (*Zahl[static_cast<std::size_t>(EC2Zahl::Anzahl)])(BerNachweis&) {};
    bool* (*Schalter[static_cast<std::size_t>(EC2Schalter::Anzahl)])(BerNachweis&) {};
    Ttext* (*Text[static_cast<std::size_t>(EC2Text::Anzahl)])(BerNachweis&) {};
    // The switch word of result table "T1".
    int* (*SchalterT1)(BerNachweis&) = nullptr;
    void (*GurtNachweis)(BerNachweis&, const Gurtaufruf&) = nullptr;

    double Lies(BerNachweis& n, EC2Zahl w) const;
    void Setze(BerNachweis& n, EC2Zahl w, double wert) const;
    bool Lies(BerNachweis& n, EC2Schalter w) const;
    void Setze(BerNachweis& n, EC2Schalter w, bool wert) const;
    Ttext Lies(BerNachweis& n, EC2Text w) const;
    int T1(BerNachweis& n) const;
};
