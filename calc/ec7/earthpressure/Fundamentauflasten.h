// The vertical loads on the foundation projections of a retaining wall: the
// soil standing on the heel and on the toe and the surcharges over them.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"

#include <vector>

// Surcharges over the heel; ebenen the external planes, or null for internal stability.
void ErdauflastRuecksprung(const StuetzmauerModell& wand, const std::vector<ErddruckLastbild>* ebenen,
                           std::vector<GrundbauLast>& ziel);
void ErdauflastVorsprung(const StuetzmauerModell& wand, std::vector<GrundbauLast>& ziel);
// The soil on the heel; ebenen the external planes (up to the sliding plane), or null for internal stability.
void ErdlastRuecksprung(const StuetzmauerModell& wand, const std::vector<ErddruckLastbild>* ebenen,
                        std::vector<GrundbauLast>& ziel);
void ErdlastVorsprung(const StuetzmauerModell& wand, std::vector<GrundbauLast>& ziel);
