// The EN punching check's perimeters and the slab reinforcement over the column, from the member.
#include "calc/concrete/Betonformeln.h"
#include "calc/punching/DstEC2.h"
#include "calc/punching/DstToleranz.h"
#include "calc/punching/Durchstanzeingabe.h"
#include "calc/punching/Vollkreis.h"
#include "calc/sections/berQuerPlatte.h"
#include "geometry/B2dLine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

using B1992::Rundschnitt;

namespace {

// Function codes of the slab bars: upper or lower layer x, upper or lower layer y; punching links.
bool BalkenX(int code)
{
    return code == 24 || code == 26;
}
bool BalkenY(int code)
{
    return code == 25 || code == 27;
}
constexpr int funktionStanzbuegel = 30;

// f(bar, x, upper) for every slab bar of the member.
template <class F> void JederDeckenstab(const Durchstanzeingabe& a, F f)
{
    for (const Durchstanzstahl& g : a.Bewehrung)
        for (const Einzelstab& s : g.Staebe) {
            const bool x = BalkenX(s.CodeFunktion);
            if (x || BalkenY(s.CodeFunktion))
                f(s, x, s.y >= 0);
        }
}

const berQuerDurchstanzen& Abschnitt(const Durchstanzeingabe& a)
{
    const auto* q = dynamic_cast<const berQuerDurchstanzen*>(a.Querschnitt);
    if (!q)
        throw std::invalid_argument("Durchstanzen: kein Durchstanzquerschnitt");
    return *q;
}

void Nimm(SlabReinforcementRecord& r, const Einzelstab& s)
{
    r.Name = s.Name.Text();
    r.Funktion = s.CodeFunktion;
    r.ds = s.ds;
    r.Abstand = s.Abstand;
    r.z = s.y;
    r.VerlegungVorh[0] = r.RichtungY ? s.Von.x : s.Von.y;
    r.VerlegungVorh[1] = r.RichtungY ? s.Bis.x : s.Bis.y;
    r.LaengeVorh[0] = -s.LaengeVor;
    r.LaengeVorh[1] = s.LaengeNach;
}

double Gerundet(double v)
{
    return std::floor(v * 100 + 0.5) * 0.01;
}

// The chord of the unit circle that spans the opening's angular range seen from the column centre.
void Schatten(B2dContour& k, const Durchbruch& o, double bx, double by, double d)
{
    double w = o.bx, t = o.by;
    const double x = o.ax, y = o.ay;
    if (std::max(std::abs(x) - bx / 2 - w / 2, std::abs(y) - by / 2 - t / 2) > EC2_6d(d))
        return;
    const double gamma = B2dVectorAngle({x, y});
    if (o.DBRund) {
        // An opening over the column centre shadows a half turn, not a NaN.
        const double abstand = std::hypot(x, y);
        const double alpha = abstand > w / 2 ? std::asin(w / 2 / abstand) : std::numbers::pi / 2;
        k.Add(
            std::make_unique<B2dLine>(B2dPoint {Gerundet(std::cos(gamma - alpha)), Gerundet(std::sin(gamma - alpha))},
                                      B2dPoint {Gerundet(std::cos(gamma + alpha)), Gerundet(std::sin(gamma + alpha))}));
        return;
    }
    const bool steil =
        (gamma > 0.7853981633975 && gamma < 2.3561944901925003) || (gamma > 3.9269908169875 && gamma < 5.4977871437825);
    if (steil && w < t)
        w = std::sqrt(w * t);
    else if (!steil && t < w)
        t = std::sqrt(w * t);
    const double o0 = x > 0 ? std::numbers::pi : 0;
    double g1 = 1e300, g2 = -1e300;
    for (const B2dPoint& e : {B2dPoint {x - w / 2, y + t / 2}, B2dPoint {x + w / 2, y + t / 2},
                              B2dPoint {x + w / 2, y - t / 2}, B2dPoint {x - w / 2, y - t / 2}}) {
        const double g = B1992::InVollkreis(B2dVectorAngle(e) + o0);
        g1 = std::min(g1, g);
        g2 = std::max(g2, g);
    }
    g1 = B1992::InVollkreis(g1 - o0);
    g2 = B1992::InVollkreis(g2 - o0);
    k.Add(std::make_unique<B2dLine>(B2dPoint {std::cos(g1), std::sin(g1)}, B2dPoint {std::cos(g2), std::sin(g2)}));
}

}  // namespace

Rundschnitt& DstEC2::Perimeter(const char* key) const
{
    const auto it = Rundschnitte.find(Ttext(key));
    if (it == Rundschnitte.end() || !it->second)
        throw std::logic_error("Durchstanzen: Rundschnitt fehlt");
    return *it->second.get();
}

void DstEC2::Schubspannung(const Ttext& key, Rundschnitt& r) const
{
    const double u = key == "0" ? r.Stuetzenumfang() : r.Wirksam.Length();
    r.vEd = EC2_MalGeteilt2(VEd, beta, u, r.d());
}

void DstEC2::BuildPerimeters(const Durchstanzeingabe& eingabe)
{
    const berQuerDurchstanzen& S = Abschnitt(eingabe);
    bx = S.bx;
    by = S.by;
    lx = S.lx;
    ly = S.ly;
    beta = S.beta;
    for (const Durchstanzstahl& g : eingabe.Bewehrung) {
        fyk = g.fyk;
        fyd = EC2_MalGeteilt(1, fyk, g.gammaS);
    }
    VEd = eingabe.Vertikalkraft;
    for (auto& [key, r] : Rundschnitte)
        Schubspannung(key, *r.get());
    fck = eingabe.fck;
    gamma_c = eingabe.gammaC;
    for (SlabReinforcementRecord* r : {&ObenX, &UntenX, &ObenY, &UntenY}) {
        r->fctk005 = eingabe.fctk005;
        r->cSeitlich = eingabe.BetondeckungSeitlich;
    }

    double summe[2] = {}, anzahl[2] = {};
    JederDeckenstab(eingabe, [&](const Einzelstab& s, bool x, bool oben) {
        Nimm(oben ? (x ? ObenX : ObenY) : (x ? UntenX : UntenY), s);
        if (oben) {
            anzahl[x ? 0 : 1] += 1;
            summe[x ? 0 : 1] += S.h - s.Betondeckung - s.ds / 2;
        }
    });
    if (std::abs(UntenX.z) < DstTol::null)
        UntenX.z = -ObenX.z;
    if (std::abs(UntenY.z) < DstTol::null)
        UntenY.z = -ObenY.z;
    const double dX = anzahl[0] < DstTol::null ? 0 : summe[0] / anzahl[0];
    const double dY = anzahl[1] < DstTol::null ? 0 : summe[1] / anzahl[1];
    const double d = (dX + dY) / 2;

    auto neu = [&]() -> Rundschnitt* {
        if (S.Stuetzenform == "Rund")
            return new B1992::RundschnittRund(bx);
        if (S.Stuetzenform == "Rechteck")
            return new B1992::RundschnittRechteck(bx, by);
        throw std::invalid_argument("Durchstanzen: Stützenform weder \"Rund\" noch \"Rechteck\"");
    };
    Rundschnitte[Ttext("0")].reset(neu());
    Rundschnitt* basis = neu();
    basis->Abstand = 2 * d;
    Rundschnitte[Ttext("1")].reset(basis);

    Randfall = EC2_DstRandfall(S.rxRand, S.ryRand);
    const double ex = S.rxRand ? S.rx : -1;
    const double ey = S.ryRand ? S.ry : -1;
    B2dContour schatten;
    schatten.flags = Rundschnitt::KonturFlags;
    for (const Durchbruch& o : S.Durchbrueche)
        Schatten(schatten, o, bx, by, d);
    const Rundschnitt& aussen = Perimeter("0");
    Rundschnitte[Ttext("out")].reset(aussen.Clone());
    Rundschnitte[Ttext("out_kd")].reset(aussen.Clone());
    for (auto& [key, r] : Rundschnitte) {
        r->dx = dX;
        r->dy = dY;
        r->h = S.h;
        r->ex = ex;
        r->ey = ey;
        r->Schatten = schatten;
        r->BuildPerimeter();
    }
    const Rundschnitt& P = Perimeter("1");
    Randbuegel.d = P.d();
    Randbuegel.ex = P.ex;
    Randbuegel.ey = P.ey;
}

void DstEC2::CollectSlabReinforcement(const Durchstanzeingabe& eingabe)
{
    // Summed afresh, so that a second run over the same record counts no bar twice.
    Bewehrungssummen.clear();
    bool uX = false, uY = false;
    JederDeckenstab(eingabe, [&](const Einzelstab& s, bool x, bool oben) {
        Bewehrungssummen[oben ? (x ? 24 : 25) : (x ? 26 : 27)] += s.Asv;
        if (oben && std::abs(s.WinkelVor + s.WinkelNach) >= DstTol::null)
            (x ? uX : uY) = true;
    });
    Randbuegel.UXVorh = uX;
    Randbuegel.UYVorh = uY;
}

void DstEC2::UpdateStresses(const Durchstanzeingabe& eingabe)
{
    VEd = eingabe.Vertikalkraft;
    for (auto& [key, r] : Rundschnitte)
        Schubspannung(key, *r.get());
    for (const Durchstanzstahl& g : eingabe.Bewehrung)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == funktionStanzbuegel)
                Widerstand.Buegel = true;
}
