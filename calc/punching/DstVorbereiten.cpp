// The national punching record before a calculation: depths, column head and design strengths.
#include "calc/punching/DstDaten.h"

#include <algorithm>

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
    // A record without materials keeps zero strengths rather than 0 / 0.
    r.fcd = r.gamma_c != 0 ? r.fck / r.gamma_c : 0;
    r.fyd = r.gamma_s != 0 ? r.fyk / r.gamma_s : 0;
    r.fywd = r.fyd;
    r.SetSaeulenkopf = "Nein";
    if (r.Saeulenkopf != "Ja")
        return;
    const double platteSr0 = r.Abstand_sr0, platteSr = r.Abstand_sr, platteT = r.Abstand_t;
    r.Abstand_sr = r.Abstand_sr_sk;
    r.Abstand_sr0 = r.Abstand_sr0_sk;
    r.Abstand_t = r.Abstand_t_sk;
    ausserhalb = r;
    ausserhalb.def = d;
    ausserhalb.Asw = r.Asw2;
    ausserhalb.ds = r.ds2;
    ausserhalb.alpha = r.alpha2;
    ausserhalb.BewName = r.BewName2;
    if (r.BerSaeulenkopf == "Ja")
        ausserhalb.h = r.h - r.hH;
    ausserhalb.Abstand_sr0 = platteSr0;
    ausserhalb.Abstand_sr = platteSr;
    ausserhalb.Abstand_t = platteT;
}

void DstDaten::VergroessereStuetze()
{
    Stuetzenform = Stuetzenkopfform;
    // The head reaches a free edge nearer than its length: the column runs to the edge.
    auto bisRand = [this](double seite, double rand) { return lH > rand ? lH + seite + rand : seite + 2 * lH; };
    const bool randX = Stuetzentyp == "Randstütze in X" || Stuetzentyp == "Eckstütze";
    const bool randY = Stuetzentyp == "Randstütze in Y" || Stuetzentyp == "Eckstütze";
    const bool bekannt = randX || randY || Stuetzentyp == "Innenstütze";
    if (!bekannt)
        return;
    if (Stuetzenform == "Rund") {
        const double D = std::max(c1, c2);
        if (Stuetzentyp == "Randstütze in Y" && lH > c3) {
            c1 = lH + D + c3;
            c2 = D + 2 * lH;
            return;
        }
        c1 = Stuetzentyp == "Eckstütze" ? bisRand(D, c3) : D + 2 * lH;
        c2 = randX ? bisRand(D, c4) : D + 2 * lH;
        return;
    }
    const double neu1 = randY ? bisRand(c1, c3) : c1 + 2 * lH;
    const double neu2 = randX ? bisRand(c2, c4) : c2 + 2 * lH;
    c1 = neu1;
    c2 = neu2;
}
