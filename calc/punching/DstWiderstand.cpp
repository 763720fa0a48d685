#include "calc/punching/DstWiderstand.h"

#include "calc/ec2/EC2Ausnutzung.h"
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"

#include <algorithm>
#include <cmath>

using EC2Ausnutzung::Quote;

namespace dstwiderstand {

void Bewehrungsgrad(DstDaten& r)
{
    const bool platte = r.Art == "Platte";
    const double ax = platte ? r.asxo : r.asxu;
    const double ay = platte ? r.asyo : r.asyu;
    r.rho_x = Quote(ax * 100, 10 * r.dRes * 1000);
    r.rho_y = Quote(ay * 100, 10 * r.dRes * 1000);
    r.rho_l = std::min(r.Art == "Streifenfundament" ? r.rho_x : std::sqrt(r.rho_x * r.rho_y), 0.02);
    r.rho_lmax = std::min(0.4 * Quote(r.fcd, r.fyd), 0.02);
    r.rho_l = std::min(r.rho_l, r.rho_lmax);
}

void BetonWiderstand(DstDaten& r)
{
    const bool leicht = dstart::Leichtbeton(r);
    const bool boden = dstart::Bodenpressung(r);
    r.CRdc = Quote(leicht ? 0.15 : 0.18, r.gamma_c);
    r.fywdef = std::min(250 + 0.25 * 10 * r.dRes, r.fywd);
    // Near a foundation's column the strut is steeper: 2 d / a raises both terms.
    const double steil = boden ? Quote(2 * r.dRes, r.a) : 1;
    const double vmin = r.vmin * r.FaktorC;
    r.vmin_a = boden ? vmin * steil : vmin + r.k1 * r.sigma_cp;
    if (boden && leicht)
        r.rho_l = std::max(r.rho_l, 0.005);
    const double beton = std::cbrt(100 * r.rho_l * r.fck) * r.CRdc * r.k * r.FaktorC;
    const double v = boden ? beton * steil : beton + r.k1 * r.sigma_cp;
    r.vRdc = std::max(v, r.vmin_a);
    const double L = r.Art == "Streifenfundament" ? 1000 : 10 * r.u1;
    r.VRdc = r.vRdc * 10 * r.dRes * L / 1000;
}

void Spannungen(DstDaten& r)
{
    const double V = dstart::Fundament(r) ? r.VEd0 : r.VEd;
    r.vEd0 = Quote(V * r.beta * 1000, 10 * r.u0 * 10 * r.def);
    r.betaVEd = r.VEd * r.beta;
    r.vEd = Quote(r.betaVEd * 1000, 10 * r.u1 * 10 * r.dRes);
}

void MaximalerWiderstand(DstDaten& r)
{
    r.nu = (1 - r.fck / 250) * (dstart::Leichtbeton(r) ? 0.5 : 0.6);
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
    r.aus_vRdmax0 = Quote(r.vEd0, r.vRdmax0);
    r.aus_vRdmax1 = Quote(r.vEd, r.vRdmax1);
    const bool amUmfang = r.aus_vRdmax0 < r.aus_vRdmax1;
    r.VRdmax = amUmfang ? r.VRdmax1 : r.VRdmax0;
    r.vRdmax = amUmfang ? r.vRdmax1 : r.vRdmax0;
    // Ties go to the loaded area.
    const bool u1massgebend = r.aus_vRdmax1 > r.aus_vRdmax0;
    r.vEdmax = u1massgebend ? r.vEd : r.vEd0;
    r.aus_vRdmax = u1massgebend ? r.aus_vRdmax1 : r.aus_vRdmax0;
    r.rez_vRdmax = Quote(1, r.aus_vRdmax);
}

namespace {

struct Eta {
    double xo, xu, yo, yu;
};

Eta Beiwerte(const DstDaten& r)
{
    const Ttext& t = r.Stuetzentyp;
    const bool platte = r.Art == "Platte";
    if (t == "Innenstütze")
        return platte ? Eta{0.125, 0, 0.125, 0} : Eta{0, 0.125, 0, 0.125};
    if (t == "Randstütze in X" || t == "Randstütze_y_c3" || t == "Randstütze_y_c5")
        return platte ? Eta{0.25, 0, 0.125, 0.125} : Eta{0, 0.25, 0.125, 0.125};
    if (t == "Randstütze in Y" || t == "Randstütze_z_c4" || t == "Randstütze_z_c6")
        return platte ? Eta{0.125, 0.125, 0.25, 0} : Eta{0.125, 0.125, 0, 0.25};
    return {0.5, 0.5, 0.5, 0.5};
}

}  // namespace

void Mindestmomente(DstDaten& r)
{
    Eta eta = Beiwerte(r);
    const bool einzel = dstart::Einzelfundament(r);
    if (einzel)
        eta.xo = eta.yo = 0;
    r.eta_xo = eta.xo;
    r.eta_xu = eta.xu;
    r.eta_yo = eta.yo;
    r.eta_yu = eta.yu;
    // m = eta V per metre, A = m / (z fyd) with z = 0.9 d.
    const double nenner = 0.9 * r.def / 100 * r.fyd / 10;
    r.asxo_min = Quote(eta.xo * r.VEd0, nenner);
    r.asxu_min = Quote(eta.xu * r.VEd0, nenner);
    r.asyo_min = Quote(eta.yo * r.VEd0, nenner);
    r.asyu_min = Quote(eta.yu * r.VEd0, nenner);

    const Ttext& t = r.Stuetzentyp;
    const bool platte = r.Art == "Platte";
    const double x = platte ? r.asxo : r.asxu;
    const double y = platte ? r.asyo : r.asyu;
    bool fehlt;
    if (t == "Innenstütze")
        fehlt = x == 0;
    else if (t == "Randstütze in X" || t == "Randstütze_y_c3" || t == "Randstütze_y_c5")
        fehlt = x == 0 && r.asyu == 0 && r.asyo == 0;
    else if (t == "Randstütze in Y" || t == "Randstütze_z_c4" || t == "Randstütze_z_c6")
        fehlt = y == 0 && r.asxu == 0 && r.asxo == 0;
    else
        fehlt = r.asxo == 0 && r.asxu == 0 && r.asyo == 0 && r.asyu == 0;
    r.Mindestmomente = fehlt && !einzel ? "Ein" : "Aus";
    const std::pair<double*, double*> paare[] = {
        {&r.asxo, &r.asxo_min}, {&r.asxu, &r.asxu_min}, {&r.asyo, &r.asyo_min}, {&r.asyu, &r.asyu_min}};
    for (const auto& [vorh, min] : paare) {
        if (*vorh != 0)
            continue;
        if (einzel)
            *min = 0;
        else if (r.Mindestmomente == "Ein")
            *vorh = *min;
    }
    Biegeverhaeltnisse(r);
}

void Biegeverhaeltnisse(DstDaten& r)
{
    if (r.asxu != 0)
        r.aus_asxu = r.asxu_min / r.asxu;
    if (r.asxo != 0)
        r.aus_asxo = r.asxo_min / r.asxo;
    if (r.asyu != 0)
        r.aus_asyu = r.asyu_min / r.asyu;
    if (r.asyo != 0)
        r.aus_asyo = r.asyo_min / r.asyo;
}

void ErhoeheBiegebewehrung(DstDaten& r)
{
    if (r.aus_vRdc <= 1)
        return;
    MaximalerWiderstand(r);
    const bool platte = r.Art == "Platte";
    double* x = platte ? &r.asxo : &r.asxu;
    double* y = platte ? &r.asyo : &r.asyu;
    while (r.aus_vRdmax >= 1.01) {
        const double vorher = r.rho_l;
        for (double* as : {x, y})
            if (*as != 0)
                *as += 0.01;
        Bewehrungsgrad(r);
        BetonWiderstand(r);
        Spannungen(r);
        MaximalerWiderstand(r);
        Biegeverhaeltnisse(r);
        // rho_l that no longer grows (one direction without bars) would loop for ever.
        if (r.rho_l == r.rho_lmax || r.aus_vRdmax <= 1 || r.rho_l <= vorher)
            break;
    }
}

}  // namespace dstwiderstand
