#include "geometry/B2dContour.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Zeroed(double v, double tol)
{
    return std::fabs(v) < tol ? 0.0 : v;
}

}  // namespace

B2dContour::B2dContour(const B2dContour& other)
{
    Assign(other);
}

B2dContour& B2dContour::operator=(const B2dContour& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

void B2dContour::Assign(const B2dContour& other)
{
    if (this == &other)
        return;
    Clear();
    segments.reserve(other.segments.size());
    for (const auto& s : other.segments)
        segments.push_back(s->Clone());
    flags = other.flags;
    parent = other.parent;
    mark = other.mark;
}

void B2dContour::Clear()
{
    segments.clear();
}

void B2dContour::Add(std::unique_ptr<B2dSegment> segment)
{
    segments.push_back(std::move(segment));
}

double B2dContour::SignedArea(bool exact) const
{
    double a = 0.0;
    for (const auto& s : segments)
        a += s->AreaTerm(exact);
    return Zeroed(a, B2dTol::zero);
}

int B2dContour::Orientation() const
{
    const double a = SignedArea(true);
    return a > 0.0 ? 1 : (a < 0.0 ? -1 : 0);
}

double B2dContour::Length() const
{
    double l = 0.0;
    for (const auto& s : segments)
        l += s->Length();
    return l;
}

std::pair<double, double> B2dContour::FirstMoments() const
{
    double sx = 0.0, sy = 0.0;
    for (const auto& s : segments) {
        const auto [mx, my] = s->FirstMoments();
        sx += mx;
        sy += my;
    }
    return {Zeroed(sx, B2dTol::zero), Zeroed(sy, B2dTol::zero)};
}

B2dPoint B2dContour::Centroid(bool exact) const
{
    const double a = SignedArea(exact);
    if (a == 0.0)
        return {0.0, 0.0};
    const auto [sx, sy] = FirstMoments();
    return {sy / a, sx / a};
}

B2dPoint B2dContour::Reference() const
{
    return segments.empty() ? B2dPoint {0.0, 0.0} : segments.front()->StartPoint();
}

B2dContourMoments B2dContour::Moments(B2dPoint o) const
{
    B2dSegmentTerms sum;
    for (const auto& s : segments) {
        const B2dSegmentTerms m = s->TermsAbout(o);
        sum.area += m.area;
        sum.sx += m.sx;
        sum.sy += m.sy;
        sum.qx += m.qx;
        sum.qy += m.qy;
        sum.pxy += m.pxy;
    }
    B2dContourMoments r;
    r.area = Zeroed(sum.area, B2dTol::zero);
    r.sx = Zeroed(sum.sx, B2dTol::zero);
    r.sy = Zeroed(sum.sy, B2dTol::zero);
    // c: the centroid from o.
    const B2dPoint c = r.area != 0.0 ? B2dPoint {r.sy / r.area, r.sx / r.area} : B2dPoint {0.0, 0.0};
    if (r.area != 0.0)
        r.centroid = o + c;
    r.ix = Zeroed(sum.qx - c.y * c.y * r.area, B2dTol::zero);
    r.iy = Zeroed(sum.qy - c.x * c.x * r.area, B2dTol::zero);
    // The moments are exact, so the exact area belongs to them.
    r.ixy = Zeroed(sum.pxy - c.x * c.y * r.area, B2dTol::moment);
    return r;
}

std::pair<double, double> B2dContour::SecondMoments() const
{
    const B2dContourMoments m = Moments(Reference());
    return {m.ix, m.iy};
}

double B2dContour::ProductMoment() const
{
    return Moments(Reference()).ixy;
}

void B2dContour::BoundingBox(B2dPoint& max, B2dPoint& min) const
{
    if (segments.empty())
        return;
    segments.front()->BoundingBox(max, min);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        B2dPoint hi, lo;
        segments[i]->BoundingBox(hi, lo);
        max = {std::max(max.x, hi.x), std::max(max.y, hi.y)};
        min = {std::min(min.x, lo.x), std::min(min.y, lo.y)};
    }
}

void B2dContour::Reverse()
{
    for (auto& s : segments)
        s->Reverse();
    std::reverse(segments.begin(), segments.end());
}

void B2dContour::Transform(const B2dMatrix& m)
{
    for (auto& s : segments)
        s->Transform(m);
}

bool B2dContour::CheckClosed(double tolerance)
{
    flags &= ~Closed;
    if (segments.empty())
        return false;
    const std::size_t n = segments.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!(B2dDistance(segments[i]->EndPoint(), segments[(i + 1) % n]->StartPoint()) < tolerance))
            return false;
    flags |= Closed;
    return true;
}

bool B2dContour::WindingNumber(B2dPoint p, double& w) const
{
    w = 0.0;
    for (const auto& s : segments) {
        double a = 0.0;
        if (s->WindingAngle(p, a) == -1)
            return true;
        w += a;
    }
    w /= 2.0 * std::numbers::pi;
    return false;
}

int B2dContour::Classify(B2dPoint p, int mode) const
{
    double w;
    if (WindingNumber(p, w))
        return 2;
    if (mode != 0 && mode != 1)
        return 3;
    if (mode == 1)
        return std::fabs(w) >= B2dTol::zero ? 1 : 0;
    if (SignedArea(true) > 0.0)
        return std::fabs(1.0 - w) < B2dTol::zero ? 1 : 0;
    return std::fabs(-1.0 - w) >= B2dTol::zero ? 1 : 0;
}
