#include "geometry/B2dLine.h"

#include "geometry/B2dArc.h"
#include "geometry/B2dTolerance.h"

#include <algorithm>
#include <cmath>

B2dSegmentTerms B2dChordTerms::All(B2dPoint p, B2dPoint q)
{
    B2dSegmentTerms m;
    m.area = Area(p, q);
    m.sx = m.area * (p.y + q.y) / 3.0;
    m.sy = m.area * (p.x + q.x) / 3.0;
    m.qx = m.area * (p.y * p.y + p.y * q.y + q.y * q.y) / 6.0;
    m.qy = m.area * (p.x * p.x + p.x * q.x + q.x * q.x) / 6.0;
    m.pxy = m.area * (p.x * p.y + q.x * q.y + (p.x * q.y + q.x * p.y) / 2.0) / 6.0;
    return m;
}

B2dLine::B2dLine(B2dPoint start, B2dPoint end)
    : B2dSegment(LineKind), x1(start.x), y1(start.y), x2(end.x), y2(end.y) { }

void B2dLine::SetPoints(B2dPoint p1, B2dPoint p2)
{
    kind = LineKind;
    x1 = p1.x;
    y1 = p1.y;
    x2 = p2.x;
    y2 = p2.y;
}

void B2dLine::SetDirection(B2dPoint start, B2dPoint direction, double length)
{
    SetPoints(start, start + direction * (length / B2dLength(direction)));
}

void B2dLine::Assign(const B2dLine& other)
{
    *this = other;
}

double B2dLine::Direction() const
{
    return B2dVectorAngle(EndPoint() - StartPoint());
}

std::unique_ptr<B2dSegment> B2dLine::Clone() const
{
    return std::make_unique<B2dLine>(*this);
}

void B2dLine::Reverse()
{
    std::swap(x1, x2);
    std::swap(y1, y2);
}

int B2dLine::WindingAngle(B2dPoint p, double& angle) const
{
    const B2dPoint a = StartPoint() - p, b = EndPoint() - p;
    const double la = B2dLength(a), lb = B2dLength(b);
    if (la < B2dTol::zero || lb < B2dTol::zero)
        return -1;
    const B2dPoint u1 = a / la, u2 = b / lb;
    angle = std::atan2(B2dCross(u1, u2), B2dDot(u1, u2));
    return 0;
}

double B2dLine::AreaTerm(bool) const
{
    return B2dChordTerms::Area(StartPoint(), EndPoint());
}

B2dSegmentTerms B2dLine::TermsAbout(B2dPoint o) const
{
    return B2dChordTerms::All(StartPoint() - o, EndPoint() - o);
}

double B2dLine::Length() const
{
    return B2dDistance(StartPoint(), EndPoint());
}

void B2dLine::BoundingBox(B2dPoint& max, B2dPoint& min) const
{
    max = {std::max(x1, x2), std::max(y1, y2)};
    min = {std::min(x1, x2), std::min(y1, y2)};
}

bool B2dLine::Derivative(double t, int order, B2dPoint& out, bool& vanishes) const
{
    if (order < 0)
        return false;
    vanishes = order >= 2;
    if (order == 0)
        out = StartPoint() + (EndPoint() - StartPoint()) * t;
    else if (order == 1)
        out = EndPoint() - StartPoint();
    else
        out = {0.0, 0.0};
    return true;
}

B2dPoint B2dLine::TangentAt(double) const
{
    const B2dPoint d = EndPoint() - StartPoint();
    const double len = B2dLength(d);
    return len < B2dTol::zero ? d : d / len;
}

B2dPoint B2dLine::StartTangent() const
{
    return TangentAt(0.0);
}

B2dPoint B2dLine::EndTangent() const
{
    return TangentAt(1.0);
}

bool B2dLine::PointAt(double t, B2dPoint& out) const
{
    if (t < 0.0 || t > 1.0)
        return false;
    out = StartPoint() + (EndPoint() - StartPoint()) * t;
    return true;
}

bool B2dLine::ParameterOf(B2dPoint p, double& t) const
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < B2dTol::zero && std::fabs(dy) < B2dTol::zero)
        return false;
    if (!(std::fabs(dy * (p.x - x1) - (p.y - y1) * dx) < B2dTol::zero))
        return false;
    const double s = std::fabs(dx) > std::fabs(dy) ? (p.x - x1) / dx : (p.y - y1) / dy;
    if (s < 0.0 || s > 1.0)
        return false;
    t = s;
    return true;
}

void B2dLine::Translate(B2dPoint v)
{
    SetPoints(StartPoint() + v, EndPoint() + v);
}

void B2dLine::Transform(const B2dMatrix& m)
{
    SetPoints(m.Apply(StartPoint()), m.Apply(EndPoint()));
}

std::unique_ptr<B2dSegment> B2dLine::SubSegment(double t1, double t2, double* remap) const
{
    const B2dPoint s = StartPoint(), d = EndPoint() - StartPoint();
    auto piece = std::make_unique<B2dLine>(s + d * t1, s + d * t2);
    piece->tag = tag;
    if (remap && t2 != t1)
        *remap = (*remap - t1) / (t2 - t1);
    return piece;
}

bool B2dLine::EqualsArc(const B2dArc&) const
{
    return false;
}

bool B2dLine::EqualsLine(const B2dLine& l) const
{
    return x1 == l.x1 && y1 == l.y1 && x2 == l.x2 && y2 == l.y2;
}

namespace {

bool InUnit(double t)
{
    return t >= 0.0 && t <= 1.0;
}

int OnFlags(double t, double u)
{
    return (InUnit(t) ? B2dIntersection::OnThis : 0) | (InUnit(u) ? B2dIntersection::OnOther : 0);
}

// The ends of the common stretch of two collinear lines a and b, as two records.
int CollinearOverlap(const B2dLine& a, const B2dLine& b, B2dIntersectionList& list)
{
    const B2dPoint pa = a.StartPoint(), da = a.EndPoint() - pa;
    const B2dPoint db = b.EndPoint() - b.StartPoint();
    const double la2 = B2dDot(da, da), lb2 = B2dDot(db, db);
    if (la2 < B2dTol::zeroSquared || lb2 < B2dTol::zeroSquared)
        return 0;
    const double la = std::sqrt(la2);
    // Collinear when b's end points lie within 1e-10 of a's carrier.
    if (std::fabs(B2dCross(da, b.StartPoint() - pa)) / la >= B2dTol::zero ||
        std::fabs(B2dCross(da, b.EndPoint() - pa)) / la >= B2dTol::zero)
        return 0;
    const double s0 = B2dDot(b.StartPoint() - pa, da) / la2, s1 = B2dDot(b.EndPoint() - pa, da) / la2;
    const double lo = std::max(0.0, std::min(s0, s1)), hi = std::min(1.0, std::max(s0, s1));
    if ((hi - lo) * la <= B2dTol::zero)
        return 0;
    for (double t : {lo, hi}) {
        B2dIntersection r;
        const B2dPoint p = pa + da * t;
        r.x = p.x;
        r.y = p.y;
        r.t = t;
        r.u = std::clamp(B2dDot(p - b.StartPoint(), db) / lb2, 0.0, 1.0);
        r.flags = B2dIntersection::OnThis | B2dIntersection::OnOther | B2dIntersection::Overlap;
        list.push_back(r);
    }
    return 2;
}

// An end of one line lying on the other (within the point tolerance): the meeting is that
// end. Where the lines meet at a small angle, their computed crossing moves along them by
// the rounding over the angle's sine, far from an end they plainly share.
bool MeetingAtEnd(const B2dLine& a, const B2dLine& b, B2dIntersection& r)
{
    const B2dPoint pa = a.StartPoint(), da = a.EndPoint() - pa;
    const B2dPoint pb = b.StartPoint(), db = b.EndPoint() - pb;
    const double la2 = B2dDot(da, da), lb2 = B2dDot(db, db);
    double best = B2dTol::contact * B2dTol::contact;  // squared distance
    bool found = false;
    // End e, at parameter own on its line, against the carrier p + d s of the other.
    auto consider = [&](B2dPoint e, double own, B2dPoint p, B2dPoint d, double l2, bool onA) {
        const double c = B2dCross(d, e - p);
        if (!(c * c < best * l2))
            return;
        const double s = B2dDot(e - p, d) / l2;
        if (!InUnit(s))
            return;
        best = c * c / l2;
        found = true;
        r.x = e.x;
        r.y = e.y;
        r.t = onA ? own : s;
        r.u = onA ? s : own;
    };
    const B2dPoint endsA[] = {pa, a.EndPoint()}, endsB[] = {pb, b.EndPoint()};
    // Ends shared exactly come first: both parameters are then exact.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            if (endsA[i] == endsB[j]) {
                r.x = endsA[i].x;
                r.y = endsA[i].y;
                r.t = i;
                r.u = j;
                return true;
            }
    for (int i = 0; i < 2; ++i) {
        consider(endsA[i], i, pb, db, lb2, true);
        consider(endsB[i], i, pa, da, la2, false);
    }
    return found;
}

}  // namespace

int B2dLine::IntersectLine(const B2dLine& b, B2dIntersectionList& list) const
{
    const B2dPoint dA = EndPoint() - StartPoint(), dB = b.EndPoint() - b.StartPoint();
    const double h = dA.y * dB.x - dA.x * dB.y;
    if (std::fabs(h) < B2dTol::zero)
        return CollinearOverlap(*this, b, list);
    B2dIntersection r;
    if (!MeetingAtEnd(*this, b, r)) {
        const double ox = x1 - b.x1, oy = y1 - b.y1;
        r.t = (ox * dB.y - oy * dB.x) / h;
        r.u = (ox * dA.y - oy * dA.x) / h;
        const B2dPoint p = StartPoint() + dA * r.t;
        r.x = p.x;
        r.y = p.y;
    }
    r.flags = OnFlags(r.t, r.u);
    list.push_back(r);
    return 1;
}

int B2dLine::IntersectArc(const B2dArc& arc, B2dIntersectionList& list) const
{
    const B2dPoint dA = EndPoint() - StartPoint();
    const double g = B2dDot(dA, dA);
    if (std::fabs(arc.sweep) < B2dTol::zero || g < B2dTol::zeroSquared)
        return 0;
    // From the foot of the centre on the line: the depth to which the line enters the
    // circle decides a touch, whatever the line's length (the discriminant of the
    // quadratic scales with the squared length and took short secants for tangents).
    const B2dPoint o {x1 - arc.cx, y1 - arc.cy};
    const double t0 = -B2dDot(o, dA) / g;
    const B2dPoint foot = o + dA * t0;
    const double off = B2dLength(foot), h2 = (arc.radius - off) * (arc.radius + off);
    auto add = [&](double t, int extra) {
        B2dIntersection r;
        const B2dPoint p = StartPoint() + dA * t;
        r.x = p.x;
        r.y = p.y;
        r.t = t;
        const bool onArc = arc.ParameterOf(p, r.u);
        r.flags = (InUnit(t) ? B2dIntersection::OnThis : 0) | (onArc ? B2dIntersection::OnOther : 0) | extra;
        list.push_back(r);
    };
    const std::size_t first = list.size();
    if (std::fabs(arc.radius - off) < B2dTol::tangentDepth) {
        // A line from a point of the circle that enters it too shallowly for the depth
        // test (snapping leaves such pieces beside fillets) still leaves it again: the roots
        // sum to 2 t0, so the second meeting follows from that end, to the line's rounding.
        // A piece with both ends on the circle is a chord: it meets it at its ends (its
        // direction, from ends a few 1e-8 apart, is too rough for the second root).
        const double off0 = std::fabs(B2dLength(o) - arc.radius), off1 = std::fabs(B2dLength(o + dA) - arc.radius);
        const double from = off0 < B2dTol::zero && off0 <= off1 ? 0.0 : off1 < B2dTol::zero ? 1.0 : -1.0;
        const double other = std::max(off0, off1) < B2dTol::zero ? 1.0 - from : 2.0 * t0 - from;
        if (from >= 0.0 && std::fabs(other - from) * std::sqrt(g) > B2dTol::contact) {
            add(from, 0);
            add(other, 0);
        } else
            add(t0, B2dIntersection::TangentContact);
    } else if (h2 >= 0.0) {
        const double s = std::sqrt(h2 / g);
        add(t0 + s, 0);
        add(t0 - s, 0);
    }
    MeetAtEnds(arc, list, first);
    return static_cast<int>(list.size() - first);
}

int B2dLine::IntersectedBy(const B2dSegment& first, B2dIntersectionList& list) const
{
    return first.IntersectLine(*this, list);
}

int B2dLineIntersect(const B2dLine& a, const B2dLine& b, B2dPoint& out)
{
    const double d = (a.y2 - a.y1) * (b.x2 - b.x1) - (a.x2 - a.x1) * (b.y2 - b.y1);
    if (std::fabs(d) < B2dTol::zero)
        return -1;
    const double s = ((a.x1 - b.x1) * (b.y2 - b.y1) - (a.y1 - b.y1) * (b.x2 - b.x1)) / d;
    const double e = ((a.x1 - b.x1) * (a.y2 - a.y1) - (a.y1 - b.y1) * (a.x2 - a.x1)) / d;
    out = a.StartPoint() + (a.EndPoint() - a.StartPoint()) * s;
    return (InUnit(s) ? 1 : 0) + (InUnit(e) ? 2 : 0);
}
