// A national punching record of a column in a 25 cm slab, d 20, C30/37 and B 550 (N/mm²).
#pragma once

#include "calc/punching/DstDaten.h"

namespace dstzeile {

inline DstDaten Stuetze(const char* typ, const char* form, double c1, double c2)
{
    DstDaten d;
    d.Stuetzentyp = typ;
    d.Stuetzenform = form;
    d.Stuetzenkopfform = form;
    d.c1 = c1;
    d.c2 = c2;
    d.dx = d.dy = 20;
    d.h = 25;
    d.fck = 30;
    d.gamma_c = 1.5;
    d.fyk = 550;
    d.gamma_s = 1.15;
    return d;
}

}  // namespace dstzeile
