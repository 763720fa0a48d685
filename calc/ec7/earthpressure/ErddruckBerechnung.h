// The earth-pressure engine of a retaining wall: external stability (with
// the critical sliding plane from the heel end, or without heel) and
// internal stability, into the wall record's planes and load rows.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"

class NamensListe;

// The accumulated plane lists of Lastbilder.
enum Lastbildliste {
    kBilderAussen,  // external planes with wedge angle (the wall back)
    kBilderOhneGleitwinkel,
    kBilderPassivAussen,
    kBilderAktivAussen,
    kBilderRuheAussen,
    kBilderAktivInnen,  // also the active pressure on the stem
    kBilderPassivInnen,
    kBilderRuheInnen,
};

// The set plane lists of Standsicherheitsbilder.
enum Satzliste { kSatzAktivGleit, kSatzRuheGleit, kSatzAktiv, kSatzRuhe };

// Fills the planes, theta_max and the two row lists of the prepared wall
// record; the names used are registered in namen. The wall record must start
// with empty lists.
void ErddruckBerechnung(StuetzmauerModell& wand, NamensListe& namen);
