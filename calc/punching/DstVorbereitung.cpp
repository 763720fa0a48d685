#include "calc/punching/DstDaten.h"

void DstDaten::Vorbereiten(std::vector<DstDaten>& records, DstDaten& ausserhalb, int& fall)
{
    DstDaten& r = records.front();
    if (r.alpha == 0)
        r.alpha = 90;
    const double d = (r.dx + r.dy) / 2;
    r.d1 = r.h - d;
    r.c1_0 = r.c1;
    r.c2_0 = r.c2;
    fall = 1;
    r.def = d;
    r.BerSaeulenkopf = "Nein";
    if (r.Saeulenkopf == "Ja") {
        if (r.lH <= 2 * r.hH) {
            // A short head only widens the column.
            r.Saeulenkopf = "Nein";
            r.VergroessereStuetze();
        } else {
            const double dH = (r.dHx + r.dHy) / 2;
            fall = r.lH <= 2 * dH ? 2 : 3;
            r.def = dH;
            r.BerSaeulenkopf = "Ja";
            r.h += r.hH;
        }
    }
    r.fcd = r.fck / r.gamma_c;
    r.fyd = r.fyk / r.gamma_s;
    r.fywd = r.fyd;
    r.SetSaeulenkopf = "Nein";
    if (r.Saeulenkopf != "Ja")
        return;
    const double sr0 = r.Abstand_sr0, sr = r.Abstand_sr, st = r.Abstand_t;
    r.Abstand_sr = r.Abstand_sr_sk;
    r.Abstand_sr0 = r.Abstand_sr0_sk;
    r.Abstand_t = r.Abstand_t_sk;
    ausserhalb = r;
    ausserhalb.def = d;
    ausserhalb.Asw = r.Asw2;
    ausserhalb.ds = r.ds2;
    // The layer-2 item's angle gets the same default as layer 1: 0 would divide by sin 0.
    ausserhalb.alpha = r.alpha2 == 0 ? 90 : r.alpha2;
    ausserhalb.BewName = r.BewName2;
    if (r.BerSaeulenkopf == "Ja")
        ausserhalb.h = r.h - r.hH;
    ausserhalb.Abstand_sr0 = sr0;
    ausserhalb.Abstand_sr = sr;
    ausserhalb.Abstand_t = st;
}
