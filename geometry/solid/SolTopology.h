#pragma once
// Topological records of the half-edge boundary representation.
#include "geometry/B3dPoint.h"

class SolSolid;
class SolFace;
class SolEdge;
struct SolHalfEdge;
struct SolLoop;

struct SolVertex {
    int id = -1;
    SolHalfEdge* he = nullptr;  // one half-edge starting here
    B3dPoint pos;
    SolVertex* next = nullptr;
    SolVertex* prev = nullptr;
    SolSolid* solid = nullptr;
    SolVertex* copy = nullptr;  // scratch link while copying
};

struct SolHalfEdge {
    SolEdge* edge = nullptr;  // null for the lone half-edge of a one-vertex ring
    SolVertex* vtx = nullptr;
    SolLoop* loop = nullptr;
    SolHalfEdge* next = this;
    SolHalfEdge* prev = this;
};

struct SolLoop {
    // 3 on a vertex of the ring, 2 on an edge of it, 0 otherwise; fills SolHit.
    int HitTest(const B3dPoint& p) const;

    SolHalfEdge* first = nullptr;
    SolFace* face = nullptr;
    SolLoop* next = nullptr;
    SolLoop* prev = nullptr;
};

// Flags of a shell record.
inline constexpr int SolShellDiscarded = 1;
inline constexpr int SolShellTakenOver = 2;
inline constexpr int SolShellTouched = 4;

struct SolShell {
    int number = 0;
    SolFace* first = nullptr;
    int flags = 0;
    int parent = -2;  // -1 root, -2 tree not built

    // Does shell j contain shell i: 1 yes, 0 no, -1 undecidable, 2 no usable face.
    static int Contains(const SolShell& j, const SolShell& i);
};

// Intrusive doubly linked lists with head insertion.
template <class T> void SolLinkHead(T*& head, T* x)
{
    x->prev = nullptr;
    x->next = head;
    if (head)
        head->prev = x;
    head = x;
}

template <class T> void SolLinkAfter(T* after, T* x)
{
    x->prev = after;
    x->next = after->next;
    if (after->next)
        after->next->prev = x;
    after->next = x;
}

template <class T> void SolUnlink(T*& head, T* x)
{
    if (x->prev)
        x->prev->next = x->next;
    else if (head == x)
        head = x->next;
    if (x->next)
        x->next->prev = x->prev;
    x->next = x->prev = nullptr;
}
