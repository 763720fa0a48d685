// The shear tables T2 to T4 (T42 to T44 for the slab part of the older punching method) and the
// torsion tables T5 to T12.
#include "calc/ec2/EC2Querschnittstabellen.h"

#include <algorithm>
#include <cmath>

namespace {

using Tab = EC2Bemessung::Tabelle;

// The slab outside a column head; a record inside the head keeps the names T2 to T4.
bool Plattenteil(const EC2Bemessung& b)
{
    // The comparison covers the whole prefix with its colon and trailing space, so any other
    // prefix is treated as the section as a whole.
    return b.Textvorsatz == "Platte: ";
}

// For the slab part the tables take the names and the detail levels of T42 to T44.
int Stufe(EC2Bemessung& b, Tab eigene, Tab platte)
{
    // The level is written into the record as well as returned, so later readers of
    // Schalter[eigene] see the slab's level too.
    if (Plattenteil(b))
        b.Schalter[eigene] = b.Schalter[platte];
    return b.Schalter[eigene];
}

// The table comes back open; the caller writes its content and then has to call Schliessen.
Ergebnistabelle Oeffnung(const Tabellenlauf& l, Tabellentext& t, const char* name, const char* plattenname, int stufe)
{
    return Ergebnistabelle(t, {.Name = Plattenteil(l.B) ? plattenname : name, .Stufe = stufe, .Typ = l.Typ});
}

// The EN punching's load split: only the tables of the section as a whole, never the slab part's.
const DstSchubanteil* Aufteilung(const Tabellenlauf& l)
{
    // A null result means that no split applies. Otherwise the pointer refers to a member of the
    // record and is valid as long as the record is.
    return l.B.Stanzanteil.Aufteilung && !Plattenteil(l.B) ? &l.B.Stanzanteil : nullptr;
}

void Aufteilungshinweis(Tabellentext& t)
{
    t.Markup("<Text>Die Aufteilung der Belastung in Schub- und Stanzanzeil erfolgt im Verhältnis der "
             "Lasteinflussflächen im kritischen Rundschnitt.</Text>");
}

// The link spacing of the punching request, a share of the depth.
constexpr double dstAbstandsanteil = 0.75;

// The text shows action over resistance, the reciprocal of the factors that Querkraft stores.
void Schubformel(const Tabellenlauf& l, Tabellentext& t, double ed, double rd)
{
    t.Markup("<Formel>%s%.2f / %.2f =</Formel>", static_cast<const char*>(l.B.Textvorsatz), ed, rd);
}

void Breitenzeilen(const BemQuerschnitt& q, Tabellentext& t)
{
    // The member numbers and the printed indices differ: bw1 appears as b_w,2 and bw2 as b_w,3.
    if (Vorhanden(q.bw1))
        t.Markup("b<T>w,2</T> = %.1f cm; ", q.bw1);
    if (Vorhanden(q.bw2))
        t.Markup("b<T>w,3</T> = %.1f cm; ", q.bw2);
}

void Winkelzeilen(const BemQuerschnitt& q, Tabellentext& t)
{
    t.Markup("<SZ>Theta</SZ> = %.1f °; <SZ>alpha</SZ> = %.1f °; ", q.theta, q.alpha);
}

// Shows the shear against the concrete resistance without links, growing with the level: above 0
// the utilisation, above 1 the formula, above 2 the input values and their legend.
void T2(Tabellenlauf& l, Tabellentext& t)
{
    const int stufe = Stufe(l.B, Tab::T2, Tab::T42);
    if (stufe <= 0)
        return;
    const BemQuerschnitt& q = l.B.Querschnitt;
    const double ved = std::hypot(q.V1Strich, q.V2Strich);  // the shear the concrete carries
    // A slab part without links asks for punching links where its concrete does not carry the shear.
    const DstSchubanteil* dst = Aufteilung(l);
    // T4 tests the opposite condition on asw2, so at most one of the two tables writes a punching
    // request for a given state.
    const bool stanzen = dst && stufe > 1 && !Vorhanden(q.asw2);
    Ergebnistabelle e = Oeffnung(l, t, "T2", "T42", stufe);
    // The utilisation counts here where the concrete alone is decisive: a factor of 1.25 shows as
    // 0.8. Once links are designed T2 reports 0 and leaves the verdict to T3 and T4.
    e.Ausnutzung(q.KeineSchubbemessung ? Kehrwert(q.FaktorVRdc) : 0.0);
    if (stufe > 1) {
        Schubformel(l, t, ved, q.VRdcErgebnis);
        t.Hilfeformel("Querkraft Formel (6.2)");
    }
    if (stufe > 2) {
        t.Markup("<Info>V<T>Ed,red</T> = %.2f %s; V<T>Rd,c</T> = %.2f %s; ", ved, l.E.N, q.VRdcErgebnis, l.E.N);
        l.Materialzeilen(t, "ywd");
        // The face opposite the moment's where that one holds no bars and does not crack.
        const bool gegenseite = q.SchubZuggurt.Gegenseite;
        // Area and depth have to come from the same face, because VRdc used them as a pair for the
        // second direction.
        const double Asl = gegenseite ? q.SchubZuggurt.Asl : l.B.AslV;
        const double d3 = gegenseite ? q.SchubZuggurt.d : q.dKomponenten[1];
        if (Vorhanden(Asl))
            t.Markup("A<T>s1</T> = %.2f %s; ", Asl, l.E.A2);
        Breitenzeilen(q, t);
        if (Vorhanden(q.dKomponenten[0]))
            t.Markup("d<T>2</T> = %.1f cm; ", std::fabs(q.dKomponenten[0]));
        if (Vorhanden(d3))
            t.Markup("d<T>3</T> = %.1f cm; ", std::fabs(d3));
        if (stanzen)
            Aufteilungshinweis(t);
        t.Markup("</Info>");
        // The legend appears once per run. T4 shares this flag, so a legend written here
        // suppresses the one there.
        if (!l.K.Querkraft) {
            t.Markup("<HilfeInfo>");
            t.Hilfezeile("V<T>Ed,red</T>", "Einwirkende reduzierte Querkraft");
            t.Hilfezeile("V<T>Rd,c</T>", "Aufnehmbare Querkraft ohne Querkraftbewehrung");
            t.Hilfezeile("A<T>sl</T>", "Fläche der Zugbewehrung");
            t.Hilfezeile("b<T>w</T>", "kleinste Querschnittsbreite");
            t.Hilfezeile("d", "statische Nutzhöhe");
            t.Markup("</HilfeInfo>");
            l.K.Querkraft = true;
        }
    }
    // Punching links are requested when the utilisation exceeds 1. The spacing is rounded down to
    // whole units: d = 25 gives 18.75 and thus 18. The division relies on SchubToXML calling T2
    // for a nonzero factor.
    if (stanzen && 1 / q.FaktorVRdc > 1)
        t.Markup("<AusBewehrungen><Add Typ='Dst' d='%.2f' uBew='%.2f' s='%.2f'></Add></AusBewehrungen>", dst->d,
                 dst->uBew, std::floor(dstAbstandsanteil * dst->d));
    e.Schliessen();
}

void Strebenhilfe(Tabellentext& t)
{
    t.Hilfezeile("<SZ>Theta</SZ>", "Winkel der Betondruckstrebe");
    t.Hilfezeile("<SZ>alpha</SZ>", "Winkel der Schubbewehrung");
}

// Lever arms can carry a sign from their direction, so their size is printed and a zero one is
// left out.
void Hebelzeilen(const BemQuerschnitt& q, Tabellentext& t)
{
    if (Vorhanden(q.zKomponenten.x))
        t.Markup("z<T>2</T> = %.1f cm; ", std::fabs(q.zKomponenten.x));
    if (Vorhanden(q.zKomponenten.y))
        t.Markup("z<T>3</T> = %.1f cm; ", std::fabs(q.zKomponenten.y));
}

// Shows the compression struts. Its utilisation is 0 where no links were designed, because
// Querkraft then leaves no strut resistance to compare with, only a fixed large factor.
void T3(Tabellenlauf& l, Tabellentext& t)
{
    const int stufe = Stufe(l.B, Tab::T3, Tab::T43);
    if (stufe <= 0)
        return;
    const BemQuerschnitt& q = l.B.Querschnitt;
    const double ved = std::hypot(q.V1, q.V2);  // the strut takes the unreduced shear
    Ergebnistabelle e = Oeffnung(l, t, "T3", "T43", stufe);
    e.Ausnutzung(q.KeineSchubbemessung ? 0.0 : Kehrwert(q.FaktorDruckstrebe));
    if (stufe > 1) {
        Schubformel(l, t, ved, q.VRdmax);
        // Any nonempty prefix, not just that of the slab part, also reports the name and number of
        // the links.
        if (l.B.Textvorsatz.Length())
            t.Markup("<AusBewehrungen><Bewehrung Name='%s'><Anzahl>%d</Anzahl></Bewehrung></AusBewehrungen>",
                     q.Buegelname, q.AnzahlSchubbewehrung);
        t.Hilfeformel("Querkraft Formel (6.9)");
    }
    if (stufe > 2) {
        t.Markup("<Info>V<T>Ed</T> = %.2f %s; ", ved, l.E.N);
        if (Vorhanden(q.VRdmax))
            t.Markup("V<T>Rd,max</T> = %.2f %s; ", q.VRdmax, l.E.N);
        l.Materialzeilen(t, "ywd");
        Winkelzeilen(q, t);
        Breitenzeilen(q, t);
        Hebelzeilen(q, t);
        t.Markup("</Info>");
        // T4 reads this flag as well and then leaves out the rows for the angles, the width and
        // the lever arm.
        if (!l.K.Strebe) {
            t.Markup("<HilfeInfo>");
            t.Hilfezeile("V<T>Ed</T>", "Einwirkende Querkraft");
            t.Hilfezeile("V<T>Rd,max</T>", "Aufnehmbare Querkraft der Druckstrebe");
            Strebenhilfe(t);
            t.Hilfezeile("b<T>w</T>", "kleinste Querschnittsbreite");
            t.Hilfezeile("z", "Hebelarm der inneren Kräfte");
            t.Markup("</HilfeInfo>");
            l.K.Strebe = true;
        }
    }
    e.Schliessen();
}

// Shows the links of the governing direction and turns their utilisation and the minimum area into
// a reinforcement request.
void T4(Tabellenlauf& l, Tabellentext& t)
{
    const int stufe = Stufe(l.B, Tab::T4, Tab::T44);
    if (stufe <= 0)
        return;
    const EC2Bemessung& b = l.B;
    const BemQuerschnitt& q = b.Querschnitt;
    // BuegelRichtung 0 stands for V1, whose resistance, link areas, width bw2 and lever arm
    // zKomponenten.x belong together. Mixing the directions would print a resistance next to
    // values it was not computed from.
    const bool richtung2 = q.BuegelRichtung == 0;
    const double ved = richtung2 ? q.V1Strich : q.V2Strich;  // the links carry the reduced one
    const double vrds = richtung2 ? q.VRds1 : q.VRds2;
    const double asv = richtung2 ? b.Asv2 : b.Asv3;
    const double asw = richtung2 ? b.Asw2 : b.Asw3;
    double aswMin = 0;
    // Slabs keep a minimum of 0. Otherwise a direction contributes its minimum when it has shear,
    // V2 with bV3 and V1 with bV2, and the larger one counts.
    if (!l.E.Platte) {
        const double m3 = Vorhanden(q.V2) ? AswMinimum(l.M, b.bV3, q.alpha) : 0;
        const double m2 = Vorhanden(q.V1) ? AswMinimum(l.M, b.bV2, q.alpha) : 0;
        aswMin = std::max(m3, m2);
    }
    // The requirement is the larger of the statics' links and the minimum, as areas: the ratio of the
    // minimum to the statics' links times the provided ones would ask for far more than either.
    double us = Vorhanden(b.LambdaSv) ? 1.0 / b.LambdaSv : 0;
    // Stays at -1 unless no ratio can be formed and the area itself has to be handed over.
    double aserf = -1;
    const double aswVorh = b.AswVorhanden();
    // With LambdaSv = 1.25, a minimum of 3 and 2.5 provided, the request is max(0.8, 1.2) = 1.2.
    if (aswMin > 0 && aswVorh > 0)
        us = std::max(us, aswMin / aswVorh);
    else if (aswMin > 0) {
        // Without any links provided the ratio would divide by zero, so the request carries the
        // marker and the larger of the minimum and the static area.
        us = Ausnutzungsquote::nichtBerechenbar;
        aserf = std::max(aswMin, asv);
    }
    // Under the load split the slab part's links are asked for through the punching factor.
    const DstSchubanteil* dst = Aufteilung(l);
    const bool stanzen = dst && stufe > 1 && Vorhanden(q.asw2);
    Ergebnistabelle e = Oeffnung(l, t, "T4", "T44", stufe);
    t.Markup("<AsMin>%.2f</AsMin><Linien>", aswMin);
    t.Anhaengen(l.B.SchubAserfXML());
    t.Markup("</Linien>");
    e.Ausnutzung(q.KeineSchubbemessung ? 0.0 : Kehrwert(q.FaktorBuegel));
    if (stufe > 1) {
        // Under the load split the ordinary link request is left out; the factor written at the
        // end of the table takes its place.
        if (!dst)
            Anforderung(t, b.SchubBewehrungXML(us, aserf));
        Schubformel(l, t, ved, vrds);
        t.Hilfeformel("Querkraft Formel (6.8)");
    }
    if (stufe > 2) {
        t.Markup("<Info>");
        l.Materialzeilen(t, "ywd");
        if (Vorhanden(ved))
            t.Markup("V<T>Ed,red</T> = %.2f %s; ", ved, l.E.N);
        if (Vorhanden(vrds))
            t.Markup("V<T>Rd,s</T> = %.2f %s; ", vrds, l.E.N);
        Winkelzeilen(q, t);
        const bool platte = b.Textvorsatz.Length() > 0;
        // The unit of the link areas depends on any prefix being set, a wider test than
        // Plattenteil.
        const Markupstueck& a3 = platte ? l.E.A1 : l.E.A3;
        const Markupstueck& a1 = l.E.A1;
        const Markupstueck& a4 = l.E.A4;
        if (Vorhanden(asv))
            t.Markup("A<T>sv</T> = %.2f %s; ", asv, a3);
        if (Vorhanden(aswMin))
            t.Markup("A<T>sv,min</T> = %.2f %s; ", aswMin, a3);
        if (Vorhanden(q.aswErf))
            t.Markup("A<T>sv,stat</T> = %.2f %s; ", q.aswErf, a3);
        if (Vorhanden(asw))
            t.Markup("A<T>sw</T> = %.2f %s; ", asw, a1);
        t.Markup("A<T>sl</T> = %.2f %s; ", b.Asl, a4);
        // Width and lever arm follow the governing direction, the same pairs that
        // Querkraftbewehrung multiplied.
        if (richtung2)
            t.Markup("b<T>w,3</T> = %.1f cm; z<T>2</T> = %.1f cm; ", q.bw2, std::fabs(q.zKomponenten.x));
        else
            t.Markup("b<T>w,2</T> = %.1f cm; z<T>3</T> = %.1f cm; ", q.bw1, std::fabs(q.zKomponenten.y));
        if (stanzen)
            Aufteilungshinweis(t);
        t.Markup("</Info>");
        if (!l.K.Querkraft) {
            t.Markup("<HilfeInfo>");
            t.Hilfezeile("V<T>Ed,red</T>", "Einwirkende reduzierte Querkraft");
            t.Hilfezeile("V<T>Rd,s</T>", "Aufnehmbare Querkraft mit Querkraftbewehrung");
            // T3 runs before T4 and may already have explained the angles, the width and the lever
            // arm, so those rows appear here just when it has not.
            if (!l.K.Strebe)
                Strebenhilfe(t);
            // The hypotenuse is nonzero as soon as one of the two directions has links, so a
            // single test covers both.
            if (Vorhanden(std::hypot(b.Asv2, b.Asv3)))
                t.Hilfezeile("A<T>sv</T>", "Fläche der Querkraftbewehrung / m");
            if (Vorhanden(std::hypot(b.Asw2, b.Asw3)))
                t.Hilfezeile("A<T>sw</T>", "Fläche der Querkraftbewehrung");
            t.Hilfezeile("A<T>sl</T>", "Fläche der Zugbewehrung");
            if (!l.K.Strebe) {
                t.Hilfezeile("b<T>w</T>", "kleinste Querschnittsbreite");
                t.Hilfezeile("z", "Hebelarm der inneren Kräfte");
                l.K.Strebe = true;
            }
            t.Markup("</HilfeInfo>");
            l.K.Querkraft = true;
        }
    }
    // The request carries the utilisation as a factor: FaktorBuegel = 0.8 gives 1.25. SchubToXML
    // has already excluded a factor of 0.
    if (stanzen && 1 / q.FaktorBuegel > 1)
        t.Markup("<AusBewehrungen><Bewehrung Typ='DstStanz' Wahl='ja'><Faktor>%.2f</Faktor></Bewehrung>"
                 "</AusBewehrungen>",
                 1 / q.FaktorBuegel);
    e.Schliessen();
}

}  // namespace

// A factor of 0 means that the check has no result and its table is skipped. The order T2, T3, T4
// matters, because the legend flags let the first table explain the symbols for the later ones.
void SchubToXML(Tabellenlauf& l, Tabellentext& t)
{
    const BemQuerschnitt& q = l.B.Querschnitt;
    if (Vorhanden(q.FaktorVRdc))
        T2(l, t);
    if (Vorhanden(q.FaktorDruckstrebe))
        T3(l, t);
    if (Vorhanden(q.FaktorBuegel))
        T4(l, t);
}

namespace {

// The formula reference is written once per run, by whichever torsion table reaches level 2 first.
void Torsionshilfeformel(Tabellenlauf& l, Tabellentext& t)
{
    if (l.K.TorsionFormel)
        return;
    t.Hilfeformel("Torsion u. Querkraft");
    l.K.TorsionFormel = true;
}

// Torsionswerte must be set, since it is dereferenced without a test. The steel areas are repeated
// in each table, while the geometry and the shear flow appear once per run.
void TorsionInfo(Tabellenlauf& l, Tabellentext& t)
{
    const EC2Bemessung& b = l.B;
    const BemQuerschnitt& q = b.Querschnitt;
    const Torsionsergebnis& tw = *q.Torsionswerte;
    l.Materialzeilen(t, "ywd");
    double summe = 0;
    for (double a : b.AsErf)
        summe += a;
    // The required bars are summed over the section and spread over the perimeter in metres: 12
    // cm² on uk = 150 cm give 8 cm²/m.
    t.Markup("A<T>sl</T> = %.2f %s; ", Quotient(summe, tw.uk / 100), l.E.A4);
    t.Markup("A<T>sl,stat</T> = %.2f %s; ", tw.AslErfTorsion, l.E.A4);
    t.Markup("A<T>sv</T> = %.2f %s; ", std::max(b.Asv2, b.Asv3), l.E.A3);
    t.Markup("A<T>sv,stat</T> = %.2f %s; ", tw.AswErfTorsion, l.E.A3);
    if (l.K.TorsionGeometrie)
        return;
    t.Markup("<SZ>Theta</SZ> = %.1f °; t<T>ef,i</T> = %.1f cm; A<T>k</T> = %.2f cm<H>2</H>; u<T>k</T> = %.1f cm; ",
             q.theta, tw.tef, tw.Ak, tw.uk);
    t.Markup("<SZ>tau</SZ><T>t,i</T> t<T>ef,i</T> = %.2f kN/cm; ", tw.Schubfluss);
    l.K.TorsionGeometrie = true;
}

// The rows depend on whether torsion links are needed, and the flag makes the first table that
// gets here decide for the whole run. The strut angle is left out if a shear table has explained
// it.
void TorsionHilfe(Tabellenlauf& l, Tabellentext& t)
{
    if (l.K.TorsionHilfe)
        return;
    const BemQuerschnitt& q = l.B.Querschnitt;
    const Torsionsergebnis& tw = *q.Torsionswerte;
    t.Markup("<HilfeInfo>");
    t.Hilfezeile("T<T>Ed</T>", "Einwirkendes Torsionsmoment");
    if (tw.KeineTorsionsbewehrung)
        t.Hilfezeile("T<T>Rd,c</T>", "Aufnehmbares Torsionsmoment ohne Bewehrung");
    else {
        t.Hilfezeile("T<T>Rd,max</T>", "Aufnehmbares Torsionsmoment der Druckstrebe");
        t.Hilfezeile("T<T>Rd,s</T>", "Aufnehmbares Torsionsmoment mit Bewehrung");
    }
    if (!l.K.Strebe)
        t.Hilfezeile("<SZ>Theta</SZ>", "Winkel der Betondruckstrebe");
    t.Markup("</HilfeInfo>");
    l.K.TorsionHilfe = true;
}

// Which moment lines a torsion table shows in its information.
enum Zeile { Ed = 1, Rdc = 2, Rdmax = 4, Rds = 8, Rdsl = 16 };

// The bits are tested one by one, so the print order is fixed here: Ed | Rdc | Rds gives T_Ed,
// T_Rd,c and then T_Rd,s.
void Momentzeilen(const BemQuerschnitt& q, int zeilen, Tabellentext& t)
{
    const Torsionsergebnis& tw = *q.Torsionswerte;
    if (zeilen & Ed)
        t.Markup("T<T>Ed</T> = %.2f kNm; ", q.TEd);
    if (zeilen & Rdc)
        t.Markup("T<T>Rd,c</T> = %.2f kNm; ", tw.TRdc);
    if (zeilen & Rds)
        t.Markup("T<T>Rd,s</T> = %.2f kNm; ", tw.TRds);
    if (zeilen & Rdsl)
        t.Markup("T<T>Rd,sl</T> = %.2f kNm; ", tw.TRdl);
    if (zeilen & Rdmax)
        t.Markup("T<T>Rd,max</T> = %.2f kNm; ", tw.TRdmax);
}

// One torsion table: its moment lines are guarded by the switch when one is given.
struct Torsionstabelle {
    const char* Name;
    // At 0 or below nothing is written, not even a request.
    int Stufe;
    double Ausnutzung;
    Tabellentext Formel;
    // Points to a flag that several tables can share: the first to print its moment lines sets it,
    // and the others then omit theirs. Null prints the lines each time.
    bool* Schalter;
    int Zeilen;
    // An empty text means that there is no request.
    Tabellentext Anforderung;
    // Lets the request through at level 1 already; otherwise it needs level 2.
    bool AnforderungImmer;
    // False reduces the table to its utilisation and a possible request, whatever the level.
    bool MitFormel = true;
};

// The steps share the flags in l.K, so the order in which TorsionToXML calls this decides which
// table carries the moment lines, the geometry and the legend.
void Schreibe(Tabellenlauf& l, const Torsionstabelle& tt, Tabellentext& t)
{
    if (tt.Stufe <= 0)
        return;
    Ergebnistabelle e(t, {.Name = tt.Name, .Stufe = tt.Stufe, .Typ = l.Typ});
    e.Ausnutzung(tt.Ausnutzung);
    if (tt.Anforderung.Length() && (tt.AnforderungImmer || tt.Stufe > 1))
        Anforderung(t, tt.Anforderung);
    if (tt.MitFormel) {
        if (tt.Stufe > 1) {
            t.Markup("<Formel>");
            t.Anhaengen(tt.Formel);
            t.Markup("</Formel>");
            Torsionshilfeformel(l, t);
        }
        if (tt.Stufe > 2) {
            t.Markup("<Info>");
            if (!tt.Schalter || !*tt.Schalter) {
                Momentzeilen(l.B.Querschnitt, tt.Zeilen, t);
                if (tt.Schalter)
                    *tt.Schalter = true;
            }
            TorsionInfo(l, t);
            t.Markup("</Info>");
            TorsionHilfe(l, t);
        }
    }
    e.Schliessen();
}

Tabellentext Quotientformel(double a, double b)
{
    Tabellentext f;
    f.Markup("%.2f / %.2f =", a, b);
    return f;
}

// Three decimals, because the summands are utilisations and not moments or forces.
Tabellentext Summenformel(double a, double b)
{
    Tabellentext f;
    f.Markup("%.3f + %.3f =", a, b);
    return f;
}

}  // namespace

// Writes T5 to T12 in order and needs Torsionswerte to be set. The factors are resistance over
// action; the tables take the reciprocals, so a factor of 0.8 shows as 1.25.
void TorsionToXML(Tabellenlauf& l, Tabellentext& t)
{
    EC2Bemessung& b = l.B;
    const BemQuerschnitt& q = b.Querschnitt;
    const Torsionsergebnis& tw = *q.Torsionswerte;
    const auto& S = b.Schalter;
    // Torsion alone: cracking, struts, links, longitudinal bars; then the interactions with
    // shear and, for the longitudinal bars, with bending.
    const double lTc = tw.FaktorTRdc, lTmax = tw.FaktorTRdmax, lTs = tw.FaktorTRds, lTsl = tw.FaktorTRdl;
    const double lTVc = tw.FaktorTorsionRiss, lTVmax = tw.FaktorTorsionStrebe, lTVs = tw.FaktorTorsionBuegel;
    const double lTM = tw.FaktorTorsionLaengs;
    const double uTc = Kehrwert(lTc), uTmax = Kehrwert(lTmax), uTs = Kehrwert(lTs), uTsl = Kehrwert(lTsl);
    const double uVc = Kehrwert(q.FaktorVRdc);
    const double uVmax = Kehrwert(q.FaktorDruckstrebe);
    const double uVs = Kehrwert(q.FaktorBuegel);

    // A section that needs torsion links shows T5 with its utilisation only.
    Torsionstabelle t5 {"T5", S[Tab::T5], uTc, "", &l.K.TorsionRiss, Ed | Rdc, "", false};
    // The full table appears where the concrete carries the torsion or no link factor exists.
    t5.MitFormel = lTc >= 1 || !Vorhanden(lTs);
    t5.Formel = Quotientformel(q.TEd, tw.TRdc);
    // Short of the resistance the result is added to the formula itself: 12 against 10 gives a
    // factor of 0.83 and the text "12.00 / 10.00 = 1.20".
    if (lTc <= 0.99)
        t5.Formel.Markup(" %.2f", uTc);
    Schreibe(l, t5, t);
    // No flag is passed, so T6 prints its moments even if another table has shown them.
    Schreibe(l, {"T6", S[Tab::T6], uTmax, Quotientformel(q.TEd, tw.TRdmax), nullptr, Ed | Rdmax, "", false}, t);
    Schreibe(l, {"T7", S[Tab::T7], uTs, Quotientformel(q.TEd, tw.TRds), &l.K.TorsionStahl, Ed | Rds, "", false}, t);
    Schreibe(l,
             {"T8", S[Tab::T8], uTsl, Quotientformel(q.TEd, tw.TRdl), &l.K.TorsionStahl, Ed | Rdsl | Rdmax, "", false},
             t);
    // The interaction without links applies when neither torsion nor shear needs them. It adds
    // both utilisations, for example 0.300 + 0.450.
    if (tw.KeineTorsionsbewehrung && q.KeineSchubbemessung && Vorhanden(lTVc))
        Schreibe(l, {"T9", S[Tab::T9], Kehrwert(lTVc), Summenformel(uTc, uVc), &l.K.TorsionRiss, Ed | Rdc, "", false},
                 t);
    if (Vorhanden(lTVmax)) {
        // Without a strut factor from shear, torsion stands alone: the utilisation is that of T6
        // and the formula adds 0.000. With one, the formula shows the sum of the squares.
        const bool vmax = Vorhanden(q.FaktorDruckstrebe);
        Tabellentext f;
        if (vmax)
            f.Markup("%.3f<H>2</H> + %.3f<H>2</H> =", uTmax, uVmax);
        else
            f = Summenformel(uTmax, 0);
        Schreibe(l, {"T10", S[Tab::T10], vmax ? Kehrwert(lTVmax) : uTmax, f, nullptr, Ed | Rds | Rdmax, "", false}, t);
    }
    if (Vorhanden(lTVs)) {
        const double u = Kehrwert(lTVs);
        // The link request is passed with the flag set, so T11 writes it even at level 1, where
        // the formula is still hidden.
        Schreibe(l,
                 {"T11", S[Tab::T11], u, Summenformel(uTs, uVs), &l.K.TorsionStahl, Ed | Rds | Rdmax,
                  b.SchubBewehrungXML(u), true},
                 t);
    }
    if (Vorhanden(lTM)) {
        const double u = Kehrwert(lTM);
        // Schreibe would drop this request at level 1, so it is not built there. The utilisation
        // combines the longitudinal torsion bars with the bending factor LambdaFtd.
        Tabellentext anforderung = S[Tab::T12] > 1 ? b.BiegungBewehrungXML(u, "nein") : Tabellentext();
        Schreibe(l,
                 {"T12", S[Tab::T12], u, Summenformel(uTsl, Kehrwert(b.LambdaFtd)), &l.K.TorsionStahl, Ed | Rds | Rdmax,
                  anforderung, false},
                 t);
    }
}
