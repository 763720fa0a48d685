// Effective depth of a slab and the punching link spacings given as
// expressions of d ("BerDstAbstände").
#pragma once

class ArbeitsXML;
class XMLParser;

void BerDstAbstaende(ArbeitsXML& arbeit, XMLParser& ablauf);
