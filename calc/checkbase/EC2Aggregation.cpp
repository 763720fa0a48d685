/*
 * Compares the calculated instances of a member with one another and writes marks, governing
 * values and coverage factors back into them. The steps first file the instances into groups of
 * the Stabsatz with their member name and then work group by group, because a leading instance or
 * an extreme is known only once the list has been read. The caller fills staebe with the member
 * names beforehand; an instance without a record is passed over.
 */
#include "calc/checkbase/EC2Aggregation.h"

#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/NachweisToleranzen.h"

#include <cmath>

namespace {

using nachweis::kNull;

std::string Text(const Ttext& t)
{
    return std::string(static_cast<const char*>(t));
}

Stabsatz* Satz(Stabliste& staebe, const BerNachweis& n)
{
    for (Stabsatz& s : staebe)
        if (s.Name == static_cast<const char*>(n.StabName))
            return &s;
    return nullptr;
}

// Groups keep the order of their first instance, which GruppeDecken needs to compare neighbouring
// positions. The returned reference holds until the same vector grows again.
template <class Gruppe, class Passt> Gruppe& FindeOderNeu(std::vector<Gruppe>& gruppen, Passt passt, Gruppe neu)
{
    for (Gruppe& g : gruppen)
        if (passt(g))
            return g;
    gruppen.push_back(std::move(neu));
    return gruppen.back();
}

// False when the instance's component takes no part: the bending steps stop.
bool BiegungDazu(Stabliste& staebe, BerNachweis& n, const EC2Felder& f)
{
    const Ttext bauteil = f.Lies(n, EC2Text::Bauteil);
    if (bauteil != "Träger" && bauteil != "Platte" && bauteil != "Schnittkraft")
        return false;
    Stabsatz* satz = Satz(staebe, n);
    if (!satz)
        return true;
    const std::string nw = Text(n.NachweisName), zustand = Text(n.ZustandName);
    Stabsatz::BiegeGruppe& g = FindeOderNeu(
        satz->Biegung, [&](const Stabsatz::BiegeGruppe& b) { return b.Nachweis == nw && b.Zustand == zustand; },
        Stabsatz::BiegeGruppe {nw, zustand, Text(n.MinMax), {}});
    const std::string pos = Text(n.PosName), seite = Text(n.SeiteName);
    Stabsatz::PosEintrag& e = FindeOderNeu(
        g.Eintraege, [&](const Stabsatz::PosEintrag& p) { return p.Pos == pos && p.Seite == seite; },
        Stabsatz::PosEintrag {pos, seite, nullptr, {}});
    // The largest Moment1 by magnitude leads the entry, and on a tie the earlier instance stays:
    // of 40, -55 and 55 the -55 leads.
    if (!e.Fuehrend || std::fabs(f.Lies(n, EC2Zahl::Moment1)) > std::fabs(f.Lies(*e.Fuehrend, EC2Zahl::Moment1)))
        e.Fuehrend = &n;
    e.Instanzen.push_back(&n);
    return true;
}

// The position is compared exactly, without a tolerance, so xLokal must be 0 or the very value
// held in xEnde.
bool AmGestuetztenEnde(BerNachweis& n, const EC2Felder& f)
{
    const double x = f.Lies(n, EC2Zahl::xLokal);
    return f.Lies(n, EC2Schalter::EndeGestuetzt) && std::fabs(f.Lies(n, EC2Zahl::EndeWert)) >= kNull &&
        (x == 0 || x == f.Lies(n, EC2Zahl::xEnde));
}

// Marks the largest MEd of each entry whose first instance lies at a supported end, then the
// smallest and largest MEd of the whole member if their magnitude reaches kMomentSchwelle. Ties go
// to the later instance because of <= and >=.
void StabKennzeichnen(Stabsatz& satz, const EC2Felder& f)
{
    BerNachweis* kleinst = nullptr;
    BerNachweis* groesst = nullptr;
    std::string kleinstPos, groesstPos;
    for (Stabsatz::BiegeGruppe& g : satz.Biegung)
        for (Stabsatz::PosEintrag& e : g.Eintraege) {
            BerNachweis* eintragMax = nullptr;
            for (BerNachweis* n : e.Instanzen) {
                const double med = f.Lies(*n, EC2Zahl::MEd);
                if (!kleinst || med <= f.Lies(*kleinst, EC2Zahl::MEd)) {
                    kleinst = n;
                    kleinstPos = e.Pos;
                }
                if (!groesst || med >= f.Lies(*groesst, EC2Zahl::MEd)) {
                    groesst = n;
                    groesstPos = e.Pos;
                }
                if (!eintragMax || med >= f.Lies(*eintragMax, EC2Zahl::MEd))
                    eintragMax = n;
            }
            if (eintragMax && AmGestuetztenEnde(*e.Instanzen.front(), f))
                eintragMax->Gekennzeichnet = true;
        }
    if (!kleinst)
        return;
    if (std::fabs(f.Lies(*kleinst, EC2Zahl::MEd)) >= nachweis::kMomentSchwelle)
        kleinst->Gekennzeichnet = true;
    // When both extremes fall on one position, the largest gets no mark of its own here.
    if (kleinstPos != groesstPos && std::fabs(f.Lies(*groesst, EC2Zahl::MEd)) >= nachweis::kMomentSchwelle)
        groesst->Gekennzeichnet = true;
}

double Betrag(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

// The coverage values of one instance of a closed range.
void Decken(BerNachweis& n, const EC2Felder& f, bool ohneVersatz, double extremM1, double extremM2)
{
    const double df0 = f.Lies(n, EC2Zahl::Deckungsfaktor0);
    const double dFtd = f.Lies(n, EC2Zahl::DeltaFtd);
    if (std::fabs(dFtd) < kNull || ohneVersatz) {
        f.Setze(n, EC2Zahl::Deckungsfaktor, df0);
        return;
    }
    const double m1 = f.Lies(n, EC2Zahl::Moment1);
    const double m2 = f.Lies(n, EC2Zahl::Moment2);
    double s = std::fabs(dFtd * f.Lies(n, EC2Zahl::z));
    const double j = Betrag(m1, m2);
    double m = std::fabs(j + s);
    const double grenze = Betrag(extremM1, extremM2);
    // The increase may not carry the moment past the extreme of its range. With Moment1 500,
    // DeltaFtd times z 150, an extreme of 600 and the second moments 0, m falls from 650 to 600
    // and s to 100, so DeltaMFtd becomes 1; a Bemessungsmoment1 of 540 then gives r = 0.9.
    if (grenze < m) {
        s = std::fabs(grenze - j);
        m = grenze;
    }
    f.Setze(n, EC2Zahl::DeltaMFtd, m1 + m2 < 0 ? -s / 100 : s / 100);
    const double bemessung = Betrag(f.Lies(n, EC2Zahl::Bemessungsmoment1), f.Lies(n, EC2Zahl::Bemessungsmoment2));
    const double r = std::fabs(m) < kNull ? 0 : std::fabs(bemessung / m);
    // A zero ratio comes from a zero moment on either side and says nothing about coverage, so
    // Deckungsfaktor0 is taken.
    if (std::fabs(r) < kNull) {
        f.Setze(n, EC2Zahl::Deckungsfaktor, df0);
        return;
    }
    if (r < f.Lies(n, EC2Zahl::Deckungsfaktor))
        f.Setze(n, EC2Zahl::Deckungsfaktor, r);
    // These two factors are lowered to r but not raised, and one that equals 1 within kNull is
    // left alone.
    for (EC2Zahl k : {EC2Zahl::Deckungsfaktor1, EC2Zahl::Deckungsfaktor2}) {
        const double faktor = f.Lies(n, k);
        if (r < faktor && std::fabs(faktor - 1) > kNull)
            f.Setze(n, k, r);
    }
}

// Splits the entries into ranges and passes the extreme moments of each range to Decken. The open
// range begins at start; p0 is the moment of the position before and p1 that of the one before it,
// filled at first by entries 1 and 0 even if these share a position.
void GruppeDecken(Stabsatz::BiegeGruppe& g, const EC2Felder& f)
{
    std::vector<Stabsatz::PosEintrag>& e = g.Eintraege;
    Ttext abschnitt;
    std::size_t start = 0;
    double extrem = 0, extremM1 = 0, extremM2 = 0;
    double p0 = 0, p1 = 0;
    auto schliessen = [&](std::size_t ende, std::size_t i) {
        // i is below 2 only when the group has one or two entries, since a range boundary needs i
        // >= 2.
        for (std::size_t k = start; k <= ende; ++k)
            for (BerNachweis* n : e[k].Instanzen)
                Decken(*n, f, i < 2, extremM1, extremM2);
        start = i;
        BerNachweis& l = *e[i].Fuehrend;
        const bool gleichePos = i > 0 && e[i].Pos == e[i - 1].Pos;
        // On a new position the extremes restart at zero. If the range gets no further moment,
        // Decken limits m to zero and ends with Deckungsfaktor0.
        extrem = gleichePos ? f.Lies(l, EC2Zahl::Moment1) : 0;
        extremM1 = gleichePos ? f.Lies(l, EC2Zahl::Moment1) : 0;
        extremM2 = gleichePos ? f.Lies(l, EC2Zahl::Moment2) : 0;
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        BerNachweis& l = *e[i].Fuehrend;
        const double m = f.Lies(l, EC2Zahl::Moment1);
        if (abschnitt.Length() == 0)
            abschnitt = f.Lies(l, EC2Text::Abschnitt);
        const bool neuePos = i == 0 || e[i].Pos != e[i - 1].Pos;
        bool davor = false;
        if (i >= 2) {
            const Ttext eigener = f.Lies(l, EC2Text::Abschnitt);
            if (eigener != static_cast<const char*>(abschnitt)) {
                abschnitt = eigener;
                davor = true;
            } else if (neuePos) {
                const double z = nachweis::kNulldurchgang;
                // A range ends where the moment passes zero or where its magnitude has a low
                // between two peaks: -50, -20, -40 gives p1 = -50, p0 = -20 and m = -40, so it
                // closes before the third position. 50, 20, 40 does the same with the other sign.
                davor = (p0 > 0 && m < z) || (p0 < 0 && m > -z) || (m <= 0 && p0 > p1 && p0 >= m) ||
                    (m >= 0 && p1 > p0 && m >= p0);
            }
        }
        const bool letzter = i + 1 == e.size();
        // The entry behind a closing range, and the last entry of the group, count toward the
        // extreme only if their moment has its sign.
        if (!(davor || letzter) || m * extrem > 0) {
            if ((m <= 0 && m < extrem) || (m >= 0 && m > extrem)) {
                extrem = m;
                extremM1 = f.Lies(l, EC2Zahl::Moment1);
                extremM2 = f.Lies(l, EC2Zahl::Moment2);
            }
        }
        // The earlier range closes first, so that a last entry behind a boundary then forms a
        // range of its own.
        if (davor)
            schliessen(i - 1, i);
        if (letzter)
            schliessen(i, i);
        if (i == 0)
            p1 = m;
        else if (i == 1)
            p0 = m;
        else if (neuePos) {
            p1 = p0;
            p0 = m;
        }
    }
}

// Instances in state Z1 are sources and the others targets, matched by position, side and whether
// MinMax is Max. A Z1 instance of Typ Außergewöhnlich enters neither list, so its values are not
// passed on.
void Z1Dazu(Stabsatz& satz, BerNachweis& n)
{
    const std::string pos = Text(n.PosName), seite = Text(n.SeiteName);
    Stabsatz::Z1Gruppe& g = FindeOderNeu(
        satz.Z1, [&](const Stabsatz::Z1Gruppe& z) { return z.Pos == pos && z.Seite == seite; },
        Stabsatz::Z1Gruppe {pos, seite, {}, {}, {}, {}});
    const bool max = n.MinMax == "Max";
    if (n.ZustandName == "Z1") {
        if (n.Typ != "Außergewöhnlich")
            (max ? g.Z1Max : g.Z1Andere).push_back(&n);
    } else {
        (max ? g.Max : g.Andere).push_back(&n);
    }
}

// Each target value becomes the source value of largest magnitude with its sign: -3 and 2 give -3,
// and a further 5 gives 5. The first source replaces the target's own value, while an empty source
// list leaves it. The values are chosen independently and may come from different sources.
void Z1Werte(const std::vector<BerNachweis*>& quellen, const std::vector<BerNachweis*>& ziele, const EC2Felder& f)
{
    constexpr EC2Zahl werte[] = {EC2Zahl::Z1Wert1, EC2Zahl::Z1Wert2, EC2Zahl::Z1Wert3,
                                 EC2Zahl::Z1Wert4, EC2Zahl::Z1Wert5, EC2Zahl::Z1Wert6};
    for (BerNachweis* t : ziele)
        for (std::size_t k = 0; k < quellen.size(); ++k)
            for (EC2Zahl w : werte) {
                const double s = f.Lies(*quellen[k], w);
                if (k == 0 || std::fabs(s) > std::fabs(f.Lies(*t, w)))
                    f.Setze(*t, w, s);
            }
}

}  // namespace

// One active bending instance of another component ends the step before a mark is set; the
// instances filed until then stay in staebe.
void BiegungKennzeichnen(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f)
{
    for (auto& n : liste)
        if (n->NachweisArt == "BiegeSchub" && f.Lies(*n, EC2Schalter::BiegungAktiv) && !BiegungDazu(staebe, *n, f))
            return;
    for (Stabsatz& satz : staebe)
        StabKennzeichnen(satz, f);
}

void GebtaugUebertragen(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f)
{
    for (auto& p : liste) {
        BerNachweis& n = *p;
        if (n.NachweisArt != "GebtaugKurzzeit" && n.NachweisArt != "GebtaugLangzeit")
            continue;
        Stabsatz* satz = Satz(staebe, n);
        if (!satz)
            continue;
        const std::string art = Text(n.NachweisArt), zustand = Text(n.ZustandName);
        Stabsatz::GebtaugGruppe& g = FindeOderNeu(
            satz->Gebtaug, [&](const Stabsatz::GebtaugGruppe& x) { return x.Art == art && x.Zustand == zustand; },
            Stabsatz::GebtaugGruppe {art, zustand, nullptr, {}});
        const double g1 = f.Lies(n, EC2Zahl::Gebtaug1);
        if (f.Lies(n, EC2Schalter::GebtaugGueltig) && std::fabs(g1) >= kNull) {
            if (!g.Fuehrend) {
                g.Fuehrend = &n;
            } else {
                const double fuehrend1 = f.Lies(*g.Fuehrend, EC2Zahl::Gebtaug1);
                // The larger Gebtaug1 leads. If the two differ by less than kGebtaugVorrang, the
                // smaller Gebtaug2 decides: at equal Gebtaug1 a later instance with 16 replaces
                // one with 20.
                if (g1 - fuehrend1 >= nachweis::kGebtaugVorrang ||
                    (std::fabs(g1 - fuehrend1) < nachweis::kGebtaugVorrang &&
                     f.Lies(*g.Fuehrend, EC2Zahl::Gebtaug2) > f.Lies(n, EC2Zahl::Gebtaug2)))
                    g.Fuehrend = &n;
            }
        }
        // Instances that cannot lead are filed too, because they receive the leader's values.
        g.Instanzen.push_back(&n);
    }
    constexpr EC2Zahl werte[] = {EC2Zahl::Gebtaug1, EC2Zahl::Gebtaug2, EC2Zahl::Gebtaug3, EC2Zahl::Gebtaug4,
                                 EC2Zahl::Gebtaug5};
    for (Stabsatz& satz : staebe)
        for (Stabsatz::GebtaugGruppe& g : satz.Gebtaug) {
            if (!g.Fuehrend)
                continue;
            for (BerNachweis* n : g.Instanzen) {
                if (n == g.Fuehrend)
                    continue;
                n->Erfuellt = g.Fuehrend->Erfuellt;
                f.Setze(*n, EC2Schalter::GebtaugGueltig, f.Lies(*g.Fuehrend, EC2Schalter::GebtaugGueltig));
                for (EC2Zahl w : werte)
                    f.Setze(*n, w, f.Lies(*g.Fuehrend, w));
            }
        }
}

// Continues the groups that BiegungKennzeichnen began, but does not ask for BiegungAktiv. An
// instance filed by both steps stands in its entry twice; Decken gives it the same values again.
void Zugkraftdeckung(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f)
{
    for (auto& n : liste)
        if (n->NachweisArt == "BiegeSchub" && !BiegungDazu(staebe, *n, f))
            return;
    for (Stabsatz& satz : staebe)
        for (Stabsatz::BiegeGruppe& g : satz.Biegung)
            GruppeDecken(g, f);
}

void Z1Uebertragen(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f)
{
    for (auto& n : liste)
        if (n->NachweisArt == "BiegeSchub" || n->NachweisArt == "Geometrie" || n->NachweisArt == "Konsole")
            if (Stabsatz* satz = Satz(staebe, *n))
                Z1Dazu(*satz, *n);
    for (Stabsatz& satz : staebe)
        for (Stabsatz::Z1Gruppe& g : satz.Z1) {
            Z1Werte(g.Z1Max, g.Max, f);
            Z1Werte(g.Z1Andere, g.Andere, f);
        }
}

void EC2Aggregation(Ergebnisliste& liste, Stabliste& staebe, const EC2Felder& f)
{
    BiegungKennzeichnen(liste, staebe, f);
    GebtaugUebertragen(liste, staebe, f);
    Zugkraftdeckung(liste, staebe, f);
    Z1Uebertragen(liste, staebe, f);
}
