#pragma once

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dRegion.h"

#include <charconv>
#include <initializer_list>
#include <numbers>
#include <vector>

// Outlines the geometry tests share.
namespace shapes {

inline B2dContour Polygon(const std::vector<B2dPoint>& pts)
{
    B2dContour c;
    for (std::size_t i = 0; i < pts.size(); ++i)
        c.Add(std::make_unique<B2dLine>(pts[i], pts[(i + 1) % pts.size()]));
    return c;
}

// Counter-clockwise rectangle from (x0, y0) to (x1, y1).
inline B2dContour Rect(double x0, double y0, double x1, double y1)
{
    return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline B2dContour Circle(B2dPoint c, double r, bool ccw = true)
{
    B2dContour k;
    k.Add(std::make_unique<B2dArc>(c, r, 0.0, ccw ? 2.0 * std::numbers::pi : -2.0 * std::numbers::pi));
    return k;
}

// Counter-clockwise rectangle of width w and height h from (x0, y0) with fillets of radius r.
inline B2dContour RoundedRect(double x0, double y0, double w, double h, double r)
{
    constexpr double q = std::numbers::pi / 2.0;
    const double x1 = x0 + w, y1 = y0 + h;
    B2dContour c;
    c.Add(std::make_unique<B2dLine>(B2dPoint {x0 + r, y0}, B2dPoint {x1 - r, y0}));
    c.Add(std::make_unique<B2dArc>(B2dPoint {x1 - r, y0 + r}, r, -q, q));
    c.Add(std::make_unique<B2dLine>(B2dPoint {x1, y0 + r}, B2dPoint {x1, y1 - r}));
    c.Add(std::make_unique<B2dArc>(B2dPoint {x1 - r, y1 - r}, r, 0.0, q));
    c.Add(std::make_unique<B2dLine>(B2dPoint {x1 - r, y1}, B2dPoint {x0 + r, y1}));
    c.Add(std::make_unique<B2dArc>(B2dPoint {x0 + r, y1 - r}, r, q, q));
    c.Add(std::make_unique<B2dLine>(B2dPoint {x0, y1 - r}, B2dPoint {x0, y0 + r}));
    c.Add(std::make_unique<B2dArc>(B2dPoint {x0 + r, y0 + r}, r, 2.0 * q, q));
    return c;
}

// The turn by angle about c.
inline B2dMatrix TurnAbout(B2dPoint c, double angle)
{
    B2dMatrix there, turn, back;
    there.SetTranslation(c.x, c.y);
    turn.SetRotation(angle);
    back.SetTranslation(-c.x, -c.y);
    return there.Multiply(turn.Multiply(back));
}

inline B2dContour Reversed(B2dContour c)
{
    c.Reverse();
    return c;
}

// A coordinate as a stored outline holds it ("%.8f"), converted without the locale.
inline double Stored(double v)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 8).ptr;
    double back = 0;
    std::from_chars(buf, end, back);
    return back;
}

inline B2dPoint Stored(B2dPoint p)
{
    return {Stored(p.x), Stored(p.y)};
}

// A contour as a stored outline holds it: every end rounded, arcs through their rounded
// ends and middle.
inline B2dContour StoredContour(const B2dContour& c)
{
    B2dContour k;
    for (const auto& s : c.segments) {
        if (s->kind == B2dSegment::LineKind) {
            k.Add(std::make_unique<B2dLine>(Stored(s->StartPoint()), Stored(s->EndPoint())));
            continue;
        }
        B2dPoint mid;
        s->PointAt(0.5, mid);
        auto arc = std::make_unique<B2dArc>();
        arc->SetThroughPoints(Stored(s->StartPoint()), Stored(mid), Stored(s->EndPoint()));
        k.Add(std::move(arc));
    }
    return k;
}

inline B2dRegion Region(std::initializer_list<B2dContour> cs)
{
    B2dRegion r;
    for (const auto& c : cs)
        r.AddContour(c);
    return r;
}

}  // namespace shapes
