// The EC2 check's entry into the older, national punching method: the calculation of the rows, the
// line-shear check of elongated columns and strip foundations, and the group's text.
#include "calc/common/OhneMinusNull.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/Durchstanzanteil.h"
#include "calc/ec2/EC2Tabellenform.h"

#include <algorithm>

namespace {

// The links of the line shear when the row gives none, cm; and the strip's link spacing and strut
// angle: the links of a metre at 45 degrees.
constexpr double standardDurchmesser = 0.8;
constexpr double streifenAbstand = 100.0;
constexpr double streifenStrebe = 45.0;

// Only the basic perimeter of a column is checked; a foundation's inner perimeters are not.
bool Basisrundschnitt(const DstDaten& z)
{
    return z.a == z.aFaktorMax * z.def;
}

bool Streifenfundament(const DstDaten& z)
{
    return z.Art == "Streifenfundament";
}

// The record that checks the slab outside a column head.
bool Plattenteil(const DstDaten& z)
{
    return z.SetSaeulenkopf != "Nein";
}

// The record that checks inside a long column head: the section deepens by the head.
bool ImKopf(const DstDaten& z)
{
    return !Plattenteil(z) && z.BerSaeulenkopf == "Ja";
}

bool Standardbuegel(const DstDaten& z)
{
    return z.BewehrungsTyp == "Standard Rundstahl";
}

double Buegeldurchmesser(const DstDaten& z)
{
    if (!Standardbuegel(z) || z.Buegelreihen.empty())
        return standardDurchmesser;
    const double ds = RundeAufStellen(z.Buegelreihen.front().ds, 1);
    return ds == 0 ? standardDurchmesser : ds;
}

// A slab takes the smaller depth, a foundation the larger; inside a head the head's depths count.
double Nutzhoehe(const DstDaten& z)
{
    if (Streifenfundament(z))
        return z.def;
    const double dx = ImKopf(z) ? z.dHx : z.dx, dy = ImKopf(z) ? z.dHy : z.dy;
    return z.Art == "Platte" ? std::min(dx, dy) : std::max(dx, dy);
}

// The flexural bars of the face in tension: the top over a slab column, the bottom of a foundation;
// the weaker direction.
double Zugbewehrung(const DstDaten& z)
{
    return z.Art == "Platte" ? std::min(z.asxo, z.asyo) : std::min(z.asxu, z.asyu);
}

const char* Vorsatz(const DstDaten& z)
{
    if (Plattenteil(z))
        return "Platte: ";
    const bool fundament = z.Art == "Punktfundament" || Streifenfundament(z);
    return ImKopf(z) && !fundament ? "Im Stützenkopf: " : "";
}

// The member record of the strip: its shear, the row's links per metre and the section height.
void StreifenVorbereiten(B1992::Adapter& a, const DstDaten& z)
{
    const bool streifen = Streifenfundament(z);
    a.V2Ed = streifen ? z.VSd : z.vQuer;
    a.V2EdRed = streifen ? z.VSds : z.vQuer;
    NeigungDaten& g = a.Reihen.Aendern().Gesamt;
    // The links of a strip foundation are its punching links: the strip itself has none.
    const bool ohneBuegel = streifen && !Plattenteil(z);
    g.AsY = g.AsZ = ohneBuegel ? 0 : z.AswQuer;
    g.Name = ohneBuegel ? "" : Plattenteil(z) ? "B1.15.1.2" : "B1.15.1.1";
    g.Abstand = streifenAbstand;
    g.Winkel = z.Neigung;
    g.Theta = streifenStrebe;
    a.Ort.Aendern().Schubschalter = false;
}

}  // namespace

void BerNachEC2::Durchstanzen_old()
{
    // A member's own entry reads neither the bars nor the forces of a place: the places' entries check.
    if (StabName.Length() != 0 && PosName.Length() == 0)
        return;
    std::vector<DstDaten>& zeilen = UebernehmeDstDaten();
    // The calculation starts from the first row; without rows there is nothing to check.
    if (zeilen.empty())
        return;
    DstDaten::Berechne(zeilen);
    for (DstDaten& z : zeilen) {
        DurchgefuehrteNachweise["Durchstanzen_old"] = true;
        if (!Basisrundschnitt(z))
            continue;
        if (z.Lastart != "keinekonzLast" && !Streifenfundament(z))
            z.AnzahlGewaehlt = z.Winkel != 0 ? z.AnzahlBuegel : z.AnzahlStaebe;
        else
            Linienschub(z);
    }
}

void BerNachEC2::Linienschub(DstDaten& z)
{
    StreifenVorbereiten(Stab, z);
    EC2Bemessung& b = Plattenteil(z) ? *Bemessung2 : Bemessung.Aendern();
    // The head deepens this row's section only; the member keeps its height for the next row.
    const double hoehe = Stab.QuerschnittHoehe;
    if (ImKopf(z))
        Stab.QuerschnittHoehe += z.hH;
    b.Vorbereiten(Stab);
    const DstStreifen s {Vorsatz(z), Stab.QuerschnittHoehe, Nutzhoehe(z), z.AswQuer, z.uNicht, Zugbewehrung(z)};
    Stab.QuerschnittHoehe = hoehe;
    if (b.DstStreifenRechnenAlt(s))
        z.Querkraftnachweis = true;
    if (!Standardbuegel(z))
        return;
    const DstBuegelzahl n = DstBuegelAnzahl(b.Querschnitt.aswErf, b.Querschnitt.sBuegel, Buegeldurchmesser(z),
                                            z.AnzahlBuegel, z.AnzahlStaebe, z.Stuetzenform == "Rechteck", z.Winkel);
    if (!n.Gesetzt)
        return;
    b.Querschnitt.AnzahlSchubbewehrung = n.Anzahl;
    z.AnzahlGewaehlt = static_cast<int>(n.Ergebnis);
}

Tabellentext BerNachEC2::DurchstanzenAltToXML()
{
    Tabellentext t = DstDaten::ErgXML(DstZeilen.Eigene(), ErgName);
    for (const DstDaten& z : DstZeilen) {
        if (z.Lastart != "keinekonzLast" || !Basisrundschnitt(z))
            continue;
        if (Plattenteil(z)) {
            t.Anhaengen(Bemessung2->QuerschnittToXML(ErgName));
            continue;
        }
        // The line shear carries the share uNicht / (uRed + uNicht) of the punching links: the item
        // needs its requirement over that share.
        const double f = z.uNicht + z.uRed != 0 ? z.uNicht / (z.uRed + z.uNicht) : 0;
        t.Anhaengen(Bemessung.Aendern().QuerschnittToXML(ErgName, {.Linkanteil = f}));
    }
    // PosAusgabe writes this group alone, so it drops the signs of its zeros itself.
    OhneMinusNull(t);
    return t;
}
