// The edge stiffeners of a cold-formed lipped channel (EN 1993-1-3 5.5.3.1, 5.5.3.2): each compressed flange's
// lip with the flange's adjacent effective width buckles as a strut on the spring of the web's bending
// (distortional buckling); its reduction χ_d thins the stiffener to χ_d t, since the effective section stands for
// the resistance, where σ_com,Ed = f_yb / γM0. No iteration of 5.5.3.2(10): its result lies on the safe side.
#include "calc/ec3/MetallStab.h"

#include "calc/ec3/Plattenklassen.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

double Laenge(B2dPoint v)
{
    return std::hypot(v.x, v.y);
}

B2dPoint Einheit(B2dPoint v)
{
    const double l = Laenge(v);
    return {v.x / l, v.y / l};
}

double Skalar(B2dPoint a, B2dPoint b)
{
    return a.x * b.x + a.y * b.y;
}

B2dPoint Plus(B2dPoint p, B2dPoint v, double f)
{
    return {p.x + v.x * f, p.y + v.y * f};
}

// The part of v square to the unit vector u, as a unit vector.
B2dPoint Quer(B2dPoint v, B2dPoint u)
{
    const double s = Skalar(v, u);
    return Einheit({v.x - u.x * s, v.y - u.y * s});
}

// (5.13b), (5.13c): k_σ of the lip from the ratio of the notional flat widths b_p,c / b_p.
double KsigmaLippe(double verhaeltnis)
{
    return verhaeltnis <= 0.35 ? 0.5 : 0.5 + 0.83 * std::cbrt((verhaeltnis - 0.35) * (verhaeltnis - 0.35));
}

// (5.12a) to (5.12c).
double ChiD(double lambdaD)
{
    if (lambdaD <= 0.65)
        return 1;
    return lambdaD < 1.38 ? 1.47 - 0.723 * lambdaD : 0.66 / lambdaD;
}

double Spannung(const PlatePart& p, bool amEnde)
{
    return amEnde ? p.sigma2 : p.sigma1;
}

struct Randsteife {
    PlatePart* gurt = nullptr;
    PlatePart* lippe = nullptr;
    // The flange's end at the lip, the unit vectors along the flange towards the lip, along the lip towards its
    // tip, and into the material of each.
    B2dPoint ende, u, w, nGurt, nLippe;
    bool amEnde = false;
    // The outer corner radius and the midline radius of the fold.
    double R = 0, rm = 0;
    double be = 0, cEff = 0, As = 0, Is = 0, b1 = 0, chiD = 1;
};

// A_s, I_s about the stiffener's own axis parallel to the flange, and b_1 from the web's midline.
void Steifenwerte(Randsteife& s)
{
    const double t = s.gurt->t, rm = s.rm;
    // Thin-walled sums in the frame of the flange's midline (ξ along u from the fold's tangent, η along w):
    // the flange's effective width next to the fold, the quarter fold, the lip's effective width.
    const double aG = s.be * t, aB = kPi / 2 * rm * t, aL = s.cEff * t;
    s.As = aG + aB + aL;
    const double xi = (-aG * s.be / 2 + rm * rm * t + aL * rm) / s.As;
    const double etaL = rm + s.cEff / 2;
    const double eta = (rm * rm * t * (kPi / 2 - 1) + aL * etaL) / s.As;
    const double i0 = s.be * t * t * t / 12 + rm * rm * rm * t * (3 * kPi / 4 - 2) + t * s.cEff * s.cEff * s.cEff / 12 +
        aL * etaL * etaL;
    s.Is = i0 - s.As * eta * eta;
    // b1 from the web's midline: the flange's flat width and the web's fold, of the same radius in this shape.
    s.b1 = s.gurt->c + rm + xi;
}

// χ_d of (5.12) from (5.10b) and (5.15), with the opposite flange's stiffener where it is also compressed.
double Verzerrungsabminderung(const Randsteife& s, const Randsteife* gegenueber, const PlatePart& steg, double E,
                              double nu, double fy)
{
    const double t = s.gurt->t;
    const double hw = steg.c + 2 * s.rm;
    // 5.5.3.1(6): k_f = A_s2 / A_s1 with the opposite flange's stiffener also compressed, else 0.
    const double kf = gegenueber ? gegenueber->As / s.As : 0;
    const double b2 = gegenueber ? gegenueber->b1 : 0;
    // (5.10b), then (5.15).
    const double K =
        E * t * t * t / (4 * (1 - nu * nu)) / (s.b1 * s.b1 * hw + s.b1 * s.b1 * s.b1 + 0.5 * s.b1 * b2 * hw * kf);
    const double sigmaCr = 2 * std::sqrt(K * E * s.Is) / s.As;
    return ChiD(std::sqrt(fy / sigmaCr));
}

// The slot that leaves the stiffener χ_d t thick: (1 − χ_d) t wide about its midline, so that it takes exactly
// (1 − χ_d) A_s, over the flange's width next to the fold, the fold and the lip to beyond its tip.
B2dContour Duennzone(const Randsteife& s)
{
    const double t = s.gurt->t, aussen = s.chiD * t / 2, innen = t - aussen;
    const double m = t / 4;
    const B2dPoint mitte = Plus(s.ende, s.nGurt, s.R);
    const B2dPoint wurzel {s.lippe->x1, s.lippe->y1}, spitze {s.lippe->x2, s.lippe->y2};
    // Into the flange's own ineffective zone where it has one, to leave no sliver at its edge.
    const double start = s.be + (s.gurt->rhoC < 1 ? m : 0);
    const B2dPoint a0 = Plus(Plus(s.ende, s.u, -start), s.nGurt, aussen), a1 = Plus(s.ende, s.nGurt, aussen);
    const B2dPoint b1 = Plus(wurzel, s.nLippe, aussen), b2 = Plus(Plus(spitze, s.w, m), s.nLippe, aussen);
    const B2dPoint b3 = Plus(Plus(spitze, s.w, m), s.nLippe, innen), b4 = Plus(wurzel, s.nLippe, innen);
    const B2dPoint a2 = Plus(s.ende, s.nGurt, innen), a3 = Plus(Plus(s.ende, s.u, -start), s.nGurt, innen);
    const double anfang = std::atan2(-s.nGurt.y, -s.nGurt.x);
    const double cross = s.nGurt.x * s.nLippe.y - s.nGurt.y * s.nLippe.x;
    const double bogen = std::atan2(cross, Skalar(s.nGurt, s.nLippe));
    B2dContour c;
    c.Add(std::make_unique<B2dLine>(a0, a1));
    c.Add(std::make_unique<B2dArc>(mitte, s.R - aussen, anfang, bogen));
    c.Add(std::make_unique<B2dLine>(b1, b2));
    c.Add(std::make_unique<B2dLine>(b2, b3));
    c.Add(std::make_unique<B2dLine>(b3, b4));
    c.Add(std::make_unique<B2dArc>(mitte, s.R - innen, anfang + bogen, -bogen));
    c.Add(std::make_unique<B2dLine>(a2, a3));
    c.Add(std::make_unique<B2dLine>(a3, a0));
    c.flags = B2dContour::Closed;
    return c;
}

}  // namespace

void MetallStab::Randsteifen(const Bruttoumriss& brutto, HeapVector<PlatePart>& teile, const std::string& name,
                             std::vector<B2dContour>& zonen) const
{
    if (Querschnittsart != 17)
        return;
    Randsteife steifen[2];
    int n = 0;
    PlatePart* steg = nullptr;
    for (PlatePart& l : teile) {
        if (l.Art != "einseitig" || n == 2)
            continue;
        const B2dPoint wurzel {l.x1, l.y1};
        Randsteife& s = steifen[n];
        double naechste = 1e300;
        for (PlatePart& g : teile) {
            if (g.Art != "beidseitig")
                continue;
            for (const bool amEnde : {false, true}) {
                const B2dPoint e = amEnde ? B2dPoint {g.x2, g.y2} : B2dPoint {g.x1, g.y1};
                const double d = Laenge({wurzel.x - e.x, wurzel.y - e.y});
                if (d < naechste)
                    naechste = d, s.gurt = &g, s.amEnde = amEnde, s.ende = e;
            }
        }
        s.lippe = &l;
        ++n;
    }
    for (PlatePart& g : teile)
        if (g.Art == "beidseitig" && n > 0 && g.Winkel != steifen[0].gurt->Winkel)
            steg = &g;
    if (n != 2 || !steg)
        throw std::runtime_error("Randversteifte Gurte (EN 1993-1-3 5.5.3) von '" + name +
                                 "': die Plattenliste nennt nicht zwei Gurte mit Lippe und einen Steg.");
    bool gedrueckt[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        Randsteife& s = steifen[i];
        PlatePart& g = *s.gurt;
        PlatePart& l = *s.lippe;
        if (g.psi == kOhneDruck || l.psi == kOhneDruck || Spannung(g, s.amEnde) <= 0)
            continue;
        const B2dPoint anderes = s.amEnde ? B2dPoint {g.x1, g.y1} : B2dPoint {g.x2, g.y2};
        const B2dPoint wurzel {l.x1, l.y1}, spitze {l.x2, l.y2};
        s.u = Einheit({s.ende.x - anderes.x, s.ende.y - anderes.y});
        s.w = Einheit({spitze.x - wurzel.x, spitze.y - wurzel.y});
        s.nGurt = Quer({wurzel.x - s.ende.x, wurzel.y - s.ende.y}, s.u);
        s.nLippe = Quer({s.ende.x - wurzel.x, s.ende.y - wurzel.y}, s.w);
        s.R = Skalar({wurzel.x - s.ende.x, wurzel.y - s.ende.y}, s.u);
        s.rm = s.R - g.t / 2;
        if (E <= 0 || fy <= 0 || s.R <= g.t)
            throw std::runtime_error("Randversteifte Gurte (EN 1993-1-3 5.5.3) von '" + name +
                                     "' werden nicht nachgewiesen: E, f_y oder der Biegeradius fehlen.");
        // 5.2 and 5.5.3.2(5) on the notional flat widths b_p,c and b_p to the midlines' intersections.
        const double verhaeltnis = (l.c + s.rm) / (g.c + 2 * s.rm);
        if (verhaeltnis < 0.2 || verhaeltnis > 0.6)
            throw std::runtime_error("Randversteifte Gurte (EN 1993-1-3 5.5.3) von '" + name +
                                     "' werden nicht nachgewiesen: die Lippe liegt außerhalb 0,2 <= c/b <= 0,6.");
        l.ksigma = KsigmaLippe(verhaeltnis);
        Wirksambreiten(l);
        Abzugszone(l, brutto);
        s.cEff = l.beff + l.bt;
        // The flange's effective width next to the lip: b_e1 where the zone is measured from that end.
        const bool vomEnde = g.sigma1 < g.sigma2;
        s.be = vomEnde == s.amEnde ? g.be1 : g.be2;
        gedrueckt[i] = true;
    }
    for (int i = 0; i < 2; ++i)
        if (gedrueckt[i])
            Steifenwerte(steifen[i]);
    for (int i = 0; i < 2; ++i)
        if (gedrueckt[i])
            steifen[i].chiD =
                Verzerrungsabminderung(steifen[i], gedrueckt[1 - i] ? &steifen[1 - i] : nullptr, *steg, E, v, fy);
    for (int i = 0; i < 2; ++i)
        if (gedrueckt[i] && steifen[i].chiD < 1)
            zonen.push_back(Duennzone(steifen[i]));
}
