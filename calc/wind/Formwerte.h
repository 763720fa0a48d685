// The building shape of a wind page (branch Formen): its type and values, read once.
#pragma once

#include "xml/XMLParser.h"

#include <string>
#include <vector>

namespace wind {

struct Wandwerte {
    bool Vorhanden = false;
    std::string Status;  // "Ein" when not given
    std::string Daten;  // the opening in percent, "0" for a full wall
};

struct Formwerte {
    std::string Typ;
    double b = 0, d = 0, hG = 0, hD = 0, l = 0;
    double AlphaL = 0, AlphaR = 0, AlphaS = 0, AlphaW = 0;  // degrees
    double Dl = 0, Dr = 0, Dv = 0, Dh = 0, d1 = 0, d2 = 0;
    Wandwerte Wl, Wr, Wv, Wh;
    bool Solarpaneel = false;
    struct {
        double d = 0, b = 0, h = 0, l = 0, AlphaS = 0, AlphaD = 0;
    } Paneel;

    // The wall of a component "L", "R", "V", "H"; none for another.
    const Wandwerte* Wand(const std::string& komponente) const;
};

Formwerte LeseFormwerte(XMLParser& dokument);

// The components whose forces are summed, by the result form type.
std::vector<std::string> Komponenten(const std::string& ergebnisformtyp);

}  // namespace wind
