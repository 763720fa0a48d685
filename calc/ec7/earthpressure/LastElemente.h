// One load of the earth-pressure generation as text: the bar-load form the
// statics reads (format 1) or the element form of the earth-pressure output.
#pragma once

#include "kernel/text.h"

#include <string>

struct LastDaten {
    std::string Stab;
    double StabWinkel = 0;
    double ErdWinkel = 0;  // inclination of the earth-side face
    double LuftWinkel = 0;  // inclination of the air-side face
    std::string Name;
    std::string Ort;
    std::string Bezeichnung;
    std::string Art;  // "Trapezlast", "Gleichlast", "Einzellast", "Moment"
    std::string Richtung;
    std::string Typ;  // the load group, such as "Ständig"
    double Anfang = 0;
    double Ende = 0;
    double Abstand = 0;  // cm
    double Laenge = 0;  // cm
    double Winkel = 0;
    std::string Seite;  // "Erdseite", "Luftseite" or another text
};

Ttext LastToXML(int format, const LastDaten& last);
// Positions along the bar (divided by the cosine of its inclination), values per cm.
Ttext StabLastToXML(const LastDaten& last);
// The values as computed, the data as child elements.
Ttext ErgLastToXML(const LastDaten& last);
