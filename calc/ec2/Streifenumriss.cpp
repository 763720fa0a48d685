#include "calc/ec2/Streifenumriss.h"

#include "calc/ec2/EC2Toleranz.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

void Streifenumriss::Setze(const B2dRegion& umriss)
{
    strecken_.clear();
    boegen_.clear();
    for (const B2dContour& kontur : umriss.contours)
        for (const auto& segment : kontur.segments) {
            if (segment->kind == B2dSegment::ArcKind) {
                const auto& bogen = static_cast<const B2dArc&>(*segment);
                boegen_.push_back({bogen.cx, bogen.cy, bogen.radius, bogen.startAngle, bogen.sweep});
            } else {
                strecken_.push_back({segment->StartPoint(), segment->EndPoint()});
            }
        }
    flaeche_ = umriss.Area();
    Zerlege();
}

namespace {

// Bit for bit, so that a kept result is exactly the one a new sweep would give.
template <class T> bool Setzen(T& ziel, const T& wert)
{
    const bool gleich = std::memcmp(&ziel, &wert, sizeof(T)) == 0;
    ziel = wert;
    return gleich;
}

}  // namespace

bool Streifenumriss::Sweep::Fuer(double o, double hoehe, int anzahl) const
{
    return n != 0 && n == anzahl && std::memcmp(&oben, &o, sizeof o) == 0 && std::memcmp(&h, &hoehe, sizeof h) == 0;
}

void Streifenumriss::Transformiere(const Streifenumriss& quelle, const B2dMatrix& m)
{
    bool gleich = zerlegt_ && strecken_.size() == quelle.strecken_.size() && boegen_.size() == quelle.boegen_.size();
    strecken_.resize(quelle.strecken_.size());
    for (std::size_t i = 0; i < strecken_.size(); ++i)
        gleich &= Setzen(strecken_[i], Strecke {m.Apply(quelle.strecken_[i].p), m.Apply(quelle.strecken_[i].q)});
    // A turn by w adds w to every angle of an arc.
    const double w = std::atan2(m.m[1][0], m.m[0][0]);
    boegen_.resize(quelle.boegen_.size());
    for (std::size_t i = 0; i < boegen_.size(); ++i) {
        const Bogen& b = quelle.boegen_[i];
        const B2dPoint c = m.Apply({b.cx, b.cy});
        gleich &= Setzen(boegen_[i], Bogen {c.x, c.y, b.r, b.start + w, b.sweep});
    }
    flaeche_ = quelle.flaeche_;
    // The same outline in the same place keeps its pieces and sweeps.
    if (!gleich)
        Zerlege();
}

void Streifenumriss::Umfasse(B2dPoint p)
{
    grenzen_.xMax = std::max(grenzen_.xMax, p.x);
    grenzen_.yMax = std::max(grenzen_.yMax, p.y);
    grenzen_.xMin = std::min(grenzen_.xMin, p.x);
    grenzen_.yMin = std::min(grenzen_.yMin, p.y);
}

void Streifenumriss::Zerlege()
{
    zerlegt_ = true;
    for (Sweep& s : sweeps_)
        s.n = 0;
    linie_.n = 0;
    constexpr double gross = std::numeric_limits<double>::max();
    grenzen_ = {-gross, -gross, gross, gross};
    stuecke_.clear();
    for (const Strecke& s : strecken_) {
        Umfasse(s.p);
        Umfasse(s.q);
        const double dy = s.q.y - s.p.y;
        if (std::fabs(dy) < EC2Tol::null)
            continue;
        stuecke_.push_back({std::max(s.p.y, s.q.y), std::min(s.p.y, s.q.y), s.p.x, (s.q.x - s.p.x) / dy, s.p.y, 0});
    }
    // Arcs are cut at every quarter of the circle: each quarter is monotone in x and y.
    constexpr double viertel = std::numbers::pi / 2;
    for (const Bogen& b : boegen_) {
        const double von = std::min(b.start, b.start + b.sweep), bis = std::max(b.start, b.start + b.sweep);
        double t0 = von;
        while (t0 < bis) {
            const double t1 = std::min(bis, (std::floor(t0 / viertel + EC2Tol::null) + 1) * viertel);
            const B2dPoint p0 {b.cx + b.r * std::cos(t0), b.cy + b.r * std::sin(t0)};
            const B2dPoint p1 {b.cx + b.r * std::cos(t1), b.cy + b.r * std::sin(t1)};
            Umfasse(p0);
            Umfasse(p1);
            if (std::fabs(p1.y - p0.y) >= EC2Tol::null) {
                const int seite = std::cos((t0 + t1) / 2) >= 0 ? 1 : -1;
                stuecke_.push_back({std::max(p0.y, p1.y), std::min(p0.y, p1.y), b.cx, b.r, b.cy, seite});
            }
            t0 = t1;
        }
    }
    if (stuecke_.empty() && strecken_.empty() && boegen_.empty())
        grenzen_ = {};
    std::sort(stuecke_.begin(), stuecke_.end(), [](const Stueck& l, const Stueck& r) { return l.oben > r.oben; });
}

std::size_t Streifenumriss::Aktualisiere(double y, std::size_t& naechstes, double* x0)
{
    while (naechstes < stuecke_.size() && stuecke_[naechstes].oben > y)
        aktiv_.push_back(&stuecke_[naechstes++]);
    // Lines come from the top down: a piece ending above this line is done for the rest. The
    // crossings of the few pieces left are sorted as they come, in the order std::sort gives
    // short ranges (a stable insertion), without its call for every line.
    constexpr std::size_t kurz = 16;
    const std::size_t m = aktiv_.size();
    const bool einfuegen = m <= kurz;
    const Stueck** aktiv = aktiv_.data();
    std::size_t n = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const Stueck* s = aktiv[i];
        if (s->unten > y)
            continue;
        aktiv[n] = s;
        const double x = s->X(y);
        std::size_t j = n++;
        if (einfuegen)
            for (; j > 0 && x < x0[j - 1]; --j)
                x0[j] = x0[j - 1];
        x0[j] = x;
    }
    aktiv_.resize(n);
    if (!einfuegen)
        std::sort(x0, x0 + n);
    return n;
}

Streifenumriss::Sweep& Streifenumriss::Neuer(double oben, double h)
{
    Sweep& s = sweeps_[aeltester_];
    aeltester_ = (aeltester_ + 1) % sweeps_.size();
    s.oben = oben;
    s.h = h;
    s.n = 0;
    s.xs.clear();
    s.ende.clear();
    return s;
}

std::span<const double> Streifenumriss::Schnitte(double y)
{
    if (!linie_.Fuer(y, 0, 1)) {
        std::size_t naechstes = 0;
        aktiv_.clear();
        linie_.xs.resize(stuecke_.size());
        linie_.xs.resize(Aktualisiere(y, naechstes, linie_.xs.data()));
        linie_.oben = y;
        linie_.n = 1;
    }
    return linie_.xs;
}
