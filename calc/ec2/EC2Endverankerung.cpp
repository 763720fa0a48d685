// Anchorage of the longitudinal layers: required lengths, the flange's shortened lengths, the
// anchored share of each area, and the end extensions where the anchorage falls short.
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/common/Bitgleich.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/sections/berQuer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// The ratio of an end that is not computable.
using ausnutzung::nichtBerechenbar;
// All bars are lapped at a construction joint, per cent.
constexpr double alleGestossen = 100;
// The strut angle of a tension flange, degrees.
constexpr double gurtWinkelMin = 38.6;
constexpr double gurtWinkelMax = 45.0;
// Foundation bars need a third of their anchorage length beyond the face.
constexpr double fundamentAnteil = 1.0 / 3.0;

double Gerundet(double x)
{
    return std::floor(100 * x + 0.5) / 100;
}

bool Gleich(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

double Verhaeltnis(double a, double b)
{
    return std::fabs(b) < EC2Tol::null ? nichtBerechenbar : a / b;
}

}  // namespace

double VerankerungsFaktor(const Einzelstab& stab)
{
    const double lb = stab.lbd, a = stab.LaengeVor, e = stab.LaengeNach;
    if (lb < EC2Tol::null)
        return 1.0;
    if (Gerundet(a) >= Gerundet(lb) && Gerundet(lb) <= Gerundet(e))
        return 1.0;
    return std::min(std::max(stab.AsMinBeginnProzent / 100, a / lb), std::max(stab.AsMinEndeProzent / 100, e / lb));
}

namespace {

void Verankern(BewGruppen& bewehrung, const Verankerungsangaben& a)
{
    const Spannung p = Spannung::kNcm2(a.Querdruck);
    const Spannung fctk005 = Spannung::kNcm2(a.fctk005);
    for (BewGruppe& g : bewehrung.Gruppen) {
        const Spannung sigmaSd =
            Spannung::kNcm2(std::fabs(g.Material.Gamma) < EC2Tol::null ? 0.0 : g.Material.fk / g.Material.Gamma);
        for (Einzelstab& s : g.Staebe) {
            const double abstand = a.h / 2 + s.y;
            s.lbd = a.Arbeitsfuge ? EC2_Uebergreifungslaenge(s.ds, sigmaSd, a.h, abstand, 0, 1.0, fctk005, a.gammaC,
                                                             s.Betondeckung, s.Abstand, alleGestossen)
                                  : EC2_Verankerungslaenge(s.ds, sigmaSd, a.h, abstand, 0, 1.0, fctk005, a.gammaC,
                                                           s.Betondeckung, s.Abstand, p, false);
            const double e = std::fabs(s.x) - a.bw / 2;
            if (a.Gurt && e > 0) {
                const double kuerzer = e / std::tan(a.thetaF);
                s.LaengeVor = std::max(0.0, s.LaengeVor - kuerzer);
                s.LaengeNach = std::max(0.0, s.LaengeNach - kuerzer);
            }
            s.As = s.Asv * VerankerungsFaktor(s);
        }
    }
}

}  // namespace

void EC2Bemessung::Verankerung(bool arbeitsfuge, const char* auflagerArt, const berQuer& querschnitt, double V,
                               double auflagerbreite)
{
    const bool querdruck = Gleich(auflagerArt, "direkt") || Gleich(auflagerArt, "Mauerwerk");
    Verankerungsangaben a;
    a.Arbeitsfuge = arbeitsfuge;
    a.bw = querschnitt.Width(false);
    a.Querdruck = querdruck ? EC2_Querdruck(V, auflagerbreite, a.bw).InkNcm2() : 0.0;
    a.h = h;
    a.fctk005 = Beton->Material.fctk005;
    a.gammaC = Beton->Material.Gamma;
    a.Gurt = Gleich(QuerschnittTyp, "Plattenbalken");
    a.thetaF = std::clamp(Querschnitt.theta, gurtWinkelMin, gurtWinkelMax) * Betonwinkel::radProGrad;
    Querschnitt.Bewehrung = Vorrat->Verankert(Querschnitt.Bewehrung, a, Verankern);
}

void EC2Bemessung::Endlaengen()
{
    rAnfang = rEnde = nichtBerechenbar;
    const BemQuerschnitt& q = Querschnitt;
    const bool fundament = Gleich(Bauteil, "Punktfundament") || Gleich(Bauteil, "Streifenfundament");
    // Each line's lengths are worked out aside: a state whose lines keep theirs keeps sharing them.
    for (std::size_t i = 0; i < q.Zusammenfassung->size(); ++i) {
        Stabgruppe posten = (*q.Zusammenfassung)[i];
        for (const BewGruppe& g : q.Bewehrung->Gruppen)
            for (const Einzelstab& s : g.Staebe) {
                if (!Gleich(s.Name, posten.Name))
                    continue;
                const double a = s.LaengeVor, e = s.LaengeNach;
                if (fundament) {
                    const double x = s.lbd * fundamentAnteil;
                    if (x > a || x > e) {
                        const double mehr = std::max(x - a, x - e);
                        posten.LaengeVorn = std::max(posten.LaengeVorn, mehr);
                        posten.LaengeNach = std::max(posten.LaengeNach, mehr);
                        // The shortest layer governs, as for the other members.
                        rAnfang = std::min(rAnfang, Verhaeltnis(a, x));
                        rEnde = std::min(rEnde, Verhaeltnis(e, x));
                    }
                    continue;
                }
                const bool zug = s.Spannung > 0 || q.StahlFliesstNicht;
                if (!(q.LastfaktorWiderstand < 1) || std::fabs(s.As) < EC2Tol::null || !zug)
                    continue;
                if (s.AsMinBeginnProzent < 100) {
                    posten.LaengeVorn = std::max(posten.LaengeVorn, s.lbd - a);
                    rAnfang = std::min(rAnfang, Verhaeltnis(a, s.lbd));
                }
                if (s.AsMinEndeProzent < 100) {
                    posten.LaengeNach = std::max(posten.LaengeNach, s.lbd - e);
                    rEnde = std::min(rEnde, Verhaeltnis(e, s.lbd));
                }
            }
        const Stabgruppe& vorher = (*q.Zusammenfassung)[i];
        if (!Bitgleich(posten.LaengeVorn, vorher.LaengeVorn) || !Bitgleich(posten.LaengeNach, vorher.LaengeNach))
            Querschnitt.Zusammenfassung.Aendern()[i] = std::move(posten);
    }
}
