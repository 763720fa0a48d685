// The cross-section driver of the check core (EN 1993-1-1 6.2) with its torsion steps (6.2.7) and the
// section's stress points for the stress plot.
#include "calc/ec3/MetallStab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// The unit moment (kNcm) whose point stresses give the elastic moduli.
constexpr double kEinheitsmoment = 10;

bool IProfil(int art)
{
    return art == 1 || art == 22;
}

bool Hohlprofil(int art)
{
    return art >= 10 && art <= 15;
}

// 235 / f_y with f_y in N/mm² (the record holds kN/cm²); stainless also over E / 210000 N/mm².
double Epsilon(const MetallStab& s)
{
    if (s.Norm == "1993-1-1")
        return std::sqrt(235 / (10 * s.fy));
    if (s.Norm == "1993-1-4")
        return std::sqrt(235 / (10 * s.fy) * (10 * s.E) / 210000);
    return s.epsilon;
}

// EN 1993-1-2 (4.2): the classification in fire takes 0.85 √(235 / f_y) for every steel.
double EpsilonBrand(const MetallStab& s)
{
    return 0.85 * std::sqrt(235 / (10 * s.fy));
}

// The modulus of the point of larger stress magnitude.
double Punktmodul(const berQuerSpannung& q, double wMax, double wMin)
{
    return std::fabs(std::fabs(q.sigmaMax) > std::fabs(q.sigmaMin) ? wMax : wMin);
}

const char* const kMuster[] = {"NMyMz", "N", "My", "Mz"};

}  // namespace

bool MetallStab::Schubbeulgefahr() const
{
    const int art = Querschnittsart;
    const double grenze = Schubbeulgrenze();
    const auto schlank = [grenze](double hw, double t) { return grenze > 0 && t > 0 && hw / t > grenze; };
    if ((art >= 1 && art <= 5) || art == 17 || art == 22 || art == 23)
        return V3 != 0 && schlank(h - 2 * tf, tw);
    if (art == 10 || art == 11 || art == 13 || art == 14)
        return (V3 != 0 && schlank(h - 2 * tWand, tWand)) || (V2 != 0 && schlank(b - 2 * tWand, tWand));
    return false;
}

bool MetallStab::MitTorsion() const
{
    return T != 0 || B != 0 || Tt != 0 || Tw != 0;
}

bool MetallStab::Klasse4Verweigert() const
{
    return Klasse == 4 && (Querschnittsart == 12 || Querschnittsart == 15 || MitTorsion());
}

void MetallStab::Einheitsmoduln(berQuerSpannung& q, double& w2, double& w3)
{
    if (q.Compute(kEinheitsmoment, 0, 0))
        w2 = Punktmodul(q, q.W2Max, q.W2Min);
    if (q.Compute(0, kEinheitsmoment, 0))
        w3 = Punktmodul(q, q.W3Max, q.W3Min);
}

void MetallStab::Einheitsspannungen(berQuerSpannung& q)
{
    Einheitsmoduln(q, W2, W3);
}

int MetallStab::Querschnitt()
{
    return Querschnittswerte(false);
}

int MetallStab::QuerschnittBrand()
{
    // At 1200 °C nothing is computed (k_E,θ = 0): the tables report the temperature.
    return Temperaturgrenze() ? 0 : Querschnittswerte(true);
}

// Class 4 of carbon steel in fire takes k_p0.2,θ for k_y,θ (EN 1993-1-2 Annex E).
void MetallStab::Klasse4Brand()
{
    if (Klasse == 4 && Norm == "1993-1-1")
        ky_Theta = kp_Theta_4;
}

int MetallStab::Querschnittswerte(bool brand)
{
    const auto eps = [&] { return brand ? EpsilonBrand(*this) : Epsilon(*this); };
    epsilon = eps();
    if (Querschnittsgruppe == 11) {
        Klasse = QK4 == "Ja" ? 4 : 3;
        if (brand)
            Klasse4Brand();
        NtRd = A * fy / Gamma_M0;
        NtRdFi = ky_Theta * A * fy / Gamma_Mfi;
        Normalkraftwiderstand(Klasse);
        Biegewiderstand2(Klasse);
        Biegewiderstand3(Klasse);
        if (V2 != 0 || V3 != 0)
            MittlereSchubspannungen();
        ElastischerNachweis(Klasse);
        LineareInteraktion(Klasse);
        uTau = std::sqrt(3.0) * std::fabs(tau) / (fy / Gamma_M0);
        uTauFi = std::sqrt(3.0) * std::fabs(tau) / (ky_Theta * fy / Gamma_Mfi);
        return 0;
    }
    StreckgrenzeDicke();
    epsilon = eps();
    berQuerSpannung& q = Spannungsdaten[0];
    Spannungen(q);
    Einheitsspannungen(q);
    // The classification reads the point stresses of all actions together.
    q.Compute(M2, M3, N);
    const bool torsion = MitTorsion();
    if (torsion && IProfil(Querschnittsart)) {
        MFl = B / (h - tFlansch);
        VFl = Tw / (h - tFlansch);
    }
    Klassifizierung();
    if (brand)
        Klasse4Brand();
    if (Klasse4Verweigert())
        return 1;
    // (6.43) and the stress plot stand on the effective section.
    if (Klasse == 4 && Spannungsdaten[1].section)
        Spannungen(Spannungsdaten[1]);
    NtRd = A * fy / Gamma_M0;
    NtRdFi = ky_Theta * A * fy / Gamma_Mfi;
    NuRd = 0.9 * A * fu / Gamma_M2;
    Normalkraftwiderstand(Klasse);
    Biegewiderstand2(Klasse);
    Biegewiderstand3(Klasse);
    if (torsion) {
        V2 += 2 * std::fabs(VFl);
        if (V2 != 0 || V3 != 0)
            Schubspannungen();
    }
    Querkraftwiderstaende();
    if (torsion) {
        SchubMitTorsion();
        Ausnutzungen();
        if (B != 0)
            Torsion();
        MVRd(VplTRd3, VplTRd2, VelTRd3, VelTRd2);
    } else {
        MVRd(VplRd3, VplRd2, VelRd3, VelRd2);
    }
    if (brand) {
        // The fire tables show bending with shear alone; the axial force meets it in (4.21a) to (4.21d).
        if (Klasse <= 2) {
            if (MVRdFi2 == 0 && M2 != 0)
                MVRdFi2 = MRdFi2;
            if (MVRdFi3 == 0 && M3 != 0)
                MVRdFi3 = MRdFi3;
        }
        return 0;
    }
    if (Klasse <= 2) {
        if (MVRd2 == 0 && M2 != 0)
            MVRd2 = MRd2;
        if (MVRd3 == 0 && M3 != 0)
            MVRd3 = MRd3;
    }
    MNRd();
    MNVRd();
    ErforderlicheWerte();
    return 0;
}

void MetallStab::SchubMitTorsion()
{
    const double fv = fy / (std::sqrt(3.0) * Gamma_M0);
    // A reduction factor never below 0: the resistance is then gone, not negative.
    const auto faktor = [](double rest) { return std::max(rest, 0.0); };
    tau1Rd = fv;
    if (IProfil(Querschnittsart)) {
        TtEd = Tt / 100, TwEd = Tw / 100;
        taut = tSteg * Tt / It;
        tautFl = tFlansch * Tt / It;
        tauw = b * b * tFlansch * (h - tFlansch) * Tw / (16 * Iw * tFlansch);
        // (6.26) for the web; the flange also carries the warping shear, as (6.27) takes it.
        const double steg = std::sqrt(faktor(1 - std::fabs(taut) / (1.25 * fv)));
        const double flansch = faktor(std::sqrt(faktor(1 - std::fabs(tautFl) / (1.25 * fv))) - std::fabs(tauw) / fv);
        VplTRd3 = steg * VplRd3, VelTRd3 = steg * VelRd3;
        VplTRd2 = flansch * VplRd2, VelTRd2 = flansch * VelRd2;
        // The St. Venant stress peaks in the thickest plate.
        TRd = fv * It / std::max(tFlansch, tSteg) / 100;
        T = (TtEd + TwEd) * 100;
    } else if (Hohlprofil(Querschnittsart)) {
        taut = T / Wt;
        // (6.28): linear in τ_t,Ed.
        const double rho = faktor(1 - std::fabs(taut) / fv);
        VplTRd3 = rho * VplRd3, VelTRd3 = rho * VelRd3, VplTRd2 = rho * VplRd2, VelTRd2 = rho * VelRd2;
        TtEd = T / 100, TwEd = 0;
        TRd = Wt * fv / 100;
    }
    TEd = TtEd + TwEd;
}

void MetallStab::Torsion()
{
    omega = (h - tFlansch) * b / 4;
    // Plastic over elastic modulus of the flange's rectangle (1.5), at most 1.25.
    alphaT = std::min((b * b * tFlansch / 4) / (b * b * tFlansch / 6), 1.25);
    sigmaW = B * omega / Iw;
    const bool elastisch = ElastischElastisch || Klasse == 3;
    zulSigmaW = (elastisch ? 1.0 : alphaT) * fy / Gamma_M0;
    MplFlRd = MplRd3 / 2, MelFlRd = MelRd3 / 2;
    if (Klasse <= 2) {
        FlZaehler = MFl / 100, FlNenner = MplFlRd;
    } else if (Klasse == 3 && ElastischElastisch) {
        FlZaehler = sigmaW, FlNenner = zulSigmaW;
    } else if (Klasse == 3) {
        FlZaehler = MFl / 100, FlNenner = MelFlRd;
    }
}

void MetallStab::Ausnutzungen()
{
    uVelT2 = V2 / VelTRd2, uVelT3 = V3 / VelTRd3;
    uVplT2 = V2 / VplTRd2, uVplT3 = V3 / VplTRd3;
}

void MetallStab::Querschnittsspannungen(berQuerSpannung& q, double m2, double m3, double n, const char* muster)
{
    if (!q.section)
        return;
    std::size_t i = 0;
    while (i < std::size(kMuster) && std::strcmp(kMuster[i], muster) != 0)
        ++i;
    if (i == std::size(kMuster))
        return;
    berQuer& s = *q.section.get();
    s.Stresses(m2, m3, n);
    Spannungspunkte& null = Punkte[8 + i];
    null.Punkte.clear();
    for (const ZeroLinePoint& z : s.zeroLine)
        null.Punkte.push_back({z.x, z.y, 0, 0, 0});
    null.Kennung = 1;
    if (s.polygons.polygons.empty() || s.polygons.polygons.front().points.empty())
        throw std::out_of_range("Der Querschnitt '" + std::string(s.Name) +
                                "' hat keine Umrisspunkte für die Spannungen.");
    const B2dPolygonPoint& erster = s.polygons.polygons.front().points.front();
    B2dPolygonPoint max = erster, min = erster;
    double sMax = 0, sMin = 0;
    for (const B2dPolygon& polygon : s.polygons.polygons)
        for (const B2dPolygonPoint& p : polygon.points) {
            if (p.sigma > sMax)
                max = p, sMax = p.sigma;
            if (p.sigma < sMin)
                min = p, sMin = p.sigma;
        }
    Punkte[2 * i].Punkte.assign(1, max);
    Punkte[2 * i + 1].Punkte.assign(1, min);
}
