#include "calc/ec7/BerNachEC7.h"
#include "calc/statics/ErgebnisCache.h"

namespace {

// F3, F2, F1, M3, M2, M1 of one result as an input row; values the cache lacks stay 0.
Lastzeile Ergebniszeile(const ErgebnisCache& cache, const Ttext& kombination, const Ttext& minMax, const Ttext& typ)
{
    Lastzeile z;
    int kennung = 0;
    // The statics results are in kN and kNcm, the model's units.
    const auto lies = [&](const char* art, const char* dir, double& wert) {
        GetErgebnis(cache, kombination, art, dir, minMax, wert, kennung, typ);
    };
    lies("F", "3", z.Fx);
    lies("F", "2", z.Fy);
    lies("F", "1", z.Fz);
    lies("M", "3", z.Mx);
    lies("M", "2", z.My);
    lies("M", "1", z.Mz);
    return z;
}

}  // namespace

void BerNachEC7::FromXMLSK(XMLParser&, XMLParser&, ErgebnisCache& cache, Ttext typ)
{
    Daten.LastenStaendig = {Ergebniszeile(cache, Daten.Kombination + "-ständig", Daten.MinMax, "Gesamt")};
    Daten.LastenGesamt = {Ergebniszeile(cache, Daten.Kombination, Daten.MinMax, typ)};
}
