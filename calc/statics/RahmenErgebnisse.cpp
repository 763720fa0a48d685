#include "calc/statics/RahmenErgebnisse.h"

#include "calc/statics/RahmenToleranzen.h"
#include "geometry/B2dPoint.h"

#include <cmath>
#include <numbers>

namespace {

// The member quantities in their order: Typ, Dir and the value on each side.
struct Stabgroesse {
    const char* typ;
    const char* dir;
    double (*links)(const Schnittwerte&);
    double (*rechts)(const Schnittwerte&);
    bool verschiebung;
};

const Stabgroesse Stabgroessen[] = {
    {"F", "1", [](const Schnittwerte& w) { return w.KraftLinks[0]; },
     [](const Schnittwerte& w) { return -w.KraftRechts[0]; }, false},
    {"F", "2", [](const Schnittwerte& w) { return -w.KraftLinks[1]; },
     [](const Schnittwerte& w) { return w.KraftRechts[1]; }, false},
    {"Fred", "2", [](const Schnittwerte& w) { return -w.KraftLinksRed[1]; },
     [](const Schnittwerte& w) { return w.KraftRechtsRed[1]; }, false},
    {"F", "3", [](const Schnittwerte& w) { return -w.KraftLinks[2]; },
     [](const Schnittwerte& w) { return w.KraftRechts[2]; }, false},
    {"Fred", "3", [](const Schnittwerte& w) { return -w.KraftLinksRed[2]; },
     [](const Schnittwerte& w) { return w.KraftRechtsRed[2]; }, false},
    {"M", "1", [](const Schnittwerte& w) { return -10 * w.MomentLinks[0]; },
     [](const Schnittwerte& w) { return 10 * w.MomentRechts[0]; }, false},
    {"M", "2", [](const Schnittwerte& w) { return -10 * w.MomentLinks[1]; },
     [](const Schnittwerte& w) { return 10 * w.MomentRechts[1]; }, false},
    {"M", "3", [](const Schnittwerte& w) { return -10 * w.MomentLinks[2]; },
     [](const Schnittwerte& w) { return 10 * w.MomentRechts[2]; }, false},
    {"u", "x", [](const Schnittwerte& w) { return 10 * w.Verschiebung[0]; }, nullptr, true},
    {"u", "y", [](const Schnittwerte& w) { return 10 * w.Verschiebung[1]; }, nullptr, true},
    {"u", "z", [](const Schnittwerte& w) { return 10 * w.Verschiebung[2]; }, nullptr, true},
};
constexpr std::size_t AnzahlStabgroessen = std::size(Stabgroessen);
using Maske = std::array<bool, AnzahlStabgroessen>;

// Whether the quantity counts as present in the record (model values, before any factor).
bool Vorhanden(std::size_t g, const Schnittwerte& w)
{
    const Stabgroesse& q = Stabgroessen[g];
    if (q.verschiebung)
        return std::fabs(q.links(w)) / 10 >= rahmen::Verschiebungsgrenze;
    const double faktor = q.typ[0] == 'M' ? 10 : 1;
    return std::fabs(q.links(w)) / faktor >= rahmen::Lastgrenze ||
        std::fabs(q.rechts(w)) / faktor >= rahmen::Lastgrenze;
}

LFWert NeuerLFWert(NamensListe& namen, const Ttext& zustand, const Ttext& lf, const Ttext& stab, double wert)
{
    LFWert w;
    w.Zustand = namen.Id(zustand);
    w.LF = namen.Id(lf);
    w.Stab = static_cast<const char*>(stab);
    w.Werte = {wert};
    return w;
}

KnotenErgebnis UebertrageKnoten(const Rahmenknoten& k, NamensListe& namen, const std::vector<Ttext>& zustaende)
{
    KnotenErgebnis erg;
    erg.Name = k.Name;
    struct Knotengroesse {
        const char* typ;
        const char* dir;
        bool moment;
        int i;
    };
    static const Knotengroesse groessen[] = {{"F", "x", false, 0}, {"F", "y", false, 1}, {"F", "z", false, 2},
                                             {"M", "x", true, 0},  {"M", "y", true, 1},  {"M", "z", true, 2}};
    for (const Knotengroesse& g : groessen) {
        auto wert = [&](const Knotenwerte& w) { return g.moment ? w.Auflagermoment[g.i] : w.Auflagerkraft[g.i]; };
        Groesse* ziel = nullptr;
        for (std::size_t s = 0; s < zustaende.size() && s < k.Spalten.size(); ++s) {
            bool da = false;
            for (const Knotenwerte& w : k.Spalten[s])
                da = da || std::fabs(wert(w)) >= rahmen::Lastgrenze;
            if (!da)
                continue;
            if (!ziel) {
                erg.Groessen.push_back({g.typ, g.dir, {}});
                ziel = &erg.Groessen.back();
            }
            for (const Knotenwerte& w : k.Spalten[s])
                ziel->Werte.push_back(NeuerLFWert(namen, zustaende[s], w.LF, w.Stab, (g.moment ? 10 : 1) * wert(w)));
        }
    }
    return erg;
}

void Ergebnismaske(const Spaltenliste<Schnittwerte>& spalten, Maske& maske)
{
    for (const auto& zustand : spalten)
        for (const Schnittwerte& w : zustand)
            for (std::size_t g = 0; g < AnzahlStabgroessen; ++g)
                maske[g] = maske[g] || Vorhanden(g, w);
}

PosErgebnis UebertragePunkt(const Ttext& name, const Spaltenliste<Schnittwerte>& spalten, NamensListe& namen,
                            const std::vector<Ttext>& zustaende, const Maske& maske, bool links, bool rechts)
{
    PosErgebnis pos;
    pos.Name = name;
    std::size_t saetze = 0;
    for (const auto& z : spalten)
        saetze += z.size();
    // The state and load-case ids and the member name of every record, registered in the order the first
    // quantity meets them: each quantity and side then takes them without asking the registries again.
    struct Ids {
        int zustand = 0;
        int lf = 0;
        Groessenname stab;
    };
    std::vector<Ids> ids;
    const auto idsLesen = [&] {
        if (!ids.empty())
            return;
        ids.reserve(saetze);
        for (std::size_t s = 0; s < spalten.size() && s < zustaende.size(); ++s)
            for (const Schnittwerte& w : spalten[s]) {
                const int zustand = namen.Id(zustaende[s]);
                ids.push_back({zustand, namen.Id(w.LF), static_cast<const char*>(w.Stab)});
            }
    };
    for (std::size_t g = 0; g < AnzahlStabgroessen; ++g) {
        if (!maske[g])
            continue;
        const Stabgroesse& q = Stabgroessen[g];
        PosGroesse pg {q.typ, q.dir, {}};
        for (int seite = 0; seite < 2; ++seite) {
            if (!(seite == 0 ? links : rechts))
                continue;
            SeitenWerte sw {seite == 0 ? "links" : "rechts", {}};
            sw.Werte.reserve(saetze);
            const auto wert = seite == 0 || q.verschiebung ? q.links : q.rechts;
            idsLesen();
            std::size_t i = 0;
            for (std::size_t s = 0; s < spalten.size() && s < zustaende.size(); ++s)
                for (const Schnittwerte& w : spalten[s]) {
                    const Ids& id = ids[i++];
                    sw.Werte.push_back({id.zustand, id.lf, id.stab, {wert(w)}});
                }
            pg.Seiten.push_back(std::move(sw));
        }
        pos.Groessen.push_back(std::move(pg));
    }
    return pos;
}

StabErgebnis UebertrageStab(const Rahmenstab& st, NamensListe& namen, const std::vector<Ttext>& zustaende)
{
    StabErgebnis erg;
    erg.Name = st.Name;
    erg.Winkel = B2dVectorAngle({st.Richtung[0], st.Richtung[2]}) * 180 / std::numbers::pi;
    if (st.Stabelemente.empty())
        return erg;
    Maske maske {};
    const Stabpunkt& anfang = st.Stabpunkte[st.Stabelemente.front().Anfangspunkt];
    Ergebnismaske(anfang.Spalten, maske);
    std::size_t teilpunkte = 0;
    for (const Stabelement& e : st.Stabelemente) {
        Ergebnismaske(st.Stabpunkte[e.Endpunkt].Spalten, maske);
        for (const Teilpunkt& t : e.Teilpunkte)
            Ergebnismaske(t.Spalten, maske);
        teilpunkte += e.Teilpunkte.size();
    }
    erg.Positionen.reserve(2 * st.Stabelemente.size() + teilpunkte);
    erg.Positionen.push_back(UebertragePunkt(anfang.Name, anfang.Spalten, namen, zustaende, maske, false, true));
    for (std::size_t i = 0; i < st.Stabelemente.size(); ++i) {
        const Stabelement& e = st.Stabelemente[i];
        for (const Teilpunkt& t : e.Teilpunkte)
            erg.Positionen.push_back(UebertragePunkt(t.Name, t.Spalten, namen, zustaende, maske, true, true));
        const Stabpunkt& p = st.Stabpunkte[e.Endpunkt];
        if (p.Teilung)
            continue;
        const bool letztes = i + 1 == st.Stabelemente.size();
        erg.Positionen.push_back(UebertragePunkt(p.Name, p.Spalten, namen, zustaende, maske, true, !letztes));
    }
    return erg;
}

}  // namespace

void UebertrageErgebnisse(const RahmenModell& m, NamensListe& namen, LFErgebnisse& ergebnisse)
{
    ergebnisse.Knoten.reserve(ergebnisse.Knoten.size() + m.Knoten.size());
    for (const Rahmenknoten& k : m.Knoten)
        ergebnisse.Knoten.push_back(UebertrageKnoten(k, namen, m.Zustaende));
    ergebnisse.Staebe.reserve(ergebnisse.Staebe.size() + m.Staebe.size());
    for (const Rahmenstab& st : m.Staebe)
        ergebnisse.Staebe.push_back(UebertrageStab(st, namen, m.Zustaende));
}
