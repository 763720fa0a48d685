#pragma once

#include "geometry/B2dContour.h"

#include <utility>
#include <vector>

// Every section value of a region, as the single queries give them.
struct B2dSectionValues {
    double area = 0.0;
    B2dPoint centroid;
    double ix = 0.0;
    double iy = 0.0;
    double ixy = 0.0;
    double wx = 0.0;
    double wy = 0.0;
    double principalAngle = 0.0;  // degrees
    double i1 = 0.0;
    double i2 = 0.0;
};

// A planar area bounded by contours: counter-clockwise contours add material, clockwise
// ones take it away; a region whose top-level contour runs clockwise stands for the
// complement of what that contour encloses. Copies are deep.
class B2dRegion {
public:
    std::vector<B2dContour> contours;

    void Assign(const B2dRegion& other) { contours = other.contours; }
    void Clear() { contours.clear(); }
    void AddContour(const B2dContour& c) { contours.push_back(c); }
    void RemoveContour(int i);
    int Count() const { return static_cast<int>(contours.size()); }

    double Area() const;
    // (integral of y dA, integral of x dA)
    std::pair<double, double> FirstMoments() const;
    B2dPoint Centroid() const;
    // (Ix, Iy) about the centroid; Iy is made equal to Ix when they differ by less than 1e-6.
    std::pair<double, double> SecondMoments() const;
    // Ixy about the centroid; below 1e-6 in magnitude 0.
    double ProductMoment() const;
    // (Wx, Wy): the second moments over the largest distances of the outline from the centroid.
    std::pair<double, double> SectionModuli() const;
    // The angle of the first principal axis from x, in degrees.
    double PrincipalAngle() const;
    // (I1, I2), the larger first.
    std::pair<double, double> PrincipalMoments() const;
    // All the values above from one pass over the segments (and one for the box): what a
    // cross-section computes at once.
    B2dSectionValues SectionValues() const;
    // Leaves max and min untouched when no contour has segments.
    void BoundingBox(B2dPoint& max, B2dPoint& min) const;
    void Reverse();
    void Transform(const B2dMatrix& m);

    // Every contour's meetings with the carrier of a cut segment (B2dContour::Intersections),
    // contour set, sorted by u.
    int Intersections(const B2dSegment& cut, B2dIntersectionList& list) const;

    // Boolean operations; false when the boundaries cannot be traced (R is then empty) or
    // when R is one of the operands.
    bool Intersect(B2dRegion& b, B2dRegion& r);
    bool Unite(B2dRegion& b, B2dRegion& r);
    // R = this minus B with every contour reversed (negative area); callers reverse R.
    bool Subtract(B2dRegion& b, B2dRegion& r);

    // Sets parent of every contour to its innermost container.
    void Nest();
    // Marks foreign copies lying outside, recursively from the contours whose parent is key.
    void MarkOutside(int key, bool inside);
    // The crossing record next along contour c of the first operand after (segment s, t),
    // n the contour's segment count; -1 when no record lies on c.
    static int NextCrossing(const B2dIntersectionList& list, int c, int s, double t, int n);
    // The same along a contour of the second operand (otherContour, otherSegment, u).
    static int NextOtherCrossing(const B2dIntersectionList& list, int c, int s, double u, int n);

private:
    struct Totals {
        double area = 0.0;
        double xc = 0.0;
        double yc = 0.0;
        double ix = 0.0;
        double iy = 0.0;
        double ixy = 0.0;
    };
    // Area, centroid and centroidal moments from one pass over the segments.
    Totals Moments() const;
    std::pair<double, double> SectionModuli(const Totals& t) const;
    static double PrincipalAngle(const Totals& t);
    static std::pair<double, double> PrincipalMoments(const Totals& t);
    bool Trace(B2dRegion& b, B2dIntersectionList& crossings, B2dRegion& r) const;
    // The traced and kept contours of this and B, on snapped copies where boundaries
    // nearly coincide. touching is set when the boundaries meet other than by single
    // crossings, or were snapped. IntersectNoded stops early, nearly set, when it finds
    // boundaries that must be snapped first (when nearly is given).
    bool IntersectOutlines(B2dRegion& b, B2dRegion& r, bool& touching);
    bool IntersectNoded(B2dRegion& b, B2dRegion& r, bool& touching, bool* nearly);
    static bool FinishResult(B2dRegion& r, bool touching);
};
