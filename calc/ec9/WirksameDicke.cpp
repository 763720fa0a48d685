// The effective thickness of EN 1999-1-1 6.1.5: the reduction factor of Table 6.3 and the zone of each
// class-4 plate where the thickness is reduced (Figure 6.6: over the compressed width b_c).
#include "calc/ec9/WirksameDicke.h"

#include "calc/ec3/Plattenklassen.h"
#include "calc/ec9/EC9Toleranz.h"
#include "geometry/B2dLine.h"

#include <algorithm>
#include <memory>

namespace {

bool Waagrecht(const PlatePart& p)
{
    return std::abs(p.Winkel) < EC9Tol::waagrecht;
}

bool Abstehend(const PlatePart& p)
{
    return p.Art != "beidseitig";
}

// A rectangle given along and across the part, as a contour in x, y.
struct Rechteck {
    double a0, a1, q0, q1;
};

B2dContour Kontur(bool waagrecht, const Rechteck& r)
{
    const auto punkt = [waagrecht](double a, double q) { return waagrecht ? B2dPoint {a, q} : B2dPoint {q, a}; };
    const double a0 = std::min(r.a0, r.a1), a1 = std::max(r.a0, r.a1);
    const double q0 = std::min(r.q0, r.q1), q1 = std::max(r.q0, r.q1);
    const B2dPoint ecken[] = {punkt(a0, q0), punkt(a1, q0), punkt(a1, q1), punkt(a0, q1)};
    B2dContour c;
    for (int i = 0; i < 4; ++i)
        c.Add(std::make_unique<B2dLine>(ecken[i], ecken[(i + 1) % 4]));
    c.flags = B2dContour::Closed;
    if (c.SignedArea(true) < 0)
        c.Reverse();
    return c;
}

// How far the zone reaches beyond the face of the part's ends: the plate's thickness, for the rolled
// outstands with their root the thickness once more.
double Dickenzugabe(const PlatePart& p, const Zonenart& z)
{
    const bool abstehend = Abstehend(p);
    const bool zugabe = (abstehend && (z.art == 22 || z.art == 23)) ||
        (abstehend && (z.art == 2 || z.art == 4) && z.walz) || (Waagrecht(p) && z.art == 23);
    return zugabe ? p.t : 0;
}

// The zone's start across the part, from the face its ends lie on towards the plate's other face.
double Versatz(const PlatePart& p, const Zonenart& z, double tx)
{
    const bool waagrecht = Waagrecht(p);
    if (p.Seite == "außen")
        return -tx / 2;
    if (p.Seite != "innen")
        return 0;
    if (waagrecht)
        return -tx / 2 - p.t;
    if (!Abstehend(p))
        return -p.t / 2 <= p.x1 && p.x1 <= p.t / 2 ? -tx / 2 : -tx / 2 - p.t;
    return z.art >= 6 && z.art <= 9 ? -tx / 2 - p.t : -tx / 2;
}

void Zone(PlatePart& p, const Zonenart& z)
{
    const bool waagrecht = Waagrecht(p), abstehend = Abstehend(p);
    // The reference end and the distances along the part from it.
    bool ende1 = false, steigendX = false;
    double d0 = 0, d1 = p.bc;
    if (abstehend && p.Verteilung == "fallend" && p.psi < 0) {
        if (waagrecht && z.art >= 4 && z.art <= 9)
            ende1 = steigendX = true;
        else
            d0 = p.bt, d1 = p.bt + p.bc;
    } else if (!abstehend) {
        ende1 = p.sigma1 >= p.sigma2;
        d0 = p.be1, d1 = p.be1 + p.bc;
    }
    const double ax = ende1 ? p.x1 : p.x2, ay = ende1 ? p.y1 : p.y2;
    const double laengs = waagrecht ? ax : ay, quer = waagrecht ? p.y1 : p.x1;
    const double querR = waagrecht ? ay : ax;
    double r = laengs >= 0 ? -1 : 1;
    if (abstehend && !waagrecht && z.art == 17)
        r = -r;
    if (steigendX)
        r = 1;
    const double tx = Dickenzugabe(p, z), o = Versatz(p, z, tx);
    const double s = quer >= 0 ? -1 : 1;
    p.partOutline = Kontur(waagrecht, {laengs + r * d0, laengs + r * d1, querR + s * o, querR + s * (o + p.t + tx)});
}

}  // namespace

double Abminderungsbeiwert(const PlatePart& p, const Beulkonstanten& k, double epsilon)
{
    const double b = p.Beta / epsilon;
    const bool abstehend = Abstehend(p);
    const double(&c)[2] = abstehend ? k.abstehend : k.innen;
    double rho = p.partClass == 4 ? c[0] / b - c[1] / (b * b) : 1;
    if (abstehend && p.Symmetrie == "US")
        rho = std::min(rho, 120 / (b * b));
    return std::min(rho, 1.0);
}

void Zonen(HeapVector<PlatePart>& teile, const Beulkonstanten& k, double epsilon, const Zonenart& z)
{
    for (PlatePart& p : teile) {
        if (p.psi == kOhneDruck)
            continue;
        p.rhoC = Abminderungsbeiwert(p, k, epsilon);
        p.tEff = p.rhoC * p.t;
        p.bc = p.psi >= 0 ? p.c : p.c / (1 - p.psi);
        p.bt = p.c - p.bc;
        // ψ = 0 compresses the whole width too: its zone is kept, as for any other ψ.
        if (p.rhoC < 1)
            Zone(p, z);
    }
}

bool Baender(const PlatePart& p, B2dContour (&baender)[2])
{
    if (p.psi == kOhneDruck || p.rhoC >= 1 || p.partOutline.SignedArea(true) == 0)
        return false;
    B2dPoint max, min;
    p.partOutline.BoundingBox(max, min);
    const bool waagrecht = Waagrecht(p);
    const double s = (p.tEff + p.t) / 2;
    const double mx = (max.x + min.x) / 2, my = (max.y + min.y) / 2;
    // Widened along the part only: across, its edges lie inside the plate or beyond its face.
    const double hx = (max.x - min.x) / 2 * (waagrecht ? EC9Tol::bandUeberstand : 1);
    const double hy = (max.y - min.y) / 2 * (waagrecht ? 1 : EC9Tol::bandUeberstand);
    const double v[] = {s, -s};
    for (int i = 0; i < 2; ++i) {
        const double cx = waagrecht ? mx : mx + v[i], cy = waagrecht ? my + v[i] : my;
        baender[i] = Kontur(true, {cx - hx, cx + hx, cy - hy, cy + hy});
    }
    return true;
}

bool WirksamerUmriss(const B2dRegion& basis, const HeapVector<PlatePart>& teile, B2dRegion& umriss)
{
    umriss.Assign(basis);
    if (umriss.Area() < 0)
        umriss.Reverse();
    B2dContour baender[2];
    for (const PlatePart& p : teile) {
        if (!Baender(p, baender))
            continue;
        for (const B2dContour& b : baender) {
            B2dRegion band, rest;
            band.AddContour(b);
            if (!umriss.Subtract(band, rest))
                return false;
            rest.Reverse();
            umriss = std::move(rest);
        }
    }
    return true;
}
