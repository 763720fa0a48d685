#pragma once
// Noding of the operands of a boolean operation and the clean-up of its result outlines.

#include "geometry/B2dRegion.h"

#include <algorithm>
#include <vector>

// Points of a region kept sorted by x, for finding the ones inside a small box.
class B2dPointIndex {
public:
    struct Entry {
        B2dPoint p;
        int contour = 0;
        int vertex = 0;
    };

    explicit B2dPointIndex(std::vector<Entry> entries) : entries_(std::move(entries))
    {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.p.x < b.p.x; });
    }

    // Calls f for every entry within the box [lo, hi].
    template <class F> void InBox(B2dPoint lo, B2dPoint hi, F&& f) const
    {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), lo.x,
                                   [](const Entry& e, double x) { return e.p.x < x; });
        for (; it != entries_.end() && it->p.x <= hi.x; ++it)
            if (it->p.y >= lo.y && it->p.y <= hi.y)
                f(*it);
    }

    // True when two entries lie closer than tol.
    bool HasNearPair(double tol) const
    {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            for (std::size_t j = i + 1; j < entries_.size() && entries_[j].p.x - entries_[i].p.x < tol; ++j) {
                const double dy = entries_[j].p.y - entries_[i].p.y, dx = entries_[j].p.x - entries_[i].p.x;
                if (dx * dx + dy * dy < tol * tol)
                    return true;
            }
        return false;
    }

private:
    std::vector<Entry> entries_;
};

// Squared distance: the noding compares many distances with a tolerance, without roots.
inline double B2dSquaredDistance(B2dPoint a, B2dPoint b)
{
    const B2dPoint d = b - a;
    return d.x * d.x + d.y * d.y;
}

// True when p lies closer than tol to s (from a to b) away from its ends (closer than tol
// to neither end); t is then the parameter of the nearest point of s, written to foot.
bool B2dInsideNear(const B2dSegment& s, B2dPoint a, B2dPoint b, B2dPoint p, double tol, double& t, B2dPoint& foot);
// The same for the straight segment from a to b.
bool B2dInsideNearLine(B2dPoint a, B2dPoint b, B2dPoint p, double tol, double& t, B2dPoint& foot);
// A box around s from a to b: the ends' box for a line, the circle's for an arc (no
// trigonometry, which the noding would otherwise spend most of its time in).
void B2dRoughBox(const B2dSegment& s, B2dPoint a, B2dPoint b, B2dPoint& hi, B2dPoint& lo);

// True when the straight segments a0-a1 and b0-b1 cross at an angle below
// B2dTol::flatCrossing and no end of one lies within B2dTol::snap of the other; p is then
// the crossing, t and u its parameters on the two.
bool B2dFlatCrossing(B2dPoint a0, B2dPoint a1, B2dPoint b0, B2dPoint b1, B2dPoint& p, double& t, double& u);

// The point of s nearest to p, with its parameter; an end of the segment when the nearest
// point of an arc's circle lies off the arc.
B2dPoint B2dNearestPoint(const B2dSegment& s, B2dPoint p, double& t);
// The distance of p from s.
inline double B2dDistanceTo(const B2dSegment& s, B2dPoint p)
{
    double t;
    return B2dDistance(p, B2dNearestPoint(s, p, t));
}

// True when two straight pieces of k in a row go out and back along each other within the
// snapping tolerance (a spike, which the snapping folds away).
bool B2dHasSpike(const B2dContour& k);

enum class B2dSnapResult {
    Unchanged,  // nothing that close: the outputs are untouched
    Snapped,
    Collapsed,  // a contour snapped away to nothing
};

// Copies of a and b in which vertices of one operand closer than B2dTol::snap to a vertex
// of the other are moved onto it, and vertices closer than that to an edge of the other
// split that edge, so that nearly coincident boundaries become exactly coincident; the
// spikes this leaves are removed. One round: the new vertices may in turn lie near edges.
B2dSnapResult B2dSnapOperands(const B2dRegion& a, const B2dRegion& b, B2dRegion& snappedA, B2dRegion& snappedB);

// Makes the contours of a result valid outlines: edges are split at vertices lying on
// them, edges that the result runs along in both directions cancel, contours sharing
// edges are joined and a contour touching itself at a vertex is split there. False when
// the pieces do not link into closed contours.
bool B2dMakeValidOutlines(B2dRegion& r);
