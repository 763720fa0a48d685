#include "calc/completion/Ergaenzungen.h"

#include "calc/common/NichtVerfuegbar.h"
#include "xml/XMLParser.h"

// The operations themselves come with the completion subsystem; until then
// asking for one reports that it is missing.

Ttext RunErgaenzungen(XMLParser& ablauf, ArbeitsXML&, BerJob*, bool)
{
    throw NichtVerfuegbar("Die Ergänzung '" + ablauf.GetAttribute("Typ") + "'");
}

Ttext ErgaenzungVolumen(XMLParser& ablauf, ArbeitsXML&)
{
    if (ablauf.GetAttribute("Typ") == "Volumen")
        throw NichtVerfuegbar("Die Volumengrafik");
    return Ttext();
}

void ListeBewMoeglichkeiten(ArbeitsXML&, XMLParser&)
{
    throw NichtVerfuegbar("ListeBewMoeglichkeiten");
}

void ErzeugeGrafikPlattendurchbruch(ArbeitsXML&, XMLParser&)
{
    throw NichtVerfuegbar("ErzeugeGrafikPlattendurchbruch");
}
