// Plane equations of loops and the geometric validity of a solid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/solid/SolGeometry.h"
#include "geometry/solid/SolPlane.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

SolPlaneEquation faceeq(const SolLoop* loop)
{
    // Each edge p to q adds twice its signed projected area to each component, so n ends as the
    // ring normal with a length of twice the enclosed area. The square (0,0), (1,0), (1,1), (0,1)
    // in z = 0 gives n = (0, 0, 2).
    B3dPoint n;
    B3dPoint sum;
    int m = 0;
    const SolHalfEdge* h = loop->first;
    do {
        const B3dPoint& p = h->vtx->pos;
        const B3dPoint& q = h->next->vtx->pos;
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
        sum = Add(sum, p);
        ++m;
        h = h->next;
    } while (h != loop->first);
    const double len = Length(n);
    if (len < SolTol::direction)
        return {};
    n = Scale(n, 1.0 / len);
    // The plane passes through the mean of the vertices, which spreads the error of a slightly
    // warped ring over its corners.
    return {n.x, n.y, n.z, -Dot(n, sum) / m};
}

int SolSolid::UpdatePlanes()
{
    for (SolFace* f = faces; f; f = f->next) {
        if (f->TypeId() != 1)
            continue;
        // A plane with several rings ends the run with -1; faces earlier in the list already carry
        // their new coefficients by then.
        if (f->LoopCount() > 1)
            return -1;
        auto* plane = static_cast<SolPlane*>(f);
        if (!f->loops || !f->loops->first)
            continue;
        const SolPlaneEquation eq = faceeq(f->loops);
        plane->a = eq.a;
        plane->b = eq.b;
        plane->c = eq.c;
        plane->d = eq.d;
    }
    return 0;
}

bool SolSolid::CheckGeometry() const
{
    for (const SolEdge* e = edges; e; e = e->next) {
        // Parameter 0 belongs to the vertex where he1 starts and parameter 1 to the one where he2
        // starts.
        if (!Same(e->PointAt(0.0), e->he1->vtx->pos, SolTol::coincide) ||
            !Same(e->PointAt(1.0), e->he2->vtx->pos, SolTol::coincide))
            return false;
        const int n = e->SampleCount(200);
        for (int i = 0; i < n; ++i) {
            // Samples run from 0 up to but not including 1; a SolLine has n = 1 and is sampled at
            // its start.
            const B3dPoint p = e->PointAt(double(i) / n);
            if (!e->he1->loop->face->OnSurface(p, SolTol::coincide) ||
                !e->he2->loop->face->OnSurface(p, SolTol::coincide))
                return false;
        }
    }
    std::vector<const SolVertex*> sorted;
    for (const SolVertex* v = vertices; v; v = v->next)
        sorted.push_back(v);
    // Sorting by x lets the inner loop stop once the x gap reaches the tolerance, instead of
    // comparing every pair of vertices.
    std::sort(sorted.begin(), sorted.end(), [](const SolVertex* p, const SolVertex* q) { return p->pos.x < q->pos.x; });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size() && sorted[j]->pos.x - sorted[i]->pos.x < SolTol::coincide; ++j)
            if (Same(sorted[i]->pos, sorted[j]->pos, SolTol::coincide))
                return false;
    // Area is signed by the ring direction, so its magnitude is tested.
    for (const SolFace* f = faces; f; f = f->next)
        if (std::fabs(f->Area()) < SolTol::direction)
            return false;
    return true;
}
