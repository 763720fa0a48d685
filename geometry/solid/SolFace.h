#pragma once
// A face of a solid: a surface bounded by loops of half-edges.
#include <vector>

#include "geometry/B3dMatrix.h"
#include "geometry/B3dPoint.h"
#include "geometry/solid/SolTopology.h"

class SolFace {
public:
    int surfaceNo = 0;  // caller's tag, inherited by faces split off
    int id = 0;
    int shell = -1;
    SolSolid* solid = nullptr;
    SolLoop* loops = nullptr;
    SolFace* next = nullptr;
    SolFace* prev = nullptr;
    SolFace* copy = nullptr;  // scratch link while copying

    virtual ~SolFace();  // deletes the loops with their rings
    virtual int TypeId() const = 0;  // 1 plane, 0 null face
    // A point inside the face; 0 on success, -1 when none was found.
    virtual int InteriorPoint(B3dPoint& out) const = 0;
    virtual double Area() const = 0;
    virtual double VolumeTerm(const B3dPoint& ref) const = 0;
    virtual B3dPoint FirstMomentTerm(const B3dPoint& ref) const = 0;
    // Inertia tensor share about ref for unit density: moments on the diagonal,
    // negated products of inertia off it.
    virtual void InertiaTerm(double out[3][3], const B3dPoint& ref) const = 0;
    virtual B3dPoint NormalAt(const B3dPoint& p) const = 0;
    virtual SolFace* Clone() const = 0;
    // 0 different, 1 same surface and orientation, 2 same surface, opposite orientation.
    virtual int SameSurface(const SolFace& other) const = 0;
    virtual bool OnSurface(const B3dPoint& p, double tol) const = 0;
    // New edge along the intersection of the two surfaces from p to q, or null.
    virtual SolEdge* MakeIntersectionEdge(const SolFace& other, const B3dPoint& p, const B3dPoint& q,
                                          const B3dPoint& tangentP, const B3dPoint& tangentQ) const = 0;
    // Parameters t of the points p + t (q - p) on the surface; answers 0.
    virtual int IntersectLine(const B3dPoint& p, const B3dPoint& q, std::vector<double>& out) const = 0;
    virtual void Reverse() = 0;
    virtual void Transform(const B3dMatrix& m) = 0;
    // 0 outside the loop, 1 inside, 2 on an edge, 3 on a vertex (fills SolHit).
    virtual int PointInLoop(const B3dPoint& p, const SolLoop* loop) const = 0;
    virtual double SignedDistance(const B3dPoint& p) const = 0;
    virtual B3dPoint Normal() const = 0;

    // 0 outside, 1 inside, 2 on an edge, 3 on a vertex, -1 undecidable.
    int ClassifyPoint(const B3dPoint& p) const;
    int ClassifyPoint(const B3dPoint& p, const std::vector<const SolLoop*>& loops) const;
    SolHalfEdge* FindVertexHalfEdge(int vertexId) const;
    // New ring of one null edge between two new vertices at p; answers the edge.
    SolEdge* AddNullEdgeRing(const B3dPoint& p, const B3dPoint& d1, const B3dPoint& d2, const B3dPoint& k1,
                             const B3dPoint& k2);
    int LoopCount() const;
    static bool RingSizeAtMost2(const SolLoop* l);

protected:
    SolFace() = default;
    SolFace(const SolFace&) = delete;
    SolFace& operator=(const SolFace&) = delete;
};

// Face without geometry, made by the set operations between two copies of an
// intersection loop.
class SolNullFace : public SolFace {
public:
    int TypeId() const override { return 0; }
    int InteriorPoint(B3dPoint&) const override { return -1; }
    double Area() const override { return 0.0; }
    double VolumeTerm(const B3dPoint&) const override { return 0.0; }
    B3dPoint FirstMomentTerm(const B3dPoint&) const override { return {}; }
    void InertiaTerm(double out[3][3], const B3dPoint&) const override;
    B3dPoint NormalAt(const B3dPoint&) const override { return {}; }
    SolFace* Clone() const override;
    int SameSurface(const SolFace&) const override { return -1; }
    bool OnSurface(const B3dPoint&, double) const override { return false; }
    SolEdge* MakeIntersectionEdge(const SolFace&, const B3dPoint&, const B3dPoint&, const B3dPoint&,
                                  const B3dPoint&) const override
    {
        return nullptr;
    }
    int IntersectLine(const B3dPoint&, const B3dPoint&, std::vector<double>& out) const override
    {
        out.clear();
        return 0;
    }
    void Reverse() override { }
    void Transform(const B3dMatrix&) override { }
    int PointInLoop(const B3dPoint&, const SolLoop*) const override { return 0; }
    double SignedDistance(const B3dPoint&) const override { return 0.0; }
    B3dPoint Normal() const override { return {}; }
};

// Hit record of the last loop hit test of the calling thread.
struct SolHitRecord {
    SolVertex* vertex = nullptr;
    SolEdge* edge = nullptr;
    double t = 0.0;
};
SolHitRecord& SolHit();
