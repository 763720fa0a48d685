// Reading and rewriting the reinforcement arrangement of the working document, as the
// reinforcement pages' completion steps do.
#pragma once

#include <string>

class ArbeitsXML;
class XMLParser;
struct Bewehrungsanordnung;
class Bewehrung;
struct BewAuswahl;

// /mavrost/Bewehrungsanordnung is removed and the arrangement's element appended to /mavrost.
void ErsetzeAnordnung(ArbeitsXML& pass, const Bewehrungsanordnung& anordnung);
// The data of the Name child of the request element the navigator stands on; false without one.
bool AnfrageName(XMLParser anfrage, std::string& name);
// The bar list of that name with the spacing list of that kind from /mavrost/Wahldaten
// of the run navigator, when it has one; then the limits of the choice from the children of
// /mavrost/Wahldaten (Maxds 99, Maxs 500 and 0 for the others when missing).
void LadeWahldaten(BewAuswahl& auswahl, XMLParser& ablauf, const std::string& liste, const std::string& abstaende);
// What the reinforcement dialog names of the bar list: the list (Liste of /mavrost/Bewehrung/Eisen)
// and the kind of spacing list (Typ of /mavrost/Wahldaten/Listen/Abstände); "" when missing.
std::string DialogListe(XMLParser& ablauf);
std::string DialogAbstaende(XMLParser& ablauf);
// The largest diameter the choice may take when no limit is given.
inline constexpr double kOhneMaxds = 99;
// The engine takes the shift factors of the item's first layout and the reference point of
// its member section.
void Referenzpunkt(BewAuswahl& auswahl, ArbeitsXML& pass, const Bewehrung& item);
