// The cranked bar of columns and walls: two straight legs along the bar joined by a crank, and a hook,
// shown and edited by their outside dimensions.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <string>

struct BewManKroepfung {
    // Outside lengths of the first and the third leg.
    double A = 0, B = 0;
    // The crank's offset across and its length along the bar.
    double KB = 0, KL = 0;
    // The hook's outside length and its angle.
    double zH = 0, wH = 0;
};

// The item's cranked dimensions; a BewManFehler naming the item unless its shape has four straight legs,
// the first and the third along the bar (any other shape would be bent anew by the form).
BewManKroepfung KroepfungLesen(const Bewehrung& item);
// The shape takes the dimensions for the item's diameter.
void KroepfungSetzen(Bewehrung& item, const BewManKroepfung& k);
// The fields lA, KB, KL and lB.
void KroepfungToForm(Ttext& form, const BewManKroepfung& k);
// "Ein" when the hook has a length.
const char* HakenEin(double zH);
// A hook switched on without a length gets 10 cm, one switched off none.
double Hakenlaenge(const Ttext& ein, double zH);

// What the cranked-bar forms give back; the item's own values where the form lacks its Form area.
struct BewManKroepfform {
    BewManKroepfung Masse;
    Ttext Konstruktiv;
    double dx = 0;
};

// The Form area under formPfad; the hook length from the field haken, the angle from HakenWinkel when
// the form has it, with the sign of the item's hook (the form shows the angle without it).
BewManKroepfform KroepfformLesen(XMLParser& doc, const std::string& formPfad, const Bewehrung& item, const char* haken);
