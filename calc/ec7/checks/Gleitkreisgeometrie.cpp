#include "calc/ec7/checks/Gleitkreisgeometrie.h"

#include "calc/ec7/GrundbauToleranzen.h"
#include "calc/ec7/StuetzmauerGeometrie.h"
#include "calc/ec7/checks/Gleitkreisraster.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

using erddruck::Cos;
using erddruck::Sin;

namespace {

enum Koerperindex { kStiel, kFundament, kErdseite, kLuftseite, kUnterSohle };

// An unbounded line through p and q.
struct Gerade {
    B2dPoint p;
    B2dPoint q;
};

Gerade Linie(const Gelaendekante& k)
{
    return {{k.x0, k.y0}, {k.x1, k.y1}};
}

// The meetings of the circle with the line, the one farther along p → q first.
int KreisGerade(B2dPoint m, double radius, const Gerade& g, B2dPoint (&s)[2])
{
    const B2dPoint d = g.q - g.p, f = g.p - m;
    const double a = B2dDot(d, d), b = 2 * B2dDot(d, f), c = B2dDot(f, f) - radius * radius;
    const double diskriminante = b * b - 4 * a * c;
    if (a == 0 || diskriminante < 0)
        return 0;
    const double w = std::sqrt(diskriminante);
    s[0] = g.p + d * ((-b + w) / (2 * a));
    if (w == 0)
        return 1;
    s[1] = g.p + d * ((-b - w) / (2 * a));
    return 2;
}

bool GeradeGerade(const Gerade& g, const Gerade& h, B2dPoint& s)
{
    const B2dPoint d = g.q - g.p, e = h.q - h.p;
    const double n = B2dCross(d, e);
    if (n == 0)
        return false;
    s = g.p + d * (B2dCross(h.p - g.p, e) / n);
    return true;
}

bool FastGleich(double a, double b)
{
    return std::abs(a - b) < grundbauTol::kLamellenAbstand;
}

std::string Zahl(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", x);
    return text;
}

[[noreturn]] void NichtBerechenbar(const std::string& warum)
{
    throw std::invalid_argument("Geländebruch: " + warum);
}

// The meeting of the vertical line at x with a piece spanning x, added unless the chain met it there already (at a
// corner both pieces meet it). A vertical piece is parallel to the line and meets it at its neighbours' ends.
void Treffer(const Strecke& s, double x, std::vector<B2dPoint>& punkte)
{
    if (s.a.x == s.b.x || x < std::min(s.a.x, s.b.x) || x > std::max(s.a.x, s.b.x))
        return;
    const B2dPoint p {x, s.a.y + (x - s.a.x) * (s.b.y - s.a.y) / (s.b.x - s.a.x)};
    if (std::none_of(punkte.begin(), punkte.end(),
                     [&p](B2dPoint q) { return std::abs(q.y - p.y) < grundbauTol::kGleitkreisTreffer; }))
        punkte.push_back(p);
}

// The meetings of the vertical line at x with the body's pieces in chain order, each point once.
void Treffer(const std::vector<Strecke>& koerper, double x, std::vector<B2dPoint>& punkte)
{
    punkte.clear();
    for (const Strecke& s : koerper)
        Treffer(s, x, punkte);
}

// The pieces of a body that may span each slice (x_j-1, x_j), in chain order: a probe inside a slice cuts only
// those, not the whole chain.
struct Lamellenfaecher {
    std::vector<int> anfang;  // per slice, into stuecke; one more than slices
    std::vector<int> stuecke;

    void Bauen(const std::vector<Strecke>& koerper, const std::vector<B2dPoint>& grenzen)
    {
        const std::size_t n = grenzen.size();
        thread_local std::vector<std::pair<int, int>> spannen;
        spannen.clear();
        anfang.assign(n + 1, 0);
        const auto erste = [&grenzen](double x, bool auchGleich) {
            const auto it = std::partition_point(grenzen.begin(), grenzen.end(), [x, auchGleich](B2dPoint g) {
                return auchGleich ? g.x < x : g.x <= x;
            });
            return static_cast<int>(it - grenzen.begin());
        };
        for (const Strecke& s : koerper) {
            // Slices j with x_j > min x and x_j-1 < max x.
            const int von = std::max(1, erste(std::min(s.a.x, s.b.x), false));
            const int bis = std::min(static_cast<int>(n) - 1, erste(std::max(s.a.x, s.b.x), true));
            spannen.emplace_back(von, bis);
            for (int j = von; j <= bis; ++j)
                ++anfang[static_cast<std::size_t>(j) + 1];
        }
        for (std::size_t j = 1; j <= n; ++j)
            anfang[j] += anfang[j - 1];
        stuecke.resize(static_cast<std::size_t>(anfang[n]));
        thread_local std::vector<int> frei;
        frei.assign(anfang.begin(), anfang.end() - 1);
        for (std::size_t i = 0; i < spannen.size(); ++i)
            for (int j = spannen[i].first; j <= spannen[i].second; ++j)
                stuecke[static_cast<std::size_t>(frei[static_cast<std::size_t>(j)]++)] = static_cast<int>(i);
    }

    void Treffer(const std::vector<Strecke>& koerper, std::size_t lamelle, double x,
                 std::vector<B2dPoint>& punkte) const
    {
        punkte.clear();
        for (int i = anfang[lamelle]; i < anfang[lamelle + 1]; ++i)
            ::Treffer(koerper[static_cast<std::size_t>(stuecke[static_cast<std::size_t>(i)])], x, punkte);
    }
};

LamellenSchnitt Schnitt(B2dPoint a, B2dPoint b)
{
    return {a.x, a.y, b.x, b.y, std::abs(b.y - a.y)};
}

// A body's cut from its meetings with a vertical line: of three the second and third, else the first two.
LamellenSchnitt Koerperschnitt(const std::vector<B2dPoint>& punkte)
{
    if (punkte.size() == 3)
        return Schnitt(punkte[1], punkte[2]);
    if (punkte.size() >= 2)
        return Schnitt(punkte[0], punkte[1]);
    return {};
}

// The earth-side exit on the lines of the earth-side edges (circle or tangent): the second edge's result where
// the first edge's lies beyond that edge's end.
template <typename Schnitt> bool Austritt(const std::vector<Gelaendekante>& erd, Schnitt schneide, B2dPoint& o)
{
    if (!schneide(Linie(erd[0]), o))
        return false;
    if (erd.size() >= 2 && o.x > erd[0].x1)
        return schneide(Linie(erd[1]), o);
    return true;
}

// The slices' loads on the terrain; xR the right edge of a slice of width b. A line load belongs to the slice it
// stands on, at a boundary to the one ending there (a window reaching half a slice beyond the edge would count a
// load beside a narrow slice twice).
void Gelaendelastenanteile(const StuetzmauerModell& w, Lamelle& l, double xR, double b)
{
    const auto auf = [xR, b](double x) { return b == 0 ? x == xR : xR - b < x && x <= xR; };
    for (const StreifenLast& s : w.LastenLuft.Streifen)
        if (s.xEnde < xR && xR <= s.x)
            l.LuGl += s.qAnfang * b / 100;
    for (const LinienLast& p : w.LastenLuft.Linie)
        if (auf(p.x))
            l.LuLl += p.Anfang;
    for (const StreifenLast& s : w.LastenErd.Streifen)
        if (s.x < xR && xR <= s.xEnde)
            l.ErdGl += s.qAnfang * b / 100;
    for (const LinienLast& p : w.LastenErd.Linie)
        if (auf(p.x))
            l.ErdLl += p.Anfang;
}

void Wandmomente(const StuetzmauerModell& w, GleitkreisErgebnis& r)
{
    const std::vector<B2dPoint>& k = w.Kontur;
    const double versatz = k[kSpitzeSohle].y - k[kFersenSohle].y;
    r.mWandH = r.mWandV = r.mWandStrH = 0;
    for (const LinienLast& l : w.LastenWand.PunktX)
        r.mWandH -= l.Horizontal * (r.My - (l.y + versatz)) / 100;
    for (const LinienLast& l : w.LastenWand.PunktZ)
        r.mWandV += l.Anfang * (l.x + k[kFersenSohle].x / 2 - r.Mx) / 100;
    for (const StreifenLast& s : w.LastenWand.Streifen)
        r.mWandStrH -= s.Horizontal * (r.My - (s.y + versatz)) / 100;
    r.mWandGes = r.mWandV + r.mWandH + r.mWandStrH;
}

// r anew, every number 0 and every list empty, the lists keeping their storage for the next circle.
void Neu(GleitkreisErgebnis& r)
{
    GleitkreisErgebnis leer;
    leer.gleitpunkte.swap(r.gleitpunkte);
    leer.lamellen.swap(r.lamellen);
    for (int k = 0; k < AnzahlGleitkoerper; ++k) {
        leer.SchnitteMitte[k].swap(r.SchnitteMitte[k]);
        leer.SchnitteGrenzen[k].swap(r.SchnitteGrenzen[k]);
        leer.Koerper[k].swap(r.Koerper[k]);
    }
    r = std::move(leer);
    r.gleitpunkte.clear();
    r.lamellen.clear();
    for (int k = 0; k < AnzahlGleitkoerper; ++k) {
        r.SchnitteMitte[k].clear();
        r.SchnitteGrenzen[k].clear();
        r.Koerper[k].clear();
    }
}

}  // namespace

void PruefeStuetzmauer(const StuetzmauerModell& w)
{
    if (w.Kontur.size() < 10)
        NichtBerechenbar("nachgewiesen wird eine Stützmauer mit zehn Punkten ihrer Kontur; diese hat " +
                         std::to_string(w.Kontur.size()) + ".");
    if (w.KantenLuft.empty() || w.KantenErd.empty())
        NichtBerechenbar("die Stützmauer hat kein Gelände auf der " +
                         std::string(w.KantenErd.empty() ? "Erdseite." : "Luftseite."));
}

LamellenSchnitt SchneideKoerper(const std::vector<Strecke>& koerper, double x)
{
    thread_local std::vector<B2dPoint> punkte;
    Treffer(koerper, x, punkte);
    return Koerperschnitt(punkte);
}

void Grenzschnitte(GleitkreisErgebnis& r)
{
    for (int k = 0; k < AnzahlGleitkoerper; ++k) {
        r.SchnitteGrenzen[k].clear();
        for (const B2dPoint& g : r.grenzen)
            r.SchnitteGrenzen[k].push_back(SchneideKoerper(r.Koerper[k], g.x));
    }
}

void Gleitkreisgeometrie(const StuetzmauerModell& w, const Gleitkreisboden& boden, B2dPoint versatz,
                         GleitkreisErgebnis& r)
{
    PruefeStuetzmauer(w);
    const std::vector<B2dPoint>& K = w.Kontur;
    const B2dPoint P0 = K[kFersenSohle], P1 = K[kFersenOben], P2 = K[kWandfussErd], P3 = K[kErdGelaende],
                   P4 = K[kKroneErd], P5 = K[kKroneLuft], P6 = K[kLuftGelaende], P7 = K[kWandfussLuft],
                   P8 = K[kSpitzeOben], P9 = K[kSpitzeSohle];
    const Gelaendekante& luft = w.KantenLuft[0];
    const std::vector<Gelaendekante>& erd = w.KantenErd;
    const bool zweiErd = erd.size() >= 2;

    Neu(r);
    const B2dPoint M {versatz.x + (P0.x - P9.x) / 2, versatz.y + P5.y};
    const double R = std::sqrt(B2dDot(M - P0, M - P0));
    r.Mx = M.x;
    r.My = M.y;
    r.r = R;
    const std::string kreis = "der Gleitkreis um (" + Zahl(M.x) + ", " + Zahl(M.y) + ") ";

    // Entry and exit of the circle.
    B2dPoint s[2];
    if (!KreisGerade(M, R, Linie(luft), s))
        NichtBerechenbar(kreis + "schneidet das Gelände der Luftseite nicht.");
    B2dPoint t = s[0], o;
    const auto kreisschnitt = [&](const Gerade& g, B2dPoint& p) {
        B2dPoint q[2];
        if (!KreisGerade(M, R, g, q))
            return false;
        p = q[0];
        return true;
    };
    if (!Austritt(erd, kreisschnitt, o))
        NichtBerechenbar(kreis + "schneidet das Gelände der Erdseite nicht.");
    const double thetaL = boden.thetaL;
    const double thetaE = zweiErd && o.x > erd[0].x1 ? boden.thetaE2 : boden.thetaE1;
    r.thetaE = thetaE;
    r.thetaL = thetaL;

    // The arc between the slip planes and its tangents.
    const double anfang = (270 - thetaL) * std::numbers::pi / 180;
    const double ende = anfang + (thetaL + thetaE) * std::numbers::pi / 180;
    const B2dPoint S {M.x + R * std::cos(anfang), M.y + R * std::sin(anfang)};
    const B2dPoint E {M.x + R * std::cos(ende), M.y + R * std::sin(ende)};
    const Gerade luftTangente {S, {S.x - Cos(thetaL), S.y + Sin(thetaL)}};
    const Gerade erdTangente {E, {E.x + Cos(thetaE), E.y + Sin(thetaE)}};
    B2dPoint p;
    if (GeradeGerade(luftTangente, Linie(luft), p))
        t = p;
    const auto tangentenschnitt = [&](const Gerade& g, B2dPoint& q) { return GeradeGerade(erdTangente, g, q); };
    const bool ausTangente = Austritt(erd, tangentenschnitt, p);
    if (!ausTangente && zweiErd)
        NichtBerechenbar(kreis + "hat keinen Austritt der Tangente auf der Erdseite.");
    if (M.y > o.y && ausTangente)
        o = p;
    r.tx = t.x;
    r.ty = t.y;
    r.ox = o.x;
    r.oy = o.y;

    // Slice boundaries: entry, exit, the outline's corners, the terrain's knees and the loads' edges.
    thread_local std::vector<B2dPoint> punkte;
    punkte.assign({t, o, P0});
    if (P1.x != P2.x)
        punkte.insert(punkte.end(), {P1, P2});
    if (P4.x != P2.x)
        punkte.push_back(P4);
    punkte.push_back(P5);
    if (P7.x != P5.x)
        punkte.push_back(P7);
    if (P8.x != P7.x)
        punkte.push_back(P8);
    if (P9.x != P8.x)
        punkte.push_back(P9);
    const auto dazwischen = [&](B2dPoint q) {
        if (t.x < q.x && q.x < o.x)
            punkte.push_back(q);
    };
    for (const Gelaendekante& k : w.KantenLuft)
        dazwischen({k.x0, k.y0});
    for (const Gelaendekante& k : erd) {
        dazwischen({k.x0, k.y0});
        dazwischen({k.x1, k.y1});
    }
    for (const Gelaendelasten* lasten : {&w.LastenLuft, &w.LastenErd}) {
        for (const StreifenLast& q : lasten->Streifen) {
            dazwischen({q.x, q.y});
            dazwischen({q.xEnde, q.yEnde});
        }
        for (const LinienLast& q : lasten->Linie)
            dazwischen({q.x, q.y});
    }
    // Where the slip surface crosses the level of the base underside.
    const Gerade sohle {P9, {P9.x - 10, P9.y}};
    int n = KreisGerade(M, R, sohle, s);
    if (GeradeGerade(luftTangente, sohle, p) && (n == 0 || (s[0].x > p.x && S.x > p.x))) {
        s[0] = p;
        n = 1;
    }
    if (n > 0) {
        if (t.y >= s[0].y) {
            if (s[0].x > t.x)
                punkte.push_back(s[0]);
        } else {
            for (const Gelaendekante& k : w.KantenLuft)
                if (GeradeGerade(sohle, Linie(k), p))
                    punkte.push_back(p);
        }
    }
    r.grenzen = Lamellengrenzen(punkte, boden.lamBreite);

    // One slip point per boundary: the circle below it, beyond the arc's ends the tangents.
    for (const B2dPoint& g : r.grenzen) {
        const Gerade senkrecht {g, {g.x, g.y + 10}};
        bool getroffen = false;
        B2dPoint gp;
        // The lower of the circle's points on the vertical.
        if (const double dx = g.x - M.x, rest = R * R - dx * dx; rest >= 0) {
            gp = {g.x, M.y - std::sqrt(rest)};
            getroffen = true;
        }
        if (g.x > 0 && g.x > E.x) {
            if (GeradeGerade(senkrecht, erdTangente, p))
                gp = p, getroffen = true;
        } else if (g.x < 0 && S.x > g.x) {
            if (GeradeGerade(senkrecht, luftTangente, p))
                gp = p, getroffen = true;
        }
        if (!getroffen)
            NichtBerechenbar(kreis + "hat unter der Lamellengrenze x = " + Zahl(g.x) + " cm keinen Gleitpunkt.");
        r.gleitpunkte.push_back(gp);
    }

    // The five bodies above and beside the slip surface.
    const std::vector<B2dPoint>& gp = r.gleitpunkte;
    const std::size_t letzter = gp.size() - 1;
    std::array<std::vector<Strecke>, AnzahlGleitkoerper>& B = r.Koerper;
    B[kStiel] = {{P7, P2}, {P2, P4}, {P4, P5}, {P5, P7}};
    B[kFundament] = {{P9, P0}, {P0, P1}, {P1, P8}, {P8, P9}};
    std::vector<Strecke>& erdKoerper = B[kErdseite];
    erdKoerper = {{P3, P2}, {P2, P1}, {P1, P0}};
    for (std::size_t k = 0; k < letzter; ++k)
        if (gp[k].x >= P1.x)
            erdKoerper.push_back({gp[k], gp[k + 1]});
    erdKoerper.push_back({gp[letzter], o});
    if (!zweiErd || erd[0].x1 >= gp[letzter].x) {
        erdKoerper.push_back({o, P3});
    } else {
        const B2dPoint knick {erd[0].x1, erd[0].y1};
        erdKoerper.push_back({o, knick});
        erdKoerper.push_back({knick, P3});
    }
    const bool luftUeberSpitze = luft.y0 >= P8.y;
    B2dPoint sohlpunkt;
    const bool mitSohlpunkt = GeradeGerade(sohle, Linie(luft), sohlpunkt);
    if (luftUeberSpitze) {
        std::vector<Strecke>& l = B[kLuftseite];
        l = {{P9, P8}, {P8, P7}, {P7, P6}};
        if (P9.y > t.y) {
            if (mitSohlpunkt)
                l.insert(l.end(), {{P6, sohlpunkt}, {sohlpunkt, P9}});
        } else {
            l.push_back({P6, t});
            std::size_t m = 0;
            for (std::size_t k = 1; k <= letzter; ++k)
                if ((gp[k].y > P9.y || FastGleich(gp[k].y, P9.y)) && (gp[k].x < P9.x || FastGleich(gp[k].x, P9.x))) {
                    l.push_back({gp[k - 1], gp[k]});
                    m = k;
                }
            l.push_back({gp[m], P9});
        }
    }
    std::vector<Strecke>& unten = B[kUnterSohle];
    if (luftUeberSpitze) {
        std::size_t f = 0;
        bool erste = true;
        for (std::size_t k = 0; k < letzter; ++k)
            if ((gp[k].y < P9.y || FastGleich(gp[k].y, P9.y)) &&
                (gp[k + 1].x < P0.x || FastGleich(gp[k + 1].x, P0.x))) {
                if (erste)
                    f = k, erste = false;
                unten.push_back({gp[k], gp[k + 1]});
            }
        unten.push_back({P0, P9});
        if (P9.y > t.y) {
            if (mitSohlpunkt)
                unten.insert(unten.end(), {{P9, sohlpunkt}, {sohlpunkt, t}});
        } else {
            unten.push_back({P9, gp[f]});
        }
    } else {
        unten.push_back({P9, t});
        std::size_t m = 0;
        bool erste = true;
        for (std::size_t k = 0; k < letzter; ++k)
            if (P9.y >= gp[k].y && P0.x >= gp[k + 1].x) {
                if (erste)
                    unten.push_back({t, gp[k]}), erste = false;
                unten.push_back({gp[k], gp[k + 1]});
                m = k;
            }
        unten.push_back({gp[std::min(m + 1, letzter)], P0});
        unten.push_back({P0, P9});
    }

    // The slices: cuts of their middle verticals, base, lever arms, weight and loads.
    r.gammaWand = r.gammaFundament = boden.gammaBeton;
    r.gammaOben = boden.gammaUeber;
    r.gammaUnten = boden.gammaUnter;
    const std::array<double, AnzahlGleitkoerper> wichte {r.gammaWand, r.gammaFundament, r.gammaOben, r.gammaOben,
                                                         r.gammaUnten};
    const std::vector<B2dPoint>& grenzen = r.grenzen;
    r.lamellen.resize(grenzen.size());
    thread_local std::array<Lamellenfaecher, AnzahlGleitkoerper> faecher;
    for (int k = 0; k < AnzahlGleitkoerper; ++k)
        faecher[k].Bauen(B[k], grenzen);
    thread_local std::array<std::vector<B2dPoint>, AnzahlGleitkoerper> treffer;
    double summeBreite = 0;
    for (std::size_t j = 0; j < grenzen.size(); ++j) {
        Lamelle& l = r.lamellen[j];
        l = {};
        const double b = j == 0 ? 0 : grenzen[j].x - grenzen[j - 1].x;
        const double x = grenzen[j].x - b / 2;
        l.LBreite = b;
        // The first slice's probe stands on its boundary: the whole chains; the others' only what spans them.
        for (int k = 0; k < AnzahlGleitkoerper; ++k) {
            if (j == 0)
                Treffer(B[k], x, treffer[k]);
            else
                faecher[k].Treffer(B[k], j, x, treffer[k]);
        }
        for (int k = kStiel; k <= kLuftseite; ++k)
            r.SchnitteMitte[k].push_back(Koerperschnitt(treffer[k]));
        const std::vector<B2dPoint>& unterSohle = treffer[kUnterSohle];
        r.SchnitteMitte[kUnterSohle].push_back(unterSohle.size() >= 2 ? Schnitt(unterSohle[0], unterSohle[1])
                                                                      : LamellenSchnitt {});
        l.phi = unterSohle.size() >= 2 ? boden.phiUnter : boden.phiUeber;
        l.Kohae = unterSohle.size() >= 2 ? boden.c : 0;
        bool bezug = false;
        for (const int k : {kLuftseite, kUnterSohle, kErdseite})
            for (const B2dPoint& q : treffer[k])
                if (!bezug || q.y < l.y)
                    l.x = q.x, l.y = q.y, bezug = true;
        const B2dPoint zurMitte = M - B2dPoint {l.x, l.y};
        const double abstand = std::sqrt(B2dDot(zurMitte, zurMitte));
        l.r = bezug ? std::max(abstand, R) : R;
        const std::size_t a = j == 0 ? 0 : j - 1, e = j == 0 ? 1 : j;
        if (e < gp.size())
            l.theta = erddruck::Grad(std::atan((gp[e].y - gp[a].y) / std::abs(gp[e].x - gp[a].x)));
        // The normal force's lever: r times the cosine between the base and the direction to the centre.
        const B2dPoint basis {Cos(l.theta), Sin(l.theta)};
        l.r1 = abstand == 0 ? std::abs(basis.x * l.r) : std::abs(B2dDot(basis, zurMitte)) * l.r / abstand;
        if (M.x > l.x)
            l.r1 = -l.r1;
        if (j > 0)
            for (int k = 0; k < AnzahlGleitkoerper; ++k)
                l.Gid += r.SchnitteMitte[k][j].h / 100 * b / 100 * wichte[k];
        summeBreite += b;
        Gelaendelastenanteile(w, l, t.x + summeBreite, b);
        l.GesGid = l.Gid + l.LuGl + l.LuLl + l.ErdGl + l.ErdLl;
    }
    Wandmomente(w, r);
}
