// The pieces that every national punching result table shares.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "kernel/text.h"

class DstDaten;

namespace dsttabellealt {

// The detail level of a table T30 ... T41.
int Stufe(const DstDaten& r, int tabelle);
// The table "<Erg Name='T34' Typ='%s' d='%.2f_im_Kopf_%s'>" with its detail level.
Ergebnistabelle KopfMitD(Tabellentext& t, const DstDaten& r, const char* name, const Ttext& typ, int stufe);
// "", "Im Stützenkopf: " or "Platte: " by the column-head case; the row tables write them without
// the blank.
const char* Vorsatz(const DstDaten& r, bool ohneLeerzeichen = false);
// A foundation slab or point foundation: its formulas name the perimeter distance.
bool Fundamentflaeche(const DstDaten& r);
// The rho_l item, named rho_l,max when the limit governs.
void Bewehrungsgrad(Tabellentext& t, const DstDaten& r);
// The soil items of a reduced load.
void Bodenreaktion(Tabellentext& t, const DstDaten& r);
// The depth items: the resistance depth where it differs, then the mean one.
void Nutzhoehen(Tabellentext& t, const DstDaten& r);

}  // namespace dsttabellealt
