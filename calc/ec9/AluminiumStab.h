// The check core of one aluminium member: the steel core with the values only aluminium uses.
#pragma once

#include "calc/ec3/MetallStab.h"
#include "calc/ec9/MetallStabDatenEC9.h"

#include <cstddef>
#include <string>

// The result tables T1 … T36 of the aluminium check; the core holds one level more, which it leaves at 0.
inline constexpr std::size_t kTabellen = 36;

struct AluminiumStab {
    // Its fy holds the proof strength the member is checked with: f_o,haz for a heat-affected
    // member, else f_o; its fu likewise.
    MetallStab Kern;
    std::string Knickklasse = "A", SchweissnahtQuer = "Aus", SchweissnahtLaengs = "Aus";
    bool Geschweisst = false;
    // f_o unreduced, the HAZ values (EN 1999-1-1 Table 3.2b), γM1 of the stability checks, γM2.
    double fo = 0, fohaz = 0, fuhaz = 0, pohaz = 0, puhaz = 0, Gamma_M1Stabilitaet = 1.1, Gamma_M2 = 1.25;
    double E_stabil = 0, Dehnung = 0, np = 0, ko_Theta = 0;
    // The shear areas of EN 1999-1-1 6.2.6.
    double Av2 = 0, Av3 = 0;

    // The input: section, material and parameters, forces over the Anzahl sections, bearing forces.
    void Uebernehmen(const MetallStabDatenEC9& daten);
    // Heat-affected throughout: welded along the member, or made by welding.
    bool Waermebeeinflusst() const;
};
