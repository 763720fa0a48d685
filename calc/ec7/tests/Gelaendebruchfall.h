// A retaining wall for the slope-failure search, its model ready for the search.
#pragma once

#include "calc/ec7/GrundbauModell.h"
#include "calc/ec7/tests/Mauerfall.h"

// The wall: toe 60, stem 20 × 300, heel 120, base 50 cm; level terrain 3.5 m above the base on the earth
// side, 0.3 m above the toe on the air side; φ_d 30°, γ 18 kN/m³, concrete 25 kN/m³; slices at most lamBreite wide.
inline GrundbauModell Modell(double raster = 0, double bereichX = 0, double bereichY = 0, double lamBreite = 20)
{
    GrundbauModell m;
    Mauermasse masse;
    masse.wandB = 20;
    m.Wand = Mauer(masse);
    m.Wand.Daten.Wichte = 25;
    m.phi_d_ueber = m.phi_d_unter = 30;
    m.gamma_d_ueber = m.gamma_d_unter = 18;
    m.gamma_phi = m.gamma_c = m.gamma_g = 1;
    m.LaengeX = 200;
    m.Gelbruch = {.Raster = raster, .BereichX = bereichX, .BereichY = bereichY, .LamBreite = lamBreite};
    m.Teilnachweis[13] = 3;
    return m;
}
