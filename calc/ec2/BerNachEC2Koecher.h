// The socket-foundation check: the EC2 check with the socket result record.
#pragma once

#include "calc/ec2/BerNachEC2.h"

// The socket record of one side of the socket (kN, cm, kN/cm²).
struct KoecherErgebnis {
    // A tension record of the ring bars "oben", "unten" and of the rest:
    // F_vorh, F_Bew, A_s,vorh, A_s,erf, utilisation; item name, layout name,
    // result table.
    struct Gruppe {
        double Werte[5] = {};
        Ttext Texte[3];
    };
    Gruppe Gruppen[3];
    // The shear record (z, b_w, t, theta, V_Ed, V_Rd,max, utilisation), then
    // the first compression record (F, b', h', utilisation, f_cd,vorh) and
    // its result table.
    double Werte12[12] = {};
    Ttext Text12;
    // The second compression record and its result table, the side name.
    double Werte5[5] = {};
    Ttext Texte5[2];
    // f_yd, f_ck, f_cd, gamma_c, gamma_s and one more.
    double Werte6[6] = {};
    // The rough-socket flag and the switch words of T50_0, T50_1, T51_0,
    // T51_1, T51_2 and T52.
    int Ganzzahlen[7] = {};
    // Lever arm z_r of the ring reinforcement.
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
