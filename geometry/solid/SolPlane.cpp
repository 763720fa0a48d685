/*
 * Implements the planar face: projection to two coordinates, area, point location, and
 * intersection with lines and other planes. DominantAxis picks the coordinate to drop, and
 * ToParameters, FromParameters and ProjectionReverses all follow that choice, so they agree as
 * long as the coefficients stay unchanged. PointInLoop works in these parameters, while the other
 * tests use the signed distance or the normal directly. Distances and tolerances are true lengths
 * when (a, b, c) has unit length.
 */
#include "geometry/solid/SolPlane.h"

#include <cmath>
#include <numbers>

#include "geometry/solid/SolEdge.h"
#include "geometry/solid/SolLine.h"
#include "geometry/solid/SolRing.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

int SolPlane::DominantAxis() const
{
    const double fa = std::fabs(a), fb = std::fabs(b), fc = std::fabs(c);
    // Ties go to the later axis: (1, 1, 0) gives 1 and (1, 1, 1) gives 2. A zero normal gives 2 as
    // well.
    if (fa > fb)
        return fa > fc ? 0 : 2;
    return fb > fc ? 1 : 2;
}

void SolPlane::ToParameters(const B3dPoint& p, double& u, double& v) const
{
    switch (DominantAxis()) {
    case 0:
        u = p.y;
        v = p.z;
        break;
    case 1:
        u = p.x;
        v = p.z;
        break;
    default:
        u = p.x;
        v = p.y;
        break;
    }
}

B3dPoint SolPlane::FromParameters(double u, double v) const
{
    switch (DominantAxis()) {
    case 0:
        // Solves the plane equation for the dropped coordinate; dividing by the largest component
        // keeps the result well conditioned.
        return {-(b * u + c * v + d) / a, u, v};
    case 1:
        return {u, -(a * u + c * v + d) / b, v};
    default:
        return {u, v, -(a * u + b * v + d) / c};
    }
}

bool SolPlane::ProjectionReverses() const
{
    switch (DominantAxis()) {
    case 0:
        return a <= 0;
    case 1:
        // The pair (x, z) is left-handed seen along +y, hence the opposite sign from the other two
        // axes.
        return -b <= 0;
    default:
        return c <= 0;
    }
}

double SolPlane::Area() const
{
    B3dPoint sum;
    for (const SolLoop* l = loops; l; l = l->next) {
        if (!l->first)
            continue;
        // The fan sum of a closed ring does not depend on the apex, so each ring can use its own
        // first vertex. Rings running against the normal count as negative.
        const B3dPoint q = l->first->vtx->pos;
        ForEachPiece(l, 100,
                     [&](const B3dPoint& p, const B3dPoint& r) { sum = Add(sum, Cross(Sub(p, q), Sub(r, q))); });
    }
    return 0.5 * Dot(Normal(), sum);
}

int SolPlane::InteriorPoint(B3dPoint& out) const
{
    for (const SolLoop* l = loops; l; l = l->next) {
        const SolHalfEdge* h = l->first;
        if (!h)
            continue;
        do {
            // The first corner between two edges that are not null edges decides the result; if
            // its trials fail, no other corner is tried.
            if (h->edge && h->edge->TypeId() != 0 && h->prev->edge && h->prev->edge->TypeId() != 0) {
                const B3dPoint n = Normal();
                // Both tangents lead away from the corner, tin back along the previous edge and
                // tout along the next.
                const B3dPoint tin = HalfEdgeStartTangent(Mate(h->prev));
                const B3dPoint tout = HalfEdgeStartTangent(h);
                // The sign tells the corner type. With n = +z, tin = (0,1,0) and tout = (1,0,0)
                // give s = -1, a convex corner whose interior lies between them. A positive s is a
                // reflex corner, where the opposite direction is taken; near zero, Cross(n, tout)
                // points to the inner side of a straight run.
                const double s = Dot(n, Cross(tin, tout));
                B3dPoint dir;
                if (std::fabs(s) < SolTol::direction)
                    dir = Add(Scale(tout, 0.51827), Scale(Cross(n, tout), 0.48173));
                else if (s < 0)
                    dir = Add(Scale(tin, 0.48173), Scale(tout, 0.51827));
                else
                    dir = Neg(Add(Scale(tin, 0.48173), Scale(tout, 0.51827)));
                double step = 0.1;
                // The step halves from 0.1 to about 2e-7, so that narrow faces can still be hit.
                for (int trial = 0; trial < 20; ++trial, step *= 0.5) {
                    const B3dPoint p = Add(h->vtx->pos, Scale(dir, step));
                    if (ClassifyPoint(p) != 0) {
                        out = p;
                        return 0;
                    }
                }
                return -1;
            }
            h = h->next;
        } while (h != l->first);
    }
    return -1;
}

int SolPlane::SameSurface(const SolFace& other) const
{
    if (other.TypeId() != 1)
        return 0;
    const auto& o = static_cast<const SolPlane&>(other);
    if (!Small(Cross(Normal(), o.Normal()), SolTol::parallel))
        return 0;
    if (Dot(Normal(), o.Normal()) > 0)
        return std::fabs(o.d - d) < SolTol::coincide ? 1 : 0;
    // Opposed normals negate d for the same plane: (0,0,1,-5) and (0,0,-1,5) sum to 0 and give 2.
    return std::fabs(o.d + d) < SolTol::coincide ? 2 : 0;
}

bool SolPlane::OnSurface(const B3dPoint& p, double tol) const
{
    return std::fabs(SignedDistance(p)) < tol;
}

SolEdge* SolPlane::MakeIntersectionEdge(const SolFace& other, const B3dPoint& p, const B3dPoint& q,
                                        const B3dPoint& tangentP, const B3dPoint& tangentQ) const
{
    if (other.TypeId() != 1)
        return nullptr;
    if (Same(p, q, SolTol::coincide))
        return nullptr;
    const B3dPoint pq = Sub(q, p);
    // Each tangent must point from its own end towards the other end, otherwise the straight
    // segment is not the wanted branch. The caller owns the returned line.
    if (!Small(Cross(tangentP, pq), SolTol::direction) || Dot(tangentP, pq) < 0)
        return nullptr;
    if (!Small(Cross(tangentQ, Neg(pq)), SolTol::direction) || Dot(tangentQ, Neg(pq)) < 0)
        return nullptr;
    return new SolLine(p, q);
}

int SolPlane::IntersectLine(const B3dPoint& p, const B3dPoint& q, std::vector<double>& out) const
{
    out.clear();
    const double g = SignedDistance(p);
    const double h = SignedDistance(q);
    // The distance varies linearly from g at p to h at q: g = 2 and h = -1 give t = 2/3. A line
    // parallel to the plane leaves out empty, still with return value 0.
    if (std::fabs(g - h) >= SolTol::coincide)
        out.push_back(g / (g - h));
    return 0;
}

void SolPlane::Reverse()
{
    a = -a;
    b = -b;
    c = -c;
    d = -d;
}

void SolPlane::Transform(const B3dMatrix& m)
{
    const B3dPlane p = m.TransformPlane({a, b, c, d});
    a = p[0];
    b = p[1];
    c = p[2];
    d = p[3];
}

int SolPlane::PointInLoop(const B3dPoint& p, const SolLoop* loop) const
{
    const int hit = loop->HitTest(p);
    // Hits on the ring itself are settled first, because the angle sum below is undefined there.
    if (hit == 2 || hit == 3)
        return hit;
    double pu = 0, pv = 0;
    ToParameters(p, pu, pv);
    double winding = 0.0;
    double area = 0.0;
    ForEachPiece(loop, 100, [&](const B3dPoint& from, const B3dPoint& to) {
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
        ToParameters(from, u1, v1);
        ToParameters(to, u2, v2);
        u1 -= pu, v1 -= pv, u2 -= pu, v2 -= pv;
        const double cross = u1 * v2 - v1 * u2;
        // Sums the signed angle each piece subtends at p; after division by two pi an enclosing
        // ring gives +1 or -1, otherwise about 0.
        winding += std::atan2(cross, u1 * u2 + v1 * v2);
        area += cross;
    });
    winding /= 2.0 * std::numbers::pi;
    if (ProjectionReverses()) {
        winding = -winding;
        area = -area;
    }
    // A ring that runs clockwise about the normal is a hole, so a point it encloses is outside the
    // material.
    if (winding < -0.5)
        return 0;
    if (winding > 0.5)
        return 1;
    // The ring does not enclose p, so its own direction decides: outside a hole counts as inside
    // (1), outside an outer ring as outside (0).
    return area <= SolTol::direction ? 1 : 0;
}
