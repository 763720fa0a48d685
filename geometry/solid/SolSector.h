#pragma once
// The neighbourhood of a contact point on one surface: a wedge between two
// boundary directions, or the whole surface for a face sector.
#include <memory>
#include <vector>

#include "geometry/B3dPoint.h"
#include "geometry/solid/SolTopology.h"

class SolSmoothSector;

// One direction found by intersecting a sector of A with a sector of B.
struct SolSectorPair {
    SolSmoothSector* sa = nullptr;
    SolSmoothSector* sb = nullptr;
    int value = 0;  // 1/0 the two senses of a crossing, 2/3 coplanar with equal/opposite normals
    B3dPoint dir;
    B3dPoint curv;
    int classA = 0;  // 0 outside, 1 inside, 2 along t1, 3 along t2
    int classB = 0;
    int posB = 0;  // position in B's order
};

class SolSmoothSector {
public:
    SolHalfEdge* he = nullptr;  // outgoing half-edge of the contact vertex; null for a face sector
    SolFace* face = nullptr;
    B3dPoint t1, t2;  // boundary directions
    B3dPoint c1, c2;  // their curvature vectors
    SolSmoothSector* next = nullptr;
    SolSmoothSector* prev = nullptr;
    int seq = 0;
    B3dPoint n;  // unit normal into the material
    B3dPoint w;  // frame vector perpendicular to n

    bool IsFaceSector() const { return he == nullptr; }
    // Angle of x about n from the reference direction, in [0, 2 pi).
    double Angle(const B3dPoint& x) const;
    int SideFlags(const B3dPoint& d) const;
    int Classify(const B3dPoint& d, const B3dPoint& k) const;
    bool AngleBefore(const B3dPoint& d1, const B3dPoint& d2) const { return Angle(d1) < Angle(d2); }
    // Appends the directions in which this sector (of A) and sb (of B) meet.
    void Intersect(SolSmoothSector& sb, std::vector<SolSectorPair>& pairs);
};

// The sectors around one contact point on one solid, circular in ring order.
struct SolSectorRing {
    std::vector<std::unique_ptr<SolSmoothSector>> sectors;
    SolVertex* vertex = nullptr;
    SolFace* face = nullptr;
    B3dPoint pos;

    // One sector per outgoing half-edge of v; false when the vertex is not closed around.
    bool BuildAtVertex(SolVertex* v);
    void BuildOnFace(SolFace* f, const B3dPoint& p);
    std::size_t Size() const { return sectors.size(); }
};
