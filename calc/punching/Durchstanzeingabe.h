// What the punching steps read of the place they check: the section, the concrete, the bars with
// their steel, the punching load and the links' layout. The bars stay the caller's: the record
// only looks at them, and lives no longer than they do.
#pragma once

#include "calc/concrete/Einzelstab.h"

#include <span>
#include <vector>

class berQuer;

// The bars of one steel with its characteristic strength (kN/cm²) and partial factor.
struct Durchstanzstahl {
    std::span<const Einzelstab> Staebe;
    double fyk = 0;
    double gammaS = 1;
};

struct Durchstanzeingabe {
    // The punching section; any other kind is refused by the steps.
    const berQuer* Querschnitt = nullptr;
    std::vector<Durchstanzstahl> Bewehrung;
    // The concrete: f_ck, gamma_c, f_ctk,0.05 in kN/cm².
    double fck = 0;
    double gammaC = 1;
    double fctk005 = 0;
    // kN.
    double Vertikalkraft = 0;
    // The links' lateral cover, the first row's distance from the column face, the rows' spacing,
    // the width a link may lie off its perimeter and the links' angle (cm, degrees).
    double BetondeckungSeitlich = 0;
    double RundschnittErster = 0;
    double RundschnittAbstand = 0;
    double RundschnittBreite = 0;
    double RundschnittWinkel = 0;
};
