#include "calc/punching/DstKopfversatz.h"

#include "calc/punching/DstDaten.h"

#include <algorithm>

Kopfversatz Versatz(const DstDaten& r)
{
    Kopfversatz k;
    if (!(r.BerSaeulenkopf == "Nein" || r.SetSaeulenkopf == "Ja"))
        return k;
    if (r.Stuetzenkopfform == "Rund") {
        const double D = std::max(r.c1, r.c2);
        const bool hoch = r.c1_0 <= r.c2_0;
        const double a3 = hoch ? (r.c2_0 - r.c1_0) / 2 : 0;
        const double a4 = hoch ? 0 : (r.c1_0 - r.c2_0) / 2;
        k.e3 = r.lH + a3;
        if (r.c3 <= k.e3) {
            k.e3 = r.c3;
            k.off3 = 2 * (D / 2 - r.c3 - r.c1_0 / 2);
            k.h3 = D / 2 - (r.c1_0 / 2 + r.c3);
        }
        k.e4 = r.lH + a4;
        if (r.c4 <= k.e4) {
            k.e4 = r.c4;
            k.off4 = 2 * (D / 2 - r.c4 - r.c2_0 / 2);
            k.h4 = D / 2 - (r.c2_0 / 2 + r.c4);
        }
        return k;
    }
    k.e3 = r.c3;
    if (r.c3 > r.lH)
        k.e3 = r.lH;
    else
        k.off3 = r.lH - r.c3;
    k.e4 = r.c4;
    if (r.c4 > r.lH)
        k.e4 = r.lH;
    else
        k.off4 = r.lH - r.c4;
    return k;
}
