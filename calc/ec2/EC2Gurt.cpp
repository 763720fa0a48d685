#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Aggregation.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kNull = EC2Tol::null;

struct Schnitte {
    std::size_t B;
    std::size_t C;
    double Aenderung = 0;
};

class Gurtsuche {
public:
    Gurtsuche(const EC2Instanzen& liste, std::size_t q) : liste_(liste), q_(q) { }

    Schnitte Variante(int v);

private:
    BerNachEC2& N(std::size_t i) const { return *liste_[i]; }
    double MEd(std::size_t i) const { return N(i).Bemessung->Querschnitt.MEd; }
    double X(std::size_t i) const { return N(i).Stab.Ort->xGlobal; }
    double Z(std::size_t i) const { return N(i).Bemessung->Querschnitt.z; }
    // The chord force; a section without lever arm carries none.
    double Gurtkraft(std::size_t i) const { return std::fabs(Z(i)) < kNull ? 0 : MEd(i) / (Z(i) / 100); }
    bool Passt(std::size_t i, const std::vector<std::string>& teile) const;

    const EC2Instanzen& liste_;
    std::size_t q_;
};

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
        auto [it, neu] = schnitte.try_emplace(X(i), i);
        if (!neu && std::fabs(MEd(i)) > std::fabs(MEd(it->second)))
            it->second = i;
        if (X(i) == X(r))
            continue;
        const double steigungR = (MEd(r) - MEd(i)) / std::fabs(X(r) - X(i));
        const double steigungQ = (MEd(q_) - MEd(i)) / std::fabs(X(q_) - X(i));
        if (steigungR * steigungQ <= 0 || MEd(q_) * MEd(i) <= 0 || N(i).Uebertrag->EndeGestuetzt)
            break;
        r = i;
    }
    const double mitte = (X(letzter) - X(q_)) * 0.5 + X(q_);
    // Without a pair of sections around the midpoint the variant changes nothing.
    Schnitte ergebnis {q_, q_, 0};
    for (auto a = schnitte.begin(), b = std::next(a); b != schnitte.end(); ++a, ++b) {
        if ((mitte - b->first) * (mitte - a->first) > 0)
            continue;
        const bool vomKleinsten = v == 1 || v == 3;
        ergebnis.B = vomKleinsten ? schnitte.begin()->second : a->second;
        ergebnis.C = vomKleinsten ? b->second : schnitte.rbegin()->second;
        for (std::size_t s : {ergebnis.B, ergebnis.C})
            if (std::fabs(Z(s)) < kNull)
                N(s).Bemessung.Aendern().Querschnitt.z = Z(q_);
        ergebnis.Aenderung = std::fabs(Gurtkraft(ergebnis.B) - Gurtkraft(ergebnis.C));
        break;
    }
    return ergebnis;
}

}  // namespace

void GurtNachweise(const EC2Instanzen& liste, Gurtpruefung pruefe)
{
    for (std::size_t q = 0; q < liste.size(); ++q) {
        BerNachEC2& n = *liste[q];
        if (n.Hauptschalter()[EC2Bemessung::T1] <= 1 || !n.Gekennzeichnet || !n.Stab.Ort->GurtNW)
            continue;
        const double z = n.Bemessung->Querschnitt.z;
        const double deltaM = n.Stab.Ort->DM;
        const double deltaX = n.Stab.Ort->Dx;
        if (deltaX != 0 && deltaM != 0) {
            const double dF = std::fabs(z) < kNull ? 0 : std::fabs(deltaM / (z / 100));
            pruefe(n, {deltaM, 0, z, 0, std::fabs(deltaX), dF, 0, 0});
            continue;
        }
        Gurtsuche suche(liste, q);
        Schnitte varianten[4];
        std::size_t beste = 0;
        for (int v = 0; v < 4; ++v) {
            varianten[v] = suche.Variante(v + 1);
            if (varianten[v].Aenderung >= varianten[beste].Aenderung)
                beste = static_cast<std::size_t>(v);
        }
        auto med = [&](std::size_t i) { return liste[i]->Bemessung->Querschnitt.MEd; };
        auto x = [&](std::size_t i) { return liste[i]->Stab.Ort->xGlobal; };
        auto zVon = [&](std::size_t i) {
            const double zi = liste[i]->Bemessung->Querschnitt.z;
            return std::fabs(zi) < kNull ? z : zi;
        };
        auto kraft = [&](std::size_t i) {
            const double zi = zVon(i);
            return std::fabs(zi) < kNull ? 0 : std::fabs(med(i) / (zi / 100));
        };
        const Schnitte& s = varianten[beste];
        Gurtaufruf aufruf;
        aufruf.MEdB = med(s.B);
        aufruf.MEdC = med(s.C);
        aufruf.zB = zVon(s.B);
        aufruf.zC = zVon(s.C);
        aufruf.dx = std::fabs(x(s.B) - x(s.C));
        aufruf.dF = std::fabs(kraft(s.B) - kraft(s.C));
        aufruf.d1 = std::fabs(x(varianten[1].C) - x(varianten[0].B));
        aufruf.d2 = std::fabs(x(varianten[3].C) - x(varianten[2].B));
        pruefe(n, aufruf);
    }
}

void GurtNachweise(const EC2Instanzen& liste)
{
    GurtNachweise(liste, [](BerNachEC2& n, const Gurtaufruf& a) {
        n.GurtNachweis(a.MEdB, a.MEdC, a.zB, a.zC, a.dx, a.dF, a.d1, a.d2);
    });
}
