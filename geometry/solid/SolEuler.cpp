/*
 * Edits a solid's boundary by splicing circular rings of half-edges while keeping faces, loops,
 * edges and vertices in step. The splitting operators link the new edge, vertex or face into the
 * owning solid and place its half-edges with AddHalfEdge. CollapseEdge and SplitRing take
 * half-edges out with DeleteHalfEdge, then repair the loops' first and the vertices' he.
 * DeleteHalfEdge keeps the last member of a ring as a placeholder with a null edge, so a lone
 * vertex still has a loop. Pointers to removed elements held by a caller are dead afterwards.
 */
#include "geometry/solid/SolEuler.h"

#include <utility>
#include <vector>

#include "geometry/solid/SolLine.h"
#include "geometry/solid/SolNullEdge.h"
#include "geometry/solid/SolSolid.h"

namespace {

SolSolid* OwnerOf(const SolHalfEdge* h)
{
    return h->loop->face->solid;
}

void LinkEdge(SolSolid* s, SolEdge* e)
{
    SolLinkHead(s->edges, e);
    e->solid = s;
}

void LinkFace(SolSolid* s, SolFace* f)
{
    SolLinkHead(s->faces, f);
    f->solid = s;
}

// The vertex gets no half-edge here; the caller must set he once one starts at it.
SolVertex* NewVertex(SolSolid* s, int id, const B3dPoint& pos)
{
    auto* v = new SolVertex;
    v->id = id;
    v->pos = pos;
    SolLinkHead(s->vertices, v);
    v->solid = s;
    return v;
}

// An edge without an owning solid is in no list, so it is only freed.
void DeleteEdge(SolEdge* e)
{
    if (e->solid)
        SolUnlink(e->solid->edges, e);
    delete e;
}

void DeleteVertex(SolVertex* v)
{
    if (v->solid)
        SolUnlink(v->solid->vertices, v);
    delete v;
}

// The ring must be closed, or the walk never comes back to start.
void SetRingLoop(SolHalfEdge* start, SolLoop* l)
{
    SolHalfEdge* h = start;
    do {
        h->loop = l;
        h = h->next;
    } while (h != start);
}

}  // namespace

SolLoop* NewLoop(SolFace* f)
{
    auto* l = new SolLoop;
    l->face = f;
    SolLinkHead(f->loops, l);
    return l;
}

void UnlinkLoop(SolLoop* l)
{
    SolUnlink(l->face->loops, l);
    l->face = nullptr;
}

void MoveLoop(SolLoop* l, SolFace* to)
{
    UnlinkLoop(l);
    l->face = to;
    SolLinkHead(to->loops, l);
}

int RingSize(const SolLoop* l)
{
    if (!l->first)
        return 0;
    int n = 0;
    const SolHalfEdge* h = l->first;
    do {
        ++n;
        h = h->next;
    } while (h != l->first);
    return n;
}

// Sign 0 fills he1, any other value he2. A where with a null edge is a placeholder and is itself
// reused; otherwise a new half-edge goes in directly before where and takes over its loop. With a
// null where the caller has to set the loop.
SolHalfEdge* AddHalfEdge(SolEdge* e, SolVertex* v, SolHalfEdge* where, int sign)
{
    SolHalfEdge* he;
    if (!where) {
        he = new SolHalfEdge;
    } else if (!where->edge) {
        he = where;
    } else {
        he = new SolHalfEdge;
        he->loop = where->loop;
        he->next = where;
        he->prev = where->prev;
        where->prev->next = he;
        where->prev = he;
    }
    he->edge = e;
    he->vtx = v;
    if (sign)
        e->he2 = he;
    else
        e->he1 = he;
    return he;
}

// Answers what can serve as the loop's first: the predecessor in a longer ring, or h itself,
// stripped of its edge, when it was alone. Deleting a placeholder gives null.
SolHalfEdge* DeleteHalfEdge(SolHalfEdge* h)
{
    if (!h->edge) {
        delete h;
        return nullptr;
    }
    if (h->next == h) {
        h->edge = nullptr;
        return h;
    }
    SolHalfEdge* p = h->prev;
    p->next = h->next;
    h->next->prev = p;
    delete h;
    return p;
}

// The walk turns about the old vertex by Mate(h)->next, so h2 must be reachable from h1 that way.
// When h1 equals h2 no half-edge moves, and the new edge is a spur out to the new vertex and back.
SolEdge* SplitVertex(SolHalfEdge* h1, SolHalfEdge* h2, int id, const B3dPoint& position, SolEdge* e)
{
    SolSolid* s = OwnerOf(h1);
    // The line starts at the new vertex, where he1 will start, and must be built before the walk
    // changes h1->vtx.
    if (!e)
        e = new SolLine(position, h1->vtx->pos);
    LinkEdge(s, e);
    SolVertex* v = NewVertex(s, id, position);
    for (SolHalfEdge* h = h1; h != h2; h = Mate(h)->next)
        h->vtx = v;
    AddHalfEdge(e, h2->vtx, h1, 1);
    AddHalfEdge(e, v, h2, 0);
    v->he = h2->prev;
    h2->vtx->he = h2;
    return e;
}

SolEdge* SplitVertexNull(SolHalfEdge* h1, SolHalfEdge* h2, int id, const B3dPoint& d1, const B3dPoint& d2,
                         const B3dPoint& k1, const B3dPoint& k2)
{
    return SplitVertex(h1, h2, id, h1->vtx->pos, new SolNullEdge(d1, d2, k1, k2));
}

// k1 closes the run h1 .. h2.prev, and k2 takes the place of that run in the old ring. With h1
// equal to h2 the run is empty and the new face gets k1 alone.
SolFace* SplitFace(SolHalfEdge* h1, SolHalfEdge* h2, int faceId, int surfaceNo, SolEdge* e, SolFace* f)
{
    SolSolid* s = OwnerOf(h1);
    if (!f)
        f = h1->loop->face->Clone();
    f->id = faceId;
    f->surfaceNo = surfaceNo;
    LinkFace(s, f);
    SolLoop* l = NewLoop(f);
    if (!e)
        e = new SolLine(h1->vtx->pos, h2->vtx->pos);
    LinkEdge(s, e);
    for (SolHalfEdge* h = h1; h != h2; h = h->next)
        h->loop = l;
    SolHalfEdge* k1 = AddHalfEdge(e, h2->vtx, h1, 1);
    SolHalfEdge* k2 = AddHalfEdge(e, h1->vtx, h2, 0);
    k1->loop = l;
    // Both new half-edges still sit in one ring; exchanging their predecessors cuts it in two.
    k1->prev->next = k2;
    k2->prev->next = k1;
    std::swap(k1->prev, k2->prev);
    l->first = k1;
    h2->loop->first = k2;
    return f;
}

// The edge must be a closed curve at h->vtx. The whole ring goes to the new face together with p,
// and the old loop is left with q only.
SolFace* SplitOffRing(SolHalfEdge* h, int faceId, int surfaceNo, SolEdge* e, SolFace* f)
{
    SolSolid* s = OwnerOf(h);
    SolLoop* old = h->loop;
    if (!f)
        f = old->face->Clone();
    f->id = faceId;
    f->surfaceNo = surfaceNo;
    LinkFace(s, f);
    SolLoop* l = NewLoop(f);
    SetRingLoop(h, l);
    LinkEdge(s, e);
    SolHalfEdge* p = AddHalfEdge(e, h->vtx, h, 1);
    SolHalfEdge* q = AddHalfEdge(e, h->vtx, nullptr, 0);
    q->loop = old;
    l->first = p;
    old->first = q;
    return f;
}

// The rings must belong to different loops, because the second loop is deleted. The result runs
// through h1's ring, k1, h2's ring, k2 and back to h1.
void JoinRings(SolHalfEdge* h1, SolHalfEdge* h2, SolEdge* e)
{
    SolLoop* l1 = h1->loop;
    SolLoop* l2 = h2->loop;
    SetRingLoop(h2, l1);
    LinkEdge(OwnerOf(h1), e);
    SolHalfEdge* k1 = AddHalfEdge(e, h1->vtx, h1, 0);
    SolHalfEdge* k2 = AddHalfEdge(e, h2->vtx, h2, 1);
    k1->next = h2;
    k2->next = h1;
    h2->prev = k1;
    h1->prev = k2;
    UnlinkLoop(l2);
    delete l2;
}

// h1 and h2 are the halves of one edge in a ring h1, A, h2, B. Exchanging successors gives the
// rings h1, B and h2, A; then both halves are dropped, B stays in the old loop and A gets the new
// one. An empty part remains as a lone vertex.
void SplitRing(SolHalfEdge* h1, SolHalfEdge* h2)
{
    SolLoop* old = h1->loop;
    SolLoop* l = NewLoop(old->face);
    SolEdge* e = h1->edge;
    SolHalfEdge* x = h1->next;
    h1->next = h2->next;
    h2->next->prev = h1;
    h2->next = x;
    x->prev = h2;
    SetRingLoop(h2, l);
    old->first = DeleteHalfEdge(h1);
    l->first = DeleteHalfEdge(h2);
    // The end vertices may still name a removed half-edge, so each gets a surviving one, or null
    // at a placeholder.
    for (SolHalfEdge* k : {old->first, l->first}) {
        for (SolHalfEdge* m : {k, k->next})
            m->vtx->he = m->edge ? m : nullptr;
    }
    DeleteEdge(e);
}

void MergeFaces(SolHalfEdge* h1, SolHalfEdge* h2)
{
    SolLoop* l1 = h1->loop;
    SolLoop* l2 = h2->loop;
    SolFace* f1 = l1->face;
    SolFace* f2 = l2->face;
    SolEdge* e = h1->edge;
    while (f2->loops)
        MoveLoop(f2->loops, f1);
    SetRingLoop(h2, l1);
    SolHalfEdge* k1 = h1->next;
    SolHalfEdge* k2 = h2->next;
    // Exchanging predecessors turns the rings h1, A and h2, B into one ring h1, A, h2, B; removing
    // the two halves then leaves A, B.
    h1->prev->next = h2;
    h2->prev->next = h1;
    std::swap(h1->prev, h2->prev);
    SolVertex* v1 = h1->vtx;
    SolVertex* v2 = h2->vtx;
    // Compared now, because k1 and k2 may be replaced below and the half-edges are freed.
    const bool h2WasK1 = h2 == k1;
    const bool h1WasK2 = h1 == k2;
    // A one-half-edge ring loses its only member; its partner ring carries on.
    if (k1 == h1)
        k1 = k2;
    if (k2 == h2)
        k2 = k1;
    DeleteHalfEdge(h1);
    DeleteHalfEdge(h2);
    if (!h2WasK1) {
        v2->he = k1;
        if (!h1WasK2)
            v1->he = k2;
        l1->first = k1;
    } else if (h1WasK2) {
        DeleteVertex(v2);
        UnlinkLoop(l1);
        delete l1;
    } else {
        v1->he = k2;
        l1->first = k2;
    }
    if (l2 != l1) {
        UnlinkLoop(l2);
        delete l2;
    }
    if (f2 != f1) {
        SolUnlink(f2->solid->faces, f2);
        delete f2;
    }
    DeleteEdge(e);
}

// The vertex of h1 disappears and that of h2 stays. The walk over the half-edges starting at v1
// must come before any removal, since it relies on intact rings and mates.
void CollapseEdge(SolHalfEdge* h1, SolHalfEdge* h2)
{
    SolVertex* v1 = h1->vtx;
    SolVertex* v2 = h2->vtx;
    SolEdge* e = h1->edge;
    for (SolHalfEdge* h = h2->next; h != h1; h = Mate(h)->next)
        h->vtx = v2;
    SolHalfEdge* s1 = h1->next;
    SolHalfEdge* s2 = h2->next;
    const bool h1FollowsH2 = s2 == h1;
    SolLoop* l1 = h1->loop;
    SolLoop* l2 = h2->loop;
    // If both halves share a loop, the second assignment replaces the first, which may have named
    // h2.
    l1->first = DeleteHalfEdge(h1);
    l2->first = DeleteHalfEdge(h2);
    // When h1 follows h2, s2 is h1 and already freed, so the vertex takes s1.
    SolHalfEdge* out = h1FollowsH2 ? s1 : s2;
    v2->he = out->edge ? out : nullptr;
    DeleteEdge(e);
    DeleteVertex(v1);
}

// Does nothing unless both halves begin and end at the same vertex. No placeholder is left, so
// each ring needs a member that stays.
void RemoveLoopEdge(SolHalfEdge* h)
{
    SolHalfEdge* m = Mate(h);
    if (h->vtx != h->next->vtx || m->vtx != m->next->vtx)
        return;
    for (SolHalfEdge* k : {h, m}) {
        if (k->loop->first == k)
            k->loop->first = k->next;
        k->prev->next = k->next;
        k->next->prev = k->prev;
    }
    SolEdge* e = h->edge;
    delete m;
    DeleteEdge(e);
    delete h;
}

SolFace* MakeFaceFromRing(SolLoop* loop, int faceId)
{
    SolFace* old = loop->face;
    SolFace* f = old->Clone();
    f->surfaceNo = old->surfaceNo;
    f->id = faceId;
    LinkFace(old->solid, f);
    MoveLoop(loop, f);
    return f;
}

// The faces must differ, since the loop runs until f2 has no ring left.
void MergeFaceAsRing(SolFace* f1, SolFace* f2)
{
    while (f2->loops)
        MoveLoop(f2->loops, f1);
    SolUnlink(f2->solid->faces, f2);
    delete f2;
}

// The rings newFace had on entry are recorded first, so a ring moved here does not influence the
// test of the next one. One point stands for a whole ring: a point within its first edge that is
// not a null edge, or else its first vertex.
void MoveInnerRings(SolFace* oldFace, SolFace* newFace)
{
    std::vector<const SolLoop*> entry;
    for (SolLoop* l = newFace->loops; l; l = l->next)
        entry.push_back(l);
    for (SolLoop* l = oldFace->loops; l;) {
        SolLoop* following = l->next;
        B3dPoint p = l->first->vtx->pos;
        SolHalfEdge* h = l->first;
        do {
            if (h->edge && h->edge->TypeId() != 0) {
                p = HalfEdgePoint(h, 0.3953618843);
                break;
            }
            h = h->next;
        } while (h != l->first);
        if (newFace->ClassifyPoint(p, entry) == 1)
            MoveLoop(l, newFace);
        l = following;
    }
}

// The existing half-edges go to the second part and new ones are made for the first. In the edge
// list the first part ends up directly before the second, which the intersection pass relies on
// when it takes second->prev. The old edge is freed.
SolEdge* SplitEdge(SolEdge* edge, int id, double t)
{
    SolSolid* s = edge->solid;
    SolHalfEdge* h1 = edge->he1;
    SolHalfEdge* h2 = edge->he2;
    SolEdge* first = nullptr;
    SolEdge* second = nullptr;
    edge->Split(first, second, t);
    SolLinkAfter(edge, first);
    SolLinkAfter(first, second);
    first->solid = second->solid = s;
    SolVertex* v = NewVertex(s, id, edge->PointAt(t));
    AddHalfEdge(first, h1->vtx, h1, 0);
    // h2->next is read after the insertion above, so where h1 followed h2 this half-edge lands
    // between h2 and first->he1.
    AddHalfEdge(first, v, h2->next, 1);
    second->he1 = h1;
    second->he2 = h2;
    h1->edge = second;
    h2->edge = second;
    h1->vtx = v;
    v->he = h1;
    // The old start vertex may have named h1, which now starts at the split point.
    first->he1->vtx->he = first->he1;
    DeleteEdge(edge);
    return second;
}

SolEdge* SolFace::AddNullEdgeRing(const B3dPoint& p, const B3dPoint& d1, const B3dPoint& d2, const B3dPoint& k1,
                                  const B3dPoint& k2)
{
    SolLoop* l = NewLoop(this);
    auto* e = new SolNullEdge(d1, d2, k1, k2);
    LinkEdge(solid, e);
    SolVertex* v1 = NewVertex(solid, SolSolid::NextVertexId(), p);
    SolVertex* v2 = NewVertex(solid, SolSolid::NextVertexId(), p);
    auto* lone = new SolHalfEdge;
    lone->loop = l;
    // The first call reuses lone because it has no edge yet; the second finds one and inserts its
    // half-edge before it, giving a ring of two.
    SolHalfEdge* a = AddHalfEdge(e, v1, lone, 0);
    SolHalfEdge* b = AddHalfEdge(e, v2, lone, 1);
    v1->he = a;
    v2->he = b;
    l->first = a;
    return e;
}
