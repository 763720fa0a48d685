// The EC2 check's entry into the older, national punching method.
#include "calc/ec2/BerNachEC2.h"

void BerNachEC2::Durchstanzen_old()
{
    std::vector<DstDaten>& zeilen = UebernehmeDstDaten();
    // The calculation starts from the first row; without rows there is nothing to check.
    if (zeilen.empty())
        return;
    DstDaten::Berechne(zeilen);
    for (DstDaten& z : zeilen) {
        // Only the basic perimeter of a column gets its bar count; inner perimeters are skipped.
        if (z.a == z.aFaktorMax * z.def && z.Lastart != "keinekonzLast" && z.Art != "Streifenfundament")
            z.AnzahlGewaehlt = z.Winkel != 0 ? z.AnzahlBuegel : z.AnzahlStaebe;
        DurchgefuehrteNachweise["Durchstanzen_old"] = true;
    }
}
