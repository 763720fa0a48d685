#pragma once
// The concrete formula library: single clauses of EN 1992-1-1 with the Austrian annex, free functions
// without state that the section design, punching, anchorage and reinforcement code call.
//
// Unit contract, one for every function: lengths in cm, areas in cm², forces in kN, angles in
// degrees. Stresses and strengths are never bare numbers: they are `Spannung` values, made by
// `Spannung::kNcm2` or `Spannung::MPa`, so a value in N/mm² cannot be passed where kN/cm² is
// meant; a caller holding N/mm² converts at its boundary with `Spannung::MPa`. The argument
// order of each function is the one listed beside it and does not change.

#include "calc/reinforcement/BewBiegelaenge.h"

#include <utility>

// A stress or strength. Stored in kN/cm²; the clauses written in N/mm² read it with MPa().
class Spannung {
public:
    constexpr Spannung() = default;
    static constexpr Spannung kNcm2(double wert) { return Spannung(wert); }
    static constexpr Spannung MPa(double wert) { return Spannung(wert / 10.0); }
    constexpr double InkNcm2() const { return wert_; }
    constexpr double InMPa() const { return wert_ * 10.0; }

private:
    explicit constexpr Spannung(double wert) : wert_(wert) { }
    double wert_ = 0;
};

// Bond, anchorage and laps.
// (member depth h, distance a of the bar from the bottom, bar angle alpha): 1.0 good bond, else 0.7.
double EC2_eta1(double h, double a, double alpha);
double EC2_eta2(double ds);
Spannung EC2_fctd(double alphaCt, Spannung fctk005, double gammaC);
Spannung EC2_fbd(double h, double a, double alpha, double ds, double alphaCt, Spannung fctk005, double gammaC);
double EC2_lbrqd(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt, Spannung fctk005,
                 double gammaC);
double EC2_alpha1(bool gebogen, bool druck, double cd, double ds);
double EC2_alpha2(bool gebogen, bool druck, double cd, double ds);
// Transverse pressure p.
double EC2_alpha5(Spannung p);
// The mean transverse pressure of a support force V (kN) on its bearing area b_A x b_w (cm); none
// without area.
Spannung EC2_Querdruck(double V, double bA, double bw);
// Percentage rho_1 of the lapped bars.
double EC2_alpha6(double rho1);
// (cover c, clear spacing s, ds)
double EC2_cd(double c, double s, double ds);
double EC2_lbd(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt, Spannung fctk005,
               double gammaC, double c, double s, Spannung p);
double EC2_lbmin(bool druck, double ds, double lbrqd, bool kurzesMinimum);
double EC2_Verankerungslaenge(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt,
                              Spannung fctk005, double gammaC, double c, double s, Spannung p, bool kurzesMinimum);
double EC2_l0min(double lbrqd, double ds, double alpha6);
double EC2_Uebergreifungslaenge(double ds, Spannung sigmaSd, double h, double a, double alpha, double alphaCt,
                                Spannung fctk005, double gammaC, double c, double s, double rho1);

// Minimum and maximum reinforcement, spacings.
Spannung EC2_fctm(Spannung fck);
double EC2_AsMinBiegung(Spannung fck, Spannung fyk, double bt, double d);
double EC2_AsMinStuetze(double NEd, Spannung fyd, double Ac);
double EC2_AsMinWand(double Ac);
double EC2_AsMinPromille(double Ac);
// k_c k f_ct,eff A_ct / sigma_s
double EC2_AsMinRiss(double kc, double k, Spannung fctEff, double Act, Spannung sigmaS);
double EC2_kcSteg(Spannung sigmaC, double h, Spannung fctEff);
double EC2_kcGurt(double Fcr, double Act, Spannung fctEff);
// Minimum link area in cm² per m.
double EC2_AswMinSchub(Spannung fck, Spannung fyk, double gammaS, double bw, double alpha);
double EC2_sMaxSchub(double d, double alpha);
double EC2_sMaxSchub12(double s, double ds);
double EC2_MinStababstand(double k1, double dg, double ds, double k2);
double EC2_Versatzmass(double z, double alpha, double theta);
double EC2_Faktor20(double x);
// (M, f, b, d): a / (0.9 b c) d 100, the area of a moment over the lever arm.
double EC2_AsAusMoment(double a, double b, double c, double d);

// Shear and punching.
double EC2_CRdc(double gammaC);
double EC2_k(double d);
Spannung EC2_vmin(double d, Spannung fck);
double EC2_rhoL(double rhoX, double rhoY, Spannung fcd, Spannung fyd);
Spannung EC2_vRdc(Spannung fck, double d, double rhoL, double gammaC, Spannung sigmaCp, double k1);
Spannung EC2_vRdcs(Spannung vRdc, double d, double sr, double Asw, Spannung fywdEf, double u1, double alpha,
                   double kmax);
// 0.4 nu f_cd
Spannung EC2_vRdmax(double nu, Spannung fcd);
double EC2_nu(Spannung fck);
double EC2_nuStrich(Spannung fck);
// Shear stress of a force on a perimeter u of depth d.
Spannung EC2_vEd(double VEd, double u, double d);
Spannung EC2_fywdef(double d, Spannung fywd);
// Minimum area of one punching link leg, cm².
double EC2_AswMin(Spannung fck, Spannung fyk, double sr, double st, double alpha);
double EC2_srMax(double d);
double EC2_stMax(double d);
double EC2_kOut();
double EC2_kmaxDst();
double EC2_6d(double d);
double EC2_DstErsteReihe(double d, bool flag);
double EC2_DstMindestdicke();
double EC2_DstMaxDurchmesser(double d);
int EC2_DstRandfall(bool flag1, bool flag2);
double EC2_DstFaktorA(int lage, bool flag, double x);
double EC2_DstFaktorB(int lage, bool a, bool b);
// Reductions of the column sides b and c, in that order.
std::pair<double, double> EC2_WirksameStuetzenseiten(bool kreis, double b, double c, double d);
bool EC2_GroesserGleich(double a, double b);

// Effective widths, corbels and arithmetic.
void EC2_MitwirkendeBreite(double l0, double& b1, double& b2);
void EC2_MitwirkendeBreiteL0(double l01, double l02, double& b1, double& b2);
void EC2_HorizontalkraftMin(double& H, double F);
double EC2_KonsoleHebel(double a, double b, double c);
double EC2_KonsoleZugkraft(double a, double b, double c, double d);
double EC2_StrebenKraft(double F, double theta);
double EC2_KonsoleSchlaufe(double a, double b, double c, double d);
double EC2_Faktor04(double x);
double EC2_HalbGeteilt(double a, double b);
double EC2_Viertel(double x);
double EC2_z09(double d);
double EC2_Konst125();
double EC2_Konst09();
double ConstHalf();
double EC2_MalGeteilt(double a, double b, double c);
double EC2_MalGeteilt2(double a, double b, double c, double d);
double EC2_Geteilt(double a, double b);
double EC2_Prozent(double a, double b);
