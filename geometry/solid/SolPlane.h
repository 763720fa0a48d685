#pragma once
// Planar face a x + b y + c z + d = 0; the function is positive on the material side.
#include "geometry/solid/SolFace.h"

class SolPlane : public SolFace {
public:
    double a = 0, b = 0, c = 0, d = 0;

    SolPlane() = default;
    SolPlane(double pa, double pb, double pc, double pd) : a(pa), b(pb), c(pc), d(pd) { }

    int TypeId() const override { return 1; }
    int InteriorPoint(B3dPoint& out) const override;
    double Area() const override;
    double VolumeTerm(const B3dPoint& ref) const override;
    B3dPoint FirstMomentTerm(const B3dPoint& ref) const override;
    void InertiaTerm(double out[3][3], const B3dPoint& ref) const override;
    B3dPoint NormalAt(const B3dPoint&) const override { return {a, b, c}; }
    SolFace* Clone() const override { return new SolPlane(a, b, c, d); }
    int SameSurface(const SolFace& other) const override;
    bool OnSurface(const B3dPoint& p, double tol) const override;
    SolEdge* MakeIntersectionEdge(const SolFace& other, const B3dPoint& p, const B3dPoint& q, const B3dPoint& tangentP,
                                  const B3dPoint& tangentQ) const override;
    int IntersectLine(const B3dPoint& p, const B3dPoint& q, std::vector<double>& out) const override;
    void Reverse() override;
    void Transform(const B3dMatrix& m) override;
    int PointInLoop(const B3dPoint& p, const SolLoop* loop) const override;
    double SignedDistance(const B3dPoint& p) const override { return a * p.x + b * p.y + c * p.z + d; }
    B3dPoint Normal() const override { return {a, b, c}; }

    // Index of the dominant normal component, the coordinate the projection drops.
    int DominantAxis() const;
    // 2-D parameters of a point (the two coordinates other than the dominant one).
    void ToParameters(const B3dPoint& p, double& u, double& v) const;
    B3dPoint FromParameters(double u, double v) const;
    // The projection to parameters reverses orientation.
    bool ProjectionReverses() const;
};
