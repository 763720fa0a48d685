// Phase two of the set operations: the neighbourhood of every contact is
// analysed by sectors and null edges are inserted along the intersection.
#include <algorithm>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSector.h"
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

namespace {

using Pairs = std::vector<SolSectorPair>;

SolSmoothSector* Prev(SolSmoothSector* s)
{
    return s->IsFaceSector() ? s : s->prev;
}

// Looks up the record that a neighbouring sector pair holds for the same boundary direction. A
// miss is reported, and the callers then drop the record they were deciding.
const SolSectorPair* Find(const Pairs& old, SolSmoothSector* a, SolSmoothSector* b, int ca, int cb)
{
    for (const SolSectorPair& p : old)
        if (p.sa == a && p.sb == b && p.classA == ca && p.classB == cb)
            return &p;
    SolReport(SolMissingNeighbour);
    return nullptr;
}

// Direction, curvature and classes stay those of the source record; only the sectors and the value
// are replaced.
void Emit(Pairs& out, SolSmoothSector* a, SolSmoothSector* b, int value, const SolSectorPair& from)
{
    SolSectorPair p = from;
    p.sa = a;
    p.sb = b;
    p.value = value;
    out.push_back(p);
}

// Values 2 and 3 are the coplanar cases; the boundary rules below emit only 0 and 1.
bool Coplanar(int v)
{
    return v == 2 || v == 3;
}

// Record with classes (2, 1): the direction runs along the first boundary of A's sector.
void AlongA(Pairs& out, const Pairs& old, const SolSectorPair& r, bool unite)
{
    // The sector before r.sa has this boundary as its end, class 3, so its record holds the value
    // on the other side of the direction.
    const SolSectorPair* n = Find(old, Prev(r.sa), r.sb, 3, 1);
    if (!n)
        return;
    // m is the value at the previous sector, o the one at this sector. Equal values 0 or 1 keep
    // one record; a coplanar value on one side is settled by the operation: m = 1, o = 2 emits
    // value 1 for pa unless uniting. Combinations not listed, such as 1 with 0 or two coplanar
    // values, emit nothing.
    const int m = n->value, o = r.value;
    SolSmoothSector* pa = Prev(r.sa);
    if (m == 1 && o == 1)
        Emit(out, pa, r.sb, 1, *n);
    else if (m == 1 && o == 2) {
        if (!unite)
            Emit(out, pa, r.sb, 1, *n);
    } else if (m == 1 && o == 3) {
        if (unite)
            Emit(out, pa, r.sb, 1, *n);
    } else if (m == 0 && o == 0)
        Emit(out, r.sa, r.sb, 0, r);
    else if (m == 0 && o == 2) {
        if (unite)
            Emit(out, pa, r.sb, 0, *n);
    } else if (m == 0 && o == 3) {
        if (!unite)
            Emit(out, pa, r.sb, 0, *n);
    } else if (m == 2 && o == 1) {
        if (unite)
            Emit(out, r.sa, r.sb, 1, r);
    } else if (m == 2 && o == 0) {
        if (!unite)
            Emit(out, r.sa, r.sb, 0, r);
    } else if (m == 3 && o == 1) {
        if (!unite)
            Emit(out, r.sa, r.sb, 1, r);
    } else if (m == 3 && o == 0) {
        if (unite)
            Emit(out, r.sa, r.sb, 0, r);
    }
}

// Record with classes (1, 2): the direction runs along the first boundary of B's sector.
void AlongB(Pairs& out, const Pairs& old, const SolSectorPair& r, bool unite)
{
    const SolSectorPair* n = Find(old, r.sa, Prev(r.sb), 1, 3);
    if (!n)
        return;
    // Same scheme with the solids exchanged, but here 2 and 3 are treated alike: m = 0, o = 3
    // emits value 0 for pb only when uniting.
    const int m = n->value, o = r.value;
    SolSmoothSector* pb = Prev(r.sb);
    if (m == 0 && o == 0)
        Emit(out, r.sa, pb, 0, *n);
    else if (m == 0 && Coplanar(o)) {
        if (unite)
            Emit(out, r.sa, pb, 0, *n);
    } else if (m == 1 && o == 1)
        Emit(out, r.sa, r.sb, 1, r);
    else if (m == 1 && Coplanar(o)) {
        if (!unite)
            Emit(out, r.sa, pb, 1, *n);
    } else if (Coplanar(m) && o == 0) {
        if (!unite)
            Emit(out, r.sa, r.sb, 0, r);
    } else if (Coplanar(m) && o == 1) {
        if (unite)
            Emit(out, r.sa, r.sb, 1, r);
    }
}

// Record with classes (2, 2): along the first boundaries of both sectors.
void AlongBoth(Pairs& out, const Pairs& old, const SolSectorPair& r, bool unite)
{
    SolSmoothSector* pa = Prev(r.sa);
    SolSmoothSector* pb = Prev(r.sb);
    // Four sector pairs meet along this direction: r and the three found here. Each lookup runs
    // only if the one before succeeded, so a non-null n23 means that all three exist.
    const SolSectorPair* n33 = Find(old, pa, pb, 3, 3);
    const SolSectorPair* n32 = n33 ? Find(old, pa, r.sb, 3, 2) : nullptr;
    const SolSectorPair* n23 = n32 ? Find(old, r.sa, pb, 2, 3) : nullptr;
    if (!n23)
        return;
    const int w33 = n33->value, w32 = n32->value, w23 = n23->value, o = r.value;
    // The sign of z tells which way B's two faces bend at their shared boundary; dividing by both
    // normal lengths keeps the tolerance test independent of them.
    const double z =
        SolVec::Dot(r.sb->t1, SolVec::Cross(pb->n, r.sb->n)) / (SolVec::Length(r.sb->n) * SolVec::Length(pb->n));
    // a condenses r.sa against both B sectors, b does so for pa. Codes 0 and 1 are sides, 4 stands
    // for coplanar with pb and 5 for coplanar with r.sb. The bend decides whether side 0 or side 1
    // takes precedence when the two values differ.
    int a = 0, b = 0;
    if (z > SolTol::coincide) {
        a = (w23 == 1 || o == 1) ? 1 : Coplanar(w23) ? 4 : Coplanar(o) ? 5 : 0;
        b = (w33 == 0 || w32 == 0) ? 0 : Coplanar(w33) ? 4 : Coplanar(w32) ? 5 : 1;
    } else if (z < -SolTol::coincide) {
        a = (w23 == 0 || o == 0) ? 0 : Coplanar(w23) ? 4 : Coplanar(o) ? 5 : 1;
        b = (w33 == 1 || w32 == 1) ? 1 : Coplanar(w33) ? 4 : Coplanar(w32) ? 5 : 0;
    } else {
        // With B flat here, a coplanar sector lies along both B sectors, so the normals choose
        // between 4 and 5.
        a = (w23 == 1 || o == 1) ? 1 : (w23 == 0 || o == 0) ? 0 : SolVec::Dot(r.sb->n, r.sa->n) > 0 ? 5 : 4;
        b = (w33 == 0 || w32 == 0) ? 0 : (w33 == 1 || w32 == 1) ? 1 : SolVec::Dot(pb->n, pa->n) > 0 ? 4 : 5;
    }
    // With z above the tolerance, w23 = 0, o = 2 and w33 = 0 give a = 5 and b = 0, so case 5 emits
    // value 0 for pa and pb when uniting. Codes 1, 10, 44, 45, 54 and 55 have no case and emit
    // nothing.
    switch (a + 10 * b) {
    case 0:
        Emit(out, r.sa, pb, 0, *n23);
        break;
    case 4:
        if (!unite)
            Emit(out, pa, r.sb, 0, *n32);
        break;
    case 5:
        if (unite)
            Emit(out, pa, pb, 0, *n33);
        break;
    case 11:
        Emit(out, pa, r.sb, 1, *n32);
        break;
    case 14:
        if (unite)
            Emit(out, pa, r.sb, 1, *n32);
        break;
    case 15:
        if (!unite)
            Emit(out, pa, pb, 1, *n33);
        break;
    case 40:
        if (!unite)
            Emit(out, r.sa, r.sb, 0, r);
        break;
    case 41:
        if (unite)
            Emit(out, r.sa, r.sb, 1, r);
        break;
    case 50:
        if (unite)
            Emit(out, r.sa, pb, 0, *n23);
        break;
    case 51:
        if (!unite)
            Emit(out, r.sa, pb, 1, *n23);
        break;
    default:
        break;
    }
}

// Records with class 3 start no decision of their own and serve only as neighbours, so a direction
// on a shared boundary, recorded by both adjoining sectors, is decided once. Any operation other
// than union follows the same set of rules.
void Reclassify(Pairs& pairs, int op)
{
    const bool unite = op == SolUnion;
    Pairs out;
    for (const SolSectorPair& r : pairs) {
        if (r.classA == 1 && r.classB == 1)
            Emit(out, r.sa, r.sb, r.value, r);
        else if (r.classA == 2 && r.classB == 1)
            AlongA(out, pairs, r, unite);
        else if (r.classA == 1 && r.classB == 2)
            AlongB(out, pairs, r, unite);
        else if (r.classA == 2 && r.classB == 2)
            AlongBoth(out, pairs, r, unite);
    }
    // The lookups need the untouched input records, so the results replace them only now.
    pairs.swap(out);
}

void RetargetSectors(SolSectorRing& ring, SolHalfEdge* from, SolHalfEdge* to)
{
    for (auto& s : ring.sectors)
        if (s->he == from)
            s->he = to;
}

// The null edge runs d2 at its he1 end (the new vertex) and d1 at its he2 end.
SolNullEdge* NewFaceRing(SolSectorRing& ring, const B3dPoint& d1, const B3dPoint& d2, const B3dPoint& k1,
                         const B3dPoint& k2, bool swap)
{
    auto* e = static_cast<SolNullEdge*>(ring.face->AddNullEdgeRing(ring.pos, d2, d1, k2, k1));
    if (swap)
        e->Swap();
    return e;
}

// Splits the vertex between h1 and h2 with a null edge. Without both half-edges there is no vertex
// to split, and the null edge becomes a ring of its own in the face.
SolNullEdge* separ1(SolHalfEdge* h1, SolHalfEdge* h2, const B3dPoint& d1, const B3dPoint& d2, const B3dPoint& k1,
                    const B3dPoint& k2, bool swap, SolSectorRing& ring, SolHalfEdge*& pending)
{
    if (!h1 || !h2)
        return NewFaceRing(ring, d1, d2, k1, k2, swap);
    auto* e = static_cast<SolNullEdge*>(SplitVertexNull(h1, h2, SolSolid::NextVertexId(), d2, d1, k2, k1));
    // Sectors, and pending, that named h1 must move to the half-edge the split put before it, or
    // later pairs would split at the wrong one.
    SolHalfEdge* pred = h1->prev;
    RetargetSectors(ring, h1, pred);
    if (pending == h1)
        pending = pred;
    if (swap)
        e->Swap();
    return e;
}

// Both records share half-edge h, so the null edge hangs there as a strut whose two halves precede
// h; shift moves the sectors to the first of them.
SolNullEdge* separ2(SolHalfEdge* h, const B3dPoint& d1, const B3dPoint& d2, const B3dPoint& k1, const B3dPoint& k2,
                    bool swap, bool shift, SolSectorRing& ring)
{
    if (!h)
        return NewFaceRing(ring, d1, d2, k1, k2, swap);
    auto* e = static_cast<SolNullEdge*>(SplitVertexNull(h, h, SolSolid::NextVertexId(), d2, d1, k2, k1));
    if (swap)
        e->Swap();
    if (shift)
        RetargetSectors(ring, h, h->prev->prev);
    return e;
}

void InsertNullEdges(std::vector<SolNullEdgePair>& out, SolSectorRing& ringA, SolSectorRing& ringB, Pairs& r)
{
    const int n = int(r.size());
    if (n < 2)
        return;
    // Ranks the records around B first and then sorts them around A, so that posB shows how B's
    // order runs against A's.
    std::stable_sort(r.begin(), r.end(), [](const SolSectorPair& p, const SolSectorPair& q) {
        if (p.sb->seq != q.sb->seq)
            return p.sb->seq < q.sb->seq;
        return p.sb->AngleBefore(p.dir, q.dir);
    });
    for (int i = 0; i < n; ++i)
        r[i].posB = i;
    std::stable_sort(r.begin(), r.end(), [](const SolSectorPair& p, const SolSectorPair& q) {
        if (p.sa->seq != q.sa->seq)
            return p.sa->seq < q.sa->seq;
        return p.sa->AngleBefore(p.dir, q.dir);
    });
    // True when B's order runs against A's: ranks 3 and 2 of four give 3 == 3. With two records it
    // holds either way.
    const bool forward = r[0].posB == (r[1].posB + 1) % n;
    // previous and pending stay null unless the first pass meets one half-edge on B and two on A;
    // that branch also sets spare, so a carried state finds it filled.
    SolHalfEdge* pending = nullptr;
    SolHalfEdge* previous = nullptr;
    SolHalfEdge* spare = nullptr;
    bool carried = false;
    for (int d = 0; d < n - 1; d += 2) {
        const SolSectorPair& r0 = r[d];
        const SolSectorPair& r1 = r[d + 1];
        SolHalfEdge* hA0 = r0.sa->he;
        SolHalfEdge* hA1 = r1.sa->he;
        const bool swapA = r0.value != 0;
        const SolSectorPair* first = forward ? &r1 : &r0;
        const SolSectorPair* second = forward ? &r0 : &r1;
        // With both records on one B half-edge, their order comes from adjoining sectors or from
        // the angle within the sector, not from forward.
        if (r0.sb->he == r1.sb->he) {
            const bool many = ringB.Size() > 1;
            if (many && r0.sb->next == r1.sb)
                first = &r0, second = &r1;
            else if (many && r1.sb->next == r0.sb)
                first = &r1, second = &r0;
            else if (r0.sb->AngleBefore(r0.dir, r1.dir))
                first = &r0, second = &r1;
            else
                first = &r1, second = &r0;
        }
        const bool flagB = first->value == 1;
        SolHalfEdge* hBf = first->sb->he;
        SolHalfEdge* hBs = second->sb->he;
        SolHalfEdge* D = hBf;
        // A carry detected in this pass takes effect from the next pass on.
        const bool wasCarried = carried;
        if (wasCarried) {
            if (forward && previous == hBf) {
                D = spare;
                RetargetSectors(ringB, previous, spare);
                if (hBs == previous)
                    hBs = D;
            } else if (!forward && previous == hBs) {
                hBs = spare;
                RetargetSectors(ringB, previous, spare);
                if (hBf == previous)
                    D = spare;
            }
        }
        if (previous && !wasCarried) {
            if (forward && D != previous->next) {
                pending = previous->next;
                carried = true;
            } else if (!forward && previous != hBs) {
                carried = true;
            }
        }
        SolNullEdge* nullA = nullptr;
        SolNullEdge* nullB = nullptr;
        auto insertA1 = [&](SolHalfEdge* x0, SolHalfEdge* x1) {
            return separ1(x0, x1, r0.dir, r1.dir, r0.curv, r1.curv, swapA, ringA, pending);
        };
        auto insertB1 = [&](SolHalfEdge* x0, SolHalfEdge* x1) {
            return separ1(x0, x1, first->dir, second->dir, first->curv, second->curv, !flagB, ringB, pending);
        };
        if (hA0 != hA1 && hBs != D) {
            nullA = insertA1(hA0, hA1);
            nullB = insertB1(D, hBs);
            D = pending;
        } else if (hBs == D && hA0 != hA1) {
            nullA = insertA1(hA0, hA1);
            nullB = separ2(D, first->dir, second->dir, first->curv, second->curv, !flagB, forward, ringB);
            if (d > 0 || !D) {
                D = pending;
            } else {
                if (forward) {
                    pending = D->prev;
                    spare = D->next->next;
                } else {
                    pending = D;
                    spare = D->prev->prev;
                }
                D = pending;
            }
        } else if (hBs == D) {
            nullA = insertA1(hA0, hA0);
            nullB = insertB1(D, D);
            D = pending;
        } else {
            nullA = separ2(hA0, r0.dir, r1.dir, r0.curv, r1.curv, swapA, false, ringA);
            nullB = insertB1(D, hBs);
            D = pending;
        }
        // The partners must be stored together, since setopconnect joins the ends of a and b in
        // step.
        out.push_back({nullA, nullB});
        previous = D;
    }
}

bool BuildRing(SolSectorRing& ring, SolVertex* v, SolFace* f, const B3dPoint& pos)
{
    if (v)
        return ring.BuildAtVertex(v);
    ring.BuildOnFace(f, pos);
    return true;
}

}  // namespace

void setopclassify(int op, const std::vector<SolContact>& contacts, std::vector<SolNullEdgePair>& nullEdges)
{
    nullEdges.clear();
    for (const SolContact& c : contacts) {
        if (!c.va && !c.vb)
            continue;  // face against face: no sectors
        // The records in pairs point to sectors of these rings, so both rings must live until the
        // null edges are inserted.
        SolSectorRing ringA, ringB;
        if (!BuildRing(ringA, c.va, c.fa, c.pos) || !BuildRing(ringB, c.vb, c.fb, c.pos))
            continue;
        Pairs pairs;
        for (auto& sa : ringA.sectors)
            for (auto& sb : ringB.sectors)
                sa->Intersect(*sb, pairs);
        Reclassify(pairs, op);
        InsertNullEdges(nullEdges, ringA, ringB, pairs);
    }
}
