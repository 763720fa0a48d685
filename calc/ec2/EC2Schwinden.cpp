// Shrinkage of the concrete: the total strain at the age of the long-term run and the curvature it
// gives the reinforced section (EN 1992-1-1 3.1.4(6), Annex B, 7.4.3(6)).
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Bereiche.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Poisson's ratio of uncracked concrete (EN 1992-1-1 3.1.3(4)).
constexpr double nuBeton = 0.2;
// Cement class N (Annex B, (B.11)); the input names no class.
constexpr double alphaDs1 = 4;
constexpr double alphaDs2 = 0.12;

constexpr auto Null = EC2Tol::istNull;

// k_h of Table 3.3 between its rows, held beyond 100 and 500 mm.
double kh(double h0mm)
{
    constexpr std::array<std::pair<double, double>, 4> tafel {{{100, 1.0}, {200, 0.85}, {300, 0.75}, {500, 0.70}}};
    if (h0mm <= tafel.front().first)
        return tafel.front().second;
    for (std::size_t i = 1; i < tafel.size(); ++i)
        if (h0mm <= tafel[i].first) {
            const auto [h1, k1] = tafel[i - 1];
            const auto [h2, k2] = tafel[i];
            return k1 + (k2 - k1) * (h0mm - h1) / (h2 - h1);
        }
    return tafel.back().second;
}

}  // namespace

double BemQuerschnitt::WirksameDicke() const
{
    const double umfang = Beton->Umfang();
    return Null(umfang) ? 0 : 10.0 * 2.0 * Beton->Flaeche() / umfang;
}

double BemQuerschnitt::Schwinddehnung() const
{
    if (Beton->Teile.empty() || !(t > 0))
        return 0;
    const EC2Material& m = Beton->Teile.front().Material;
    const double fckMPa = 10 * m.fk, fcmMPa = 10 * m.fcm, h0 = WirksameDicke();
    const double RH = std::clamp(Luftfeuchte, 0.0, 100.0);
    const double betaRH = 1.55 * (1 - std::pow(RH / 100, 3));
    const double epsCd0 = 0.85 * (220 + 110 * alphaDs1) * std::exp(-alphaDs2 * fcmMPa / 10) * 1e-6 * betaRH;
    // Drying counted from casting: the end of curing is not an input, and an earlier start dries more.
    const double betaDs = t / (t + 0.04 * std::sqrt(h0 * h0 * h0));
    const double epsCaUnendlich = std::max(0.0, 2.5 * (fckMPa - 10) * 1e-6);
    const double betaAs = 1 - std::exp(-0.2 * std::sqrt(t));
    return betaDs * kh(h0) * epsCd0 + betaAs * epsCaUnendlich;
}

double BemQuerschnitt::Schwindkruemmung(double epsCs, bool gerissen) const
{
    if (Beton->Teile.empty() || Arbeit->BetonArbeit->Teile.empty() || Null(epsCs))
        return 0;
    // Concrete in units of the main part's effective modulus, the bars with alpha_e = E_s / E_c,eff.
    const double Eeff = Beton->Teile.front().Material.Em / (1 + phiKriechen);
    if (Null(Eeff))
        return 0;
    struct Anteil {
        double A, y, I;
    };
    std::vector<Anteil> beton;
    for (const BetonTeil& teil : Arbeit->BetonArbeit->Teile) {
        B2dRegion bereich = teil.Umriss;
        if (gerissen) {
            const Umrissgrenzen& g = Arbeit->BetonArbeit->Grenzen;
            bereich = Schnittbereich(bereich, Rechteckbereich(g.xMin - 1, g.yMin - 1, g.xMax + 1, 0));
        }
        const double A = bereich.Area();
        if (Null(A))
            continue;
        const double n = teil.Material.Em / (1 + phiKriechen) / Eeff;
        beton.push_back({n * A, bereich.Centroid().y, n * bereich.SecondMoments().first});
    }
    // Sums over the bars weighted by alpha_e: area, first and second moment about the frame's axis.
    double As = 0, Asy = 0, Asyy = 0;
    for (const BewGruppe& g : Arbeit->BewehrungArbeit.Gruppen) {
        const double alphaE = g.Material.Em / Eeff;
        for (const Einzelstab& s : g.Staebe)
            if (s.Aktiv) {
                As += alphaE * s.As;
                Asy += alphaE * s.As * s.y;
                Asyy += alphaE * s.As * s.y * s.y;
            }
    }
    if (Null(As))
        return 0;
    double A = As, Ay = Asy;
    for (const Anteil& b : beton) {
        A += b.A;
        Ay += b.A * b.y;
    }
    const double yc = Ay / A;
    double I = Asyy - 2 * yc * Asy + yc * yc * As;
    for (const Anteil& b : beton)
        I += b.I + b.A * (b.y - yc) * (b.y - yc);
    // alpha_e S of (7.21): the bars' first moment about the centroid of the transformed section.
    const double alphaS = Asy - yc * As;
    return Null(I) ? 0 : 1000 * epsCs * alphaS / I;
}

std::optional<double> Schwindlinie(const B1992::Adapter& a)
{
    const double L = a.Ort->L, x = std::clamp(a.Ort->xLokal, 0.0, std::max(L, 0.0));
    if (a.Ort->KonstruktionsregelTyp == "Torvaxe") {
        // A slab bent alike both ways by a constant curvature: on simply supported edges its moments vanish
        // and its line solves a membrane equation with the load (1 + nu) kappa, which each strip between two
        // opposite supported edges bounds from above.
        const double Ly = a.Ort->Ly, y = std::clamp(a.Ort->yLokal, 0.0, std::max(Ly, 0.0));
        std::optional<double> streifen;
        if (a.Ort->GestuetztAnfang && a.Ort->GestuetztEnde && L > 0)
            streifen = x * (L - x) / 2;
        if (a.Ort->GestuetztFuss && a.Ort->GestuetztKopf && Ly > 0)
            streifen = std::min(streifen.value_or(y * (Ly - y) / 2), y * (Ly - y) / 2);
        if (!streifen)
            return std::nullopt;
        return (1 + nuBeton) * *streifen;
    }
    if (!(L > 0))
        return std::nullopt;
    if (a.Ort->GestuetztAnfang && a.Ort->GestuetztEnde && !a.Ort->KragarmX)
        return x * (L - x) / 2;
    if (a.Ort->GestuetztAnfang != a.Ort->GestuetztEnde)
        return a.Ort->GestuetztAnfang ? x * x / 2 : (L - x) * (L - x) / 2;
    return std::nullopt;
}

double EC2Bemessung::Schwindanteil() const
{
    const BemQuerschnitt& q = Querschnitt;
    if (Verformung.SchwindlinieBekannt)
        return Null(w0) ? 0 : q.KruemmungSchwinden * Verformung.Schwindlinie / std::fabs(w0);
    return q.SchwindVerhaeltnis;
}
