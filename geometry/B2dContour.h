#pragma once

#include "geometry/B2dIntersection.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dPoint.h"
#include "geometry/B2dSegment.h"

#include <memory>
#include <utility>
#include <vector>

// Area, centroid and centroidal moments of one contour (the zero tests applied), summed
// about a reference point o.
struct B2dContourMoments {
    double area = 0.0;
    double sx = 0.0;  // integral of (y - o.y) dA
    double sy = 0.0;  // integral of (x - o.x) dA
    B2dPoint centroid;
    double ix = 0.0;
    double iy = 0.0;
    double ixy = 0.0;
};

// A chain of owned segments, normally closed; counter-clockwise chains bound material,
// clockwise chains holes. Copies are deep.
class B2dContour {
public:
    enum Flag : int {
        Closed = 1,
    };
    enum Mark : int {
        ForeignCopy = 1,  // copied from the other operand of a boolean operation
        Outside = 2,  // such a copy found outside the region it was copied into
    };

    std::vector<std::unique_ptr<B2dSegment>> segments;
    int flags = 0;
    int parent = 0;  // innermost containing contour of the region, -1 at the top level
    int mark = 0;

    B2dContour() = default;
    B2dContour(const B2dContour& other);
    B2dContour(B2dContour&&) noexcept = default;
    B2dContour& operator=(const B2dContour& other);
    B2dContour& operator=(B2dContour&&) noexcept = default;

    void Assign(const B2dContour& other);
    // Deletes the segments; flags, parent and mark stay.
    void Clear();
    void Add(std::unique_ptr<B2dSegment> segment);
    int Count() const { return static_cast<int>(segments.size()); }
    const B2dSegment& operator[](int i) const { return *segments[static_cast<std::size_t>(i)]; }

    // Sum of the area terms; below 1e-10 in magnitude 0.
    double SignedArea(bool exact) const;
    // 1 counter-clockwise, -1 clockwise, 0 without area.
    int Orientation() const;
    double Length() const;
    // (integral of y dA, integral of x dA)
    std::pair<double, double> FirstMoments() const;
    B2dPoint Centroid(bool exact) const;
    // (Ix, Iy) about the contour's own centroid.
    std::pair<double, double> SecondMoments() const;
    // Ixy about the contour's own centroid.
    double ProductMoment() const;
    // All of the above from one pass over the segments, the integrals taken about o (a
    // point near the contour keeps their precision far from the origin).
    B2dContourMoments Moments(B2dPoint o) const;
    // The start of the first segment ((0, 0) without segments): the point the moments are
    // taken about.
    B2dPoint Reference() const;
    // Leaves max and min untouched when the contour has no segments.
    void BoundingBox(B2dPoint& max, B2dPoint& min) const;
    void Reverse();
    void Transform(const B2dMatrix& m);
    // Sets Closed when every end meets the next start closer than tolerance.
    bool CheckClosed(double tolerance);
    // True when p lies at a segment end (w then holds the partial angle sum); otherwise
    // false with w the winding number.
    bool WindingNumber(B2dPoint p, double& w) const;
    // 2 on the boundary; mode 1: 1 inside (winding number nonzero); mode 0: 1 on the
    // material side (inside a solid contour, outside a hole), else 0; other modes 3.
    int Classify(B2dPoint p, int mode) const;

    // Classified meetings with one segment taken as its whole carrier (infinite line, full
    // circle), sorted by segment and t. Contacts at one point, including the ends of
    // stretches where the segment runs along the contour, come out as one record:
    // CrossToLeft/CrossToRight when the carrier crosses the contour there,
    // TouchLeft/TouchRight when it stays on one side.
    int IntersectSegment(const B2dSegment& other, B2dIntersectionList& list) const;
    // Classified meetings of two contours, sorted by otherSegment and u. A stretch that the
    // two share counts as one meeting: a crossing is recorded where the other contour
    // leaves the stretch (CrossToLeft) or enters it (CrossToRight), a touch where it enters.
    // A meeting whose sides cannot be told (the contours run along each other there) is an
    // Along record. nearlyMeets, when given, is set when a vertex of one contour lies off the
    // other's boundary but closer to it than B2dTol::snap.
    int IntersectContour(const B2dContour& other, B2dIntersectionList& list, bool* nearlyMeets = nullptr) const;
    // The meetings with the carrier of a cut segment, sorted by u; each meeting point once,
    // classified as by IntersectSegment. Consecutive crossing records bound the chords of
    // the cut through the open interior; touch records (corners met from one side, edges
    // the cut runs along) are skipped when pairing.
    int Intersections(const B2dSegment& cut, B2dIntersectionList& list) const;

    // True when this contour lies inside d (touching allowed): no crossing with d, and a
    // point of this contour off d's boundary classifies as inside (mode as in Classify).
    // A contour lying wholly on d's boundary counts as inside.
    bool IsInside(const B2dContour& d, int mode) const;
    // Appends to out the pieces from (segment i, t) to (segment j, u), forward or backward,
    // the chain taken as closed. Pieces shorter than 1e-10 are left out. When remapIndex and
    // remapParam are given and a piece of segment remapIndex strictly contains remapParam,
    // remapParam becomes its parameter on that piece and remapIndex the piece's position.
    bool ExtractPart(int i, double t, int j, double u, bool forward, B2dContour& out, int* remapIndex = nullptr,
                     double* remapParam = nullptr) const;
};
