// The closed links over pairs of radial rows and the link counts the chosen diameter needs.
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/punching/DstBewehrungsformeln.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstToleranz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Ausnutzungsquote::Quote;
using std::numbers::pi;

void DstDaten::BildeBuegelreihen()
{
    if (BewehrungsTyp != "Standard Rundstahl")
        return;
    Buegelreihen.clear();
    const std::size_t n = Reihen.size();
    const double zweiSchenkel = 2 * pi * (ds / 2) * (ds / 2);
    for (std::size_t j = 1; j <= n; ++j) {
        if (j % 2 == 1 && j != n)
            continue;
        const BewReihe& r = Reihen[j - 1];
        double anzahl = std::max(std::ceil(Quote(r.Aswerf, zweiSchenkel)), std::ceil(Quote(r.u, Abstand_t)));
        if (std::fmod(anzahl, 2) == 1)
            anzahl += 1;
        double abstand = Quote(r.u, anzahl);
        if (abstand > r.Abstand_st) {
            abstand = r.Abstand_st;
            anzahl = r.Anzahl;
        }
        BewReihe b;
        b.u = r.u;
        b.Anzahl = anzahl;
        b.Abstand_st = abstand;
        b.Aswerf = zweiSchenkel * anzahl;
        b.ds = ds;
        b.RundschnittTyp = r.RundschnittTyp;
        b.Abstand_sr = j % 2 == 0 ? r.Abstand_sr - Abstand_sr / 2 : r.Abstand_sr + Abstand_sr / 2;
        if (j == n && BerSaeulenkopf == "Ja" && SetSaeulenkopf == "Nein") {
            // The last link stays inside the head.
            const double grenze = lH - Betondeckung - Abstand_sr / 2;
            if (b.Abstand_sr > grenze) {
                b.Abstand_sr = grenze;
                b.u = Umfang(grenze, b.RundschnittTyp);
                double ohne = 0;
                ZieheOeffnungAb(grenze, ohne, b.u);
            }
        }
        Buegelreihen.push_back(b);
    }
}

namespace {

// Raises the count of a row until the record's diameter covers its area.
void PasseReiheAn(DstDaten& r, BewReihe& reihe)
{
    while (r.ds < dstbew::Gerundet(std::sqrt(Quote(4 * reihe.Aswerf, pi * reihe.Anzahl)), 0.01) &&
           reihe.Anzahl < DstTol::maxAnzahl) {
        reihe.Anzahl += 1;
        reihe.Abstand_st = reihe.u / reihe.Anzahl;
    }
    reihe.ds = r.ds;
    reihe.dsmin = std::min(r.dsmin, r.ds);
}

}  // namespace

void DstDaten::PasseAnzahlAn(double st)
{
    dstbew::Mindestbuegel(*this, st);
    for (BewReihe& r : Reihen)
        PasseReiheAn(*this, r);
    for (BewReihe& r : Buegelreihen)
        PasseReiheAn(*this, r);
}

void DstDaten::BegrenzeDurchmesser()
{
    const double dmax = dstbew::Gerundet(maxDurchmesserSchub, 0.1);
    for (std::vector<BewReihe>* reihen : {&Reihen, &Buegelreihen})
        for (std::size_t i = 0; i < reihen->size(); ++i)
            while (dmax < (*reihen)[i].dsmin && (*reihen)[i].Anzahl < DstTol::maxAnzahl) {
                BewReihe& r = (*reihen)[i];
                r.Anzahl += 1;
                r.Abstand_st = r.u / r.Anzahl;
                PasseAnzahlAn(r.Abstand_st);
            }
}
