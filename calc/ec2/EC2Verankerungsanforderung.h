// The end-anchorage requests of a support: the anchorage utilisation of a layer, the loop
// reinforcement's values and the items the selection adds (extensions, hooks, loops).
#pragma once

#include "calc/checkbase/Tabellentext.h"
#include "calc/ec2/EC2Stabdaten.h"

// Required over available anchorage length of the layer; 0 without available length.
double VerankerungsAusnutzung(const Endverankerungsdaten& r, const Einzelstab& lage);
// Of the first loop layer (function code 22); 0 without loops.
double SchlaufenDurchmesser(const Endverankerungsdaten& r);
double SchlaufenRandabstand(const Endverankerungsdaten& r);
// The lap length of the loops under the anchorage force.
double SchlaufenUebergreifung(const Endverankerungsdaten& r);
Tabellentext EndverankerungBewehrungXML(const Endverankerungsdaten& r, const Einzelstab& lage);
