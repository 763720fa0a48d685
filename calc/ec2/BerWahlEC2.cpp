#include "calc/ec2/BerWahlEC2.h"

#include "calc/common/NichtVerfuegbar.h"

Ttext BerWahlEC2::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC2");
}
