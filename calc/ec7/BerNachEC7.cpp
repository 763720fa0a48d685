#include "calc/ec7/BerNachEC7.h"

#include "calc/common/NichtVerfuegbar.h"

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

// The earth-pressure engine comes with the EC7 subsystem; until then a run
// that needs it says so instead of computing without earth pressure.
void BerNachEC7::Ber_LastenErddruck(XMLParser&, XMLParser&)
{
    throw NichtVerfuegbar("Die Erddruckberechnung");
}

Ttext BerNachEC7::Ber_STM_Bodenpressung(XMLParser&, XMLParser&, XMLParser&)
{
    throw NichtVerfuegbar("Die Bodenpressung der Stützmauer");
}
