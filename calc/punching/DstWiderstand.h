// The resistance steps of the national punching check that the raising of the flexural
// reinforcement repeats; stresses in N/mm², lengths taken times 10 to mm.
#pragma once

class DstDaten;

namespace dstwiderstand {

// rho_x, rho_y, rho_l and its limit rho_lmax.
void Bewehrungsgrad(DstDaten& r);
// C_Rd,c, f_ywd,ef, v_min of the record's kind and v_Rd,c with V_Rd,c.
void BetonWiderstand(DstDaten& r);
// beta V_Ed, v_Ed0 at the loaded area and v_Ed at u1.
void Spannungen(DstDaten& r);
// nu, the two maximum resistances and the governing one with its utilisation.
void MaximalerWiderstand(DstDaten& r);
// The minimum-moment reinforcement, whether it stands in for missing bars, and the four ratios.
void Mindestmomente(DstDaten& r);
void Biegeverhaeltnisse(DstDaten& r);
// Adds flexural reinforcement while the maximum resistance is exceeded.
void ErhoeheBiegebewehrung(DstDaten& r);

}  // namespace dstwiderstand
