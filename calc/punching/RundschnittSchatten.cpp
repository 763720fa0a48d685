// Cutting the angular ranges of opening shadows and ineffective pieces out of a perimeter.
#include "calc/punching/Rundschnitt.h"

#include "calc/punching/DstToleranz.h"
#include "calc/punching/Vollkreis.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace B1992 {

namespace {

    struct Kreuzung {
        int Segment = 0;
        double t = 0;
    };

    // The ray from the unit point at theta outward meets the line at t in [0, 1]; s > 1 is the
    // factor of the unit point.
    std::optional<double> LinieGetroffen(const B2dLine& l, B2dPoint p)
    {
        const B2dPoint a {l.x1, l.y1}, r {l.x2 - l.x1, l.y2 - l.y1};
        const double nenner = B2dCross(p, r);
        if (std::abs(nenner) < DstTol::null)
            return std::nullopt;
        const double s = B2dCross(a, r) / nenner;
        const double t = B2dCross(a, p) / nenner;
        if (s <= 1 || t < 0 || t > 1)
            return std::nullopt;
        return t;
    }

    std::optional<double> BogenGetroffen(const B2dArc& b, B2dPoint p)
    {
        const double pc = p.x * b.cx + p.y * b.cy;
        const double disk = pc * pc - (b.cx * b.cx + b.cy * b.cy - b.radius * b.radius);
        if (disk < 0 || std::abs(b.sweep) < DstTol::null)
            return std::nullopt;
        std::optional<double> treffer;
        for (const double s : {pc - std::sqrt(disk), pc + std::sqrt(disk)}) {
            if (s <= 1)
                continue;
            const double phi = std::atan2(s * p.y - b.cy, s * p.x - b.cx);
            double t = InVollkreis(std::fmod(phi - b.startAngle, 2 * std::numbers::pi)) / b.sweep;
            if (t > 1 && std::abs(t * b.sweep - 2 * std::numbers::pi) < DstTol::null)
                t = 0;
            if (t >= -DstTol::null && t <= 1 + DstTol::null)
                treffer = std::clamp(t, 0.0, 1.0);
        }
        return treffer;
    }

    // The last crossing in segment order of the ray at theta with the contour.
    std::optional<Kreuzung> Strahl(const B2dContour& c, double theta)
    {
        const B2dPoint p {std::cos(theta), std::sin(theta)};
        std::optional<Kreuzung> k;
        for (int i = 0; i < c.Count(); ++i) {
            const B2dSegment& s = c[i];
            const std::optional<double> t = s.kind == B2dSegment::ArcKind
                ? BogenGetroffen(static_cast<const B2dArc&>(s), p)
                : LinieGetroffen(static_cast<const B2dLine&>(s), p);
            if (t)
                k = Kreuzung {i, *t};
        }
        return k;
    }

    std::optional<Kreuzung> StrahlVersetzt(const B2dContour& c, double theta)
    {
        std::optional<Kreuzung> k = Strahl(c, theta + DstTol::strahlVersatz);
        if (auto davor = Strahl(c, theta - DstTol::strahlVersatz))
            k = davor;
        return k;
    }

}  // namespace

std::map<double, int> Rundschnitt::ChainGaps(const B2dContour& contour)
{
    std::map<double, int> luecken;
    const int n = contour.Count();
    for (int i = 0; i < n; ++i) {
        const B2dPoint e = contour[i].EndPoint(), a = contour[(i + 1) % n].StartPoint();
        if (std::abs(e.x - a.x) >= DstTol::null || std::abs(e.y - a.y) >= DstTol::null) {
            luecken[B2dVectorAngle(e)] = 0;
            luecken[B2dVectorAngle(a)] = 1;
        }
    }
    return luecken;
}

B2dContour Rundschnitt::CutShadows(const B2dContour& contour, const B2dContour& shadows)
{
    B2dContour ergebnis(contour);
    for (const auto& schatten : shadows.segments) {
        std::map<double, int> luecken = ChainGaps(ergebnis);
        const double t0 = B2dVectorAngle(schatten->StartPoint());
        const double m0 = B2dVectorAngle(schatten->EndPoint());
        const double o = t0 > m0 ? std::numbers::pi : 0;
        double t = InVollkreis(t0 + o), m = InVollkreis(m0 + o);
        bool ende = false;
        while (!luecken.empty() && !ende) {
            const auto [g0, art] = *luecken.begin();
            luecken.erase(luecken.begin());
            const double g = InVollkreis(g0 + o);
            if (g > t && g < m) {
                if (art == 1)
                    t = g;
                else {
                    m = g;
                    ende = true;
                }
            }
        }
        if (std::abs(t - m) < DstTol::schattenWinkel)
            continue;
        const auto kt = StrahlVersetzt(ergebnis, InVollkreis(t - o));
        const auto km = StrahlVersetzt(ergebnis, InVollkreis(m - o));
        if (!kt || !km)
            continue;
        B2dContour teil;
        ergebnis.ExtractPart(km->Segment, km->t, kt->Segment, kt->t, true, teil);
        B2dContour rest;
        for (auto& s : teil.segments)
            if (s->Length() >= DstTol::kurzesStueck)
                rest.Add(std::move(s));
        rest.flags = KonturFlags;
        ergebnis = std::move(rest);
    }
    return ergebnis;
}

}  // namespace B1992
