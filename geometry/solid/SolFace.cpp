/*
 * Locates points relative to a face and its loops, and holds the small queries on rings.
 * ClassifyPoint first requires the point to be on the surface, then asks PointInLoop about one
 * ring after another until one settles the answer. HitTest reports the vertex or edge it met
 * through the per-thread record SolHit, which the next hit overwrites, so callers must read or
 * copy it at once.
 */
#include "geometry/solid/SolFace.h"

#include "geometry/solid/SolEdge.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

SolHitRecord& SolHit()
{
    thread_local SolHitRecord hit;
    return hit;
}

// Vertices are tried before edges, so a point near a shared end gives 3 and not 2. A miss leaves
// the old record in place.
int SolLoop::HitTest(const B3dPoint& p) const
{
    const SolHalfEdge* h = first;
    do {
        if (SolVec::Distance(h->vtx->pos, p) < SolTol::coincide) {
            SolHit() = SolHitRecord {h->vtx, nullptr, 0.0};
            return 3;
        }
        h = h->next;
    } while (h != first);
    do {
        double t = 0.0;
        if (h->edge && h->edge->ParameterOf(p, t)) {
            SolHit() = SolHitRecord {nullptr, h->edge, t};
            return 2;
        }
        h = h->next;
    } while (h != first);
    return 0;
}

int SolFace::ClassifyPoint(const B3dPoint& p) const
{
    std::vector<const SolLoop*> all;
    for (const SolLoop* l = loops; l; l = l->next)
        all.push_back(l);
    return ClassifyPoint(p, all);
}

// The first ring that answers other than 1 decides. With no ring to object, a point on the surface
// counts as inside.
int SolFace::ClassifyPoint(const B3dPoint& p, const std::vector<const SolLoop*>& rings) const
{
    if (!OnSurface(p, SolTol::coincide))
        return 0;
    for (const SolLoop* l : rings) {
        if (!l->first)
            continue;
        const SolEdge* e = l->first->edge;
        // A lone vertex or a ring of null edges bounds no area and has no say.
        if (RingSizeAtMost2(l) && (!e || e->TypeId() == 0))
            continue;
        const int c = PointInLoop(p, l);
        if (c == 0)
            return 0;
        if (c == 2 || c == 3 || c == -1)
            return c;
    }
    return 1;
}

bool SolFace::RingSizeAtMost2(const SolLoop* l)
{
    return l->first->next == l->first || l->first->next->next == l->first;
}

SolHalfEdge* SolFace::FindVertexHalfEdge(int vertexId) const
{
    for (SolLoop* l = loops; l; l = l->next) {
        SolHalfEdge* h = l->first;
        if (!h)
            continue;
        do {
            if (h->vtx->id == vertexId)
                return h;
            h = h->next;
        } while (h != l->first);
    }
    return nullptr;
}

int SolFace::LoopCount() const
{
    int n = 0;
    for (const SolLoop* l = loops; l; l = l->next)
        ++n;
    return n;
}

void SolNullFace::InertiaTerm(double out[3][3], const B3dPoint&) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = 0.0;
}

// Ring and list links are not copied; the caller has to link the clone.
SolFace* SolNullFace::Clone() const
{
    auto* f = new SolNullFace;
    f->surfaceNo = surfaceNo;
    f->id = id;
    f->shell = shell;
    return f;
}
