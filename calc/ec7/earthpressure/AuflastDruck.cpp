#include "calc/ec7/StuetzmauerModell.h"
#include "calc/ec7/earthpressure/Auflasten.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"
#include "calc/statics/GrundbauLast.h"
#include "calc/statics/NamensListe.h"

#include <cmath>

using namespace erddruck;

// The part of the edge a load presses on: top and bottom height [cm], the
// governing terrain edge and the band height of a spread load (0: wide strip).
struct ErddruckLastbild::Band {
    double oben;
    double unten;
    size_t kante;
    double hoehe;
};

namespace {

// Load kinds of the rows: strip and line per pressure.
constexpr int kArtStreifen[] = {7, 9, 12};
constexpr int kArtLinie[] = {10, 11, 13};

}  // namespace

B2dPoint ErddruckLastbild::Treffer(B2dPoint p, double winkel, bool erdseite) const
{
    B2dPoint s;
    const double dx = erdseite ? -10 : 10;
    Geradenschnitt({p.x, p.y, p.x + dx, p.y - 10 * Tan(winkel)}, {a_x, a_y, e_x, e_y}, s);
    return s;
}

void ErddruckLastbild::Auflast(Druck druck, const LinienLast& last, double wert, double breite, const Band& band,
                               double phi, const std::vector<B2dPoint>& kontur, std::vector<GrundbauLast>& ziel)
{
    const ErddruckBeiwert& b = Beiwerte.at(band.kante);
    const bool passiv = druck == Druck::Passiv;
    double eh = b.kh * wert;
    if (band.hoehe != 0) {
        // The wedge force of the load, spread evenly over the band.
        const double kraft = breite == 0 ? wert : breite * wert / 100;
        double dEh = kraft * Sin(b.theta - phi) / Cos(b.theta - phi - delta) * Cos(b.omega);
        if (druck == Druck::Ruhe)
            dEh *= b.Verhaeltnis;
        eh = b.Anteil * b.Faktor * dEh / (band.hoehe / 100);
    }
    const double ev = b.kv * wert;
    std::vector<ErddruckOrdinate>& ordinaten = breite == 0 ? OrdinatenLinie : OrdinatenStreifen;
    const double oben = band.oben / 100 - e_y / 100;
    const double unten = band.unten / 100 - e_y / 100;
    for (const double niveau : {oben, unten}) {
        ErddruckOrdinate o;
        if (Namen)
            o.Ids = {Namen->Id(last.Name), Namen->Id(last.Bezeichnung), Namen->Id(last.Typ)};
        o.e = std::sqrt(eh * eh + ev * ev);
        o.e_h = eh;
        o.e_v = ev;
        o.Niveau = niveau;
        o.omega = b.omega;
        o.Veraenderlich = last.Veraenderlich;
        ordinaten.push_back(o);
    }
    double a = 0, ce = 0, cy = 0, kraft = 0;
    Polygonkraft({{eh, oben}, {0, oben}, {0, unten}, {eh, unten}, {eh, oben}}, 1.0, 1.0, a, ce, cy, kraft);
    if (a == 0)
        return;
    GrundbauLast l;
    l.Name = last.Name;
    l.Typ = last.Typ;
    l.Art = (breite == 0 ? kArtLinie : kArtStreifen)[static_cast<int>(druck)];
    l.Nummer = last.Veraenderlich;
    l.Fx = passiv ? a : -a;
    const double hebel = (a_y - e_y - 100 * cy) * Tan(alpha);
    l.x = a_x - 0.5 * kontur.at(0).x + (passiv ? -hebel : hebel);
    l.z = 100 * cy + e_y - Basishoehe;
    if (passiv) {
        l.Fz = std::abs(l.Fx) * Tan(b.omega);
    } else {
        l.Fz = b.Faktor == 0 ? 0 : std::abs(l.Fx) * Tan(b.omega) / b.Faktor;
        // A resultant below the base pulls the wall down on the other side.
        if (l.z < 0)
            l.Fz = -l.Fz;
    }
    ziel.push_back(l);
}

int ErddruckLastbild::Auflasten(Druck druck, const std::vector<B2dPoint>& kontur,
                                const std::vector<Gelaendekante>& kanten, const std::vector<StreifenLast>& streifen,
                                const std::vector<LinienLast>& linien, double phi, std::vector<GrundbauLast>& ziel)
{
    for (const Gelaendekante& k : kanten)
        if (std::abs(k.beta) > phi)
            return 0;
    const bool erdseite = druck != Druck::Passiv;
    const auto theta = [this](size_t k) { return Beiwerte.at(k).theta; };
    for (const StreifenLast& s : streifen) {
        size_t j = static_cast<size_t>(s.Kante);
        const Gelaendekante& kante = kanten.at(j);
        const B2dPoint anfang {s.x, s.y};
        const B2dPoint ende {s.xEnde, s.yEnde};
        const B2dPoint knick {kante.x1, kante.y1};
        const bool zweiGaenge = erdseite && s.xEnde > kante.x1 && kanten.size() >= 2;
        double winkelKnick = theta(j);
        if (zweiGaenge)
            winkelKnick = Beiwerte.at(0).kh > Beiwerte.at(1).kh ? theta(0) : phi;
        for (int gang = 1; gang <= (zweiGaenge ? 2 : 1); ++gang) {
            B2dPoint h1 = gang == 1 ? Treffer(anfang, phi, erdseite) : Treffer(knick, winkelKnick, erdseite);
            if (gang == 2)
                ++j;
            if (h1.y < e_y)
                continue;
            h1.y = std::min(h1.y, a_y);
            B2dPoint h2;
            if (!zweiGaenge) {
                h2 = Treffer(ende, theta(j), erdseite);
            } else if (gang == 1) {
                h2 = Treffer(knick, winkelKnick, erdseite);
            } else {
                const B2dPoint ausEnde = Treffer(ende, theta(j), erdseite);
                const B2dPoint ausKante = Treffer({kanten.at(0).x1, kanten.at(0).y1}, theta(0), erdseite);
                h2 = ausEnde.y < ausKante.y ? ausEnde : ausKante;
            }
            const B2dPoint h3 = Treffer(anfang, theta(j), erdseite);
            const B2dPoint h4 = Treffer(ende, phi, erdseite);
            if (h2.y > a_y)
                continue;
            const double unten = std::max(h2.y, e_y);
            if (unten >= h1.y)
                continue;
            const bool schmal = h4.y > h3.y;
            Auflast(druck, s, s.qAnfang, s.Laenge, {h1.y, unten, j, schmal ? h1.y - h2.y : 0}, phi, kontur, ziel);
        }
    }
    for (const LinienLast& l : linien) {
        const size_t m = static_cast<size_t>(l.Kante);
        const B2dPoint p {l.x, l.y};
        B2dPoint h1 = Treffer(p, phi, erdseite);
        if (h1.y < e_y)
            continue;
        h1.y = std::min(h1.y, a_y);
        const B2dPoint h2 = Treffer(p, theta(m), erdseite);
        if (h2.y > a_y)
            continue;
        const double unten = std::max(h2.y, e_y);
        if (unten >= h1.y)
            continue;
        Auflast(druck, l, l.Anfang, 0, {h1.y, unten, m, h1.y - h2.y}, phi, kontur, ziel);
    }
    return 0;
}

int ErddruckLastbild::AuflastenAktiv(const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                                     const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien,
                                     const StuetzmauerDaten& daten, std::vector<GrundbauLast>& ziel)
{
    return Auflasten(Druck::Aktiv, kontur, kanten, streifen, linien, daten.phi_ueber, ziel);
}

int ErddruckLastbild::AuflastenRuhe(const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                                    const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien,
                                    const StuetzmauerDaten& daten, std::vector<GrundbauLast>& ziel)
{
    return Auflasten(Druck::Ruhe, kontur, kanten, streifen, linien, daten.phi_ueber, ziel);
}

int ErddruckLastbild::AuflastenPassiv(const std::vector<B2dPoint>& kontur, const std::vector<Gelaendekante>& kanten,
                                      const std::vector<StreifenLast>& streifen, const std::vector<LinienLast>& linien,
                                      const StuetzmauerDaten& daten, std::vector<GrundbauLast>& ziel)
{
    return Auflasten(Druck::Passiv, kontur, kanten, streifen, linien, daten.phi_ueber, ziel);
}
