// One straight beam element: its local axes, its exact stiffness with shear
// deformation and its fixed-end forces under a trapezoidal load.
#pragma once

#include "rimtex/Deck.h"

#include <array>

namespace rimtex {

using Vektor3 = std::array<double, 3>;
using Vektor12 = std::array<double, 12>;
using Matrix12 = std::array<std::array<double, 12>, 12>;

// Rows e1 (start to end), e2, e3 in global components; see the README.
struct Achsen {
    std::array<Vektor3, 3> e;
    Vektor3 Lokal(const Vektor3& global) const;
    Vektor3 Global(const Vektor3& lokal) const;
};
Achsen ElementAchsen(const Vektor3& a, const Vektor3& b, double winkelGrad);

class Balken {
public:
    Balken(const Vektor3& a, const Vektor3& b, double winkelGrad, const Material& m, const Querschnitt& q);

    const Achsen& Achse() const { return achsen_; }
    double Laenge() const { return laenge_; }
    // Local end forces from local end displacements (u, r at A, then at B).
    const Matrix12& Steifigkeit() const { return k_; }
    // Forces and moments the clamped ends exert on the element, local axes, for
    // a load per unit length that runs linearly from qa to qb (local components).
    Vektor12 Festeinspannung(const Vektor3& qa, const Vektor3& qb) const;

private:
    using Matrix6 = std::array<std::array<double, 6>, 6>;
    Matrix6 Verbindung(double s) const;

    Achsen achsen_;
    double laenge_;
    std::array<double, 6> nachgiebig_;  // 1/EA, 1/GAy, 1/GAz, 1/GIt, 1/EI2, 1/EI3
    Matrix6 kbb_ {};
    Matrix12 k_ {};
};

}  // namespace rimtex
