#include "calc/ec7/BerNachEC7.h"

#include "calc/ec7/GrundbauEingabe.h"

BerNachEC7::BerNachEC7() = default;
BerNachEC7::BerNachEC7(const BerNachEC7& other) = default;
BerNachEC7::~BerNachEC7() = default;

BerNachweis* BerNachEC7::Clone() const
{
    return new BerNachEC7(*this);
}
Ttext BerNachEC7::Name() const
{
    return "EC7";
}

void BerNachEC7::FromXMLSTM(XMLParser& eingabe, XMLParser& pass)
{
    GrundbauErgaenzungLasten(eingabe, pass, Daten);
    Typ = Daten.Typ;
}
