// Sections for the design tests: outlines, the C25/30 and B550 design laws, a beam built from them.
#pragma once

#include "calc/ec2/BemQuerschnitt.h"
#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"

#include <initializer_list>
#include <memory>
#include <numbers>

namespace querschnitt {

// A counter-clockwise polygon through the points.
inline B2dContour Polygon(std::initializer_list<B2dPoint> punkte)
{
    const std::vector<B2dPoint> p(punkte);
    B2dContour kontur;
    for (std::size_t i = 0; i < p.size(); ++i)
        kontur.Add(std::make_unique<B2dLine>(p[i], p[(i + 1) % p.size()]));
    kontur.flags = B2dContour::Closed;
    return kontur;
}

inline B2dRegion Rechteck(double x0, double y0, double x1, double y1)
{
    B2dRegion r;
    r.AddContour(Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}));
    return r;
}

inline B2dRegion Kreis(B2dPoint m, double radius)
{
    B2dContour kontur;
    kontur.Add(std::make_unique<B2dArc>(m, radius, 0.0, 2 * std::numbers::pi));
    kontur.flags = B2dContour::Closed;
    B2dRegion r;
    r.AddContour(kontur);
    return r;
}

// Parabola-rectangle law of C25/30 (strains in per mille: 2.0 and 3.5), no tension.
inline Arbeitslinie ParabelRechteck(double fck)
{
    Arbeitslinie l;
    l.fk = fck;
    l.Potenz = 2;
    l.k = 1;
    l.EpsFliess = -0.002;
    l.EpsGrenz = -0.0035;
    l.Eps0 = -0.002;
    return l;
}

// Bilinear steel with a plateau, yield strain f_yd / E_s, ultimate strain 25 per mille.
inline Arbeitslinie Stahl(double fyk, double gamma)
{
    const double epsYd = fyk / gamma / 20000.0;
    Arbeitslinie l;
    l.fk = fyk;
    l.Potenz = 1;
    l.k = 1;
    l.EpsFliess = -epsYd;
    l.EpsGrenz = -0.025;
    l.fkZug = fyk;
    l.PotenzZug = 1;
    l.kZug = 1;
    l.EpsFliessZug = epsYd;
    l.EpsGrenzZug = 0.025;
    return l;
}

// A law of that kind linear up to far beyond any service strain: modulus E, no tension unless asked for.
inline Arbeitslinie Linear(double E, bool zug, int art = 0)
{
    Arbeitslinie l;
    l.Art = art;
    l.fk = 1000;
    l.Potenz = 1;
    l.k = 1;
    l.EpsFliess = -1000 / E;
    l.EpsGrenz = 2 * l.EpsFliess;
    if (zug) {
        l.fkZug = 1000;
        l.PotenzZug = 1;
        l.kZug = 1;
        l.EpsFliessZug = 1000 / E;
        l.EpsGrenzZug = 2 * l.EpsFliessZug;
    }
    return l;
}

inline BetonTeil Beton(B2dRegion umriss, double fck = 2.5)
{
    BetonTeil t;
    t.Umriss = std::move(umriss);
    t.Material.Arbeitslinien = {ParabelRechteck(fck)};
    t.Material.fk = fck;
    t.Material.fcm = fck + 0.8;
    t.Material.Alpha = 0.85;
    t.Material.Gamma = 1.5;
    return t;
}

inline BewGruppe Staebe(std::initializer_list<B2dPoint> lagen, double As)
{
    BewGruppe g;
    g.Material.Arbeitslinien = {Stahl(55, 1.15)};
    g.Material.fk = 55;
    g.Material.Alpha = 1.0;
    g.Material.Gamma = 1.15;
    for (B2dPoint p : lagen) {
        Einzelstab s;
        s.Name = "N1";
        s.x = p.x;
        s.y = p.y;
        s.As = As;
        s.Asv = As;
        s.ds = 2.0;
        g.Staebe.push_back(s);
    }
    return g;
}

// A non-slender section of one concrete part and one bar group under N (kN) and Mx (kNm).
inline BemQuerschnitt Bemessen(B2dRegion umriss, BewGruppe gruppe, double N, double Mx)
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(std::move(umriss)));
    if (!gruppe.Staebe.empty())
        q.Bewehrung.Aendern().Gruppen.push_back(std::move(gruppe));
    q.l01 = q.l02 = 0;
    q.N = N;
    q.Mx = Mx;
    q.Bemessung("Balken");
    return q;
}

// Rectangle 30/50, 3 x 3.14 at d = 45 (diameter 2), E_c 3000, E_s 20000, f_ctm 0.29 kN/cm²,
// under Mx (kNm, negative: tension at the bottom); no creep (t = t0) unless asked for.
inline BemQuerschnitt Gebrauchsbalken(double Mx)
{
    BemQuerschnitt q;
    BetonTeil t = Beton(Rechteck(-15, -25, 15, 25), 3.0);
    t.Material.Arbeitslinien = {ParabelRechteck(3.0), Linear(3000, false, 1), Linear(3000, true, 2)};
    t.Material.Alpha = 1;
    t.Material.Em = 3000;
    t.Material.fctm = 0.29;
    q.Beton.Aendern().Teile.push_back(t);
    BewGruppe g = Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14);
    g.Material.Arbeitslinien.push_back(Linear(20000, true, 1));
    g.Material.Arbeitslinien.push_back(Linear(20000, true, 2));
    g.Material.Em = 20000;
    q.Bewehrung.Aendern().Gruppen.push_back(g);
    q.Mx = Mx;
    q.t = q.t0;
    q.RissbreiteBerechnen = q.DurchbiegungBerechnen = true;
    return q;
}

}  // namespace querschnitt
