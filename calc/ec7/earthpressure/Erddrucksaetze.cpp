/*
 * Computes one complete active or at-rest pressure set for the earth side, and the passive
 * pressure of a single air-side plane. For a set, planes are built, cut with the terrain and given
 * coefficients, then sliced by depth; each slice is assigned to a terrain edge before the
 * resultants are formed and the surcharges added. The slices live in the wall record's Geometrien,
 * which every set overwrites, so they reflect only the latest one. The rows are collected
 * separately and reach the target list at the end.
 */
#include "calc/ec7/earthpressure/Erddrucksaetze.h"

#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/Erddruckebenen.h"

#include <cmath>
#include <stdexcept>

namespace {

// Row kinds of the soil-weight pressure: "Ea Boden", "Eo Boden".
constexpr int kArtAktiv = 2;
constexpr int kArtRuhe = 4;

// The slices of a plane from its top down at the spacing s; the bottom only when it lies on the grid.
std::vector<ErddruckTiefenpunkt> Lamellen(double oben, double unten, double s)
{
    std::vector<ErddruckTiefenpunkt> lamellen;
    // Degenerate geometry would give a plane without ends and a slice count without bound.
    if (!std::isfinite(oben) || !std::isfinite(unten))
        throw std::invalid_argument(
            "Eine Erddruckebene der Stützmauer ist nicht bestimmbar; die Geometrie ist zu prüfen.");
    // A spacing of 0 would never move the loop below downwards, so it yields no slices.
    if (s <= 0 || oben < unten)
        return lamellen;
    const size_t n = static_cast<size_t>(std::floor((oben - unten) / s)) + 1;
    lamellen.reserve(n);
    for (size_t j = 0;; ++j) {
        // Multiplying by j instead of subtracting repeatedly keeps rounding errors from adding up.
        // From 100 to 70 at spacing 20 the slices lie at 100 and 80.
        const double z = oben - static_cast<double>(j) * s;
        if (z < unten)
            break;
        ErddruckTiefenpunkt t;
        t.Diagrammhoehe = z;
        lamellen.push_back(t);
    }
    return lamellen;
}

ErddruckGeometrie Geometrie(const ErddruckLastbild& e, const std::vector<B2dPoint>& kontur, double s)
{
    ErddruckGeometrie g;
    g.a_x = e.a_x;
    g.a_y = e.a_y;
    g.e_x = e.e_x;
    g.e_y = e.e_y;
    g.KonturKopie = kontur;
    // Copied by value, so the terrain intersections must already have been computed for the plane.
    g.SchnittpunkteKopie = e.Schnittpunkte;
    g.alpha = e.alpha;
    g.delta = e.delta;
    g.Halbbreite = e.Halbbreite;
    g.Basishoehe = e.Basishoehe;
    g.Aktiv = e.Aktiv;
    g.Tiefenpunkte = Lamellen(e.a_y, e.e_y, s);
    return g;
}

// Depth of every slice, continued from plane to plane; the last plane repeats the depth it starts from.
void Tiefenkette(std::vector<ErddruckGeometrie>& geo, double s)
{
    double tiefe = 0;
    for (size_t c = 0; c < geo.size(); ++c) {
        // With spacing 1 and planes of 3, 2 and 2 slices the depths run 0, 1, 2, then 3, 4, then
        // 4, 5. With only two planes the second starts at the first one's last depth.
        if (c > 0 && c + 1 < geo.size())
            tiefe += s;
        for (size_t j = 0; j < geo[c].Tiefenpunkte.size(); ++j) {
            if (j > 0)
                tiefe += s;
            geo[c].Tiefenpunkte[j].Hoehe = tiefe;
        }
    }
}

// One run over one set. innere_ is set only without a wedge angle and with modus 1; otherwise it
// stays null and the external shares and increase factor apply.
class Satz {
public:
    Satz(StuetzmauerModell& wand, NamensListe& namen, Satzdruck druck, const Satzlage& lage,
         std::vector<ErddruckLastbild>& ebenen)
        : w_(wand),
          namen_(namen),
          druck_(druck),
          lage_(lage),
          ebenen_(ebenen),
          innere_(!lage.mitGleitwinkel && lage.modus == 1 ? &wand.LastenInnere : nullptr)
    {
    }

    void Rechne(std::vector<GrundbauLast>& ziel)
    {
        std::vector<ErddruckGeometrie>& geo = w_.Geometrien;
        geo.clear();
        std::vector<GrundbauLast> zeilen;
        if (lage_.mitGleitwinkel)
            EbenenMitGleitflaeche(ebenen_, w_.KantenErd, w_, lage_.theta);
        else
            Ebenen(ebenen_, w_);
        // The planes were just rebuilt, so their name registry is still null and must be set
        // before any ordinate registers a name.
        for (ErddruckLastbild& e : ebenen_) {
            e.Namen = &namen_;
            e.Gelaendeschnittpunkte(w_.KantenErd);
            if (druck_ == Satzdruck::Aktiv)
                e.BeiwerteAktiv(w_.Daten, w_.KantenErd, innere_);
            else
                e.BeiwerteRuhe(w_.Daten, w_.KantenErd, innere_);
        }
        const double s = w_.Lamellenbreite;
        for (const ErddruckLastbild& e : ebenen_)
            geo.push_back(Geometrie(e, w_.Kontur, s));
        Tiefenkette(geo, s);
        Zuordnen(geo);
        const int art = druck_ == Satzdruck::Aktiv ? kArtAktiv : kArtRuhe;
        const StuetzmauerDaten& d = w_.Daten;
        for (ErddruckGeometrie& g : geo)
            if (g.Aktiv)
                g.Resultierende(w_.Kontur, art, g.Basishoehe, zeilen, d.ErhoehFak_A, d.ErhoehFak_I, innere_);
        // Planes and slice records pair up by index, so neither list may be reordered or filtered
        // in between. The copy has to follow Resultierende, which fills Ordinaten.
        for (size_t i = 0; i < ebenen_.size(); ++i)
            ebenen_[i].OrdinatenBoden = geo[i].Ordinaten;
        for (ErddruckLastbild& e : ebenen_) {
            const Gelaendelasten& erd = w_.LastenErd;
            if (druck_ == Satzdruck::Aktiv)
                e.AuflastenAktiv(w_.Kontur, w_.KantenErd, erd.Streifen, erd.Linie, d, zeilen);
            else
                e.AuflastenRuhe(w_.Kontur, w_.KantenErd, erd.Streifen, erd.Linie, d, zeilen);
        }
        // The first plane decides for all: if it is inactive, no row is passed on, though the
        // ordinates stay in the planes.
        if (!geo.empty() && geo.front().Aktiv)
            ziel.insert(ziel.end(), zeilen.begin(), zeilen.end());
    }

private:
    // The governing terrain edge, its coefficients and the depth each slice's pressure is taken at.
    void Zuordnen(std::vector<ErddruckGeometrie>& geo)
    {
        const std::vector<Gelaendekante>& kanten = w_.KantenErd;
        const bool zwei = kanten.size() >= 2;
        // The first plane starts beyond the end of the first terrain edge, so the second edge
        // governs every slice. Edges after the second are not considered here.
        const bool jenseits = zwei && !ebenen_.empty() && ebenen_.front().a_x > kanten.front().x1;
        const double gamma = w_.Daten.gamma_unter;
        // Stays true across planes until the first zone 1 slice clears it for the rest of the run.
        bool ein = lage_.mitGleitwinkel;
        for (size_t c = 0; c < geo.size(); ++c) {
            ErddruckGeometrie& g = geo[c];
            const ErddruckLastbild& e = ebenen_[c];
            const double z0 = geo.front().SchnittpunkteKopie.at(0).y;
            // Drop from the first plane's terrain cut to this plane's: 500 against 520 gives -20,
            // so the slices below count 20 more depth.
            const double W = z0 - g.SchnittpunkteKopie.at(0).y;
            if (!zwei)
                g.Winkel = e.Beiwerte.at(0).theta;
            else
                g.Winkel = jenseits ? e.Beiwerte.at(1).theta : (e.Beiwerte.at(0).theta + e.Beiwerte.at(1).theta) / 2;
            double grenze = 0;
            double W2 = 0;
            if (zwei) {
                const double p0 = g.SchnittpunkteKopie.at(0).y;
                const double p1 = g.SchnittpunkteKopie.at(1).y;
                B2dPoint s;
                // Each line plots pressure against level, starting at 0 where its terrain edge
                // cuts the plane. Cuts at 500 and 540 with gradients 8 and 6 meet at level 380, so
                // grenze is 120: 8 * 120 equals 6 * 160.
                Geradenschnitt({0, p0, e.Beiwerte.at(0).kh * gamma, p0 - 1},
                               {0, p1, e.Beiwerte.at(1).kh * gamma, p1 - 1}, s);
                grenze = p0 - s.y;
                W2 = p1 - z0;
            }
            for (ErddruckTiefenpunkt& t : g.Tiefenpunkte) {
                if (!zwei || (t.Hoehe < grenze && !jenseits)) {
                    t.Tiefe = t.Hoehe - W;
                    t.Beiwert = e.Beiwerte.at(0);
                    t.Zone = 1;
                    ein = false;
                } else {
                    // After a zone 1 slice the depth counts from the second edge's cut: in the
                    // example above, W2 is 40 and Hoehe 120 becomes 160.
                    t.Tiefe = ein ? t.Hoehe - W : t.Hoehe + W2;
                    t.Beiwert = e.Beiwerte.at(1);
                    t.Zone = 2;
                }
                t.Wichte = gamma;
                t.BerechneOrdinate(w_.Daten.ErhoehFak_A, w_.Daten.ErhoehFak_I, innere_, &namen_);
            }
        }
    }

    StuetzmauerModell& w_;
    NamensListe& namen_;
    Satzdruck druck_;
    Satzlage lage_;
    std::vector<ErddruckLastbild>& ebenen_;
    const InnereLasten* innere_;
};

}  // namespace

void Erddrucksatz(StuetzmauerModell& wand, NamensListe& namen, Satzdruck druck, const Satzlage& lage,
                  std::vector<ErddruckLastbild>& ebenen, std::vector<GrundbauLast>& ziel)
{
    Satz(wand, namen, druck, lage, ebenen).Rechne(ziel);
}

// BeiwertePassiv appends, so call this once per freshly built plane. Unlike a set, it neither
// assigns the name registry nor cuts the plane with the terrain; the caller has to do what the
// plane needs of that first.
void PassivEbene(StuetzmauerModell& wand, int index, ErddruckLastbild& ebene, int modus,
                 std::vector<GrundbauLast>& ziel)
{
    const InnereLasten* innere = modus == 1 ? &wand.LastenInnere : nullptr;
    ebene.BeiwertePassiv(wand.Daten, wand.KantenLuft, innere);
    ebene.OrdinatenPassiv(wand.KantenLuft, wand.Daten, index, innere);
    // An inactive plane keeps its coefficients and soil ordinates but contributes no rows.
    if (!ebene.Aktiv)
        return;
    ebene.ResultierendePassiv(wand.Kontur, 3, ebene.Basishoehe, ziel);
    const Gelaendelasten& luft = wand.LastenLuft;
    ebene.AuflastenPassiv(wand.Kontur, wand.KantenLuft, luft.Streifen, luft.Linie, wand.Daten, ziel);
}
