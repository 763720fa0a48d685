// The plate's equations: supports, assembled band stiffness factorised once, displacements of any load.
#pragma once

#include "calc/statics/plate/BandGleichungen.h"
#include "calc/statics/plate/PlattenElement.h"
#include "calc/statics/plate/PlattenLast.h"
#include "calc/statics/plate/PlattenNetz.h"

#include <vector>

// Poisson's ratio of the plate statics.
inline constexpr double PlattenQuerdehnzahl = 0.0;

struct Lagerknoten {
    int Knoten = 0;
    Lagerfreiheiten Gehalten;
};

class PlattenSystem {
public:
    // Throws PlattenFehler for a plate without stiffness or without sufficient support.
    PlattenSystem(const PlattenNetz& netz, double eModul, double dicke);

    const PlattenNetz& Netz() const { return netz_; }
    const PlattenElement& Element() const { return element_; }
    const std::vector<Lagerknoten>& Lager() const { return lager_; }
    // The held freedoms by node: 3n - 2, 3n - 1, 3n for w, dw/dx, dw/dy of node n.
    const std::vector<int>& GehalteneGleichungen() const { return gehalten_; }
    int Bandbreite() const { return band_.Breite(); }
    int Gleichungen() const { return band_.Anzahl(); }
    // Entry 3n - 2, 3n - 1, 3n: w, dw/dx, dw/dy of node n.
    std::vector<double> Verschiebungen(const PlattenLast& last) const;
    // Entry n: the force the supports put on node n in the direction of w (stiffness times displacements less
    // the load); 0 at a free node.
    std::vector<double> Auflagerkraefte(const PlattenLast& last, const std::vector<double>& u) const;

private:
    // The load on every freedom, by node as Verschiebungen gives them.
    std::vector<double> Knotenlasten(const PlattenLast& last) const;
    // The equation of node n's freedom f (0 w, 1 dw/dx, 2 dw/dy): nodes are numbered across the shorter side,
    // so the band spans that side only.
    int Gleichung(int n, int f) const { return 3 * platz_[n] - 2 + f; }

    PlattenNetz netz_;
    PlattenElement element_;
    std::vector<int> platz_;
    std::vector<Lagerknoten> lager_;
    std::vector<int> gehalten_;
    BandGleichungen band_;
};
