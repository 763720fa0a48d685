// Result outlines as valid rings: the traced and kept contours of a boolean operation are
// taken apart into edges and linked again, each edge to the one that bounds the same face.

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dNoding.h"
#include "geometry/B2dTolerance.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double tol = B2dTol::contact;

std::size_t Idx(int i)
{
    return static_cast<std::size_t>(i);
}

using Starts = std::vector<std::vector<B2dPoint>>;

// The start point of every segment, by contour.
Starts StartPointsOf(const B2dRegion& r)
{
    Starts starts(r.contours.size());
    for (std::size_t c = 0; c < r.contours.size(); ++c) {
        starts[c].reserve(r.contours[c].segments.size());
        for (const auto& s : r.contours[c].segments)
            starts[c].push_back(s->StartPoint());
    }
    return starts;
}

B2dPoint StartAfter(const Starts& starts, int c, int i)
{
    const auto& k = starts[Idx(c)];
    return k[(Idx(i) + 1) % k.size()];
}

B2dPointIndex IndexOf(const Starts& starts)
{
    std::size_t n = 0;
    for (const auto& k : starts)
        n += k.size();
    std::vector<B2dPointIndex::Entry> v;
    v.reserve(n);
    for (std::size_t c = 0; c < starts.size(); ++c)
        for (std::size_t i = 0; i < starts[c].size(); ++i)
            v.push_back({starts[c][i], static_cast<int>(c), static_cast<int>(i)});
    return B2dPointIndex(std::move(v));
}

// Calls f with the parameter of every vertex of the region lying inside segment (c, i),
// which runs from a to b.
template <class F>
void ForInnerVertices(const B2dSegment& s, B2dPoint a, B2dPoint b, int c, int i, const B2dPointIndex& index, F&& f)
{
    const bool line = s.kind == B2dSegment::LineKind;
    B2dPoint hi, lo;
    B2dRoughBox(s, a, b, hi, lo);
    index.InBox({lo.x - tol, lo.y - tol}, {hi.x + tol, hi.y + tol}, [&](const B2dPointIndex::Entry& e) {
        if (e.contour == c && (e.vertex == i || e.vertex == i + 1))
            return;  // its own ends
        double t;
        B2dPoint foot;
        if (line ? B2dInsideNearLine(a, b, e.p, tol, t, foot) : B2dInsideNear(s, a, b, e.p, tol, t, foot))
            f(t);
    });
}

// True when two start points coincide or a vertex lies inside an edge: only then can a
// contour touch itself or another one.
bool NeedsRelinking(const B2dRegion& r, const Starts& starts, const B2dPointIndex& index)
{
    if (index.HasNearPair(tol))
        return true;
    bool inside = false;
    for (int c = 0; c < r.Count() && !inside; ++c)
        for (int i = 0; i < r.contours[Idx(c)].Count() && !inside; ++i)
            ForInnerVertices(r.contours[Idx(c)][i], starts[Idx(c)][Idx(i)], StartAfter(starts, c, i), c, i, index,
                             [&](double) { inside = true; });
    return inside;
}

struct Edge {
    std::unique_ptr<B2dSegment> s;
    int from = 0;
    int to = 0;
    bool gone = false;
    bool used = false;
};

// Vertex numbers of the edge ends: points within the tolerance share one, and straight
// edges end exactly on it. An arc's end, computed from its centre and angles, is the
// vertex where one lies: a pinch where two rings touch is then one point in both (a line
// end a few units of rounding beside it lay inside the other ring's corner).
void NumberEnds(std::vector<Edge>& edges)
{
    std::vector<B2dPointIndex::Entry> ends;
    for (bool arcs : {true, false})
        for (int k = 0; k < static_cast<int>(edges.size()); ++k)
            if ((edges[Idx(k)].s->kind != B2dSegment::LineKind) == arcs) {
                ends.push_back({edges[Idx(k)].s->StartPoint(), k, 0});
                ends.push_back({edges[Idx(k)].s->EndPoint(), k, 1});
            }
    std::vector<B2dPoint> reps;
    for (const auto& e : ends) {
        int id = -1;
        for (int k = 0; k < static_cast<int>(reps.size()) && id < 0; ++k)
            if (B2dDistance(reps[Idx(k)], e.p) < tol)
                id = k;
        if (id < 0) {
            id = static_cast<int>(reps.size());
            reps.push_back(e.p);
        }
        (e.vertex == 0 ? edges[Idx(e.contour)].from : edges[Idx(e.contour)].to) = id;
    }
    for (Edge& e : edges)
        if (e.s->kind == B2dSegment::LineKind) {
            auto line = std::make_unique<B2dLine>(reps[Idx(e.from)], reps[Idx(e.to)]);
            line->tag = e.s->tag;
            e.s = std::move(line);
        }
}

// Edges between the same two vertices: lines are one curve, and so are an arc and a line
// when the arc's middle lies on the line (pieces of a few 1e-8 that two nearly coincident
// boundaries leave between their vertices), and arcs on one circle through the same middle.
bool SameCurve(const B2dSegment& a, const B2dSegment& b)
{
    if (a.kind == B2dSegment::LineKind && b.kind == B2dSegment::LineKind)
        return true;
    if (a.kind != b.kind) {
        const B2dSegment& arc = a.kind == B2dSegment::ArcKind ? a : b;
        const B2dSegment& line = a.kind == B2dSegment::ArcKind ? b : a;
        B2dPoint mid;
        arc.PointAt(0.5, mid);
        return B2dDistanceTo(line, mid) < tol;
    }
    const auto& x = static_cast<const B2dArc&>(a);
    const auto& y = static_cast<const B2dArc&>(b);
    B2dPoint mid;
    x.PointAt(0.5, mid);
    return B2dDistance(x.Centre(), y.Centre()) < tol && std::fabs(x.radius - y.radius) < tol &&
        B2dDistanceTo(y, mid) < tol;
}

// Edges run in both directions cancel; so do edges without length.
void Cancel(std::vector<Edge>& edges)
{
    for (std::size_t k = 0; k < edges.size(); ++k) {
        Edge& e = edges[k];
        if (e.gone)
            continue;
        if (e.from == e.to && e.s->Length() < tol) {
            e.gone = true;
            continue;
        }
        for (std::size_t j = k + 1; j < edges.size(); ++j) {
            Edge& f = edges[j];
            if (!f.gone && f.from == e.to && f.to == e.from && SameCurve(*e.s, *f.s)) {
                e.gone = f.gone = true;
                break;
            }
        }
    }
}

// Clockwise angle from a to b, in (0, 2pi].
double ClockwiseFrom(B2dPoint a, B2dPoint b)
{
    double x = std::atan2(B2dCross(b, a), B2dDot(a, b));
    if (x <= 0.0)
        x += 2.0 * std::numbers::pi;
    return x;
}

// The edge after e around the face on e's left: the first one clockwise from the way back.
int NextEdge(const std::vector<Edge>& edges, const std::vector<std::vector<int>>& out, int e)
{
    const B2dPoint back = -edges[Idx(e)].s->EndTangent();
    int best = -1;
    double bestAngle = 10.0;
    for (int k : out[Idx(edges[Idx(e)].to)]) {
        const double a = ClockwiseFrom(back, edges[Idx(k)].s->StartTangent());
        if (a < bestAngle) {
            bestAngle = a;
            best = k;
        }
    }
    return best;
}

// A ring that passes one vertex twice becomes two rings.
void AddSplitRing(std::vector<int> ring, const std::vector<Edge>& edges, std::vector<std::vector<int>>& rings)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        for (std::size_t j = i + 1; j < ring.size(); ++j)
            if (edges[Idx(ring[i])].from == edges[Idx(ring[j])].from) {
                std::vector<int> inner(ring.begin() + static_cast<std::ptrdiff_t>(i),
                                       ring.begin() + static_cast<std::ptrdiff_t>(j));
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i),
                           ring.begin() + static_cast<std::ptrdiff_t>(j));
                AddSplitRing(std::move(inner), edges, rings);
                AddSplitRing(std::move(ring), edges, rings);
                return;
            }
    rings.push_back(std::move(ring));
}

}  // namespace

bool B2dMakeValidOutlines(B2dRegion& r)
{
    const Starts starts = StartPointsOf(r);
    const B2dPointIndex index = IndexOf(starts);
    if (!NeedsRelinking(r, starts, index))
        return true;
    std::vector<Edge> edges;
    for (int c = 0; c < r.Count(); ++c)
        for (int i = 0; i < r.contours[Idx(c)].Count(); ++i) {
            const B2dSegment& s = r.contours[Idx(c)][i];
            double from = 0.0;
            std::vector<double> ts;
            ForInnerVertices(s, s.StartPoint(), s.EndPoint(), c, i, index, [&](double t) { ts.push_back(t); });
            std::sort(ts.begin(), ts.end());
            ts.push_back(1.0);
            for (double t : ts) {
                edges.push_back({from == 0.0 && t == 1.0 ? s.Clone() : s.SubSegment(from, t)});
                from = t;
            }
        }
    NumberEnds(edges);
    Cancel(edges);
    int vertices = 0;
    for (const Edge& e : edges)
        vertices = std::max({vertices, e.from + 1, e.to + 1});
    std::vector<std::vector<int>> out(Idx(vertices));
    for (int k = 0; k < static_cast<int>(edges.size()); ++k)
        if (!edges[Idx(k)].gone)
            out[Idx(edges[Idx(k)].from)].push_back(k);

    std::vector<std::vector<int>> rings;
    for (int k = 0; k < static_cast<int>(edges.size()); ++k) {
        if (edges[Idx(k)].gone || edges[Idx(k)].used)
            continue;
        std::vector<int> ring;
        for (int e = k;;) {
            edges[Idx(e)].used = true;
            ring.push_back(e);
            e = NextEdge(edges, out, e);
            if (e == k)
                break;
            if (e < 0 || edges[Idx(e)].used)
                return false;  // the pieces do not close
        }
        AddSplitRing(std::move(ring), edges, rings);
    }
    r.Clear();
    for (const auto& ring : rings) {
        B2dContour c;
        c.flags = B2dContour::Closed;
        for (int e : ring)
            c.Add(std::move(edges[Idx(e)].s));
        r.contours.push_back(std::move(c));
    }
    return true;
}
