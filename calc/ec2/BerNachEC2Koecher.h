// The socket-foundation check: the EC2 check with the socket result record.
#pragma once

#include "calc/ec2/BerNachEC2.h"

// Three groups of five numbers and three texts, a group of twelve numbers
// and one text, a group of five numbers and two texts, six numbers, seven
// integers and one number; the texts name the result tables.
struct KoecherErgebnis {
    struct Gruppe {
        double Werte[5] = {};
        Ttext Texte[3];
    };
    Gruppe Gruppen[3];
    double Werte12[12] = {};
    Ttext Text12;
    double Werte5[5] = {};
    Ttext Texte5[2];
    double Werte6[6] = {};
    int Ganzzahlen[7] = {};
    double Letzter = 0;

    KoecherErgebnis();
};

class BerNachEC2Koecher : public BerNachEC2 {
public:
    BerNachEC2Koecher() = default;
    // The EC2 part copied from a plain EC2 check, a fresh socket record.
    explicit BerNachEC2Koecher(const BerNachEC2& ec2) : BerNachEC2(ec2) {}
    BerNachEC2Koecher(const BerNachEC2Koecher& other) = default;
    ~BerNachEC2Koecher() override;

    BerNachweis* Clone() const override;
    Ttext Name() const override;

    KoecherErgebnis Koecher;
};
