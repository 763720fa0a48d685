/*
 * Cuts the wall contour into the straight planes that earth pressure acts on, listed from the top
 * down. Each of the three builders first empties the target list, then adds planes holding only
 * geometry, angles and base data; intersections, coefficients and ordinates are filled in later by
 * others. A plane is left out where the terrain or the sliding line leaves it no height, so
 * callers cannot rely on a fixed number or on a position in the list.
 */
#include "calc/ec7/earthpressure/Erddruckebenen.h"

#include "calc/ec7/StuetzmauerGeometrie.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"

#include <algorithm>

namespace {

// Just short of vertical, so that the sliding line keeps a slope.
constexpr double kFastSenkrecht = 89.9999;

B2dPoint Schnitt(B2dPoint a1, B2dPoint a2, B2dPoint b1, B2dPoint b2)
{
    B2dPoint s;
    Geradenschnitt({a1.x, a1.y, a2.x, a2.y}, {b1.x, b1.y, b2.x, b2.y}, s);
    return s;
}

class Ebenenbau {
public:
    Ebenenbau(std::vector<ErddruckLastbild>& ebenen, const StuetzmauerModell& wand)
        : ebenen_(ebenen), k_(wand.Kontur), phi_(wand.Daten.phi_ueber)
    {
        ebenen_.clear();
    }

    // Checked access: a contour with too few points throws instead of being read past its end.
    B2dPoint P(int i) const { return k_.at(static_cast<size_t>(i)); }

    void Ebene(B2dPoint oben, B2dPoint unten, double alpha, double delta)
    {
        ErddruckLastbild e;
        e.a_x = oben.x;
        e.a_y = oben.y;
        e.e_x = unten.x;
        e.e_y = unten.y;
        // Half the base width from toe to heel: toe at 0 and heel at 300 give 150.
        e.Halbbreite = (P(kFersenSohle).x - P(kSpitzeSohle).x) * 0.5;
        e.Basishoehe = P(kSpitzeSohle).y;
        e.alpha = alpha;
        e.delta = delta;
        e.phi = phi_;
        ebenen_.push_back(e);
    }

private:
    std::vector<ErddruckLastbild>& ebenen_;
    const std::vector<B2dPoint>& k_;
    double phi_;
};

}  // namespace

void EbenenMitGleitflaeche(std::vector<ErddruckLastbild>& ebenen, const std::vector<Gelaendekante>& erd,
                           const StuetzmauerModell& wand, double theta)
{
    Ebenenbau b(ebenen, wand);
    const StuetzmauerDaten& d = wand.Daten;
    const double th = theta == 90 ? kFastSenkrecht : theta;
    // Wall friction is capped at two thirds of phi: with phi 30, a value of 25 becomes 20.
    const double delta = std::min(d.ReibungErd, 2.0 / 3 * d.phi_ueber);
    const B2dPoint p1 = b.P(kFersenOben);
    const B2dPoint gleit {p1.x - 10, p1.y + 10 * erddruck::Tan(th)};
    const B2dPoint x = Schnitt(p1, gleit, b.P(kKroneErd), b.P(kWandfussErd));
    const B2dPoint p3 = b.P(kErdGelaende);
    if (p3.y != b.P(kWandfussErd).y) {
        // The sliding line meets the wall back below the terrain: the wall carries the pressure
        // above that point, the sliding plane below it. Soil slides on soil there, so its friction
        // is the full phi.
        if (p3.y > x.y) {
            b.Ebene(p3, x, d.NeigungErd, delta);
            if (th != 0)
                b.Ebene(x, p1, kFastSenkrecht - th, d.phi_ueber);
        } else {
            // The sliding line reaches the terrain before the wall.
            for (const Gelaendekante& k : erd) {
                const B2dPoint y = Schnitt(p1, gleit, {k.x0, k.y0}, {k.x1, k.y1});
                // The cut lies beyond the end of this terrain edge, so the next one is tried; the
                // first edge reaching far enough ends the search.
                if (y.x > k.x1)
                    continue;
                b.Ebene(y, p1, kFastSenkrecht - th, d.phi_ueber);
                break;
            }
        }
    }
    b.Ebene(p1, b.P(kFersenSohle), 0, delta);
}

void Ebenen(std::vector<ErddruckLastbild>& ebenen, const StuetzmauerModell& wand)
{
    Ebenenbau b(ebenen, wand);
    const StuetzmauerDaten& d = wand.Daten;
    if (b.P(kErdGelaende).y != b.P(kWandfussErd).y)
        b.Ebene(b.P(kErdGelaende), b.P(kWandfussErd), d.NeigungErd, d.ReibungErd);
    b.Ebene(b.P(kFersenOben), b.P(kFersenSohle), d.WandBisSohle ? d.NeigungErd : 0, d.ReibungErd);
}

void PassivEbenen(std::vector<ErddruckLastbild>& ebenen, const StuetzmauerModell& wand)
{
    Ebenenbau b(ebenen, wand);
    const StuetzmauerDaten& d = wand.Daten;
    const B2dPoint p6 = b.P(kLuftGelaende);
    const B2dPoint p7 = b.P(kWandfussLuft);
    if (p6.y > p7.y)
        b.Ebene(p6, p7, d.NeigungLuft, d.ReibungLuft);
    B2dPoint oben = b.P(kSpitzeOben);
    if (p7.y > p6.y) {
        // Terrain below the toe top meets the toe end face.
        const Gelaendekante& k = wand.KantenLuft.at(0);
        // Only the buried part of the toe face gets pressure: toe top at 50 and level terrain at
        // 30 start the plane at 30.
        oben = Schnitt(b.P(kSpitzeOben), b.P(kSpitzeSohle), {k.x0, k.y0}, {k.x1, k.y1});
        if (oben.y < 0)
            return;
    }
    b.Ebene(oben, b.P(kSpitzeSohle), 0, d.ReibungLuft);
}
