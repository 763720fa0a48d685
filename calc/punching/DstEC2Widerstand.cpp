// The EN punching resistances: slab reinforcement over the column, v_Rd,c, u_out, v_Rd,max, v_Rd,cs.
#include "calc/concrete/Betonformeln.h"
#include "calc/punching/DstEC2.h"
#include "calc/punching/DstToleranz.h"

#include <algorithm>
#include <cmath>

using B1992::Rundschnitt;

namespace {

// The part of the band [von, bis] that the bars laid over [a, b] cover; none when they miss it.
double Ueberdeckung(double von, double bis, const double verlegung[2])
{
    return std::max(0.0, std::min(bis, verlegung[1]) - std::max(von, verlegung[0]));
}

// The reinforcement ratio of the upper bars of one direction in the band of 3 d beside the
// column (only on the inner side where a free edge lies beyond the other face).
double Bewehrungsgrad(double seite, double d, bool rand, const SlabReinforcementRecord& r, double summe)
{
    const double von = rand ? -seite / 2 : -seite / 2 - 3 * d;
    const double bis = seite / 2 + 3 * d;
    const double breite = rand ? 3 * d + seite : 6 * d + seite;
    const double A = Ueberdeckung(von, bis, r.VerlegungVorh) / 100 * summe;
    return EC2_vEd(A, d, breite).InkNcm2();
}

}  // namespace

void SlabReinforcementRecord::Require(int p, double l, double VEd, const Rundschnitt& P, double fyd, double rho,
                                      double bx, double by, double gammaC)
{
    const bool y = RichtungY;
    const double f = EC2_DstFaktorA(p, y, l);
    const bool randQuer = p == 3 || (p == 1 && !y) || (p == 2 && y);
    VerlegungErf[0] = randQuer ? cSeitlich - (y ? bx : by) / 2 + ds / 2 : -(f + rho) / 2;
    VerlegungErf[1] = (rho + f) / 2;
    const double lbd = EC2_Verankerungslaenge(ds, Spannung::kNcm2(fyd), P.h, P.d(), 0, 1, Spannung::kNcm2(fctk005),
                                              gammaC, cSeitlich, Abstand, Spannung::kNcm2(0), false);
    const double halb = (y ? by : bx) / 2;
    LaengeErf[1] = P.Abstand + halb + lbd;
    LaengeErf[0] = -P.Abstand - halb - lbd;
    const bool randLaengs = p == 3 || (p == 1 && y) || (p == 2 && !y);
    if (randLaengs)
        LaengeErf[0] = std::max(LaengeErf[0], cSeitlich - (halb + (y ? P.ey : P.ex)));
    beff = rho + f;
    eta = EC2_DstFaktorB(p, Oben, y);
    asMin = EC2_AsAusMoment(VEd, P.d(), fyd, eta);
}

void DstEC2::SlabReinforcement()
{
    const Rundschnitt& P = Perimeter("1");
    const auto [rhoA, rhoB] = EC2_WirksameStuetzenseiten(P.TypeName() == "Rund", bx, by, P.d());
    if (Randbuegel.ex != -1)
        Randbuegel.UXErf = EC2_GroesserGleich(Randbuegel.d, Randbuegel.ex);
    if (Randbuegel.ey != -1)
        Randbuegel.UYErf = EC2_GroesserGleich(Randbuegel.d, Randbuegel.ey);
    ObenX.Require(Randfall, ly, VEd, P, fyd, rhoB, bx, by, gamma_c);
    ObenY.Require(Randfall, lx, VEd, P, fyd, rhoA, bx, by, gamma_c);
    UntenX.Require(Randfall, ly, VEd, P, fyd, rhoB, bx, by, gamma_c);
    UntenY.Require(Randfall, lx, VEd, P, fyd, rhoA, bx, by, gamma_c);
}

void DstEC2::PunchingResistance()
{
    const Rundschnitt& P = Perimeter("1");
    PunchingResistanceRecord& w = Widerstand;
    const double d = P.d();
    const Spannung fckS = Spannung::kNcm2(fck);
    w.fcd = EC2_MalGeteilt(1, fck, gamma_c);
    const double rhoX = Bewehrungsgrad(by, P.dx, P.ey != -1, ObenX, Bewehrungssummen[24]);
    const double rhoY = Bewehrungsgrad(bx, P.dy, P.ex != -1, ObenY, Bewehrungssummen[25]);
    w.k1 = 0.1;
    w.CRdc = EC2_CRdc(gamma_c);
    w.k = EC2_k(d);
    w.vmin = EC2_vmin(d, fckS).InkNcm2();
    w.rhoL = EC2_rhoL(rhoX, rhoY, Spannung::kNcm2(w.fcd), Spannung::kNcm2(fyd));
    w.vRdc = EC2_vRdc(fckS, d, w.rhoL, gamma_c, Spannung::kNcm2(w.sigma_cp), w.k1).InkNcm2();
    w.Rundschnitt = "1";
}

void DstEC2::OuterPerimeter()
{
    SlabReinforcement();
    PunchingResistance();
    MaxResistance();
    Rundschnitt& out = Perimeter("out");
    out.FindDistance(EC2_MalGeteilt2(VEd, beta, Widerstand.vRdc, out.d()));
    if (out.Abstand > 0)
        Widerstand.aOut = out.Abstand;
    const double akd = out.Abstand - EC2_kOut() * out.d();
    if (akd > 0) {
        Rundschnitt& kd = Perimeter("out_kd");
        kd.Abstand = akd;
        kd.BuildPerimeter();
    }
}

// EN 1992-1-1:2004+AC:2010 6.4.5(3): v_Rd,max = 0.4 nu f_cd with nu of (6.6N), the recommended
// value; where the national annex sets another, it replaces this one.
void DstEC2::MaxResistance()
{
    MaxWiderstand.fcd = EC2_MalGeteilt(1, fck, gamma_c);
    MaxWiderstand.nu = EC2_nu(Spannung::kNcm2(fck));
    MaxWiderstand.vRdmax = EC2_vRdmax(MaxWiderstand.nu, Spannung::kNcm2(MaxWiderstand.fcd)).InkNcm2();
}

void DstEC2::Resistances()
{
    Perimeter("1").LinkResistance(Widerstand.vRdc, fyd);
    Buegelausbildung.Limits();
}

void Rundschnitt::LinkResistance(double vRdc, double fyd)
{
    const PerimeterData& b = WirksameBuegel;
    vRdcs = EC2_vRdcs(Spannung::kNcm2(vRdc), d(), b.sr, b.Asw, EC2_fywdef(d(), Spannung::kNcm2(fyd)), Laenge(), b.alpha,
                      EC2_kmaxDst())
                .InkNcm2();
    UnterKappe = std::abs(EC2_kmaxDst() * vRdc - vRdcs) >= DstTol::null;
}
