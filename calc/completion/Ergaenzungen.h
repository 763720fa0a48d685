// The completion operations a run calls on its pass document.
#pragma once

#include "kernel/text.h"

class XMLParser;
class ArbeitsXML;
class BerJob;

// ablauf stands at its first Ergänzung element.
Ttext RunErgaenzungen(XMLParser& ablauf, ArbeitsXML& pass, BerJob* job, bool mitJob);
// ablauf stands at /mavrost/Ergänzung/Volumen.
Ttext ErgaenzungVolumen(XMLParser& ablauf, ArbeitsXML& pass);
void ListeBewMoeglichkeiten(ArbeitsXML& pass, XMLParser& ablauf);
void ErzeugeGrafikPlattendurchbruch(ArbeitsXML& pass, XMLParser& ablauf);
