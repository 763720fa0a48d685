#include "calc/ec2/BerNachEC2Koecher.h"

KoecherErgebnis::KoecherErgebnis()
{
    Gruppen[0].Texte[2] = "T51_0";
    Gruppen[1].Texte[2] = "T51_1";
    Gruppen[2].Texte[2] = "T51_2";
    Text12 = "T50_0";
    Texte5[0] = "T50_1";
}

BerNachEC2Koecher::~BerNachEC2Koecher() = default;
BerNachweis* BerNachEC2Koecher::Clone() const { return new BerNachEC2Koecher(*this); }
Ttext BerNachEC2Koecher::Name() const { return "EC2_Köcher"; }
