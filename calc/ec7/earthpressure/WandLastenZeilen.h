// The loads the input puts on the wall as foundation load rows.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"
#include "calc/statics/GrundbauLast.h"

#include <vector>

// One row per load, moments, point loads in x and in z, distributed loads
// in this order, appended to aeussere and then to innere. Returns 0.
int WandLastenZeilen(const Wandlasten& lasten, std::vector<GrundbauLast>& aeussere, std::vector<GrundbauLast>& innere);
