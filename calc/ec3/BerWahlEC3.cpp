#include "calc/ec3/BerWahlEC3.h"

#include "calc/common/NichtVerfuegbar.h"

Ttext BerWahlEC3::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC3");
}
