/*
 * Implements a straight edge on its two end points, with parameter 0 at p0 and 1 at p1.
 * Evaluation, splitting and sub-curves go through PointAt, and ParameterOf is the inverse mapping.
 * The two open flags widen the range ParameterOf accepts, and splitting, cloning and reversing
 * carry them along with their ends.
 */
#include "geometry/solid/SolLine.h"

#include <cmath>
#include <utility>

#include "geometry/solid/SolTolerance.h"
#include "geometry/solid/SolVector.h"

using namespace SolVec;

bool SolLine::ParameterOf(const B3dPoint& p, double& t) const
{
    const B3dPoint d = Sub(p1, p0);
    const double len2 = Dot(d, d);
    // A line this short gives no usable direction, so p is compared with p0 and t keeps the
    // caller's value.
    if (std::sqrt(len2) < SolTol::coincide)
        return Same(p, p0, SolTol::coincide);
    // Projects p on the line: from x = 0 to 4, a point at x = 1 gives 4 / 16 = 0.25. t is written
    // even when the answer is false.
    t = Dot(Sub(p, p0), d) / len2;
    return Same(PointAt(t), p, SolTol::coincide) && (t >= -SolTol::parallel || openStart) &&
        (t <= 1.0 + SolTol::parallel || openEnd);
}

void SolLine::Split(SolEdge*& first, SolEdge*& second, double t) const
{
    // The cut ends at m are closed; the caller owns both new edges.
    const B3dPoint m = PointAt(t);
    first = new SolLine(p0, m, openStart, false);
    second = new SolLine(m, p1, false, openEnd);
}

B3dPoint SolLine::Tangent(double) const
{
    return Sub(p1, p0);
}
B3dPoint SolLine::SecondDerivative(double) const
{
    return {};
}
B3dPoint SolLine::PointAt(double t) const
{
    return Lerp(p0, p1, t);
}
SolEdge* SolLine::Clone() const
{
    return new SolLine(p0, p1, openStart, openEnd);
}
int SolLine::SampleCount(int) const
{
    // One piece reproduces a straight line exactly, so the requested maximum is ignored.
    return 1;
}

void SolLine::Reverse()
{
    std::swap(p0, p1);
    std::swap(openStart, openEnd);
}

void SolLine::Transform(const B3dMatrix& m)
{
    p0 = m.Apply(p0);
    p1 = m.Apply(p1);
}

bool SolLine::SameCurve(const SolEdge& other) const
{
    const auto* o = dynamic_cast<const SolLine*>(&other);
    if (!o)
        return false;
    // Either direction matches, and the open flags are not compared.
    return (Same(p0, o->p0, SolTol::coincide) && Same(p1, o->p1, SolTol::coincide)) ||
        (Same(p0, o->p1, SolTol::coincide) && Same(p1, o->p0, SolTol::coincide));
}

SolLine* SolLine::SubCurve(double t1, double t2) const
{
    if (t1 >= t2 || std::fabs(t1 - t2) < SolTol::parallel)
        return nullptr;
    return new SolLine(PointAt(t1), PointAt(t2));
}
