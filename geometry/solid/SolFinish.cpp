// Phase four of the set operations: the wanted face sets of both operands are
// collected and glued along the intersection loops.
#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolNullEdge.h"
#include "geometry/solid/SolRing.h"
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

// Zips two coincident rings of a face together. They are joined at a matching vertex, then s is
// paired with its predecessor, cut off as a two-sided face and merged into the neighbour. Two
// rings of 4 take three passes, and the last merge glues the fourth pair. On success the face
// itself has been deleted.
bool Loopglue(SolFace* face)
{
    SolLoop* l1 = face->loops;
    SolLoop* l2 = l1 ? l1->next : nullptr;
    if (!l2 || !l1->first || !l2->first)
        return false;
    SolHalfEdge* s = l1->first;
    SolHalfEdge* t = l2->first;
    while (SolVec::Distance(t->vtx->pos, s->vtx->pos) >= SolTol::coincide) {
        t = t->next;
        if (t == l2->first)
            return false;  // one full turn without a match
    }
    // Counted before JoinRings deletes the second loop; the sum stops the zipping when the rings
    // do not match up.
    const int turns = RingSize(l1) + RingSize(l2);
    JoinRings(s, t, new SolNullEdge);
    SolHalfEdge* x = s->prev;
    if (x->vtx == s->vtx)
        RemoveLoopEdge(x);
    else
        CollapseEdge(x, t->prev);
    for (int guard = 0; s->next != t; ++guard) {
        if (guard > turns)
            return false;
        SolHalfEdge* a = s->next;
        SplitFace(a, s->prev, -1, -1, new SolNullEdge, a->loop->face->Clone());
        if (a->vtx == s->prev->vtx)
            RemoveLoopEdge(s->next);
        else
            CollapseEdge(s->next, Mate(s->next));
        MergeFaces(Mate(s), s);
        s = a;
    }
    MergeFaces(Mate(s), s);
    return true;
}

namespace {

// Reverses each edge of the faces once.
void ReverseCurves(SolSolid& s)
{
    for (SolFace* f = s.faces; f; f = f->next)
        ForEachHalfEdge(f, [](SolHalfEdge* h) {
            // Both halves of an edge are visited, so only he1 triggers the reversal.
            if (h->edge && h->edge->he1 == h)
                h->edge->Reverse();
        });
}

}  // namespace

// Each null face gives up its second ring to a new face, so m pairs become 2m: with m = 2, pairs 0
// and 1 gain partners 2 and 3. Union uses the first half, intersection the second, and difference
// takes a from the first and b from the second. A false answer can leave the result partly built.
bool finish(SolSolid& result, SolSolid&, SolSolid&, int op, std::vector<SolFacePair>& nullFaces)
{
    const std::size_t m = nullFaces.size();
    for (std::size_t j = 0; j < m; ++j) {
        SolLoop* la = nullFaces[j].a->loops ? nullFaces[j].a->loops->next : nullptr;
        SolLoop* lb = nullFaces[j].b->loops ? nullFaces[j].b->loops->next : nullptr;
        if (!la || !lb)
            return false;
        nullFaces.push_back(
            {MakeFaceFromRing(la, SolSolid::NextFaceId()), MakeFaceFromRing(lb, SolSolid::NextFaceId())});
    }
    if (op == SolDifference) {
        SolSolid temporary;
        for (std::size_t j = 0; j < m; ++j) {
            MoveFaces(&result, nullFaces[j].a);
            MoveFaces(&temporary, nullFaces[m + j].b);
        }
        // The part of b kept in a difference is turned inside out before it joins the result.
        temporary.Revert();
        ReverseCurves(temporary);
        result.Absorb(temporary);
    } else {
        const std::size_t base = op == SolUnion ? 0 : m;
        for (std::size_t j = 0; j < m; ++j) {
            MoveFaces(&result, nullFaces[base + j].a);
            MoveFaces(&result, nullFaces[base + j].b);
        }
    }
    result.RebuildLists();
    for (std::size_t j = 0; j < m; ++j) {
        // The choice must match the faces moved above; Loopglue then consumes fa.
        SolFace* fa = op == SolIntersect ? nullFaces[m + j].a : nullFaces[j].a;
        SolFace* fb = op == SolUnion ? nullFaces[j].b : nullFaces[m + j].b;
        MergeFaceAsRing(fa, fb);
        if (!Loopglue(fa))
            return false;
    }
    return true;
}
