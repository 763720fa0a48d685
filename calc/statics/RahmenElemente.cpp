#include "calc/statics/RahmenElemente.h"

#include "calc/statics/RahmenToleranzen.h"
#include "geometry/Angles.h"
#include "geometry/B2dMatrix.h"
#include "geometry/B2dPoint.h"
#include "geometry/B3dMatrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

Stabpunkt Punkt(const Rahmenknoten& k, const Ttext& name, double position)
{
    Stabpunkt p;
    p.x = k.x;
    p.y = k.y;
    p.z = k.z;
    p.Nummer = k.Nummer;
    p.Name = name;
    p.Position = position;
    return p;
}

int ElementQuerschnitt(const RahmenModell& m, const Station& vorher, const Station& st)
{
    const int qe = st.Querschnittsfolge.front().Querschnitt;
    const int qa = vorher.Querschnittsfolge.back().Querschnitt;
    if (qa == qe)
        return qe;
    auto flaeche = [&](int q) {
        const auto& z = m.Querschnitte[q - 1].Zustaende;
        return z.empty() ? 0.0 : z.front().A;
    };
    return flaeche(qa) > flaeche(qe) ? qa : qe;
}

// One sub-point record from the start values S and the local loads a, b.
struct Trapez {
    Vektor3 r {}, c {};
};

Trapez Resultante(const Vektor3& a, const Vektor3& b, double x, double l)
{
    Trapez t;
    for (int k = 0; k < 3; ++k) {
        const double q = a[k] + (b[k] - a[k]) * x / l;
        const double sigma = a[k] + q;
        if (std::fabs(sigma) < rahmen::Lastgrenze)
            continue;
        t.r[k] = sigma * x / 2;
        t.c[k] = (2 * a[k] + q) * x / (3 * sigma);
    }
    return t;
}

// A place where a load stands, starts or ends, and how near a member point it may lie to stand on it.
struct Laststelle {
    double x;
    double toleranz;
};

std::vector<Laststelle> Laststellen(const Rahmenstab& stab)
{
    std::vector<Laststelle> stellen;
    for (const Punktlast& p : stab.Punktlasten)
        if (p.Lage == 1)
            stellen.push_back({p.x, stab.Toleranz});
    for (const Linienlast& l : stab.Linienlasten)
        for (double x : {l.x1, l.x2})
            stellen.push_back({x, rahmen::Lagegrenze});
    return stellen;
}

bool IstPunkt(const std::vector<Station>& st, std::size_t i)
{
    return i == 0 || i + 1 == st.size() || st[i].Typ != "Sub";
}

double Punktlage(const std::vector<Station>& st, std::size_t i)
{
    return i == 0 ? 0 : st[i].x;
}

// The stations with a member point wherever a point load stands or a line load starts or ends inside an element:
// the deck gives an element only a load along all of it, and a point load only at a member point. A "Sub" place
// where that happens becomes a member point itself; elsewhere a station without a result position is put in,
// with the material and section of the element it divides.
std::vector<Station> LastgeteilteStationen(const RahmenModell& m, const Rahmenstab& stab)
{
    std::vector<Station> st = stab.Stationen;
    if (st.size() < 2)
        return st;
    for (const Laststelle& s : Laststellen(stab)) {
        if (s.x <= Punktlage(st, 0) + s.toleranz || s.x >= st.back().x - s.toleranz)
            continue;
        std::size_t naechste = 1;
        while (naechste + 1 < st.size() && st[naechste].x <= s.x)
            ++naechste;
        bool steht = false;
        for (std::size_t i = 0; i < st.size() && !steht; ++i)
            steht = IstPunkt(st, i) && std::fabs(Punktlage(st, i) - s.x) < s.toleranz;
        if (steht)
            continue;
        const auto teil = std::find_if(st.begin() + 1, st.end() - 1, [&](const Station& t) {
            return t.Typ == "Sub" && std::fabs(t.x - s.x) < s.toleranz;
        });
        if (teil != st.end() - 1) {
            teil->Typ = "";
            continue;
        }
        std::size_t vorher = naechste - 1, nachher = naechste;
        while (!IstPunkt(st, vorher))
            --vorher;
        while (!IstPunkt(st, nachher))
            ++nachher;
        const Stationsquerschnitt& e = st[nachher].Querschnittsfolge.front();
        Station teilung;
        teilung.x = s.x;
        teilung.Teilung = true;
        teilung.Querschnittsfolge = {{e.Material, ElementQuerschnitt(m, st[vorher], st[nachher]), e.Verdrehung}};
        st.insert(st.begin() + static_cast<std::ptrdiff_t>(naechste), teilung);
    }
    return st;
}

Vektor3 Mal(const B3dMatrix& m, const double* v)
{
    const B3dPoint p = m.ApplyVector({v[0], v[1], v[2]});
    return {p.x, p.y, p.z};
}

}  // namespace

void SetzeRichtung(const RahmenModell& m, Rahmenstab& stab)
{
    const Rahmenknoten& a = m.KnotenNr(stab.Startknoten);
    const Rahmenknoten& e = m.KnotenNr(stab.Endknoten);
    Vektor3 d {e.x - a.x, e.y - a.y, e.z - a.z};
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (l >= rahmen::Null)
        for (double& v : d)
            v /= l;
    stab.Richtung = d;
}

void BildeElemente(const RahmenModell& m, Rahmenstab& stab, int& knotenNummer, int& elementNummer)
{
    const std::vector<Station> st = LastgeteilteStationen(m, stab);
    const std::size_t n = st.size();
    if (n == 0)
        return;
    const Rahmenknoten& a = m.KnotenNr(stab.Startknoten);
    const Rahmenknoten& e = m.KnotenNr(stab.Endknoten);
    stab.Stabpunkte.push_back(Punkt(a, st[0].Name, 0));
    std::size_t i = 1;
    while (i < n) {
        Stabelement el;
        el.Anfangspunkt = static_cast<int>(stab.Stabpunkte.size()) - 1;
        const double start = stab.Stabpunkte.back().Position;
        while (i < n - 1 && st[i].Typ == "Sub") {
            el.Teilpunkte.push_back({st[i].Name, st[i].x - start, {}});
            ++i;
        }
        if (i == n - 1) {
            stab.Stabpunkte.push_back(Punkt(e, st[i].Name, st[i].x));
        } else {
            Rahmenknoten neu;
            neu.Nummer = ++knotenNummer;
            neu.x = a.x + st[i].x * stab.Richtung[0];
            neu.y = a.y + st[i].x * stab.Richtung[1];
            neu.z = a.z + st[i].x * stab.Richtung[2];
            stab.Stabpunkte.push_back(Punkt(neu, st[i].Name, st[i].x));
            stab.Stabpunkte.back().Teilung = st[i].Teilung;
        }
        el.Nummer = ++elementNummer;
        el.Richtung = stab.Richtung;
        el.Endpunkt = static_cast<int>(stab.Stabpunkte.size()) - 1;
        el.Laenge = stab.Stabpunkte.back().Position - start;
        el.Material = st[i].Querschnittsfolge.front().Material;
        el.Querschnitt = ElementQuerschnitt(m, st[i - 1], st[i]);
        const double w = st[i].Querschnittsfolge.front().Verdrehung;
        for (const Querschnittszustand& z : m.Querschnitte[el.Querschnitt - 1].Zustaende)
            el.Winkel.push_back(z.alf + w);
        stab.Stabelemente.push_back(el);
        ++i;
    }
}

void AllocSpalten(RahmenModell& m)
{
    const std::size_t n = m.Zustaende.size();
    for (Rahmenknoten& k : m.Knoten)
        k.Spalten.resize(n);
    for (Rahmenstab& s : m.Staebe) {
        for (Stabpunkt& p : s.Stabpunkte)
            p.Spalten.resize(n);
        for (Stabelement& e : s.Stabelemente)
            for (Teilpunkt& t : e.Teilpunkte)
                t.Spalten.resize(n);
    }
}

void NeueSpalte(RahmenModell& m, const Ttext& name, const Ttext& stab, int zustand)
{
    Schnittwerte s;
    s.LF = name;
    s.Stab = stab;
    for (Rahmenstab& st : m.Staebe)
        for (Stabpunkt& p : st.Stabpunkte)
            p.Spalten[zustand].push_back(s);
    Knotenwerte k;
    k.LF = name;
    k.Stab = stab;
    for (Rahmenknoten& kn : m.Knoten)
        kn.Spalten[zustand].push_back(k);
}

void ResetElementLasten(RahmenModell& m)
{
    for (Rahmenstab& s : m.Staebe)
        for (Stabelement& e : s.Stabelemente)
            e.Last = {};
}

namespace {

// The turn about the axis that takes the member's run in the x-z plane to its local axes: a turned member is turned
// over, so that its local z points up (along -x on a vertical member), as the solver sets them up.
double Achsdrehung(const Stabelement& e, int zustand)
{
    return e.Winkel[zustand] + (Gewendet(e.Richtung) ? 180 : 0);
}

}  // namespace

Vektor3 InElementachsen(const Stabelement& e, int zustand, const Vektor3& v)
{
    B3dMatrix achsen;
    const double alpha = Achsdrehung(e, zustand) * angles::radiansPerDegree;
    if (std::fabs(alpha) >= rahmen::Winkelgrenze) {
        B3dMatrix r;
        r.SetRotationX(alpha);
        achsen = achsen.Multiply(r);
    }
    const double phi = B2dVectorAngle({e.Richtung[0], e.Richtung[2]});
    if (std::fabs(phi) >= rahmen::Winkelgrenze) {
        B3dMatrix r;
        r.SetRotationY(-phi);
        achsen = achsen.Multiply(r);
    }
    return Mal(achsen, v.data());
}

void TeilpunktWerte(const RahmenModell& m, Stabelement& e, int zustand)
{
    if (e.Teilpunkte.empty())
        return;
    const Vektor3 a = InElementachsen(e, zustand, {e.Last[0], e.Last[1], e.Last[2]});
    const Vektor3 b = InElementachsen(e, zustand, {e.Last[3], e.Last[4], e.Last[5]});
    const Materialzustand& mat = m.Materialien[e.Material - 1].Zustaende[zustand];
    const Querschnittszustand& qs = m.Querschnitte[e.Querschnitt - 1].Zustaende[zustand];
    const Elementsteifigkeit steifigkeit {mat.E * qs.I2, mat.G() * qs.Av3};
    const Schnittwerte& s = e.Anfangswerte;
    for (Teilpunkt& t : e.Teilpunkte) {
        const double x = t.Abstand;
        Schnittwerte w;
        w.LF = s.LF;
        w.Stab = s.Stab;
        const Trapez q = Resultante(a, b, x, e.Laenge);
        for (int k = 0; k < 3; ++k) {
            w.KraftLinks[k] = -s.KraftRechts[k] - q.r[k];
            w.KraftRechts[k] = -w.KraftLinks[k];
        }
        w.MomentLinks = {0, -s.MomentRechts[1] - s.KraftRechts[2] * x - q.c[2] * q.r[2],
                         s.KraftRechts[1] * x - s.MomentRechts[2] + q.c[1] * q.r[1]};
        for (int k = 0; k < 3; ++k)
            w.MomentRechts[k] = -w.MomentLinks[k];
        w.MomentLinksVorher = w.MomentLinks;
        w.MomentRechtsVorher = w.MomentRechts;
        w.Verschiebung = Verschiebungsverlauf(e, x, steifigkeit);
        t.Spalten[zustand].push_back(w);
    }
}

namespace {

// The deflection across a shear-flexible beam element at x from its end deflections w, end section rotations t
// and its linear load qa .. qb, all in the direction of the deflection. With m = EI t' and w' = t - m' / GAv, the
// end moments follow from the ends (two equations); then w is integrated from the start. The load's part of m is
// the simply supported moment, -Mss.
double Querverschiebung(double wi, double ti, double wj, double tj, double qa, double qb, double l, double x,
                        const Elementsteifigkeit& s)
{
    const double dq = qb - qa;
    const double ra = l * (2 * qa + qb) / 6;
    auto mss = [&](double u) { return ra * u - qa * u * u / 2 - dq * u * u * u / (6 * l); };
    // The integral of (x - u) (-Mss(u)) from 0 to x.
    auto lastanteil = [&](double u) {
        return -(ra * std::pow(u, 3) / 6 - qa * std::pow(u, 4) / 24 - dq * std::pow(u, 5) / (120 * l));
    };
    const double integralM = -(ra * l * l / 2 - qa * std::pow(l, 3) / 6 - dq * std::pow(l, 3) / 24);
    const double nachgiebig = s.GAv > 0 ? 1 / s.GAv : 0;
    const double summe = 2 * s.EI * (tj - ti) / l - 2 * integralM / l;  // m_i + m_j
    const double rest = wj - wi - l * ti - (l * l * summe / 4 + lastanteil(l)) / s.EI;
    const double differenz = -rest / (l * l / (12 * s.EI) + nachgiebig);  // m_j - m_i
    const double mi = (summe - differenz) / 2;
    return wi + x * ti + (mi * x * x / 2 + differenz * std::pow(x, 3) / (6 * l) + lastanteil(x)) / s.EI -
        (differenz * x / l - mss(x)) * nachgiebig;
}

}  // namespace

Vektor3 Verschiebungsverlauf(const Stabelement& e, double x, const Elementsteifigkeit& s)
{
    const Vektor3& d = e.Richtung;
    const double l = e.Laenge, t = x / l;
    const Vektor3 &ui = e.Anfangswerte.Verschiebung, &pi = e.Anfangswerte.Drehung;
    const Vektor3 &uj = e.Endwerte.Verschiebung, &pj = e.Endwerte.Drehung;
    const double n1 = 1 - 3 * t * t + 2 * t * t * t, n2 = x - 2 * x * t + x * t * t;
    const double n3 = 3 * t * t - 2 * t * t * t, n4 = x * t * t - x * t;
    Vektor3 u;
    if (std::fabs(d[2] - 1) < rahmen::Richtungsgrenze) {
        u[0] = ui[0] * n1 - pi[1] * n2 + uj[0] * n3 - pj[1] * n4;
        u[1] = ui[1] * n1 + pi[0] * n2 + uj[1] * n3 + pj[0] * n4;
        u[2] = ui[2] * (1 - t) + uj[2] * t;
        return u;
    }
    u[1] = ui[1] * n1 - pi[2] * n2 + uj[1] * n3 - pj[2] * n4;
    const double axial = (ui[0] * d[0] + ui[2] * d[2]) * (1 - t) + (uj[0] * d[0] + uj[2] * d[2]) * t;
    const double wi = d[0] * ui[2] - d[2] * ui[0], wj = d[0] * uj[2] - d[2] * uj[0];
    const double qa = d[0] * e.Last[2] - d[2] * e.Last[0], qb = d[0] * e.Last[5] - d[2] * e.Last[3];
    const double quer = s.EI > 0 ? Querverschiebung(wi, pi[1], wj, pj[1], qa, qb, l, x, s)
                                 : wi * n1 + pi[1] * n2 + wj * n3 + pj[1] * n4;
    u[0] = d[0] * axial - d[2] * quer;
    u[2] = d[0] * quer + d[2] * axial;
    return u;
}

namespace {

struct Bereich {
    double r;
    B2dPoint p;
};

// Shear (and with rounding, moment) correction of one record inside a support.
void Korrigiere(Schnittwerte& w, double xP, const Bereich& b, bool runden)
{
    const double t = std::fabs(b.r - xP);
    auto plus = [](double& v, double d) {
        if (std::fabs(v) >= rahmen::Lastgrenze)
            v += d;
    };
    plus(w.KraftLinks[2], t * b.p.y);
    plus(w.KraftRechts[2], -t * b.p.y);
    plus(w.KraftLinks[1], t * b.p.x);
    plus(w.KraftRechts[1], -t * b.p.x);
    if (!runden)
        return;
    const double vz = xP <= b.r ? -1 : 1;
    const double my = (b.r - xP) * (b.r - xP) * b.p.y / 2;
    if (std::fabs(my) >= rahmen::Lastgrenze) {
        plus(w.MomentLinks[1], vz * my);
        plus(w.MomentRechts[1], -vz * my);
    }
    const double mz = (b.r - xP) * (b.r - xP) * b.p.x / 2;
    if (std::fabs(mz) >= rahmen::Lastgrenze) {
        plus(w.MomentLinks[2], vz * mz);
        plus(w.MomentRechts[2], -vz * mz);
    }
}

}  // namespace

void Auflagerkorrektur(RahmenModell& m, int zustand, int spalte)
{
    B2dMatrix drehung;
    const std::size_t anzahl = m.Staebe.size();
    for (std::size_t k = 0; k < anzahl; ++k) {
        Rahmenstab& stab = m.Staebe[k];
        const Rahmenknoten& a = m.KnotenNr(stab.Startknoten);
        const Rahmenknoten& e = m.KnotenNr(stab.Endknoten);
        const double dx = e.x - a.x;
        const double alpha = std::fabs(dx) >= rahmen::Lagegrenze
            ? std::fabs(std::atan((e.z - a.z) / dx)) / angles::radiansPerDegree
            : 90;
        if (std::fabs(90 - alpha) < rahmen::Steilgrenze)
            continue;
        // Places are measured from the start node along the member's run in x; the forces in the member's x-z
        // plane, which the axis turn takes to its local axes.
        const bool gewendet = Gewendet(stab.Richtung);
        const double richtung = gewendet ? -1 : 1;
        const double wA = Auflagerbreite(a, true, gewendet) + (k > 0 ? Auflagerbreite(a, true, gewendet, false) : 0);
        const double wE =
            Auflagerbreite(e, false, gewendet) + (k + 1 < anzahl ? Auflagerbreite(e, false, gewendet, false) : 0);
        const double fA = Auflagerbreite(a, true, gewendet), fE = richtung * dx - Auflagerbreite(e, false, gewendet);
        const Knotenwerte& ka = a.Spalten[zustand][spalte];
        const Knotenwerte& ke = e.Spalten[zustand][spalte];
        B2dPoint pA {}, pE {};
        if (wA >= rahmen::Lastgrenze)
            pA = {ka.Auflagerkraft[1] / wA, richtung * ka.Auflagerkraft[2] / wA};
        if (wE >= rahmen::Lastgrenze)
            pE = {-ke.Auflagerkraft[1] / wE, -richtung * ke.Auflagerkraft[2] / wE};
        // The element that starts at each point, the last of them where more do: found once, not by a walk over
        // all elements for every point in a support.
        std::vector<Stabelement*> elementAb(stab.Stabpunkte.size(), nullptr);
        for (Stabelement& s : stab.Stabelemente)
            if (s.Anfangspunkt >= 0 && static_cast<std::size_t>(s.Anfangspunkt) < elementAb.size())
                elementAb[static_cast<std::size_t>(s.Anfangspunkt)] = &s;
        for (std::size_t j = 0; j < stab.Stabpunkte.size(); ++j) {
            Stabpunkt& p = stab.Stabpunkte[j];
            const double xP = richtung * (p.x - a.x);
            const double delta = xP - fA;
            if (delta >= rahmen::Lagegrenze && xP - fE <= -rahmen::Lagegrenze)
                continue;
            const bool anfang = delta < rahmen::Lagegrenze;
            Bereich b {anfang ? fA : fE, anfang ? pA : pE};
            const bool letzter = j + 1 == stab.Stabpunkte.size();
            Stabelement* el = letzter ? nullptr : elementAb[j];
            if (el)
                drehung.SetRotation(Achsdrehung(*el, zustand) * angles::radiansPerDegree);
            b.p = drehung.ApplyVector(b.p);
            const bool runden = m.Momentenausrundung && !(anfang && k == 0) && !(!anfang && k + 1 == anzahl);
            Korrigiere(p.Spalten[zustand][spalte], xP, b, runden);
            if (el && std::fabs(delta) >= rahmen::Lagegrenze)
                for (Teilpunkt& t : el->Teilpunkte)
                    Korrigiere(t.Spalten[zustand][spalte], xP + t.Abstand, b, runden);
        }
    }
}
