// The texts of one pass of the earth-pressure load generation: the foundation
// load lists of the statics and the coefficients and forces shown on the page.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"
#include "calc/statics/GrundbauLast.h"
#include "kernel/text.h"

#include <vector>

// "<Lasten Typ='Grundbau' Standsicherheit='Innere'>" and "…'Äußere'>", each only with rows.
Ttext GrundbauLastenToXML(const StuetzmauerModell& wand, const std::vector<GrundbauLast>& aeussere,
                          const std::vector<GrundbauLast>& innere);

// theta_max, the increase factors, the wall back, the coefficients per edge
// and terrain edge, the forces of both lists.
Ttext ErddruckBeiwerteToXML(const StuetzmauerModell& wand, const std::vector<GrundbauLast>& aeussere,
                            const std::vector<GrundbauLast>& innere);
