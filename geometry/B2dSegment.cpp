#include "geometry/B2dSegment.h"

#include <cmath>
#include <utility>

void SwapIntersectionSides(B2dIntersectionList& list, std::size_t first)
{
    for (std::size_t i = first; i < list.size(); ++i) {
        B2dIntersection& r = list[i];
        std::swap(r.t, r.u);
        std::swap(r.segment, r.otherSegment);
        std::swap(r.contour, r.otherContour);
        const int on = r.flags & (B2dIntersection::OnThis | B2dIntersection::OnOther);
        r.flags &= ~(B2dIntersection::OnThis | B2dIntersection::OnOther);
        if (on & B2dIntersection::OnThis)
            r.flags |= B2dIntersection::OnOther;
        if (on & B2dIntersection::OnOther)
            r.flags |= B2dIntersection::OnThis;
    }
}

std::pair<double, double> B2dSegment::FirstMoments() const
{
    const B2dSegmentTerms m = Terms();
    return {m.sx, m.sy};
}

std::pair<double, double> B2dSegment::SecondMoments() const
{
    const B2dSegmentTerms m = Terms();
    return {m.qx, m.qy};
}

double B2dSegment::ProductMoment() const
{
    return Terms().pxy;
}

bool B2dSegment::Contains(B2dPoint p) const
{
    double t;
    return ParameterOf(p, t);
}

int B2dSegment::IntersectWith(const B2dSegment& other, B2dIntersectionList& list) const
{
    return other.IntersectedBy(*this, list);
}

bool B2dSegment::CurvatureTerm(double t, int k, double& value, bool& vanishes) const
{
    B2dPoint d1, dk;
    bool unused;
    if (k < 0 || !Derivative(t, 1, d1, unused) || !Derivative(t, k + 2, dk, vanishes))
        return false;
    value = (d1.x * dk.y - d1.y * dk.x) / std::pow(B2dLength(d1), k + 3);
    return true;
}
