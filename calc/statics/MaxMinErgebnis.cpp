#include "calc/statics/MaxMinErgebnis.h"

#include "calc/statics/NamensListe.h"
#include "calc/statics/RahmenModell.h"
#include "calc/statics/Toleranzen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr int kZugehoerigeU = 1;
constexpr int kZugehoerigeAus = 3;

struct Rohkandidat {
    int MaxMin = 0;
    int Zustand = 0;
    int Kombination = 0;
    int ZugehoerigeWerte = 0;
    bool WerteZusammenfassen = true;
    bool MinVariante = false;
    int LF = 0;
    double Wert = 0;
    // The factors of the combination line's values: copied only for a candidate that stays.
    const FaktorListe* Faktoren = nullptr;
};

// The nodes of the maps of one call, which live no longer than it: thousands of calls make and drop a few
// dozen nodes each. They lie on the stack, from 4 KB on in blocks of the heap.
struct Kurzvorrat {
    std::array<std::byte, 4096> platz;
    std::pmr::monotonic_buffer_resource vorrat {platz.data(), platz.size()};
};

// The places of a table of open addressing for that many entries: a power of two, at most half of them taken.
std::size_t Tafelgroesse(std::size_t eintraege)
{
    std::size_t n = 16;
    while (n < 2 * eintraege)
        n *= 2;
    return n;
}

// A group of candidates, or a line in it: state and combination in one word; the kind of extreme, the
// variant and whether it is the whole group in another; the line (0 for the whole group).
struct Gruppenschluessel {
    std::uint64_t kombination = 0;
    std::uint32_t art = 0;
    std::int32_t linie = 0;

    bool operator==(const Gruppenschluessel&) const = default;
};

Gruppenschluessel SchluesselVon(const Rohkandidat& c, bool ganz)
{
    return {static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.Zustand)) << 32 |
                static_cast<std::uint32_t>(c.Kombination),
            static_cast<std::uint32_t>(c.MaxMin) << 2 | static_cast<std::uint32_t>(c.MinVariante) << 1 |
                static_cast<std::uint32_t>(ganz),
            ganz ? 0 : c.LF};
}

// The first candidate kept of each group, and of each line in its group, found by open addressing: every
// candidate of a call is looked up. Each candidate kept takes at most one place, so at most half are taken.
class Gruppentafel {
public:
    static constexpr std::uint32_t kKeine = UINT32_MAX;
    struct Platz {
        Gruppenschluessel schluessel;
        std::uint32_t erster = kKeine;  // kKeine: free
    };

    explicit Gruppentafel(std::size_t kandidaten) : plaetze_(Tafelgroesse(kandidaten)) { }

    // The place of the key: its entry, or the free place it takes when it is set.
    Platz& Finde(const Gruppenschluessel& k)
    {
        std::uint64_t h = k.kombination * 0x9e3779b97f4a7c15u ^
            (static_cast<std::uint64_t>(k.art) << 32 | static_cast<std::uint32_t>(k.linie)) * 0xd6e8feb86659fd93u;
        h ^= h >> 29;
        const std::size_t maske = plaetze_.size() - 1;
        for (std::size_t p = h & maske;; p = (p + 1) & maske)
            if (plaetze_[p].erster == kKeine || plaetze_[p].schluessel == k)
                return plaetze_[p];
    }

private:
    std::vector<Platz> plaetze_;
};

// Every group keeps its first candidate with the most extreme value; a
// value within the tolerance of it does not replace it. A group takes the
// candidates of its state, combination, side and variant: at a node, or
// without associated values, all of them; with associated values of "u" all
// but those of "u" itself, which stay one each; else those of its own line.
// The candidates that stay are moved up in liste, in their order: each goes to a place before its own.
void Zusammenfassen(std::vector<Rohkandidat>& liste, bool knoten, bool verschiebung)
{
    std::size_t bleiben = 0;
    Gruppentafel tafel(liste.size());
    for (Rohkandidat& c : liste) {
        const Gruppenschluessel ganzSchluessel = SchluesselVon(c, true);
        const Gruppenschluessel linienSchluessel = SchluesselVon(c, false);
        // Both may be the same free place: only one of them is set.
        Gruppentafel::Platz& ganz = tafel.Finde(ganzSchluessel);
        Gruppentafel::Platz& linie = tafel.Finde(linienSchluessel);
        const std::uint32_t gruppe = std::min(ganz.erster, linie.erster);
        if (gruppe == Gruppentafel::kKeine) {
            if (knoten || c.ZugehoerigeWerte == kZugehoerigeAus ||
                (c.ZugehoerigeWerte == kZugehoerigeU && !verschiebung))
                ganz = {ganzSchluessel, static_cast<std::uint32_t>(bleiben)};
            else if (c.ZugehoerigeWerte != kZugehoerigeU)
                linie = {linienSchluessel, static_cast<std::uint32_t>(bleiben)};
            liste[bleiben++] = c;
            continue;
        }
        Rohkandidat& a = liste[gruppe];
        const bool extremer = c.MaxMin == Quelle::Minimum ? c.Wert < a.Wert : c.Wert > a.Wert;
        if (extremer && std::fabs(c.Wert - a.Wert) >= statik::kKandidatVorrang) {
            a.LF = c.LF;
            a.Wert = c.Wert;
            a.Faktoren = c.Faktoren;
        }
    }
    liste.resize(bleiben);
}

template <class Liste, class Passt, class Neu> auto& FindeOderNeu(Liste& liste, Passt passt, Neu neu)
{
    auto it = std::find_if(liste.begin(), liste.end(), passt);
    if (it != liste.end())
        return *it;
    return liste.emplace_back(neu());
}

const Groessenname& Gesamt()
{
    static const Groessenname gesamt("Gesamt");
    return gesamt;
}

bool IstGesamt(const Extremwert& e)
{
    return !e.Quellen.empty() && e.Quellen.front().Name == Gesamt();
}

Extremwert Eintrag(int lf, int maxMin, bool i, Groessenname name, double wert, const FaktorListe& f)
{
    Extremwert e;
    e.Quellen.push_back({lf, maxMin, i, name});
    e.Wert = wert;
    e.Faktoren = f;
    return e;
}

// One instant of the deflection step.
constexpr std::size_t kKeinSatz = static_cast<std::size_t>(-1);
struct VerschiebungsSatz {
    FaktorListe Faktoren;
    double Ux = 0;
    double Uy = 0;
    double Uz = 0;
    double D1 = 0;
    double D2 = 0;
    double Senkrecht = 0;
};

// The record closest to the point (smallest distance, the larger |Uy| on a tie).
const VerschiebungsSatz* Naechster(const std::vector<VerschiebungsSatz>& saetze, double VerschiebungsSatz::*d,
                                   const VerschiebungsSatz* ausser)
{
    const VerschiebungsSatz* pick = nullptr;
    for (const VerschiebungsSatz& r : saetze) {
        if (&r == ausser)
            continue;
        if (!pick || r.*d < pick->*d ||
            (std::fabs(r.*d - pick->*d) < statik::kNull && std::fabs(r.Uy) > std::fabs(pick->Uy)))
            pick = &r;
    }
    return pick;
}

void Setze(Durchbiegung& ziel, const VerschiebungsSatz& r, double abstand)
{
    ziel.Faktoren = r.Faktoren;
    ziel.Abstand = abstand;
    ziel.Wert = r.Senkrecht;
    ziel.Y = r.Uy;
}

// Of the "Gesamt" values of a deflection only the first maximum and the first minimum stay.
void ErsteGesamtwerte(ErgMaxMin& erg)
{
    bool max = false;
    bool min = false;
    std::erase_if(erg.Extremwerte, [&](const Extremwert& e) {
        if (!IstGesamt(e))
            return false;
        bool& gesehen = e.Quellen.front().MaxMin == Quelle::Maximum ? max : min;
        const bool weg = gesehen;
        gesehen = true;
        return weg;
    });
}

// The instants of the associated values of one combination: each governing candidate of each governing
// quantity. Instants of the same factors, bit for bit, have the same value in every quantity: they make one
// class, whose values are computed once.
struct Instanten {
    std::vector<const Kandidat*> kandidaten;
    std::vector<Groessenname> namen;  // the governing quantity of each
    std::vector<std::size_t> klasse;  // per instant
    std::vector<std::size_t> vertreter;  // per class, its first instant
    std::vector<std::vector<double>> werte;  // per quantity, one per class; empty: none in that quantity

    double Wert(std::size_t q, std::size_t j) const { return werte[q][klasse[j]]; }
};

// An instant that takes later ones in, and those, in their order.
using Aufnahme = std::pair<std::size_t, std::vector<std::size_t>>;

// Whether two factor lists hold the same load cases with the same bits: they give the same value of every
// quantity.
bool GleicheBits(const FaktorListe& a, const FaktorListe& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const LFFaktor& x, const LFFaktor& y) {
        return x.LF == y.LF && std::bit_cast<std::uint64_t>(x.Faktor) == std::bit_cast<std::uint64_t>(y.Faktor);
    });
}

std::size_t Streuwert(const FaktorListe& f)
{
    std::size_t h = f.size();
    for (const LFFaktor& x : f)
        h = h * 1000003u ^ (static_cast<std::size_t>(x.LF) * 31u + std::bit_cast<std::uint64_t>(x.Faktor));
    return h;
}

// The class of each instant, numbered in the order first met.
void Klassen(Instanten& ins)
{
    const std::vector<const Kandidat*>& kandidaten = ins.kandidaten;
    ins.klasse.resize(kandidaten.size());
    // The classes by the hash of their factors: per place the hash and the class, open addressing at most half
    // full. No two classes hold equal factors, so the first class of equal factors met is the one.
    constexpr std::size_t kFrei = static_cast<std::size_t>(-1);
    const std::size_t n = Tafelgroesse(kandidaten.size());
    std::vector<std::pair<std::size_t, std::size_t>> plaetze(n, {0, kFrei});
    for (std::size_t j = 0; j < kandidaten.size(); ++j) {
        const FaktorListe& f = kandidaten[j]->Faktoren;
        // Candidates in a row mostly share one list.
        if (j > 0 && f.begin() == kandidaten[j - 1]->Faktoren.begin() &&
            f.size() == kandidaten[j - 1]->Faktoren.size()) {
            ins.klasse[j] = ins.klasse[j - 1];
            continue;
        }
        const std::size_t streuwert = Streuwert(f);
        std::size_t p = streuwert & (n - 1);
        while (
            plaetze[p].second != kFrei &&
            !(plaetze[p].first == streuwert && GleicheBits(kandidaten[ins.vertreter[plaetze[p].second]]->Faktoren, f)))
            p = (p + 1) & (n - 1);
        if (plaetze[p].second != kFrei) {
            ins.klasse[j] = plaetze[p].second;
            continue;
        }
        ins.klasse[j] = ins.vertreter.size();
        plaetze[p] = {streuwert, ins.klasse[j]};
        ins.vertreter.push_back(j);
    }
}

// The instants that coincide in every quantity become one: each instant in turn takes in every later
// one equal to it. The instants of one class (with fem, and of one kind of extreme) are equal to an
// instant as a whole, and merge whole: the first of each such group stands for it. Equal groups lie within
// the tolerance of each other in the quantity that tells most classes apart: only that neighbourhood is
// compared. The steps are counted on the sorted values of the classes alone (an equal value makes no
// step). weg: per instant, merged into an earlier one.
std::vector<Aufnahme> GleicheZusammenfassen(const Instanten& ins, bool fem, std::vector<bool>& weg)
{
    const std::size_t m = ins.kandidaten.size();
    const std::size_t klassen = ins.vertreter.size();
    const std::vector<std::vector<double>>& w = ins.werte;
    constexpr std::size_t kKein = static_cast<std::size_t>(-1);
    // Per group its first instant, per instant the next one of its group.
    std::vector<std::size_t> erster;
    std::vector<std::size_t> naechster(m, kKein);
    {
        std::vector<std::size_t> letzter(2 * klassen, kKein);  // per class and kind, the last instant met
        for (std::size_t j = 0; j < m; ++j) {
            std::size_t& l = letzter[2 * ins.klasse[j] + (fem && ins.kandidaten[j]->MaxMin == Quelle::Maximum)];
            if (l == kKein)
                erster.push_back(j);
            else
                naechster[l] = j;
            l = j;
        }
    }
    std::vector<double> werte;
    std::size_t trennend = 0;
    std::size_t bester = 0;
    for (std::size_t q = 0; q < w.size(); ++q) {
        werte.clear();
        for (double v : w[q])
            if (std::isfinite(v))
                werte.push_back(v);
        std::sort(werte.begin(), werte.end());
        std::size_t stufen = 0;
        for (std::size_t i = 0; i < werte.size(); ++i)
            stufen += i == 0 || werte[i] - werte[i - 1] >= statik::kNull;
        if (q == 0 || stufen > trennend) {
            trennend = stufen;
            bester = q;
        }
    }
    std::vector<std::pair<double, std::size_t>> sortiert;
    if (!w.empty()) {
        for (std::size_t g = 0; g < erster.size(); ++g)
            if (const double v = ins.Wert(bester, erster[g]); std::isfinite(v))
                sortiert.emplace_back(v, g);
        std::sort(sortiert.begin(), sortiert.end());
    }
    constexpr std::size_t kUnvergleichbar = kKein;
    std::vector<std::size_t> platz(erster.size(), kUnvergleichbar);
    for (std::size_t i = 0; i < sortiert.size(); ++i)
        platz[sortiert[i].second] = i;
    auto gleich = [&](std::size_t t, std::size_t u) {
        for (std::size_t q = 0; q < w.size(); ++q)
            if (!(std::fabs(ins.Wert(q, t) - ins.Wert(q, u)) < statik::kNull))
                return false;
        return true;
    };
    std::vector<Aufnahme> aufnahmen;
    std::vector<std::size_t> gleiche;
    for (std::size_t g = 0; g < erster.size(); ++g) {
        const std::size_t t = erster[g];
        // A group with a value that is not finite equals nothing, not even itself.
        if (weg[t] || platz[g] == kUnvergleichbar || !gleich(t, t))
            continue;
        gleiche.clear();
        const std::size_t mitte = platz[g];
        const double v = sortiert[mitte].first;
        for (std::size_t i = mitte; i > 0 && v - sortiert[i - 1].first < statik::kNull; --i)
            gleiche.push_back(sortiert[i - 1].second);
        for (std::size_t i = mitte + 1; i < sortiert.size() && sortiert[i].first - v < statik::kNull; ++i)
            gleiche.push_back(sortiert[i].second);
        std::vector<std::size_t> dazu;
        for (std::size_t u = naechster[t]; u != kKein; u = naechster[u])
            dazu.push_back(u);
        bool andere = false;
        for (std::size_t h : gleiche) {
            const std::size_t u = erster[h];
            if (h < g || weg[u] || (fem && ins.kandidaten[t]->MaxMin != ins.kandidaten[u]->MaxMin) || !gleich(t, u))
                continue;
            andere = true;
            for (std::size_t x = u; x != kKein; x = naechster[x])
                dazu.push_back(x);
        }
        if (dazu.empty())
            continue;
        // A group's own instants follow one another in order; others mix in.
        if (andere)
            std::sort(dazu.begin(), dazu.end());
        for (std::size_t u : dazu)
            weg[u] = true;
        aufnahmen.emplace_back(t, std::move(dazu));
    }
    return aufnahmen;
}

struct StabDurchbiegungSatz {
    FaktorListe Faktoren1;
    double Abstand1 = 0;
    FaktorListe Faktoren2;
    double Abstand2 = 0;
};

// An instant towards the normal (distance below 1000) wins over every other;
// among those the closest, among the others the farthest.
void Nimm(double v, const FaktorListe& f, double& c, FaktorListe& cf)
{
    const bool frei = std::fabs(c) < statik::kNull;
    const bool nimm = v < 1000 ? frei || v < c : frei || (c >= 1000 - statik::kAbstandRand && v > c);
    if (nimm) {
        c = v;
        cf = f;
    }
}

// The d values from the first two extremes of a deflection quantity.
void DurchbiegungAnhaengen(KombinationMaxMin& k, const ErgMaxMin* u, const char* dir, double zweiter, double erster)
{
    if (!u || u->Extremwerte.size() < 2)
        return;
    ErgMaxMin d;
    d.Typ = "d";
    d.Dir = dir;
    d.Extremwerte = {u->Extremwerte[0], u->Extremwerte[1]};
    d.Extremwerte[0].Wert = zweiter;
    d.Extremwerte[1].Wert = erster;
    k.Ergebnisse.push_back(std::move(d));
}

// The load case and least value of each non-empty load-case value of one state, in their order: the
// values every instant of that state is summed from.
std::vector<std::pair<int, double>> Zustandswerte(int zustand, const std::vector<LFWert>& werte)
{
    std::vector<std::pair<int, double>> aus;
    for (const LFWert& w : werte)
        if (w.Zustand == zustand && !w.Werte.empty())
            aus.emplace_back(w.LF, *std::min_element(w.Werte.begin(), w.Werte.end()));
    return aus;
}

// The factors meet the values in load-case order; a value without its factor counts for nothing.
double ZugehoerigerWert(const FaktorListe& faktoren, const std::vector<std::pair<int, double>>& werte)
{
    double summe = 0;
    std::size_t i = 0;
    for (const auto& [lf, kleinst] : werte) {
        if (i >= faktoren.size() || lf != faktoren[i].LF)
            continue;
        summe += faktoren[i].Faktor * kleinst;
        ++i;
    }
    return summe;
}

}  // namespace

bool MaxMinSeite::Gleich(const MaxMinSeite& andere) const
{
    auto gleicheKandidaten = [](const ErgMaxMin& a, const ErgMaxMin& b) {
        return a.Typ == b.Typ && a.Dir == b.Dir &&
            std::equal(a.Kandidaten.begin(), a.Kandidaten.end(), b.Kandidaten.begin(), b.Kandidaten.end(),
                       [](const Kandidat& x, const Kandidat& y) {
                           return x.MaxMin == y.MaxMin && x.LF == y.LF &&
                               std::fabs(x.Wert - y.Wert) < statik::kSeitenGleich;
                       });
    };
    auto gleicheKombinationen = [&](const KombinationMaxMin& a, const KombinationMaxMin& b) {
        return a.Name == b.Name &&
            std::equal(a.Ergebnisse.begin(), a.Ergebnisse.end(), b.Ergebnisse.begin(), b.Ergebnisse.end(),
                       gleicheKandidaten);
    };
    return std::equal(Zustaende.begin(), Zustaende.end(), andere.Zustaende.begin(), andere.Zustaende.end(),
                      [&](const ZustandMaxMin& a, const ZustandMaxMin& b) {
                          return std::equal(a.Kombinationen.begin(), a.Kombinationen.end(), b.Kombinationen.begin(),
                                            b.Kombinationen.end(), gleicheKombinationen);
                      });
}

const std::vector<LFWert>* SucheLFWerte(const LFErgebnisse& lf, std::size_t s, std::size_t p, const char* typ,
                                        const char* dir, const Ttext& seite)
{
    if (s >= lf.Staebe.size() || p >= lf.Staebe[s].Positionen.size())
        return nullptr;
    for (const PosGroesse& g : lf.Staebe[s].Positionen[p].Groessen) {
        if (g.Typ != typ || g.Dir != dir)
            continue;
        for (const SeitenWerte& w : g.Seiten)
            if (w.Name == seite)
                return &w.Werte;
        if (seite.Length() == 0)
            for (const SeitenWerte& w : g.Seiten)
                if (w.Name == "links")
                    return &w.Werte;
        return nullptr;
    }
    return nullptr;
}

double ZugehoerigerWert(int zustand, const FaktorListe& faktoren, const std::vector<LFWert>& werte)
{
    return ZugehoerigerWert(faktoren, Zustandswerte(zustand, werte));
}

MaxMinErgebnis::MaxMinErgebnis(NamensListe& namen, bool fem, bool kandidatenBehalten)
    : namen_(namen), fem_(fem), kandidatenBehalten_(kandidatenBehalten)
{
}

void MaxMinErgebnis::Sammle(const std::vector<KombWert>& werte, const Ttext& typ, const Ttext& dir, bool knoten,
                            MaxMinSeite& ziel) const
{
    std::vector<Rohkandidat> roh;
    roh.reserve(2 * werte.size());
    for (const KombWert& w : werte) {
        const int zw = knoten ? 0 : w.ZugehoerigeWerte;
        const bool wz = knoten || w.WerteZusammenfassen;
        roh.push_back({Quelle::Minimum, w.Zustand, w.Kombination, zw, wz, w.MinVariante, w.LF, w.Min, &w.FaktorenMin});
        roh.push_back({Quelle::Maximum, w.Zustand, w.Kombination, zw, wz, w.MinVariante, w.LF, w.Max, &w.FaktorenMax});
    }
    // The places of the states and their combinations, which keep the order first met, and of this
    // quantity in each combination.
    Kurzvorrat vorrat;
    std::pmr::map<int, std::size_t> zustaende(&vorrat.vorrat);
    std::pmr::map<std::pair<std::size_t, int>, std::size_t> kombinationen(&vorrat.vorrat);
    for (std::size_t z = 0; z < ziel.Zustaende.size(); ++z) {
        zustaende.try_emplace(ziel.Zustaende[z].Name, z);
        for (std::size_t k = 0; k < ziel.Zustaende[z].Kombinationen.size(); ++k)
            kombinationen.try_emplace(std::pair(z, ziel.Zustaende[z].Kombinationen[k].Name), k);
    }
    std::pmr::map<std::pair<std::size_t, std::size_t>, std::size_t> groessen(&vorrat.vorrat);
    const Groessenname typName(static_cast<const char*>(typ)), dirName(static_cast<const char*>(dir));
    // The quantity of a state and combination: found once for the candidates of that pair in a row.
    auto ergebnisZu = [&](const Rohkandidat& c) -> ErgMaxMin& {
        const auto [z, neuerZustand] = zustaende.try_emplace(c.Zustand, ziel.Zustaende.size());
        if (neuerZustand)
            ziel.Zustaende.push_back({c.Zustand, {}});
        auto& liste = ziel.Zustaende[z->second].Kombinationen;
        const auto [k, neueKombination] = kombinationen.try_emplace(std::pair(z->second, c.Kombination), liste.size());
        if (neueKombination) {
            KombinationMaxMin& neu = liste.emplace_back();
            neu.Ergebnisse.reserve(ziel.Groessen);
            neu.Name = c.Kombination;
            neu.ZugehoerigeWerte = c.ZugehoerigeWerte;
            neu.WerteZusammenfassen = c.WerteZusammenfassen;
        }
        auto& ergebnisse = liste[k->second].Ergebnisse;
        const auto [e, neu] = groessen.try_emplace(std::pair(z->second, k->second));
        if (neu) {
            const auto gleich = [&](const ErgMaxMin& x) { return x.Typ == typName && x.Dir == dirName; };
            const ErgMaxMin& erg = FindeOderNeu(ergebnisse, gleich, [&] {
                return ErgMaxMin {typName, dirName, {}, {}};
            });
            e->second = static_cast<std::size_t>(&erg - ergebnisse.data());
        }
        return ergebnisse[e->second];
    };
    ErgMaxMin* zuletzt = nullptr;
    Zusammenfassen(roh, knoten, !knoten && typ == "u");
    auto gleicheKombination = [](const Rohkandidat& a, const Rohkandidat& b) {
        return a.Zustand == b.Zustand && a.Kombination == b.Kombination;
    };
    for (auto c = roh.begin(); c != roh.end(); ++c) {
        // The quantity found stays in place until another state or combination is looked up; it takes room
        // for the candidates of its state and combination in a row.
        if (c == roh.begin() || !gleicheKombination(*c, c[-1])) {
            zuletzt = &ergebnisZu(*c);
            const auto lauf =
                std::find_if_not(c, roh.end(), [&](const Rohkandidat& d) { return gleicheKombination(*c, d); });
            auto& liste = zuletzt->Kandidaten;
            const std::size_t soll = liste.size() + static_cast<std::size_t>(lauf - c);
            if (liste.capacity() < soll)
                liste.reserve(std::max(soll, 2 * liste.capacity()));
        }
        zuletzt->Kandidaten.push_back({c->MaxMin, c->MinVariante, c->LF, c->Wert, *c->Faktoren});
    }
}

void MaxMinErgebnis::Zugehoerige(const ZustandMaxMin& zustand, KombinationMaxMin& k, const Ort& ort,
                                 const Ttext& seite) const
{
    const bool nurU = k.ZugehoerigeWerte == kZugehoerigeU;
    const std::size_t n = k.Ergebnisse.size();
    auto massgebend = [&](const ErgMaxMin& Q) { return nurU ? Q.Typ == "u" : Q.Typ != "Fred" && Q.Typ != "u"; };
    Instanten ins;
    std::size_t alle = 0;
    for (const ErgMaxMin& Q : k.Ergebnisse)
        alle += massgebend(Q) ? Q.Kandidaten.size() : 0;
    ins.kandidaten.reserve(alle);
    ins.namen.reserve(alle);
    for (const ErgMaxMin& Q : k.Ergebnisse) {
        if (!massgebend(Q))
            continue;
        const Groessenname name(std::string(std::string_view(Q.Typ)) + Q.Dir.c_str());
        for (const Kandidat& K : Q.Kandidaten) {
            ins.kandidaten.push_back(&K);
            ins.namen.push_back(name);
        }
    }
    const std::size_t m = ins.kandidaten.size();
    Klassen(ins);
    const std::size_t klassen = ins.vertreter.size();
    // Each quantity's values of this state, gathered once for all its classes.
    ins.werte.resize(n);
    std::vector<bool> mitWerten(n, false);
    for (std::size_t z = 0; z < n; ++z) {
        const ErgMaxMin& Z = k.Ergebnisse[z];
        const std::vector<LFWert>* lfWerte = !nurU || Z.Typ == "u"
            ? SucheLFWerte(*lf_, ort.stab, ort.pos, Z.Typ.c_str(), Z.Dir.c_str(), seite)
            : nullptr;
        if (!lfWerte)
            continue;
        mitWerten[z] = true;
        const std::vector<std::pair<int, double>> zustandswerte = Zustandswerte(zustand.Name, *lfWerte);
        ins.werte[z].reserve(klassen);
        for (std::size_t v : ins.vertreter)
            ins.werte[z].push_back(ZugehoerigerWert(ins.kandidaten[v]->Faktoren, zustandswerte));
    }
    std::vector<bool> weg(m, false);
    std::vector<Aufnahme> aufnahmen;
    // Only where every quantity has the instants can they coincide in every quantity.
    if (!nurU && k.WerteZusammenfassen &&
        std::count(mitWerten.begin(), mitWerten.end(), true) == static_cast<std::ptrdiff_t>(n))
        aufnahmen = GleicheZusammenfassen(ins, fem_, weg);
    // The instants that stay and their sources, made once: their values in every quantity share them.
    std::vector<std::size_t> bleibend;
    std::vector<Quellenliste> quellen;
    bleibend.reserve(m);
    quellen.reserve(m);
    auto aufnahme = aufnahmen.begin();
    for (std::size_t j = 0; j < m; ++j) {
        if (weg[j])
            continue;
        const Kandidat& K = *ins.kandidaten[j];
        bleibend.push_back(j);
        Quellenliste& q = quellen.emplace_back();
        const bool nimmt = aufnahme != aufnahmen.end() && aufnahme->first == j;
        if (nimmt)
            q.reserve(1 + aufnahme->second.size());
        q.push_back({K.LF, K.MaxMin, K.MinVariante, ins.namen[j]});
        if (!nimmt)
            continue;
        for (std::size_t u : aufnahme->second) {
            const Kandidat& U = *ins.kandidaten[u];
            q.push_back({U.LF, U.MaxMin, U.MinVariante, ins.namen[u]});
        }
        ++aufnahme;
    }
    for (std::size_t z = 0; z < n; ++z) {
        if (!mitWerten[z])
            continue;
        auto& ziel = k.Ergebnisse[z].Extremwerte;
        ziel.reserve(ziel.size() + bleibend.size());
        for (std::size_t i = 0; i < bleibend.size(); ++i) {
            Extremwert& e = ziel.emplace_back();
            e.Quellen = quellen[i];
            e.Wert = ins.Wert(z, bleibend[i]);
            e.Faktoren = ins.kandidaten[bleibend[i]]->Faktoren;
        }
    }
}

void MaxMinErgebnis::BildeExtremwerte(MaxMinSeite& seite, const Ort* ort) const
{
    for (ZustandMaxMin& z : seite.Zustaende) {
        for (KombinationMaxMin& k : z.Kombinationen) {
            for (ErgMaxMin& erg : k.Ergebnisse) {
                erg.Extremwerte.reserve(
                    static_cast<std::size_t>(std::count_if(erg.Kandidaten.begin(), erg.Kandidaten.end(),
                                                           [](const Kandidat& c) { return !c.MinVariante; })));
                for (const Kandidat& c : erg.Kandidaten)
                    if (!c.MinVariante)
                        erg.Extremwerte.push_back(Eintrag(c.LF, c.MaxMin, false, Gesamt(), c.Wert, c.Faktoren));
            }
            if (ort && k.ZugehoerigeWerte != kZugehoerigeAus)
                Zugehoerige(z, k, *ort, seite.Name);
            if (!kandidatenBehalten_)
                for (ErgMaxMin& erg : k.Ergebnisse)
                    HeapVector<Kandidat>().swap(erg.Kandidaten);
        }
    }
}

void MaxMinErgebnis::Durchbiegung(MaxMinSeite& seite, double winkel) const
{
    const double a = winkel * std::numbers::pi / 180;
    // A turned member keeps the local z of its other drawing: its first normal points as for that one.
    const double wende = Gewendet(std::cos(a), std::sin(a), 1) ? -1 : 1;
    const double c = wende * std::cos(a);
    const double s = wende * std::sin(a);
    // The two normals of the axis in the x-z plane, 1000 cm out.
    const double p1x = 1000 * s, p1z = -1000 * c;
    for (ZustandMaxMin& z : seite.Zustaende) {
        for (KombinationMaxMin& k : z.Kombinationen) {
            // The associated values of the other combinations were made one per instant as they were made.
            if (k.ZugehoerigeWerte != kZugehoerigeU)
                continue;
            // The records in the order first met, found by their place in the lists.
            std::vector<VerschiebungsSatz> saetze;
            std::vector<std::size_t> satzAn;
            for (ErgMaxMin& erg : k.Ergebnisse) {
                if (erg.Typ != "u")
                    continue;
                ErsteGesamtwerte(erg);
                if (satzAn.size() < erg.Extremwerte.size())
                    satzAn.resize(erg.Extremwerte.size(), kKeinSatz);
                for (std::size_t i = 0; i < erg.Extremwerte.size(); ++i) {
                    const Extremwert& e = erg.Extremwerte[i];
                    if (IstGesamt(e))
                        continue;
                    if (satzAn[i] == kKeinSatz) {
                        satzAn[i] = saetze.size();
                        saetze.push_back({e.Faktoren});
                    }
                    VerschiebungsSatz& r = saetze[satzAn[i]];
                    (erg.Dir == "x" ? r.Ux : erg.Dir == "y" ? r.Uy : r.Uz) = e.Wert;
                }
            }
            for (VerschiebungsSatz& r : saetze) {
                const double t = c * r.Ux + s * r.Uz;
                r.D1 = std::hypot(c * t + p1x - r.Ux, s * t + p1z - r.Uz);
                r.D2 = std::hypot(c * t - p1x - r.Ux, s * t - p1z - r.Uz);
                r.Senkrecht = 1000 - r.D1;
            }
            const VerschiebungsSatz* erster = Naechster(saetze, &VerschiebungsSatz::D1, nullptr);
            if (!erster)
                continue;
            Setze(k.Durchbiegung1, *erster, erster->D1);
            if (const VerschiebungsSatz* zweiter = Naechster(saetze, &VerschiebungsSatz::D2, erster))
                Setze(k.Durchbiegung2, *zweiter, zweiter->D2);
        }
    }
}

void MaxMinErgebnis::StabDurchbiegung(StabMaxMin& stab, std::size_t s) const
{
    std::map<std::pair<int, int>, StabDurchbiegungSatz> saetze;
    auto satzZu = [&](int zustand, int kombination) -> StabDurchbiegungSatz& { return saetze[{zustand, kombination}]; };
    for (PosMaxMin& pos : stab.Positionen)
        for (SeiteMaxMin& seite : pos.Seiten)
            for (ZustandMaxMin& z : seite.Zustaende)
                for (KombinationMaxMin& k : z.Kombinationen) {
                    if (k.ZugehoerigeWerte != kZugehoerigeU)
                        continue;
                    StabDurchbiegungSatz& g = satzZu(z.Name, k.Name);
                    Nimm(k.Durchbiegung1.Abstand, k.Durchbiegung1.Faktoren, g.Abstand1, g.Faktoren1);
                    Nimm(k.Durchbiegung2.Abstand, k.Durchbiegung2.Faktoren, g.Abstand2, g.Faktoren2);
                }
    for (std::size_t p = 0; p < stab.Positionen.size(); ++p)
        for (SeiteMaxMin& seite : stab.Positionen[p].Seiten)
            for (ZustandMaxMin& z : seite.Zustaende)
                for (KombinationMaxMin& k : z.Kombinationen) {
                    if (k.ZugehoerigeWerte != kZugehoerigeU)
                        continue;
                    const StabDurchbiegungSatz& g = satzZu(z.Name, k.Name);
                    const ErgMaxMin* xz = nullptr;
                    const ErgMaxMin* y = nullptr;
                    for (ErgMaxMin& erg : k.Ergebnisse) {
                        if (erg.Typ != "u")
                            continue;
                        std::erase_if(erg.Extremwerte, [](const Extremwert& e) { return !IstGesamt(e); });
                        const std::vector<LFWert>* werte =
                            SucheLFWerte(*lf_, s, p, erg.Typ.c_str(), erg.Dir.c_str(), seite.Name);
                        for (Extremwert& e : erg.Extremwerte)
                            if (werte)
                                e.Wert = ZugehoerigerWert(z.Name,
                                                          e.Quellen.front().MaxMin == Quelle::Maximum ? g.Faktoren1
                                                                                                      : g.Faktoren2,
                                                          *werte);
                        if (erg.Dir == "y")
                            y = &erg;
                        else if (erg.Dir == "x" || erg.Dir == "z")
                            xz = &erg;
                    }
                    // Copies: appending may move the quantities.
                    const ErgMaxMin xzKopie = xz ? *xz : ErgMaxMin {};
                    const ErgMaxMin yKopie = y ? *y : ErgMaxMin {};
                    DurchbiegungAnhaengen(k, xz ? &xzKopie : nullptr, "xz", k.Durchbiegung2.Wert, k.Durchbiegung1.Wert);
                    DurchbiegungAnhaengen(k, y ? &yKopie : nullptr, "y", k.Durchbiegung2.Y, k.Durchbiegung1.Y);
                }
}

void MaxMinErgebnis::BildeMaxMin(const LFErgebnisse& lf, KombErgebnisse komb, MaxMinModell& modell)
{
    lf_ = &lf;
    modell.MaxMinGetrennt = fem_;
    MaxMinSeite seite1;
    MaxMinSeite seite2;
    for (KombKnoten& knoten : komb.Knoten) {
        seite1.Groessen = knoten.Groessen.size();
        for (const KombGroesse& g : knoten.Groessen)
            Sammle(g.Werte, g.Typ, g.Dir, true, seite1);
        // The combination values are in the candidates now: their room serves the extremes.
        std::vector<KombGroesse>().swap(knoten.Groessen);
        BildeExtremwerte(seite1, nullptr);
        modell.Knoten.push_back({knoten.Name, std::move(seite1.Zustaende)});
        seite1 = {};
    }
    for (std::size_t s = 0; s < komb.Staebe.size(); ++s) {
        KombStab& stab = komb.Staebe[s];
        StabMaxMin& ziel = modell.Staebe.emplace_back();
        ziel.Name = stab.Name;
        ziel.Winkel = stab.Winkel;
        for (std::size_t p = 0; p < stab.Positionen.size(); ++p) {
            PosMaxMin& pos = ziel.Positionen.emplace_back();
            pos.Name = stab.Positionen[p].Name;
            seite1.Groessen = seite2.Groessen = stab.Positionen[p].Groessen.size();
            for (const KombPosGroesse& g : stab.Positionen[p].Groessen)
                for (std::size_t k = 0; k < g.Seiten.size(); ++k) {
                    MaxMinSeite& seite = k == 0 ? seite1 : seite2;
                    seite.Name = g.Seiten[k].Name;
                    Sammle(g.Seiten[k].Werte, g.Typ, g.Dir, false, seite);
                }
            std::vector<KombPosGroesse>().swap(stab.Positionen[p].Groessen);
            if (seite1.Gleich(seite2)) {
                seite2 = {};
                seite1.Name = "";
            }
            const Ort ort {s, p};
            for (MaxMinSeite* seite : {&seite1, &seite2}) {
                if (seite->Zustaende.empty())
                    continue;
                BildeExtremwerte(*seite, &ort);
                Durchbiegung(*seite, stab.Winkel);
                pos.Seiten.push_back({seite->Name, std::move(seite->Zustaende)});
            }
            seite1 = {};
            seite2 = {};
        }
        StabDurchbiegung(ziel, s);
    }
    lf_ = nullptr;
}
