// Creep coefficient, design eccentricities and slenderness of a compression member.
#include "calc/common/Bitgleich.h"
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>

namespace {

// 35 N/mm², where the creep formulas change, in kN/cm².
constexpr double fcm35 = 3.5;
// Slenderness up to which creep may be left out of the second order.
constexpr double lambdaOhneKriechen = 75;
// The smallest total eccentricity of a slender member, cm.
constexpr double eMin = 2.0;

constexpr auto Null = EC2Tol::istNull;

}  // namespace

double BemQuerschnitt::Kriechzahl() const
{
    if (Beton->Teile.empty())
        return 0;
    const EC2Material& m = Beton->Teile.front().Material;
    const double fcm = m.fcm, h0mm = WirksameDicke();
    if (!(fcm > 0) || Null(h0mm))
        return 0;
    const double a1 = std::pow(fcm35 / fcm, 0.7), a2 = std::pow(fcm35 / fcm, 0.2), a3 = std::pow(fcm35 / fcm, 0.5);
    const double c3 = fcm <= fcm35 ? 1.0 : a3;
    const double RH = Luftfeuchte;
    const double betaH = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18)) * h0mm + 250.0 * c3, 1500.0 * c3);
    const double dauer = t - t0;
    const double betaC = dauer > 0 ? std::pow(dauer / (betaH + dauer), 0.3) : 0.0;
    const double betaT0 = 1.0 / (0.1 + std::pow(t0, 0.2));
    const double betaFcm = 16.8 / std::sqrt(10.0 * fcm);
    const double feuchte = (1.0 - RH / 100.0) / (0.1 * std::cbrt(h0mm));
    const double phiRH = fcm <= fcm35 ? 1.0 + feuchte : (1.0 + feuchte * a1) * a2;
    // Lightweight concrete creeps less: eta_E = (rho / 2200)² scales the normal-weight value.
    return phiRH * betaFcm * betaT0 * betaC * m.eta_E;
}

B2dPoint BemQuerschnitt::Ausmitten()
{
    if (Gedaechtnis)
        Beton = Gedaechtnis->Umrissen(Beton);
    else
        Beton.Aendern().Umriss();
    const Umrissgrenzen& g = Beton->Grenzen;
    const double h = g.yMax - g.yMin, b = g.xMax - g.xMin, A = Beton->Flaeche();
    const double be = Null(h) ? b : std::min(b, A / h), he = Null(b) ? h : std::min(h, A / b);
    if (Hauptteil < 0 || Hauptteil >= static_cast<int>(Beton->Teile.size()))
        return {be / 2, he / 2};
    const BetonTeil& haupt = Beton->Teile[static_cast<std::size_t>(Hauptteil)];
    const B2dPoint c = haupt.Umriss.Centroid();
    const BewGruppe* gruppe = Bewehrung->Gruppen.empty() ? nullptr : &Bewehrung->Gruppen.front();
    const double As = gruppe ? gruppe->Flaeche() : 0;
    const bool bewehrt = As > EC2Tol::null;
    B2dPoint dPunkt {be / 2, he / 2};
    if (bewehrt) {
        const B2dPoint I = gruppe->Traegheit(c.x, c.y);
        dPunkt = {be / 2 + std::sqrt(I.y / As), he / 2 + std::sqrt(I.x / As)};
    }
    // Directions: 0 bending by My (across x), 1 bending by Mx (across y).
    const double aHaupt = haupt.Umriss.Area();
    const auto [Ix, Iy] = haupt.Umriss.SecondMoments();
    const double l0[2] = {l02, l01}, ausdehnung[2] = {b, h}, M[2] = {My, Mx}, rm[2] = {rmy, rmx};
    const double i[2] = {std::sqrt(Iy / aHaupt), std::sqrt(Ix / aHaupt)};
    std::array<double, 2> schlankheit {};
    for (int r = 0; r < 2; ++r)
        schlankheit[r] = Null(i[r]) ? 0 : l0[r] / i[r];
    // A member without buckling lengths and N, as a beam, leaves the values unmade: they read as zeros.
    if (Ausmitte || !Bitgleich(schlankheit, std::array<double, 2> {}))
        Ausmitte->Schlankheit = schlankheit;
    if (Null(N))
        return dPunkt;

    Ausmittenwerte& a = *Ausmitte;
    a.e2 = {};
    if (N < 0) {
        const double phi = Kriechzahl();
        phiKriechen = phi;
        const double Af = 1.0 / (1.0 + 0.2 * phi);
        const double fcd = haupt.Bemessungsfestigkeit();
        const double fyd = bewehrt ? gruppe->Material.Druckbemessungswert() : 0;
        const double omega = bewehrt && !Null(A * fcd) ? std::fabs(As * fyd / (A * fcd)) : 0;
        const double B = std::sqrt(1.0 + 2.0 * omega);
        const double n = std::fabs(N / (fcd * A));
        const double Nud = A * fcd + (bewehrt ? As * fyd : 0), Nbal = 0.4 * A * fcd;
        const double Kr = Null(Nud - Nbal) ? 1.0 : std::min(1.0, (Nud - std::fabs(N)) / (Nud - Nbal));
        const double epsYd = gruppe ? gruppe->Material.Linie().EpsFliessZug : haupt.Material.Linie().EpsFliessZug;
        const double hebel[2] = {std::fabs(Zug.x - Druck.x), std::fabs(Zug.y - Druck.y)};
        const double ersatz[2] = {dPunkt.x, dPunkt.y}, grenze[2] = {be, he};
        for (int r = 0; r < 2; ++r) {
            a.Grenzschlankheit[r] = 20.0 * Af * B * (1.7 - rm[r]) / std::sqrt(n);
            const double e0 = std::fabs(M[r] * 100.0 / N);
            const bool ohneKriechen = phi <= 2 && a.Schlankheit[r] <= lambdaOhneKriechen && e0 >= ausdehnung[r];
            const double phiEf = ohneKriechen ? 0.0 : 0.7 * phi;
            const double Kphi =
                std::max(1.0, 1.0 + (0.35 + haupt.Material.fk / 20.0 - a.Schlankheit[r] / 150.0) * phiEf);
            const double z = hebel[r] < grenze[r] ? ersatz[r] : hebel[r];
            const double kruemmung = Null(z) ? 0 : Kr * Kphi * epsYd / (0.45 * z);
            a.e2[r] = a.Grenzschlankheit[r] > a.Schlankheit[r] ? 0 : l0[r] * l0[r] * kruemmung / 10.0;
        }
    }
    const double alphaH = std::clamp(lImperfektion > 0 ? 2.0 / std::sqrt(lImperfektion / 100.0) : 1.0, 2.0 / 3.0, 1.0);
    for (int r = 0; r < 2; ++r) {
        a.ei[r] = l0[r] * alphaH / 200.0 / 2.0;
        a.e1[r] = std::fabs(M[r] * 100.0 / N);
        a.eGesamt[r] = a.ei[r] + a.e1[r] + a.e2[r];
        if (Null(l0[r]))
            a.eGesamt[r] = 0;
        else
            a.eGesamt[r] = std::max({a.eGesamt[r], ausdehnung[r] / 30.0, eMin});
    }
    return dPunkt;
}
