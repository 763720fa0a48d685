/*
 * Exchanges the ends of a null edge and evaluates an edge's curve from the start of either
 * half-edge; for he2 the parameter is mirrored and the tangent negated.
 */
#include <utility>

#include "geometry/solid/SolNullEdge.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

void SolNullEdge::Swap()
{
    // The directions and curvatures belong to the half-edges, so all three pairs must change
    // together.
    std::swap(he1, he2);
    std::swap(dir1, dir2);
    std::swap(curv1, curv2);
}

B3dPoint HalfEdgePoint(const SolHalfEdge* h, double s)
{
    return h->edge->PointAt(h == h->edge->he1 ? s : 1.0 - s);
}

B3dPoint HalfEdgeStartTangent(const SolHalfEdge* h)
{
    return h == h->edge->he1 ? h->edge->Tangent(0.0) : Neg(h->edge->Tangent(1.0));
}

B3dPoint HalfEdgeStartCurvature(const SolHalfEdge* h)
{
    const bool first = h == h->edge->he1;
    const B3dPoint d1 = first ? h->edge->Tangent(0.0) : Neg(h->edge->Tangent(1.0));
    const B3dPoint d2 = h->edge->SecondDerivative(first ? 0.0 : 1.0);
    const double l2 = Dot(d1, d1);
    if (l2 == 0.0)
        return {};
    // Removes the part of d2 along d1, leaving the curvature vector whatever the curve's speed.
    return Sub(Scale(d2, 1.0 / l2), Scale(d1, Dot(d1, d2) / (l2 * l2)));
}
