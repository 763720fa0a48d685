#include "calc/statics/LastKombinationen.h"
#include "calc/statics/NamensListe.h"
#include "calc/statics/plate/PlattenMomente.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

const std::vector<std::size_t> kKeine;

double PhiDerMomente(const double m[3])
{
    return Hauptmomente(m[0], m[1], m[2]).Phi;
}

// The sums of the groups of a line, into gruppen: its room serves every line of a point.
void GruppenDerLinie(const KombLF& linie, const LFSummen& lfSummen, std::vector<GruppenSumme>& gruppen)
{
    gruppen.clear();
    for (const KombLast& last : linie.Lasten) {
        auto g = std::find_if(gruppen.begin(), gruppen.end(),
                              [&](const GruppenSumme& s) { return s.Gruppe == last.Gruppe; });
        if (g == gruppen.end())
            g = gruppen.insert(gruppen.end(), {last.Gruppe, 0, 0});
        if (const LFSumme* lf = lfSummen.Zu(last.Name)) {
            g->SumMax += lf->SumMax;
            g->SumMin += lf->SumMin;
        }
    }
}

// The list of these factors: the last one where it holds the same, else one of the others that does (a
// line's minimum and maximum and its two variants mostly carry the same factors).
const FaktorListe& Geteilt(FaktorListe& letzte, const std::vector<LFFaktor>& faktoren,
                           std::initializer_list<const FaktorListe*> andere)
{
    if (letzte.Gleich(faktoren))
        return letzte;
    const auto gleich =
        std::find_if(andere.begin(), andere.end(), [&](const FaktorListe* a) { return a && a->Gleich(faktoren); });
    letzte = gleich != andere.end() ? **gleich : FaktorListe(faktoren);
    return letzte;
}

// letzte: the factor lists of the line's variant, as Geteilt takes them; erste: those of its first variant
// where this is the second.
KombWert WertAus(const KombSumme& summe, int zustand, const Kombination& k, const KombLF& linie, bool minVariante,
                 bool richtung, FaktorListe* letzte, const FaktorListe* erste)
{
    const double max = richtung ? PhiDerMomente(summe.MomenteMax) : summe.Max;
    const double min = richtung ? PhiDerMomente(summe.MomenteMin) : summe.Min;
    const FaktorListe& faktorenMin = Geteilt(letzte[0], summe.FaktorenMin, {erste, erste ? erste + 1 : nullptr});
    const FaktorListe& faktorenMax =
        Geteilt(letzte[1], summe.FaktorenMax, {&faktorenMin, erste ? erste + 1 : nullptr, erste});
    return {zustand, k.Name,      k.ZugehoerigeWerte, k.WerteZusammenfassen, minVariante, linie.Name, max,
            min,     faktorenMin, faktorenMax};
}

const PosGroesse* GroesseZu(const PosErgebnis& pos, const char* typ, const char* dir)
{
    for (const PosGroesse& g : pos.Groessen)
        if (g.Typ == typ && g.Dir == dir)
            return &g;
    return nullptr;
}

// The values of one side of a quantity, or null where it has not exactly one side.
const std::vector<LFWert>* EineSeite(const PosGroesse* g)
{
    return g && g->Seiten.size() == 1 ? &g->Seiten.front().Werte : nullptr;
}

}  // namespace

void LastKombinationen::AnteileFinden(const std::vector<LFSatz>& saetze)
{
    const auto gleich = [](const LFSatz& satz, const std::array<int, 3>& s) {
        return satz.wert->Zustand == s[0] && satz.wert->LF == s[1] && satz.Stab == s[2];
    };
    if (anteileDa_ && std::equal(saetze.begin(), saetze.end(), anteilSaetze_.begin(), anteilSaetze_.end(), gleich))
        return;
    anteilSaetze_.clear();
    for (const LFSatz& satz : saetze)
        anteilSaetze_.push_back({satz.wert->Zustand, satz.wert->LF, satz.Stab});
    anteile_.clear();
    for (const KombZustand& z : Zustaende)
        for (const Kombination& k : z.Kombinationen)
            for (const KombLF& linie : k.LF) {
                std::vector<Anteil>& anteile = anteile_.emplace_back();
                for (std::size_t s = 0; s < saetze.size(); ++s) {
                    const LFSatz& satz = saetze[s];
                    if (satz.wert->Zustand != z.Name)
                        continue;
                    const auto lasten = linie.LastenZuLF.find(satz.wert->LF);
                    const auto fakt = std::find_if(linie.Fakten.begin(), linie.Fakten.end(), [&](const Fakt& f) {
                        return f.Name == satz.wert->LF && f.Stab == satz.Stab;
                    });
                    if (lasten != linie.LastenZuLF.end() || fakt != linie.Fakten.end())
                        anteile.push_back({s, lasten == linie.LastenZuLF.end() ? &kKeine : &lasten->second,
                                           fakt == linie.Fakten.end() ? nullptr : &*fakt});
                }
            }
    anteileDa_ = true;
}

std::vector<KombWert> LastKombinationen::Kombiniere(const std::vector<LFWert>& werte, bool knoten,
                                                    const std::vector<std::array<double, 3>>* momente)
{
    std::vector<LFSatz>& saetze = saetze_;
    saetze.clear();
    saetze.reserve(werte.size());
    LFSummen& lfSummen = lfSummen_;
    lfSummen.Leeren();
    const LFWert* vorher = nullptr;
    for (const LFWert& w : werte) {
        if (w.Werte.empty())
            continue;
        const auto [kleinst, groesst] = std::minmax_element(w.Werte.begin(), w.Werte.end());
        // The values of one point mostly stem from one member.
        const int stab = vorher && vorher->Stab == w.Stab ? saetze.back().Stab : Namen.Id(w.Stab.c_str());
        vorher = &w;
        saetze.push_back({&w, stab, *groesst, *kleinst, momente ? (*momente)[&w - werte.data()].data() : nullptr});
        lfSummen.Add(w.LF, *groesst, *kleinst);
    }
    // The totals are complete: each record points at those of its load case.
    for (LFSatz& satz : saetze)
        satz.summe = lfSummen.Zu(satz.wert->LF);
    AnteileFinden(saetze);
    // Put together in room kept from call to call, handed out in a list of its own length.
    std::vector<KombWert>& ergebnis = werte_;
    ergebnis.clear();
    KombSumme& erste = erste_;
    KombSumme& zweite = zweite_;
    std::vector<GruppenSumme>& gruppen = gruppen_;
    // The number of the combination line among those of every state.
    std::size_t nummer = 0;
    const bool verschiebung = AktTyp == "u";
    const bool reduziert = AktTyp == "Fred";
    for (const KombZustand& z : Zustaende) {
        for (const Kombination& k : z.Kombinationen) {
            const std::size_t ersteNummer = nummer;
            nummer += k.LF.size();
            if (letzteFaktoren_.size() < nummer)
                letzteFaktoren_.resize(nummer);
            if (k.Umfang == (knoten ? Kombination::NurStab : Kombination::NurKnoten))
                continue;
            if (verschiebung && k.ZugehoerigeWerte != 1 && k.ZugehoerigeWerte != 2)
                continue;
            if (reduziert && !k.Querkraftreduktion)
                continue;
            for (const KombLF& linie : k.LF) {
                FaktorListe* letzte =
                    letzteFaktoren_[ersteNummer + static_cast<std::size_t>(&linie - k.LF.data())].data();
                GruppenDerLinie(linie, lfSummen, gruppen);
                erste.Anfangen();
                zweite.Anfangen();
                bool getroffen = false;
                for (const Anteil& a : anteile_[ersteNummer + static_cast<std::size_t>(&linie - k.LF.data())]) {
                    const LFSatz& satz = saetze[a.satz];
                    for (std::size_t i : *a.lasten) {
                        KombSumme::AddLast(erste, zweite, satz, linie.Lasten[i], gruppen);
                        getroffen = true;
                    }
                    if (a.fakt)
                        erste.AddFakt(satz, a.fakt->Wert);
                }
                ergebnis.push_back(WertAus(erste, z.Name, k, linie, false, momente != nullptr, letzte, nullptr));
                if (getroffen)
                    ergebnis.push_back(WertAus(zweite, z.Name, k, linie, true, momente != nullptr, letzte + 2, letzte));
            }
        }
    }
    return {std::make_move_iterator(ergebnis.begin()), std::make_move_iterator(ergebnis.end())};
}

void LastKombinationen::Superposition(const LFErgebnisse& lf, KombErgebnisse& komb)
{
    for (const KnotenErgebnis& knoten : lf.Knoten) {
        KombKnoten& k = komb.Knoten.emplace_back();
        k.Name = knoten.Name;
        for (const Groesse& g : knoten.Groessen) {
            AktTyp = g.Typ;
            AktDir = g.Dir;
            k.Groessen.push_back({g.Typ, g.Dir, Kombiniere(g.Werte, true)});
        }
    }
    for (const StabErgebnis& stab : lf.Staebe) {
        KombStab& s = komb.Staebe.emplace_back();
        s.Name = stab.Name;
        s.Winkel = stab.Winkel;
        for (const PosErgebnis& pos : stab.Positionen) {
            KombPos& p = s.Positionen.emplace_back();
            p.Name = Namen.Id(pos.Name);
            for (const PosGroesse& g : pos.Groessen) {
                AktTyp = g.Typ;
                AktDir = g.Dir;
                KombPosGroesse& kg = p.Groessen.emplace_back();
                kg.Typ = g.Typ;
                kg.Dir = g.Dir;
                for (const SeitenWerte& seite : g.Seiten)
                    kg.Seiten.push_back({seite.Name, Kombiniere(seite.Werte, false)});
            }
            PhiAusMomenten(pos, p);
        }
    }
}

void LastKombinationen::PhiAusMomenten(const PosErgebnis& pos, KombPos& komb)
{
    // A direction does not superpose: it follows from the moments the line combines.
    const std::vector<LFWert>* m1 = EineSeite(GroesseZu(pos, "M", "1"));
    const std::vector<LFWert>* m[3] = {EineSeite(GroesseZu(pos, "M", "x")), EineSeite(GroesseZu(pos, "M", "y")),
                                       EineSeite(GroesseZu(pos, "M", "xy"))};
    const PosGroesse* phi = GroesseZu(pos, "Phi", " ");
    if (!m1 || !m[0] || !m[1] || !m[2] || !phi)
        return;
    std::vector<std::array<double, 3>> momente(m1->size());
    for (std::size_t i = 0; i < m1->size(); ++i)
        for (int k = 0; k < 3; ++k) {
            // The moments must be the same load cases in the same order, one value each.
            if (m[k]->size() != m1->size() || (*m[k])[i].LF != (*m1)[i].LF || (*m[k])[i].Zustand != (*m1)[i].Zustand ||
                (*m[k])[i].Werte.size() != 1)
                return;
            momente[i][k] = (*m[k])[i].Werte.front();
        }
    AktTyp = "M";
    AktDir = "1";
    std::vector<KombWert> werte = Kombiniere(*m1, false, &momente);
    for (KombPosGroesse& g : komb.Groessen)
        if (g.Typ == "Phi" && g.Dir == " " && g.Seiten.size() == 1)
            g.Seiten.front().Werte = werte;
}
