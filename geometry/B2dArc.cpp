#include "geometry/B2dArc.h"

#include "geometry/B2dLine.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr int chordCount = 40;

double Positive(double angle)
{
    return angle < 0.0 ? angle + twoPi : angle;
}

// Integrals of cos^i sin^j over the arc's angle range, i + j <= 3.
struct TrigIntegrals {
    double i00, i10, i01, i20, i02, i11, i30, i03, i21, i12;

    TrigIntegrals(double a0, double a1)
    {
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        const double d = a1 - a0, sc = (s1 * c1 - s0 * c0) / 2.0;
        const double c03 = c0 * c0 * c0, c13 = c1 * c1 * c1, s03 = s0 * s0 * s0, s13 = s1 * s1 * s1;
        i00 = d;
        i10 = s1 - s0;
        i01 = c0 - c1;
        i20 = d / 2.0 + sc;
        i02 = d / 2.0 - sc;
        i11 = (s1 * s1 - s0 * s0) / 2.0;
        i30 = i10 - (s13 - s03) / 3.0;
        i03 = i01 + (c13 - c03) / 3.0;
        i21 = -(c13 - c03) / 3.0;
        i12 = (s13 - s03) / 3.0;
    }
};

// The counter-clockwise angle range an arc covers: start and length (at most a full turn).
std::pair<double, double> CoveredRange(const B2dArc& a)
{
    return {std::min(a.startAngle, a.startAngle + a.sweep), std::min(std::fabs(a.sweep), twoPi)};
}

// Arcs on one circle that run on each other: two Overlap records for each common stretch
// (there may be two when both arcs cover most of the circle).
int CircularOverlap(const B2dArc& a, const B2dArc& b, B2dIntersectionList& list)
{
    const auto [lo, len] = CoveredRange(a);
    const auto [bStart, bLen] = CoveredRange(b);
    const double shifted = lo + std::fmod(std::fmod(bStart - lo, twoPi) + twoPi, twoPi);
    const std::pair<double, double> pieces[] = {
        {shifted, std::min(shifted + bLen, lo + len)},
        {lo, std::min(lo + len, shifted + bLen - twoPi)},
    };
    int added = 0;
    for (const auto& [from, to] : pieces) {
        if ((to - from) * a.radius <= B2dTol::zero)
            continue;
        for (double phi : {from, to}) {
            B2dIntersection r;
            const B2dPoint p = a.Centre() + B2dPoint {std::cos(phi), std::sin(phi)} * a.radius;
            r.x = p.x;
            r.y = p.y;
            a.ParameterOf(p, r.t);
            b.ParameterOf(p, r.u);
            r.t = std::clamp(r.t, 0.0, 1.0);
            r.u = std::clamp(r.u, 0.0, 1.0);
            r.flags = B2dIntersection::OnThis | B2dIntersection::OnOther | B2dIntersection::Overlap;
            list.push_back(r);
            ++added;
        }
    }
    return added;
}

}  // namespace

// The sector terms from the arc's angle integrals: with x = cx + r cos, y = cy + r sin and
// k = r (r + cx cos + cy sin) = P x dP/dtheta, the closed-chain terms are 1/2 int k,
// 1/3 int (y k, x k) and 1/4 int (y^2 k, x^2 k, x y k).
B2dSegmentTerms B2dArc::TermsAbout(B2dPoint o) const
{
    const TrigIntegrals in(startAngle, startAngle + sweep);
    const double r = radius, r2 = r * r, r3 = r2 * r, cx = this->cx - o.x, cy = this->cy - o.y;
    B2dSegmentTerms m;
    m.area = r / 2.0 * (r * in.i00 + cx * in.i10 + cy * in.i01);
    m.sx = r / 3.0 * (cy * r * in.i00 + cy * cx * in.i10 + (cy * cy + r2) * in.i01 + r * cx * in.i11 + r * cy * in.i02);
    m.sy = r / 3.0 * (cx * r * in.i00 + (cx * cx + r2) * in.i10 + cx * cy * in.i01 + r * cx * in.i20 + r * cy * in.i11);
    m.qx = r / 4.0 *
        (cy * cy * r * in.i00 + cy * cy * cx * in.i10 + (cy * cy * cy + 2.0 * cy * r2) * in.i01 +
         2.0 * cy * r * cx * in.i11 + (2.0 * cy * cy * r + r3) * in.i02 + r2 * cx * in.i12 + r2 * cy * in.i03);
    m.qy = r / 4.0 *
        (cx * cx * r * in.i00 + (cx * cx * cx + 2.0 * cx * r2) * in.i10 + cx * cx * cy * in.i01 +
         (2.0 * cx * cx * r + r3) * in.i20 + 2.0 * cx * cy * r * in.i11 + r2 * cx * in.i30 + r2 * cy * in.i21);
    m.pxy = r / 4.0 *
        (cx * cy * r * (in.i00 + in.i02 + in.i20) + (cx * cx * cy + cy * r2) * in.i10 +
         (cx * cy * cy + cx * r2) * in.i01 + (cx * cx * r + cy * cy * r + r3) * in.i11 + r2 * cx * in.i21 +
         r2 * cy * in.i12);
    return m;
}

B2dArc::B2dArc(B2dPoint centre, double r, double start, double sw) : B2dSegment(ArcKind)
{
    Set(centre, r, start, sw);
}

int B2dArc::Set(B2dPoint centre, double r, double start, double sw)
{
    cx = centre.x;
    cy = centre.y;
    radius = r;
    startAngle = start;
    sweep = sw;
    return 0;
}

int B2dArc::SetThroughPoints(B2dPoint p0, B2dPoint p1, B2dPoint p2)
{
    if (std::fabs(p0.x - p2.x) < B2dTol::zero && std::fabs(p0.y - p2.y) < B2dTol::zero)
        return Set((p0 + p1) / 2.0, B2dDistance(p0, p1) / 2.0, 0.0, twoPi);
    const B2dPoint d1 = p1 - p0, d2 = p2 - p1;
    if ((std::fabs(d1.x) < B2dTol::zero && std::fabs(d1.y) < B2dTol::zero) ||
        (std::fabs(d2.x) < B2dTol::zero && std::fabs(d2.y) < B2dTol::zero))
        return -1;
    const bool clockwise = B2dCross(d1, d2) < 0.0;
    B2dLine b1, b2;
    b1.SetDirection(p0 + d1 / 2.0, B2dUnitNormal(d1), 1.0);
    b2.SetDirection(p1 + d2 / 2.0, B2dUnitNormal(d2), 1.0);
    B2dIntersectionList hit;
    if (b1.IntersectLine(b2, hit) != 1 || (hit[0].flags & B2dIntersection::Overlap))
        return -1;
    const B2dPoint c {hit[0].x, hit[0].y};
    const double a0 = B2dVectorAngle(p0 - c), aE = B2dVectorAngle(p2 - c);
    double sw;
    if (clockwise)
        sw = a0 > aE ? aE - a0 : aE - a0 - twoPi;
    else
        sw = a0 > aE ? twoPi - (a0 - aE) : aE - a0;
    return Set(c, B2dDistance(c, p0), a0, sw);
}

B2dPoint B2dArc::At(double t) const
{
    const double th = startAngle + t * sweep;
    return {cx + radius * std::cos(th), cy + radius * std::sin(th)};
}

std::unique_ptr<B2dSegment> B2dArc::Clone() const
{
    return std::make_unique<B2dArc>(*this);
}

void B2dArc::Reverse()
{
    startAngle += sweep;
    sweep = -sweep;
}

int B2dArc::WindingAngle(B2dPoint p, double& angle) const
{
    const B2dPoint s = StartPoint() - p, e = EndPoint() - p;
    const double aS = Positive(std::atan2(s.y, s.x)), aE = Positive(std::atan2(e.y, e.x));
    B2dPoint v;
    double k = 0.0;
    if (radius > B2dDistance(p, Centre())) {
        v = (Centre() * 2.0 - At(0.5)) - p;
        k = std::trunc(std::fabs(sweep) / twoPi) * twoPi * (sweep <= 0.0 ? -1.0 : 1.0);
    } else
        v = p - Centre();
    const double beta = Positive(std::atan2(v.y, v.x));
    auto reduce = [](double a) { return a > twoPi ? a - twoPi : (a < 0.0 ? a + twoPi : a); };
    angle = reduce(aE - beta) - reduce(aS - beta) + k;
    return 0;
}

double B2dArc::AreaTerm(bool exact) const
{
    if (!exact) {
        double sum = 0.0;
        B2dPoint q0 = StartPoint();
        for (int i = 1; i <= chordCount; ++i) {
            const double th = startAngle + (sweep / chordCount) * i;
            const B2dPoint q1 {cx + radius * std::cos(th), cy + radius * std::sin(th)};
            sum += B2dChordTerms::Area(q0, q1);
            q0 = q1;
        }
        return sum;
    }
    const double a0 = startAngle, a1 = startAngle + sweep, r = radius;
    return (r / 2.0) * (cy * (std::cos(a0) - std::cos(a1)) + cx * (std::sin(a1) - std::sin(a0)) + r * sweep);
}

B2dPoint B2dArc::StartPoint() const
{
    return At(0.0);
}

B2dPoint B2dArc::EndPoint() const
{
    return At(1.0);
}

double B2dArc::Length() const
{
    return std::fabs(sweep * radius);
}

void B2dArc::BoundingBox(B2dPoint& max, B2dPoint& min) const
{
    constexpr double big = std::numeric_limits<double>::max();
    max = {-big, -big};
    min = {big, big};
    for (B2dPoint p : {StartPoint(), EndPoint()}) {
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    }
    const double lo = std::min(startAngle, startAngle + sweep), hi = std::max(startAngle, startAngle + sweep);
    auto reaches = [&](std::initializer_list<double> angles) {
        return std::any_of(angles.begin(), angles.end(), [&](double a) { return lo <= a && a <= hi; });
    };
    if (reaches({0.0, twoPi, -twoPi}))
        max.x = cx + radius;
    if (reaches({pi, 3.0 * pi, -pi}))
        min.x = cx - radius;
    if (reaches({pi / 2.0, 2.5 * pi, -1.5 * pi}))
        max.y = cy + radius;
    if (reaches({1.5 * pi, 3.5 * pi, -pi / 2.0}))
        min.y = cy - radius;
}

bool B2dArc::Derivative(double t, int order, B2dPoint& out, bool& vanishes) const
{
    if (order < 0)
        return false;
    const double th = startAngle + t * sweep + order * (pi / 2.0);
    const double f = std::pow(sweep, order) * radius;
    out = {f * std::cos(th), f * std::sin(th)};
    if (order == 0)
        out = out + Centre();
    vanishes = false;
    return true;
}

B2dPoint B2dArc::TangentAt(double t) const
{
    const double th = startAngle + t * sweep;
    const B2dPoint radial {std::cos(th), std::sin(th)};
    return B2dUnitNormal(sweep > 0.0 ? radial : -radial);
}

B2dPoint B2dArc::StartTangent() const
{
    return TangentAt(0.0);
}

B2dPoint B2dArc::EndTangent() const
{
    return TangentAt(1.0);
}

bool B2dArc::PointAt(double t, B2dPoint& out) const
{
    out = At(t);
    return t >= 0.0 && t <= 1.0;
}

bool B2dArc::ParameterOf(B2dPoint p, double& t) const
{
    t = 1e100;
    if (!(std::fabs(B2dDistance(p, Centre()) - radius) < B2dTol::zero))
        return false;
    const double phi = B2dVectorAngle(p - Centre());
    if (std::fabs(sweep) < B2dTol::zero)
        return false;
    double f = phi - startAngle;
    if (f > twoPi)
        f -= twoPi;
    else if (f < -twoPi)
        f += twoPi;
    const double g = f / sweep;
    const double e = (f > sweep ? f - twoPi : f + twoPi) / sweep;
    if (g >= 0.0 && g <= 1.0) {
        t = g;
        return true;
    }
    if (e >= 0.0 && e <= 1.0) {
        t = e;
        return true;
    }
    if (g > e)
        t = std::fabs(e) > g - 1.0 ? g : e;
    else
        t = std::fabs(g) > e - 1.0 ? e : g;
    return false;
}

void B2dArc::Translate(B2dPoint v)
{
    cx += v.x;
    cy += v.y;
}

void B2dArc::Transform(const B2dMatrix& m)
{
    const double old = sweep;
    if (SetThroughPoints(m.Apply(StartPoint()), m.Apply(At(0.5)), m.Apply(EndPoint())) != 0)
        return;
    if (std::fabs(std::fabs(old) - twoPi) < B2dTol::zero && std::fabs(sweep - old) >= B2dTol::zero)
        sweep = old;
}

std::unique_ptr<B2dSegment> B2dArc::SubSegment(double t1, double t2, double* remap) const
{
    double start = startAngle + sweep * t1;
    if (start > twoPi)
        start -= twoPi;
    else if (start < -twoPi)
        start += twoPi;
    auto piece = std::make_unique<B2dArc>(Centre(), radius, start, sweep * (t2 - t1));
    piece->tag = tag;
    if (remap && t2 != t1)
        *remap = (*remap - t1) / (t2 - t1);
    return piece;
}

bool B2dArc::EqualsArc(const B2dArc& a) const
{
    return cx == a.cx && cy == a.cy && radius == a.radius && startAngle == a.startAngle && sweep == a.sweep;
}

bool B2dArc::EqualsLine(const B2dLine&) const
{
    return false;
}

int B2dArc::IntersectLine(const B2dLine& line, B2dIntersectionList& list) const
{
    const std::size_t first = list.size();
    const int n = line.IntersectArc(*this, list);
    SwapIntersectionSides(list, first);
    return n;
}

int B2dArc::IntersectArc(const B2dArc& b, B2dIntersectionList& list) const
{
    if (std::fabs(sweep) < B2dTol::zero || std::fabs(b.sweep) < B2dTol::zero)
        return 0;
    const B2dPoint dv = Centre() - b.Centre();
    const double d = B2dLength(dv);
    if (d < B2dTol::zero)
        return std::fabs(radius - b.radius) < B2dTol::zero ? CircularOverlap(*this, b, list) : 0;
    const double a = (d * d - radius * radius + b.radius * b.radius) / (2.0 * d);
    const B2dPoint f = b.Centre() + dv * (a / d);
    const double h2 = b.radius * b.radius - a * a;
    auto add = [&](B2dPoint p, int extra) {
        B2dIntersection r;
        r.x = p.x;
        r.y = p.y;
        const bool onThis = ParameterOf(p, r.t), onOther = b.ParameterOf(p, r.u);
        r.flags = (onThis ? B2dIntersection::OnThis : 0) | (onOther ? B2dIntersection::OnOther : 0) | extra;
        list.push_back(r);
    };
    const std::size_t first = list.size();
    if (std::fabs(h2) < B2dTol::zero)
        add(f, B2dIntersection::TangentContact);
    else if (h2 > 0.0) {
        const B2dPoint n = B2dUnitNormal(dv) * std::sqrt(h2);
        add(f + n, 0);
        add(f - n, 0);
    }
    MeetAtEnds(b, list, first);
    return static_cast<int>(list.size() - first);
}

int B2dArc::IntersectedBy(const B2dSegment& first, B2dIntersectionList& list) const
{
    return first.IntersectArc(*this, list);
}
