// The utilisation of one slip circle: the slices' moments about the centre iterated as in Bishop's simplified
// method, μ = (Σ M_tr + M_Wand + Σ M_N) / Σ M_ha with the resisting force of each slice depending on μ.
#pragma once

#include "calc/ec7/checks/GleitkreisErgebnis.h"

// Iterates μ over the slices of r (their weights and loads GesGid, bases and lever arms set) from μ 1.0 with the
// tolerance 0.02, widened to 0.1, 0.5 and 1.0 after 100, 1000 and 5000 rounds; the slices get the forces of the
// last round, r its sums and that round's μ. Returns the rounds; 0, with r.mu 0, for a circle that is not
// computable: not settled within 1.0 after the round limit, or resisting moments summing to 0 or to no number.
int Gleitkreisiteration(GleitkreisErgebnis& r);
