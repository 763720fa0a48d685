// The cross-laminated timber member check with ÖNORM B 1995-1-1 Annex K: design values with the
// system factor, bending and axial force on the net section, in-plane, rolling and glue-line shear,
// buckling, bearing on the layers and the floor vibration of a panel strip.
#include "calc/ec5/member/BerNachweis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace B1995 {

namespace {

    // Narrow members act alone: below this width (cm) the system factor is 0.9.
    constexpr double kSchmal = 30;
    // A layer carries on its contact at most this thickness (cm).
    constexpr double kKontaktdicke = 4.5;

}  // namespace

bool BerNachweis_BSP::Platte() const
{
    return bsp.belastungstyp == "BSP_Platte";
}

bool BerNachweis_BSP::Laengs() const
{
    return bsp.belastungsart != "quer";
}

double BerNachweis_BSP::Konzentration() const
{
    return lastkonzentration == "Lastkonzentration" ? 0.7 : 1.0;
}

void BerNachweis_BSP::Bemessungswerte1()
{
    if (b < kSchmal)
        ksys = 0.9;
    const double f = kmod1 / gammaM1 * kfi1;
    const double s = ksys < 1 ? ksys : 1.0;
    fm2d = fm3d = fmk1 * ksys * f;
    ft0d = ft0k1 * s * f;
    ft90d = ft90k1 * s * f;
    fc0d = fc0k1 * s * f;
    fc90d = fc90k1 * f;
    fvd = fvk1 * f;
    fvrd = frk * f;
    fv0d = fv0k * f;
    ftord = ftork * f;
}

void BerNachweis_BSP::Vorbereitung()
{
    km = (holzArt1 == 1 || holzArt1 == 2 || holzArt1 == 3) && form == 3 ? 0.7 : 1.0;
    khB = khZ = 1;
    kcr = 1;
    Bemessungswerte1();
    if (form == 3)
        kshape = std::min(1 + 0.05 * h / b, 1.3);
    else if (form == 4)
        kshape = 1.2;
    lambda2 = lk3 / bsp.i2_0_ef;
    lambda3 = Platte() ? 1 : lk2 / bsp.i3_0_net;
    const double bezug = std::sqrt(fc0k1 / E005_1) / std::numbers::pi;
    lambdaRel2 = lambda2 * bezug;
    lambdaRel3 = lambda3 * bezug;
    betaC = holzArt1 == 1 || holzArt1 == 4 ? 0.2 : 0.1;
    KC();
}

void BerNachweis_BSP::BerQuerschnitt()
{
    const bool laengs = Laengs();
    const double A0 = laengs ? bsp.A_0_net : bsp.A_90_net;
    if (NEd > 0) {
        sigmaT0d = NEd / A0;
        sigmaT0dFormel = sigmaT0d;
        ft0dFormel = ft0d;
        etaZug = sigmaT0d / ft0d;
    }
    if (NEd < 0) {
        sigmaC0d = NEd / A0;
        sigmaC0dBetrag = std::fabs(sigmaC0d);
        fc0dFormel = fc0d;
        etaDruck = sigmaC0dBetrag / fc0d;
    }
    const bool biegung = M2Ed != 0 || M3Ed != 0;
    const double x = Konzentration();
    if (biegung) {
        kmLoc = x;
        if (laengs) {
            sigmaM2d = M2Ed / bsp.W2_0_net;
            sigmaM3d = M3Ed / bsp.W3_0_net;
            const double a = std::fabs(sigmaM3d) / (fm3d * x), bb = std::fabs(sigmaM2d) / (fm2d * x);
            etaBiegungM2 = a + km * bb;
            etaBiegungM3 = km * a + bb;
            etaBiegung = std::max(etaBiegungM2, etaBiegungM3);
        } else {
            sigmaM2d = M2Ed / bsp.W2_90_net;
            etaBiegung = std::fabs(sigmaM2d) / (fm2d * x);
        }
    }
    if (V3Ed != 0) {
        // Rolling shear in the cross layer next to the centroid: τ = V·S_R / (I·b).
        tauVr =
            laengs ? bsp.S_0_R_net * V3Ed / (bsp.I2_0_net * bsp.b) : bsp.S_90_R_net * V3Ed / (bsp.I2_90_net * bsp.b);
        tauVrFormel = tauVr;
        fvrdFormel = fvrd;
    }
    if (V2Ed != 0) {
        // On the smaller net area of the two directions; a build-up without cross layers has one.
        const double netto = bsp.A_90_net > 0 ? std::min(bsp.A_0_net, bsp.A_90_net) : bsp.A_0_net;
        tauV0 = 1.5 * V2Ed / netto;
        etaSchub = tauV0 / fv0d;
        tauDFormel = tauV0;
        fvdFormel = fv0d;
        // Glue lines between crosswise layers; a single layer has none.
        ns = bsp.anzahl - 1;
        if (ns > 0) {
            aBrett = std::min(bsp.b, 4 * bsp.tMin);
            nf = bsp.b / aBrett;
            tauTor = 3 * V2Ed / (aBrett * aBrett * nf * ns);
            tau31 = 12 * V2Ed / (std::pow(bsp.b, 3) * ns) * (bsp.b / 2 - aBrett / 2);
            etaTor = tauTor / ftord;
            eta31 = tau31 / fvrd;
            tauTorFormel = tauTor;
            ftordFormel = ftord;
            tau31Formel = tau31;
            fvrdFormel2 = fvrd;
        }
    }
    const double d2 = std::fabs(sigmaM2d) / (fm2d * x), d3 = std::fabs(sigmaM3d) / (fm3d * x);
    const auto summen = [&](double achse, double& eta, std::array<double, 3>& terme) {
        const double s1 = d2 + achse + km * d3, s2 = km * d2 + achse + d3;
        eta = std::max(s1, s2);
        terme = s1 >= s2 ? std::array {achse, d2, km * d3} : std::array {achse, km * d2, d3};
    };
    if (NEd < 0 || biegung)
        summen(std::fabs(sigmaC0d) / fc0d, etaBiegungDruck, termeT5);
    if (NEd > 0 || biegung)
        summen(std::fabs(sigmaT0d) / ft0d, etaBiegungZug, termeT6);
}

void BerNachweis_BSP::Kippen()
{
    if (form != 3)
        return;
    const double hh = bsp.dicke, bb = bsp.b, E = E005_1, G = G005_1, It = bsp.Itclt;
    sigmaMcrit2 = std::numbers::pi * std::sqrt(bb * bb * bb * hh / 12 * E * G * It) / (hh * hh * bb / 6 * lef2);
    sigmaMcrit3 = std::numbers::pi * std::sqrt(hh * hh * hh * bb / 12 * E * G * It) / (bb * bb * hh / 6 * lef3);
    lambdaRelM2 = std::sqrt(fmk1 / sigmaMcrit2);
    lambdaRelM3 = std::sqrt(fmk1 / sigmaMcrit3);
}

void BerNachweis_BSP::BerStabilitaet()
{
    Kippen();
    KCrit();
    if (NEd != 0 || M2Ed != 0 || M3Ed != 0) {
        kmLoc = Konzentration();
        Knicken(kmLoc);
        BiegedrillKnicken(kmLoc);
    }
}

void BerNachweis_BSP::BerPressung()
{
    std::vector<BSPSchicht> gruppen;
    for (const BSPSchicht& s : bsp.schichten) {
        if (!gruppen.empty() && gruppen.back().orientierung == s.orientierung)
            gruppen.back().t += s.t;
        else
            gruppen.push_back(s);
    }
    bsp.bc_0 = bsp.bc_90 = 0;
    for (const BSPSchicht& g : gruppen)
        (g.orientierung != 0 ? bsp.bc_90 : bsp.bc_0) += std::min(g.t, kKontaktdicke);
    if (Platte()) {
        BerNachweis::BerPressung();
        return;
    }
    if (gruppen.empty())
        return;
    const int o = gruppen.front().orientierung;
    tA1 = o != 0 ? bsp.bc_90 : bsp.bc_0;
    alphaKraft1 = 90 - o;
    if (bA1 != 0 && tA1 != 0) {
        kc90 = kc90_1;
        PressungStab({"Stab 1", bA1, tA1, hA1, alphaKraft1, lagerung1, kc90Vorgabe1, abstand1});
    }
    if (Fcd > 0) {
        tau32 = Fcd / bA1 / b;
        etaT24 = tau32 / fvrd;
    }
}

void BerNachweis_BSP::Schwingung()
{
    // One metre of panel: no beam spacing, and the panel's own cross stiffness whatever the floor.
    Deckenschwingung(100, true);
}

}  // namespace B1995
