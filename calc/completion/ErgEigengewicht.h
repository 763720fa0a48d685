// Self weight of members and bodies ("Eigengewicht") and the body volumes it uses.
#pragma once

class ArbeitsXML;
class XMLParser;

struct KnotenKoordinaten {
    double x = 0;
    double y = 0;
    double z = 0;
};

// ablauf stands at the Ergänzung element; fills the Wert of every load "EG".
void ErgaenzeEigengewicht(ArbeitsXML& arbeit, XMLParser& ablauf);
// The foundation body between the nodes K1 and K2.
double getVolumenFundament(XMLParser& arbeit);
// The connection body between the nodes K3 and K4, or the outer box of a socket.
double getVolumenAnschluss(XMLParser& arbeit);
// 0, 0, 0 for a node the document lacks.
KnotenKoordinaten getKnotenKoordinaten(XMLParser& arbeit, const char* name);
