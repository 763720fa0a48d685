// The formulas of the national punching reinforcement that several steps share.
#pragma once

class DstDaten;

namespace dstbew {

// x rounded half up to whole multiples of schritt.
double Gerundet(double x, double schritt);
// sin and cos of the reinforcement angle alpha (degrees).
double SinAlpha(const DstDaten& r);
// AswMinBuegel of one link leg at tangential spacing st (EN 1992-1-1 (9.11)) and dsmin, the
// diameter that gives it.
void Mindestbuegel(DstDaten& r, double st);
// AswMin of all rows, Aswerf_Reihe per row and AswErfGes of n rows.
void Anforderung(DstDaten& r, double n);
// The requirement of a row within 1.5 d of the column, raised by 60 % where the kind asks.
double AnforderungNahe(const DstDaten& r);

}  // namespace dstbew
