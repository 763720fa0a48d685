/*
 * Finds the two sections for the flange check of each marked instance and hands them to the
 * check's own function. An instance with its own GurtDeltaM and GurtDeltaX is checked with these
 * directly; otherwise Gurtsuche tries four variants, two back and two forward through the list,
 * and the largest change of chord force wins. The marks from BiegungKennzeichnen and the table
 * switches must be set before.
 */
#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/EC2Aggregation.h"
#include "calc/checkbase/NachweisToleranzen.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using nachweis::kNull;

// Indices into the result list, with the change of chord force between the two.
struct Schnitte {
    std::size_t B;
    std::size_t C;
    double Aenderung = 0;
};

class Gurtsuche {
public:
    Gurtsuche(Ergebnisliste& liste, std::size_t q, const EC2Felder& f) : liste_(liste), q_(q), f_(f) { }

    Schnitte Variante(int v);

private:
    BerNachweis& N(std::size_t i) const { return *liste_[i]; }
    double MEd(std::size_t i) const { return f_.Lies(N(i), EC2Zahl::MEd); }
    double X(std::size_t i) const { return f_.Lies(N(i), EC2Zahl::xGlobal); }
    double Z(std::size_t i) const { return f_.Lies(N(i), EC2Zahl::z); }
    // The chord force; a section without lever arm carries none.
    double Gurtkraft(std::size_t i) const { return std::fabs(Z(i)) < kNull ? 0 : MEd(i) / (Z(i) / 100); }
    bool Passt(std::size_t i, const std::vector<std::string>& teile) const;

    Ergebnisliste& liste_;
    std::size_t q_;
    const EC2Felder& f_;
};

// An empty text gives no parts, and Passt then matches nothing. In "a,,b" the middle part is empty
// and is found in every ErgName.
std::vector<std::string> Teile(const char* text)
{
    std::vector<std::string> teile;
    std::string rest(text);
    while (!rest.empty()) {
        const std::size_t komma = rest.find(',');
        teile.push_back(rest.substr(0, komma));
        rest = komma == std::string::npos ? std::string() : rest.substr(komma + 1);
    }
    return teile;
}

bool Gurtsuche::Passt(std::size_t i, const std::vector<std::string>& teile) const
{
    const std::string erg(static_cast<const char*>(N(i).ErgName));
    for (const std::string& teil : teile)
        if (erg.find(teil) != std::string::npos)
            return true;
    return false;
}

// Variants 1 and 2 walk back from q_, 3 and 4 forward. Odd variants pair the smallest x with the
// section at the upper side of the midpoint, even ones the section at its lower side with the
// largest x.
Schnitte Gurtsuche::Variante(int v)
{
    const std::vector<std::string> teile = Teile(N(q_).ErgName);
    std::map<double, std::size_t> schnitte {{X(q_), q_}};
    std::size_t r = q_;
    std::size_t letzter = q_;
    const bool rueckwaerts = v <= 2;
    const std::size_t n = liste_.size();
    for (std::size_t k = 1; rueckwaerts ? k <= q_ : q_ + k < n; ++k) {
        const std::size_t i = rueckwaerts ? q_ - k : q_ + k;
        letzter = i;
        if (N(i).NachweisName != static_cast<const char*>(N(q_).NachweisName) || !Passt(i, teile) ||
            std::fabs(MEd(q_) - MEd(i)) < kNull || std::fabs(X(q_) - X(i)) < kNull)
            continue;
        // Keeps one instance per x, the one with the larger moment by magnitude.
        auto [it, neu] = schnitte.try_emplace(X(i), i);
        if (!neu && std::fabs(MEd(i)) > std::fabs(MEd(it->second)))
            it->second = i;
        if (X(i) == X(r))
            continue;
        const double steigungR = (MEd(r) - MEd(i)) / std::fabs(X(r) - X(i));
        const double steigungQ = (MEd(q_) - MEd(i)) / std::fabs(X(q_) - X(i));
        // The walk ends where the moment turns, changes sign or meets a supported end; that
        // section is already in the map. With moments 100, 80, 60, 70 at x 0 to 3 the slopes at
        // the last are -10 and 10, so it stops there.
        if (steigungR * steigungQ <= 0 || MEd(q_) * MEd(i) <= 0 || f_.Lies(N(i), EC2Schalter::EndeGestuetzt))
            break;
        r = i;
    }
    const double mitte = (X(letzter) - X(q_)) * 0.5 + X(q_);
    // Without a pair of sections around the midpoint the variant changes nothing.
    Schnitte ergebnis {q_, q_, 0};
    // With q_ at x 0, further sections at 1, 2, 3 and the midpoint at 1.5, the pair is 1 and 2:
    // variant 3 takes 0 and 2, variant 4 takes 1 and 3.
    for (auto a = schnitte.begin(), b = std::next(a); b != schnitte.end(); ++a, ++b) {
        if ((mitte - b->first) * (mitte - a->first) > 0)
            continue;
        const bool vomKleinsten = v == 1 || v == 3;
        ergebnis.B = vomKleinsten ? schnitte.begin()->second : a->second;
        ergebnis.C = vomKleinsten ? b->second : schnitte.rbegin()->second;
        // A section without a lever arm takes over that of q_. The value is written into the
        // instance and remains after the search.
        for (std::size_t s : {ergebnis.B, ergebnis.C})
            if (std::fabs(Z(s)) < kNull)
                f_.Setze(N(s), EC2Zahl::z, Z(q_));
        ergebnis.Aenderung = std::fabs(Gurtkraft(ergebnis.B) - Gurtkraft(ergebnis.C));
        break;
    }
    return ergebnis;
}

}  // namespace

void GurtNachweise(Ergebnisliste& liste, const EC2Felder& f)
{
    if (!f.GurtNachweis)
        return;
    for (std::size_t q = 0; q < liste.size(); ++q) {
        BerNachweis& n = *liste[q];
        if (f.T1(n) <= 1 || !n.Gekennzeichnet || !f.Lies(n, EC2Schalter::GurtAktiv))
            continue;
        const double z = f.Lies(n, EC2Zahl::z);
        const double deltaM = f.Lies(n, EC2Zahl::GurtDeltaM);
        const double deltaX = f.Lies(n, EC2Zahl::GurtDeltaX);
        if (deltaX != 0 && deltaM != 0) {
            // A deltaM of 30 with z 50 gives a force of 60.
            const double dF = std::fabs(z) < kNull ? 0 : std::fabs(deltaM / (z / 100));
            f.GurtNachweis(n, {deltaM, 0, z, 0, std::fabs(deltaX), dF, 0, 0});
            continue;
        }
        Gurtsuche suche(liste, q, f);
        Schnitte varianten[4];
        std::size_t beste = 0;
        for (int v = 0; v < 4; ++v) {
            varianten[v] = suche.Variante(v + 1);
            // On an equal change the later variant wins.
            if (varianten[v].Aenderung >= varianten[beste].Aenderung)
                beste = static_cast<std::size_t>(v);
        }
        auto lies = [&](std::size_t i, EC2Zahl w) { return f.Lies(*liste[i], w); };
        auto zVon = [&](std::size_t i) {
            const double zi = lies(i, EC2Zahl::z);
            return std::fabs(zi) < kNull ? z : zi;
        };
        auto kraft = [&](std::size_t i) {
            const double zi = zVon(i);
            return std::fabs(zi) < kNull ? 0 : std::fabs(lies(i, EC2Zahl::MEd) / (zi / 100));
        };
        const Schnitte& s = varianten[beste];
        Gurtaufruf aufruf;
        aufruf.MEdB = lies(s.B, EC2Zahl::MEd);
        aufruf.MEdC = lies(s.C, EC2Zahl::MEd);
        aufruf.zB = zVon(s.B);
        aufruf.zC = zVon(s.C);
        aufruf.dx = std::fabs(lies(s.B, EC2Zahl::xGlobal) - lies(s.C, EC2Zahl::xGlobal));
        aufruf.dF = std::fabs(kraft(s.B) - kraft(s.C));
        // Variants 1 and 2 share one walk, so this is the whole extent of its sections in x, or 0
        // without a pair; d2 is the same for the forward walk.
        aufruf.d1 = std::fabs(lies(varianten[1].C, EC2Zahl::xGlobal) - lies(varianten[0].B, EC2Zahl::xGlobal));
        aufruf.d2 = std::fabs(lies(varianten[3].C, EC2Zahl::xGlobal) - lies(varianten[2].B, EC2Zahl::xGlobal));
        f.GurtNachweis(n, aufruf);
    }
}
