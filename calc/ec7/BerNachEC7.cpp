#include "calc/ec7/BerNachEC7.h"

#include "calc/common/NichtVerfuegbar.h"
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

// The base-pressure loads of the wall's statics are not built yet; a run that
// needs them says so instead of computing without them.
Ttext BerNachEC7::Ber_STM_Bodenpressung(XMLParser&, XMLParser&, XMLParser&)
{
    throw NichtVerfuegbar("Die Bodenpressung der Stützmauer");
}
