// The planes earth pressure acts on: the wall faces, the heel and toe end
// faces and, for the external stability of a wall with heel, the sliding
// plane from the heel end at the wedge angle.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"

#include <vector>

// External stability of a wall with heel for the wedge angle theta.
void EbenenMitGleitflaeche(std::vector<ErddruckLastbild>& ebenen, const std::vector<Gelaendekante>& erd,
                           const StuetzmauerModell& wand, double theta);
// The earth-side face and the heel end face, without wedge angle.
void Ebenen(std::vector<ErddruckLastbild>& ebenen, const StuetzmauerModell& wand);
// The air-side face below the terrain and the toe end face.
void PassivEbenen(std::vector<ErddruckLastbild>& ebenen, const StuetzmauerModell& wand);
