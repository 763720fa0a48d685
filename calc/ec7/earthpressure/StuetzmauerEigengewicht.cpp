#include "calc/ec7/earthpressure/StuetzmauerEigengewicht.h"

#include "calc/ec7/earthpressure/Druckgeometrie.h"

namespace {

GrundbauLast Eigengewicht(const std::vector<B2dPoint>& flaeche, double wichte, int art,
                          const std::vector<B2dPoint>& kontur)
{
    double a = 0, cx = 0, cy = 0, g = 0;
    Polygonkraft(flaeche, 1.0, wichte, a, cx, cy, g);
    GrundbauLast l;
    AlsEigengewicht(l);
    l.Art = art;
    l.Fz = g;
    l.x = cx - kontur.at(0).x / 2;
    l.z = cy - kontur.at(9).y;
    return l;
}

}  // namespace

void AlsEigengewicht(GrundbauLast& last)
{
    last.Name = "EG";
    last.Typ = "Ständig";
}

int StuetzmauerEigengewicht(const StuetzmauerDaten& daten, const std::vector<B2dPoint>& kontur,
                            const std::vector<B2dPoint>& wand, const std::vector<B2dPoint>& fundament,
                            std::vector<GrundbauLast>& aeussere, std::vector<GrundbauLast>& innere)
{
    for (const GrundbauLast& l :
         {Eigengewicht(fundament, daten.Wichte, 0, kontur), Eigengewicht(wand, daten.Wichte2, 1, kontur)}) {
        aeussere.push_back(l);
        innere.push_back(l);
    }
    return 0;
}
