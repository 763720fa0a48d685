#include "calc/statics/plate/PlattenSystem.h"

#include "calc/statics/plate/PlattenFehler.h"

#include <cmath>

namespace {

PlattenElement ElementDerPlatte(const PlattenNetz& netz, double eModul, double dicke)
{
    if (!(eModul > 0 && dicke > 0 && std::isfinite(eModul) && std::isfinite(dicke)))
        throw PlattenFehler("Die Platte hat keine Steifigkeit: E-Modul oder Dicke fehlt.");
    const Knotenpunkt d = netz.Elementseiten();
    return PlattenElement(d.x, d.y, eModul, dicke, PlattenQuerdehnzahl);
}

int BandbreiteDerPlatte(const PlattenNetz& netz)
{
    const ElementKnotenNummern k = netz.ElementKnoten(1);
    return 3 * (k.n[2] - k.n[0]) + 3;
}

// Global equation of the element's freedom f.
int Gleichung(const ElementKnotenNummern& k, int f)
{
    return 3 * k.n[f / 3] - 2 + f % 3;
}

}  // namespace

PlattenSystem::PlattenSystem(const PlattenNetz& netz, double eModul, double dicke)
    : netz_(netz),
      element_(ElementDerPlatte(netz, eModul, dicke)),
      band_(3 * netz.AnzahlKnoten(), BandbreiteDerPlatte(netz))
{
    for (int n = 1, nn = netz_.AnzahlKnoten(); n <= nn; ++n) {
        const KnotenDaten info = netz_.KnotenInfo(n);
        if (info.Gehalten)
            lager_.push_back({n, netz_.Lagerung(info.x, info.y)});
    }
    for (const Lagerknoten& l : lager_) {
        if (l.Gehalten.Durchbiegung)
            gehalten_.push_back(3 * l.Knoten - 2);
        if (l.Gehalten.NeigungX)
            gehalten_.push_back(3 * l.Knoten - 1);
        if (l.Gehalten.NeigungY)
            gehalten_.push_back(3 * l.Knoten);
    }

    const ElementMatrix& k = element_.Steifigkeit();
    for (int e = 1, nel = netz_.AnzahlElemente(); e <= nel; ++e) {
        const ElementKnotenNummern knoten = netz_.ElementKnoten(e);
        for (int r = 0; r < ElementFreiheiten; ++r)
            for (int c = 0; c < ElementFreiheiten; ++c)
                band_.Addiere(Gleichung(knoten, r), Gleichung(knoten, c), k[r][c]);
    }
    for (int g : gehalten_)
        band_.Festhalten(g);
    if (!band_.Zerlegen())
        throw PlattenFehler("Die Platte ist nicht ausreichend gelagert.");
}

std::vector<double> PlattenSystem::Verschiebungen(const PlattenLast& last) const
{
    std::vector<double> u(static_cast<std::size_t>(band_.Anzahl()) + 1, 0.0);
    for (int e = 1, nel = netz_.AnzahlElemente(); e <= nel; ++e) {
        if (last.Druecke[e] == 0)
            continue;
        const ElementKnotenNummern knoten = netz_.ElementKnoten(e);
        const ElementVektor f = element_.Lastvektor(last.Druecke[e]);
        for (int r = 0; r < ElementFreiheiten; ++r)
            u[Gleichung(knoten, r)] += f[r];
    }
    for (int g : gehalten_)
        u[g] = 0;
    band_.Loesen(u);
    return u;
}
