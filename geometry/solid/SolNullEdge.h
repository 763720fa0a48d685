#pragma once
// Zero-length edge the set operations insert along the intersection.
#include "geometry/solid/SolEdge.h"

class SolNullEdge : public SolEdge {
public:
    B3dPoint dir1;  // direction at the he1 end
    B3dPoint dir2;  // direction at the he2 end
    B3dPoint curv1;  // curvature vector at the he1 end
    B3dPoint curv2;  // curvature vector at the he2 end

    SolNullEdge() = default;
    SolNullEdge(const B3dPoint& d1, const B3dPoint& d2, const B3dPoint& k1, const B3dPoint& k2)
        : dir1(d1), dir2(d2), curv1(k1), curv2(k2)
    {
    }

    int TypeId() const override { return 0; }
    bool ParameterOf(const B3dPoint&, double&) const override { return false; }
    void Split(SolEdge*& first, SolEdge*& second, double) const override { first = second = nullptr; }
    B3dPoint Tangent(double) const override { return {}; }
    B3dPoint SecondDerivative(double) const override { return {}; }
    B3dPoint PointAt(double) const override { return {}; }
    SolEdge* Clone() const override { return new SolNullEdge(dir1, dir2, curv1, curv2); }
    int SampleCount(int) const override { return 0; }
    void Reverse() override { }
    void Transform(const B3dMatrix&) override { }
    bool SameCurve(const SolEdge&) const override { return false; }

    // Exchanges he1 and he2 together with the vectors stored for their ends.
    void Swap();
    // Direction and curvature stored for the end where h starts.
    const B3dPoint& DirectionAt(const SolHalfEdge* h) const { return h == he1 ? dir1 : dir2; }
    const B3dPoint& CurvatureAt(const SolHalfEdge* h) const { return h == he1 ? curv1 : curv2; }
};
