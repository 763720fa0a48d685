// Angles: rolled ("L-Form gleich.", "L-Form ungleich.") with root and toe fillets and
// cold-formed ("... kaltv.") with one bend. Heel at the origin, legs along the axes.
#pragma once
#include "calc/sections/berQuerProfil.h"

class berQuerAngle : public berQuerProfil {
protected:
    double h = 0.0, b = 0.0, s = 0.0;

    // "h", or the value of "b" when the state has none; then "b" and the named radii.
    void ReadLegs(XMLParser& doc, std::initializer_list<std::pair<const char*, double*>> radii);
    std::vector<Row> AngleRows(double U) const;
    // The parts of both legs; the outer faces start outer (rolled: s + r1 from the heel).
    void LegParts(int outerHorizontal, int outerVertical, double outerStart);
    bool FixesAngle() const override { return false; }
};

class berQuerL : public berQuerAngle {
public:
    berQuer* Clone() const override { return new berQuerL(*this); }

protected:
    double r1 = 0.0;  // root radius
    double r2 = 0.0;  // toe radius

    void ReadParameters(XMLParser& doc) override { ReadLegs(doc, {{"r1", &r1}, {"r2", &r2}}); }
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override { LegParts(0, 5, s + r1); }
};

class berQuerL_K : public berQuerAngle {
public:
    berQuer* Clone() const override { return new berQuerL_K(*this); }

protected:
    double r = 0.0;  // inner bend radius

    void ReadParameters(XMLParser& doc) override { ReadLegs(doc, {{"r", &r}}); }
    void Corners(B2dCornerPolygonList& list, bool built) override;
    std::vector<Row> FireRows() const override;
    void Parts() override { LegParts(0, 5, 0.0); }
};
