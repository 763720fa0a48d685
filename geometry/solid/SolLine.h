#pragma once
// Straight edge curve P0 + t (P1 - P0).
#include "geometry/solid/SolEdge.h"

class SolLine : public SolEdge {
public:
    B3dPoint p0, p1;
    bool openStart = false;  // no lower parameter bound
    bool openEnd = false;  // no upper parameter bound

    SolLine(const B3dPoint& from, const B3dPoint& to, bool openAtStart = false, bool openAtEnd = false)
        : p0(from), p1(to), openStart(openAtStart), openEnd(openAtEnd)
    {
    }

    int TypeId() const override { return 1; }
    bool ParameterOf(const B3dPoint& p, double& t) const override;
    void Split(SolEdge*& first, SolEdge*& second, double t) const override;
    B3dPoint Tangent(double t) const override;
    B3dPoint SecondDerivative(double t) const override;
    B3dPoint PointAt(double t) const override;
    SolEdge* Clone() const override;
    int SampleCount(int maximum) const override;
    void Reverse() override;
    void Transform(const B3dMatrix& m) override;
    bool SameCurve(const SolEdge& other) const override;
    // New line from point(t1) to point(t2), or null when t1 is not below t2.
    SolLine* SubCurve(double t1, double t2) const;
};
