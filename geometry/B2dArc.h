#pragma once

#include "geometry/B2dSegment.h"

// A circular segment: P(t) at the angle startAngle + t * sweep (radians) on the circle of
// the given centre and radius. A positive sweep runs counter-clockwise; its magnitude may
// reach a full turn and more.
class B2dArc : public B2dSegment {
public:
    double radius = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;

    B2dArc() : B2dSegment(ArcKind) { }
    B2dArc(B2dPoint centre, double r, double start, double sw);

    int Set(B2dPoint centre, double r, double start, double sw);
    // The arc from p0 through p1 to p2; p0 = p2 gives the full circle with p1 opposite p0.
    // -1 (arc unchanged) for coincident or collinear points.
    int SetThroughPoints(B2dPoint p0, B2dPoint p1, B2dPoint p2);

    std::unique_ptr<B2dSegment> Clone() const override;
    void Reverse() override;
    int WindingAngle(B2dPoint p, double& angle) const override;
    // exact: the closed circular-segment form; otherwise the sum over 40 chords.
    double AreaTerm(bool exact) const override;
    B2dPoint StartPoint() const override;
    B2dPoint EndPoint() const override;
    double Length() const override;
    void BoundingBox(B2dPoint& max, B2dPoint& min) const override;
    bool Derivative(double t, int order, B2dPoint& out, bool& vanishes) const override;
    B2dPoint TangentAt(double t) const override;
    B2dPoint StartTangent() const override;
    B2dPoint EndTangent() const override;
    // Writes P(t) for every t; true when t lies in [0, 1].
    bool PointAt(double t, B2dPoint& out) const override;
    // Writes the parameter (1e100 off the circle) in every case.
    bool ParameterOf(B2dPoint p, double& t) const override;
    void Translate(B2dPoint v) override;
    void Transform(const B2dMatrix& m) override;
    std::unique_ptr<B2dSegment> SubSegment(double t1, double t2, double* remap = nullptr) const override;
    bool EqualsArc(const B2dArc& arc) const override;
    bool EqualsLine(const B2dLine& line) const override;
    // Arcs on one circle that run on each other give two Overlap records per common stretch.
    int IntersectArc(const B2dArc& arc, B2dIntersectionList& list) const override;
    int IntersectLine(const B2dLine& line, B2dIntersectionList& list) const override;
    // The closed forms of the circular sector terms.
    B2dSegmentTerms TermsAbout(B2dPoint o) const override;

    B2dPoint Centre() const { return {cx, cy}; }
    B2dPoint At(double t) const;

protected:
    int IntersectedBy(const B2dSegment& first, B2dIntersectionList& list) const override;
};
