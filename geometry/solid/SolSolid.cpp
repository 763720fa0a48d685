/*
 * Manages the storage of a solid: copying, clearing, renumbering, moving items between solids,
 * reversing, checking and sorting faces into shells. A solid owns linked lists of faces, edges and
 * vertices; a face owns its loops and their half-edges, which point across to the edges and
 * vertices. An item's solid pointer must name the solid whose list holds it. MoveFaces moves faces
 * alone and leaves their edges and vertices to a later RebuildLists, while Absorb moves the three
 * lists together. LabelShells derives the shell table from the way faces meet across their edges.
 */
#include "geometry/solid/SolSolid.h"

#include <algorithm>
#include <utility>

#include "geometry/solid/SolEuler.h"
#include "geometry/solid/SolRing.h"

namespace {

// Id counters of the modeller; one set per thread so that calculations on
// different threads do not disturb each other.
thread_local int vertexCounter = 0;
thread_local int faceCounter = 0;

}  // namespace

SolSolid::SolSolid(const SolSolid& other)
{
    Assign(other);
}

SolSolid& SolSolid::operator=(const SolSolid& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

SolSolid::~SolSolid()
{
    Clear();
}

// The arguments are not used: the iterator starts at the head of the face list. The caller owns
// it.
SolFaceIterator* SolSolid::FaceIterator(const B3dPoint&, const B3dPoint&) const
{
    return new SolStandardFaceIt(faces);
}

SolFaceIterator* SolSolid::FaceIterator(const SolEdge*) const
{
    return new SolStandardFaceIt(faces);
}

SolFace::~SolFace()
{
    while (loops) {
        SolLoop* l = loops;
        loops = l->next;
        if (SolHalfEdge* h = l->first) {
            // Cutting the ring open gives a null-terminated chain. In a ring of one, prev is the
            // half-edge itself, so the loop ends after it.
            h->prev->next = nullptr;
            while (h) {
                SolHalfEdge* following = h->next;
                delete h;
                h = following;
            }
        }
        delete l;
    }
}

void SolSolid::Clear()
{
    while (faces) {
        SolFace* f = faces;
        faces = f->next;
        delete f;
    }
    while (edges) {
        SolEdge* e = edges;
        edges = e->next;
        delete e;
    }
    while (vertices) {
        SolVertex* v = vertices;
        vertices = v->next;
        delete v;
    }
    shells.clear();
}

// Copies vertices, then edges, then faces, because later items find their partners through the
// copy links set earlier. Those links are written into other's items despite the const, so two
// threads must not copy one solid at once. Head insertion reverses the list order.
void SolSolid::Assign(const SolSolid& other)
{
    if (&other == this)
        return;
    Clear();
    for (SolVertex* v = other.vertices; v; v = v->next) {
        auto* c = new SolVertex;
        c->id = v->id;
        c->pos = v->pos;
        c->solid = this;
        SolLinkHead(vertices, c);
        v->copy = c;
    }
    for (SolEdge* e = other.edges; e; e = e->next) {
        SolEdge* c = e->Clone();
        c->solid = this;
        SolLinkHead(edges, c);
        e->copy = c;
    }
    for (SolFace* f = other.faces; f; f = f->next) {
        SolFace* c = f->Clone();
        c->surfaceNo = f->surfaceNo;
        c->id = f->id;
        c->shell = f->shell;
        c->solid = this;
        SolLinkHead(faces, c);
        f->copy = c;
        for (SolLoop* l = f->loops; l; l = l->next) {
            SolLoop* cl = NewLoop(c);
            SolHalfEdge* last = nullptr;
            SolHalfEdge* h = l->first;
            if (!h)
                continue;
            do {
                auto* ch = new SolHalfEdge;
                ch->loop = cl;
                ch->vtx = h->vtx->copy;
                // Any half-edge starting at the vertex will do; the last one copied stays.
                ch->vtx->he = ch;
                if (h->edge) {
                    ch->edge = h->edge->copy;
                    if (h->edge->he1 == h)
                        ch->edge->he1 = ch;
                    else
                        ch->edge->he2 = ch;
                }
                // Inserts ch between last and the first half-edge, so the ring is closed after
                // each step.
                if (last) {
                    ch->prev = last;
                    ch->next = last->next;
                    last->next->prev = ch;
                    last->next = ch;
                } else {
                    cl->first = ch;
                }
                last = ch;
                h = h->next;
            } while (h != l->first);
        }
    }
    for (const SolShell& s : other.shells) {
        SolShell c = s;
        // The record still points at the source's face and is redirected to its copy.
        if (c.first)
            c.first = c.first->copy;
        shells.push_back(c);
    }
}

// target must be another solid, as it is emptied before the copying starts.
SolSolid* SolSolid::CopyInto(SolSolid* target) const
{
    target->Clear();
    target->Assign(*this);
    return target;
}

SolFace* SolSolid::FindFace(int id) const
{
    for (SolFace* f = faces; f; f = f->next)
        if (f->id == id)
            return f;
    return nullptr;
}

int SolSolid::CurrentVertexId()
{
    return vertexCounter;
}
int SolSolid::NextVertexId()
{
    return ++vertexCounter;
}
int SolSolid::CurrentFaceId()
{
    return faceCounter;
}
int SolSolid::NextFaceId()
{
    return ++faceCounter;
}

// Sets the counters to this solid's highest ids, even if that lowers them; an empty solid gives 0.
void SolSolid::SyncIdCounters() const
{
    int vmax = 0;
    for (SolVertex* v = vertices; v; v = v->next)
        vmax = std::max(vmax, v->id);
    int fmax = 0;
    for (SolFace* f = faces; f; f = f->next)
        fmax = std::max(fmax, f->id);
    vertexCounter = vmax;
    faceCounter = fmax;
}

void SolSolid::ShiftIds()
{
    // The bases are fixed first because the counters move during the loops. With a counter of 8,
    // ids 1 and 5 become 9 and 13 and the counter ends at 13.
    const int vbase = vertexCounter;
    const int fbase = faceCounter;
    for (SolVertex* v = vertices; v; v = v->next) {
        v->id += vbase;
        vertexCounter = std::max(vertexCounter, v->id);
    }
    for (SolFace* f = faces; f; f = f->next) {
        f->id += fbase;
        faceCounter = std::max(faceCounter, f->id);
    }
}

void SolSolid::RebuildLists()
{
    // Items of the old lists count as unlisted; what the faces reach is taken
    // from whichever list holds it, so nothing is linked twice.
    for (SolEdge* e = edges; e; e = e->next)
        e->solid = nullptr;
    for (SolVertex* v = vertices; v; v = v->next)
        v->solid = nullptr;
    edges = nullptr;
    vertices = nullptr;
    for (SolFace* f = faces; f; f = f->next) {
        ForEachHalfEdge(f, [this](SolHalfEdge* h) {
            // An edge is taken when its he1 comes by and a vertex when its he does, so items
            // shared by several faces are linked once.
            if (h->edge && h->edge->he1 == h) {
                SolEdge* e = h->edge;
                // An owner still set means that the item sits in a list and must leave it first;
                // otherwise its old links are simply overwritten.
                if (e->solid)
                    SolUnlink(e->solid->edges, e);
                SolLinkHead(edges, e);
                e->solid = this;
            }
            SolVertex* v = h->vtx;
            if (!h->edge || v->he == h) {
                if (v->solid)
                    SolUnlink(v->solid->vertices, v);
                SolLinkHead(vertices, v);
                v->solid = this;
            }
        });
    }
}

// The shell table is not moved, and ids stay as they are.
void SolSolid::Absorb(SolSolid& other)
{
    while (other.faces) {
        SolFace* f = other.faces;
        SolUnlink(other.faces, f);
        SolLinkHead(faces, f);
        f->solid = this;
    }
    while (other.edges) {
        SolEdge* e = other.edges;
        SolUnlink(other.edges, e);
        SolLinkHead(edges, e);
        e->solid = this;
    }
    while (other.vertices) {
        SolVertex* v = other.vertices;
        SolUnlink(other.vertices, v);
        SolLinkHead(vertices, v);
        v->solid = this;
    }
}

namespace {

// A half-edge starts at its former end once the direction is turned. In a triangle A, B, C the
// half-edge from A to B now starts at B and is followed by the one from A to C.
void RevertLoop(SolLoop* l)
{
    std::vector<SolHalfEdge*> ring;
    SolHalfEdge* h = l->first;
    do {
        ring.push_back(h);
        h = h->next;
    } while (h != l->first);
    // The ends are collected before any change, since they are read through next and vtx.
    std::vector<SolVertex*> ends(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ends[i] = ring[i]->next->vtx;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        std::swap(ring[i]->next, ring[i]->prev);
        ring[i]->vtx = ends[i];
    }
    // The half-edge a vertex names may now start elsewhere, so he is set anew.
    for (SolHalfEdge* k : ring)
        k->vtx->he = k;
}

bool InShell(const SolFace* f, int shell)
{
    return shell < 0 || f->shell == shell;
}

}  // namespace

void SolSolid::Revert(int shell)
{
    for (SolFace* f = faces; f; f = f->next) {
        if (!InShell(f, shell))
            continue;
        f->Reverse();
        for (SolLoop* l = f->loops; l; l = l->next)
            if (l->first)
                RevertLoop(l);
    }
    for (SolEdge* e = edges; e; e = e->next)
        if (shell < 0 || (e->he1 && e->he1->loop && InShell(e->he1->loop->face, shell)))
            e->Reverse();
}

// Checks that owner, edge, loop and vertex pointers agree in both directions, which the walks and
// relinking elsewhere rely on. An empty solid passes.
bool SolSolid::CheckStructure() const
{
    for (const SolEdge* e = edges; e; e = e->next) {
        if (e->solid != this || e->TypeId() == 0 || !e->he1 || !e->he2)
            return false;
        if (e->he1->edge != e || e->he2->edge != e)
            return false;
        for (const SolHalfEdge* h : {e->he1, e->he2})
            if (!h->loop || !h->loop->face || h->loop->face->solid != this)
                return false;
    }
    for (const SolVertex* v = vertices; v; v = v->next)
        if (v->solid != this || !v->he || v->he->vtx != v)
            return false;
    for (const SolFace* f = faces; f; f = f->next) {
        if (f->solid != this || f->TypeId() == 0)
            return false;
        for (const SolLoop* l = f->loops; l; l = l->next) {
            if (l->face != f || !l->first)
                return false;
            const SolHalfEdge* h = l->first;
            do {
                // A consistent back link at every step also proves the walk closes.
                if (h->loop != l || h->next->prev != h || !h->vtx || h->vtx->solid != this)
                    return false;
                if (h->edge && (h->edge->solid != this || (h->edge->he1 != h && h->edge->he2 != h)))
                    return false;
                h = h->next;
            } while (h != l->first);
        }
    }
    return true;
}

bool SolSolid::IsPlanar() const
{
    for (const SolFace* f = faces; f; f = f->next)
        if (f->TypeId() != 1)
            return false;
    for (const SolEdge* e = edges; e; e = e->next)
        if (e->TypeId() != 1)
            return false;
    return true;
}

namespace {

// Spreads across edges to neighbouring faces. The number is set before the walk, so a face reached
// again is no longer -1 and the recursion ends.
void LabelFrom(SolFace* f, int n)
{
    f->shell = n;
    ForEachHalfEdge(f, [n](SolHalfEdge* h) {
        if (!h->edge)
            return;
        SolFace* other = Mate(h)->loop->face;
        if (other->shell == -1)
            LabelFrom(other, n);
    });
}

}  // namespace

// Numbers follow table positions: two separate blocks give shells 0 and 1. The labels are reset
// first because LabelFrom enters only faces marked -1.
void SolSolid::LabelShells()
{
    shells.clear();
    for (SolFace* f = faces; f; f = f->next)
        f->shell = -1;
    int n = 0;
    for (SolFace* f = faces; f; f = f->next) {
        if (f->shell != -1)
            continue;
        LabelFrom(f, n);
        shells.push_back(SolShell {n, f, 0, -2});
        ++n;
    }
}

// The owner is changed before the neighbours are visited, which ends the recursion. The shell
// number in the face stays as it was.
void MoveFaces(SolSolid* target, SolFace* face)
{
    SolUnlink(face->solid->faces, face);
    SolLinkHead(target->faces, face);
    face->solid = target;
    ForEachHalfEdge(face, [target](SolHalfEdge* h) {
        if (!h->edge)
            return;
        SolFace* other = Mate(h)->loop->face;
        if (other->solid != target)
            MoveFaces(target, other);
    });
}
