// The radial rows of national punching reinforcement, their required areas and the resistance
// v_Rd,cs with them.
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/punching/DstArten.h"
#include "calc/punching/DstBewehrungsformeln.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstToleranz.h"
#include "geometry/Angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Ausnutzungsquote::Quote;
using std::numbers::pi;

namespace dstbew {

double Gerundet(double x, double schritt)
{
    return std::floor(x / schritt + 0.5) * schritt;
}

double SinAlpha(const DstDaten& r)
{
    return std::sin(r.alpha * angles::radiansPerDegree);
}

void Mindestbuegel(DstDaten& r, double st)
{
    r.AswMinFaktor = Quote(0.08 * std::sqrt(r.fck), r.fyk);
    const double neigung = 1.5 * SinAlpha(r) + std::cos(r.alpha * angles::radiansPerDegree);
    r.AswMinBuegel = Quote(10 * r.Abstand_sr * 10 * st * r.AswMinFaktor, neigung) / 100;
    r.dsmin = Gerundet(std::sqrt(4 * r.AswMinBuegel / pi), 0.01);
}

void Anforderung(DstDaten& r, double n)
{
    r.AswMin = 10 * r.u1 * r.AswMinFaktor * 10 * r.dRes / 100;
    r.Aswerf_Reihe = Quote((r.vEd - 0.75 * r.vRdc) * 10 * r.Abstand_sr * 10 * r.u1 * 10 * r.dRes,
                           SinAlpha(r) * 1.5 * 10 * r.dRes * r.fywdef) /
        100;
    r.AswErfGes = std::max(n * r.Aswerf_Reihe, r.AswMin);
}

double AnforderungNahe(const DstDaten& r)
{
    const double A = r.Aswerf_Reihe;
    if (r.Art == "Streifenfundament")
        return A;
    if (r.Art == "Punktfundament" || r.Art == "Fundamentplatte") {
        if (r.Innerhalb15d == "Ja")
            return std::max(1.6 * r.AswErfReiheHaupt, 1.6 * A);
        if (r.Innerhalb15d == "Nein")
            return A;
    }
    return 1.6 * A;
}

}  // namespace dstbew

void DstDaten::BildeReihen()
{
    const double d = def;
    const bool einzel = dstart::Einzelfundament(*this);
    const bool imKopf = Saeulenkopf == "Ja" && SetSaeulenkopf != "Ja";
    const bool verdichtet = aus_vRdcs > 1.001;
    Reihen.clear();
    bool stop = false;
    for (int i = 0; !stop; ++i) {
        BewReihe r;
        r.RundschnittTyp = "Voll";
        const double abstand = i == 0 ? Abstand_sr0
            : d > 0                   ? (i * Abstand_sr / d + Abstand_sr0 / d) * d
                                      : i * Abstand_sr + Abstand_sr0;
        r.u = Umfang(abstand, r.RundschnittTyp);
        double ohne = 0;
        ZieheOeffnungAb(abstand, ohne, r.u);
        r.Abstand_sr = abstand;
        r.Aswerf = Aswerf_Reihe;
        r.ds = ds;
        stop = einzel && dstart::Stueckweise(r.RundschnittTyp) ? abstand > r_out - 1.5 * d : r.u > uout;
        // Beyond the first two rows: the row past uoutBew is the last; inside a head only rows
        // within the head count.
        const bool behalten = i < 2 || !imKopf || abstand <= lH;
        if (i >= 2 && behalten && r.u > uoutBew)
            stop = true;
        // Rows that no longer move outwards, or run past any slab, end the search.
        if (Abstand_sr <= 0 || !(abstand <= DstTol::maxAbstand))
            stop = true;
        if (behalten)
            Reihen.push_back(r);
    }
    for (BewReihe& r : Reihen) {
        double s = r.Abstand_sr > 2 * d ? 2 * d : 1.5 * d;
        if (s > Abstand_t && verdichtet)
            s = Abstand_t;
        const double N = std::ceil(Quote(r.u, s));
        const bool offen = Winkel != 0 || Stuetzentyp != "Innenstütze";
        if (offen) {
            r.Anzahl = Quote(r.u, N - 1) > s ? N + 1 : N;
            r.Abstand_st = Quote(r.u, r.Anzahl - 1);
        } else {
            r.Anzahl = Quote(r.u, N) > s ? N + 1 : N;
            r.Abstand_st = Quote(r.u, r.Anzahl);
        }
        if (r.Abstand_st > s) {
            r.Anzahl += 1;
            r.Abstand_st = Quote(r.u, r.Anzahl);
        }
        r.min_Anzahl = r.Anzahl;
        r.max_Abstand_st = r.Abstand_st;
    }
    nur1Reihe = Reihen.size() == 1 ? "Ja" : "Nein";
}

void DstDaten::WaehleDurchmesser()
{
    dstbew::Mindestbuegel(*this, Abstand_t);
    dsmin0 = dsmin;
    dstbew::Anforderung(*this, static_cast<double>(Reihen.size()));
}

void DstDaten::BerechneVRdcs()
{
    const bool standard = BewehrungsTyp == "Standard Rundstahl";
    const std::size_t n = Reihen.size();
    // Closed links span two rows: an odd count leaves half a link beyond the last row.
    const double n2 = static_cast<double>(n % 2 == 1 && standard ? n + 1 : n);
    const double F = nur1Reihe == "Ja" && !standard ? 1.005 : Quote(1.5 * 10 * dRes, 10 * Abstand_sr);
    const double flaeche = 10 * u1 * 10 * dRes;
    const double stahl = dstbew::SinAlpha(*this) * F * 100 * fywdef;
    vRdcs = 0.75 * vRdc + Quote(stahl * Quote(Asw, n2), flaeche);
    VRdcs = flaeche * vRdcs / 1000;
    PruefeReihe1();
    vRdcs2 = 0.75 * vRdc + Quote(stahl * AswVorhReihe1, flaeche);
    VRdcs2 = flaeche * vRdcs2 / 1000;
}

void DstDaten::PruefeReihe1()
{
    AswErfReihe1 = dstbew::AnforderungNahe(*this);
    AswVorhReihe1 = 0;
    if (!Reihen.empty()) {
        const BewReihe& r0 = Reihen.front();
        AswVorhReihe1 = pi * (r0.ds / 2) * (r0.ds / 2) * (std::ceil(Quote(r0.u, Abstand_t)) + 1);
    }
    if (AswVorhReihe1 != 0)
        aus_Reihe1 = AswErfReihe1 / AswVorhReihe1;
}

void DstDaten::BerechneAswReihe()
{
    dstbew::Anforderung(*this, static_cast<double>(Reihen.size()));
    double summe = 0;
    for (BewReihe& r : Reihen) {
        const bool nahe = 1.5 * def - r.Abstand_sr >= -0.01;
        r.Aswerf = nahe ? dstbew::AnforderungNahe(*this) : Aswerf_Reihe;
        summe += r.Aswerf;
    }
    AswErfGes = std::max(summe, AswMin);
}
