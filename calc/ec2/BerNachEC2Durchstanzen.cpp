// The EC2 check's punching after EN 1992: the load split between slab shear and punching, the
// punching steps and the result group "Durchstanzen".
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/Durchstanzanteil.h"
#include "calc/punching/DstToleranz.h"
#include "calc/punching/Durchstanzeingabe.h"
#include "calc/punching/FormatDouble.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The strut angle of the slab-shear part, degrees.
constexpr double schubStrebenwinkel = 45.0;

// The walk visits the member itself too, where it has neither the bars nor the load of a column
// position: punching is checked at the positions only.
bool AmStab(const BerNachEC2& n)
{
    return n.Pfad == "/mavrost/Stäbe/Stab";
}

// What the punching steps read of the member's record, as it stands.
Durchstanzeingabe Eingabe(const B1992::Adapter& a)
{
    // Querschnitt is a plain pointer into the member's record, so the input must not outlive that
    // section. Bars and numbers are read when the call runs. Durchstanzen therefore asks for a new
    // input at each step, and a later step sees what an earlier one changed in Stab.
    Durchstanzeingabe e {.Querschnitt = a.Querschnitt.get(),
                         .Bewehrung = {},
                         .fck = a.Beton->fk,
                         .gammaC = a.Beton->Gamma,
                         .fctk005 = a.Beton->fctk005,
                         .Vertikalkraft = a.Vertikalkraft,
                         .BetondeckungSeitlich = a.Ort->DstBetondeckungSeitlich,
                         .RundschnittErster = a.Ort->RundschnittErster,
                         .RundschnittAbstand = a.Ort->RundschnittAbstand,
                         .RundschnittBreite = a.Ort->RundschnittBreite,
                         .RundschnittWinkel = a.Ort->RundschnittWinkel};
    for (const BewGruppe& g : a.Bewehrung->Gruppen)
        e.Bewehrung.push_back({g.Staebe, g.Material.fk, g.Material.Gamma});
    return e;
}

}  // namespace

// The share v that Schubanteil returns decides which parts run: slab shear from DstTol::null
// upwards, punching below 1, so a v of 0.25 runs both. The slab-shear part has to come first
// because it lowers the vertical force that the punching part then reads.
void BerNachEC2::Durchstanzen()
{
    if (AmStab(*this))
        return;
    DstEC2& d = *DurchstanzEN;
    d.BuildPerimeters(Eingabe(Stab));
    d.CollectSlabReinforcement(Eingabe(Stab));
    const B1992::Rundschnitt& P = d.Perimeter("1");
    const bool rundReduziert = P.TypeName() == "Rund" && std::abs(P.PerimeterReduction()) >= DstTol::null;
    if (rundReduziert) {
        // These steps still work with the full vertical force, as the share is not known yet.
        d.SlabReinforcement();
        d.UpdateStresses(Eingabe(Stab));
        d.OuterPerimeter();
        d.LinkRows(Eingabe(Stab));
    }
    const double v = Schubanteil(P.TypeName(), P.PerimeterReduction(), P.Abstand, P.AreaInsidePerimeter());
    if (std::abs(v) >= DstTol::null) {
        // F keeps the full force while the record is rewritten. With F = 400 and v = 0.25 the
        // shear becomes 100 and the vertical force 300. Both must stand in Stab before Vorbereiten
        // receives it.
        const double F = Stab.Vertikalkraft;
        Stab.Reihen.Aendern().Gesamt.Theta = schubStrebenwinkel;
        Stab.Ort.Aendern().Schubschalter = false;
        Stab.V2Ed = Stab.V2EdRed = F * v;
        Stab.Vertikalkraft = F - F * v;
        Bemessung.Aendern().Vorbereiten(Stab);
        const double erster = Stab.Ort->RundschnittErster;
        B1992::Rundschnitt* reihe = d.Perimeter("0").Clone();
        // The map entry takes ownership of the clone, and reihe is just a handle for the steps
        // below. The key is the formatted distance, so a perimeter already stored under it is
        // replaced.
        d.Rundschnitte[FormatDouble(erster)].reset(reihe);
        reihe->Abstand = erster;
        reihe->BuildPerimeter();
        reihe->CollectLinks(d.bx, d.by, Eingabe(Stab));
        Bemessung.Aendern().Querschnitt.asw2 = reihe->GetPerimeterData(2).Asw;
        const double as = std::min(d.Summe(25), d.Summe(24));
        Bemessung.Aendern().DstStreifenRechnen(Stab.QuerschnittHoehe, d.Perimeter("0").d(), P.PerimeterReduction(), as);
    }
    if (v < 1) {
        d.Aktiv = true;
        // The input is built anew and carries the vertical force less the slab-shear share.
        d.UpdateStresses(Eingabe(Stab));
        d.OuterPerimeter();
        // Without links the steps end here: Aktiv is set, ENErgebnisse is not set by this run.
        // GueltigeErgebnisnamen tells the two cases apart by these flags.
        if (d.Widerstand.Buegel) {
            d.LinkRows(Eingabe(Stab));
            d.Resistances();
            d.ENErgebnisse = true;
        }
    }
    DurchgefuehrteNachweise["Durchstanzen"] = true;
}

Tabellentext BerNachEC2::DurchstanzenToXML()
{
    if (AmStab(*this))
        return {};
    DstSchubanteil dst {.Aufteilung = true};
    DstEC2& d = *DurchstanzEN;
    // Looked up with find, so a perimeter that was not built is not created and leaves its field
    // in dst at the default.
    const auto eins = d.Rundschnitte.find(Ttext("1"));
    const auto kd = d.Rundschnitte.find(Ttext("out_kd"));
    if (eins != d.Rundschnitte.end())
        dst.d = eins->second->d();
    if (kd != d.Rundschnitte.end())
        dst.uBew = kd->second->Abstand;
    Tabellentext t = Bemessung.Aendern().QuerschnittToXML(ErgName, dst);
    t.Anhaengen(d.ErgXML(ErgName));
    return t;
}

// Both point lists come from the first row, the opening's before the edge's. Vorbereiten has to
// run first; what it puts in ausserhalb and fall is not used here.
Tabellentext BerNachEC2::GrafikPlattendurchbruch()
{
    std::vector<DstDaten>& zeilen = UebernehmeDstDaten();
    DstDaten ausserhalb;
    int fall = 0;
    DstDaten::Vorbereiten(zeilen, ausserhalb, fall);
    DstDaten& d = zeilen.front();
    Tabellentext t = d.DurchbruchPunktliste();
    t.Anhaengen(d.RandPunktliste());
    return t;
}
