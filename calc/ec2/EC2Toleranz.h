#pragma once
// The EC2 section design's tolerances and stop rules, stated once; lengths in cm, forces in kN,
// moments in kNcm, strains dimensionless.

#include "calc/concrete/Betontoleranz.h"

namespace EC2Tol {

// The zero test of the concrete code.
using BetonTol::istNull;
using BetonTol::null;
// The angle search stops when the internal moment across the applied one is below this (kNcm).
inline constexpr double querMoment = 0.001;
// The failure plane is found when internal and applied axial force differ by less (kN).
inline constexpr double normalkraftRest = 0.0005;
// An offset step shorter than this moves the neutral axis by nothing that matters (cm).
inline constexpr double versatzSchritt = 0.0005;
// The prescribed plane is found when the highest fibre's strain is this close to its value.
inline constexpr double vorgabeDehnung = 1e-5;
// The service state is found when the load factor is this close to 1 ...
inline constexpr double gebrauchFaktor = 0.005;
// ... or, after the first cycles, when it no longer changes by more than this.
inline constexpr double gebrauchFaktorAenderung = 0.0005;
// The moment given to a section without moments, so that the design has a direction (kNm).
inline constexpr double richtungsmoment = 1e-5;
// Design moments below this are no moments (kNm).
inline constexpr double bemessungsmoment = 1e-6;
// A moment below this takes the sign of compression at the top side (kNm).
inline constexpr double momentVorzeichen = 0.0001;
// A plain member with moments below this is a centric compression member (kNm).
inline constexpr double unbewehrtMoment = 2e-5;
// The smallest moment of a plain foundation check (kNm).
inline constexpr double fundamentMoment = 0.01;
// The axial force given to a plain member in tension without moment, so it is a compression member (kN).
inline constexpr double unbewehrtDruck = -0.001;
// The design area of the tension bars is found when the rerun design's load factor is this close
// to 1 (about 0.01 % of the area), within at most so many reruns.
inline constexpr double entwurfsfaktor = 1e-4;
inline constexpr int entwurfsSchritte = 8;
// Lever-arm components shorter than this are taken from the effective depth (cm).
inline constexpr double hebelarmKomponente = 0.1;

// Bars closer together across than this lie in one vertical line: their band is the whole
// region (cm).
inline constexpr double stabbandBreite = 0.1;

// A bar this close to an axis of the section lies on neither side of it (cm).
inline constexpr double randSeite = 0.1;
// An outline segment this close to vertical divides the flange strips (radians) ...
inline constexpr double senkrecht = 0.01;
// ... division points this close are one (cm) ...
inline constexpr double teilungspunkt = 0.01;
// ... and each is moved this far from the axis, so a strip ending at x = 0 has a side (cm).
inline constexpr double teilungsversatz = 1e-4;
// Strips of a zone smaller than this carry no force worth a record (cm²).
inline constexpr double streifenflaeche = 0.1;

// A load level this close to a tabulated one takes that level's rows unchanged (mu_fi).
inline constexpr double brandLastNiveau = 0.01;

// A shear along a gravity-wall joint below this is none (kN/m): the rounding of the resultant's
// components, far below any load a wall carries.
inline constexpr double fugenSchub = 0.01;
// Result tables: moments and forces below this (kNm, kN) are not shown; their printed
// two decimals would read 0.00.
inline constexpr double anzeige = 0.001;
// A first-order moment below this (kNm) is not shown beside the design moment.
inline constexpr double anzeigeMoment0 = 0.01;
// Load levels above this are outside the tabulated fire data (mu_fi).
inline constexpr double brandLastNiveauMax = 0.7;
// An edge axis distance from this on needs surface reinforcement (cm).
inline constexpr double brandOberflaechenbewehrung = 7.0;
// f_ctk,0.05 above this (kN/cm²) marks high-strength concrete, outside the fire tables.
inline constexpr double brandHochfest = 0.299;

// The steps across a member's instances: a member's extreme bending moment (kNcm) below this is
// no governing place ...
inline constexpr double momentSchwelle = 0.01;
// ... serviceability results closer than this count as equal, the second result then decides ...
inline constexpr double gebtaugVorrang = 0.005;
// ... and a moment this close to zero (kNcm) on the far side counts as crossing zero.
inline constexpr double nulldurchgang = 0.01;

}  // namespace EC2Tol
