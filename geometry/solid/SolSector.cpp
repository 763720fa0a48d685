/*
 * Builds the ring of face sectors around a point and finds the directions that two sectors share.
 * A ring comes either from the half-edges around a vertex or from one face that contains the
 * point. Intersect derives candidate directions from the two normals or the sector bounds, and
 * Classify tests each one against both sectors. Classify relies on SideFlags for the tangent and
 * falls back on curvature when the direction runs along a bound.
 */
#include "geometry/solid/SolSector.h"

#include <cmath>
#include <numbers>

#include "geometry/solid/SolEdge.h"
#include "geometry/solid/SolFace.h"
#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

namespace {

void Link(SolSectorRing& ring, std::unique_ptr<SolSmoothSector> s)
{
    s->seq = int(ring.sectors.size());
    ring.sectors.push_back(std::move(s));
    const std::size_t n = ring.sectors.size();
    // The whole circle is relinked after each append; a lone sector becomes its own neighbour.
    // Adding n before subtracting 1 avoids unsigned wraparound at i = 0.
    for (std::size_t i = 0; i < n; ++i) {
        ring.sectors[i]->next = ring.sectors[(i + 1) % n].get();
        ring.sectors[i]->prev = ring.sectors[(i + n - 1) % n].get();
    }
}

void SetNormal(SolSmoothSector& s, const B3dPoint& p)
{
    const B3dPoint n = s.face->NormalAt(p);
    const double len = Length(n);
    // A zero normal is kept as it is with a zero w, which avoids a division by zero.
    s.n = len > 0 ? Scale(n, 1.0 / len) : n;
    s.w = len > 0 ? B3dPerpendicular(s.n) : B3dPoint {};
}

// Three-way comparison of a and b within tol.
int Compare(double a, double b, double tol)
{
    if (std::fabs(a - b) < tol)
        return 0;
    return a > b ? 1 : -1;
}

}  // namespace

bool SolSectorRing::BuildAtVertex(SolVertex* v)
{
    vertex = v;
    pos = v->pos;
    SolHalfEdge* start = v->he;
    if (!start || !start->edge)
        return false;
    SolHalfEdge* h = start;
    int guard = 0;
    do {
        // The guard ends a walk that does not come back to the start. Sectors linked before a
        // failure stay in the ring.
        if (!h->edge || !h->prev->edge || ++guard > 10000)
            return false;
        auto s = std::make_unique<SolSmoothSector>();
        s->he = h;
        s->face = h->loop->face;
        // The mate of the previous half-edge starts at this vertex, so both tangents and
        // curvatures describe curves leaving it.
        s->t1 = HalfEdgeStartTangent(Mate(h->prev));
        s->t2 = HalfEdgeStartTangent(h);
        s->c1 = HalfEdgeStartCurvature(Mate(h->prev));
        s->c2 = HalfEdgeStartCurvature(h);
        SetNormal(*s, pos);
        Link(*this, std::move(s));
        // Crossing to the mate and taking its next half-edge leads to the following sector around
        // the same vertex.
        h = Mate(h)->next;
    } while (h != start);
    return true;
}

void SolSectorRing::BuildOnFace(SolFace* f, const B3dPoint& p)
{
    face = f;
    pos = p;
    auto s = std::make_unique<SolSmoothSector>();
    s->face = f;
    SetNormal(*s, p);
    Link(*this, std::move(s));
}

double SolSmoothSector::Angle(const B3dPoint& x) const
{
    const B3dPoint& r = IsFaceSector() ? w : t1;
    // Measures the clockwise turn about n from the reference to x. With n = +z and r = (1,0,0), x
    // = (0,-1,0) gives pi / 2 and x = (0,1,0) gives 3 pi / 2.
    double a = std::atan2(Dot(n, Cross(x, r)) / Length(n), Dot(r, x));
    // Slightly negative angles stay near zero, so rounding does not turn a direction along r into
    // a full turn.
    if (a < -SolTol::parallel)
        a += 2 * std::numbers::pi;
    return a;
}

int SolSmoothSector::SideFlags(const B3dPoint& d) const
{
    if (IsFaceSector())
        return 1;
    auto along = [&](const B3dPoint& t) {
        // Scaling by both lengths makes the parallel test independent of vector size; the dot
        // product rejects the opposite direction.
        return Small(Cross(t, d), Length(t) * Length(d) * SolTol::parallel) && Dot(t, d) > 0;
    };
    int flags = 0;
    if (along(t1))
        flags |= 2;
    if (along(t2))
        flags |= 4;
    if (flags)
        return flags;
    // 1 means strictly between the bounds and 0 outside; bits 2 and 4 mark the bounds t1 and t2,
    // and both may be set.
    return Angle(d) < Angle(t2) ? 1 : 0;
}

int SolSmoothSector::Classify(const B3dPoint& d, const B3dPoint& k) const
{
    const int flags = SideFlags(d);
    if (flags == 0 || flags == 1)
        return flags;
    // With so large a curvature no comparison is made and the direction counts as lying on the
    // bound.
    if (Length(k) > 1e100)
        return (flags & 2) ? 2 : 3;
    if (flags & 2) {
        // u points out of the sector at t1, so a curve bending further along u than the bound does
        // is outside. Equal curvature means it follows the bound and gives 2.
        const B3dPoint u = Cross(n, t1);
        const int c = Compare(Dot(c1, u), Dot(k, u), Length(u) * SolTol::curvature);
        if (c == 0)
            return 2;
        if (c < 0)
            return 0;
    }
    if (!(flags & 4))
        return 1;
    // At t2 the outward side is the other one, hence the reversed order of the cross product.
    const B3dPoint u = Cross(t2, n);
    const int c = Compare(Dot(c2, u), Dot(k, u), Length(u) * SolTol::curvature);
    if (c == 0)
        return 3;
    return c < 0 ? 0 : 1;
}

void SolSmoothSector::Intersect(SolSmoothSector& sb, std::vector<SolSectorPair>& pairs)
{
    // Keeps a record when the direction lies in both sectors; answers its class in this sector.
    auto record = [&](int value, const B3dPoint& d, const B3dPoint& k) {
        SolSectorPair p {this, &sb, value, d, k, Classify(d, k), sb.Classify(d, k), 0};
        if (p.classA == 0 || p.classB == 0)
            return 0;
        pairs.push_back(p);
        return p.classA;
    };
    const B3dPoint x = Cross(n, sb.n);
    // Non-parallel normals give one common line, tried in both directions with values 1 and 0.
    if (!Small(x, SolTol::parallel)) {
        // Planes cross along a straight line: no curvature.
        record(1, x, {});
        record(0, Neg(x), {});
        return;
    }
    if (face->SameSurface(*sb.face) == 0) {
        // Parallel planes apart: the surfaces do not separate to second order.
        SolReport(Dot(n, sb.n) < 0 ? SolOppositeParallel : SolNoSeparation);
        return;
    }
    // Coincident surfaces have no single crossing line, so the sector bounds serve as candidates:
    // value 2 for equal normals, 3 for opposed ones.
    const int v = Dot(n, sb.n) > 0 ? 2 : 3;
    bool along1 = false;
    bool along2 = false;
    if (!sb.IsFaceSector()) {
        for (const auto& [d, k] : {std::pair {sb.t1, sb.c1}, std::pair {sb.t2, sb.c2}}) {
            const int c = record(v, d, k);
            // Remembers which bounds of this sector a bound of sb already runs along, so the same
            // direction is not recorded again below.
            along1 |= c == 2;
            along2 |= c == 3;
        }
    }
    // A face sector has no bounds of its own to offer.
    if (IsFaceSector())
        return;
    if (!along1)
        record(v, t1, c1);
    if (!along2)
        record(v, t2, c2);
}
