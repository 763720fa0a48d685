// The earth-pressure sets of a retaining wall: active or at-rest pressure on
// the planes of one stability view, cut into slices and turned into load
// rows, and the passive loads of one air-side plane.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"

#include <vector>

class NamensListe;

enum class Satzdruck { Aktiv, Ruhe };

// Which planes a set works on: the planes with the sliding plane at the
// wedge angle theta, or (mitGleitwinkel false) the planes without it for
// the stability mode 0 external or 1 internal.
struct Satzlage {
    bool mitGleitwinkel = false;
    double theta = 0;
    int modus = 0;
};

// Builds the set's planes into ebenen (emptied first) and appends its rows to
// ziel when its first plane is permanent.
void Erddrucksatz(StuetzmauerModell& wand, NamensListe& namen, Satzdruck druck, const Satzlage& lage,
                  std::vector<ErddruckLastbild>& ebenen, std::vector<GrundbauLast>& ziel);

// The passive loads of one prepared air-side plane into ziel; modus 0 external, 1 internal.
void PassivEbene(StuetzmauerModell& wand, int index, ErddruckLastbild& ebene, int modus,
                 std::vector<GrundbauLast>& ziel);
