#include "calc/ec7/BerWahlEC7.h"

#include "calc/common/NichtVerfuegbar.h"

Ttext BerWahlEC7::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC7");
}
