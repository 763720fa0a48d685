// Phase one of the set operations: edges of each solid are split where they
// cross the faces of the other, and every touching point becomes a contact.
#include <cmath>
#include <memory>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolLine.h"
#include "geometry/solid/SolSetop.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

namespace {

// Collects the contacts of one operand's edges with the other's faces. Side 0 means the edges
// belong to the first solid; side 1 swaps the roles, so va and fa stay with the first solid.
struct Generator {
    std::vector<SolContact>& contacts;

    // A vertex is met again through each edge that ends there, so a repeated pairing is dropped.
    void Add(const SolContact& c)
    {
        for (const SolContact& o : contacts) {
            if (c.va && c.vb && o.va == c.va && o.vb == c.vb)
                return;
            if (c.va && c.fb && o.va == c.va && o.fb == c.fb)
                return;
            if (c.fa && c.vb && o.fa == c.fa && o.vb == c.vb)
                return;
        }
        contacts.push_back(c);
    }

    // Vertex v of the solid on side touching vertex w of the other solid.
    void AddVertexPair(SolVertex* v, SolVertex* w, int side)
    {
        if (side == 0)
            Add({v, w, nullptr, nullptr, v->pos});
        else
            Add({w, v, nullptr, nullptr, v->pos});
    }

    void AddVertexOnFace(SolVertex* v, SolFace* f, int side)
    {
        if (side == 0)
            Add({v, nullptr, nullptr, f, v->pos});
        else
            Add({nullptr, v, f, nullptr, v->pos});
    }

    // The vertex that a point classified as 2 or 3 in a face hit, splitting the edge hit.
    static SolVertex* HitVertex(int c)
    {
        // Only valid right after a classification, whose record says what was hit. A hit inside an
        // edge splits it, and the new vertex is where the second part starts.
        const SolHitRecord hit = SolHit();
        if (c == 3)
            return hit.vertex;
        return SplitEdge(hit.edge, SolSolid::NextVertexId(), hit.t)->he1->vtx;
    }

    void ClassifyVertexOnFace(SolVertex* v, SolFace* f, int side)
    {
        const int c = f->ClassifyPoint(v->pos);
        if (c == 1)
            AddVertexOnFace(v, f, side);
        else if (c == 2 || c == 3)
            AddVertexPair(v, HitVertex(c), side);
    }

    // Runs one edge past the remaining faces and answers the edge to treat next. Each split hands
    // the first part to a recursive call and carries on with the second, so both parts meet the
    // faces still to come.
    SolEdge* IntersectEdgeWithFaces(SolEdge* e, SolFaceIterator& it, int side)
    {
        for (; it.Current(); it.Advance()) {
            SolFace* f = it.Current();
            if (e->TypeId() != 1 || f->TypeId() != 1)
                break;
            SolVertex* w1 = e->he1->vtx;
            SolVertex* w2 = e->he2->vtx;
            const double d1 = f->SignedDistance(w1->pos);
            const double d2 = f->SignedDistance(w2->pos);
            // Distances within the tolerance count as 0, so an end touching the plane is handled
            // as a vertex and never splits the edge.
            const int s1 = d1 > SolTol::coincide ? 1 : d1 < -SolTol::coincide ? -1 : 0;
            const int s2 = d2 > SolTol::coincide ? 1 : d2 < -SolTol::coincide ? -1 : 0;
            if (s1 == 0)
                ClassifyVertexOnFace(w1, f, side);
            if (s1 != 0 && s2 != 0 && s1 != s2) {
                // With d1 = 3 and d2 = -1 the crossing lies at t = 3 / 4 = 0.75.
                const double t = d1 / (d1 - d2);
                const B3dPoint x = e->PointAt(t);
                const int c = f->ClassifyPoint(x);
                if (c == 0 || c == -1)
                    continue;
                // HitVertex reads the shared record, so it is kept across the split and put back.
                const SolHitRecord hit = SolHit();
                SolEdge* second = SplitEdge(e, SolSolid::NextVertexId(), t);
                SolVertex* nv = second->he1->vtx;
                if (c == 1) {
                    AddVertexOnFace(nv, f, side);
                } else {
                    SolHit() = hit;
                    AddVertexPair(nv, HitVertex(c), side);
                }
                // The clone is advanced past f, which is already dealt with, while the iterator
                // itself stays for the second part.
                std::unique_ptr<SolFaceIterator> rest(it.Clone());
                rest->Advance();
                IntersectEdgeWithFaces(second->prev, *rest, side);
                // SplitEdge freed the old edge, so e must move on before the next turn.
                e = second;
            } else if (s2 == 0) {
                // An edge lying in the plane has both ends classified, the first above and the
                // second here.
                ClassifyVertexOnFace(w2, f, side);
            }
        }
        return e->next;
    }

    void EdgePass(SolSolid& own, const SolSolid& other, int side)
    {
        for (SolEdge* e = own.edges; e;) {
            std::unique_ptr<SolFaceIterator> it(other.FaceIterator(e));
            e = IntersectEdgeWithFaces(e, *it, side);
        }
    }
};

}  // namespace

// Earlier contacts are discarded. The second pass runs over the edges of b as the first pass left
// them, including those split at edge hits; Add drops pairs found from both sides.
void setopgenerate(SolSolid& a, SolSolid& b, std::vector<SolContact>& contacts)
{
    contacts.clear();
    Generator g {contacts};
    // Only planes and lines exist, so the edge passes find every contact.
    g.EdgePass(a, b, 0);
    g.EdgePass(b, a, 1);
}
