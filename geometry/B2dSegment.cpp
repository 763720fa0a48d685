#include "geometry/B2dSegment.h"

#include "geometry/B2dArc.h"
#include "geometry/B2dTolerance.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Distance of p from the carrier of s (infinite line, full circle).
double CarrierDistance(const B2dSegment& s, B2dPoint p)
{
    if (s.kind == B2dSegment::ArcKind) {
        const auto& arc = static_cast<const B2dArc&>(s);
        return std::fabs(B2dDistance(p, arc.Centre()) - arc.radius);
    }
    const B2dPoint a = s.StartPoint(), d = s.EndPoint() - a;
    const double l = B2dLength(d);
    return l > 0.0 ? std::fabs(B2dCross(d, p - a)) / l : B2dDistance(p, a);
}

// Parameter of a point on the carrier of s; true when it lies on s itself.
bool CarrierParameter(const B2dSegment& s, B2dPoint p, double& t)
{
    if (s.kind == B2dSegment::ArcKind)
        return s.ParameterOf(p, t);
    const B2dPoint a = s.StartPoint(), d = s.EndPoint() - a;
    const double l2 = B2dDot(d, d);
    t = l2 > 0.0 ? B2dDot(p - a, d) / l2 : 0.0;
    return t >= 0.0 && t <= 1.0;
}

}  // namespace

void B2dSegment::MeetAtEnds(const B2dSegment& other, B2dIntersectionList& list, std::size_t first) const
{
    struct End {
        B2dPoint p;
        double own;
        bool ofThis;
    };
    const End ends[] = {{StartPoint(), 0.0, true},
                        {EndPoint(), 1.0, true},
                        {other.StartPoint(), 0.0, false},
                        {other.EndPoint(), 1.0, false}};
    std::vector<bool> moved(list.size() - first, false);
    for (const End& e : ends) {
        const B2dSegment& across = e.ofThis ? other : *this;
        if (list.size() == first || !(CarrierDistance(across, e.p) < B2dTol::zero))
            continue;
        std::size_t best = first;
        for (std::size_t k = first + 1; k < list.size(); ++k)
            if (B2dDistance({list[k].x, list[k].y}, e.p) < B2dDistance({list[best].x, list[best].y}, e.p))
                best = k;
        if (moved[best - first])
            continue;
        double param;
        const bool onAcross = CarrierParameter(across, e.p, param);
        B2dIntersection& r = list[best];
        r.x = e.p.x;
        r.y = e.p.y;
        r.t = e.ofThis ? e.own : param;
        r.u = e.ofThis ? param : e.own;
        const int own = e.ofThis ? B2dIntersection::OnThis : B2dIntersection::OnOther;
        const int far = e.ofThis ? B2dIntersection::OnOther : B2dIntersection::OnThis;
        r.flags = (r.flags & ~(own | far)) | own | (onAcross ? far : 0);
        moved[best - first] = true;
    }
}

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
