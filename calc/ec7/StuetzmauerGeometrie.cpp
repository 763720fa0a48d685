#include "calc/ec7/StuetzmauerGeometrie.h"

#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"

#include <algorithm>
#include <cmath>

using erddruck::Grad;
using erddruck::Tan;

namespace {

double Winkel(double anstieg, double laenge)
{
    return laenge == 0 ? 0 : Grad(std::atan(anstieg / laenge));
}

// The point of the edge's line at x.
B2dPoint AufKante(const Gelaendekante& k, double x)
{
    B2dPoint s;
    Geradenschnitt({k.x0, k.y0, k.x1, k.y1}, {x, k.y1, x, k.y1 - 10}, s);
    return s;
}

struct Gerade {
    B2dPoint a;
    B2dPoint b;
};

B2dPoint Mitte(B2dPoint p, B2dPoint q)
{
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

}  // namespace

int WandKontur(StuetzmauerDaten& d, std::vector<B2dPoint>& kontur, std::array<std::vector<B2dPoint>, 4>& f)
{
    const double V = d.Vorsprung, R = d.Ruecksprung, H = d.WandH, hE = d.hErd;
    const double C = Tan(d.NeigungLuft) * H + d.WandB + Tan(d.NeigungErd) * H;
    d.c1 = C;
    d.HoehenunterschiedSohle = hE - d.h;
    const double breite = V + C + R;
    const double alpha = breite == 0 ? 0 : std::atan((hE - d.h) / breite);
    d.Sohlwinkel = Grad(alpha);
    d.WinkelRuecksprung = Winkel(d.AnstiegRuecksprung, R);
    d.WinkelVorsprung = Winkel(d.AnstiegVorsprung, V);

    std::vector<B2dPoint> p(kKonturEnde + 1);
    p[kFersenSohle] = {breite, 0};
    p[kFersenOben] = {breite, hE};
    p[kWandfussErd] = {V + C, hE + d.AnstiegRuecksprung};
    p[kKroneErd] = {p[kWandfussErd].x - Tan(d.NeigungErd) * H, p[kWandfussErd].y + H};
    p[kKroneLuft] = {p[kKroneErd].x - d.WandB, p[kKroneErd].y};
    p[kWandfussLuft] = {V, hE + d.AnstiegVorsprung};
    p[kSpitzeOben] = {0, hE};
    p[kSpitzeSohle] = {0, hE - d.h};
    p[kErdGelaende] = {p[kKroneErd].x + Tan(d.NeigungErd) * d.WandUeberErd, p[kKroneErd].y - d.WandUeberErd};
    p[kLuftGelaende] = {p[kWandfussLuft].x + Tan(d.NeigungLuft) * d.tLuftRel, p[kWandfussLuft].y + d.tLuftRel};
    p[kSohleUnterLuft] = {V, std::tan(alpha) * (R + C)};
    p[kSohleUnterErd] = {V + C, std::tan(alpha) * R};
    p[kKonturEnde] = p[kFersenSohle];
    d.FusshoeheLuft = p[kWandfussLuft].y - p[kSohleUnterLuft].y;
    d.FusshoeheErd = p[kWandfussErd].y - p[kSohleUnterErd].y;
    kontur = p;

    const auto polygon = [&p](std::initializer_list<int> punkte) {
        std::vector<B2dPoint> q;
        for (const int i : punkte)
            q.push_back(p[static_cast<size_t>(i)]);
        return q;
    };
    f[0] = polygon({2, 3, 4, 5, 6, 7, 2});
    f[1] = polygon({0, 1, 2, 7, 8, 9, 0});
    f[2] = polygon({0, 1, 2, 11, 0});
    f[3] = polygon({7, 8, 9, 10, 7});
    return 1;
}

int Gelaendekanten(const std::vector<B2dPoint>& kontur, std::vector<Gelaendekante>& erd,
                   std::vector<Gelaendekante>& luft)
{
    const Gelaendekante e1 = erd.at(0);
    const bool zwei = erd.size() >= 2;
    const Gelaendekante e2 = zwei ? erd[1] : Gelaendekante {};
    erd.clear();
    Gelaendekante k = e1;
    const B2dPoint p3 = kontur.at(kErdGelaende);
    k.x0 = p3.x;
    k.y0 = p3.y;
    k.x1 = p3.x + e1.a;
    k.y1 = p3.y + Tan(e1.beta) * e1.a;
    erd.push_back(k);
    if (zwei) {
        Gelaendekante k2 = e2;
        k2.x0 = k.x1;
        k2.y0 = k.y1;
        k2.x1 = k.x1 + e2.a;
        k2.y1 = k.y1 + Tan(e2.beta) * e2.a;
        erd.push_back(k2);
    }
    Gelaendekante& l = luft.at(0);
    l.Anstieg = l.a * Tan(l.beta);
    const B2dPoint p6 = kontur.at(kLuftGelaende);
    // Terrain below the stem foot starts at the toe edge.
    l.x0 = p6.y < kontur.at(kWandfussLuft).y ? 0 : p6.x;
    l.y0 = p6.y;
    l.x1 = l.x0 - l.a;
    l.y1 = l.y0 + l.Anstieg;
    return 0;
}

int GelaendeLastenPosition(const std::vector<Gelaendekante>& erd, const std::vector<Gelaendekante>& luft,
                           Gelaendelasten& erdLasten, Gelaendelasten& luftLasten)
{
    const Gelaendekante& e1 = erd.at(0);
    const bool zwei = erd.size() >= 2;
    const auto setze = [](LinienLast& l, B2dPoint p, int kante) {
        l.x = p.x;
        l.y = p.y;
        l.Kante = kante;
    };
    for (LinienLast& l : erdLasten.Linie) {
        const double x = e1.x0 + l.Abstand;
        if (e1.a < l.Abstand && zwei)
            setze(l, AufKante(erd[1], x), 1);
        else if (l.Abstand <= e1.a)
            setze(l, AufKante(e1, x), 0);
    }
    for (StreifenLast& s : erdLasten.Streifen) {
        const double anfang = e1.x0 + s.Abstand;
        const double ende = anfang + s.Laenge;
        B2dPoint e;
        if (e1.a <= s.Abstand && zwei) {
            setze(s, AufKante(erd[1], anfang), 1);
            e = AufKante(erd[1], ende);
        } else if (s.Abstand < e1.a) {
            setze(s, AufKante(e1, anfang), 0);
            e = !zwei || e1.x1 >= ende ? AufKante(e1, ende) : AufKante(erd[1], ende);
        } else {
            continue;
        }
        s.xEnde = e.x;
        s.yEnde = e.y;
    }
    for (const Gelaendekante& k : luft) {
        for (LinienLast& l : luftLasten.Linie)
            setze(l, AufKante(k, k.x0 - l.Abstand), 0);
        for (StreifenLast& s : luftLasten.Streifen) {
            setze(s, AufKante(k, k.x0 - s.Abstand), 0);
            const B2dPoint e = AufKante(k, k.x0 - (s.Abstand + s.Laenge));
            s.xEnde = e.x;
            s.yEnde = e.y;
        }
    }
    return 0;
}

int WandLastenPosition(const std::vector<B2dPoint>& kontur, Wandlasten& lasten)
{
    const B2dPoint p0 = kontur.at(kFersenSohle);
    const B2dPoint p7 = kontur.at(kWandfussLuft);
    const Gerade achse {Mitte(kontur.at(kWandfussErd), p7), Mitte(kontur.at(kKroneErd), kontur.at(kKroneLuft))};
    const Gerade luft {kontur.at(kKroneLuft), p7};
    const Gerade erd {kontur.at(kKroneErd), kontur.at(kWandfussErd)};
    const double versatz = kontur.at(kSpitzeSohle).y - p0.y;
    const auto setze = [&](LinienLast& l, const Gerade& g, double hoehe) {
        B2dPoint s;
        Geradenschnitt({g.a.x, g.a.y, g.b.x, g.b.y}, {0, hoehe, 10000, hoehe}, s);
        l.x = s.x - p0.x / 2;
        l.y = s.y - versatz;
    };
    // The line by kind: the axis, the air face or the earth face; none for another kind.
    using Arten = std::initializer_list<int>;
    const auto linie = [&](int art, Arten aufAchse, Arten aufLuft, Arten aufErd) -> const Gerade* {
        const auto in = [art](Arten arten) { return std::find(arten.begin(), arten.end(), art) != arten.end(); };
        return in(aufAchse) ? &achse : in(aufLuft) ? &luft : in(aufErd) ? &erd : nullptr;
    };
    for (LinienLast& l : lasten.PunktX)
        if (const Gerade* g = linie(l.Art, {28, 49}, {50}, {51}))
            setze(l, *g, p7.y + l.Abstand);
    for (LinienLast& l : lasten.PunktZ)
        if (const Gerade* g = linie(l.Art, {29, 52}, {53}, {54}))
            setze(l, *g, p7.y + l.Abstand);
    for (LinienLast& l : lasten.Momente)
        setze(l, achse, p7.y + l.Abstand);
    for (StreifenLast& s : lasten.Streifen) {
        const Gerade* g = linie(s.Art, {31, 32, 55, 58}, {56, 59}, {57, 60});
        if (!g)
            continue;
        // The height of the load figure's centroid.
        double flaeche = 0, cx = 0, c = 0, kraft = 0;
        Polygonkraft({{0, s.Abstand},
                      {std::abs(s.qAnfang), s.Abstand},
                      {std::abs(s.qEnde), s.Abstand + s.Laenge},
                      {0, s.Abstand + s.Laenge},
                      {0, s.Abstand}},
                     1.0, 1.0, flaeche, cx, c, kraft);
        setze(s, *g, p7.y + c);
    }
    return 0;
}
