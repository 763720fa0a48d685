#include "calc/reinforcement/BerWahlEC.h"

#include "calc/statics/NichtVerfuegbar.h"

Ttext BerWahlEC2::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC2");
}
Ttext BerWahlEC3::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC3");
}
Ttext BerWahlEC5::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC5");
}
Ttext BerWahlEC7::Wahl(XMLParser&, ArbeitsXML&, ArbeitsXML&, Ttext&)
{
    throw NichtVerfuegbar("Die Auswahl nach EC7");
}
