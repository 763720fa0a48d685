// How far a column head reaches toward the left (3) and the lower (4) edge of the slab, where the
// edges cut it off, and by how much a round head overhangs them; the outlines start from it.
#pragma once

class DstDaten;

struct Kopfversatz {
    double e3 = 0;
    double e4 = 0;
    double off3 = 0;
    double off4 = 0;
    double h3 = 0;
    double h4 = 0;
};

// All 0 inside a long head (BerSaeulenkopf "Ja" with SetSaeulenkopf "Nein").
Kopfversatz Versatz(const DstDaten& r);
