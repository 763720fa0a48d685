#include "calc/ec5/BerWahlEC5.h"

#include "calc/common/NichtVerfuegbar.h"

Ttext BerWahlEC5::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC5");
}
