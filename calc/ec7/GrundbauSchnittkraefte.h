// The forces of one load combination for the foundation check, from the statics results.
#pragma once

#include "calc/ec7/GrundbauDaten.h"
#include "kernel/text.h"

#include <vector>

class ErgebnisCache;
class XMLParser;

// pass stands at the check entry. The permanent ("-ständig") and the total rows of d.Kombination for
// the result type typ; the resultants of the groups "-OF" (with b', l', A') and "-Ea", the base
// friction of "-OF", Rp_t from "-OF-Ep" when the parameters give none (each companion combination
// with the result source its statics names for typ), and the socket forces.
void GrundbauSKEingabe(XMLParser& pass, ErgebnisCache& cache, GrundbauDaten& d, const Ttext& typ);

// The design friction angle of the base [°]: the given base friction angle atan(tan δ / γ_φ), at most
// the soil's φ_d below the base; without one (0) the soil's φ_d, as for a base cast in place.
double GrundbauSohlreibungswinkel(const GrundbauDaten& d);
// N tan δ_d for N > 0, else 0 [kN].
double GrundbauReibungskraft(const GrundbauDaten& d, double N);

// The ten socket-wall forces of a socket or block (kinds 2 and 3) from the sums of the rows [kN]:
// top and bottom force in x, in y, the stirrup forces in x with their largest, in y with theirs.
// Returns whether the walls are smooth ("glatt").
bool GrundbauKoecherKraefte(GrundbauDaten& d, const std::vector<Lastzeile>& zeilen);
