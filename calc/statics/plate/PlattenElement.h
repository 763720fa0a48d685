// The rectangular 12-freedom plate-bending element: stiffness, consistent load and corner values.
#pragma once

#include <array>

// Element freedoms: (w, dw/dx, dw/dy) of its nodes 1 to 4, counter-clockwise from the lower-left corner.
inline constexpr int ElementFreiheiten = 12;
// Corner values in this order: mx, my, mxy, sx, sy.
inline constexpr int Eckwerte = 5;

using ElementMatrix = std::array<std::array<double, ElementFreiheiten>, ElementFreiheiten>;
using ElementVektor = std::array<double, ElementFreiheiten>;
using EckMatrix = std::array<std::array<double, ElementFreiheiten>, 4 * Eckwerte>;

class PlattenElement {
public:
    // a along x, b along y (cm).
    PlattenElement(double a, double b, double eModul, double dicke, double nu);

    const ElementMatrix& Steifigkeit() const { return steifigkeit_; }
    // Row 5 * corner + value: the corner values from the twelve freedoms.
    const EckMatrix& Rueckrechnung() const { return rueckrechnung_; }
    ElementVektor Lastvektor(double druck) const;
    // A force at (x, y) from the element's node 1: the element's deflection shapes there times the force.
    ElementVektor Punktlastvektor(double kraft, double x, double y) const;

private:
    double a_;
    double b_;
    // Polynomial coefficients from the freedoms.
    ElementMatrix inverse_ {};
    ElementMatrix steifigkeit_ {};
    EckMatrix rueckrechnung_ {};
};
