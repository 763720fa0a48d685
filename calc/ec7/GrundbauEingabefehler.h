// What keeps the foundation check from computing with its input.
#pragma once

#include "calc/ec7/GrundbauDaten.h"

#include <string>

// Why the input cannot be computed, naming the value; empty when it can. The first reason found.
std::string GrundbauEingabefehler(const GrundbauDaten& d);
// Why the bearing-pressure check cannot be verified with the soil below the base; empty when it can.
std::string SohldruckEingabefehler(const GrundbauDaten& d);
// Why the eccentricity of the permanent loads (T106) cannot be verified; empty when it can.
std::string AusmitteEingabefehler(const GrundbauDaten& d);
// Why sliding cannot be verified in the combination (a partial factor of 0); empty when it can.
std::string GleitenEingabefehler(const GrundbauDaten& d);
// Why the bearing capacity cannot be verified in the combination: a friction angle outside 0 to 90°, a partial
// factor of 0; empty when it can.
std::string GrundbruchEingabefehler(const GrundbauDaten& d);
// Why the loads leave the bearing capacity unverifiable: their resultant outside the base, so no effective base;
// empty when it lies within. Larger dimensions may mend it.
std::string GrundbruchSohlflaeche(const GrundbauDaten& d);
// Why the settlement and tilt after Kany cannot be computed for the foundation kind: a stiffness modulus [kN/m²] not
// above 0, a coefficient table missing or empty; empty when they can.
std::string Setzungsfehler(int32_t art, double Es, double Es2, const Setzungstabellensatz* tafeln);
// The same for the input, naming the combination.
std::string SetzungEingabefehler(const GrundbauDaten& d);
