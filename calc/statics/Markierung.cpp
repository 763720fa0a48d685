/*
 * Marks the extreme values of member positions by comparing each position's governing value with
 * those of its neighbours. A Markierung picks state, combination, quantity and Min or Max, and
 * Groessen walks a side down to the quantities that fit it. NullUndWendepunkte gets its values
 * through WertAnPosition and writes its marks through Setze. MomentenNullpunkteM2 reads marks back
 * with LeseKZ, so it does nothing until some are set.
 */
#include "calc/statics/Markierung.h"

#include "calc/statics/NamensListe.h"
#include "calc/statics/Toleranzen.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

bool Passt(const Extremwert& e, const Markierung& m)
{
    const bool min = m.MinMax == "Min";
    const bool max = m.MinMax == "Max";
    for (const Quelle& q : e.Quellen)
        if ((q.MaxMin == Quelle::Minimum && min) || (q.MaxMin == Quelle::Maximum && max))
            return true;
    return false;
}

// Every quantity of the request on one side.
template <class Seite, class Tue> void Groessen(Seite& seite, const Markierung& m, Tue tue)
{
    for (auto& z : seite.Zustaende) {
        if (z.Name != m.Zustand)
            continue;
        for (auto& k : z.Kombinationen) {
            if (k.Name != m.Kombination)
                continue;
            // A true from tue ends the whole walk, not just this loop.
            for (auto& erg : k.Ergebnisse)
                if (erg.Typ == m.Typ && erg.Dir == m.Dir)
                    if (tue(erg))
                        return;
        }
    }
}

void Setze(PosMaxMin& pos, const char* text, const Markierung& m, const char* Extremwert::*feld)
{
    for (SeiteMaxMin& seite : pos.Seiten) {
        const bool kz = feld == &Extremwert::KZ;
        // With two or more sides a KZ goes only to "links" or an unnamed side, the same ones
        // LeseKZ accepts; an ST goes to every side.
        if (kz && pos.Seiten.size() >= 2 && seite.Name != "links" && seite.Name.Length() > 0)
            continue;
        Groessen(seite, m, [&](ErgMaxMin& erg) {
            for (Extremwert& e : erg.Extremwerte)
                if (Passt(e, m))
                    e.*feld = text;
            return false;
        });
    }
}

bool IstNull(double v)
{
    return std::fabs(v) < statik::kNull;
}

}  // namespace

bool ExtremwertGesamt(const ErgMaxMin& erg, const Ttext& minmax, double& wert)
{
    const bool min = minmax == "Min";
    const double start = min ? DBL_MAX : -DBL_MAX;
    double w = start;
    static const Groessenname gesamt("Gesamt");
    for (const Extremwert& e : erg.Extremwerte)
        for (const Quelle& q : e.Quellen) {
            if (!(q.Name == gesamt))  // interned: the pointers compare
                continue;
            // Halves round upwards: 12.34 gives floor(123.9) = 123 and so 12.3, while -0.25 gives
            // floor(-2.0) and so -0.2.
            const double r = std::floor(10 * e.Wert + 0.5) * 0.1;
            if (q.MaxMin == Quelle::Minimum && min && r < w)
                w = r;
            if (q.MaxMin == Quelle::Maximum && !min && r > w)
                w = r;
        }
    wert = w;
    // A start value left untouched means no "Gesamt" source of the asked kind was met; wert then
    // holds plus or minus DBL_MAX and is not a result.
    return std::fabs(w - DBL_MAX) >= statik::kNull && std::fabs(w + DBL_MAX) >= statik::kNull;
}

double WertAnPosition(const PosMaxMin& pos, const char* seite, const Markierung& m)
{
    // Without a side asked for: the only one, or "links". The names compare where they stand.
    const bool jede = !*seite && pos.Seiten.size() < 2;
    const char* gewuenscht = *seite ? seite : "links";
    for (const SeiteMaxMin& s : pos.Seiten) {
        if (!jede && s.Name != gewuenscht && s.Name.Length() > 0)
            continue;
        double wert = 0;
        bool gefunden = false;
        // The first quantity that yields a value ends the walk; one without lets the next be
        // tried.
        Groessen(s, m, [&](const ErgMaxMin& erg) { return gefunden = ExtremwertGesamt(erg, m.MinMax, wert); });
        if (gefunden)
            return wert;
    }
    // A position without a value reads as 0, which callers cannot tell from a true zero.
    return 0;
}

void SetzeKZ(PosMaxMin& pos, const char* kz, const Markierung& m)
{
    Setze(pos, kz, m, &Extremwert::KZ);
}

void SetzeST(PosMaxMin& pos, const char* st, const Markierung& m)
{
    Setze(pos, st, m, &Extremwert::ST);
}

Ttext LeseKZ(const PosMaxMin& pos, const Markierung& m)
{
    if (pos.Seiten.empty())
        return Ttext();
    const SeiteMaxMin& seite = pos.Seiten.front();
    Ttext kz;
    if (pos.Seiten.size() > 1 && seite.Name != "links" && seite.Name.Length() > 0)
        return kz;
    Groessen(seite, m, [&](const ErgMaxMin& erg) {
        for (const Extremwert& e : erg.Extremwerte)
            if (Passt(e, m)) {
                kz = e.KZ;
                return true;
            }
        return false;
    });
    return kz;
}

void NullUndWendepunkte(MaxMinModell& modell, const Markierung& m)
{
    if (modell.Staebe.size() == 1 && modell.Staebe.front().Positionen.size() == 1) {
        SetzeKZ(modell.Staebe.front().Positionen.front(), "Wendepunkt", m);
        return;
    }
    const bool querkraft = m.Typ == "F" && (m.Dir == "3" || m.Dir == "2");
    for (StabMaxMin& stab : modell.Staebe) {
        auto& p = stab.Positionen;
        const std::size_t n = p.size();
        // Each position's value once: marking changes none of them.
        std::vector<double> werte(n);
        for (std::size_t g = 0; g < n; ++g)
            werte[g] = WertAnPosition(p[g], "", m);
        auto W = [&](std::size_t g) { return werte[g]; };
        for (std::size_t g = 0; g < n; ++g) {
            if (p[g].NachweisAus)
                continue;
            // Member ends and neighbours of excluded positions are judged by their own value
            // alone. Testing for the ends first keeps p[g - 1] and p[g + 1] in range.
            if (g == 0 || g + 1 == n || p[g - 1].NachweisAus || p[g + 1].NachweisAus) {
                SetzeKZ(p[g], IstNull(W(g)) ? "Nullpunkt" : "Wendepunkt", m);
                continue;
            }
            const double vs = W(0), vp = W(g - 1), vc = W(g), vn = W(g + 1);
            const double dp = vc - vp, dn = vn - vc;
            // The slope must be non-zero before and level or reversed after: in 1, 3, 3, 2 only
            // the first 3 is marked, as the second has dp = 0.
            if ((dp < 0 && dn >= 0) || (dp > 0 && dn <= 0))
                SetzeKZ(p[g], "Wendepunkt", m);
            // The mark goes to the position at or past zero as seen from the sign at the member's
            // start, whichever way the crossing runs: -5, -2, 1, 4, -3 marks 1 and 4.
            const bool null = vs <= 0 ? (vp < 0 && vc >= 0 && dp >= 0) || (vn < 0 && vc >= 0 && dn <= 0)
                                      : (vp > 0 && vc <= 0 && dp <= 0) || (vn > 0 && vc <= 0 && dn >= 0);
            // Set second, so it replaces a turning-point mark at the same position.
            if (null)
                SetzeKZ(p[g], "Nullpunkt", m);
            // The jump is taken between values already rounded to one decimal; its mark goes into
            // ST, so the KZ stays.
            if (querkraft && p[g].Seiten.size() >= 2 &&
                std::fabs(WertAnPosition(p[g], "links", m) - WertAnPosition(p[g], "rechts", m)) >= statik::kKonLast)
                SetzeST(p[g], "konLast", m);
        }
    }
}

// Position names are distances along the member, with a decimal comma or point. The first position at or
// beyond a midpoint is the first whose greatest distance so far reaches it: found by halving, with each name
// read once, instead of reading the names from the start for every midpoint.
void MomentenNullpunkteM2(MaxMinModell& modell, const Markierung& m)
{
    for (StabMaxMin& stab : modell.Staebe) {
        // Per position the greatest distance up to it; a distance that is not a number counts for none.
        std::vector<double> bisher;
        bisher.reserve(stab.Positionen.size());
        double prev = 0;
        std::vector<double> mitten;
        for (const PosMaxMin& pos : stab.Positionen) {
            const double xi = TextToDouble(std::string(modell.Namen.Sicht(pos.Name)));
            bisher.push_back(bisher.empty() || xi > bisher.back() || std::isnan(bisher.back()) ? xi : bisher.back());
            if (LeseKZ(pos, m).Length() > 0) {
                // Marks at 2 and 6 give the middles 1 and 4, the first being measured from 0.
                mitten.push_back((xi - prev) * 0.5 + prev);
                prev = xi;
            }
        }
        // A pass of its own: an "X0" set while middles are still being collected would itself be
        // read as a mark.
        for (double c : mitten) {
            // Not written as x < c: leading distances that are not numbers must fall in the front
            // part, or the halving would lose its order.
            const auto erste = std::partition_point(bisher.begin(), bisher.end(), [&](double x) { return !(x >= c); });
            if (std::isnan(c) || erste == bisher.end())
                continue;
            PosMaxMin& pos = stab.Positionen[static_cast<std::size_t>(erste - bisher.begin())];
            if (LeseKZ(pos, m).Length() == 0)
                SetzeKZ(pos, "X0", m);
        }
    }
}
