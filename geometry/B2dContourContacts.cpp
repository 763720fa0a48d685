// Where a contour meets a segment's carrier or another contour, and how the other
// boundary passes it there. Meetings that fall on one point (at vertices) or that are
// joined by a shared stretch (collinear edges) form one event; the event is classified by
// the side from which the other boundary arrives and the side to which it leaves.

#include "geometry/B2dContour.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dNoding.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Meetings closer than the point tolerance to a segment end count as at the vertex (by
// distance: the parameter of a meeting on a short piece carries the rounding of its
// coordinates divided by the piece's length); points this close are one point; rays
// this close in angle run on each other.
constexpr double pointTol = B2dTol::contact;
constexpr double angleTol = B2dTol::contact;
// Rays along arcs taken at the contact point itself (a vertex of both boundaries, or inside
// both segments) are the arcs' tangents there, exact to the rounding of their angles: two
// fillets parting at a shared end at 1e-9, or crossing their nearly coincident copies at
// 3e-10, are told apart (with the contact tolerance they ran on each other: refused).
constexpr double preciseArcAngle = 1e-11;

// The parameter tolerance of segment s at its ends; a piece shorter than the point
// tolerance lies wholly at its start.
double EndTol(const B2dSegment& s)
{
    const double l = s.Length();
    return l > pointTol ? pointTol / l : 1.0;
}

bool AtStart(const B2dSegment& s, double t)
{
    return t < EndTol(s);
}

bool AtEnd(const B2dSegment& s, double t)
{
    return t > 1.0 - EndTol(s) && !AtStart(s, t);
}

// t on s, its ends' tolerance included.
bool OnSegment(const B2dSegment& s, double t)
{
    if (t >= 0.0 && t <= 1.0)
        return true;
    return t >= -EndTol(s) && t <= 1.0 + EndTol(s);
}
constexpr double twoPi = 2.0 * std::numbers::pi;

struct Contact {
    B2dPoint p;
    int i = 0;  // segment of this contour
    double t = 0.0;
    int j = 0;  // segment of the other chain
    double u = 0.0;
    double s = 0.0;  // position along the other chain
    int pair = -1;  // both ends of one shared stretch carry the same number
    bool tangent = false;
};

// A ray leaving the meeting point: unit direction and signed curvature along it.
struct Ray {
    B2dPoint d;
    double k = 0.0;
};

double Curvature(const B2dSegment& s, double t)
{
    double k = 0.0;
    bool vanishes;
    s.CurvatureTerm(t, 0, k, vanishes);
    return k;
}

Ray Forward(const B2dSegment& s, double t)
{
    return {s.TangentAt(t), Curvature(s, t)};
}

Ray Backward(const B2dSegment& s, double t)
{
    return {-s.TangentAt(t), -Curvature(s, t)};
}

int Wrap(int i, int n)
{
    return (i % n + n) % n;
}

// A piece shorter than the point tolerance has no direction of its own: a ray at a vertex
// runs along the nearest longer piece.
bool HasDirection(const B2dSegment& s)
{
    return s.Length() > pointTol;
}

// The ray leaving the start of piece i of a closed chain.
template <class Chain> Ray LeavingStart(const Chain& c, int i)
{
    const int n = c.Count();
    for (int k = 0; k < n; ++k)
        if (HasDirection(c[Wrap(i + k, n)]))
            return Forward(c[Wrap(i + k, n)], 0.0);
    return Forward(c[Wrap(i, n)], 0.0);
}

// The ray back from the start of piece i of a closed chain, along the pieces before it.
template <class Chain> Ray ArrivingAtStart(const Chain& c, int i)
{
    const int n = c.Count();
    for (int k = 1; k <= n; ++k)
        if (HasDirection(c[Wrap(i - k, n)]))
            return Backward(c[Wrap(i - k, n)], 1.0);
    return Backward(c[Wrap(i - 1, n)], 1.0);
}

// The other side of the meeting: a closed contour, or the carrier of one segment.
struct OtherChain {
    const B2dContour* contour = nullptr;
    const B2dSegment* segment = nullptr;

    int Count() const { return contour ? contour->Count() : 1; }
    const B2dSegment& operator[](int j) const { return contour ? (*contour)[j] : *segment; }

    Ray Arriving(const Contact& c) const
    {
        if (contour && AtStart((*this)[c.j], c.u))
            return ArrivingAtStart(*contour, c.j);
        return Backward((*this)[c.j], c.u);
    }

    Ray Leaving(const Contact& c) const
    {
        if (contour && AtEnd((*this)[c.j], c.u))
            return LeavingStart(*contour, c.j + 1);
        if (contour && !HasDirection((*this)[c.j]))
            return LeavingStart(*contour, c.j);
        return Forward((*this)[c.j], c.u);
    }
};

// Angle of w counter-clockwise from a, in [0, 2pi).
double AngleFrom(B2dPoint a, B2dPoint w)
{
    double x = std::atan2(B2dCross(a, w), B2dDot(a, w));
    if (x < 0.0)
        x += twoPi;
    return x;
}

// Rays of two straight segments take their directions from stored end points, to a few
// units of rounding; a ray along an arc carries the distance of the contact point from the
// vertex it is taken at, unless both rays are taken at the contact point.
double RayAngleTol(const Ray& a, const Ray& b, bool atContact)
{
    if (a.k == 0.0 && b.k == 0.0)
        return B2dTol::lineAngle;
    return atContact ? preciseArcAngle : angleTol;
}

// Side of ray w at a point of the contour: 1 left, -1 right, 0 undecided (running along it).
int SideOf(const B2dContour& c, const Contact& at, const Ray& w, bool atContact)
{
    Ray in, out;
    if (AtStart(c[at.i], at.t)) {
        in = ArrivingAtStart(c, at.i);
        out = LeavingStart(c, at.i);
    } else if (AtEnd(c[at.i], at.t)) {
        in = Backward(c[at.i], 1.0);
        out = LeavingStart(c, at.i + 1);
    } else {
        in = Backward(c[at.i], at.t);
        out = Forward(c[at.i], at.t);
    }
    const double aw = AngleFrom(out.d, w.d), ai = AngleFrom(out.d, in.d);
    // The left side is the sweep counter-clockwise from the outgoing to the incoming ray.
    const double outTol = RayAngleTol(w, out, atContact), inTol = RayAngleTol(w, in, atContact);
    if (aw < outTol || aw > twoPi - outTol)
        return std::fabs(w.k - out.k) < B2dTol::zero ? 0 : (w.k > out.k ? 1 : -1);
    if (std::fabs(aw - ai) < inTol)
        return std::fabs(w.k - in.k) < B2dTol::zero ? 0 : (w.k < in.k ? 1 : -1);
    return aw < ai ? 1 : -1;
}

bool BoxesMeet(const B2dPoint& maxA, const B2dPoint& minA, const B2dPoint& maxB, const B2dPoint& minB, double margin)
{
    return minA.x <= maxB.x + margin && minB.x <= maxA.x + margin && minA.y <= maxB.y + margin &&
        minB.y <= maxA.y + margin;
}

// True when p lies off segment s (from a to b) but closer to it than the snapping
// tolerance: such boundaries must be snapped before they are classified. A point at an
// end (to the rounding of an arc's end) or exactly on a line is no such case.
bool NearlyOn(const B2dSegment& s, B2dPoint a, B2dPoint b, B2dPoint p)
{
    constexpr double tol2 = B2dTol::snap * B2dTol::snap;
    constexpr double same2 = B2dTol::sameVertex * B2dTol::sameVertex;
    const double da = B2dSquaredDistance(p, a), db = B2dSquaredDistance(p, b);
    if (da < tol2 || db < tol2)
        return (da > same2 && da < tol2) || (db > same2 && db < tol2);
    double t;
    B2dPoint foot;
    if (!B2dInsideNear(s, a, b, p, B2dTol::snap, t, foot))
        return false;
    if (s.kind == B2dSegment::LineKind)
        return B2dCross(b - a, p - a) != 0.0;
    return B2dSquaredDistance(foot, p) > 0.0;
}

// True when two straight segments cross at so small an angle that the crossing must be
// made a vertex of both first.
bool FlatCrossing(const B2dSegment& s, const B2dSegment& o, B2dPoint a0, B2dPoint a1, B2dPoint b0, B2dPoint b1)
{
    B2dPoint p;
    double t, u;
    return s.kind == B2dSegment::LineKind && o.kind == B2dSegment::LineKind && B2dFlatCrossing(a0, a1, b0, b1, p, t, u);
}

// Start points of a contour's segments.
std::vector<B2dPoint> Starts(const B2dContour& c)
{
    std::vector<B2dPoint> v;
    v.reserve(c.segments.size());
    for (const auto& s : c.segments)
        v.push_back(s->StartPoint());
    return v;
}

bool Near(B2dPoint a, B2dPoint b)
{
    return B2dDistance(a, b) < pointTol;
}

// All meetings of the contour's segments with the other chain's segments.
// nearly (when given) is set when a vertex of one lies nearly on a segment of the other.
void CollectContacts(const B2dContour& c, const OtherChain& other, bool needOnOther, std::vector<Contact>& out,
                     bool* nearly = nullptr)
{
    const double margin = nearly ? B2dTol::snap : pointTol;
    std::vector<B2dPoint> mine, theirs;
    if (nearly) {
        mine = Starts(c);
        theirs = Starts(*other.contour);
    }
    const int n = c.Count(), m = other.Count();
    std::vector<B2dPoint> boxMax(static_cast<std::size_t>(m)), boxMin(static_cast<std::size_t>(m));
    if (other.contour)
        for (int j = 0; j < m; ++j)
            other[j].BoundingBox(boxMax[static_cast<std::size_t>(j)], boxMin[static_cast<std::size_t>(j)]);
    B2dIntersectionList raw;
    int pairs = 0;
    for (int i = 0; i < n; ++i) {
        B2dPoint hi, lo;
        if (other.contour)
            c[i].BoundingBox(hi, lo);
        for (int j = 0; j < m; ++j) {
            if (other.contour &&
                !BoxesMeet(hi, lo, boxMax[static_cast<std::size_t>(j)], boxMin[static_cast<std::size_t>(j)], margin))
                continue;
            if (nearly && !*nearly) {
                const std::size_t ii = static_cast<std::size_t>(i), jj = static_cast<std::size_t>(j);
                *nearly = NearlyOn(c[i], mine[ii], mine[(ii + 1) % mine.size()], theirs[jj]) ||
                    NearlyOn(other[j], theirs[jj], theirs[(jj + 1) % theirs.size()], mine[ii]) ||
                    FlatCrossing(c[i], other[j], mine[ii], mine[(ii + 1) % mine.size()], theirs[jj],
                                 theirs[(jj + 1) % theirs.size()]);
            }
            raw.clear();
            c[i].IntersectWith(other[j], raw);
            for (std::size_t k = 0; k < raw.size(); ++k) {
                const B2dIntersection& r = raw[k];
                const bool overlap = (r.flags & B2dIntersection::Overlap) != 0;
                const bool onThis = OnSegment(c[i], r.t);
                const bool onOther = !needOnOther || OnSegment(other[j], r.u);
                if (!onThis || (needOnOther && !onOther))
                    continue;
                Contact ct;
                ct.p = {r.x, r.y};
                ct.i = i;
                ct.t = std::clamp(r.t, 0.0, 1.0);
                ct.j = j;
                ct.u = needOnOther ? std::clamp(r.u, 0.0, 1.0) : r.u;
                ct.s = other.contour ? j + ct.u : ct.u;
                ct.tangent = (r.flags & B2dIntersection::TangentContact) != 0;
                if (overlap)
                    ct.pair = pairs + static_cast<int>(k / 2);
                out.push_back(ct);
            }
            pairs += static_cast<int>(raw.size());
        }
    }
}

// Meetings joined by stretches of both boundaries that lie as near each other all along as
// the meetings do (to the rounding) are one event, like the ends of a shared stretch.
// Snapping leaves such stretches a few 1e-8 long beside fillets: a piece that short has a
// direction only to the rounding of its ends over its length (2e-7 for coordinates of a
// metre), and rays along it would tell the sides at random. At most this many pieces of
// either boundary.
constexpr int alongPieces = 3;

// Distance of p from count pieces of c from piece i on.
double DistanceToPieces(const B2dContour& c, int i, int count, B2dPoint p)
{
    double best = std::numeric_limits<double>::max();
    for (int q = 0; q < count; ++q)
        best = std::min(best, B2dDistanceTo(c[Wrap(i + q, c.Count())], p));
    return best;
}

// True when the other chain from contact a on to contact b and the contour between their
// points lie as near each other as the meetings do: checked at the middle of each piece and
// the vertices between, which is exact for single arcs and lines sharing their ends.
bool RunAlongBetween(const B2dContour& c, const OtherChain& other, const Contact& a, const Contact& b)
{
    if (!other.contour)
        return false;
    const int m = other.Count(), n = c.Count();
    const int pieces = Wrap(b.j - a.j, m) + 1;
    if (pieces > alongPieces || (a.j == b.j && b.u < a.u))
        return false;
    // The contour may run either way between the two meetings.
    int from = a.i, count = Wrap(b.i - a.i, n) + 1;
    if (count > alongPieces) {
        from = b.i;
        count = Wrap(a.i - b.i, n) + 1;
        if (count > alongPieces)
            return false;
    }
    // A meeting taken at a vertex lies off the other boundary by up to the end tolerance
    // (stored outlines); the stretches between may lie as far apart, and the rounding more.
    const auto off = [&](const Contact& x) {
        B2dPoint p, q;
        c[x.i].PointAt(x.t, p);
        other[x.j].PointAt(x.u, q);
        return std::max(B2dDistance(p, x.p), B2dDistance(q, x.p));
    };
    const double tol = std::max(off(a), off(b)) + B2dTol::sameVertex;
    const auto near = [tol](double d) { return d < tol; };
    for (int q = 0; q < pieces; ++q) {
        const B2dSegment& s = other[Wrap(a.j + q, m)];
        const double u0 = q == 0 ? a.u : 0.0, u1 = q == pieces - 1 ? b.u : 1.0;
        B2dPoint mid;
        s.PointAt(0.5 * (u0 + u1), mid);
        if (!near(DistanceToPieces(c, from, count, mid)) ||
            (q > 0 && !near(DistanceToPieces(c, from, count, s.StartPoint()))))
            return false;
    }
    for (int q = 1; q < count; ++q)
        if (!near(DistanceToPieces(*other.contour, a.j, pieces, c[Wrap(from + q, n)].StartPoint())))
            return false;
    return true;
}

// Groups of contacts along the other chain that make one event; on a closed chain the
// group through its start point is joined across the end.
std::vector<std::vector<const Contact*>> GroupEvents(const B2dContour& c, const OtherChain& other,
                                                     std::vector<Contact>& contacts)
{
    const bool closed = other.contour != nullptr;
    std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) { return a.s < b.s; });
    std::vector<std::vector<const Contact*>> groups;
    std::vector<int> open;
    for (const Contact& ct : contacts) {
        if (groups.empty() ||
            (open.empty() && !Near(ct.p, groups.back().back()->p) &&
             !RunAlongBetween(c, other, *groups.back().back(), ct)))
            groups.emplace_back();
        groups.back().push_back(&ct);
        if (ct.pair >= 0) {
            auto it = std::find(open.begin(), open.end(), ct.pair);
            if (it == open.end())
                open.push_back(ct.pair);
            else
                open.erase(it);
        }
    }
    if (closed && groups.size() > 1 &&
        (Near(groups.front().front()->p, groups.back().back()->p) ||
         RunAlongBetween(c, other, *groups.back().back(), *groups.front().front()))) {
        auto& last = groups.back();
        last.insert(last.end(), groups.front().begin(), groups.front().end());
        groups.erase(groups.begin());
    }
    return groups;
}

// The point a ray at t on s is taken at: the vertex where t lies within the end tolerance.
B2dPoint RayBase(const B2dSegment& s, double t)
{
    if (AtStart(s, t))
        return s.StartPoint();
    if (AtEnd(s, t))
        return s.EndPoint();
    B2dPoint p;
    s.PointAt(t, p);
    return p;
}

// True when both boundaries' rays at a contact between contours are taken at the contact
// point (to the rounding of arc ends), along the pieces it lies on or ends. Only rays along
// arcs use it: among straight pieces it is not looked at.
bool RaysAtContact(const B2dContour& c, const OtherChain& other, const Contact& ct)
{
    if (!other.contour)
        return false;
    const int n = c.Count(), m = other.Count();
    bool arcs = false;
    for (int k = -1; k <= 1; ++k)
        arcs = arcs || c[Wrap(ct.i + k, n)].kind == B2dSegment::ArcKind ||
            other[Wrap(ct.j + k, m)].kind == B2dSegment::ArcKind;
    if (!arcs)
        return false;
    for (int k = -1; k <= 1; ++k)
        if (!HasDirection(c[Wrap(ct.i + k, n)]) || !HasDirection(other[Wrap(ct.j + k, m)]))
            return false;
    constexpr double same2 = B2dTol::sameVertex * B2dTol::sameVertex;
    return B2dSquaredDistance(RayBase(c[ct.i], ct.t), ct.p) < same2 &&
        B2dSquaredDistance(RayBase(other[ct.j], ct.u), ct.p) < same2;
}

B2dIntersection RecordAt(const Contact& ct, int classFlag, bool tangent)
{
    B2dIntersection r;
    r.x = ct.p.x;
    r.y = ct.p.y;
    r.segment = ct.i;
    r.t = ct.t;
    r.otherSegment = ct.j;
    r.u = ct.u;
    r.flags = B2dIntersection::OnThis | classFlag | (tangent ? B2dIntersection::TangentContact : 0);
    return r;
}

// A position at a vertex becomes the start of the segment after it.
void AtVertex(const B2dSegment& s, int& segment, double& t, int count)
{
    if (AtEnd(s, t)) {
        segment = (segment + 1) % count;
        t = 0.0;
    } else if (AtStart(s, t))
        t = 0.0;
}

// One classified record per event.
void ClassifyEvents(const B2dContour& c, const OtherChain& other, std::vector<Contact>& contacts,
                    B2dIntersectionList& list)
{
    const bool closed = other.contour != nullptr;
    const auto groups = GroupEvents(c, other, contacts);
    for (const auto& g : groups) {
        const Contact& entry = *g.front();
        const Contact& exit = *g.back();
        const int from = SideOf(c, entry, other.Arriving(entry), RaysAtContact(c, other, entry));
        const int to = SideOf(c, exit, other.Leaving(exit), RaysAtContact(c, other, exit));
        const bool tangent = std::any_of(g.begin(), g.end(), [](const Contact* x) { return x->tangent; });
        B2dIntersection r;
        if (from == 0 || to == 0) {
            // The other boundary runs along this one all the way round, or crosses it at an
            // angle and curvature too close to tell: between contours, the caller decides.
            if (!closed)
                continue;
            r = RecordAt(entry, B2dIntersection::Along, tangent);
        } else if (from < 0 && to > 0)
            r = RecordAt(exit, B2dIntersection::CrossToLeft, tangent);
        else if (from > 0 && to < 0)
            r = RecordAt(entry, B2dIntersection::CrossToRight, tangent);
        else
            r = RecordAt(entry, from > 0 ? B2dIntersection::TouchLeft : B2dIntersection::TouchRight, tangent);
        AtVertex(c[r.segment], r.segment, r.t, c.Count());
        if (closed) {
            r.flags |= B2dIntersection::OnOther;
            AtVertex(other[r.otherSegment], r.otherSegment, r.u, other.Count());
        }
        list.push_back(r);
    }
}

// The carrier of a segment long enough to cross the whole contour: lines are extended
// beyond the contour's box; u0 and du map the carrier's parameter back to the segment's.
std::unique_ptr<B2dSegment> Carrier(const B2dContour& c, const B2dSegment& s, double& u0, double& du)
{
    u0 = 0.0;
    du = 1.0;
    const auto* line = dynamic_cast<const B2dLine*>(&s);
    if (!line)
        return s.Clone();
    const B2dPoint a = line->StartPoint(), d = line->EndPoint() - a;
    const double l2 = B2dDot(d, d);
    if (l2 < B2dTol::zeroSquared || c.Count() == 0)
        return s.Clone();
    B2dPoint hi, lo;
    c.BoundingBox(hi, lo);
    double pmin = 0.0, pmax = 1.0;
    for (B2dPoint q : {hi, lo, B2dPoint {hi.x, lo.y}, B2dPoint {lo.x, hi.y}}) {
        const double p = B2dDot(q - a, d) / l2;
        pmin = std::min(pmin, p);
        pmax = std::max(pmax, p);
    }
    u0 = pmin - 1.0;
    du = (pmax + 1.0) - u0;
    return line->SubSegment(u0, u0 + du);
}

void SortBy(B2dIntersectionList& list, bool alongOther)
{
    std::sort(list.begin(), list.end(), [alongOther](const B2dIntersection& a, const B2dIntersection& b) {
        if (alongOther)
            return a.otherSegment != b.otherSegment ? a.otherSegment < b.otherSegment : a.u < b.u;
        return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
    });
}

}  // namespace

int B2dContour::IntersectSegment(const B2dSegment& other, B2dIntersectionList& list) const
{
    list.clear();
    if (segments.empty())
        return 0;
    double u0, du;
    const auto carrier = Carrier(*this, other, u0, du);
    OtherChain chain;
    chain.segment = carrier.get();
    std::vector<Contact> contacts;
    CollectContacts(*this, chain, false, contacts);
    ClassifyEvents(*this, chain, contacts, list);
    for (auto& r : list) {
        r.u = u0 + du * r.u;
        if (r.u >= 0.0 && r.u <= 1.0)
            r.flags |= B2dIntersection::OnOther;
    }
    SortBy(list, false);
    return static_cast<int>(list.size());
}

int B2dContour::IntersectContour(const B2dContour& other, B2dIntersectionList& list, bool* nearlyMeets) const
{
    list.clear();
    if (segments.empty() || other.segments.empty())
        return 0;
    OtherChain chain;
    chain.contour = &other;
    std::vector<Contact> contacts;
    CollectContacts(*this, chain, true, contacts, nearlyMeets);
    ClassifyEvents(*this, chain, contacts, list);
    SortBy(list, true);
    return static_cast<int>(list.size());
}

int B2dContour::Intersections(const B2dSegment& cut, B2dIntersectionList& list) const
{
    IntersectSegment(cut, list);
    std::sort(list.begin(), list.end(), [](const B2dIntersection& a, const B2dIntersection& b) { return a.u < b.u; });
    return static_cast<int>(list.size());
}
