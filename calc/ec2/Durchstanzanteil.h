// The pieces of the EC2 punching entries that do not depend on the section design: the load split
// between slab shear and punching and the link count of the older method.
#pragma once

#include "kernel/text.h"

// The share v of the column load carried as slab shear: the ratio of the load-influence areas in the
// basic control perimeter (its reduction b times its distance over the area inside it); 1 for a round
// column whose perimeter is reduced; 0 when the perimeter encloses no area.
double Schubanteil(const Ttext& typ, double reduktion, double abstand, double flaeche);

// The older method: the links of a "Standard Rundstahl" row.
struct DstBuegelzahl {
    // False when the row has no second count: it then gets no bar-count result.
    bool Gesetzt = false;
    // The count of the slab's shear item.
    int Anzahl = 0;
    // The row's bar-count result.
    double Ergebnis = 0;
};
// aswErf (cm²/m) and s (cm) of the shear design, ds the link diameter, c1 and c2 the row's counts.
DstBuegelzahl DstBuegelAnzahl(double aswErf, double s, double ds, double c1, double c2, bool rechteck, double winkel);
