// The statics of a foundation or retaining wall: the forces at its base per
// load case, written with the load-case factors of every extreme.
#pragma once

#include "calc/statics/BerStatik.h"
#include "calc/statics/GegebeneLasten.h"

#include <vector>

class BerStaGB : public BerStatik {
public:
    Ttext TypeName() const override { return "Grundbau"; }
    void Berechnung(LFErgebnisse& ergebnisse) override;
    void FromXML(XMLParser& input, XMLParser& dokument) override;
    // Under /mavrost/Grundbau when the document has it, else the common branch.
    bool ToXML(XMLParser& dokument, MaxMinModell& modell, bool mitMax, bool mitMin) override;

    Ttext StabName;
    Ttext PosName;
    std::vector<Ttext> Zustaende;
    std::vector<LastSK> Lasten;  // forces and moments only
};
