// Phase three of the set operations: the loose ends of the null edges are
// joined along the intersection and the null edges are cut away.
#include <algorithm>
#include <cmath>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolLine.h"
#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSector.h"
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

namespace {

// A half-edge of the first solid and its counterpart of the second, waiting for a partner to be
// joined to.
struct LooseEnd {
    SolHalfEdge* a;
    SolHalfEdge* b;
};

SolNullEdge* NullOf(const SolHalfEdge* h)
{
    return static_cast<SolNullEdge*>(h->edge);
}
SolFace* FaceOf(const SolHalfEdge* h)
{
    return h->loop->face;
}

// Ends can be joined only within one face and when one is the he1 side and the other the he2 side
// of its null edge.
bool Neighbours(const SolHalfEdge* x, const SolHalfEdge* y)
{
    if (FaceOf(x) != FaceOf(y))
        return false;
    const bool x1 = x->edge->he1 == x;
    const bool y1 = y->edge->he1 == y;
    return x1 != y1;
}

SolEdge* ReversedCopy(const SolEdge* e)
{
    SolEdge* c = e->Clone();
    c->Reverse();
    return c;
}

// An edge of face f running from p to q with the given end directions; reversed
// tells that it was found running from q to p.
const SolEdge* FindAlong(const SolFace* f, const B3dPoint& p, const B3dPoint& q, const B3dPoint& dp, const B3dPoint& dq,
                         bool& reversed)
{
    for (const SolLoop* l = f->loops; l; l = l->next) {
        const SolHalfEdge* h = l->first;
        do {
            const SolEdge* e = h->edge;
            if (e && e->TypeId() != 0) {
                const B3dPoint s = e->PointAt(0), t = e->PointAt(1);
                // The end tangent is negated so that both directions point from an end into the
                // edge, as dp and dq do.
                const B3dPoint ts = e->Tangent(0), te = Neg(e->Tangent(1));
                if (Same(s, p, SolTol::coincide) && Same(t, q, SolTol::coincide) &&
                    SameDirection(ts, dp, SolTol::direction) && SameDirection(te, dq, SolTol::direction)) {
                    reversed = false;
                    return e;
                }
                if (Same(s, q, SolTol::coincide) && Same(t, p, SolTol::coincide) &&
                    SameDirection(te, dp, SolTol::direction) && SameDirection(ts, dq, SolTol::direction)) {
                    reversed = true;
                    return e;
                }
            }
            h = h->next;
        } while (h != l->first);
    }
    return nullptr;
}

struct Connector {
    std::vector<SolNullEdgePair>& nullEdges;
    std::vector<SolFacePair>& nullFaces;
    std::vector<LooseEnd> loose;

    // The connecting edge from r's end to p's end when (r, s) waits for (p, q).
    SolEdge* EdgeFor(SolHalfEdge* r, SolHalfEdge* s, SolHalfEdge* p)
    {
        const B3dPoint dr = NullOf(r)->DirectionAt(r);
        const B3dPoint dp = NullOf(p)->DirectionAt(p);
        const B3dPoint& from = r->vtx->pos;
        const B3dPoint& to = p->vtx->pos;
        // Faces on the same surface have no single intersection curve, so the connection must
        // follow an edge present in both; without one the ends stay unjoined.
        if (FaceOf(r)->SameSurface(*FaceOf(s)) != 0) {
            bool revA = false, revB = false;
            const SolEdge* ea = FindAlong(FaceOf(r), from, to, dr, dp, revA);
            const SolEdge* eb = FindAlong(FaceOf(s), from, to, dr, dp, revB);
            if (!ea || !eb || !ea->SameCurve(*eb))
                return nullptr;
            return revA ? ReversedCopy(ea) : ea->Clone();
        }
        return FaceOf(r)->MakeIntersectionEdge(*FaceOf(s), from, to, dr, dp);
    }

    // Looks for a waiting pair that p and q can be joined to. On success that pair leaves the list
    // and the caller owns edge; otherwise p and q are queued and wait for a later call.
    bool canjoin(SolHalfEdge* p, SolHalfEdge* q, SolHalfEdge*& r, SolHalfEdge*& s, SolEdge*& edge)
    {
        for (std::size_t i = 0; i < loose.size(); ++i) {
            if (!Neighbours(loose[i].a, p) || !Neighbours(loose[i].b, q))
                continue;
            edge = EdgeFor(loose[i].a, loose[i].b, p);
            if (!edge)
                continue;
            r = loose[i].a;
            s = loose[i].b;
            loose.erase(loose.begin() + std::ptrdiff_t(i));
            return true;
        }
        loose.push_back({p, q});
        return false;
    }

    bool Waiting(const SolHalfEdge* a, const SolHalfEdge* b) const
    {
        return std::any_of(loose.begin(), loose.end(), [&](const LooseEnd& l) { return l.a == a && l.b == b; });
    }

    // Moves null-edge rings of at most two half-edges from the old face to the new one when they
    // touch a corner of its first loop and both directions of the null edge fall into that corner.
    static void MoveTouchingRings(SolFace* oldFace, SolFace* newFace)
    {
        if (!newFace->loops)
            return;
        for (SolLoop* l = oldFace->loops; l;) {
            // Saved first because MoveLoop takes l out of this list.
            SolLoop* following = l->next;
            SolHalfEdge* first = l->first;
            if (first && SolFace::RingSizeAtMost2(l) && first->edge && first->edge->TypeId() == 0) {
                SolHalfEdge* h = newFace->loops->first;
                SolHalfEdge* found = nullptr;
                do {
                    if (Distance(h->vtx->pos, first->vtx->pos) < SolTol::coincide) {
                        found = h;
                        break;
                    }
                    h = h->next;
                } while (h != newFace->loops->first);
                if (found && found->edge && found->prev->edge) {
                    // A temporary sector at the touched corner, bounded by the edges before and
                    // after it, tests the null edge's directions.
                    SolSmoothSector sector;
                    sector.he = found;
                    sector.face = newFace;
                    sector.t1 = HalfEdgeStartTangent(Mate(found->prev));
                    sector.t2 = HalfEdgeStartTangent(found);
                    sector.c1 = HalfEdgeStartCurvature(Mate(found->prev));
                    sector.c2 = HalfEdgeStartCurvature(found);
                    const B3dPoint n = newFace->NormalAt(found->vtx->pos);
                    sector.n = Scale(n, 1.0 / Length(n));
                    const auto* ne = static_cast<const SolNullEdge*>(first->edge);
                    if (sector.Classify(ne->dir1, ne->curv1) != 0 && sector.Classify(ne->dir2, ne->curv2) != 0)
                        MoveLoop(l, newFace);
                }
            }
            l = following;
        }
    }

    // Connects r to p in one solid and takes over edge. The usual case splits twice: first the
    // face along edge, then a null face between edge and its reversed copy, which leaves each part
    // with an edge of its own.
    void JoinLooseEnds(SolHalfEdge* r, SolHalfEdge* p, SolEdge* edge)
    {
        SolFace* f = FaceOf(r);
        SolLoop* l = r->loop;
        SolFace* newF = nullptr;
        // In separate loops of one face the first connection only joins the rings, so no new face
        // arises until the null face is split off.
        if (p->loop != l && FaceOf(p) == f) {
            JoinRings(r, p->next, edge);
            SplitFace(p, r->next, SolSolid::NextFaceId(), FaceOf(p)->surfaceNo, ReversedCopy(edge), new SolNullFace);
            return;
        }
        if (r->next == p && p->next == r) {
            newF = SplitOffRing(r, SolSolid::NextFaceId(), f->surfaceNo, edge, f->Clone());
            SplitOffRing(p, SolSolid::NextFaceId(), FaceOf(p)->surfaceNo, ReversedCopy(edge), new SolNullFace);
        } else {
            // If an adjoining edge already follows this curve, that edge serves as one copy and
            // only the null face is needed.
            const bool a = r->prev->edge && r->prev->edge->SameCurve(*edge);
            const bool b = r->next->edge && r->next->edge->SameCurve(*edge);
            if (a && b) {
                SolReport(SolJoinAlongBoth);
                // edge is owned here and no operator has taken it.
                delete edge;
                return;
            }
            if (a) {
                if (p == r->next)
                    SplitOffRing(p, SolSolid::NextFaceId(), FaceOf(p)->surfaceNo, edge, new SolNullFace);
                else
                    SplitFace(p, r->next, SolSolid::NextFaceId(), FaceOf(p)->surfaceNo, edge, new SolNullFace);
                // edge was made running from r to p but inserted starting at p, so its half-edges
                // are exchanged.
                std::swap(edge->he1, edge->he2);
                return;
            }
            if (b) {
                if (r == p->next)
                    SplitOffRing(r, SolSolid::NextFaceId(), f->surfaceNo, edge, new SolNullFace);
                else
                    SplitFace(r, p->next, SolSolid::NextFaceId(), f->surfaceNo, edge, new SolNullFace);
                return;
            }
            newF = SplitFace(r, p->next, SolSolid::NextFaceId(), f->surfaceNo, edge, f->Clone());
            // FaceOf(p) is asked again because the first split may have moved p to another face.
            SplitFace(p, r->next, SolSolid::NextFaceId(), FaceOf(p)->surfaceNo, ReversedCopy(edge), new SolNullFace);
        }
        MoveTouchingRings(f, newF);
        if (f->loops && f->loops->next)
            MoveInnerRings(f, newF);
    }

    // Removes one null edge; answers the face whose ring fell apart, or null.
    static SolFace* Cut(SolHalfEdge* h)
    {
        SolEdge* e = h->edge;
        // With both halves in one loop, removing the edge breaks the loop in two; otherwise the
        // edge separates two loops, whose faces are merged.
        if (e->he1->loop == e->he2->loop) {
            SolFace* f = FaceOf(h);
            SplitRing(e->he2, e->he1);
            return f;
        }
        MergeFaces(e->he1, e->he2);
        return nullptr;
    }

    void CutNullEdges(SolHalfEdge* p, SolHalfEdge* q)
    {
        // Entries for this null edge are emptied before it is removed, so Connect skips them
        // instead of following dead pointers.
        for (SolNullEdgePair& n : nullEdges)
            if (n.a && (n.a->he1 == p || n.a->he2 == p))
                n = SolNullEdgePair {};
        SolFace* fa = Cut(p);
        SolFace* fb = Cut(q);
        // A face pair is recorded only if a ring fell apart in both solids.
        if (fa && fb)
            nullFaces.push_back({fa, fb});
    }

    void Connect()
    {
        // Orders by x, then y, then z, treating differences below the tolerance as equal.
        auto less = [](const SolNullEdgePair& x, const SolNullEdgePair& y) {
            const B3dPoint& p = x.a->he1->vtx->pos;
            const B3dPoint& q = y.a->he1->vtx->pos;
            for (double d : {p.x - q.x, p.y - q.y, p.z - q.z})
                if (std::fabs(d) >= SolTol::direction)
                    return d < 0;
            return false;
        };
        // Insertion sort: the tolerant comparison is not a strict weak order.
        for (std::size_t i = 1; i < nullEdges.size(); ++i)
            for (std::size_t j = i; j > 0 && less(nullEdges[j], nullEdges[j - 1]); --j)
                std::swap(nullEdges[j], nullEdges[j - 1]);
        for (std::size_t i = 0; i < nullEdges.size(); ++i) {
            // Copied, because CutNullEdges can empty entries of the vector while the edges of this
            // pair are still needed further down.
            const SolNullEdgePair pair = nullEdges[i];
            if (!pair.a || !pair.b)
                continue;
            SolHalfEdge *h1a = nullptr, *h2b = nullptr, *h2a = nullptr, *h1b = nullptr;
            SolEdge* edge = nullptr;
            if (canjoin(pair.a->he1, pair.b->he2, h1a, h2b, edge)) {
                // Cloned before the first join, which takes over or deletes edge.
                SolEdge* copy = edge->Clone();
                JoinLooseEnds(h1a, pair.a->he1, edge);
                JoinLooseEnds(h2b, pair.b->he2, copy);
                // A null edge is cut only when its other end is no longer waiting, since a loose
                // end must keep its half-edge.
                if (!Waiting(Mate(h1a), Mate(h2b)))
                    CutNullEdges(h1a, h2b);
            }
            if (canjoin(pair.a->he2, pair.b->he1, h2a, h1b, edge)) {
                SolEdge* copy = edge->Clone();
                JoinLooseEnds(h2a, pair.a->he2, edge);
                JoinLooseEnds(h1b, pair.b->he1, copy);
                if (!Waiting(Mate(h2a), Mate(h1b)))
                    CutNullEdges(h2a, h1b);
            }
            // Both ends of this pair's own null edges are joined now, so they can go too.
            if (h1a && h2b && h2a && h1b)
                CutNullEdges(pair.a->he1, pair.b->he1);
        }
    }
};

}  // namespace

// Returns the number of ends left without a partner, so 0 means that every end was joined.
// nullEdges comes back sorted, with the entries of cut edges emptied.
int setopconnect(SolSolid&, SolSolid&, std::vector<SolNullEdgePair>& nullEdges, std::vector<SolFacePair>& nullFaces)
{
    nullFaces.clear();
    Connector c {nullEdges, nullFaces, {}};
    c.Connect();
    return int(c.loose.size());
}
