// Needless vertices of a closed ring.
#include "calc/wind/Ringbereinigung.h"

#include "calc/wind/WindToleranzen.h"

#include <cmath>

namespace wind {

namespace {

    // The slope's angle: an edge and its reverse have the same, so a spike running back counts as straight.
    double Richtung(const Punkt& p, const Punkt& q)
    {
        const double dx = q.x - p.x;
        return dx == 0 ? kSenkrecht : std::atan((q.y - p.y) / dx);
    }

    bool Unnoetig(const Punkt& a, const Punkt& b, const Punkt& c)
    {
        return std::fabs(Richtung(a, b) - Richtung(b, c)) < kGeradeWinkel ||
            std::hypot(b.x - a.x, b.y - a.y) < kKurzeKante || std::hypot(c.x - b.x, c.y - b.y) < kKurzeKante;
    }

}  // namespace

Ring BereinigterRing(Ring p)
{
    std::size_t a = 0, b = 1, c = 2;
    bool neuSchliessen = false;
    while (a < p.size()) {
        if (b < p.size()) {
            const bool umlauf = c == p.size();  // b is the closing point: its next is point 1
            if (Unnoetig(p[a], p[b], umlauf ? p[1] : p[c])) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(b));
                if (umlauf) {
                    p.erase(p.begin());
                    neuSchliessen = true;
                    if (a == 0)  // nothing is left before the walk's start
                        break;
                    --a, --b, --c;
                }
                continue;
            }
        }
        ++a, ++b, ++c;
    }
    if (neuSchliessen && p.size() > 1)
        p.push_back(p.front());
    if (p.size() < 4)
        return {};
    if (p.front().x != p.back().x || p.front().y != p.back().y)
        p.push_back(p.front());
    return p;
}

}  // namespace wind
