// Shear of a designed section: the resistance without links, the links and the struts in both
// directions, and the required link area.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Schubwerte.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>

namespace {

// The factors a check writes when the concrete alone carries the shear.
constexpr double faktorOhneSchubbewehrung = 99.0;

constexpr auto Null = EC2Tol::istNull;

// V_c of one direction: depth d and width b in cm, the stresses in N/mm², the force in kN.
double VcRichtung(double dcm, double bcm, double Asl, double fckMPa, double CRdc, double cMin, double eta1,
                  double k1SigmaCp)
{
    // Depth components can carry a sign, hence the absolute value; the factor 10 turns cm into mm.
    const double d = 10 * std::fabs(dcm), b = 10 * bcm;
    // The size factor is capped at 2, reached at d = 200 mm; d = 500 mm gives 1 + sqrt(0.4) =
    // 1.63. A zero depth takes 1 to avoid the division.
    const double k = Null(d) ? 1.0 : std::min(1.0 + std::sqrt(200.0 / d), 2.0);
    // The factor 100 turns cm² into mm²: 10 cm² on 300 x 500 mm give 0.0067. More than 2 % of
    // steel adds nothing.
    const double rho = Null(b * d) ? 0.0 : std::min(100 * Asl / (b * d), 0.02);
    const double v = CRdc * eta1 * k * std::cbrt(100 * rho * fckMPa) + k1SigmaCp;
    const double vMin = cMin * std::pow(k, 1.5) * std::sqrt(fckMPa) * eta1 + k1SigmaCp;
    // With d = 500, b = 300, 10 cm² of steel, fck = 25, CRdc = 0.12, eta1 = 1 and no axial stress,
    // v is 0.50 against a vMin of 0.37 (cMin = 0.035), so V_c is about 75 kN.
    return std::max(v, vMin) * b * d / 1000;
}

}  // namespace

// Lightweight concrete is recognised by the leading L of its designation alone; a null or empty
// designation counts as normal concrete.
bool Leichtbeton(const EC2Material& m)
{
    const char* b = m.Bezeichnung;
    return b && b[0] == 'L';
}

double Schubabminderung(const EC2Material& m, double faktorLeicht)
{
    return (Leichtbeton(m) ? faktorLeicht : 0.6) * EC2_nuStrich(Spannung::kNcm2(m.fk));
}

// The default is the depth and the used tension steel of the bending design. The opposite face
// replaces them for bending about one axis when no steel is used, the tension face has no active
// bars and the concrete there stays uncracked.
Zuggurt BemQuerschnitt::QuerkraftZuggurt()
{
    Zuggurt z {dKomponenten[1], Summen.AsAusgenutzt, false};
    if (!Null(My) || Null(Mx) || !Null(Summen.AsAusgenutzt) || Hauptteil < 0 ||
        Hauptteil >= static_cast<int>(Beton->Teile.size()))
        return z;
    const BetonTeil& haupt = Beton->Teile[static_cast<std::size_t>(Hauptteil)];
    const double yc = haupt.Umriss.Centroid().y, I = haupt.Umriss.SecondMoments().first, A = haupt.Umriss.Area();
    // Grenzen is read below after this call, the same order as in WirksameZugflaeche.
    Beton.Aendern().Umriss();
    // Mx > 0 puts the top face in tension.
    const bool obenZug = Mx > 0;
    const double rand = obenZug ? Beton->Grenzen.yMax : Beton->Grenzen.yMin;
    double zugseite = 0, As = 0, Asy = 0;
    for (const BewGruppe& g : Bewehrung->Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.Aktiv) {
                // A bar exactly at yc counts as lying below it.
                if ((s.y > yc) == obenZug)
                    zugseite += s.As;
                else {
                    As += s.As;
                    Asy += s.As * s.y;
                }
            }
    const EC2Material& m = haupt.Material;
    const double fctd = EC2_fctd(1.0, Spannung::kNcm2(m.fctk005), m.Gamma).InkNcm2();
    // Edge stress in kN/cm², with tension positive for N; the 100 turns kNm into kNcm. Mx = 10 on
    // 30 x 50 cm without N gives 1000 * 25 / 312500 = 0.08.
    const double sigma = Null(I) || Null(A) ? 0 : std::fabs(100 * Mx) * std::fabs(rand - yc) / I + N / A;
    if (!Null(zugseite) || Null(As) || Null(I) || sigma > fctd)
        return z;
    // The depth runs from the tension edge to the centroid of the opposite bars: an edge at 25 and
    // bars at -20 give 45.
    return {std::fabs(rand - Asy / As), As, true};
}

double BemQuerschnitt::VRdc()
{
    if (Beton->Teile.empty())
        return 0;
    const EC2Material& m = Beton->Teile.front().Material;
    const bool leicht = Leichtbeton(m);
    const double fcdMPa = 10 * Beton->Teile.front().Bemessungsfestigkeit();
    // N is positive in tension while sigmaCp is positive in compression: N = -300 kN on 1500 cm²
    // gives 2 N/mm². The cap below limits compression and leaves tension at its full reducing
    // effect.
    const double sigmaCp = Null(Ac) ? 0.0 : -10 * N / Ac;
    const double k1SigmaCp = 0.15 * std::min(sigmaCp, 0.2 * fcdMPa);
    const double CRdc = Null(m.Gamma) ? 0.0 : (leicht ? 0.15 : 0.18) / m.Gamma;
    const double cMin = leicht ? 0.028 : 0.035;
    const double fckMPa = 10 * m.fk;
    SchubZuggurt = QuerkraftZuggurt();
    double V1c = 0, V2c = 0;
    // The widths are crossed: V1 works with bw2 and V2 with bw1. A direction without shear adds
    // nothing to the resultant.
    if (!Null(V1))
        V1c = VcRichtung(dKomponenten[0], bw2, Summen.AsAusgenutzt, fckMPa, CRdc, cMin, m.eta_1, k1SigmaCp);
    if (!Null(V2))
        V2c = VcRichtung(SchubZuggurt.d, bw1, SchubZuggurt.Asl, fckMPa, CRdc, cMin, m.eta_1, k1SigmaCp);
    return std::hypot(V1c, V2c);
}

// Both front() calls need a concrete part and a bar group, which Querkraft checks first. An angle
// theta of 0 would divide by zero.
void BemQuerschnitt::Querkraftbewehrung(double alphaRad, double thetaRad)
{
    const BetonTeil& beton = Beton->Teile.front();
    const EC2Material& m = beton.Material;
    const double nu = Schubabminderung(m, 0.5 * m.eta_1);
    const double fcd = beton.Bemessungsfestigkeit(), fywd = Bewehrung->Gruppen.front().Bemessungsfestigkeit();
    // Vertical links get an exact cotangent of 0 instead of the rounding residue of tan(90°).
    const bool senkrecht = std::fabs(alphaRad - Betonwinkel::radProGrad * 90.0) < EC2Tol::null;
    const double cotA = senkrecht ? 0.0 : 1.0 / std::tan(alphaRad), sinA = senkrecht ? 1.0 : std::sin(alphaRad);
    const double cotT = 1.0 / std::tan(thetaRad);
    // Per unit length the link spacing cancels: A_sw / s is a_sw / 100.
    const double grenze = 0.5 * nu * fcd;
    const double z[2] = {zKomponenten.x, zKomponenten.y}, b[2] = {bw2, bw1};
    const double V[2] = {V1, V2}, VStrich[2] = {V1Strich, V2Strich}, asw[2] = {asw1, asw2};
    double VRds[2] = {0, 0}, VRdmaxR[2] = {0, 0};
    aswErf = 0;
    for (int r = 0; r < 2; ++r) {
        // Link area beyond which the strut governs: nu = 0.5, fcd = 1.6, b = 30, fywd = 40 and
        // sinA = 1 give 0.3 cm²/cm, so more than 30 cm²/m adds no resistance.
        const double aswMax = Null(fywd * sinA) ? 0.0 : grenze * b[r] / (fywd * sinA);
        if (!Null(VStrich[r]))
            VRds[r] = (cotT + cotA) * std::fabs(z[r]) * std::min(asw[r] / 100, aswMax) * fywd * sinA;
        if (!Null(V[r]))
            VRdmaxR[r] = std::fabs(z[r]) * b[r] * nu * fcd * (cotA + cotT) / (cotT * cotT + 1);
        // The required area is the one that gives V_Rd,s = V', for inclined links too.
        const double tragfaehigkeit = std::fabs(z[r]) * fywd * (cotT + cotA) * sinA;
        // V' = 200, z = 40, fywd = 40, cotT = 1.25 and vertical links give 200 / 2000 * 100 = 10
        // cm²/m. A negative V' gives a negative value here, but aswErf stays at 0 or above.
        aswErfRichtung[r] = !Null(z[r]) && !Null(tragfaehigkeit) ? VStrich[r] / tragfaehigkeit * 100 : 0;
        aswErf = std::max(aswErf, aswErfRichtung[r]);
    }
    VRds1 = VRds[0];
    VRds2 = VRds[1];
    VRdmax = std::hypot(VRdmaxR[0], VRdmaxR[1]);
    aswVorh1 = asw1 * sBuegel / 100;
    aswVorh2 = asw2 * sBuegel / 100;
}

// The factors are resistance over action, so 1 or more means sufficient; the tables show their
// reciprocals.
void BemQuerschnitt::Querkraft()
{
    KeineSchubbemessung = false;
    SchubZuggurt = {};
    const double V = std::hypot(V1, V2), VStrich = std::hypot(V1Strich, V2Strich);
    if (V < EC2Tol::null || VStrich < EC2Tol::null || Beton->Teile.empty()) {
        KeineSchubbemessung = true;
        return;
    }
    VRdcErgebnis = VRdc();
    FaktorVRdc = std::fabs(VRdcErgebnis / VStrich);
    // A direction with shear but no links is judged on the concrete alone, even where V_Rd,c is
    // too small; FaktorVRdc then shows the shortfall.
    const bool ohneBuegel = (!Null(V1Strich) && Null(asw1)) || (!Null(V2Strich) && Null(asw2));
    if (VRdcErgebnis >= VStrich || ohneBuegel) {
        FaktorBuegel = 0;
        // With torsion present the section goes on to the links and struts even though the
        // concrete carries the shear.
        if (Null(TEd)) {
            FaktorDruckstrebe = FaktorBuegel = FaktorBuegelKopie = faktorOhneSchubbewehrung;
            BuegelRichtung = 1;
            KeineSchubbemessung = true;
            return;
        }
    }
    if (Bewehrung->Gruppen.empty() || Bewehrung->Gruppen.front().Flaeche() < EC2Tol::null)
        return;
    Querkraftbewehrung(alpha * Betonwinkel::radProGrad, theta * Betonwinkel::radProGrad);
    FaktorDruckstrebe = std::fabs(VRdmax / V);
    // A direction without links governs with its 0: the other one must not replace it.
    bool gewaehlt = false;
    if (!Null(V1Strich)) {
        BuegelRichtung = 0;
        FaktorBuegel = std::fabs(VRds1 / V1Strich);
        gewaehlt = true;
    }
    // The smaller factor governs: 1.4 in the first direction and 1.1 in the second give
    // BuegelRichtung 1 and 1.1.
    if (!Null(V2Strich)) {
        const double f2 = std::fabs(VRds2 / V2Strich);
        if (!gewaehlt || FaktorBuegel > f2) {
            BuegelRichtung = 1;
            FaktorBuegel = f2;
        }
    }
    FaktorBuegelKopie = FaktorBuegel;
}
