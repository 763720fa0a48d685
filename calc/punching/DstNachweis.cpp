// The national punching check of one record at one control perimeter.
#include "calc/ec2/EC2Ausnutzung.h"
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstWiderstand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using EC2Ausnutzung::Quote;

namespace {

// The load of a large or elongated column is shared between the perimeter uRed and the
// non-effective sides, which the line-shear check takes.
void TeileLast(DstDaten& r)
{
    if (dstart::Rund(r) || r.Art == "Streifenfundament")
        r.uRed = 0;
    const double L = r.uNicht, U = r.uRed;
    const double gesamt = r.VEd;
    const double q = Quote(r.VEd, (U + L) / 100);
    r.VQuer = L / 100 * q;
    if (L != 0)
        r.vQuer = r.VQuer / (L / 100);
    r.VEd = U / 100 * q;
    r.AswQuer = Quote(r.VQuer * r.Asw, gesamt);
    if (r.Art != "Streifenfundament")
        r.Asw -= r.AswQuer;
}

void Lastaufteilung(DstDaten& r, const Ttext& stuetzentypBasis)
{
    r.a = 2 * r.def;
    r.aFaktorEin = 2.0;
    Ttext typ;
    if (dstart::Plattenumfang(r))
        r.uRed = r.UmfangPlatte(r.a, typ);
    else if (dstart::Einzelfundament(r)) {
        const double d2 = 2 * r.def;
        if (d2 > r.c3 && d2 > r.c4 && d2 > r.c5 && d2 > r.c6) {
            const double m = std::min({r.c3, r.c4, r.c5, r.c6}) - r.Betondeckung;
            r.aFaktorEin = m > 0 ? m / r.def : (std::max({r.c3, r.c4, r.c5, r.c6}) - r.Betondeckung) / r.def;
            if (r.aFaktorEin < 2.0)
                r.a = r.aFaktorEin * r.def;
        }
        r.BestimmeRandfall(r.a, stuetzentypBasis, "Ein");
        r.uRed = r.UmfangFundament(r.a, typ);
    }
    double ohne = 0;
    r.ZieheOeffnungAb(r.a, ohne, r.uRed);
    TeileLast(r);
    r.a = 0;
}

// Rows, link rows and diameters of the punching reinforcement.
void Bewehrung(DstDaten& r)
{
    const bool standard = r.BewehrungsTyp == "Standard Rundstahl";
    const auto verhaeltnisse = [&r] {
        r.aus_vRdcs = Quote(r.vEd, r.vRdcs);
        r.aus_vRdcs2 = Quote(r.vEd, r.vRdcs2);
        r.rez_vRdcs = Quote(1, r.aus_vRdcs);
        r.rez_vRdcs2 = Quote(1, r.aus_vRdcs2);
        r.aus_Asw = Quote(r.AswErfGes, r.Asw);
        r.rez_Asw = Quote(1, r.aus_Asw);
    };
    const auto bemessen = [&r, &verhaeltnisse] {
        r.BerechneVRdcs();
        r.PruefeReihe1();
        r.BerechneAswReihe();
        verhaeltnisse();
    };
    if (standard) {
        r.BildeReihen();
        r.WaehleDurchmesser();
        bemessen();
        r.BildeBuegelreihen();
    } else if (r.aus_vRdc > 1 || r.Art == "Streifenfundament") {
        const bool vorher = r.aus_vRdcs > 1.001;
        r.BildeReihen();
        if (vorher) {
            r.Asw = 0;
            for (const BewReihe& reihe : r.Reihen)
                r.Asw += std::numbers::pi * (reihe.ds / 2) * (reihe.ds / 2) * reihe.Anzahl;
        }
        bemessen();
    }
    r.PasseAnzahlAn(r.Abstand_t);
    r.BegrenzeDurchmesser();
}

// The rows of a round column without stress at u1 are laid all the same.
void ReihenOhneSpannung(DstDaten& r)
{
    r.BildeReihen();
    if (r.BewehrungsTyp == "Standard Rundstahl")
        r.BildeBuegelreihen();
    r.PasseAnzahlAn(r.Abstand_t);
    r.BegrenzeDurchmesser();
}

void InKnProCm2(DstDaten& r)
{
    for (double* v : {&r.vRdmax, &r.vRdc, &r.vRdcs, &r.vRdcs2, &r.vEdmax, &r.vEd0, &r.vEd, &r.vmin})
        *v /= 10;
}

}  // namespace

void DstDaten::Nachweis(Ttext kopfAussen, int fall, double aVorgabe, double uoutVorgabe, double routVorgabe,
                        double uoutBewVorgabe, double betaVorgabe, Ttext stuetzentypBasis)
{
    if (kopfAussen == "Ja")
        VergroessereStuetze();
    a = aVorgabe;
    dRes = def;
    BestimmeLastart();
    const bool fundament = dstart::Fundament(*this);
    const bool einzel = dstart::Einzelfundament(*this);
    if (fundament) {
        if (a == 0)
            BestimmeRundschnittabstand(kopfAussen, fall);
        else
            aFaktor = a / def;
        if (einzel)
            BestimmeRandfall(a, stuetzentypBasis, "Aus");
        if (dstart::Bodenpressung(*this))
            BerechneBodenreaktion();
        VEd0 = VEd;
        VEdred = VEd - DeltaVEd;
        if (VEdred < 0)
            VEdred = 0.001;
        VEd = VEdred;
    }
    if (!dstart::Konzentriert(*this))
        Lastaufteilung(*this, stuetzentypBasis);
    if (a == 0 && aVorgabe == 0)
        BestimmeRundschnittabstand(kopfAussen, fall);
    else {
        if (a == 0)
            a = aVorgabe;
        aFaktor = a / def;
    }
    if (einzel)
        BestimmeRandfall(a, stuetzentypBasis, "Aus");
    u1 = Umfang(a, RundschnittTypU1);
    BerechneU0();
    ZieheOeffnungAb(a, u0, u1);
    if (Art == "Punktfundament") {
        if (aFaktor < 1 && betaVorgabe != 0)
            beta = betaVorgabe;
        else
            BerechneBeta();
    }
    k = std::min(1 + std::sqrt(Quote(200, 10 * dRes)), 2.0);
    vmin = (dstart::Leichtbeton(*this) ? 0.028 : 0.035) * std::pow(k, 1.5) * std::sqrt(fck);
    if (LX != 0)
        sigma_cx = NEdx * 1000 / (LX * 100);
    if (LY != 0)
        sigma_cy = NEdy * 1000 / (LY * 100);
    sigma_cp = 0.5 * (sigma_cx + sigma_cy);
    k1 = 0.1;
    dstwiderstand::Bewehrungsgrad(*this);
    dstwiderstand::Mindestmomente(*this);
    dstwiderstand::BetonWiderstand(*this);
    dstwiderstand::Spannungen(*this);
    dstwiderstand::MaximalerWiderstand(*this);
    aus_vRdc = Quote(vEd, vRdc);
    if (aus_vRdc != 0)
        rez_vRdc = 1 / aus_vRdc;
    if (Mindestmomente == "Ein")
        dstwiderstand::ErhoeheBiegebewehrung(*this);

    BerechneUout();
    BerechneUoutBew();
    if (fundament && aFaktorMax * def > a) {
        // An inner perimeter keeps the outer perimeter of its column.
        if (uoutVorgabe != 0)
            uout0 = uout = uoutVorgabe;
        if (routVorgabe != 0)
            r_out = routVorgabe;
        if (uoutBewVorgabe != 0)
            uoutBew = uoutBewVorgabe;
    }
    const bool konz = dstart::Konzentriert(*this);
    if (aus_vRdc > 1.0 || AswErfReiheHaupt != 0) {
        if (Asw == 0) {
            aus_vRdcs = aus_Asw = EC2Ausnutzung::nichtNachweisbar;
            if (!konz)
                r_outQuer = std::max(0.0, r_out);
            InKnProCm2(*this);
            return;
        }
        Bewehrung(*this);
    }
    if (dstart::Rund(*this) && vEd == 0)
        ReihenOhneSpannung(*this);
    if (!konz)
        r_outQuer = std::max(0.0, r_out);
    for (BewReihe& b : Buegelreihen) {
        b.BerAbstand_sr = Abstand_sr;
        b.BerAbstand_t = Abstand_t;
    }
    for (const BewReihe& b : Buegelreihen)
        AnzahlBuegel += static_cast<int>(b.Anzahl);
    for (const DstStab& s : Staebe)
        AnzahlStaebe += s.Anzahl;
    if (Art == "Streifenfundament")
        aus_vRdc = aus_vRdmax = aus_vRdcs = aus_vRdcs2 = aus_Reihe1 = 0;
    InKnProCm2(*this);
}
