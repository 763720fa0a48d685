// The effective section of class 4 (EN 1993-1-5 4.4; stainless EN 1993-1-4 5.2.3): each plate's
// slenderness, reduction factor and effective widths, the quadrilateral of its ineffective zone, and the
// gross outline with those zones cut out as a new section object.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/EC3Toleranz.h"
#include "calc/ec3/Plattenklassen.h"
#include "calc/ec3/WirksamerQuerschnitt.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dMatrix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

bool Innen(const PlatePart& p)
{
    return p.Art == "beidseitig";
}

bool Abstehend(const PlatePart& p)
{
    return p.Art == "einseitig" && (p.Verteilung == "steigend" || p.Verteilung == "fallend");
}

// (4.2), (4.3) of EN 1993-1-5: ρ = 1 up to the plate's limit slenderness.
double RhoBaustahl(const PlatePart& p, double lambda)
{
    if (Innen(p))
        return lambda <= 0.5 + std::sqrt(0.085 - 0.055 * p.psi) ? 1.0
                                                                : (lambda - 0.055 * (3 + p.psi)) / (lambda * lambda);
    return lambda <= 0.748 ? 1.0 : (lambda - 0.188) / (lambda * lambda);
}

// EN 1993-1-4 (5.1), (5.2): the forms hold from λ̄_p where they fall below 1, so the carbon-steel limit of an
// internal plate (0.673 at ψ = 1) does not apply; a form at or below 0 lies far below that slenderness.
double RhoNichtrostend(const PlatePart& p, double lambda)
{
    const double rho = Innen(p) ? 0.772 / lambda - 0.125 / (lambda * lambda) : 1 / lambda - 0.188 / (lambda * lambda);
    return rho <= 0 ? 1.0 : std::min(rho, 1.0);
}

bool NichtrostendeArt(int art)
{
    return art >= 1 && art <= 23 && art != 16 && art != 18 && art != 21;
}

bool ImMaterial(const B2dRegion& r, B2dPoint p)
{
    double summe = 0;
    for (const B2dContour& c : r.contours) {
        double w = 0;
        if (c.WindingNumber(p, w))
            return false;
        summe += w;
    }
    return std::fabs(summe) > 0.5;
}

B2dContour Viereck(const B2dPoint (&ecken)[4])
{
    B2dContour c;
    for (int i = 0; i < 4; ++i)
        c.Add(std::make_unique<B2dLine>(ecken[i], ecken[(i + 1) % 4]));
    c.flags = B2dContour::Closed;
    return c;
}

// The offset of the band beyond the plate's thickness where the faces are not parallel to the plate line
// (tapered flanges of rolled T sections and channels, the kinds 22 and 23).
double Bandzugabe(int art, const std::string& herstellung, const PlatePart& p)
{
    const bool abstehend = p.Art == "einseitig";
    const bool gewalzt = herstellung == "Walz";
    if (abstehend && (((art == 2 || art == 4) && gewalzt) || art == 22 || art == 23))
        return p.t;
    if (art == 23 && p.Winkel == 0)
        return p.t;
    return 0;
}

// Counter-clockwise, as material: the boolean operations leave their results clockwise.
void Linksdrehend(B2dRegion& r)
{
    if (r.Area() < 0)
        r.Reverse();
}

bool BeruehrtRand(const B2dPoint& zMax, const B2dPoint& zMin, const B2dPoint& rMax, const B2dPoint& rMin)
{
    const double tol = EC3Tol::randberuehrung;
    return std::fabs(zMax.x - rMax.x) < tol || std::fabs(zMax.y - rMax.y) < tol || std::fabs(zMin.x - rMin.x) < tol ||
        std::fabs(zMin.y - rMin.y) < tol;
}

}  // namespace

void MetallStab::Wirksambreiten(PlatePart& p) const
{
    p.lambdaP = p.ct / (28.4 * epsilon * std::sqrt(p.ksigma));
    if (Norm == "1993-1-1")
        p.rhoC = std::min(RhoBaustahl(p, p.lambdaP), 1.0);
    else if (Norm == "1993-1-4" && NichtrostendeArt(Querschnittsart))
        p.rhoC = RhoNichtrostend(p, p.lambdaP);
    if (p.partClass <= 3)
        p.rhoC = 1;
    const double c = p.c, psi = p.psi;
    if (Abstehend(p)) {
        p.bc = psi >= 0 ? c : c / (1 - psi);
        p.beff = p.rhoC * p.bc;
        p.bt = psi >= 0 ? 0 : c - p.bc;
    } else if (Innen(p)) {
        p.bc = psi >= 0 ? c : c / (1 - psi);
        p.beff = p.rhoC * p.bc;
        p.be1 = psi >= 0 ? 2 / (5 - psi) * p.beff : 0.4 * p.beff;
        p.be2 = p.beff - p.be1;
        p.bt = psi >= 0 ? 0 : c - p.bc;
    }
}

void MetallStab::Abzugszone(PlatePart& p, const Bruttoumriss& brutto) const
{
    if (p.rhoC >= 1 || !(Abstehend(p) || Innen(p)))
        return;
    const B2dPoint a {p.x1, p.y1}, e {p.x2, p.y2};
    const double laenge = std::hypot(e.x - a.x, e.y - a.y);
    if (laenge <= 0)
        return;
    // The reference end: the free edge of an outstand, the more compressed edge of an internal plate; the zone
    // runs from it towards the other end.
    const bool vomEnde = !Innen(p) || p.sigma1 < p.sigma2;
    const B2dPoint ref = vomEnde ? e : a, gegen = vomEnde ? a : e;
    const B2dPoint u {(gegen.x - ref.x) / laenge, (gegen.y - ref.y) / laenge};
    const double m = p.t / 2 + Bandzugabe(Querschnittsart, Herstellung, p);
    double a1 = 0, a2 = 0;
    if (Innen(p)) {
        a1 = p.be1;
        a2 = p.be1 + p.bc - p.beff;
    } else if (p.Verteilung == "fallend" && p.psi < 0) {
        a1 = p.bt;
        a2 = p.c - p.beff;
    } else {
        // From beyond the free edge: a zone ending on the outline would leave a sliver of rounding there.
        a1 = -m / 2;
        a2 = (p.psi >= 0 ? p.c : p.bc) - p.beff;
    }
    // The plate line lies on one face: the band crosses the thickness into the material, with a margin each side.
    B2dPoint n {-u.y, u.x};
    const double mitte = (a1 + a2) / 2;
    const B2dPoint probe {ref.x + u.x * mitte + n.x * p.t / 2, ref.y + u.y * mitte + n.y * p.t / 2};
    if (!ImMaterial(brutto.region, probe))
        n = {-n.x, -n.y};
    const double b1 = -m / 2, b2 = p.t + m / 2;
    const auto punkt = [&](double l, double q) {
        return B2dPoint {ref.x + u.x * l + n.x * q, ref.y + u.y * l + n.y * q};
    };
    p.partOutline = Viereck({punkt(a1, b1), punkt(a1, b2), punkt(a2, b2), punkt(a2, b1)});
}

berQuer* MetallStab::EffectiveSectionEc3(const Bruttoumriss& brutto, const berQuer& q,
                                         HeapVector<PlatePart>& teile) const
{
    for (PlatePart& p : teile) {
        if (p.psi == kOhneDruck)
            continue;
        Wirksambreiten(p);
        Abzugszone(p, brutto);
    }
    const std::string name(q.Name);
    std::vector<B2dContour> steifen;
    Randsteifen(brutto, teile, name, steifen);
    std::vector<const B2dContour*> zonen;
    for (const PlatePart& p : teile)
        if (std::fabs(p.partOutline.SignedArea(true)) != 0)
            zonen.push_back(&p.partOutline);
    for (const B2dContour& z : steifen)
        zonen.push_back(&z);
    B2dRegion r;
    r.Assign(brutto.region);
    for (const B2dContour* zone : zonen) {
        B2dRegion z;
        z.AddContour(*zone);
        Linksdrehend(z);
        B2dPoint zMax, zMin;
        z.BoundingBox(zMax, zMin);
        if (BeruehrtRand(zMax, zMin, brutto.max, brutto.min)) {
            const B2dPoint c = z.Centroid();
            B2dMatrix hin, mass, zurueck;
            hin.SetTranslation(-c.x, -c.y);
            mass.SetScale(EC3Tol::zonenvergroesserung, EC3Tol::zonenvergroesserung);
            zurueck.SetTranslation(c.x, c.y);
            z.Transform(zurueck.Multiply(mass.Multiply(hin)));
        }
        B2dRegion rest;
        if (!r.Subtract(z, rest))
            throw std::runtime_error("Der wirksame Querschnitt von '" + name +
                                     "' kann nicht gebildet werden: eine unwirksame Zone lässt sich nicht vom Umriss "
                                     "abziehen.");
        Linksdrehend(rest);
        r = std::move(rest);
    }
    std::unique_ptr<berQuer> w(QuerschnittMitUmriss(q, r));
    w->partsCentre = teile;
    return w.release();
}
