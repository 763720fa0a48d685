#pragma once
// Walks over the rings of a face.
#include "geometry/solid/SolEdge.h"
#include "geometry/solid/SolFace.h"

// fn(h) for every half-edge of every loop; fn may relink h itself.
template <class F> void ForEachHalfEdge(const SolFace* f, F&& fn)
{
    for (SolLoop* l = f->loops; l; l = l->next) {
        SolHalfEdge* h = l->first;
        if (!h)
            continue;
        do {
            SolHalfEdge* following = h->next;
            fn(h);
            h = following;
        } while (h != l->first);
    }
}

// fn(loop, from, to) for every straight sample piece of every half-edge of one loop.
template <class F> void ForEachPiece(const SolLoop* l, int maximum, F&& fn)
{
    const SolHalfEdge* h = l->first;
    if (!h)
        return;
    do {
        if (h->edge) {
            const int n = h->edge->SampleCount(maximum);
            for (int i = 0; i < n; ++i)
                fn(HalfEdgePoint(h, double(i) / n), HalfEdgePoint(h, double(i + 1) / n));
        }
        h = h->next;
    } while (h != l->first);
}
