#include "calc/ec7/BerNachEC7.h"
#include "calc/statics/ErgebnisCache.h"

namespace {

// The statics give moments in kNm, the model computes in kNcm.
constexpr double kNcmProkNm = 100;

// F3, F2, F1, M3, M2, M1 of one result as an input row; values the cache lacks stay 0.
Lastzeile Ergebniszeile(const ErgebnisCache& cache, const Ttext& kombination, const Ttext& minMax, const Ttext& typ)
{
    Lastzeile z;
    int kennung = 0;
    const auto lies = [&](const char* art, const char* dir, double& wert, double faktor) {
        if (GetErgebnis(cache, kombination, art, dir, minMax, wert, kennung, typ))
            wert *= faktor;
    };
    lies("F", "3", z.Fx, 1);
    lies("F", "2", z.Fy, 1);
    lies("F", "1", z.Fz, 1);
    lies("M", "3", z.Mx, kNcmProkNm);
    lies("M", "2", z.My, kNcmProkNm);
    lies("M", "1", z.Mz, kNcmProkNm);
    return z;
}

}  // namespace

void BerNachEC7::FromXMLSK(XMLParser&, XMLParser&, ErgebnisCache& cache, Ttext typ)
{
    Daten.LastenStaendig = {Ergebniszeile(cache, Daten.Kombination + "-ständig", Daten.MinMax, "Gesamt")};
    Daten.LastenGesamt = {Ergebniszeile(cache, Daten.Kombination, Daten.MinMax, typ)};
}
