#include "calc/ec2/BerNachEC2Koecher.h"

KoecherErgebnis::KoecherErgebnis()
{
    Zug[0].Tabelle = "T51_0";
    Zug[1].Tabelle = "T51_1";
    Zug[2].Tabelle = "T51_2";
    Druck[0].Tabelle = "T50_0";
    Druck[1].Tabelle = "T50_1";
}

BerNachEC2Koecher::~BerNachEC2Koecher() = default;
BerNachweis* BerNachEC2Koecher::Clone() const
{
    return new BerNachEC2Koecher(*this);
}
Ttext BerNachEC2Koecher::Name() const
{
    return "EC2_Köcher";
}
