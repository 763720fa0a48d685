// Snapping the two operands of a boolean operation onto each other before their
// boundaries are classified (the noding of GEOS's snapping overlay, with one tolerance).

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dNoding.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double snap = B2dTol::snap;
constexpr double pi = std::numbers::pi;

// The angle d brought into [-pi, pi].
double Wrapped(double d)
{
    return d - 2.0 * pi * std::round(d / (2.0 * pi));
}

// The arc s with its ends moved to a and b (each by less than the snapping tolerance),
// keeping its radius and sense, so that the copies of one arc in both operands become the
// same arc once their ends are snapped; a closed circle moves with its end.
B2dArc Rebuilt(const B2dArc& s, B2dPoint a, B2dPoint b)
{
    if (a == b) {
        const B2dPoint c = s.Centre() + (a - s.StartPoint());
        return B2dArc(c, s.radius, s.startAngle, s.sweep);
    }
    const B2dPoint m = (a + b) * 0.5, chord = b - a;
    const double half = 0.5 * B2dLength(chord);
    const double r = std::max(s.radius, half);
    // The centre lies left of the chord for a short counter-clockwise arc.
    const double side = (s.sweep > 0.0) == (std::fabs(s.sweep) < pi) ? 1.0 : -1.0;
    const B2dPoint n = B2dPoint {-chord.y, chord.x} * (side / (2.0 * half));
    const B2dPoint c = m + n * std::sqrt(r * r - half * half);
    const double start = std::atan2(a.y - c.y, a.x - c.x), end = std::atan2(b.y - c.y, b.x - c.x);
    const double sweep = s.sweep + Wrapped(end - start - s.sweep);
    return B2dArc(c, r, start, sweep);
}

// The parameter on the rebuilt arc r of the point p that lay at t on the old arc.
double MovedParameter(const B2dArc& r, double t, B2dPoint p)
{
    const double angle = std::atan2(p.y - r.cy, p.x - r.cx);
    return t + Wrapped(angle - r.startAngle - r.sweep * t) / r.sweep;
}

struct Split {
    int segment = 0;  // running number over all contours
    double t = 0.0;
    B2dPoint p;
};

bool IsLine(const B2dSegment& s)
{
    return s.kind == B2dSegment::LineKind;
}

// A straight piece going back along the one before, its far end within the tolerance of
// the longer one's line: a spike, exact or a few units of rounding wide.
bool GoesBack(const B2dSegment& before, const B2dSegment& s)
{
    if (!IsLine(before) || !IsLine(s))
        return false;
    const B2dPoint out = before.EndPoint() - before.StartPoint(), back = s.EndPoint() - s.StartPoint();
    if (B2dDot(out, back) >= 0.0)
        return false;
    const double longer = std::max(B2dLength(out), B2dLength(back));
    return std::fabs(B2dCross(out, back)) < snap * longer;
}

// The spike before-s as the one straight piece it leaves (null where it leaves none).
std::unique_ptr<B2dSegment> Folded(const B2dSegment& before, const B2dSegment& s)
{
    if (B2dSquaredDistance(before.StartPoint(), s.EndPoint()) <= B2dTol::sameVertex * B2dTol::sameVertex)
        return nullptr;
    auto piece = std::make_unique<B2dLine>(before.StartPoint(), s.EndPoint());
    piece->tag = before.tag;
    return piece;
}

// Removes the straight pieces of no length and folds the spikes (out along a piece and
// back along it) that snapping leaves where a vertex lay near two edges of the other operand.
void DropSpikes(B2dContour& k)
{
    std::vector<std::unique_ptr<B2dSegment>> kept;
    kept.reserve(k.segments.size());
    for (auto& s : k.segments) {
        if (IsLine(*s) && s->StartPoint() == s->EndPoint())
            continue;
        std::unique_ptr<B2dSegment> next = std::move(s);
        // A folded piece may go back along the one before it in turn.
        while (next && !kept.empty() && GoesBack(*kept.back(), *next)) {
            next = Folded(*kept.back(), *next);
            kept.pop_back();
        }
        if (next)
            kept.push_back(std::move(next));
    }
    std::size_t first = 0;
    while (kept.size() - first >= 2 && GoesBack(*kept.back(), *kept[first])) {
        std::unique_ptr<B2dSegment> piece = Folded(*kept.back(), *kept[first]);
        kept.pop_back();
        if (piece)
            kept[first] = std::move(piece);
        else
            ++first;
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(first));
    k.segments = std::move(kept);
}

// The edits planned for one operand: moved vertices (the start of segment i is vertex i)
// and the points at which segments are split. Vertices and segments are numbered through
// all contours.
class Plan {
public:
    explicit Plan(const B2dRegion& r) : region_(r)
    {
        std::size_t n = 0;
        for (const auto& c : r.contours)
            n += c.segments.size();
        segs_.reserve(n);
        contourOf_.reserve(n);
        first_.reserve(r.contours.size() + 1);
        for (int c = 0; c < r.Count(); ++c) {
            const B2dContour& k = r.contours[Idx(c)];
            first_.push_back(static_cast<int>(segs_.size()));
            for (int i = 0; i < k.Count(); ++i) {
                segs_.push_back(&k[i]);
                contourOf_.push_back(c);
            }
        }
        first_.push_back(static_cast<int>(segs_.size()));
        pts_.reserve(segs_.size());
        ends_.reserve(segs_.size());
        for (const B2dSegment* s : segs_) {
            pts_.push_back(s->StartPoint());
            ends_.push_back(s->EndPoint());
        }
        moved_.assign(segs_.size(), false);
        for (const auto& k : r.contours)
            changed_ = changed_ || B2dHasSpike(k);
        Index();
    }

    bool Changed() const { return changed_; }
    int Segments() const { return static_cast<int>(segs_.size()); }
    const B2dSegment& Segment(int k) const { return *segs_[Idx(k)]; }
    B2dPoint Vertex(int k) const { return pts_[Idx(k)]; }
    B2dPoint End(int k) const
    {
        const int n = Next(k);
        return moved_[Idx(n)] ? pts_[Idx(n)] : ends_[Idx(k)];
    }
    const B2dPointIndex& Vertices() const { return index_; }

    // A vertex between two straight segments can slide onto an arc of the other operand;
    // one at an arc only moves onto a vertex (sliding it along a nearly tangent arc would
    // turn the arc into a crossing).
    bool Slides(int k) const
    {
        return segs_[Idx(k)]->kind == B2dSegment::LineKind && segs_[Idx(Prev(k))]->kind == B2dSegment::LineKind;
    }

    void Move(int k, B2dPoint p)
    {
        pts_[Idx(k)] = p;
        moved_[Idx(k)] = true;
        changed_ = true;
    }
    // Moves made while an index is in use show in the next one.
    void Reindex() { Index(); }
    void AddSplit(int k, double t, B2dPoint p)
    {
        splits_.push_back({k, t, p});
        changed_ = true;
    }

    // False when a contour snaps away to nothing.
    bool Apply(B2dRegion& out)
    {
        std::sort(splits_.begin(), splits_.end(), [](const Split& a, const Split& b) {
            return a.segment != b.segment ? a.segment < b.segment : a.t < b.t;
        });
        out.Clear();
        auto cut = splits_.begin();
        for (int c = 0; c < region_.Count(); ++c) {
            const B2dContour& src = region_.contours[Idx(c)];
            B2dContour k;
            k.flags = src.flags;
            k.parent = src.parent;
            k.mark = src.mark;
            for (int i = first_[Idx(c)]; i < first_[Idx(c) + 1]; ++i) {
                auto last = cut;
                while (last != splits_.end() && last->segment == i)
                    ++last;
                AddPieces(i, cut, last, k);
                cut = last;
            }
            DropSpikes(k);
            if (k.segments.empty())
                return false;
            out.contours.push_back(std::move(k));
        }
        return true;
    }

private:
    using SplitIt = std::vector<Split>::const_iterator;

    static std::size_t Idx(int i) { return static_cast<std::size_t>(i); }

    int Next(int k) const
    {
        const int c = contourOf_[Idx(k)];
        return k + 1 < first_[Idx(c) + 1] ? k + 1 : first_[Idx(c)];
    }
    int Prev(int k) const
    {
        const int c = contourOf_[Idx(k)];
        return k > first_[Idx(c)] ? k - 1 : first_[Idx(c) + 1] - 1;
    }

    void Index()
    {
        std::vector<B2dPointIndex::Entry> v;
        v.reserve(pts_.size());
        for (int k = 0; k < Segments(); ++k)
            v.push_back({pts_[Idx(k)], contourOf_[Idx(k)], k});
        index_ = B2dPointIndex(std::move(v));
    }

    void AddPieces(int i, SplitIt cut, SplitIt last, B2dContour& k) const
    {
        const B2dSegment& s = Segment(i);
        if (s.kind == B2dSegment::LineKind) {
            B2dPoint from = Vertex(i);
            for (; cut != last; ++cut) {
                AddLine(from, cut->p, s.tag, k);
                from = cut->p;
            }
            AddLine(from, End(i), s.tag, k);
            return;
        }
        const auto& old = static_cast<const B2dArc&>(s);
        const bool moved = moved_[Idx(i)] || moved_[Idx(Next(i))];
        if (moved && Vertex(i) == End(i) && std::fabs(old.sweep) < pi)
            return;  // a short arc whose ends snapped together
        const B2dArc arc = moved ? Rebuilt(old, Vertex(i), End(i)) : old;
        double from = 0.0;
        for (; cut != last; ++cut) {
            const double t = moved ? MovedParameter(arc, cut->t, cut->p) : cut->t;
            k.Add(arc.SubSegment(from, t));
            from = t;
        }
        k.Add(arc.SubSegment(from, 1.0));
    }

    static void AddLine(B2dPoint a, B2dPoint b, int tag, B2dContour& k)
    {
        auto piece = std::make_unique<B2dLine>(a, b);
        piece->tag = tag;
        k.Add(std::move(piece));
    }

    const B2dRegion& region_;
    std::vector<const B2dSegment*> segs_;
    std::vector<int> contourOf_;
    std::vector<int> first_;
    std::vector<B2dPoint> pts_;
    std::vector<B2dPoint> ends_;
    std::vector<bool> moved_;
    std::vector<Split> splits_;
    B2dPointIndex index_ {{}};
    bool changed_ = false;
};

B2dPoint Lo(B2dPoint p)
{
    return {p.x - snap, p.y - snap};
}
B2dPoint Hi(B2dPoint p)
{
    return {p.x + snap, p.y + snap};
}

// Vertices of `to` move onto the nearest vertex of `onto` within the tolerance; an arc
// ending there is rebuilt through its moved end.
void SnapVertices(Plan& to, const Plan& onto)
{
    const B2dPointIndex& targets = onto.Vertices();
    for (int k = 0; k < to.Segments(); ++k) {
        const B2dPoint v = to.Vertex(k);
        const B2dPointIndex::Entry* best = nullptr;
        double bestD = snap * snap;
        targets.InBox(Lo(v), Hi(v), [&](const B2dPointIndex::Entry& e) {
            const double d = B2dSquaredDistance(e.p, v);
            if (d < bestD) {
                bestD = d;
                best = &e;
            }
        });
        if (best && bestD > B2dTol::sameVertex * B2dTol::sameVertex)
            to.Move(k, best->p);
    }
    if (to.Changed())
        to.Reindex();
}

// Edges of `edges` that pass closer than the tolerance to a vertex of `verts` (away from
// their own ends) are split there; an arc is split at its point nearest to the vertex,
// and the vertex moves onto it.
void SplitEdges(Plan& edges, Plan& verts)
{
    const B2dPointIndex& index = verts.Vertices();
    bool moved = false;
    for (int k = 0; k < edges.Segments(); ++k) {
        const B2dSegment& s = edges.Segment(k);
        const bool line = s.kind == B2dSegment::LineKind;
        const B2dPoint a = edges.Vertex(k), b = edges.End(k);
        B2dPoint hi, lo;
        B2dRoughBox(s, a, b, hi, lo);
        index.InBox(Lo(lo), Hi(hi), [&](const B2dPointIndex::Entry& e) {
            double t;
            B2dPoint f;
            if (line) {
                if (B2dInsideNearLine(a, b, e.p, snap, t, f))
                    edges.AddSplit(k, t, e.p);
            } else if (B2dInsideNear(s, a, b, e.p, snap, t, f) && verts.Slides(e.vertex)) {
                edges.AddSplit(k, t, f);
                verts.Move(e.vertex, f);
                moved = true;
            }
        });
    }
    if (moved)
        verts.Reindex();
}

// Straight edges of the two operands crossing at a small angle are split at their
// crossing, the same point in both.
void SplitFlatCrossings(Plan& pa, Plan& pb)
{
    for (int k = 0; k < pa.Segments(); ++k) {
        if (!IsLine(pa.Segment(k)))
            continue;
        const B2dPoint a0 = pa.Vertex(k), a1 = pa.End(k);
        for (int m = 0; m < pb.Segments(); ++m) {
            B2dPoint p;
            double t, u;
            if (IsLine(pb.Segment(m)) && B2dFlatCrossing(a0, a1, pb.Vertex(m), pb.End(m), p, t, u)) {
                pa.AddSplit(k, t, p);
                pb.AddSplit(m, u, p);
            }
        }
    }
}

// Squared distance of p from the straight segment a-b.
double SquaredDistanceToLine(B2dPoint p, B2dPoint a, B2dPoint b)
{
    const B2dPoint d = b - a;
    const double l2 = B2dDot(d, d);
    const double t = l2 > 0.0 ? std::clamp(B2dDot(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return B2dSquaredDistance(p, a + d * t);
}

}  // namespace

bool B2dHasSpike(const B2dContour& k)
{
    for (int i = 0; i < k.Count(); ++i)
        if (GoesBack(k[i > 0 ? i - 1 : k.Count() - 1], k[i]))
            return true;
    return false;
}

bool B2dFlatCrossing(B2dPoint a0, B2dPoint a1, B2dPoint b0, B2dPoint b1, B2dPoint& p, double& t, double& u)
{
    const B2dPoint d = a1 - a0, e = b1 - b0, w = b0 - a0;
    if (std::max(a0.x, a1.x) < std::min(b0.x, b1.x) || std::max(b0.x, b1.x) < std::min(a0.x, a1.x) ||
        std::max(a0.y, a1.y) < std::min(b0.y, b1.y) || std::max(b0.y, b1.y) < std::min(a0.y, a1.y))
        return false;
    const double den = B2dCross(d, e);
    if (den == 0.0 || std::fabs(den) >= B2dTol::flatCrossing * B2dLength(d) * B2dLength(e))
        return false;
    t = B2dCross(w, e) / den;
    u = B2dCross(w, d) / den;
    if (!(t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0))
        return false;
    p = a0 + d * t;
    // An end near the other segment is a meeting there (snapped as a vertex on an edge);
    // computed from the lines instead, it would move along them by rounding over the angle.
    constexpr double snap2 = snap * snap;
    return SquaredDistanceToLine(a0, b0, b1) > snap2 && SquaredDistanceToLine(a1, b0, b1) > snap2 &&
        SquaredDistanceToLine(b0, a0, a1) > snap2 && SquaredDistanceToLine(b1, a0, a1) > snap2;
}

B2dPoint B2dNearestPoint(const B2dSegment& s, B2dPoint p, double& t)
{
    if (const auto* arc = dynamic_cast<const B2dArc*>(&s)) {
        const double r = B2dDistance(p, arc->Centre());
        if (std::fabs(arc->sweep) >= B2dTol::zero && r > B2dTol::zero) {
            const B2dPoint foot = arc->Centre() + (p - arc->Centre()) * (arc->radius / r);
            if (arc->ParameterOf(foot, t))
                return foot;
        }
        const bool start = B2dDistance(p, s.StartPoint()) <= B2dDistance(p, s.EndPoint());
        t = start ? 0.0 : 1.0;
        return start ? s.StartPoint() : s.EndPoint();
    }
    const B2dPoint a = s.StartPoint(), d = s.EndPoint() - a;
    const double l2 = B2dDot(d, d);
    t = l2 > 0.0 ? std::clamp(B2dDot(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return a + d * t;
}

bool B2dInsideNearLine(B2dPoint a, B2dPoint b, B2dPoint p, double tol, double& t, B2dPoint& foot)
{
    const double tol2 = tol * tol;
    // Most candidates are far off the line: the cross product rejects them first.
    const B2dPoint d = b - a, w = p - a;
    const double l2 = d.x * d.x + d.y * d.y, c = d.x * w.y - d.y * w.x;
    if (!(c * c < tol2 * l2) || B2dSquaredDistance(p, a) < tol2 || B2dSquaredDistance(p, b) < tol2)
        return false;
    t = (w.x * d.x + w.y * d.y) / l2;
    foot = a + d * t;
    return t > 0.0 && t < 1.0;
}

void B2dRoughBox(const B2dSegment& s, B2dPoint a, B2dPoint b, B2dPoint& hi, B2dPoint& lo)
{
    if (s.kind == B2dSegment::LineKind) {
        hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
        lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
        return;
    }
    const auto& arc = static_cast<const B2dArc&>(s);
    hi = {arc.cx + arc.radius, arc.cy + arc.radius};
    lo = {arc.cx - arc.radius, arc.cy - arc.radius};
}

bool B2dInsideNear(const B2dSegment& s, B2dPoint a, B2dPoint b, B2dPoint p, double tol, double& t, B2dPoint& foot)
{
    if (s.kind == B2dSegment::LineKind)
        return B2dInsideNearLine(a, b, p, tol, t, foot);
    const double tol2 = tol * tol;
    if (B2dSquaredDistance(p, a) < tol2 || B2dSquaredDistance(p, b) < tol2)
        return false;
    foot = B2dNearestPoint(s, p, t);
    return B2dSquaredDistance(foot, p) < tol2 && t > 0.0 && t < 1.0;
}

B2dSnapResult B2dSnapOperands(const B2dRegion& a, const B2dRegion& b, B2dRegion& snappedA, B2dRegion& snappedB)
{
    Plan pa(a), pb(b);
    SnapVertices(pb, pa);
    SplitEdges(pa, pb);
    SplitEdges(pb, pa);
    SplitFlatCrossings(pa, pb);
    if (!pa.Changed() && !pb.Changed())
        return B2dSnapResult::Unchanged;
    return pa.Apply(snappedA) && pb.Apply(snappedB) ? B2dSnapResult::Snapped : B2dSnapResult::Collapsed;
}
