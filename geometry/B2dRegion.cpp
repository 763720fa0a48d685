#include "geometry/B2dRegion.h"

#include <algorithm>
#include <cmath>

namespace {

double Zeroed(double v, double tol) { return std::fabs(v) < tol ? 0.0 : v; }

} // namespace

void B2dRegion::RemoveContour(int i)
{
    if (i >= 0 && i < Count())
        contours.erase(contours.begin() + i);
}

double B2dRegion::Area() const
{
    double a = 0.0;
    for (const auto& c : contours)
        a += c.SignedArea(true);
    return Zeroed(a, 1e-10);
}

std::pair<double, double> B2dRegion::FirstMoments() const
{
    double sx = 0.0, sy = 0.0;
    for (const auto& c : contours)
    {
        const auto [mx, my] = c.FirstMoments();
        sx += mx;
        sy += my;
    }
    return {Zeroed(sx, 1e-10), Zeroed(sy, 1e-10)};
}

// (xc, yc); (0, 0) for a region without area.
std::pair<double, double> B2dRegion::CentroidCoordinates() const
{
    const double a = Area();
    if (a == 0.0)
        return {0.0, 0.0};
    const auto [sx, sy] = FirstMoments();
    return {sy / a, sx / a};
}

B2dPoint B2dRegion::Centroid() const
{
    const auto [x, y] = CentroidCoordinates();
    return {x, y};
}

std::pair<double, double> B2dRegion::SecondMoments() const
{
    const auto [xc, yc] = CentroidCoordinates();
    double ix = 0.0, iy = 0.0;
    for (const auto& c : contours)
    {
        const auto [cx, cy] = c.SecondMoments();
        const double ak = c.SignedArea(true);
        const B2dPoint ck = c.Centroid(true);
        ix += cx + ak * (ck.y - yc) * (ck.y - yc);
        iy += cy + ak * (ck.x - xc) * (ck.x - xc);
    }
    ix = Zeroed(ix, 1e-10);
    iy = Zeroed(iy, 1e-10);
    if (std::fabs(ix - iy) < 1e-6)
        iy = ix;
    return {ix, iy};
}

double B2dRegion::ProductMoment() const
{
    const auto [xc, yc] = CentroidCoordinates();
    double ixy = 0.0;
    for (const auto& c : contours)
    {
        // The exact area goes with the exact contour moments.
        const double ak = c.SignedArea(true);
        const B2dPoint ck = c.Centroid(true);
        ixy += c.ProductMoment() + ak * (ck.x - xc) * (ck.y - yc);
    }
    return Zeroed(ixy, 1e-6);
}

std::pair<double, double> B2dRegion::SectionModuli() const
{
    const auto [ix, iy] = SecondMoments();
    const auto [xc, yc] = CentroidCoordinates();
    B2dPoint max{xc, yc}, min{xc, yc};
    BoundingBox(max, min);
    const double ey = std::max(std::fabs(min.y - yc), std::fabs(max.y - yc));
    const double ex = std::max(std::fabs(min.x - xc), std::fabs(max.x - xc));
    const double wx = ey != 0.0 ? ix / ey : 0.0;
    const double wy = ex != 0.0 ? iy / ex : 0.0;
    return {Zeroed(wx, 1e-10), Zeroed(wy, 1e-10)};
}

double B2dRegion::PrincipalAngle() const
{
    const auto [ix, iy] = SecondMoments();
    const double ixy = ProductMoment();
    const double d = ix - iy;
    double angle;
    // Relative tests written as products so that a region without moments gives 0.
    if (d == 0.0 || std::fabs(d) < 1e-6 * std::fabs(ix))
    {
        if (ixy == 0.0 || std::fabs(ixy) < 1e-6 * std::fabs(ix))
            angle = 0.0;
        else
            angle = ixy < 0.0 ? 45.0 : 135.0;
    }
    else
    {
        angle = std::atan(2.0 * ixy / (iy - ix)) * 28.64788975654116;
        if (std::fabs(d) >= 0.0001 && iy > ix)
            angle += 90.0;
    }
    return Zeroed(angle, 1e-6);
}

std::pair<double, double> B2dRegion::PrincipalMoments() const
{
    const auto [ix, iy] = SecondMoments();
    const double ixy = ProductMoment();
    const double m = (ix + iy) / 2.0;
    const double c = std::sqrt((ix - iy) / 2.0 * (ix - iy) / 2.0 + ixy * ixy);
    return {m + c, m - c};
}

void B2dRegion::BoundingBox(B2dPoint& max, B2dPoint& min) const
{
    bool any = false;
    for (const auto& c : contours)
    {
        if (c.segments.empty())
            continue;
        B2dPoint hi, lo;
        c.BoundingBox(hi, lo);
        if (any)
        {
            max = {std::max(max.x, hi.x), std::max(max.y, hi.y)};
            min = {std::min(min.x, lo.x), std::min(min.y, lo.y)};
        }
        else
        {
            max = hi;
            min = lo;
        }
        any = true;
    }
}

void B2dRegion::Reverse()
{
    for (auto& c : contours)
        c.Reverse();
}

void B2dRegion::Transform(const B2dMatrix& m)
{
    for (auto& c : contours)
        c.Transform(m);
}

int B2dRegion::Intersections(const B2dSegment& cut, B2dIntersectionList& list) const
{
    list.clear();
    B2dIntersectionList part;
    for (int k = 0; k < Count(); ++k)
    {
        contours[static_cast<std::size_t>(k)].Intersections(cut, part);
        for (auto& r : part)
        {
            r.contour = k;
            list.push_back(r);
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.u < b.u; });
    return static_cast<int>(list.size());
}
