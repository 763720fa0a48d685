#pragma once

#include "geometry/B2dSegment.h"

// A straight segment from (x1, y1) to (x2, y2): P(t) = start + t * (end - start).
class B2dLine : public B2dSegment {
public:
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    B2dLine() : B2dSegment(LineKind) { }
    B2dLine(B2dPoint start, B2dPoint end);

    void SetPoints(B2dPoint p1, B2dPoint p2);
    // end = start + direction * length / |direction|; the direction must not vanish.
    void SetDirection(B2dPoint start, B2dPoint direction, double length);
    void Assign(const B2dLine& other);
    // Direction angle of the line in [0, 2pi).
    double Direction() const;

    std::unique_ptr<B2dSegment> Clone() const override;
    void Reverse() override;
    int WindingAngle(B2dPoint p, double& angle) const override;
    double AreaTerm(bool exact) const override;
    B2dPoint StartPoint() const override { return {x1, y1}; }
    B2dPoint EndPoint() const override { return {x2, y2}; }
    double Length() const override;
    void BoundingBox(B2dPoint& max, B2dPoint& min) const override;
    bool Derivative(double t, int order, B2dPoint& out, bool& vanishes) const override;
    B2dPoint TangentAt(double t) const override;
    B2dPoint StartTangent() const override;
    B2dPoint EndTangent() const override;
    bool PointAt(double t, B2dPoint& out) const override;
    bool ParameterOf(B2dPoint p, double& t) const override;
    void Translate(B2dPoint v) override;
    void Transform(const B2dMatrix& m) override;
    std::unique_ptr<B2dSegment> SubSegment(double t1, double t2, double* remap = nullptr) const override;
    bool EqualsArc(const B2dArc& arc) const override;
    bool EqualsLine(const B2dLine& line) const override;
    // Collinear lines that run on each other for more than 1e-10 give two Overlap records,
    // at the ends of the common stretch in the order of this line.
    int IntersectArc(const B2dArc& arc, B2dIntersectionList& list) const override;
    int IntersectLine(const B2dLine& line, B2dIntersectionList& list) const override;
    B2dSegmentTerms TermsAbout(B2dPoint o) const override;

protected:
    int IntersectedBy(const B2dSegment& first, B2dIntersectionList& list) const override;
};

// Meeting point of the infinite lines through a and b: -1 when parallel, else
// (on a ? 1 : 0) + (on b ? 2 : 0).
int B2dLineIntersect(const B2dLine& a, const B2dLine& b, B2dPoint& out);

// The closed-chain terms of a straight piece from p to q (area, moments).
struct B2dChordTerms {
    static double Area(B2dPoint p, B2dPoint q) { return (p.x * q.y - q.x * p.y) / 2.0; }
    static B2dSegmentTerms All(B2dPoint p, B2dPoint q);
};
