#include "calc/statics/plate/PlattenSystem.h"

#include "calc/statics/plate/PlattenFehler.h"

#include <algorithm>
#include <cmath>

namespace {

PlattenElement ElementDerPlatte(const PlattenNetz& netz, double eModul, double dicke)
{
    if (!(eModul > 0 && dicke > 0 && std::isfinite(eModul) && std::isfinite(dicke)))
        throw PlattenFehler("Die Platte hat keine Steifigkeit: E-Modul oder Dicke fehlt.");
    const Knotenpunkt d = netz.Elementseiten();
    return PlattenElement(d.x, d.y, eModul, dicke, PlattenQuerdehnzahl);
}

// Node n's place in the equations: row by row where the plate is no longer in x than in y, else column by column.
std::vector<int> Plaetze(const PlattenNetz& netz)
{
    const int nn = netz.AnzahlKnoten();
    const int nx = netz.ElementeX();
    const int ny = netz.ElementeY();
    std::vector<int> platz(static_cast<std::size_t>(nn) + 1, 0);
    for (int n = 1; n <= nn; ++n) {
        const Knotenlage p = netz.KnotenPosition(n);
        platz[n] = nx <= ny ? n : (p.Spalte - 1) * (ny + 1) + p.Zeile;
    }
    return platz;
}

int BandbreiteDerPlatte(const PlattenNetz& netz, const std::vector<int>& platz)
{
    const ElementKnotenNummern k = netz.ElementKnoten(1);
    const auto [kleinst, groesst] = std::minmax({platz[k.n[0]], platz[k.n[1]], platz[k.n[2]], platz[k.n[3]]});
    return 3 * (groesst - kleinst) + 3;
}

// The element holding the point and the point in its own axes; a point on a grid line goes to either element
// there alike, since the deflection along an element side depends on that side's nodes only.
struct Elementpunkt {
    int Element = 0;
    double x = 0;
    double y = 0;
};

Elementpunkt ElementMitPunkt(const PlattenNetz& netz, double x, double y)
{
    const Knotenpunkt d = netz.Elementseiten();
    const int nx = netz.ElementeX();
    const int i = std::clamp(static_cast<int>(std::floor(x / d.x)) + 1, 1, nx);
    const int k = std::clamp(static_cast<int>(std::floor(y / d.y)) + 1, 1, netz.ElementeY());
    return {(k - 1) * nx + i, x - (i - 1) * d.x, y - (k - 1) * d.y};
}

}  // namespace

PlattenSystem::PlattenSystem(const PlattenNetz& netz, double eModul, double dicke)
    : netz_(netz),
      element_(ElementDerPlatte(netz, eModul, dicke)),
      platz_(Plaetze(netz)),
      band_(3 * netz.AnzahlKnoten(), BandbreiteDerPlatte(netz, platz_))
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
                band_.Addiere(Gleichung(knoten.n[r / 3], r % 3), Gleichung(knoten.n[c / 3], c % 3), k[r][c]);
    }
    for (int g : gehalten_)
        band_.Festhalten(Gleichung((g + 2) / 3, (g + 2) % 3));
    if (!band_.Zerlegen())
        throw PlattenFehler("Die Platte ist nicht ausreichend gelagert.");
}

std::vector<double> PlattenSystem::Knotenlasten(const PlattenLast& last) const
{
    std::vector<double> f(static_cast<std::size_t>(band_.Anzahl()) + 1, 0.0);
    auto addiere = [&](int e, const ElementVektor& fe) {
        const ElementKnotenNummern knoten = netz_.ElementKnoten(e);
        for (int r = 0; r < ElementFreiheiten; ++r)
            f[3 * knoten.n[r / 3] - 2 + r % 3] += fe[r];
    };
    for (int e = 1, nel = netz_.AnzahlElemente(); e <= nel; ++e)
        if (last.Druecke[e] != 0)
            addiere(e, element_.Lastvektor(last.Druecke[e]));
    if (last.Kraft) {
        const Elementpunkt p = ElementMitPunkt(netz_, last.Kraft->x, last.Kraft->y);
        addiere(p.Element, element_.Punktlastvektor(last.Kraft->P, p.x, p.y));
    }
    return f;
}

std::vector<double> PlattenSystem::Verschiebungen(const PlattenLast& last) const
{
    const std::vector<double> f = Knotenlasten(last);
    const int nn = netz_.AnzahlKnoten();
    std::vector<double> rhs(f.size(), 0.0);
    for (int n = 1; n <= nn; ++n)
        for (int i = 0; i < 3; ++i)
            rhs[Gleichung(n, i)] = f[3 * n - 2 + i];
    for (int g : gehalten_)
        rhs[Gleichung((g + 2) / 3, (g + 2) % 3)] = 0;
    band_.Loesen(rhs);
    std::vector<double> u(f.size(), 0.0);
    for (int n = 1; n <= nn; ++n)
        for (int i = 0; i < 3; ++i)
            u[3 * n - 2 + i] = rhs[Gleichung(n, i)];
    return u;
}

std::vector<double> PlattenSystem::Auflagerkraefte(const PlattenLast& last, const std::vector<double>& u) const
{
    const int nn = netz_.AnzahlKnoten();
    const std::vector<double> f = Knotenlasten(last);
    std::vector<double> ku(f.size(), 0.0);
    const ElementMatrix& k = element_.Steifigkeit();
    for (int e = 1, nel = netz_.AnzahlElemente(); e <= nel; ++e) {
        const ElementKnotenNummern knoten = netz_.ElementKnoten(e);
        for (int r = 0; r < ElementFreiheiten; r += 3) {
            double summe = 0;
            for (int c = 0; c < ElementFreiheiten; ++c)
                summe += k[r][c] * u[3 * knoten.n[c / 3] - 2 + c % 3];
            ku[3 * knoten.n[r / 3] - 2] += summe;
        }
    }
    std::vector<double> kraft(static_cast<std::size_t>(nn) + 1, 0.0);
    for (const Lagerknoten& l : lager_)
        if (l.Gehalten.Durchbiegung)
            kraft[l.Knoten] = ku[3 * l.Knoten - 2] - f[3 * l.Knoten - 2];
    return kraft;
}
