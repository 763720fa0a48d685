// The c/t classification of the check core: plate stresses and buckling factors, the grading of
// each plate by EN 1993-1-1 or EN 1993-1-4 Table 5.2, and the section class.
#include "calc/ec3/Plattenklassen.h"

#include "calc/ec3/MetallStab.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A section point stands at a plate's end this close (cm).
constexpr double kPunktAmEnde = 0.01;

// Class limits as multiples of ε: class 1, 2, 3.
struct Reihe {
    double k1, k2, k3;
};
constexpr Reihe kBiegung = {72, 83, 124}, kDruck = {33, 38, 42}, kAbstehend = {9, 10, 14};
constexpr Reihe kBiegungNichtrostend = {72, 76, 90}, kDruckNichtrostend = {33, 35, 37};
constexpr Reihe kRohr = {50, 70, 90};

bool Art(int art, std::initializer_list<int> arten)
{
    return std::find(arten.begin(), arten.end(), art) != arten.end();
}

// The first limit c/t does not exceed gives the class; beyond the third class 4 with limit 0.
int Stufe(PlatePart& p, const Reihe& r, double faktor)
{
    for (auto [klasse, k] : {std::pair {1, r.k1}, std::pair {2, r.k2}, std::pair {3, r.k3}})
        if (p.ct <= k * faktor) {
            p.Grenzwert = k * faktor;
            return p.partClass = klasse;
        }
    p.Grenzwert = 0;
    return p.partClass = 4;
}

void Klasse3Oder4(PlatePart& p, double grenze)
{
    const bool drei = p.ct <= grenze;
    p.partClass = drei ? 3 : 4;
    p.Grenzwert = drei ? grenze : 0;
}

bool Innen(const PlatePart& p)
{
    return p.Art == "beidseitig";
}

bool Senkrecht(const PlatePart& p)
{
    return p.Winkel == 90;
}

bool Waagrecht(const PlatePart& p)
{
    return p.Winkel == 0;
}

double KsigmaInnen(double psi)
{
    if (psi >= 1)
        return 4.0;
    if (psi >= 0)
        return 8.2 / (1.05 + psi);
    if (psi >= -1)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi >= -3)
        return 5.98 * (1 - psi) * (1 - psi);
    return 95.68;
}

// Free edge in compression.
double KsigmaSteigend(double psi)
{
    if (psi >= 1)
        return 0.43;
    if (psi >= -3)
        return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    return 1.83;
}

// Supported edge in compression.
double KsigmaFallend(double psi)
{
    if (psi >= 1)
        return 0.43;
    if (psi > 0)
        return 0.578 / (psi + 0.34);
    if (psi >= -1)
        return 1.7 - 5 * psi + 17.1 * psi * psi;
    return 23.8;
}

struct Norm {
    Reihe biegung, druck;
    bool nichtrostend;
};

}  // namespace

namespace {

// The plane σ = a + b x + c y through three of the section's points spread as wide as they lie. A section's point
// stresses are linear in x and y, so the plane gives the stress anywhere on it.
struct Spannungsebene {
    bool gueltig = false;
    double a = 0, b = 0, c = 0;
    double operator()(double x, double y) const { return a + b * x + c * y; }
};

Spannungsebene Ebene(const berQuer& q)
{
    std::vector<const B2dPolygonPoint*> punkte;
    for (const B2dPolygon& polygon : q.polygons.polygons)
        for (const B2dPolygonPoint& punkt : polygon.points)
            punkte.push_back(&punkt);
    Spannungsebene e;
    if (punkte.size() < 3)
        return e;
    const B2dPolygonPoint& p0 = *punkte.front();
    const auto weitester = [&](const auto& mass) {
        return *std::max_element(punkte.begin(), punkte.end(), [&](const B2dPolygonPoint* u, const B2dPolygonPoint* v) {
            return mass(*u) < mass(*v);
        });
    };
    const B2dPolygonPoint& p1 =
        *weitester([&](const B2dPolygonPoint& u) { return std::hypot(u.x - p0.x, u.y - p0.y); });
    const auto kreuz = [&](const B2dPolygonPoint& u) {
        return (p1.x - p0.x) * (u.y - p0.y) - (p1.y - p0.y) * (u.x - p0.x);
    };
    const B2dPolygonPoint& p2 = *weitester([&](const B2dPolygonPoint& u) { return std::fabs(kreuz(u)); });
    const double d = kreuz(p2);
    if (std::fabs(d) < kEbeneMindestflaeche)
        return e;
    // σ − σ0 = b (x − x0) + c (y − y0) at p1 and p2, by Cramer's rule.
    const double x1 = p1.x - p0.x, y1 = p1.y - p0.y, s1 = p1.sigma - p0.sigma;
    const double x2 = p2.x - p0.x, y2 = p2.y - p0.y, s2 = p2.sigma - p0.sigma;
    e.b = (s1 * y2 - s2 * y1) / d;
    e.c = (x1 * s2 - x2 * s1) / d;
    e.a = p0.sigma - e.b * p0.x - e.c * p0.y;
    e.gueltig = true;
    return e;
}

}  // namespace

void Endspannungen(HeapVector<PlatePart>& teile, const berQuer& q, double toleranz, bool nurEingeschaltete)
{
    std::optional<Spannungsebene> ebene;
    for (PlatePart& p : teile) {
        if (!nurEingeschaltete || p.Status == "Ein") {
            bool an1 = false, an2 = false;
            for (const B2dPolygon& polygon : q.polygons.polygons)
                for (const B2dPolygonPoint& punkt : polygon.points) {
                    if (std::fabs(punkt.x - p.x1) <= toleranz && std::fabs(punkt.y - p.y1) <= toleranz)
                        p.sigma1 = -punkt.sigma, an1 = true;
                    else if (std::fabs(punkt.x - p.x2) <= toleranz && std::fabs(punkt.y - p.y2) <= toleranz)
                        p.sigma2 = -punkt.sigma, an2 = true;
                }
            // An end on no outline point (an angle's leg on its outer face starts where the root arc's tangent
            // meets it) takes the stress there, not 0.
            if (!(an1 && an2)) {
                if (!ebene)
                    ebene = Ebene(q);
                if (ebene->gueltig && !an1)
                    p.sigma1 = -(*ebene)(p.x1, p.y1);
                if (ebene->gueltig && !an2)
                    p.sigma2 = -(*ebene)(p.x2, p.y2);
            }
        }
        if (!(p.sigma1 > 0 || p.sigma2 > 0)) {
            p.Verteilung = "Zug";
            p.psi = kOhneDruck;
            p.partClass = 0;
            continue;
        }
        const bool amEnde1 = p.sigma1 - p.sigma2 > kGleicheSpannung;
        p.sigmaMax = amEnde1 ? p.sigma1 : p.sigma2;
        p.sigmaMin = amEnde1 ? p.sigma2 : p.sigma1;
        p.psi = p.sigmaMin / p.sigmaMax;
        if (Innen(p))
            p.Verteilung = " ";
        else
            p.Verteilung = amEnde1 == (p.Lagerung1 == "gestützt") ? "fallend" : "steigend";
    }
}

int Querschnittsklasse(berQuer& q, int gruppe, const std::function<void(PlatePart&)>& einstufen)
{
    const bool jedenfalls = gruppe == 7 || gruppe == 9 || gruppe == 10;
    for (auto* teile : {&q.partsOuter, &q.partsInner})
        for (PlatePart& p : *teile)
            if (p.psi != kOhneDruck || jedenfalls)
                einstufen(p);
    const auto groesste = [&q](const HeapVector<PlatePart>& teile) {
        int k = q.sectionClass;
        for (const PlatePart& p : teile)
            k = std::max(k, static_cast<int>(p.partClass));
        return k;
    };
    int klasse = groesste(q.partsOuter);
    if (klasse == 0)
        klasse = groesste(q.partsInner);
    q.sectionClass = klasse;
    if (q.partsInner.size() < q.partsOuter.size())
        throw std::out_of_range("Der Querschnitt '" + std::string(q.Name) + "' hat " +
                                std::to_string(q.partsOuter.size()) + " Plattenteile außen, aber nur " +
                                std::to_string(q.partsInner.size()) + " innen: er kann nicht eingestuft werden.");
    q.partsCentre.resize(q.partsOuter.size());
    for (std::size_t i = 0; i < q.partsOuter.size(); ++i) {
        const PlatePart& aussen = q.partsOuter[i];
        const PlatePart& innen = q.partsInner[i];
        const bool innenGroesser = std::max(innen.sigma1, innen.sigma2) > std::max(aussen.sigma1, aussen.sigma2);
        q.partsCentre[i] = innenGroesser ? innen : aussen;
        if (klasse == 4)
            q.partsCentre[i].Seite = innenGroesser ? "innen" : "außen";
    }
    return klasse;
}

void MetallStab::Beulwert(HeapVector<PlatePart>& teile, const berQuer& q)
{
    Endspannungen(teile, q, kPunktAmEnde, true);
    for (PlatePart& p : teile) {
        if (p.psi == kOhneDruck || (!Innen(p) && (p.Verteilung == "steigend" || p.psi >= 0)))
            p.Status = "Aus";
        p.ksigma = Innen(p)             ? KsigmaInnen(p.psi)
            : p.Verteilung == "fallend" ? KsigmaFallend(p.psi)
                                        : KsigmaSteigend(p.psi);
    }
}

namespace {

// The grading of one plate for either norm (the rows and the internal stress-gradient form differ).
void Einstufen(const MetallStab& s, PlatePart& p, const Norm& norm)
{
    const int art = s.Querschnittsart;
    const double e = s.epsilon;
    const bool moment = s.M3 != 0 || s.M2 != 0 || s.V3 != 0 || s.V2 != 0 || s.MFl != 0 || s.Tt != 0 || s.Tw != 0;
    if (!moment && s.N >= 0) {
        p.partClass = 0;
        return;
    }
    const bool innen = Innen(p);
    if (moment) {
        if (innen) {
            if (art == 1 || art == 22) {
                Stufe(p, norm.biegung, e);
            } else if (art == 4 || art == 5) {
                if (s.M2 != 0)
                    Stufe(p, norm.biegung, e);
                if (s.M3 != 0) {
                    PlatePart druck = p;
                    if (Stufe(druck, norm.druck, e) > p.partClass)
                        p.partClass = druck.partClass, p.Grenzwert = druck.Grenzwert;
                }
            } else if (Art(art, {10, 11, 13, 14, 17})) {
                if ((s.M2 != 0 && Senkrecht(p)) || (s.M3 != 0 && Waagrecht(p)))
                    Stufe(p, norm.biegung, e);
                if ((s.M2 != 0 && Waagrecht(p)) || (s.M3 != 0 && Senkrecht(p)))
                    Stufe(p, norm.druck, e);
            }
        } else if (Art(art, {1, 2, 3, 4, 5, 22, 23}) || (art == 17 && Senkrecht(p))) {
            Stufe(p, kAbstehend, e);
        }
    }
    if (s.N < 0) {
        if (innen && Art(art, {1, 4, 5, 10, 11, 13, 14, 17, 22}))
            Stufe(p, norm.druck, e);
        if (!innen && Art(art, {1, 2, 3, 4, 5, 17, 22, 23}))
            Stufe(p, kAbstehend, e);
    }
    if (s.ElastischElastisch && p.partClass < 3)
        p.partClass = 3;
    const bool gradient =
        (p.partClass == 3 || p.partClass == 4) && s.MFl == 0 && s.Tt == 0 && s.Tw == 0 && p.psi != kOhneDruck;
    if (gradient && innen && Art(art, {1, 4, 5, 10, 11, 13, 14, 17, 22})) {
        const double psi = p.psi;
        const double grenze = norm.nichtrostend ? 18.5 * e * std::sqrt(p.ksigma)
            : psi > -1                          ? 42 * e / (0.67 + 0.33 * psi)
                                                : 62 * e * (1 - psi) * std::sqrt(-psi);
        Klasse3Oder4(p, grenze);
    }
    if (gradient && !innen && Art(art, {1, 2, 3, 4, 5, 17, 22, 23}))
        Klasse3Oder4(p, 21 * e * std::sqrt(p.ksigma));
    if (Art(art, {6, 7, 8, 9})) {
        const bool drei = p.ct <= 15 * e && p.bhDurch2t <= 11.5 * e;
        p.partClass = drei ? 3 : 4;
        p.Grenzwert = drei ? 15 * e : 0;
        p.Grenzwert2 = drei ? 11.5 * e : 0;
    }
    if (art == 12 || art == 15)
        Stufe(p, kRohr, e * e);
    if (Art(art, {19, 20, 21}))
        p.partClass = 3;
    if (Art(art, {2, 3, 4, 5, 6, 7, 8, 9, 17, 23}) && p.partClass < 3)
        p.partClass = 3;
    if (s.ElastischElastisch && p.partClass < 4)
        p.partClass = 3;
}

}  // namespace

void MetallStab::CtGrenzwerte(PlatePart& teil) const
{
    Einstufen(*this, teil, {kBiegung, kDruck, false});
}

void MetallStab::CtGrenzwerteNichtrostend(PlatePart& teil) const
{
    Einstufen(*this, teil, {kBiegungNichtrostend, kDruckNichtrostend, true});
}

int MetallStab::Einstufung(berQuer& q)
{
    Beulwert(q.partsOuter, q);
    Beulwert(q.partsInner, q);
    return Querschnittsklasse(q, Querschnittsgruppe, [this](PlatePart& p) {
        if (Norm == "1993-1-1")
            CtGrenzwerte(p);
        else if (Norm == "1993-1-4")
            CtGrenzwerteNichtrostend(p);
    });
}

void MetallStab::Klassifizierung()
{
    berQuer* q = Spannungsdaten[0].section.get();
    if (!q)
        return;
    const Plattenlisten frisch {q->partsOuter, q->partsInner};
    if (!Umriss)
        Umriss = BruttoumrissVon(q->outline);
    Klasse = Einstufung(*q);
    Spannungsdaten[1].Init();
    if (Klasse == 4 && Querschnittsart != 12 && Querschnittsart != 15)
        Klasse4(*q, frisch);
}
