// Vibrating masses of timber members per combination ("Schwingung").
#pragma once

#include <string>

class ArbeitsXML;
class XMLParser;

// Fills the self weight into the vibration page's loads "EG", then writes
// one Kombination with its Masse per combination into each member's
// vibration data.
void ErgaenzeSchwingung(ArbeitsXML& arbeit, XMLParser& ablauf);
// The permanent mass of one load case on one member; lastfall stands at the Lastfall.
double MasseMitPsi2(double breite, XMLParser& lastfall, const std::string& stab, double spannweite,
                    const std::string& wirkung);
