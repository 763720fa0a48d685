// Fire copies ("-BRAND") of vertical point forces with the eccentricity from
// the centroid shift of a section exposed on one face.
#pragma once

class ArbeitsXML;
class XMLParser;

void ErgaenzeBrandZustaende(ArbeitsXML& arbeit, XMLParser& ablauf);
