// Flexural and torsional(-flexural) buckling of the check core (EN 1993-1-1 6.3.1; stainless EN 1993-1-4
// 5.4.2) and the web's shear-buckling limit.
#include "calc/ec3/MetallStab.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>

namespace {

constexpr double kPi2 = std::numbers::pi * std::numbers::pi;
// The plateau of the buckling curves of EN 1993-1-1 (6.49).
constexpr double kPlateau = 0.2;
// η of EN 1993-1-5 5.1(2) up to S460 (46 kN/cm²), 1.0 above.
constexpr double kS460 = 46;
constexpr double kEta = 1.2;

// α of the curves a0, a, b, c, d (Table 6.1); another code keeps the value.
double Imperfektion(int kurve, double bisher)
{
    constexpr double alpha[] = {0.13, 0.21, 0.34, 0.49, 0.76};
    return kurve >= 0 && kurve <= 4 ? alpha[kurve] : bisher;
}

bool Art(int art, std::initializer_list<int> arten)
{
    return std::find(arten.begin(), arten.end(), art) != arten.end();
}

}  // namespace

double MetallStab::Knickbeiwert(double alpha, double lambda, double plateau)
{
    const double phi = 0.5 * (1 + alpha * (lambda - plateau) + lambda * lambda);
    return std::min(1 / (phi + std::sqrt(phi * phi - lambda * lambda)), 1.0);
}

void MetallStab::Schlankheiten(int klasse)
{
    Schlankheiten(klasse, E);
}

void MetallStab::Schlankheiten(int klasse, double modul)
{
    betaA = klasse == 4 ? Aeff / A : 1.0;
    lambda2 = LKnick3 / i2, lambda3 = LKnick2 / i3;
    lambda2ef = LKipp3 / i2, lambda3ef = LKipp2 / i3;
    lambda1 = std::numbers::pi * std::sqrt(modul / fy);
    const double nRk = (klasse == 4 ? Aeff : A) * fy;
    const auto ncr = [modul](double i, double l) { return kPi2 * modul * i / (l * l); };
    NcrKipp2 = ncr(I2, LKipp3), NcrKipp3 = ncr(I3, LKipp2);
    Ncr2 = ncr(I2, LKnick3), Ncr3 = ncr(I3, LKnick2);
    lambdaKipp2 = std::sqrt(nRk / NcrKipp2), lambdaKipp3 = std::sqrt(nRk / NcrKipp3);
    lambdaKnick2 = std::sqrt(nRk / Ncr2), lambdaKnick3 = std::sqrt(nRk / Ncr3);
}

void MetallStab::Knickabminderung(double plateau)
{
    const bool drill = Querschnittsgruppe != 11 && DrillknickenMassgebend();
    const double l3 = drill ? lambdaT : lambdaKnick3;
    const auto phi = [plateau](double a, double l) { return 0.5 * (1 + a * (l - plateau) + l * l); };
    Phi2 = phi(alphaKnick2, lambdaKnick2), Phi3 = phi(alphaKnick3, l3);
    chi2 = Knickbeiwert(alphaKnick2, lambdaKnick2, plateau), chi3 = Knickbeiwert(alphaKnick3, l3, plateau);
    const double nRd = betaA * A * fy / Gamma_M1;
    NbRd2 = chi2 * nRd, NbRd3 = chi3 * nRd;
}

void MetallStab::Stabilitaet()
{
    if (Norm == "1993-1-1")
        Biegeknicken();
    else if (Norm == "1993-1-4")
        BiegeknickenNichtrostend();
    else
        return;
    if ((M2 != 0 || M3 != 0 || V3 != 0 || V2 != 0) && Querschnittsgruppe != 7)
        zulHwTw = Schubbeulgrenze();
}

double MetallStab::Schubbeulgrenze() const
{
    const double eta = fy <= kS460 ? kEta : 1.0;
    if (Norm == "1993-1-1")
        return 72 * epsilon / eta;
    if (Norm == "1993-1-4")
        return 56.2 * epsilon / eta;
    return 0;
}

void MetallStab::Biegeknicken()
{
    Schlankheiten(Klasse);
    alphaKnick2 = Imperfektion(ksly, alphaKnick2), alphaKnick3 = Imperfektion(kslz, alphaKnick3);
    Knickabminderung(kPlateau);
}

void MetallStab::BiegeknickenNichtrostend()
{
    Schlankheiten(Klasse);
    const int art = Querschnittsart;
    // EN 1993-1-4 Table 5.3.
    if (Querschnittsgruppe == 11) {
        lambda0 = art == 25 ? 0.4 : 0.2;
        alphaKnick2 = std::max(Imperfektion(ksly, alphaKnick2), 0.34);
        alphaKnick3 = std::max(Imperfektion(kslz, alphaKnick3), 0.34);
    } else if (Art(art, {1, 22})) {
        alphaKnick2 = 0.49, alphaKnick3 = 0.76, lambda0 = 0.2;
    } else if (art >= 10 && art <= 15) {
        alphaKnick2 = alphaKnick3 = 0.49, lambda0 = 0.4;
    } else if (Art(art, {16, 18})) {
        // Cold-formed open sections.
        alphaKnick2 = alphaKnick3 = 0.49, lambda0 = 0.4;
    } else if (Art(art, {2, 3, 4, 5, 6, 7, 8, 9, 17, 19, 20, 21, 23})) {
        alphaKnick2 = alphaKnick3 = 0.76, lambda0 = 0.2;
    }
    Knickabminderung(lambda0);
}

bool MetallStab::DrillknickenMassgebend()
{
    const int art = Querschnittsart;
    const double l = LKnick2;
    // c² = (I_w + G I_t l² / (π² E)) / I_3: N_cr,T = N_cr,3 c² / i_0² (6.3.1.4).
    const double c2 = (Iw + G_Modul * It * l * l / (kPi2 * E)) / I3;
    const double ip2 = i2 * i2 + i3 * i3;
    if (!(c2 > 0))
        return false;
    // Torsional-flexural buckling of a section symmetric about axis 3 with its shear centre z_M off the centroid.
    const auto biegedrill = [&](double zM) {
        const double iM2 = zM * zM + ip2;
        const double summe = c2 + iM2;
        lambdaT = lambdaKnick3 * std::sqrt(summe / (2 * c2) * (1 + std::sqrt(1 - 4 * c2 * ip2 / (summe * summe))));
    };
    if (Art(art, {1, 22}))
        lambdaT = lambdaKnick3 * std::sqrt(ip2 / c2);
    else if (Art(art, {2, 3, 23}) && lambda3 <= 6.5 * h / tw)
        biegedrill(ey);
    else if (Art(art, {4, 5, 17}))
        biegedrill(2 * ez);
    else if (art >= 6 && art <= 9 && lambda3 <= 5.3 * h / sSchenkel)
        lambdaT = std::sqrt(betaA) * 5.3 * h / sSchenkel / lambda1;
    return lambdaT > lambdaKnick3;
}

std::string MetallStab::Stabilitaetsfehler(bool bdk, bool brand, bool momentenbeiwerte) const
{
    Ttext t;
    const struct {
        double wert;
        const char* name;
    } laengen[] = {{LKnick2, "Knicklänge in Richtung 2"},
                   {LKnick3, "Knicklänge in Richtung 3"},
                   {LKipp2, "Kipphaltungsabstand in Richtung 2"},
                   {LKipp3, "Kipphaltungsabstand in Richtung 3"}};
    for (const auto& l : laengen)
        if (l.wert < 0) {
            t.fmtcpy("Die %s ist negativ (%g cm).", l.name, l.wert);
            return static_cast<const char*>(t);
        }
    if (!bdk)
        return {};
    if (Hauptebene != "2,1" && Hauptebene != "3,1")
        return "Die Hauptebene '" + Hauptebene +
            "' ist weder \"2,1\" noch \"3,1\": die Interaktion ist nicht bestimmt.";
    if (Kippfall() != 0 && !(kc > 0)) {
        t.fmtcpy("Der Beiwert k_c = %g ist nicht größer als 0.", kc);
        return static_cast<const char*>(t);
    }
    if (N >= 0 || !momentenbeiwerte)
        return {};
    // Fire takes the equivalent uniform moment factors β_M of EN 1993-1-2 Table 4.2 (at least 1.1).
    using Beiwert = std::pair<double, const char*>;
    const Beiwert beta[] = {{betamy, "beta_M,y"}, {betamz, "beta_M,z"}, {betamLT, "beta_M,LT"}};
    const Beiwert cm[] = {{Cmy, "C_my"}, {Cmz, "C_mz"}};
    for (const auto& [wert, name] : brand ? std::span<const Beiwert>(beta) : std::span<const Beiwert>(cm))
        if (!(wert > 0)) {
            t.fmtcpy("Der Momentenbeiwert %s = %g ist nicht größer als 0.", name, wert);
            return static_cast<const char*>(t);
        }
    if (brand)
        return {};
    // Table B.2 divides by C_mLT − 0.25; the closed sections take Table B.1.
    const bool geschlossen = (Querschnittsart >= 10 && Querschnittsart <= 15) || Querschnittsart == 25;
    if (Norm == "1993-1-1" && !geschlossen && !(CmLT > 0.25)) {
        t.fmtcpy("Der Momentenbeiwert C_mLT = %g ist nicht größer als 0.25.", CmLT);
        return static_cast<const char*>(t);
    }
    return {};
}
