// Torsion of a designed section as a thin-walled closed section, and its interaction with shear
// and bending.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Schubwerte.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>

namespace {

// Share of the resistance that a member failing in torsion keeps in the failure-kind factors.
constexpr double torsionsRest = 0.3;
// Added to the cover for the least wall thickness: half a link and half a bar, cm.
constexpr double wandZuschlag = 0.8;

constexpr auto Null = EC2Tol::istNull;

// The load factor of two utilisations that add up: a shear factor of 0 is a check that did not
// run and is left out; a torsion resistance of 0 gives 0.
double Linear(double torsion, double schub)
{
    if (Null(torsion))
        return 0;
    return 1.0 / (1.0 / torsion + (Null(schub) ? 0.0 : 1.0 / schub));
}

double Quadratisch(double torsion, double schub)
{
    if (Null(torsion))
        return 0;
    const double u = 1.0 / torsion, v = Null(schub) ? 0.0 : 1.0 / schub;
    return 1.0 / std::sqrt(u * u + v * v);
}

double Abgemindert(double f)
{
    return (1 - f) * torsionsRest + f;
}

}  // namespace

void BemQuerschnitt::Torsion()
{
    if (Null(TEd) || Bewehrung->Gruppen.empty() || Beton->Teile.empty())
        return;
    const BetonTeil& beton = Beton->Teile.front();
    const EC2Material& m = beton.Material;
    const double fcd = beton.Bemessungsfestigkeit(), fyd = Bewehrung->Gruppen.front().Bemessungsfestigkeit();
    const double fywd = fyd;
    const double nu = Schubabminderung(m, 0.5);
    const double th = theta * Betonwinkel::radProGrad, tanT = std::tan(th), cotT = 1.0 / tanT;

    tef = Null(bw1 + bw2) ? 0.0 : bw2 * bw1 / (2 * (bw2 + bw1));
    const double tMin = 2 * (ct + wandZuschlag);
    if (bw1 > tMin && tef < tMin)
        tef = tMin;
    Ak = (bw1 - tef) * (bw2 - tef);
    uk = 2 * ((bw1 - tef) + (bw2 - tef));
    const double T = 100 * TEd;
    if (!(tef > 0) || !(Ak > 0) || !(uk > 0)) {
        // No closed wall fits into the section: the torsion factors are not computable.
        FaktorTRdc = FaktorTRdmax = FaktorTRds = FaktorTRdl = nichtBerechenbarerLastfaktor;
        FaktorTorsionRiss = FaktorTorsionStrebe = FaktorTorsionBuegel = FaktorTorsionLaengs =
            nichtBerechenbarerLastfaktor;
        FaktorLaengs = nichtBerechenbarerLastfaktor;
        KeineTorsionsbewehrung = KeineSchubbemessung = false;
        Fehler = "Der Querschnitt hat für die Torsion keinen geschlossenen Ersatzquerschnitt.";
        return;
    }
    Schubfluss = T / (2 * Ak);
    const Kategoriesummen& k = Summen;
    const double AsSumme = k.As0 + k.As1 + k.As2 + k.As3 + k.AsFestZug + k.AsFestSonst;

    // The cracking torque with the design tensile strength: alpha_ct is 1.0.
    const double fctd = EC2_fctd(1.0, Spannung::kNcm2(m.fctk005), m.Gamma).InkNcm2();
    const double TRdcWert = fctd * tef * 2 * Ak;
    const double TRdmaxWert = 2 * nu * fcd * Ak * tef * std::sin(th) * std::cos(th);
    const double TRdlWert = 2 * Ak * AsSumme * fyd / uk * tanT;
    const double TRdsWert = fywd * (asw2 / 100) * 2 * Ak * cotT;

    FaktorTRdc = TRdcWert / std::fabs(T);
    FaktorTRdmax = std::fabs(TRdmaxWert / T);
    FaktorTRds = std::fabs(TRdsWert / T);
    FaktorTRdl = std::fabs(TRdlWert / T);

    if (FaktorTRdc >= 1 && KeineSchubbemessung)
        KeineTorsionsbewehrung = true;
    else
        KeineTorsionsbewehrung = KeineSchubbemessung = false;

    AslErfTorsion = Null(fyd) ? 0.0 : Schubfluss * cotT / fyd * 100;
    FaktorLaengs = (AsSumme * fyd / uk) / (cotT * Schubfluss);
    AswErfTorsion = Null(fywd) ? 0.0 : Schubfluss * tanT / fywd * 100;

    FaktorTorsionRiss = Linear(FaktorTRdc, FaktorVRdc);
    if (FaktorTorsionRiss < 1)
        KeineTorsionsbewehrung = KeineSchubbemessung = false;
    FaktorTorsionStrebe = Quadratisch(FaktorTRdmax, FaktorDruckstrebe);
    FaktorTorsionBuegel = Linear(FaktorTRds, FaktorBuegel);
    FaktorBuegel = FaktorTorsionBuegel;
    const double fl = Linear(FaktorTRdl, LastfaktorWiderstand);
    FaktorTorsionLaengs = fl;

    if (fl < 1) {
        if (LastfaktorWiderstand >= 1) {
            FaktorFliessen = FaktorOhneFliessen = FaktorTorsion = Abgemindert(fl);
        } else if (FaktorTRdl < 1) {
            for (double* f : {&FaktorFliessen, &FaktorOhneFliessen})
                *f = Abgemindert(Linear(FaktorTRdl, *f));
            FaktorTorsion = Abgemindert(FaktorTRdl);
        }
    }

    TRdc = TRdcWert / 100;
    TRds = TRdsWert / 100;
    TRdl = TRdlWert / 100;
    TRdmax = TRdmaxWert / 100;
}
