// A retaining wall's terrain steeper than the soil's design friction angle, and the rows of a table it leaves
// unverifiable.
#pragma once

#include "calc/checkbase/Tabellentext.h"
#include "kernel/text.h"

class GrundbauModell;

namespace ec7 {

struct Gelaendepruefung {
    bool zuSteil = false;
    double betaLuft = 0;  // the last too steep slope of each side, 0 for none
    double betaErd = 0;
};

// Any terrain edge of either side steeper than φ_d above or below the base underside.
Gelaendepruefung Gelaendeneigung(const GrundbauModell& m);

// At level 2 the formula "friction angle too small", at level 3 the slopes against φ_d above (and, with unter,
// below) the base underside and γ_φ.
void ZuSteilesGelaende(Tabellentext& t, const GrundbauModell& m, const Gelaendepruefung& g, int stufe, bool unter);

}  // namespace ec7
