// Lateral-torsional buckling of aluminium members (EN 1999-1-1 6.3.2 with Annex I) by the route of the section
// kind, the amplification of the moments, and the interaction of compression and bending (6.3.3, (6.59) to (6.63)).
#include "calc/ec9/AluminiumStab.h"

#include "calc/ec3/EC3Toleranz.h"
#include "calc/ec3/Stabilitaetswerte.h"

#include <algorithm>
#include <cmath>

namespace {

// The exponents ξ_yc, η_c, ξ_zc, ψ_c and γ_c of (6.59) to (6.63).
constexpr double kXi = 0.8, kEtaC = 0.8, kPsiC = 0.8, kGammaC = 1.0;

// α_LT and λ̄_0,LT of 6.3.2.2: plastic sections 0.10 and 0.6, the others 0.20 and 0.4.
struct KurveLT {
    double alpha, plateau;
};

KurveLT Kippkurve(int klasse)
{
    return klasse == 1 || klasse == 2 ? KurveLT {0.10, 0.6} : KurveLT {0.20, 0.4};
}

double Phi(const KurveLT& k, double lambda)
{
    return 0.5 * (1 + k.alpha * (lambda - k.plateau) + lambda * lambda);
}

bool Hohl(int art)
{
    return (art >= 10 && art <= 15) || art == 25;
}

}  // namespace

void AluminiumStab::Kippen(int klasse, bool achse3)
{
    MetallStab& k = Kern;
    const double w = achse3 ? Kippmodul(klasse, k.Wpl3, k.W3, k.Weff3) : Kippmodul(klasse, k.Wpl2, k.W2, k.Weff2);
    if (w == 0)
        return;
    const KurveLT kurve = Kippkurve(klasse);
    k.alphaLT = kurve.alpha;
    double mcr = 0;
    if (k.Kippfall() == 2) {
        // Route S: λ_LT = k_c f λ̄_z from the flexural slenderness over l_ef,2 (the kinds of this route take no
        // factor 0.9).
        k.lambdaLT = VereinfachteKippschlankheit(k, k.lambdaKipp3);
        // Without a slenderness (no length) no critical moment is formed.
        mcr = k.lambdaLT > 0 ? w * k.fy / (k.lambdaLT * k.lambdaLT) : 0;
    } else {
        mcr = achse3 ? KritischesMoment(k, k.I2, k.LKipp3) : KritischesMoment(k, k.I3, k.LKipp2);
        k.lambdaLT = std::sqrt(w * k.fy / mcr);
    }
    double& phi = achse3 ? k.PhiLT3 : k.PhiLT;
    double& chi = achse3 ? k.chiLT3 : k.chiLT;
    double& mbRd = achse3 ? k.MbRd3 : k.MbRd;
    phi = Phi(kurve, k.lambdaLT);
    chi = MetallStab::Knickbeiwert(kurve.alpha, k.lambdaLT, kurve.plateau);
    (achse3 ? k.Mcr3 : k.Mcr) = mcr / 100;
    mbRd = chi * w * k.fy / k.Gamma_M1 / 100;
    if (!QuerGeschweisst())
        return;
    // At a transverse weld with f_u,haz / γM2: in classes 1 and 2 the modulus at most 1.25 W_el.
    lambdaLTHaz = k.lambdaLT * std::sqrt(fuhaz / k.fy);
    chiLTHaz = MetallStab::Knickbeiwert(kurve.alpha, lambdaLTHaz, kurve.plateau);
    const double wel = achse3 ? k.W3 : k.W2;
    const double wu = klasse <= 2 ? std::min(w, 1.25 * wel) : w;
    double& mub = achse3 ? MubRd3 : MubRd2;
    mub = chiLTHaz * wu * fuhaz / Gamma_M2 / 100;
    // M_cr,u = f_u,haz W / λ_LT,u² is M_cr again.
    (achse3 ? McruRd3 : McruRd2) = mcr / 100;
    mbRd = std::min(mbRd, mub);
}

void AluminiumStab::KippenNachFall()
{
    switch (Kern.Kippfall()) {
    case 1:
    case 2:
        Kippen(Klassen[kMy], false);
        break;
    case 3:
        Kippen(Klassen[kMz], true);
        break;
    default:
        break;
    }
}

void AluminiumStab::BDK()
{
    MetallStab& k = Kern;
    KippenNachFall();
    if (k.N == 0 && k.M2 == 0 && k.M3 == 0)
        return;
    if (k.N < 0) {
        k.Vergroesserungsfaktoren(k.Gamma_M1);
        if (QuerGeschweisst()) {
            const double a2 = k.alphaA2, a3 = k.alphaA3;
            k.Vergroesserungsfaktoren(Gamma_M2);
            k.alphaA2 = std::max(k.alphaA2, a2), k.alphaA3 = std::max(k.alphaA3, a3);
        }
    }
    if (k.M2 != 0 || k.M3 != 0)
        InteraktionStab();
}

void AluminiumStab::BDKBrand()
{
    MetallStab& k = Kern;
    // M_cr and N_cr of the amplification with the modulus of 20 °C: the slendernesses are those of 20 °C.
    const double e = k.E, g = k.G_Modul;
    k.E = E_stabil, k.G_Modul = E_stabil / (2 * (1 + k.v));
    KippenNachFall();
    if (k.N < 0)
        k.Vergroesserungsfaktoren(k.Gamma_Mfi);
    k.E = e, k.G_Modul = g;
    // The resistances of 20 °C become those of fire: the cross-section's by k_o,θ γM1 / γM,fi, the buckling ones
    // over 1.2 as well.
    const double querschnitt = ko_Theta * k.Gamma_M1 / k.Gamma_Mfi, knicken = querschnitt / kBrandKnick;
    k.MbRdFi = k.MbRd *= knicken, k.MbRdFi3 = k.MbRd3 *= knicken;
    k.McrFi = k.Mcr, k.McrFi3 = k.Mcr3;
    k.NbRd2 = NbfiRd2, k.NbRd3 = NbfiRd3;
    for (double* m : {&k.MRd2, &k.MRd3, &k.MRdBegrenzt2, &k.MRdBegrenzt3})
        *m *= querschnitt;
    if (k.M2 != 0 || k.M3 != 0)
        InteraktionStab();
}

void AluminiumStab::InteraktionStab()
{
    MetallStab& k = Kern;
    const int art = k.Querschnittsart, c = k.Klasse;
    if (art < 1 || art > 26)
        return;
    const bool plastisch = c == 1 || c == 2;
    const double dm2 = c == 4 ? k.dM2 : 0, dm3 = c == 4 ? k.dM3 : 0;
    const double n2 = k.N < 0 ? std::fabs(k.N) / k.NbRd2 : 0, n3 = k.N < 0 ? std::fabs(k.N) / k.NbRd3 : 0;
    // M_lim,Rd = min(W_pl, 1.25 W_el) f_o / γM1 in classes 1 and 2 (a weld may have lowered M_Rd below it).
    const double r2 = plastisch ? std::min(k.MRdBegrenzt2, k.MRd2) : k.MRd2;
    const double r3 = plastisch ? std::min(k.MRdBegrenzt3, k.MRd3) : k.MRd3;
    const double m2 = k.M2 != 0 ? (std::fabs(k.M2) + (plastisch ? 0 : dm2)) / 100 / r2 : 0;
    const double m3 = k.M3 != 0 ? (std::fabs(k.M3) + (plastisch ? 0 : dm3)) / 100 / r3 : 0;
    auto& ltb2 = k.Interaktion[0];
    auto& ltb3 = k.Interaktion[1];
    auto& knick2 = k.Interaktion[2];
    auto& knick3 = k.Interaktion[3];
    if (Hohl(art) && c >= 1 && c <= 4) {
        const double biegung = std::pow(std::pow(m2, 1.7) + std::pow(m3, 1.7), 0.6);
        knick2 = {n2, m2, m3, std::pow(n2, kPsiC) + biegung};
        knick3 = {n3, m2, m3, std::pow(n3, kPsiC) + biegung};
    } else if (!Hohl(art) && art != 16 && art != 18 && art != 24) {
        knick2 = {n2, m2, 0, std::pow(n2, kXi) + m2};
        knick3 = {n3, 0, m3, std::pow(m3, kXi) + std::pow(n3, kEtaC)};
    }
    const bool kippbar = (art >= 1 && art <= 9) || art == 17 || (art >= 21 && art <= 23) || art == 26;
    if (kippbar && (k.Hauptebene == "2,1" || k.Hauptebene == "3,1")) {
        const bool flach = art == 21;
        const double R2 = flach ? r2 : k.MbRd, R3 = flach ? k.MbRd3 : r3;
        const double M2 = (std::fabs(k.M2) + dm2) / 100, M3 = (std::fabs(k.M3) + dm3) / 100;
        const double u2 = M2 != 0 ? M2 / R2 : 0, u3 = M3 != 0 ? M3 / R3 : 0;
        // The amplified moment term stands on the main plane's axis in its own table, on the other in the other.
        const double v2 = k.alphaA2 * u2, v3 = k.alphaA3 * u3;
        const bool ebene2 = k.Hauptebene == "2,1";
        const double a2 = ebene2 ? v2 : u2, b3 = ebene2 ? u3 : v3;
        const double a3 = ebene2 ? u2 : v2, b3b = ebene2 ? v3 : u3;
        ltb2 = {n2, u2, u3, std::pow(a2, kGammaC) + std::pow(n2, kEtaC) + std::pow(b3, kXi)};
        ltb3 = {n3, u2, u3, std::pow(a3, kGammaC) + std::pow(n3, kEtaC) + std::pow(b3b, kXi)};
    }
    // Per axis the larger form stays; within the printed rounding the lateral-torsional one.
    for (auto [ltb, knick] : {std::pair {&ltb2, &knick2}, std::pair {&ltb3, &knick3}}) {
        if (knick->u - ltb->u >= EC3Tol::methodenwahl)
            ltb->u = 0;
        else
            knick->u = 0;
    }
}
