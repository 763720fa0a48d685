// The retaining wall's geometry: outline and part polygons, terrain edges,
// and the positions of the terrain surcharges and of the loads on the wall.
// cm, x from the toe edge towards the earth side, y up from the heel's base corner.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"

#include <vector>

// Outline points, in this order (the engine addresses them by index).
enum Konturpunkt {
    kFersenSohle,  // 0
    kFersenOben,
    kWandfussErd,
    kErdGelaende,
    kKroneErd,
    kKroneLuft,
    kLuftGelaende,
    kWandfussLuft,
    kSpitzeOben,
    kSpitzeSohle,
    kSohleUnterLuft,
    kSohleUnterErd,
    kKonturEnde,  // point 0 again
};

// Outline and stem, foundation, heel and toe polygons; stores the stem width
// at the base, the slope angles and the stem-foot heights in d. Returns 1.
int WandKontur(StuetzmauerDaten& d, std::vector<B2dPoint>& kontur, std::array<std::vector<B2dPoint>, 4>& flaechen);

// The terrain edges from the face: distance a and angle beta of each input edge.
int Gelaendekanten(const std::vector<B2dPoint>& kontur, std::vector<Gelaendekante>& erd,
                   std::vector<Gelaendekante>& luft);

int GelaendeLastenPosition(const std::vector<Gelaendekante>& erd, const std::vector<Gelaendekante>& luft,
                           Gelaendelasten& erdLasten, Gelaendelasten& luftLasten);

// The application points of the wall loads in the base-centre system.
int WandLastenPosition(const std::vector<B2dPoint>& kontur, Wandlasten& lasten);
