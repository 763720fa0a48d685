#pragma once

#include "geometry/B2dIntersection.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dPoint.h"

#include <memory>
#include <utility>

class B2dLine;
class B2dArc;

// All closed-chain terms of one segment: area, (integral of y dA, of x dA),
// (integral of y^2 dA, of x^2 dA) and integral of x y dA.
struct B2dSegmentTerms {
    double area = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    double qx = 0.0;
    double qy = 0.0;
    double pxy = 0.0;
};

// A boundary piece of the planar geometry, parameterised by t in [0, 1] from its start
// to its end. Area and moment terms are the segment's share of the contour integrals
// 1/2 * closed integral of (x dy - y dx) and its moments: summed over a closed chain they
// give the enclosed signed area and moments (positive for counter-clockwise chains).
class B2dSegment {
public:
    enum Kind : int {
        LineKind = 1,
        ArcKind = 2,
    };

    int kind;
    int tag = -1;  // the caller's label; copied by Clone and SubSegment

    explicit B2dSegment(int k) : kind(k) { }
    B2dSegment(const B2dSegment&) = default;
    B2dSegment& operator=(const B2dSegment&) = default;
    virtual ~B2dSegment() = default;

    virtual std::unique_ptr<B2dSegment> Clone() const = 0;
    virtual void Reverse() = 0;
    // The signed angle the segment subtends at p; -1 when p lies at an end (lines only).
    virtual int WindingAngle(B2dPoint p, double& angle) const = 0;
    virtual double AreaTerm(bool exact) const = 0;
    // (integral of y dA, integral of x dA)
    virtual std::pair<double, double> FirstMoments() const;
    // (integral of y^2 dA, integral of x^2 dA)
    virtual std::pair<double, double> SecondMoments() const;
    // integral of x*y dA
    virtual double ProductMoment() const;
    virtual B2dPoint StartPoint() const = 0;
    virtual B2dPoint EndPoint() const = 0;
    virtual double Length() const = 0;
    virtual void BoundingBox(B2dPoint& max, B2dPoint& min) const = 0;
    // The derivative of the given order at t (order 0 is the point); false for a negative order.
    virtual bool Derivative(double t, int order, B2dPoint& out, bool& vanishes) const = 0;
    // The unit tangent in the running direction.
    virtual B2dPoint TangentAt(double t) const = 0;
    virtual B2dPoint StartTangent() const = 0;
    virtual B2dPoint EndTangent() const = 0;
    // The point at t; false when t lies outside [0, 1].
    virtual bool PointAt(double t, B2dPoint& out) const = 0;
    // The parameter of a point on the segment; false when the point is not on it.
    virtual bool ParameterOf(B2dPoint p, double& t) const = 0;
    virtual bool Contains(B2dPoint p) const;
    virtual void Translate(B2dPoint v) = 0;
    virtual void Transform(const B2dMatrix& m) = 0;
    // The piece from t1 to t2 (reversed when t1 > t2). A given remap parameter on this
    // segment is replaced by the same point's parameter on the piece.
    virtual std::unique_ptr<B2dSegment> SubSegment(double t1, double t2, double* remap = nullptr) const = 0;
    virtual bool EqualsArc(const B2dArc& arc) const = 0;
    virtual bool EqualsLine(const B2dLine& line) const = 0;
    // Append the meeting points of the two underlying curves (infinite line, full circle);
    // return the number of records appended. Lines whose meeting is an end of one (closer
    // than B2dTol::contact to the other segment) meet exactly at that end.
    virtual int IntersectArc(const B2dArc& arc, B2dIntersectionList& list) const = 0;
    virtual int IntersectLine(const B2dLine& line, B2dIntersectionList& list) const = 0;

    // The exact area and all moment terms in one evaluation, about the origin.
    B2dSegmentTerms Terms() const { return TermsAbout({0.0, 0.0}); }
    // The same about point o: far from the origin the moments keep their precision.
    virtual B2dSegmentTerms TermsAbout(B2dPoint o) const = 0;

    int IntersectWith(const B2dSegment& other, B2dIntersectionList& list) const;
    // Records from index first on, meetings of this segment (t) with other (u): where an end
    // of either lies on both carriers (closer than B2dTol::zero), the record nearest to it
    // becomes that end. Computed from the curves instead, a meeting of curves crossing at a
    // small angle moves along them by the rounding over the angle, away from the vertex.
    void MeetAtEnds(const B2dSegment& other, B2dIntersectionList& list, std::size_t first) const;
    // Generalised curvature of order k at t (k = 0: the signed curvature).
    bool CurvatureTerm(double t, int k, double& value, bool& vanishes) const;

protected:
    // Second half of IntersectWith: calls the first segment's operation for this kind.
    virtual int IntersectedBy(const B2dSegment& first, B2dIntersectionList& list) const = 0;
};
