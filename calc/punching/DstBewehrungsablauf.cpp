// The order of the national punching reinforcement design over one record.
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/punching/DstDaten.h"

#include <numbers>
#include <utility>

using Ausnutzungsquote::Quote;

double DstDaten::Umfang(double x, Ttext& typ)
{
    return Art == "Punktfundament" || Art == "Streifenfundament" ? UmfangFundament(x, typ) : UmfangPlatte(x, typ);
}

namespace {

void Verhaeltnisse(DstDaten& r)
{
    r.aus_vRdcs = Quote(r.vEd, r.vRdcs);
    r.aus_vRdcs2 = Quote(r.vEd, r.vRdcs2);
    r.rez_vRdcs = Quote(1, r.aus_vRdcs);
    r.rez_vRdcs2 = Quote(1, r.aus_vRdcs2);
    r.aus_Asw = Quote(r.AswErfGes, r.Asw);
    r.rez_Asw = Quote(1, r.aus_Asw);
}

void Bemessen(DstDaten& r)
{
    r.BerechneVRdcs();
    r.PruefeReihe1();
    r.BerechneAswReihe();
    Verhaeltnisse(r);
}

}  // namespace

void DstDaten::Durchstanzbewehrung()
{
    if (BewehrungsTyp == "Standard Rundstahl") {
        BildeReihen();
        WaehleDurchmesser();
        Bemessen(*this);
        BildeBuegelreihen();
    } else if (aus_vRdc > 1 || Art == "Streifenfundament") {
        // A product: its provided area is that of the rows laid, once a first design asked for more.
        const bool vorher = aus_vRdcs > 1.001;
        BildeReihen();
        if (vorher) {
            Asw = 0;
            for (const BewReihe& reihe : Reihen)
                Asw += std::numbers::pi * (reihe.ds / 2) * (reihe.ds / 2) * reihe.Anzahl;
        }
        Bemessen(*this);
    }
    PasseAnzahlAn(Abstand_t);
    BegrenzeDurchmesser();
    Verlege();
}

void DstDaten::ReihenOhneSpannung()
{
    BildeReihen();
    BildeBuegelreihen();
    PasseAnzahlAn(Abstand_t);
    BegrenzeDurchmesser();
    Verlege();
}

void DstDaten::Verlege()
{
    const bool fundament = Art == "Punktfundament" || Art == "Streifenfundament";
    const auto linien = [this, fundament](double a, double b) {
        Staebe.clear();
        if (fundament)
            LinienFundament(a, b);
        else
            LinienPlatte(a, b);
    };
    if (Verlegewinkel == 90)
        linien(c1, c2);
    else if (Verlegewinkel == 0) {
        linien(c2, c1);
        for (DstStab& s : Staebe) {
            std::swap(s.x1, s.y1);
            std::swap(s.x2, s.y2);
        }
    }
}
