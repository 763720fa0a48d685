// The EC2 analysis of a search: turns the partial checks of a pass into the requirements of the next.
#pragma once

#include "calc/checkbase/BerAnalyse.h"
#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <string_view>

class Bewehrung;
class EC2Ergebnisindex;
struct Bewehrungsanordnung;

class BerAnalyseEC2 : public BerAnalyse {
public:
    // Writes /mavrost/Analyse/Bewehrungen of input, or removes /mavrost/Analyse when nothing is left.
    void Analyse(XMLParser& input, XMLParser& pass) override;
    // Only the removal requests; true when there are none.
    bool SetWahlkriterien(XMLParser& input, XMLParser& pass) override;

    // The partial checks of that analysis key ("alle": every one) as a Teilnachweise element;
    // empty when none has it.
    static Ttext TeilnachweiseToXML(XMLParser& pass, const char* schluessel);
    // The provided areas of the items whose selection refers to item i by Bezug.
    static Ttext BewehrungToXML(const Bewehrungsanordnung& liste, int i);
    static bool PruefeFunktion18(const Bewehrungsanordnung& liste);
    static bool EnthaeltBewehrung(const Bewehrungsanordnung& liste, std::string_view name);
    // The length the item must reach; may move the x of both points. 0 when nothing is required.
    static double getLaenge(XMLParser& pass, const EC2Ergebnisindex& index, const Bewehrung& item, B3dPoint& beginn,
                            B3dPoint& ende, bool f18);
    // At the first position of the member from x on: the Asv of the per-bar output of that group
    // and direction.
    static double getAsAusStab(XMLParser& pass, std::string_view stab, double x, std::string_view gruppe,
                               std::string_view dir);
    // The largest utilisation of the tables T3 anywhere; 0 without one.
    static double getDruckstrebenAusnutzung(XMLParser& pass);
};
