// Intersection, union and difference of regions by tracing the boundaries from crossing
// to crossing; contours that cross nothing are kept or dropped by their containment.

#include "geometry/B2dRegion.h"

#include "geometry/B2dNoding.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounds of snapping before nearly coincident operands are refused: each round settles
// the vertices and crossings that the one before brought near an edge; most pairs settle
// in two or three.
constexpr int snapRounds = 16;

double DistanceTo(const B2dContour& d, B2dPoint p)
{
    double best = std::numeric_limits<double>::max();
    for (const auto& s : d.segments)
        best = std::min(best, B2dDistanceTo(*s, p));
    return best;
}

// A point of c (segment start or middle) off d's boundary: the first one clearly away
// from it (a millionth of c's size), else the farthest one; false when every one lies
// within `on` of d's boundary.
bool PointOff(const B2dContour& c, const B2dContour& d, B2dPoint& out, double on = B2dTol::contact)
{
    B2dPoint hi {0, 0}, lo {0, 0};
    c.BoundingBox(hi, lo);
    const double clear = B2dTol::clearRatio * std::max(hi.x - lo.x, hi.y - lo.y);
    double farthest = 0.0;
    for (const auto& s : c.segments) {
        B2dPoint mid;
        s->PointAt(0.5, mid);
        for (B2dPoint p : {mid, s->StartPoint()}) {
            const double dist = DistanceTo(d, p);
            if (dist > farthest) {
                farthest = dist;
                out = p;
                if (dist > clear)
                    return true;
            }
        }
    }
    return farthest >= on;
}

// Contours that do not cross and run this close to each other all round are one outline
// (B2dTol::coincide): a test point of one, as near to the other, would decide at random
// whether the whole lies inside.
bool Coincide(const B2dContour& a, const B2dContour& b)
{
    B2dPoint p;
    return !a.segments.empty() && !b.segments.empty() && !PointOff(a, b, p, B2dTol::coincide) &&
        !PointOff(b, a, p, B2dTol::coincide);
}

bool HasCrossing(const B2dIntersectionList& list)
{
    return std::any_of(list.begin(), list.end(),
                       [](const auto& r) { return (r.flags & B2dIntersection::Crossing) != 0; });
}

// Along a closed contour, another closed contour crosses to its left and to its right in
// turn, an even number of times. Anything else comes from a crossing lost or invented by
// rounding where the boundaries nearly coincide, and would be traced into a wrong area.
bool CrossingsAlternate(const B2dIntersectionList& part)
{
    int count = 0, last = 0;
    for (const auto& x : part) {
        const int side = x.flags & B2dIntersection::Crossing;
        if (side == 0)
            continue;
        if (side == last)
            return false;
        last = side;
        ++count;
    }
    return count % 2 == 0;
}

// A meeting whose sides could not be told: only contours that are one outline may have it;
// elsewhere it is a crossing of nearly coincident arcs that no side test resolves.
bool RunsAlong(const B2dIntersectionList& part)
{
    return std::any_of(part.begin(), part.end(), [](const auto& x) { return (x.flags & B2dIntersection::Along) != 0; });
}

// Two crossing records at one point: the traced boundary may pass there twice.
bool SharedCrossingPoint(const B2dIntersectionList& crossings)
{
    std::vector<B2dPoint> pts;
    pts.reserve(crossings.size());
    for (const auto& x : crossings)
        pts.push_back({x.x, x.y});
    std::sort(pts.begin(), pts.end(), [](B2dPoint a, B2dPoint b) { return a.x < b.x; });
    for (std::size_t i = 1; i < pts.size(); ++i)
        for (std::size_t j = i; j-- > 0 && pts[i].x - pts[j].x < B2dTol::contact;)
            if (B2dSquaredDistance(pts[i], pts[j]) < B2dTol::contact * B2dTol::contact)
                return true;
    return false;
}

int NextAlong(const B2dIntersectionList& list, int c, int s, double x, int n, bool other)
{
    int best = -1, bestF = 32766;
    double bestT = 2.0;
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
        const B2dIntersection& r = list[static_cast<std::size_t>(k)];
        if ((other ? r.otherContour : r.contour) != c)
            continue;
        int f = other ? r.otherSegment : r.segment;
        const double t = other ? r.u : r.t;
        if (f < s || (f == s && x >= t))
            f += n;
        if (f < bestF || (f == bestF && t < bestT)) {
            best = k;
            bestF = f;
            bestT = t;
        }
    }
    return best;
}

bool TopIsComplement(const B2dRegion& r)
{
    return std::any_of(r.contours.begin(), r.contours.end(),
                       [](const B2dContour& c) { return c.parent == -1 && c.Orientation() == -1; });
}

// Copies the contours of `from` that take no part in a crossing (and are not skipped)
// into `into`, judges them by their containment there, moves the ones inside into r.
void KeepContained(B2dRegion& into, const B2dRegion& from, const std::vector<bool>& skip, B2dRegion& r)
{
    if (std::find(skip.begin(), skip.end(), false) == skip.end())
        return;
    into.Nest();
    const bool top = TopIsComplement(into);
    const int own = into.Count();
    for (int i = 0; i < from.Count(); ++i)
        if (!skip[static_cast<std::size_t>(i)]) {
            into.AddContour(from.contours[static_cast<std::size_t>(i)]);
            into.contours.back().mark = B2dContour::ForeignCopy;
        }
    into.Nest();
    into.MarkOutside(-1, top);
    for (int k = own; k < into.Count(); ++k)
        if (!(into.contours[static_cast<std::size_t>(k)].mark & B2dContour::Outside))
            r.AddContour(into.contours[static_cast<std::size_t>(k)]);
    into.contours.resize(static_cast<std::size_t>(own));
}

}  // namespace

bool B2dContour::IsInside(const B2dContour& d, int mode) const
{
    B2dIntersectionList list;
    IntersectContour(d, list);
    if (HasCrossing(list))
        return false;
    B2dPoint p;
    if (!PointOff(*this, d, p))
        return true;
    return d.Classify(p, mode) != 0;
}

bool B2dContour::ExtractPart(int i, double t, int j, double u, bool forward, B2dContour& out, int* remapIndex,
                             double* remapParam) const
{
    const int n = Count();
    if (n == 0 || i < 0 || j < 0 || i >= n || j >= n)
        return false;
    int ks = i, ke = j;
    if (i == j) {
        if (forward && u <= t)
            ke = j + n;
        else if (!forward && u > t)
            ks = i + n;
    } else if (forward && i > j)
        ke = j + n;
    else if (!forward && i < j)
        ks = i + n;
    bool remapped = false;
    const int step = forward ? 1 : -1;
    for (int k = ks;; k += step) {
        const int idx = k % n;
        double a = forward ? 0.0 : 1.0, b = forward ? 1.0 : 0.0;
        if (k == ks)
            a = t;
        if (k == ke)
            b = u;
        const bool remapHere = !remapped && remapIndex && remapParam && *remapIndex == idx &&
            *remapParam > std::min(a, b) && *remapParam < std::max(a, b);
        auto piece = segments[static_cast<std::size_t>(idx)]->SubSegment(a, b, remapHere ? remapParam : nullptr);
        if (piece->Length() >= B2dTol::zero) {
            if (remapHere) {
                *remapIndex = out.Count();
                remapped = true;
            }
            out.Add(std::move(piece));
        }
        if (k == ke)
            break;
    }
    return true;
}

void B2dRegion::Nest()
{
    const int n = Count();
    if (n == 0)
        return;
    contours[0].parent = -1;
    for (int i = 1; i < n; ++i) {
        B2dContour& ci = contours[static_cast<std::size_t>(i)];
        int p = -1;
        for (bool deeper = true; deeper;) {
            deeper = false;
            for (int k = 0; k < i; ++k)
                if (contours[static_cast<std::size_t>(k)].parent == p && k != p &&
                    ci.IsInside(contours[static_cast<std::size_t>(k)], 1)) {
                    p = k;
                    deeper = true;
                    break;
                }
        }
        ci.parent = p;
        for (int j = 0; j < i; ++j) {
            B2dContour& cj = contours[static_cast<std::size_t>(j)];
            if (cj.parent == p && cj.IsInside(ci, 1))
                cj.parent = i;
        }
    }
}

void B2dRegion::MarkOutside(int key, bool inside)
{
    for (int k = 0; k < Count(); ++k) {
        B2dContour& c = contours[static_cast<std::size_t>(k)];
        if (c.parent != key || k == key)
            continue;
        if (c.mark & B2dContour::ForeignCopy) {
            if (!inside)
                c.mark |= B2dContour::Outside;
            MarkOutside(k, inside);
        } else if (const int o = c.Orientation(); o != 0)
            MarkOutside(k, o == 1);
    }
}

int B2dRegion::NextCrossing(const B2dIntersectionList& list, int c, int s, double t, int n)
{
    return NextAlong(list, c, s, t, n, false);
}

int B2dRegion::NextOtherCrossing(const B2dIntersectionList& list, int c, int s, double u, int n)
{
    return NextAlong(list, c, s, u, n, true);
}

bool B2dRegion::Trace(B2dRegion& b, B2dIntersectionList& crossings, B2dRegion& r) const
{
    while (!crossings.empty()) {
        B2dContour work;
        const std::size_t limit = 10 * crossings.size();
        std::size_t steps = 0;
        int cur = 0;
        for (;;) {
            const B2dIntersection rec = crossings[static_cast<std::size_t>(cur)];
            int q;
            if (rec.flags & B2dIntersection::CrossToLeft) {
                const B2dContour& c = b.contours[static_cast<std::size_t>(rec.otherContour)];
                q = NextOtherCrossing(crossings, rec.otherContour, rec.otherSegment, rec.u, c.Count());
                if (q < 0)
                    return false;
                const B2dIntersection& to = crossings[static_cast<std::size_t>(q)];
                c.ExtractPart(rec.otherSegment, rec.u, to.otherSegment, to.u, true, work);
            } else {
                const B2dContour& c = contours[static_cast<std::size_t>(rec.contour)];
                q = NextCrossing(crossings, rec.contour, rec.segment, rec.t, c.Count());
                if (q < 0)
                    return false;
                const B2dIntersection& to = crossings[static_cast<std::size_t>(q)];
                c.ExtractPart(rec.segment, rec.t, to.segment, to.t, true, work);
            }
            ++steps;
            crossings[static_cast<std::size_t>(q)].flags |= B2dIntersection::Discard;
            if (q == 0)
                break;
            if (steps >= limit)
                return false;
            cur = q;
        }
        std::erase_if(crossings, [](const auto& x) { return (x.flags & B2dIntersection::Discard) != 0; });
        r.AddContour(work);
    }
    return true;
}

bool B2dRegion::IntersectOutlines(B2dRegion& b, B2dRegion& r, bool& touching)
{
    // Spikes beside themselves go to the snapping, which folds them, even where nothing
    // else lies near.
    const auto spiky = [](const B2dRegion& g) { return std::ranges::any_of(g.contours, B2dHasSpike); };
    bool nearly = spiky(*this) || spiky(b);
    if (!nearly) {
        if (const bool ok = IntersectNoded(b, r, touching, &nearly); !nearly)
            return ok;
    }
    // Each round of snapping can leave new vertices near edges of the other operand; the
    // rounds go on until none is left, and what does not settle is refused.
    B2dRegion snappedA, snappedB;
    B2dRegion* fromA = this;
    B2dRegion* fromB = &b;
    bool ok = false;
    for (int round = 0; nearly; ++round) {
        B2dRegion nextA, nextB;
        const B2dSnapResult snapped =
            round == snapRounds ? B2dSnapResult::Collapsed : B2dSnapOperands(*fromA, *fromB, nextA, nextB);
        if (snapped == B2dSnapResult::Collapsed) {
            r.Clear();
            return false;
        }
        if (snapped == B2dSnapResult::Unchanged) {
            ok = fromA->IntersectNoded(*fromB, r, touching, nullptr);
            break;
        }
        snappedA = std::move(nextA);
        snappedB = std::move(nextB);
        fromA = &snappedA;
        fromB = &snappedB;
        nearly = false;
        ok = snappedA.IntersectNoded(snappedB, r, touching, &nearly);
    }
    if (fromA == this)
        return ok;
    touching = true;
    // The operands keep their own outlines; only parent and mark tell of the operation.
    for (std::size_t k = 0; k < contours.size(); ++k) {
        contours[k].parent = snappedA.contours[k].parent;
        contours[k].mark = snappedA.contours[k].mark;
    }
    for (std::size_t k = 0; k < b.contours.size(); ++k) {
        b.contours[k].parent = snappedB.contours[k].parent;
        b.contours[k].mark = snappedB.contours[k].mark;
    }
    return ok;
}

bool B2dRegion::IntersectNoded(B2dRegion& b, B2dRegion& r, bool& touching, bool* nearly)
{
    r.Clear();
    for (auto& c : contours)
        c.mark = 0;
    for (auto& c : b.contours)
        c.mark = 0;

    B2dIntersectionList crossings, part;
    // Contours that take part in a crossing are traced; a pair of contours with the same
    // boundary is settled at once (the same sense keeps it, opposite senses cancel);
    // the rest are judged by containment.
    std::vector<bool> skipA(static_cast<std::size_t>(Count()), false);
    std::vector<bool> skipB(static_cast<std::size_t>(b.Count()), false);
    for (int i = 0; i < Count(); ++i)
        for (int j = 0; j < b.Count(); ++j) {
            const B2dContour& ca = contours[static_cast<std::size_t>(i)];
            const B2dContour& cb = b.contours[static_cast<std::size_t>(j)];
            ca.IntersectContour(cb, part, nearly);
            if (nearly && *nearly)
                return false;  // to be snapped first
            if (!CrossingsAlternate(part) || (RunsAlong(part) && !Coincide(ca, cb))) {
                r.Clear();
                return false;
            }
            bool crossed = false;
            for (auto& x : part)
                if (x.flags & B2dIntersection::Crossing) {
                    x.contour = i;
                    x.otherContour = j;
                    crossings.push_back(x);
                    crossed = true;
                } else
                    touching = true;
            if (crossed ||
                (!skipA[static_cast<std::size_t>(i)] && !skipB[static_cast<std::size_t>(j)] && Coincide(ca, cb))) {
                if (!crossed && ca.Orientation() == cb.Orientation())
                    r.AddContour(ca);
                skipA[static_cast<std::size_t>(i)] = true;
                skipB[static_cast<std::size_t>(j)] = true;
            }
        }

    KeepContained(b, *this, skipA, r);
    KeepContained(*this, b, skipB, r);

    touching = touching || SharedCrossingPoint(crossings);
    if (!Trace(b, crossings, r)) {
        r.Clear();
        return false;
    }
    return true;
}

// The result's outlines made valid with its material on the left, then nested. Only where
// the boundaries touch or were snapped can a result contour meet itself or another one.
bool B2dRegion::FinishResult(B2dRegion& r, bool touching)
{
    if (touching && !B2dMakeValidOutlines(r)) {
        r.Clear();
        return false;
    }
    // Slivers thinner on average than the coincidence tolerance are left by snapping nearly
    // coincident boundaries together (their crossings a rounding apart); as outlines they
    // cross themselves or lie outside their shell. Their area is taken about their own
    // first vertex: about the origin, the rounding of their ends outweighs it.
    if (touching)
        std::erase_if(r.contours, [](const B2dContour& c) {
            return 2.0 * std::fabs(c.Moments(c.Reference()).area) < B2dTol::coincide * c.Length();
        });
    r.Nest();
    return true;
}

bool B2dRegion::Intersect(B2dRegion& b, B2dRegion& r)
{
    if (&r == this || &r == &b)
        return false;  // the result cannot share storage with an operand
    bool touching = false;
    return IntersectOutlines(b, r, touching) && FinishResult(r, touching);
}

bool B2dRegion::Unite(B2dRegion& b, B2dRegion& r)
{
    if (&r == this || &r == &b)
        return false;
    if (contours.empty() || b.contours.empty()) {
        r.Assign(contours.empty() ? b : *this);
        return true;
    }
    Reverse();
    b.Reverse();
    bool touching = false;
    const bool ok = IntersectOutlines(b, r, touching);
    Reverse();
    b.Reverse();
    if (!ok)
        return false;
    r.Reverse();
    return FinishResult(r, touching);
}

bool B2dRegion::Subtract(B2dRegion& b, B2dRegion& r)
{
    if (&r == this || &r == &b)
        return false;
    b.Reverse();
    bool touching = false;
    const bool ok = IntersectOutlines(b, r, touching) && FinishResult(r, touching);
    b.Reverse();
    if (ok)
        r.Reverse();
    return ok;
}
