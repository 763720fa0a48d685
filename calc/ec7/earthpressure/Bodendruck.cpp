#include "calc/ec7/StuetzmauerModell.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"
#include "calc/statics/GrundbauLast.h"
#include "calc/statics/NamensListe.h"

#include <algorithm>
#include <cmath>

using namespace erddruck;

namespace {

double Faktor(double faktorA, double faktorI, const InnereLasten* innere)
{
    return innere ? faktorI : faktorA;
}

// The vertical part of a horizontal pressure; the increase factor applies to
// the horizontal part only, and an absent factor leaves nothing to divide.
double Vertikal(double eh, double omega, double faktor)
{
    return faktor == 0 ? 0 : Tan(omega) * eh / faktor;
}

ErddruckOrdinate Ordinate(std::array<int32_t, 3> ids, double eh, double niveau, double omega, double faktor)
{
    ErddruckOrdinate o;
    o.Ids = ids;
    o.e_h = eh;
    o.e_v = Vertikal(eh, omega, faktor);
    o.e = eh / Cos(omega);
    o.Niveau = niveau;
    o.omega = omega;
    return o;
}

// Passive kinds push the wall towards the air side.
bool Widerstand(int art)
{
    return art == 3 || art == 5 || art == 6;
}

// The resultant row of a pressure figure on an edge from (a_x, a_y) with
// inclination alpha; cy is the figure's centroid height [m].
GrundbauLast ErdLast(int art, double flaeche, double cy, double ax, double ay, double alpha, double kontur0x,
                     double basis)
{
    GrundbauLast l;
    l.Name = "ERD";
    l.Typ = "Ständig";
    l.Art = art;
    l.Fx = Widerstand(art) ? flaeche : -flaeche;
    const double hebel = (ay - 100 * cy) * Tan(alpha);
    l.x = ax - 0.5 * kontur0x + (Widerstand(art) ? -hebel : hebel);
    l.z = 100 * cy - basis;
    return l;
}

struct Zone {
    double et = 0;
    double eb = 0;
    double yt = 0;
    double yb = 0;
    double omega = 0;
    std::array<int32_t, 3> ids {};
};

Zone ZoneVon(const std::vector<ErddruckTiefenpunkt>& punkte, int nummer)
{
    Zone z;
    const auto gleich = [nummer](const ErddruckTiefenpunkt& p) { return p.Zone == nummer; };
    const auto erster = std::find_if(punkte.begin(), punkte.end(), gleich);
    if (erster == punkte.end())
        return z;
    const auto letzter = std::find_if(punkte.rbegin(), punkte.rend(), gleich);
    z.et = erster->Ordinate.e_h;
    z.eb = letzter->Ordinate.e_h;
    z.yt = erster->Diagrammhoehe;
    z.yb = letzter->Diagrammhoehe;
    z.omega = erster->Ordinate.omega;
    z.ids = erster->Ordinate.Ids;
    return z;
}

std::array<int32_t, 3> IdsVon(NamensListe* namen, const Ttext& name, const Ttext& bezeichnung, const Ttext& typ)
{
    if (!namen)
        return {};
    return {namen->Id(name), namen->Id(bezeichnung), namen->Id(typ)};
}

}  // namespace

void ErddruckTiefenpunkt::BerechneOrdinate(double faktorA, double faktorI, const InnereLasten* innere,
                                           NamensListe* namen)
{
    const double omega = Beiwert.omega;
    Ordinate = ::Ordinate({0, 0, namen ? namen->Id("Ständig") : 0}, Wichte * Tiefe / 100 * Beiwert.kh, Hoehe, omega,
                          Faktor(faktorA, faktorI, innere));
}

void ErddruckGeometrie::Resultierende(const std::vector<B2dPoint>& kontur, int art, double basis,
                                      std::vector<GrundbauLast>& ziel, double faktorA, double faktorI,
                                      const InnereLasten* innere)
{
    const double f = Faktor(faktorA, faktorI, innere);
    std::array<Zone, 2> zonen {ZoneVon(Tiefenpunkte, 1), ZoneVon(Tiefenpunkte, 2)};
    // The diagram stays continuous; the larger ordinate governs at the change of zones.
    if (zonen[0].eb != 0 && zonen[1].et != 0) {
        if (std::abs(zonen[0].eb) <= std::abs(zonen[1].et)) {
            zonen[0].eb = zonen[1].et;
            zonen[0].yb = zonen[1].yt;
        } else {
            zonen[1].et = zonen[0].eb;
            zonen[1].yt = zonen[0].yb;
        }
    }
    for (const Zone& z : zonen) {
        if (z.eb == 0)
            continue;
        const double oben = z.yt / 100;
        const double unten = z.yb / 100;
        std::vector<B2dPoint> figur {{0, oben}, {0, unten}, {z.eb, unten}};
        if (z.et != 0)
            figur.push_back({z.et, oben});
        figur.push_back({0, oben});
        double a = 0, ce = 0, cy = 0, kraft = 0;
        Polygonkraft(figur, 1.0, 1.0, a, ce, cy, kraft);
        if (a == 0)
            continue;
        GrundbauLast l = ErdLast(art, a, cy, a_x, a_y, alpha, kontur.at(0).x, basis);
        l.Fz = f == 0 ? 0 : std::abs(l.Fx) * Tan(z.omega) / f;
        ziel.push_back(l);
        Ordinaten.push_back(Ordinate(z.ids, z.et, oben, z.omega, f));
        Ordinaten.push_back(Ordinate(z.ids, z.eb, unten, z.omega, f));
    }
}

int ErddruckLastbild::Gelaendeschnittpunkte(const std::vector<Gelaendekante>& kanten)
{
    Schnittpunkte.clear();
    for (const Gelaendekante& k : kanten) {
        B2dPoint s;
        Geradenschnitt({a_x, a_y, e_x, e_y}, {k.x0, k.y0, k.x1, k.y1}, s);
        Schnittpunkte.push_back(s);
    }
    return 0;
}

int ErddruckLastbild::OrdinatenPassiv(const std::vector<Gelaendekante>& kanten, const StuetzmauerDaten& daten,
                                      int index, const InnereLasten* innere)
{
    const double yt = a_y / 100;
    const double yb = e_y / 100;
    const double gamma = daten.gamma_ueber;
    const double f = Faktor(daten.ErhoehFak_A, daten.ErhoehFak_I, innere);
    const size_t n = kanten.size();
    const std::array<int32_t, 3> ids = IdsVon(Namen, Name, Bezeichnung, Typ);
    double eVorher = 0;
    double eUnten = 0;
    for (size_t i = 0; i < n; ++i) {
        const double sy = Schnittpunkte.at(i).y / 100;
        const double omega = Beiwerte.at(i).omega;
        eUnten = (sy - yb) * Beiwerte.at(i).kh * gamma;
        double eOben = 0;
        if (index != 0) {
            const double kh = (i == n - 1 && i > 0) ? Beiwerte.at(i - 1).kh : Beiwerte.at(i).kh;
            eOben = (sy - yt) * kh * gamma;
            if (i < n - 1)
                eOben = std::min(eOben, (sy - yt) * Beiwerte.at(i + 1).kh * gamma);
        }
        B2dPoint p {eOben, yt};
        if (i == n - 1 && i > 0)
            p = {eUnten, yb};
        else if (i > 0)
            Drucklinienschnitt(p, {0, yt}, {eVorher, 0}, {0, yt}, {eUnten, 0});
        OrdinatenBoden.push_back(Ordinate(ids, p.x, p.y, omega, f));
        eVorher = eUnten;
    }
    OrdinatenBoden.push_back(Ordinate(ids, eUnten, yb, Beiwerte.at(n - 1).omega, f));
    return 0;
}

int ErddruckLastbild::ResultierendePassiv(const std::vector<B2dPoint>& kontur, int art, double basis,
                                          std::vector<GrundbauLast>& ziel) const
{
    if (OrdinatenBoden.empty())
        return 0;
    std::vector<B2dPoint> figur;
    for (auto o = OrdinatenBoden.rbegin(); o != OrdinatenBoden.rend(); ++o)
        figur.push_back({o->e_h, o->Niveau});
    figur.push_back({0, a_y / 100});
    figur.push_back({0, e_y / 100});
    figur.push_back({OrdinatenBoden.back().e_h, OrdinatenBoden.back().Niveau});
    double a = 0, ce = 0, cy = 0, kraft = 0;
    Polygonkraft(figur, 1.0, 1.0, a, ce, cy, kraft);
    if (a == 0)
        return 0;
    GrundbauLast l = ErdLast(art, a, cy, a_x, a_y, alpha, kontur.at(0).x, basis);
    l.Fz = std::abs(l.Fx) * Tan(OrdinatenBoden.back().omega);
    ziel.push_back(l);
    return 0;
}
