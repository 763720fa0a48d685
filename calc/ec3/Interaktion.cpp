// Members in bending and compression: the lateral-torsional driver, the amplification factors and the
// interaction (6.61), (6.62) with the factors of EN 1993-1-1 Annex B (method 2), stainless EN 1993-1-4 5.5,
// with the two alternative sums that replace them where they give more.
#include "calc/ec3/EC3Toleranz.h"
#include "calc/ec3/Stabilitaetswerte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

bool Art(int art, std::initializer_list<int> arten)
{
    return std::find(arten.begin(), arten.end(), art) != arten.end();
}

// The rows of Table B.1 for hollow sections (k_zz with λ̄ − 0.2): closed and solid shapes.
bool HohlZeile(int art)
{
    return (art >= 10 && art <= 15) || Art(art, {19, 20, 24, 25});
}

// Shapes whose k_yz = k_zz and k_zy = k_yy.
bool Gekoppelt(int art)
{
    return Art(art, {10, 12, 13, 15, 19, 20});
}

// Hollow sections twist only when slender against their width: λ̄ over the restraint spacing above 10 (b / h) ε.
void Verdrehweichheit(MetallStab& s)
{
    const int art = s.Querschnittsart;
    if (art >= 10 && art <= 15)
        s.Verdrehweich = s.lambdaKipp3 > 10 * (s.b / s.h) * s.epsilon ? 1 : 2;
    else if (art == 25)
        s.Verdrehweich = 2;
    else if ((art >= 1 && art <= 9) || art == 17 || (art >= 19 && art <= 23) || art == 26)
        s.Verdrehweich = 1;
}

}  // namespace

void Hauptebenensumme(const MetallStab& s, MetallStab::Interaktionsglieder& g, bool ersteGleichung)
{
    // α of an unstable member has no finite value: the moment term then stays out of the sum.
    const auto verstaerkt = [](double alpha, double glied) { return glied == 0 ? 0 : alpha * glied; };
    const bool auf2 = (s.Hauptebene == "2,1") == ersteGleichung;
    if (s.Hauptebene == "2,1" || s.Hauptebene == "3,1")
        g.u = g.n + (auf2 ? verstaerkt(s.alphaA2, g.m2) + g.m3 : g.m2 + verstaerkt(s.alphaA3, g.m3));
}

namespace {

// One pair of criteria: the axial terms, the moments (kNm), the factors of each equation and the resistances.
struct Paar {
    double n1, n2, my, mz, ky1, kz1, ky2, kz2, ry, rz;
    // The alternative sums form the term of the other moment only when the equation's own moment acts.
    bool nurMitEigenemMoment;
};

// The two equations of a pair; the amplification factor goes on the moment the main plane names.
void Summen(const MetallStab& s, const Paar& p, MetallStab::Interaktionsglieder& g1,
            MetallStab::Interaktionsglieder& g2)
{
    g1.n = p.n1, g2.n = p.n2;
    g1.m2 = p.ky1 * p.my / p.ry;
    g1.m3 = p.nurMitEigenemMoment && s.M2 == 0 ? 0 : p.kz1 * p.mz / p.rz;
    g2.m2 = p.nurMitEigenemMoment && s.M3 == 0 ? 0 : p.ky2 * p.my / p.ry;
    g2.m3 = p.kz2 * p.mz / p.rz;
    Hauptebenensumme(s, g1, true);
    Hauptebenensumme(s, g2, false);
}

// The alternative a replaces the table b where it gives at least the tolerance more; else it is not written.
void Waehle(MetallStab::Interaktionsglieder& alternativ, MetallStab::Interaktionsglieder& norm)
{
    if (alternativ.u - norm.u >= EC3Tol::methodenwahl)
        norm.u = 0;
    else
        alternativ.u = 0;
}

// The three pairs of (6.61), (6.62) and the alternatives; n1 the axial term of the first equation.
void Kriterien(MetallStab& s, double n1)
{
    const double my = std::fabs(s.M2) / 100, mz = std::fabs(s.M3) / 100;
    const double mRd2 = s.MRk2 / s.Gamma_M1, mRd3 = s.MRk3 / s.Gamma_M1;
    auto& t = s.Interaktion;
    t = {};
    Summen(s,
           {n1, s.nz, my + s.dM2 / 100, mz + s.dM3 / 100, s.kyy, s.kyz, s.kzy, s.kzz, s.chiLT * mRd2, s.chiLT3 * mRd3,
            false},
           t[0], t[1]);
    if (s.Verdrehweich == 2)
        Summen(s, {n1, s.nz, my, mz, s.kyy, s.faktorK * s.kzz, s.faktorK * s.kyy, s.kzz, mRd2, mRd3, true}, t[2], t[3]);
    if (s.Verdrehweich == 1) {
        const bool flach = s.Querschnittsart == 21;
        Summen(s,
               {n1, s.nz, my, mz, s.kyy, s.faktorK * s.kzz, flach ? s.kzzCm : s.kLT, flach ? s.kLT * s.Cmz : s.kzz,
                s.chiLT * mRd2, s.chiLT3 * mRd3, true},
               t[4], t[5]);
    }
    if (s.Instabil) {
        // No finite factor: the member fails by the ratio to the smaller critical force, at least.
        const double stabil = s.Gamma_M1 * std::fabs(s.N) / std::min(s.Ncr2, s.Ncr3);
        t[0].u = std::max(t[0].n, stabil), t[1].u = std::max(t[1].n, stabil);
        for (std::size_t i = 2; i < t.size(); ++i)
            t[i].u = 0;
        return;
    }
    for (std::size_t achse = 0; achse < 2; ++achse) {
        Waehle(t[2 + achse], t[achse]);
        Waehle(t[4 + achse], t[achse]);
    }
}

void AlleEins(MetallStab& s)
{
    s.kyy = s.kzz = s.kyz = s.kzy = s.kLT = s.kLT2 = s.faktorK = 1;
    s.kyyCm = s.kzzCm = 1;
    s.ny = s.nz = 0;
}

// The steps both norms share: the additional moments of class 4 only, the susceptibility, and n_y, n_z under
// compression; a member not in compression gets every factor 1 and its sums, and false.
bool Gedrueckt(MetallStab& s)
{
    if (s.Klasse <= 3)
        s.dM2 = s.dM3 = 0;
    Verdrehweichheit(s);
    if (s.N >= 0) {
        AlleEins(s);
        Kriterien(s, 0);
        return false;
    }
    const double nRd = s.NRk / s.Gamma_M1;
    s.ny = std::fabs(s.N) / (s.chi2 * nRd), s.nz = std::fabs(s.N) / (s.chi3 * nRd);
    return true;
}

}  // namespace

void MetallStab::BDK()
{
    const bool stahl = Norm == "1993-1-1";
    if (!stahl && Norm != "1993-1-4")
        return;
    Kippen(&MetallStab::LateralTorsionalReduction, &MetallStab::LateralTorsionalSimplified,
           &MetallStab::LateralTorsionalFlatBar);
    if (N == 0 && M2 == 0 && M3 == 0)
        return;
    if (N < 0)
        Vergroesserungsfaktoren(Gamma_M1);
    if (stahl)
        InteractionFactors();
    else
        InteractionFactorsStainless();
}

void MetallStab::Kippen(Kern iProfil, Kern offen, Kern flach)
{
    const Kern kerne[] = {nullptr, iProfil, offen, flach};
    if (const Kern k = kerne[Kippfall()])
        (this->*k)();
}

int MetallStab::Kippfall() const
{
    const int art = Querschnittsart;
    if ((art == 1 || art == 22) && M2 != 0)
        return 1;
    if (((art >= 2 && art <= 9) || Art(art, {17, 23, 26})) && M2 != 0)
        return 2;
    if (art == 21 && M3 != 0)
        return 3;
    return 0;
}

void Vergroesserung(MetallStab& s, double gamma, double modul)
{
    const auto faktor = [&](double i, double l) {
        const double rest = 1 - gamma * std::fabs(s.N) * l * l / (kPi2 * modul * i);
        if (!(rest > 0)) {
            s.Instabil = true;
            return HUGE_VAL;
        }
        return std::max(1 / rest, 1.0);
    };
    s.alphaA2 = faktor(s.I2, s.LKnick3);
    s.alphaA3 = faktor(s.I3, s.LKnick2);
}

void MetallStab::Vergroesserungsfaktoren(double gamma)
{
    Vergroesserung(*this, gamma, E);
}

void MetallStab::InteractionFactors()
{
    if (!Gedrueckt(*this))
        return;
    const int art = Querschnittsart;
    const bool plastisch = Klasse == 1 || Klasse == 2;
    // λ̄ of flexural buckling (Annex B).
    const double ly = lambdaKnick2, lz = lambdaKnick3;
    // Table B.1.
    if (plastisch) {
        kyy = Cmy * std::min(1 + (ly - 0.2) * ny, 1 + 0.8 * ny);
        kzz = HohlZeile(art) ? Cmz * std::min(1 + (lz - 0.2) * nz, 1 + 0.8 * nz)
                             : Cmz * std::min(1 + (2 * lz - 0.6) * nz, 1 + 1.4 * nz);
    } else {
        kyy = Cmy * std::min(1 + 0.6 * ly * ny, 1 + 0.6 * ny);
        kzz = Cmz * std::min(1 + 0.6 * lz * nz, 1 + 0.6 * nz);
    }
    if (Verdrehweich == 2) {
        faktorK = plastisch ? 0.6 : 0.8;
        if (Gekoppelt(art)) {
            kyz = kzz, kzy = kyy;
        } else {
            kyz = plastisch ? 0.6 * kzz : kzz;
            kzy = faktorK * kyy;
        }
    } else {
        // Table B.2.
        faktorK = 1;
        kyz = kzz;
        const double d = CmLT - 0.25;
        const auto b2 = [&](double l, double n) {
            if (!plastisch)
                return std::max(1 - 0.05 * l * n / d, 1 - 0.05 * n / d);
            if (l < 0.4)
                return std::min(0.6 + l, 1 - 0.1 * l * n / d);
            return std::max(1 - 0.1 * l * n / d, 1 - 0.1 * n / d);
        };
        kzy = kLT = b2(lz, nz);
        kLT2 = b2(ly, ny);
    }
    kyyCm = kyy / Cmy, kzzCm = kzz / Cmz;
    Kriterien(*this, ny);
}

void MetallStab::InteractionFactorsStainless()
{
    if (!Gedrueckt(*this))
        return;
    const int art = Querschnittsart;
    // EN 1993-1-4 5.5.2: k = 1 + 2 (λ̄ − 0.5) n within 1.2 … 1.2 + 2 n, without an equivalent moment factor.
    const auto k = [](double l, double n) { return std::min(std::max(1 + 2 * (l - 0.5) * n, 1.2), 1.2 + 2 * n); };
    kyy = k(lambdaKnick2, ny), kzz = k(lambdaKnick3, nz);
    if (Verdrehweich == 2 && Gekoppelt(art)) {
        kyz = kzz, kzy = kyy;
    } else if (Verdrehweich == 2) {
        faktorK = 0.6;
        kyz = 0.6 * kzz, kzy = 0.6 * kyy;
    } else {
        kyz = kzz;
        kzy = faktorK = kLT = kLT2 = 1;
    }
    kyyCm = kyy / Cmy, kzzCm = kzz / Cmz;
    // (N_b,Rd)min of the buckling modes in the major-axis criterion.
    Kriterien(*this, std::fabs(N) / (std::min(chi2, chi3) * NRk / Gamma_M1));
}
