// The grading of aluminium plate parts by EN 1999-1-1 6.1.4: β = c/t, η c/t under a stress gradient
// (6.1.4.3), 3 √(D/t) of tubes; the class by the limits ε β_i of Table 6.2 for the member's buckling class.
#include "calc/ec9/KlassifizierungEC9.h"

#include "calc/ec3/Plattenklassen.h"
#include "calc/ec9/AluminiumStab.h"
#include "calc/ec9/WirksameDicke.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The limits of Table 6.2 and the constants C1, C2 of Table 6.3 of each buckling class.
struct Knickklasse {
    const char* name;
    Schlankheitsgrenzen grenzen;
    Beulkonstanten beulwerte;
};

constexpr Knickklasse kTabellen62Und63[] = {
    {"Klasse A ungeschweißt", {{11, 16, 22}, {3, 4.5, 6}}, {{10, 24}, {32, 220}}},
    {"Klasse A geschweißt", {{9, 13, 18}, {2.5, 4, 5}}, {{9, 20}, {29, 198}}},
    {"Klasse B ungeschweißt", {{13, 16.5, 18}, {3.5, 4.5, 5}}, {{9, 20}, {29, 198}}},
    {"Klasse B geschweißt", {{10, 13.5, 15}, {3, 3.5, 4}}, {{8, 16}, {25, 150}}},
};

const Knickklasse* Suchen(const std::string& knickklasseVoll)
{
    for (const Knickklasse& k : kTabellen62Und63)
        if (knickklasseVoll == k.name)
            return &k;
    return nullptr;
}

bool Art(int art, std::initializer_list<int> arten)
{
    return std::find(arten.begin(), arten.end(), art) != arten.end();
}

// The first limit x does not exceed gives the class; beyond the third class 4 with limit 0.
void Stufe(PlatePart& p, double x, const double (&beta)[3], double e)
{
    p.Beta = x;
    for (int i = 0; i < 3; ++i)
        if (x <= e * beta[i]) {
            p.Grenzwert = e * beta[i];
            p.partClass = i + 1;
            return;
        }
    p.Grenzwert = 0;
    p.partClass = 4;
}

void Klasse3Oder4(PlatePart& p, double x, double grenze)
{
    p.Beta = x;
    const bool drei = x <= grenze;
    p.partClass = drei ? 3 : 4;
    p.Grenzwert = drei ? grenze : 0;
}

// The stress at the end of that support ("gestützt" or "frei"); end 2 counts when both have it.
double Spannung(const PlatePart& p, const char* lagerung)
{
    if (p.Lagerung2 == lagerung)
        return p.sigma2;
    return p.Lagerung1 == lagerung ? p.sigma1 : 0;
}

// η of (6.1.4.3): the stress ratio's factor on c/t.
double Eta(double psi)
{
    return psi > -1 ? 0.70 + 0.30 * psi : 0.80 / (1 - psi);
}

void Einstufen(const AluminiumStab& s, PlatePart& p, const Einwirkungen& w, const Schlankheitsgrenzen& g)
{
    const int art = s.Kern.Querschnittsart;
    const double e = s.Kern.epsilon, ct = p.ct;
    const bool moment = w.M2 != 0 || w.M3 != 0 || w.V3 != 0 || w.V2 != 0 || w.MFl != 0 || w.Tt != 0 || w.Tw != 0;
    if (!moment && w.N >= 0) {
        p.partClass = 0;
        return;
    }
    const bool innen = p.Art == "beidseitig", senkrecht = p.Winkel == 90, waagrecht = p.Winkel == 0;
    const auto abstehend = [&] {
        if ((Art(art, {1, 2, 3, 4, 5, 22, 23}) && waagrecht) || (art == 17 && senkrecht))
            Stufe(p, ct, g.abstehend, e);
        if (Art(art, {2, 3, 23}) && senkrecht)
            Stufe(p, ct, g.abstehend, e);
    };
    if (moment && innen) {
        if (art == 1 || art == 22) {
            if (w.M2 != 0 && senkrecht)
                Stufe(p, 0.4 * ct, g.innen, e);
            if (w.M3 != 0)
                Stufe(p, ct, g.innen, e);
        } else if (art == 4 || art == 5) {
            if (w.M2 != 0 && senkrecht)
                Stufe(p, 0.4 * ct, g.innen, e);
            if (w.M3 != 0 && senkrecht) {
                PlatePart druck = p;
                Stufe(druck, ct, g.innen, e);
                if (druck.partClass > p.partClass)
                    p.partClass = druck.partClass, p.Grenzwert = druck.Grenzwert, p.Beta = druck.Beta;
            }
        } else if (Art(art, {10, 11, 13, 14, 17})) {
            if ((w.M2 != 0 && senkrecht) || (w.M3 != 0 && waagrecht))
                Stufe(p, 0.4 * ct, g.innen, e);
            if (art == 17 && w.M3 != 0)
                Stufe(p, ct, g.innen, e);
            if ((w.M2 != 0 && waagrecht) || (w.M3 != 0 && senkrecht))
                Stufe(p, ct, g.innen, e);
        }
    } else if (moment) {
        abstehend();
    }
    if (w.N < 0) {
        if (innen && Art(art, {1, 4, 5, 10, 11, 13, 14, 17, 22}) && senkrecht)
            Stufe(p, ct, g.innen, e);
        if (innen && Art(art, {10, 11, 13, 14, 17}) && waagrecht)
            Stufe(p, ct, g.innen, e);
        if (!innen)
            abstehend();
    }
    if (s.Kern.ElastischElastisch && p.partClass < 3)
        p.partClass = 3;
    const bool gradient =
        (p.partClass == 3 || p.partClass == 4) && w.MFl == 0 && w.Tt == 0 && w.Tw == 0 && p.psi != kOhneDruck;
    if (gradient && innen && Art(art, {1, 4, 5, 10, 11, 13, 14, 17, 22}))
        Klasse3Oder4(p, Eta(p.psi) * ct, e * g.innen[2]);
    if (gradient && !innen && Art(art, {1, 2, 3, 4, 5, 17, 22, 23})) {
        // Peak compression at the supported edge: the gradient eases the part as an internal one's.
        const bool stuetzeGedrueckt = Spannung(p, "gestützt") > Spannung(p, "frei");
        Klasse3Oder4(p, stuetzeGedrueckt ? Eta(p.psi) * ct : ct, e * g.abstehend[2]);
    }
    if (Art(art, {6, 7, 8, 9})) {
        const double grenze = e * g.abstehend[2];
        const bool drei = ct <= grenze && p.bhDurch2t <= grenze;
        p.partClass = drei ? 3 : 4;
        p.Grenzwert = p.Grenzwert2 = drei ? grenze : 0;
        p.Beta = ct, p.Beta2 = p.bhDurch2t;
    }
    if (art == 12 || art == 15)
        Stufe(p, 3 * std::sqrt((p.c - p.t) / p.t), g.innen, e);
    if (Art(art, {19, 20, 21}))
        p.partClass = 3;
    if (Art(art, {2, 3, 4, 5, 6, 7, 8, 9, 17, 23}) && p.partClass < 3)
        p.partClass = 3;
    if (s.Kern.ElastischElastisch && p.partClass < 4)
        p.partClass = 3;
}

}  // namespace

std::string KnickklasseVoll(const std::string& knickklasse, const std::string& herstellung)
{
    if (knickklasse != "A" && knickklasse != "B")
        return knickklasse;
    return "Klasse " + knickklasse + (herstellung == "geschweißt" ? " geschweißt" : " ungeschweißt");
}

bool Grenzen(const std::string& knickklasseVoll, Schlankheitsgrenzen& g)
{
    const Knickklasse* k = Suchen(knickklasseVoll);
    if (k)
        g = k->grenzen;
    return k;
}

bool Konstanten(const std::string& knickklasseVoll, Beulkonstanten& b)
{
    const Knickklasse* k = Suchen(knickklasseVoll);
    if (k)
        b = k->beulwerte;
    return k;
}

int KlassifizierungEC9(const AluminiumStab& s, berQuer& q, const Einwirkungen& e)
{
    Schlankheitsgrenzen g {};
    Grenzen(KnickklasseVoll(s.Knickklasse, s.Kern.Herstellung), g);
    constexpr double kPunktAmEnde = 0.01;
    Endspannungen(q.partsOuter, q, kPunktAmEnde, false);
    Endspannungen(q.partsInner, q, kPunktAmEnde, false);
    return Querschnittsklasse(q, s.Kern.Querschnittsgruppe, [&](PlatePart& p) { Einstufen(s, p, e, g); });
}
