// Crack width, effective tension area within the bar band, the tension bars of a service state
// and the deformation ratio between the uncracked and the cracked curvature.
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Bereiche.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A crack width that a zero modulus or tensile strength leaves without value.
using ausnutzung::nichtBerechenbar;
// The band of the bars reaches this many largest diameters beyond the outer bars.
constexpr double bandDurchmesser = 3;

constexpr auto Null = EC2Tol::istNull;

}  // namespace

double BemQuerschnitt::Rissbreite(double AcEff, double As, double phiEq, double sigmaS) const
{
    if (Beton->Teile.empty() || Bewehrung->Gruppen.empty())
        return 0;
    const double Es = Bewehrung->Gruppen.front().Material.Em;
    const EC2Material& beton = Beton->Teile.front().Material;
    const double fct = beton.fctm, Ecm = beton.Em;
    const double kt = Langzeit == 1 ? 0.4 : 0.6;
    if (Zwang) {
        if (Null(Es) || Null(fct))
            return nichtBerechenbar;
        return std::fabs(0.6 * sigmaS / Es * sigmaS * phiEq / (3.6 * fct));
    }
    if (Null(As) || Null(AcEff))
        return 0;
    if (Null(Es) || Null(Ecm))
        return nichtBerechenbar;
    const double rho = As / AcEff;
    // Crack spacing of the Austrian annex (ÖNORM B 1992-1-1, 7.3.4(3)) in place of EN 1992-1-1 (7.11),
    // without cover and k_1 k_2: sigma_s phi / (3.6 f_ct,eff), at most phi / (3.6 rho_p,eff).
    double srMax = phiEq / (3.6 * rho);
    if (!Null(fct))
        srMax = std::min(srMax, sigmaS * phiEq / (3.6 * fct));
    const double dehnung = std::max(0.6 * sigmaS / Es, (sigmaS - kt * fct / rho * (1 + Es / Ecm * rho)) / Es);
    return std::fabs(dehnung * srMax);
}

double BemQuerschnitt::WirksameZugflaeche(const B2dRegion& bereich) const
{
    BetonTeile beton = *Beton;
    BewGruppen staebe = *Bewehrung;
    beton.Umriss();
    staebe.Umriss();
    const Umrissgrenzen& s = staebe.Grenzen;
    if (staebe.Stabanzahl() == 0 || s.xMax - s.xMin < EC2Tol::stabbandBreite)
        return bereich.Area();
    double D = 0;
    for (const BewGruppe& g : Bewehrung->Gruppen)
        for (const Einzelstab& stab : g.Staebe)
            D = std::max(D, stab.ds);
    const double rand = bandDurchmesser * D;
    const B2dRegion band =
        Rechteckbereich(s.xMin - rand, beton.Grenzen.yMin - 1, s.xMax + rand, beton.Grenzen.yMax + 1);
    return Schnittbereich(bereich, band).Area();
}

void BemQuerschnitt::Zugbewehrung(double& As, double& phiEq, double& sigmaS) const
{
    double A = 0, d = 0, d2 = 0, kraft = 0;
    for (const BewGruppe& g : Arbeit->BewehrungArbeit.Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.y > 0) {
                A += s.As;
                d += s.ds;
                d2 += s.ds * s.ds;
                kraft += s.Spannung * s.As;
            }
    As = A;
    phiEq = Null(d) ? 0 : d2 / d;
    sigmaS = Null(A) ? 0 : kraft / A;
}

double BemQuerschnitt::Rissanteil(double sigmaSr, double sigmaS) const
{
    const double r = sigmaSr / sigmaS, beta = Langzeit == 1 ? 0.5 : 1.0;
    const double zeta = 1 - beta * (r < 1 ? r * r : r);
    if (zeta < 0 || B2dLength(Rissmoment) > B2dLength({100 * Mx, 100 * My}))
        return 0;
    return zeta;
}

double BemQuerschnitt::Verteilungsbeiwert(double sigmaSr, double sigmaS, double kappa0, double kappaI, double kappaII)
{
    if (Null(sigmaS))
        return 1;
    const double zeta = Rissanteil(sigmaSr, sigmaS);
    const double kappa = (1 - zeta) * kappaI + zeta * kappaII;
    if (Null(kappa) || Null(kappa0)) {
        DurchbiegungBerechnen = false;
        return 0;
    }
    return std::fabs(kappa / kappa0);
}

double BemQuerschnitt::Resultierende() const
{
    double a = DurchbiegungA;
    if (a < 0 && std::strcmp(EinAus, "Aus") == 0)
        a = 0;
    const double r = std::hypot(a, DurchbiegungB);
    return a < 0 ? -r : r;
}
