// The national punching check of one record at one control perimeter. Stresses are worked in
// N/mm² (lengths x 10, forces x 1000) and converted to kN/cm² at the end.
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

bool Fundament(const Ttext& art)
{
    return art == "Punktfundament" || art == "Streifenfundament" || art == "Fundamentplatte";
}

bool Einzelfundament(const Ttext& art)
{
    return art == "Punktfundament" || art == "Streifenfundament";
}

bool Flaechenlast(const Ttext& art)
{
    return art == "Fundamentplatte" || art == "Punktfundament";
}

bool Leichtbeton(const DstDaten& r)
{
    return r.Betonklasse.Length() > 0 && r.Betonklasse[0] == 'L';
}

// The working state of one check: everything that changes when the flexural reinforcement grows.
struct Widerstaende {
    DstDaten& r;

    void Bewehrungsgrad()
    {
        const bool platte = r.Art == "Platte";
        r.rho_x = (platte ? r.asxo : r.asxu) * 100 / (10 * r.dRes * 1000);
        r.rho_y = (platte ? r.asyo : r.asyu) * 100 / (10 * r.dRes * 1000);
        r.rho_l = std::min(r.Art == "Streifenfundament" ? r.rho_x : std::sqrt(r.rho_x * r.rho_y), 0.02);
        r.rho_lmax = std::min(r.fyd != 0 ? 0.4 * r.fcd / r.fyd : 0.02, 0.02);
        r.rho_l = std::min(r.rho_l, r.rho_lmax);
    }

    void Beiwerte()
    {
        r.CRdc = (Leichtbeton(r) ? 0.15 : 0.18) / r.gamma_c;
        r.fywdef = std::min(250 + 0.25 * 10 * r.dRes, r.fywd);
    }

    void Vmin()
    {
        const double x = r.vmin * r.FaktorC;
        r.vmin_a = Flaechenlast(r.Art) ? x * 2 * r.dRes / r.a : x + r.k1 * r.sigma_cp;
    }

    void VRdc()
    {
        double v = 0;
        if (Flaechenlast(r.Art)) {
            if (Leichtbeton(r))
                r.rho_l = std::max(r.rho_l, 0.005);
            v = std::cbrt(100 * r.rho_l * r.fck) * r.CRdc * r.k * r.FaktorC * 2 * r.dRes / r.a;
        } else
            v = std::cbrt(100 * r.rho_l * r.fck) * r.CRdc * r.k * r.FaktorC + r.k1 * r.sigma_cp;
        r.vRdc = std::max(v, r.vmin_a);
        const double L = r.Art == "Streifenfundament" ? 1000 : 10 * r.u1;
        r.VRdc = r.vRdc * 10 * r.dRes * L / 1000;
    }

    void Lasten()
    {
        const double V = Fundament(r.Art) ? r.VEd0 : r.VEd;
        r.vEd0 = V * r.beta * 1000 / (10 * r.u0 * 10 * r.def);
        r.betaVEd = r.VEd * r.beta;
        r.vEd = r.betaVEd * 1000 / (10 * r.u1 * 10 * r.dRes);
        r.nu = (1 - r.fck / 250) * (Leichtbeton(r) ? 0.5 : 0.6);
    }

    void VRdmax()
    {
        r.VRdmax0 = r.nu * 0.4 * r.fcd * 10 * r.u0 * 10 * r.def / 1000;
        r.vRdmax0 = 0.4 * r.nu * r.fcd;
        if (r.Lage == "äußeren" || r.dRes >= 70)
            r.kmax = 1.65;
        else if (r.dRes <= 20)
            r.kmax = 1.4;
        else
            r.kmax = 1.4 + (r.dRes - 20) / 50 * 0.25;
        r.VRdmax1 = r.vRdc * r.kmax * 10 * r.u1 * 10 * r.dRes / 1000;
        r.vRdmax1 = r.kmax * r.vRdc;
        r.aus_vRdmax0 = r.vEd0 / r.vRdmax0;
        r.aus_vRdmax1 = r.vEd / r.vRdmax1;
        const bool eins = r.aus_vRdmax0 < r.aus_vRdmax1;
        r.VRdmax = eins ? r.VRdmax1 : r.VRdmax0;
        r.vRdmax = eins ? r.vRdmax1 : r.vRdmax0;
        Massgebend();
    }

    void Massgebend()
    {
        const bool eins = r.aus_vRdmax1 > r.aus_vRdmax0;
        r.vEdmax = eins ? r.vEd : r.vEd0;
        r.aus_vRdmax = eins ? r.aus_vRdmax1 : r.aus_vRdmax0;
        r.rez_vRdmax = 1 / r.aus_vRdmax;
    }

    void Biegeverhaeltnisse()
    {
        const std::pair<double*, std::pair<double, double>> v[] = {{&r.aus_asxu, {r.asxu_min, r.asxu}},
                                                                   {&r.aus_asxo, {r.asxo_min, r.asxo}},
                                                                   {&r.aus_asyu, {r.asyu_min, r.asyu}},
                                                                   {&r.aus_asyo, {r.asyo_min, r.asyo}}};
        for (const auto& [ziel, w] : v)
            if (w.second != 0)
                *ziel = w.first / w.second;
    }

    // The flexural reinforcement grows in steps of 0.01 cm²/m until the maximum resistance suffices.
    void ErhoeheBiegebewehrung()
    {
        Massgebend();
        const bool platte = r.Art == "Platte";
        double* flaechen[2] = {platte ? &r.asxo : &r.asxu, platte ? &r.asyo : &r.asyu};
        if (r.Art != "Platte" && !Flaechenlast(r.Art))
            return;
        while (r.aus_vRdmax >= 1.01) {
            bool mehr = false;
            for (double* f : flaechen)
                if (*f != 0) {
                    *f += 0.01;
                    mehr = true;
                }
            // Without provided bars nothing grows: the loop would never end.
            if (!mehr)
                return;
            Bewehrungsgrad();
            Beiwerte();
            Vmin();
            VRdc();
            Lasten();
            VRdmax();
            Biegeverhaeltnisse();
            if (!(r.rho_l != r.rho_lmax && r.aus_vRdmax > 1))
                return;
        }
    }
};

}  // namespace

void DstDaten::TeileLast()
{
    const double L = uNicht;
    if (Stuetzenform == "Rund" || Art == "Streifenfundament")
        uRed = 0;
    const double U = uRed;
    const double q = U + L != 0 ? VEd / ((U + L) / 100) : 0;
    VQuer = L / 100 * q;
    if (L != 0)
        vQuer = VQuer / (L / 100);
    const double VEdAlt = VEd;
    VEd = U / 100 * q;
    AswQuer = VEdAlt != 0 ? VQuer * Asw / (VQuer + U / 100 * q) : 0;
    if (Art != "Streifenfundament")
        Asw -= AswQuer;
}

void DstDaten::BerechneMindestmomente()
{
    const Ttext& t = Stuetzentyp;
    const bool platte = Art == "Platte";
    const bool innen = t == "Innenstütze";
    const bool randX = t == "Randstütze in X" || t == "Randstütze_y_c3" || t == "Randstütze_y_c5";
    const bool randY = t == "Randstütze in Y" || t == "Randstütze_z_c4" || t == "Randstütze_z_c6";
    struct Eta {
        double xo, xu, yo, yu;
    };
    Eta e {0.5, 0.5, 0.5, 0.5};
    if (innen)
        e = platte ? Eta {0.125, 0, 0.125, 0} : Eta {0, 0.125, 0, 0.125};
    else if (randX)
        e = platte ? Eta {0.25, 0, 0.125, 0.125} : Eta {0, 0.25, 0.125, 0.125};
    else if (randY)
        e = platte ? Eta {0.125, 0.125, 0.25, 0} : Eta {0.125, 0.125, 0, 0.25};
    const bool einzel = Einzelfundament(Art);
    if (einzel)
        e.xo = e.yo = 0;
    eta_xo = e.xo;
    eta_xu = e.xu;
    eta_yo = e.yo;
    eta_yu = e.yu;
    const double teiler = 0.9 * def / 100 * fyd / 10;
    auto flaeche = [&](double eta) { return teiler != 0 ? eta * VEd0 / teiler : 0; };
    asxo_min = flaeche(eta_xo);
    asxu_min = flaeche(eta_xu);
    asyo_min = flaeche(eta_yo);
    asyu_min = flaeche(eta_yu);

    Mindestmomente = "Aus";
    const double x = platte ? asxo : asxu, y = platte ? asyo : asyu;
    bool ohne = false;
    if (innen)
        ohne = x == 0;
    else if (randX)
        ohne = x == 0 && asyu == 0 && asyo == 0;
    else if (randY)
        ohne = y == 0 && asxu == 0 && asxo == 0;
    else
        ohne = asxo == 0 && asxu == 0 && asyo == 0 && asyu == 0;
    const std::pair<double*, double*> paare[] = {{&asxo, &asxo_min},
                                                 {&asxu, &asxu_min},
                                                 {&asyo, &asyo_min},
                                                 {&asyu, &asyu_min}};
    if (einzel) {
        for (const auto& [vorh, min] : paare)
            if (*vorh == 0)
                *min = 0;
    } else if (ohne) {
        Mindestmomente = "Ein";
        for (const auto& [vorh, min] : paare)
            if (*vorh == 0)
                *vorh = *min;
    }
    Widerstaende {*this}.Biegeverhaeltnisse();
}

void DstDaten::Nachweis(Ttext kopfAussen, int fall, double aVorgabe, double uoutVorgabe, double routVorgabe,
                        double uoutBewVorgabe, double betaVorgabe, Ttext stuetzentypBasis)
{
    if (kopfAussen == "Ja")
        VergroessereStuetze();
    a = aVorgabe;
    dRes = def;
    BestimmeLastart();
    if (Fundament(Art)) {
        if (a == 0)
            BestimmeRundschnittabstand(kopfAussen, fall);
        else
            aFaktor = a / def;
        if (Einzelfundament(Art))
            BestimmeRandfall(a, stuetzentypBasis, "Aus");
        if (Flaechenlast(Art))
            BerechneBodenreaktion();
        VEd0 = VEd;
        VEdred = VEd - DeltaVEd;
        if (VEdred < 0)
            VEdred = 0.001;
        VEd = VEdred;
    }
    if (Lastart == "keinekonzLast") {
        a = 2 * def;
        aFaktorEin = 2.0;
        Ttext typ;
        if (Art == "Platte" || Art == "Fundamentplatte")
            uRed = UmfangPlatte(a, typ);
        else if (Einzelfundament(Art)) {
            if (2 * def > std::max({c3, c4, c5, c6})) {
                const double m = std::min({c3, c4, c5, c6}) - Betondeckung;
                aFaktorEin = m > 0 ? m / def : (std::max({c3, c4, c5, c6}) - Betondeckung) / def;
                if (aFaktorEin < 2.0)
                    a = aFaktorEin * def;
            }
            BestimmeRandfall(a, stuetzentypBasis, "Ein");
            uRed = UmfangFundament(a, typ);
        }
        double ohne = 0;
        ZieheOeffnungAb(a, ohne, uRed);
        TeileLast();
        a = 0;
    }
    if (a == 0 && aVorgabe == 0)
        BestimmeRundschnittabstand(kopfAussen, fall);
    else {
        if (a == 0)
            a = aVorgabe;
        aFaktor = a / def;
    }
    if (Einzelfundament(Art))
        BestimmeRandfall(a, stuetzentypBasis, "Aus");
    u1 = Einzelfundament(Art) ? UmfangFundament(a, RundschnittTypU1) : UmfangPlatte(a, RundschnittTypU1);
    BerechneU0();
    ZieheOeffnungAb(a, u0, u1);
    // The check divides by depths, perimeters and strengths: without them it has no answer.
    if (!(def > 0) || !(u0 > 0) || !(u1 > 0))
        throw std::invalid_argument("Durchstanzen: Stütze, Nutzhöhe oder Rundschnitt fehlen");
    if (!(fck > 0) || !(fyd > 0) || !(gamma_c > 0) || !(fywd > 0))
        throw std::invalid_argument("Durchstanzen: Beton oder Betonstahl fehlen");
    if (Art == "Punktfundament") {
        if (aFaktor < 1 && betaVorgabe != 0)
            beta = betaVorgabe;
        else
            BerechneBeta();
    }
    k = std::min(1 + std::sqrt(200 / (10 * dRes)), 2.0);
    vmin = (Leichtbeton(*this) ? 0.028 : 0.035) * std::pow(k, 1.5) * std::sqrt(fck);
    sigma_cx = LX != 0 ? NEdx * 1000 / (LX * 100) : sigma_cx;
    sigma_cy = LY != 0 ? NEdy * 1000 / (LY * 100) : sigma_cy;
    sigma_cp = 0.5 * (sigma_cx + sigma_cy);
    k1 = 0.1;
    Widerstaende w {*this};
    w.Bewehrungsgrad();
    w.Beiwerte();
    BerechneMindestmomente();
    w.Vmin();
    w.VRdc();
    w.Lasten();
    w.VRdmax();
    aus_vRdc = vEd / vRdc;
    if (aus_vRdc != 0)
        rez_vRdc = 1 / aus_vRdc;
    if (Mindestmomente == "Ein" && aus_vRdc > 1)
        w.ErhoeheBiegebewehrung();
    BerechneUout();
    BerechneUoutBew();
    if (Fundament(Art) && aFaktorMax * def > a) {
        if (uoutVorgabe != 0)
            uout0 = uout = uoutVorgabe;
        if (routVorgabe != 0)
            r_out = routVorgabe;
        if (uoutBewVorgabe != 0)
            uoutBew = uoutBewVorgabe;
    }
    const bool quer = Lastart == "keinekonzLast";
    const bool bewehrung = aus_vRdc > 1.0 || AswErfReiheHaupt != 0;
    if (bewehrung && Asw == 0) {
        aus_vRdcs = aus_Asw = ausnutzung::nichtNachweisbar;
        if (quer)
            r_outQuer = std::max(0.0, r_out);
    } else {
        if (bewehrung)
            Durchstanzbewehrung();
        if (Stuetzenform == "Rund" && vEd == 0)
            ReihenOhneSpannung();
        if (quer)
            r_outQuer = std::max(0.0, r_out);
        for (BewReihe& reihe : Buegelreihen) {
            reihe.BerAbstand_sr = Abstand_sr;
            reihe.BerAbstand_t = Abstand_t;
        }
        for (const BewReihe& reihe : Buegelreihen)
            AnzahlBuegel += static_cast<int>(reihe.Anzahl);
        for (const DstStab& s : Staebe)
            AnzahlStaebe += s.Anzahl;
        // Strip foundations are verified by the line-shear check.
        if (Art == "Streifenfundament")
            aus_vRdc = aus_vRdmax = aus_vRdcs = aus_vRdcs2 = aus_Reihe1 = 0;
    }
    for (double* v : {&vRdmax, &vRdc, &vRdcs, &vRdcs2, &vEdmax, &vEd0, &vEd, &vmin})
        *v /= 10;
}
