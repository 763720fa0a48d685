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
    // Made here only: most sections carry no torsion.
    Torsionsergebnis& r = *Torsionswerte;
    const BetonTeil& beton = Beton->Teile.front();
    const EC2Material& m = beton.Material;
    const double fcd = beton.Bemessungsfestigkeit(), fyd = Bewehrung->Gruppen.front().Bemessungsfestigkeit();
    const double fywd = fyd;
    const double nu = Schubabminderung(m, 0.5);
    const double th = theta * Betonwinkel::radProGrad, tanT = std::tan(th), cotT = 1.0 / tanT;

    r.tef = Null(bw1 + bw2) ? 0.0 : bw2 * bw1 / (2 * (bw2 + bw1));
    const double tMin = 2 * (ct + wandZuschlag);
    if (bw1 > tMin && r.tef < tMin)
        r.tef = tMin;
    r.Ak = (bw1 - r.tef) * (bw2 - r.tef);
    r.uk = 2 * ((bw1 - r.tef) + (bw2 - r.tef));
    const double T = 100 * TEd;
    if (!(r.tef > 0) || !(r.Ak > 0) || !(r.uk > 0)) {
        // No closed wall fits into the section: the torsion factors are not computable.
        r.FaktorTRdc = r.FaktorTRdmax = r.FaktorTRds = r.FaktorTRdl = nichtBerechenbarerLastfaktor;
        r.FaktorTorsionRiss = r.FaktorTorsionStrebe = r.FaktorTorsionBuegel = r.FaktorTorsionLaengs =
            nichtBerechenbarerLastfaktor;
        r.FaktorLaengs = nichtBerechenbarerLastfaktor;
        r.KeineTorsionsbewehrung = KeineSchubbemessung = false;
        Fehler = "Der Querschnitt hat für die Torsion keinen geschlossenen Ersatzquerschnitt.";
        return;
    }
    r.Schubfluss = T / (2 * r.Ak);
    const Kategoriesummen& k = Summen;
    const double AsSumme = k.As0 + k.As1 + k.As2 + k.As3 + k.AsFestZug + k.AsFestSonst;

    // The cracking torque with the design tensile strength: alpha_ct is 1.0.
    const double fctd = EC2_fctd(1.0, Spannung::kNcm2(m.fctk005), m.Gamma).InkNcm2();
    const double TRdcWert = fctd * r.tef * 2 * r.Ak;
    const double TRdmaxWert = 2 * nu * fcd * r.Ak * r.tef * std::sin(th) * std::cos(th);
    const double TRdlWert = 2 * r.Ak * AsSumme * fyd / r.uk * tanT;
    const double TRdsWert = fywd * (asw2 / 100) * 2 * r.Ak * cotT;

    r.FaktorTRdc = TRdcWert / std::fabs(T);
    r.FaktorTRdmax = std::fabs(TRdmaxWert / T);
    r.FaktorTRds = std::fabs(TRdsWert / T);
    r.FaktorTRdl = std::fabs(TRdlWert / T);

    if (r.FaktorTRdc >= 1 && KeineSchubbemessung)
        r.KeineTorsionsbewehrung = true;
    else
        r.KeineTorsionsbewehrung = KeineSchubbemessung = false;

    r.AslErfTorsion = Null(fyd) ? 0.0 : r.Schubfluss * cotT / fyd * 100;
    r.FaktorLaengs = (AsSumme * fyd / r.uk) / (cotT * r.Schubfluss);
    r.AswErfTorsion = Null(fywd) ? 0.0 : r.Schubfluss * tanT / fywd * 100;

    r.FaktorTorsionRiss = Linear(r.FaktorTRdc, FaktorVRdc);
    if (r.FaktorTorsionRiss < 1)
        r.KeineTorsionsbewehrung = KeineSchubbemessung = false;
    r.FaktorTorsionStrebe = Quadratisch(r.FaktorTRdmax, FaktorDruckstrebe);
    r.FaktorTorsionBuegel = Linear(r.FaktorTRds, FaktorBuegel);
    FaktorBuegel = r.FaktorTorsionBuegel;
    const double fl = Linear(r.FaktorTRdl, LastfaktorWiderstand);
    r.FaktorTorsionLaengs = fl;

    if (fl < 1) {
        if (LastfaktorWiderstand >= 1) {
            FaktorFliessen = FaktorOhneFliessen = r.FaktorTorsion = Abgemindert(fl);
        } else if (r.FaktorTRdl < 1) {
            for (double* f : {&FaktorFliessen, &FaktorOhneFliessen})
                *f = Abgemindert(Linear(r.FaktorTRdl, *f));
            r.FaktorTorsion = Abgemindert(r.FaktorTRdl);
        }
    }

    r.TRdc = TRdcWert / 100;
    r.TRds = TRdsWert / 100;
    r.TRdl = TRdlWert / 100;
    r.TRdmax = TRdmaxWert / 100;
}
