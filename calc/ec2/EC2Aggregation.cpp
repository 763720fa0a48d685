#include "calc/ec2/EC2Aggregation.h"

#include "calc/checkbase/Teilnachweise.h"
#include "calc/common/Bitgleich.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Gebrauchsausgabe.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

constexpr double kNull = EC2Tol::null;

std::string Text(const Ttext& t)
{
    return std::string(static_cast<const char*>(t));
}

Stabsatz* Satz(Stabliste& staebe, const BerNachEC2& n)
{
    for (Stabsatz& s : staebe)
        if (s.Name == static_cast<const char*>(n.StabName))
            return &s;
    return nullptr;
}

// The group of the two names, else a new one at the end.
template <class Gruppe>
Gruppe& FindeOderNeu(std::vector<Gruppe>& gruppen, Stabsatz::Verzeichnis& nr, std::string a, std::string b, Gruppe neu)
{
    const auto [platz, frei] = nr.try_emplace({std::move(a), std::move(b)}, gruppen.size());
    if (frei)
        gruppen.push_back(std::move(neu));
    return gruppen[platz->second];
}

// False when the instance's component takes no part: the bending steps stop.
bool BiegungDazu(Stabliste& staebe, BerNachEC2& n)
{
    const Ttext bauteil = n.Bemessung->Bauteil;
    if (bauteil != "Träger" && bauteil != "Platte" && bauteil != "Schnittkraft")
        return false;
    Stabsatz* satz = Satz(staebe, n);
    if (!satz)
        return true;
    const std::string nw = Text(n.NachweisName), zustand = Text(n.ZustandName);
    Stabsatz::BiegeGruppe& g = FindeOderNeu(satz->Biegung, satz->BiegungNr, nw, zustand,
                                            Stabsatz::BiegeGruppe {nw, zustand, Text(n.MinMax), {}, {}});
    const std::string pos = Text(n.PosName), seite = Text(n.SeiteName);
    Stabsatz::PosEintrag& e =
        FindeOderNeu(g.Eintraege, g.EintragNr, pos, seite, Stabsatz::PosEintrag {pos, seite, nullptr, {}});
    if (!e.Fuehrend ||
        std::fabs(n.Bemessung->Querschnitt.MVektor.x) > std::fabs(e.Fuehrend->Bemessung->Querschnitt.MVektor.x))
        e.Fuehrend = &n;
    e.Instanzen.push_back(&n);
    return true;
}

bool AmGestuetztenEnde(BerNachEC2& n)
{
    const double x = n.Stab.Ort->xLokal;
    return n.Uebertrag->EndeGestuetzt && std::fabs(n.Uebertrag->EndeWert) >= kNull && (x == 0 || x == n.Stab.Ort->L);
}

void StabKennzeichnen(Stabsatz& satz)
{
    BerNachEC2* kleinst = nullptr;
    BerNachEC2* groesst = nullptr;
    std::string kleinstPos, groesstPos;
    for (Stabsatz::BiegeGruppe& g : satz.Biegung)
        for (Stabsatz::PosEintrag& e : g.Eintraege) {
            BerNachEC2* eintragMax = nullptr;
            for (BerNachEC2* n : e.Instanzen) {
                const double med = n->Bemessung->Querschnitt.MEd;
                if (!kleinst || med <= kleinst->Bemessung->Querschnitt.MEd) {
                    kleinst = n;
                    kleinstPos = e.Pos;
                }
                if (!groesst || med >= groesst->Bemessung->Querschnitt.MEd) {
                    groesst = n;
                    groesstPos = e.Pos;
                }
                if (!eintragMax || med >= eintragMax->Bemessung->Querschnitt.MEd)
                    eintragMax = n;
            }
            if (eintragMax && AmGestuetztenEnde(*e.Instanzen.front()))
                eintragMax->Gekennzeichnet = true;
        }
    if (!kleinst)
        return;
    if (std::fabs(kleinst->Bemessung->Querschnitt.MEd) >= EC2Tol::momentSchwelle)
        kleinst->Gekennzeichnet = true;
    if (kleinstPos != groesstPos && std::fabs(groesst->Bemessung->Querschnitt.MEd) >= EC2Tol::momentSchwelle)
        groesst->Gekennzeichnet = true;
}

double Betrag(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

// The coverage values of one instance of a closed range.
void Decken(BerNachEC2& n, bool ohneVersatz, double extremM1, double extremM2)
{
    EC2Bemessung& b = n.Bemessung.Aendern();
    const double df0 = b.LambdaM;
    const double dFtd = b.DeltaFtd;
    if (std::fabs(dFtd) < kNull || ohneVersatz) {
        b.LambdaFtd = df0;
        return;
    }
    const BemQuerschnitt& q = b.Querschnitt;
    if (q.GurtGegenlaeufig && !(q.FsGurt > 0)) {
        // No bar reaches the place on the chord's side.
        b.LambdaFtd = nichtBerechenbarerLastfaktor;
        return;
    }
    const double m1 = q.MVektor.x;
    const double m2 = q.MVektor.y;
    // The shifted force is the tension chord's: its own lever, and only its share of the resistance
    // where the failure plane also strains bars on the compression side.
    const bool gurt = q.FsGurt > 0;
    double s = std::fabs(dFtd * (gurt ? q.zGurt : q.z));
    const double j = Betrag(m1, m2);
    double m = std::fabs(j + s);
    const double grenze = Betrag(extremM1, extremM2);
    if (grenze < m) {
        s = std::fabs(grenze - j);
        m = grenze;
    }
    b.MdFtd = m1 + m2 < 0 ? -s / 100 : s / 100;
    double bemessung = Betrag(q.MInnenVektor.x, q.MInnenVektor.y);
    if (q.GurtGegenlaeufig)
        bemessung = q.FsGurt * q.zGurt;
    else if (gurt)
        bemessung = std::min(bemessung, q.FsGurt * q.zGurt);
    const double r = std::fabs(m) < kNull ? 0 : std::fabs(bemessung / m);
    if (std::fabs(r) < kNull) {
        b.LambdaFtd = df0;
        return;
    }
    if (r < b.LambdaFtd)
        b.LambdaFtd = r;
    // The failure-kind factors belong to the plane's own tension bars, which a reversed chord is not.
    if (q.GurtGegenlaeufig)
        return;
    for (double* faktor : {&b.Querschnitt.FaktorFliessen, &b.Querschnitt.FaktorOhneFliessen})
        if (r < *faktor && std::fabs(*faktor - 1) > kNull)
            *faktor = r;
}

// Without a moment of its own the design's failure plane takes either direction: one bent against
// the range's extreme strains the other chord than the one the shifted force loads.
bool Gegenlaeufig(const BerNachEC2& n, double extremM1)
{
    const BemQuerschnitt& q = n.Bemessung->Querschnitt;
    return std::fabs(q.MVektor.x) < EC2Tol::nulldurchgang && q.MInnenVektor.x * extremM1 < 0;
}

void GruppeDecken(Stabsatz::BiegeGruppe& g)
{
    std::vector<Stabsatz::PosEintrag>& e = g.Eintraege;
    Ttext abschnitt;
    std::size_t start = 0;
    double extrem = 0, extremM1 = 0, extremM2 = 0;
    double p0 = 0, p1 = 0;
    // The entries of each place (its sides), in their order.
    std::map<std::string_view, std::vector<std::size_t>> seiten;
    for (std::size_t k = 0; k < e.size(); ++k)
        seiten[e[k].Pos].push_back(k);
    auto schliessen = [&](std::size_t ende, std::size_t i) {
        for (std::size_t k = start; k <= ende; ++k) {
            // Where the place (either side) has a plane bent the range's way, that one carries the shift;
            // else the range's chord of the plane at hand.
            bool passende = false;
            for (const std::size_t p : seiten[e[k].Pos])
                for (const BerNachEC2* n : e[p].Instanzen)
                    passende = passende || !Gegenlaeufig(*n, extremM1);
            // Copies that share one record at this place come out alike: the first one's outcome is theirs,
            // and they keep sharing it.
            std::vector<std::pair<Gemeinsam<EC2Bemessung>, Gemeinsam<EC2Bemessung>>> gedeckt;
            for (BerNachEC2* n : e[k].Instanzen) {
                const auto alike = std::find_if(gedeckt.begin(), gedeckt.end(),
                                                [&](const auto& d) { return d.first.Teilt(n->Bemessung); });
                if (alike != gedeckt.end()) {
                    n->Bemessung = alike->second;
                    continue;
                }
                std::optional<Gemeinsam<EC2Bemessung>> vorher;
                if (n->Bemessung.Geteilt())
                    vorher = n->Bemessung;
                const bool gegen = Gegenlaeufig(*n, extremM1);
                if (gegen && !passende)
                    n->Bemessung.Aendern().Querschnitt.GurtUmkehren();
                Decken(*n, i < 2 || (gegen && passende), extremM1, extremM2);
                if (vorher)
                    gedeckt.emplace_back(*vorher, n->Bemessung);
            }
        }
        start = i;
        BerNachEC2& l = *e[i].Fuehrend;
        const bool gleichePos = i > 0 && e[i].Pos == e[i - 1].Pos;
        extrem = gleichePos ? l.Bemessung->Querschnitt.MVektor.x : 0;
        extremM1 = gleichePos ? l.Bemessung->Querschnitt.MVektor.x : 0;
        extremM2 = gleichePos ? l.Bemessung->Querschnitt.MVektor.y : 0;
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        BerNachEC2& l = *e[i].Fuehrend;
        const double m = l.Bemessung->Querschnitt.MVektor.x;
        if (abschnitt.Length() == 0)
            abschnitt = l.Uebertrag->Abschnitt;
        const bool neuePos = i == 0 || e[i].Pos != e[i - 1].Pos;
        const bool letzter = i + 1 == e.size();
        // The member's last place without moment (each of its sides) closes the range before it:
        // alone it would have no extreme, and the force shifted to an end support would be lost.
        const bool freiesEnde = e[i].Pos == e.back().Pos && std::fabs(m) < EC2Tol::nulldurchgang;
        bool davor = false;
        if (i >= 2 && !freiesEnde) {
            const Ttext eigener = l.Uebertrag->Abschnitt;
            if (eigener != static_cast<const char*>(abschnitt)) {
                abschnitt = eigener;
                davor = true;
            } else if (neuePos) {
                const double z = EC2Tol::nulldurchgang;
                davor = (p0 > 0 && m < z) || (p0 < 0 && m > -z) || (m <= 0 && p0 > p1 && p0 >= m) ||
                    (m >= 0 && p1 > p0 && m >= p0);
            }
        }
        // The last place without moment joins the range but is not its extreme.
        if ((!(davor || letzter) || m * extrem > 0) && !freiesEnde) {
            if ((m <= 0 && m < extrem) || (m >= 0 && m > extrem)) {
                extrem = m;
                extremM1 = l.Bemessung->Querschnitt.MVektor.x;
                extremM2 = l.Bemessung->Querschnitt.MVektor.y;
            }
        }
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

void Z1Dazu(Stabsatz& satz, BerNachEC2& n)
{
    const std::string pos = Text(n.PosName), seite = Text(n.SeiteName);
    Stabsatz::Z1Gruppe& g =
        FindeOderNeu(satz.Z1, satz.Z1Nr, pos, seite, Stabsatz::Z1Gruppe {pos, seite, {}, {}, {}, {}});
    const bool max = n.MinMax == "Max";
    if (n.ZustandName == "Z1") {
        if (n.Typ != "Außergewöhnlich")
            (max ? g.Z1Max : g.Z1Andere).push_back(&n);
    } else {
        (max ? g.Max : g.Andere).push_back(&n);
    }
}

void Z1Werte(const std::vector<BerNachEC2*>& quellen, const std::vector<BerNachEC2*>& ziele)
{
    for (BerNachEC2* t : ziele) {
        const auto& alt = t->Uebertrag->Z1Werte;
        std::array<double, std::extent_v<std::remove_reference_t<decltype(alt)>>> werte;
        std::copy(std::begin(alt), std::end(alt), werte.begin());
        for (std::size_t k = 0; k < quellen.size(); ++k)
            for (std::size_t w = 0; w < werte.size(); ++w) {
                const double s = quellen[k]->Uebertrag->Z1Werte[w];
                if (k == 0 || std::fabs(s) > std::fabs(werte[w]))
                    werte[w] = s;
            }
        // Bit for bit: the values an instance shares stay shared where they come out the same.
        if (std::memcmp(werte.data(), alt, sizeof alt) != 0)
            std::copy(werte.begin(), werte.end(), t->Uebertrag.Aendern().Z1Werte);
    }
}

}  // namespace

void BiegungKennzeichnen(const EC2Instanzen& liste, Stabliste& staebe)
{
    for (BerNachEC2* n : liste)
        if (n->NachweisArt == "BiegeSchub" && n->Stab.BiegungAktiv && !BiegungDazu(staebe, *n))
            return;
    for (Stabsatz& satz : staebe)
        StabKennzeichnen(satz);
}

void GebtaugUebertragen(const EC2Instanzen& liste, Stabliste& staebe)
{
    for (BerNachEC2* p : liste) {
        BerNachEC2& n = *p;
        if (n.NachweisArt != "GebtaugKurzzeit" && n.NachweisArt != "GebtaugLangzeit")
            continue;
        Stabsatz* satz = Satz(staebe, n);
        if (!satz)
            continue;
        const std::string art = Text(n.NachweisArt), zustand = Text(n.ZustandName);
        Stabsatz::GebtaugGruppe& g = FindeOderNeu(satz->Gebtaug, satz->GebtaugNr, art, zustand,
                                                  Stabsatz::GebtaugGruppe {art, zustand, nullptr, {}});
        const double g1 = n.Uebertrag->Gebtaug[0];
        if (n.Uebertrag->GebtaugGueltig && std::fabs(g1) >= kNull) {
            if (!g.Fuehrend) {
                g.Fuehrend = &n;
            } else {
                const double fuehrend1 = g.Fuehrend->Uebertrag->Gebtaug[0];
                if (g1 - fuehrend1 >= EC2Tol::gebtaugVorrang ||
                    (std::fabs(g1 - fuehrend1) < EC2Tol::gebtaugVorrang &&
                     g.Fuehrend->Uebertrag->Gebtaug[1] > n.Uebertrag->Gebtaug[1]))
                    g.Fuehrend = &n;
            }
        }
        g.Instanzen.push_back(&n);
    }
    for (Stabsatz& satz : staebe)
        for (Stabsatz::GebtaugGruppe& g : satz.Gebtaug) {
            if (!g.Fuehrend)
                continue;
            for (BerNachEC2* n : g.Instanzen) {
                if (n == g.Fuehrend)
                    continue;
                n->Erfuellt = g.Fuehrend->Erfuellt;
                const EC2Stabuebertrag& f = *g.Fuehrend->Uebertrag;
                if (n->Uebertrag->GebtaugGueltig == f.GebtaugGueltig && Bitgleich(n->Uebertrag->Gebtaug, f.Gebtaug))
                    continue;
                EC2Stabuebertrag& u = n->Uebertrag.Aendern();
                u.GebtaugGueltig = f.GebtaugGueltig;
                std::copy(std::begin(f.Gebtaug), std::end(f.Gebtaug), u.Gebtaug);
            }
        }
}

void Zugkraftdeckung(const EC2Instanzen& liste, Stabliste& staebe)
{
    for (BerNachEC2* n : liste)
        if (n->NachweisArt == "BiegeSchub" && !BiegungDazu(staebe, *n))
            return;
    for (Stabsatz& satz : staebe)
        for (Stabsatz::BiegeGruppe& g : satz.Biegung)
            GruppeDecken(g);
}

void Z1Uebertragen(const EC2Instanzen& liste, Stabliste& staebe)
{
    for (BerNachEC2* n : liste)
        if (n->NachweisArt == "BiegeSchub" || n->NachweisArt == "Geometrie" || n->NachweisArt == "Konsole")
            if (Stabsatz* satz = Satz(staebe, *n))
                Z1Dazu(*satz, *n);
    for (Stabsatz& satz : staebe)
        for (Stabsatz::Z1Gruppe& g : satz.Z1) {
            Z1Werte(g.Z1Max, g.Max);
            Z1Werte(g.Z1Andere, g.Andere);
        }
}

Stabliste Stabsaetze(const EC2Instanzen& liste)
{
    Stabliste staebe;
    for (const BerNachEC2* n : liste)
        if (!Satz(staebe, *n))
            staebe.push_back({Text(n->StabName), {}, {}, {}, {}, {}, {}});
    return staebe;
}

bool GleichWeitergegeben(const BerNachEC2& a, const BerNachEC2& b)
{
    const BemQuerschnitt& p = a.Bemessung->Querschnitt;
    const BemQuerschnitt& q = b.Bemessung->Querschnitt;
    const EC2Stabuebertrag& u = *a.Uebertrag;
    const EC2Stabuebertrag& v = *b.Uebertrag;
    return a.Erfuellt == b.Erfuellt && Bitgleich(a.Bemessung->LambdaFtd, b.Bemessung->LambdaFtd) &&
        Bitgleich(a.Bemessung->MdFtd, b.Bemessung->MdFtd) && Bitgleich(p.FaktorFliessen, q.FaktorFliessen) &&
        Bitgleich(p.FaktorOhneFliessen, q.FaktorOhneFliessen) && p.GurtGegenlaeufig == q.GurtGegenlaeufig &&
        Bitgleich(p.FsGurt, q.FsGurt) && Bitgleich(p.zGurt, q.zGurt) &&
        (a.Uebertrag.Teilt(b.Uebertrag) ||
         (u.EndeGestuetzt == v.EndeGestuetzt && Bitgleich(u.EndeWert, v.EndeWert) &&
          u.GebtaugGueltig == v.GebtaugGueltig && Bitgleich(u.Gebtaug, v.Gebtaug) && Bitgleich(u.Z1Werte, v.Z1Werte) &&
          u.Abschnitt == static_cast<const char*>(v.Abschnitt)));
}

void EC2Aggregation(const EC2Instanzen& liste)
{
    Stabliste staebe = Stabsaetze(liste);
    BiegungKennzeichnen(liste, staebe);
    GebtaugUebertragen(liste, staebe);
    Zugkraftdeckung(liste, staebe);
    Z1Uebertragen(liste, staebe);
}

namespace {

// The job prints the table somewhere: a partial result of one of its detail levels names it.
bool InErgebnisgruppe(BerNachEC2& n, const std::vector<Detailstufe>& stufen, const char* tabelle)
{
    std::vector<TeilnachweisSchluessel> schluessel;
    GruppenSchluessel(schluessel, n, stufen, Ttext(tabelle));
    return std::any_of(schluessel.begin(), schluessel.end(),
                       [](const TeilnachweisSchluessel& s) { return s.Wert > 0; });
}

}  // namespace

void ZuwachsAnSeinerStelle(const EC2Instanzen& liste, const std::vector<Detailstufe>& stufen)
{
    struct Fuehrung {
        double Ausnutzung = 0;
        BerNachEC2* Instanz = nullptr;
    };
    std::map<std::pair<std::string, std::string>, Fuehrung> staebe;
    for (BerNachEC2* n : liste) {
        const EC2Bemessung& b = *n->Bemessung;
        if (n->NachweisArt != "GebtaugLangzeit" || !b.Querschnitt.DurchbiegungBerechnen)
            continue;
        const std::optional<double> u = ZuwachsAusnutzung(b.Gebrauchsdaten());
        if (!u)
            continue;
        Fuehrung& f = staebe[{Text(n->StabName), Text(n->ZustandName)}];
        // Of equal values the one written already stays: the other side of its place needs no copy.
        const bool an = n->Hauptschalter()[EC2Bemessung::T16] > 0;
        if (!f.Instanz || *u > f.Ausnutzung + kNull || (an && std::fabs(*u - f.Ausnutzung) <= kNull)) {
            f.Ausnutzung = *u;
            f.Instanz = n;
        }
    }
    for (auto& [stab, f] : staebe) {
        if (f.Instanz->Hauptschalter()[EC2Bemessung::T16] <= 0 && InErgebnisgruppe(*f.Instanz, stufen, "T16"))
            f.Instanz->HauptschalterAendern()[EC2Bemessung::T16] = 1;
    }
}

namespace {

EC2Instanzen Instanzen(Ergebnisliste& liste)
{
    EC2Instanzen instanzen;
    instanzen.reserve(liste.size());
    for (auto& n : liste)
        if (auto* ec2 = dynamic_cast<BerNachEC2*>(n.get()))
            instanzen.push_back(ec2);
    return instanzen;
}

}  // namespace

void BerNachEC2::NachBerechnung(Ergebnisliste& liste)
{
    const EC2Instanzen instanzen = Instanzen(liste);
    EC2Aggregation(instanzen);
    // A copy the steps gave other values than its model has rows of its own.
    for (BerNachEC2* n : instanzen)
        if (n->zeilenvorbild_.Von && !GleichWeitergegeben(*n, *n->zeilenvorbild_.Von))
            n->zeilenvorbild_.Von = nullptr;
}

void BerNachEC2::NachAuswertung(Ergebnisliste& liste, const std::vector<Detailstufe>& stufen)
{
    const EC2Instanzen instanzen = Instanzen(liste);
    ZuwachsAnSeinerStelle(instanzen, stufen);
    GurtNachweise(instanzen);
}
