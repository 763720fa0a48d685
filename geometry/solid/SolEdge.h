#pragma once
// An edge of a solid: two half-edges and a curve from he1's start to he2's start.
#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "geometry/solid/SolTopology.h"

class SolEdge {
public:
    SolHalfEdge* he1 = nullptr;
    SolHalfEdge* he2 = nullptr;
    SolEdge* next = nullptr;
    SolEdge* prev = nullptr;
    SolSolid* solid = nullptr;
    SolEdge* copy = nullptr;  // scratch link while copying

    virtual ~SolEdge() = default;
    virtual int TypeId() const = 0;  // 1 line, 0 null edge
    // The point lies on the curve; t receives its parameter.
    virtual bool ParameterOf(const B3dPoint& p, double& t) const = 0;
    // Two new curves: start to point(t) and point(t) to end.
    virtual void Split(SolEdge*& first, SolEdge*& second, double t) const = 0;
    virtual B3dPoint Tangent(double t) const = 0;
    virtual B3dPoint SecondDerivative(double t) const = 0;
    virtual B3dPoint PointAt(double t) const = 0;
    virtual SolEdge* Clone() const = 0;  // same curve, no links
    virtual int SampleCount(int maximum) const = 0;
    virtual void Reverse() = 0;
    virtual void Transform(const B3dMatrix& m) = 0;
    virtual bool SameCurve(const SolEdge& other) const = 0;

protected:
    SolEdge() = default;
    SolEdge(const SolEdge&) = default;
    SolEdge& operator=(const SolEdge&) = default;
};

inline SolHalfEdge* Mate(const SolHalfEdge* h)
{
    return h->edge->he1 == h ? h->edge->he2 : h->edge->he1;
}

// Half-edge geometry: the curve seen from the half-edge's start.
B3dPoint HalfEdgePoint(const SolHalfEdge* h, double s);
B3dPoint HalfEdgeStartTangent(const SolHalfEdge* h);
B3dPoint HalfEdgeStartCurvature(const SolHalfEdge* h);
