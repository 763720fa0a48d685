// The detailing tables beside the bending table: minimum and maximum reinforcement, walls,
// slenderness, eccentricity, anchorage at the bar ends and minimum links.
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Tabellenform.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// The steel areas take their unit as a %s argument, so one piece of markup serves both the limit
// and the provided value.
constexpr Markupstueck flaeche = "cm<H>2</H>";

// The range is half open: (0, 3) adds entries 0, 1 and 2, which the bending tables take as the
// tension steel, and (0, 6) adds the whole array. The start value 0.0 keeps the sum in double; an
// int 0 would cut off the decimals at each step.
double Summe(const std::array<double, 6>& a, int von, int bis)
{
    return std::accumulate(a.begin() + von, a.begin() + bis, 0.0);
}

// The inputs of the bending minimum for the table's info line.
void Biegeminimuminfo(Tabellentext& t, const Mindestflaeche& m)
{
    t.Markup("b<T>t</T> = %.1f cm; d = %.1f cm; f<T>ctm</T> = %.2f kN/cm<H>2</H>; f<T>yk</T> = %.2f kN/cm<H>2</H>; ",
             m.bt, m.d, m.fctm, m.fyk);
}

// Shared by the column minimum and by the branch of the unreinforced table that the axial force
// governs, so both print the inputs of the same rule.
void Druckgliedinfo(Tabellentext& t, const EC2Bemessung& b, const Tabellenmaterial& m)
{
    t.Markup("A<T>c</T> = %.1f cm<H>2</H>; N<T>ed</T> = %.2f kN; f<T>yd</T> = %.2f kN/cm<H>2</H>; ", b.Querschnitt.Ac,
             b.Querschnitt.N, m.fydc);
}

// `grenze` becomes the subscript of the limit ("s,min" or "s,max"); the limit comes first in the
// arguments, the provided area second.
void Flaechenzeilen(Tabellentext& t, const char* grenze, double g, double vorh)
{
    t.Markup("A<T>%s</T> = %.2f %s; A<T>s,vorh</T> = %.2f %s; ", grenze, g, flaeche, vorh, flaeche);
}

// Columns and walls take their minimum from the axial force (T1_02, T1_05).
bool IstDruckglied(const Ttext& k)
{
    // Exact comparison with the four member names: a new column or wall type must be added here,
    // or it is treated as a bending member.
    return k == "Stütze" || k == "Schnittkraft-Stütze" || k == "Wand" || k == "Schnittkraft-Wand";
}

// The bending request of a table, its text built only where the level shows it.
void Biegeanforderung(Detailtabelle& d, EC2Bemessung& b, double u, const char* modus)
{
    // BiegungBewehrung runs even when the level hides the request, because the call also acts on
    // the state of the calculation; the null pointer only saves building the text.
    d.MitAnforderung = true;
    b.BiegungBewehrung(u, modus, d.ZeigtAnforderung() ? &d.Anforderung : nullptr);
}

// The level goes in first because the table's text and its Zeigt... queries are asked of this
// object later on.
Detailtabelle Detailrahmen(const char* name, int stufe)
{
    Detailtabelle d;
    d.Name = name;
    d.Stufe = stufe;
    return d;
}

}  // namespace

Tabellentext EC2Bemessung::MindestbewehrungToXML()
{
    const int stufe = Schalter[T1_01];
    Detailtabelle d = Detailrahmen("T1_01", stufe);
    // A switched-off table leaves before BiegungBewehrung is reached, so it has no effect on the
    // reinforcement state. The other tables here follow the same order.
    if (stufe <= 0)
        return d.Text();
    const Tabellenmaterial m(*this);
    const Mindestflaeche min = MindestbewehrungBalken();
    // Only the first three entries count as tension steel here, while the column tables sum all
    // six.
    const double A = Summe(AsVorh, 0, 3);
    if (A <= 0 && Querschnitt.N < 0 && IstDruckglied(Bauteil)) {
        // A compressed column or wall without tension bars has no tension zone for this rule.
        Tabellentext t;
        Ergebnistabelle(t, {.Name = "T1_01", .Stufe = stufe}).Schliessen();
        return t;
    }
    // Without provided tension steel the rule cannot be met: not computable, and A_s,min is requested.
    const double u = A > 0 ? min.As / A : Ausnutzungsquote::nichtBerechenbar;
    // The sign carries the side: with a positive Mx the area is written as negative, otherwise as
    // positive. The utilisation and the formula keep using the unsigned value.
    d.Kopf.Markup("<AsMin>%.2f</AsMin>", Querschnitt.Mx > 0 ? -min.As : min.As);
    d.Ausnutzung = u;
    Biegeanforderung(d, *this, u, "Zug");
    // Numerator and denominator must be the pair behind u: with a minimum of 3.2 and 4.0 cm²
    // provided, the formula reads 3.2 over 4.0 and u is 0.8.
    d.Zaehler = min.As;
    d.Nenner = A;
    d.Hilfetext = "Mindestbewehrung Abschnitt 9.2.1.1(1)";
    if (d.ZeigtInfo()) {
        Flaechenzeilen(d.Info, "s,min", min.As, A);
        Biegeminimuminfo(d.Info, min);
    }
    return d.Text();
}

Tabellentext EC2Bemessung::MindestbewehrungStuetzeToXML()
{
    Detailtabelle d = Detailrahmen("T1_02", Schalter[T1_02]);
    if (d.Stufe <= 0)
        return d.Text();
    const Tabellenmaterial m(*this);
    // The column rule concerns the total steel, so all six entries are added, not just the tension
    // side.
    const double A = Summe(AsVorh, 0, 6);
    const double Am = MindestbewehrungStuetze().As;
    // Minimum over provided: 4.5 cm² needed and 9.0 cm² present give 0.5, and more steel lowers
    // the value.
    const double u = Quotient(Am, A);
    d.Kopf.Markup("<AsMinStütze>%.2f</AsMinStütze>", Am);
    d.Ausnutzung = u;
    // The same area is written a second time inside Linien, after the utilisation; both places
    // must stay in step.
    d.NachAusnutzung.Markup("<Linien><AsMinStütze>%.2f</AsMinStütze></Linien>", Am);
    Biegeanforderung(d, *this, u, "ja");
    d.Zaehler = Am;
    d.Nenner = A;
    d.Hilfetext = "Mindestbewehrung Abschnitt 9.5.2";
    if (d.ZeigtInfo()) {
        Flaechenzeilen(d.Info, "s,min", Am, A);
        Druckgliedinfo(d.Info, *this, m);
    }
    return d.Text();
}

Tabellentext EC2Bemessung::MaximalbewehrungToXML()
{
    Detailtabelle d = Detailrahmen("T1_03", Schalter[T1_03]);
    if (d.Stufe <= 0)
        return d.Text();
    const double A = Summe(AsVorh, 0, 6);
    // rhoMax is a percentage of the gross area: 8 with 900 cm² of concrete gives 72 cm².
    const double Amax = rhoMax / 100 * Querschnitt.Ac;
    // The ratio is turned round against the minimum tables: provided over limit, so 36 cm² against
    // 72 cm² gives 0.5 and more steel raises it.
    const double u = Quotient(A, Amax);
    d.Kopf.Markup("<AsMax>%.2f</AsMax>", Amax);
    d.Ausnutzung = u;
    Biegeanforderung(d, *this, u, "nein");
    d.Zaehler = A;
    d.Nenner = Amax;
    d.Hilfetext = "Maximalbewehrung Abschnitt 9.2.1.1";
    if (d.ZeigtInfo()) {
        Flaechenzeilen(d.Info, "s,max", Amax, A);
        // The kernel's formatter writes "%%" as it stands: the sign goes in as text.
        d.Info.Markup("A<T>s,max</T> = %.1f %s; A<T>c</T> = %.1f cm<H>2</H>; ", rhoMax, "%", Querschnitt.Ac);
    }
    return d.Text();
}

// Writes under the same name and switch as the general maximum table, but compares with minimum
// areas. The bending ratio comes first; with an axial force the column ratio is formed as well,
// and the larger of the two supplies value, limit and information line together.
Tabellentext EC2Bemessung::MaximalbewehrungUnbewehrtToXML()
{
    Detailtabelle d = Detailrahmen("T1_03", Schalter[T1_03]);
    if (d.Stufe <= 0)
        return d.Text();
    const Tabellenmaterial m(*this);
    const Mindestflaeche min = MindestbewehrungBalken();
    // This ratio takes the required steel, whereas the axial-force ratio below takes the provided
    // steel.
    double wert = Summe(AsErf, 0, 3);
    double grenze = min.As;
    double u = Quotient(wert, grenze);
    bool druckglied = false;
    if (Vorhanden(Querschnitt.N)) {
        const double A2 = Summe(AsVorh, 0, 6);
        const double L2 = MindestbewehrungStuetze().As;
        const double u2 = Quotient(A2, L2);
        // With 2 over 4 cm² from bending (0.5) and 6 over 5 cm² from the axial force (1.2), the
        // second governs. On a tie the bending pair stays.
        if (u2 > u) {
            // Value, limit and ratio have to change together, since the formula and the
            // information line are printed from them; the flag selects the matching inputs.
            druckglied = true;
            wert = A2;
            grenze = L2;
            u = u2;
        }
    }
    d.Kopf.Markup("<AsMax>%.2f</AsMax>", grenze);
    d.Ausnutzung = u;
    Biegeanforderung(d, *this, u, "nein");
    d.Zaehler = wert;
    d.Nenner = grenze;
    if (d.ZeigtInfo()) {
        Flaechenzeilen(d.Info, "s,max", grenze, wert);
        if (druckglied)
            Druckgliedinfo(d.Info, *this, m);
        else
            Biegeminimuminfo(d.Info, min);
    }
    return d.Text();
}

Tabellentext EC2Bemessung::MaximalbewehrungWandToXML()
{
    Detailtabelle d = Detailrahmen("T1_03", Schalter[T1_03]);
    if (d.Stufe <= 0)
        return d.Text();
    const double A = Summe(AsVorh, 0, 6);
    // The limit depends on the concrete area alone; the axial force does not enter.
    const double L = EC2_AsMinWand(Querschnitt.Ac);
    const double u = Quotient(A, L);
    d.Kopf.Markup("<AsMax>%.2f</AsMax>", L);
    d.Ausnutzung = u;
    Biegeanforderung(d, *this, u, "nein");
    d.Zaehler = A;
    d.Nenner = L;
    if (d.ZeigtInfo()) {
        Flaechenzeilen(d.Info, "s,max", L, A);
        d.Info.Markup("A<T>c</T> = %.1f cm; ", Querschnitt.Ac);
    }
    return d.Text();
}

Tabellentext EC2Bemessung::HorizontalbewehrungWandToXML()
{
    Detailtabelle d = Detailrahmen("T1_04", Schalter[T1_04]);
    if (d.Stufe <= 0)
        return d.Text();
    const Wandseite& links = Querschnitt.WandseiteNegativ;
    const Wandseite& rechts = Querschnitt.WandseitePositiv;
    // The face with fewer horizontal bars governs the utilisation, as the limit is the same for
    // both.
    const double A = std::min(links.Asv, rechts.Asv);
    // Each face at least 0.001 A_c and a quarter of the vertical bars of the stronger face (EN 1992-1-1 9.6.3(1)).
    const bool wand = Bauteil == "Wand" || Bauteil == "Schnittkraft-Wand";
    // The section's reinforcement is dereferenced for members other than walls too, so it must be
    // set before this table is asked for.
    const double vertikal =
        std::max(AsEinerSeite(*Querschnitt.Bewehrung, false), AsEinerSeite(*Querschnitt.Bewehrung, true));
    // With 2000 cm² of concrete and 10 cm² of vertical bars on the stronger face, the larger of
    // 2.0 and 2.5 gives 2.5 cm². Members other than walls get limit 0 and utilisation 0.
    const double L = wand ? std::max(0.001 * Querschnitt.Ac, 0.25 * vertikal) : 0;
    // Without horizontal bars a wall's table fails: the not-computable mark, never 0.
    const double u = wand ? Ausnutzungsquote::Betrag(L, A) : 0;
    d.Ausnutzung = u;
    d.NachAusnutzung.Markup("<Linien><AsMinHWand>%.2f</AsMinHWand></Linien>", L);
    d.MitAnforderung = true;
    if (d.ZeigtAnforderung()) {
        // Each face gets its own request with the shared limit and its own bars, so the stronger
        // face is not charged with the weaker one's deficit.
        d.Anforderung = WandHorizontalXML(links.Name, L, links.Asv);
        d.Anforderung.Anhaengen(WandHorizontalXML(rechts.Name, L, rechts.Asv));
    }
    d.Zaehler = L;
    d.Nenner = A;
    d.Hilfetext = "horizontale Mindestbewehrung Abschnitt 9.6.3";
    if (d.ZeigtInfo()) {
        d.Info.Markup("A<T>s,min</T> = %.2f %s; A<T>s,vorh,l</T> = %.2f %s; A<T>s,vorh,r</T> = %.2f %s; ", L, flaeche,
                      links.Asv, flaeche, rechts.Asv, flaeche);
        d.Info.Markup("A<T>c</T> = %.1f cm<H>2</H>; ", Querschnitt.Ac);
    }
    return d.Text();
}

Tabellentext EC2Bemessung::MindestbewehrungWandToXML()
{
    Detailtabelle d = Detailrahmen("T1_05", Schalter[T1_05]);
    if (d.Stufe <= 0)
        return d.Text();
    const Tabellenmaterial m(*this);
    const double Al = AsEinerSeite(*Querschnitt.Bewehrung, false);
    const double Ar = AsEinerSeite(*Querschnitt.Bewehrung, true);
    const double A = std::min(Al, Ar);
    // The total minimum comes from the same rule as for columns; each face must then hold half of
    // it.
    const double W = MindestbewehrungStuetze().As;
    const double H = 0.5 * W;
    d.Kopf.Markup("<AsMinStütze>%.2f</AsMinStütze>", W);
    // A face without vertical bars fails: the not-computable mark, never 0.
    d.Ausnutzung = Ausnutzungsquote::Betrag(H, A);
    d.NachAusnutzung.Markup("<Linien><AsMinWand>%.2f</AsMinWand></Linien>", H);
    d.MitAnforderung = true;
    if (d.ZeigtAnforderung()) {
        // The table shows the weaker face, the requests are per face. A total of 6 gives 3 cm² per
        // face; with 4 left and 2 right the table reads 1.5, the requests 0.75 and 1.5.
        d.Anforderung = WandBiegungXML(Quotient(H, Al), "links");
        d.Anforderung.Anhaengen(WandBiegungXML(Quotient(H, Ar), "rechts"));
    }
    d.Zaehler = H;
    d.Nenner = A;
    d.Hilfetext = "Mindestbewehrung Abschnitt 9.6.2";
    if (d.ZeigtInfo()) {
        d.Info.Markup("A<T>s,min</T> = %.2f %s; A<T>s,vorh,l</T> = %.2f %s; A<T>s,vorh,r</T> = %.2f %s; ", H, flaeche,
                      Al, flaeche, Ar, flaeche);
        d.Info.Markup("A<T>c</T> = %.1f cm<H>2</H>; ", Querschnitt.Ac);
    }
    return d.Text();
}

Tabellentext EC2Bemessung::SchlankheitToXML()
{
    const int stufe = Schalter[T1_06];
    Tabellentext t;
    if (stufe <= 0)
        return t;
    // as_const makes this a read through the const access of the section, and the reference avoids
    // copying the pair.
    const std::array<double, 2>& schlankheit = std::as_const(Querschnitt).Ausmitte->Schlankheit;
    const double l2 = schlankheit[0];
    const double l3 = schlankheit[1];
    const double lambda = l2 > l3 ? l2 : l3;
    Ergebnistabelle e(t, {.Name = "T1_06", .Stufe = stufe});
    t.Markup("<Schlankheit>%.2f</Schlankheit>", lambda);
    // The larger of the two slendernesses is set against the fixed limit 86: 43 gives 0.5.
    e.Ausnutzung(lambda / 86.0);
    if (stufe > 1)
        t.Markup("<Formel>%.2f / 86.0 =</Formel>", lambda);
    if (stufe > 2) {
        t.Markup("<Info>");
        if (Vorhanden(l2))
            t.Markup("<SZ>lambda</SZ><T>2</T> = %.2f; ", l2);
        if (Vorhanden(l3))
            t.Markup("<SZ>lambda</SZ><T>3</T> = %.2f; ", l3);
        t.Markup("</Info><HilfeInfo></HilfeInfo>");
    }
    // The table object writes into t, so it has to be closed before t is returned.
    e.Schliessen();
    return t;
}

namespace {

double VerankerungsAusnutzung(double r)
{
    // r is the inverse of the utilisation: 1.25 gives 0.8. A value that counts as zero gets the
    // not-verifiable mark instead of a division.
    return Vorhanden(r) ? 1.0 / r : Ausnutzungsquote::nichtNachweisbar;
}

// The anchorage tables have no formula and no information: their request stands at every level.
Tabellentext Verankerungstabelle(const char* name, const char* typ, int stufe, double u,
                                 const Tabellentext& anforderung)
{
    Tabellentext t;
    Ergebnistabelle e(t, {.Name = name, .Stufe = stufe, .Typ = typ});
    e.Ausnutzung(u);
    Anforderung(t, anforderung);
    e.Schliessen();
    return t;
}

// The anchorage request; where only the utilisations are collected, just its effect on the state.
Tabellentext Verankerungsanforderung(EC2Bemessung& b, double u)
{
    Tabellentext t;
    // With a null pointer the call still changes the state, and the returned text stays empty.
    b.BiegungBewehrung(u, "lbd", b.NurAusnutzungen ? nullptr : &t);
    return t;
}

}  // namespace

Tabellentext EC2Bemessung::VerankerungAnfangToXML(const char* Typ)
{
    if (Schalter[T1_08] <= 0)
        return {};
    const double u = VerankerungsAusnutzung(rAnfang);
    // The same u goes to the table and to the request, so the two cannot disagree. The request is
    // evaluated first, being an argument of the table call.
    return Verankerungstabelle("T1_08", Typ, Schalter[T1_08], u, Verankerungsanforderung(*this, u));
}

Tabellentext EC2Bemessung::VerankerungEndeToXML(const char* Typ)
{
    if (Schalter[T1_09] <= 0)
        return {};
    const double u = VerankerungsAusnutzung(rEnde);
    return Verankerungstabelle("T1_09", Typ, Schalter[T1_09], u, Verankerungsanforderung(*this, u));
}

Tabellentext EC2Bemessung::MindestschubbewehrungToXML()
{
    Detailtabelle d = Detailrahmen("T4_01", Schalter[T4_01]);
    if (d.Stufe <= 0)
        return d.Text();
    // A record without a designed web (the member level before its places) has no width for the minimum;
    // its table would read 0.00 of 0.00 and pass.
    if (!(bV2 > 0) && !(bV3 > 0))
        return {};
    const Tabellenmaterial m(*this);
    const double m3 = AswMinimum(m, bV3, Querschnitt.alpha);
    // The second direction counts only when its shear force V1 is present; otherwise its minimum
    // is 0 and cannot govern.
    const double m2 = Vorhanden(Querschnitt.V1) ? AswMinimum(m, bV2, Querschnitt.alpha) : 0;
    const double AswMin = std::max(m3, m2);
    // The printed width belongs to the direction whose minimum governs; keep this choice in line
    // with the maximum above.
    const double bw = m3 > m2 ? bV3 : bV2;
    // The minimum is a rule on the provided links: against the required ones (which may lie below it)
    // a place with enough links would fail, and the requirement u * a_sw,vorh would ask for more.
    const double Asw = AswVorhanden();
    double u = 0;
    // Stays -1 unless links are absent although a minimum is needed; then the minimum itself is
    // passed on, as no ratio to provided links exists.
    double aserf = -1;
    if (Asw > 0)
        u = AswMin / Asw;
    else if (AswMin > 0) {
        // With 4 cm²/m needed, 8 provided give 0.5, while none give this mark. If both are 0, u
        // remains 0.
        u = Ausnutzungsquote::nichtBerechenbar;
        aserf = AswMin;
    }
    // Linien is opened here and closed after the appended shear values, so the three calls must
    // stay together.
    d.Kopf.Markup("<AsMin>%.2f</AsMin><Linien>", AswMin);
    d.Kopf.Anhaengen(SchubAserfXML());
    d.Kopf.Markup("</Linien>");
    d.Ausnutzung = u;
    d.MitAnforderung = true;
    if (d.ZeigtAnforderung())
        d.Anforderung = SchubBewehrungXML(u, aserf);
    d.Zaehler = AswMin;
    d.Nenner = Asw;
    d.Hilfetext = "Mindestschubbewehrung Abschnitt 9.2.2";
    d.LeereHilfeInfo = false;
    if (!d.ZeigtInfo())
        return d.Text();
    d.Info
        .Markup("A<T>sw,min</T> = %.2f cm<H>2</H>/m; A<T>sw</T> = %.2f cm<H>2</H>/m; f<T>ck</T> = %.2f kN/cm<H>2</H>; ",
                AswMin, Asw, m.fck);
    // The steel values are printed only for a reinforced material.
    if (m.Bewehrt)
        d.Info.Markup("f<T>yk</T> = %.1f kN/cm<H>2</H>; <SZ>gamma</SZ><T>s</T> = %.2f; ", m.fyk, m.gammaS);
    d.Info.Markup("b<T>w</T> = %.1f cm; <SZ>alpha</SZ> = %.2f °; ", bw, Querschnitt.alpha);
    return d.Text();
}
