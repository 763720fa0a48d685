// The bending table T1 with axial force, plain foundations and plain-concrete members, and the
// eccentricity table T1_07 of a compression member without bending result.
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Querschnittstabellen.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Fall compares the member name exactly with these three foundation names. A foundation with
// another name falls through to the section formula.
bool IstFundament(const Ttext& k)
{
    return k == "Streifenfundament" || k == "Punktfundament" || k == "StreifenfundamentStm";
}

// Under uniform soil pressure a plain foundation is checked with (12.13); else by its tensile stress.
enum class Fundamentfall { Keiner, Gleichmaessig, Exzentrisch };

// Unbewehrt has to be exactly 1. A foundation with Unbewehrt 2 returns Keiner, takes the
// interaction formula and gets the help text for 12.6.1 in Formel. The result selects the branch
// in Formel, Info and Hilfe, so a new case needs a branch in all three.
Fundamentfall Fall(const EC2Bemessung& b)
{
    const BemQuerschnitt& q = b.Querschnitt;
    if (q.Unbewehrt != 1 || !IstFundament(b.Bauteil))
        return Fundamentfall::Keiner;
    const double gd = q.Bodenpressung2;
    const double max = q.Bodenpressung1;
    // Uniform means that a pressure exists and its two values do not differ by more than the
    // tolerance. With gd = 0.025 and max = 0.025 the difference is 0 and the case is
    // Gleichmaessig; with max = 0.040, or without any pressure gd, it is Exzentrisch.
    return Vorhanden(gd) && !Vorhanden(gd - max) ? Fundamentfall::Gleichmaessig : Fundamentfall::Exzentrisch;
}

// Stress M / W for a strip 1 m wide, with W reduced to 0.85 of h²/6. The 100 cm of width and the
// factor 100 from kNm to kNcm cancel, so neither appears. For M = 20 kNm and hF = 50 cm the
// divisor is 354.17 and the stress 0.056 kN/cm², the same as 2000 kNcm over the 35416.67 cm³ that
// Info prints.
double Betonzugspannung(const EC2Bemessung& b)
{
    const double hF = b.Querschnitt.hF;
    // A moment below the display threshold is replaced by the threshold itself, so the formula
    // shows a small stress instead of none. The sign is dropped at the end, because tension arises
    // on one face whichever way the moment turns.
    const double m = Vorhanden(b.M2Ed, EC2Tol::anzeigeMoment0) ? b.M2Ed : EC2Tol::anzeigeMoment0;
    return std::fabs(Quotient(m, 0.85 * hF * hF / 6));
}

// Sums the half-open range from von up to but not including bis. The indices follow the order of
// Laengsgruppe: 0 to 2 are the tension groups and 3 and 4 the compression side, so the callers
// pass (0, 3) and (3, 5). Reordering that enum would silently change A_s1 and A_s2 here.
double SummeErf(const EC2Bemessung& b, int von, int bis)
{
    return std::accumulate(b.AsErf.begin() + von, b.AsErf.begin() + bis, 0.0);
}

// The smallest diameter of the first group's bars, over as many bars as there are groups.
double KleinsterDurchmesser(const BemQuerschnitt& q)
{
    // front() needs at least one group. Kopf calls this after it has returned for members without
    // reinforcement.
    const std::vector<Einzelstab>& staebe = q.Bewehrung->Gruppen.front().Staebe;
    const std::size_t n = std::min(staebe.size(), q.Bewehrung->Gruppen.size());
    // Without bars the result is 0. Otherwise the first bar is the starting value, which is why
    // the loop begins at index 1.
    double ds = n ? staebe.front().ds : 0;
    for (std::size_t i = 1; i < n; ++i)
        ds = std::min(ds, staebe[i].ds);
    return ds;
}

// The tension chord's resistance F_s,Rd z_s (kNm) where it, not the whole section, carries the
// shifted force; 0 elsewhere.
double Gurtmoment(const EC2Bemessung& b)
{
    const BemQuerschnitt& q = b.Querschnitt;
    // Without a moment from the shifted tension force, or without a positive chord force, the
    // whole section remains the resistance. The negated comparison also turns away a force that is
    // not a number.
    if (!Vorhanden(b.MdFtd, EC2Tol::anzeige) || !(q.FsGurt > 0))
        return 0;
    // The chord force in kN times the lever arm in cm gives kNcm, and the division by 100 makes
    // kNm: 400 kN at 45 cm give 180 kNm.
    const double m = q.FsGurt * q.zGurt / 100;
    // The condition covers both sides of the "or": an opposed chord counts whatever its size, any
    // other chord when it is weaker than the resultant of both resisting moments. A chord of 180
    // kNm replaces a section of 200 kNm, but returns 0 against one of 150 kNm. Interaktion, Info
    // and Hilfe all read a value above 0 as "the chord governs".
    return q.GurtGegenlaeufig || m < std::hypot(b.M2Rd, b.M3Rd) ? m : 0;
}

// Writes what stands before the formula: the area limits and reinforcement lines of a reinforced
// member, the utilisation and, from level 2, the stirrup spacing and the required bars.
void Kopf(const Tabellenlauf& l, Ergebnistabelle& e, Tabellentext& t)
{
    const int stufe = e.Stufe();
    EC2Bemessung& b = l.B;
    const BemQuerschnitt& q = b.Querschnitt;
    // The same reciprocal of LambdaFtd scales the required tension bars in Laengsflaechen, so the
    // printed utilisation and the printed areas belong together. BiegungUebernehmen has to have
    // set both factors before.
    const double u = Kehrwert(b.LambdaFtd);
    if (l.M.Bewehrt) {
        if (q.Unbewehrt == 0)
            t.Markup("<AsMin>%.2f</AsMin>", 0.0);
        t.Markup("<AsMax>%.2f</AsMax><Linien>", 0.0);
        t.Anhaengen(b.AserfLinienXML());
        t.Markup("</Linien>");
    }
    // The evaluation value adds a thousandth of the bending utilisation, so results with equal u
    // still differ by their bending. With LambdaFtd = 1.25 and LambdaM = 2 the table shows 0.8,
    // while 0.8 + 0.001 · 0.5 = 0.8005 is evaluated.
    e.Ausnutzung(u, {.Stellen = 4, .Auswertung = u + 0.001 * Kehrwert(b.LambdaM)});
    if (stufe <= 1 || !l.M.Bewehrt)
        return;
    if (b.Bauteil == "Träger" || b.Bauteil == "Schnittkraft")
        t.Markup("<sMaxSchub>%.2f</sMaxSchub>", EC2_sMaxSchub(q.d, q.alpha));
    else if (b.Bauteil == "Stütze" || b.Bauteil == "Schnittkraft-Stütze") {
        // Columns take the stirrup spacing from the smaller side of the concrete's bounding box
        // and the thinnest bar considered, beams from the effective depth and the angle alpha.
        // Other members get no spacing element.
        const double bx = q.Beton->Grenzen.xMax - q.Beton->Grenzen.xMin;
        const double by = q.Beton->Grenzen.yMax - q.Beton->Grenzen.yMin;
        t.Markup("<sMaxSchub>%.2f</sMaxSchub>", EC2_sMaxSchub12(std::min(bx, by), KleinsterDurchmesser(q)));
    }
    Anforderung(t, q.GurtGegenlaeufig ? b.GurtBewehrungXML(u) : b.BiegungBewehrungXML(u, "nein"));
}

// Writes the utilisation as text, actions over resistances. Moments are printed with reversed
// sign, axial forces as they are. M2Ed = -80, M2Rd = -100, N = -200 and NRd = -250 give
// "(80.00-200.00) / (100.00-250.00)".
void Interaktion(const EC2Bemessung& b, Tabellentext& t)
{
    const double a = EC2Tol::anzeige;
    // A moment or axial force is shown if both its action and its resistance reach the display
    // tolerance. The same flags drive numerator and denominator, so apart from the chord case both
    // brackets hold matching terms.
    const bool e2 = Vorhanden(b.M2Ed, a) && Vorhanden(b.M2Rd, a);
    const bool e3 = Vorhanden(b.M3Ed, a) && Vorhanden(b.M3Rd, a);
    const bool eN = Vorhanden(b.Querschnitt.N, a) && Vorhanden(b.NRd, a);
    const bool ftd = Vorhanden(b.MdFtd, a);
    // Two moments acting together, or two resisting together, are combined as the root of their
    // squares. One such pair is enough to put root and squares into both brackets, which keeps
    // them comparable.
    const bool wurzel =
        (Vorhanden(b.M2Ed, a) && Vorhanden(b.M3Ed, a)) || (Vorhanden(b.M2Rd, a) && Vorhanden(b.M3Rd, a));
    const Markupstueck R = wurzel ? Markupstueck("<SZ>wurzel</SZ>") : Markupstueck("");
    const char* Q = wurzel ? "²" : "";
    // A plus is needed when a term stands before and the printed value is not negative, as a
    // negative number brings its own minus. The test therefore uses the negated moment, exactly as
    // it is printed.
    const char* s3 = e2 && -b.M3Ed >= 0 ? "+" : "";
    const char* sF = ftd && -b.MdFtd >= 0 ? "+" : "";
    const char* sN = (e2 || e3) && b.Querschnitt.N >= 0 ? "+" : "";
    t.Markup("(");
    if (e2)
        t.Markup("%s%.2f%s", R, -b.M2Ed, Q);
    if (e3)
        t.Markup("%s%.2f%s", s3, -b.M3Ed, Q);
    if (ftd)
        t.Markup("%s%.2f", sF, -b.MdFtd);
    if (eN)
        t.Markup("%s%.2f", sN, b.Querschnitt.N);
    t.Markup(") / (");
    // If the chord governs, its moment replaces all terms of the denominator and takes the sign of
    // the printed additional moment. This branch writes the closing bracket itself and leaves
    // before the section's terms.
    if (const double gurt = Gurtmoment(b); gurt > 0) {
        t.Markup("%.2f)", -b.MdFtd < 0 ? -gurt : gurt);
        return;
    }
    if (e2)
        t.Markup("%s%.2f%s", R, -b.M2Rd, Q);
    if (e3)
        t.Markup("%s%.2f%s", s3, -b.M3Rd, Q);
    if (eN)
        t.Markup("%s%.2f", sN, b.NRd);
    t.Markup(")");
}

void Formel(const Tabellenlauf& l, Fundamentfall fall, Tabellentext& t)
{
    const EC2Bemessung& b = l.B;
    const BemQuerschnitt& q = b.Querschnitt;
    t.Markup("<Formel>");
    // Required slenderness over provided slenderness of the foundation. With a pressure of 0.02,
    // f_ctd = 0.1, hF = 60 and an overhang of 50 this is the root of 0.6 over 51 / 50, printed as
    // "0.775 / 1.020".
    if (fall == Fundamentfall::Gleichmaessig)
        t.Markup("%.3f / %.3f", std::sqrt(Quotient(3 * q.Bodenpressung2, l.M.fctd)),
                 Quotient(0.85 * q.hF, q.Ueberstand));
    else if (fall == Fundamentfall::Exzentrisch)
        t.Markup("%.3f / %.3f", Betonzugspannung(b), l.M.fctd);
    else
        Interaktion(b, t);
    t.Markup("</Formel>");
    // This chain has to test the cases in the same order as the one above, or the help text would
    // name another check than the formula shows.
    if (fall == Fundamentfall::Gleichmaessig)
        t.Hilfeformel("Unbewehrtes Fundament Abschnitt (12.9.3)");
    else if (fall == Fundamentfall::Exzentrisch)
        t.Hilfeformel("Exzentrisch belastetes unbewehrtes Fundament");
    else if (q.Unbewehrt == 2)
        t.Hilfeformel("Biegung u. Normalkraft Abschnitt (12.6.1)");
    else
        t.Hilfeformel("Biegung u. Normalkraft Abschnitt (6.1)");
}

// The moment lines of one axis: first-order moment, design moment and, given, the resistance.
void Momentzeilen(const EC2Bemessung& b, const char* achse, double m0, double m, const double* mRd, const char* einheit,
                  Tabellentext& t)
{
    // The first-order moment is worth a line of its own when an axial force acts, since
    // eccentricities can then make the design moment differ from it.
    if (Vorhanden(m0, EC2Tol::anzeigeMoment0) && b.Querschnitt.N != 0)
        t.Markup("M<T>%s,Ed0</T> = %.2f %s; ", achse, -m0, einheit);
    t.Markup("M<T>%s,Ed</T> = %.2f %s; ", achse, -m, einheit);
    // A null pointer leaves out the resistance. AusmitteToXML uses this, because its table has no
    // bending result to show.
    if (mRd)
        t.Markup("M<T>%s,Rd</T> = %.2f %s; ", achse, -*mRd, einheit);
}

void Info(const Tabellenlauf& l, Fundamentfall fall, Tabellentext& t)
{
    const EC2Bemessung& b = l.B;
    const BemQuerschnitt& q = b.Querschnitt;
    const double a = EC2Tol::anzeige;
    t.Markup("<Info>");
    if (fall == Fundamentfall::Gleichmaessig) {
        t.Markup("h<T>F</T> = %.1f cm; a = %.1f cm; <SZ>sigma</SZ><T>gd</T> = %.3f kN/cm<H>2</H>; ", q.hF, q.Ueberstand,
                 q.Bodenpressung2);
        t.Markup("f<T>ctd</T> = %.3f kN/cm<H>2</H>; Normformel (12.13)", l.M.fctd);
    } else if (fall == Fundamentfall::Exzentrisch) {
        // The factor 85 is 0.85 times the strip width of 100 cm, so W appears in full cm³, whereas
        // Betonzugspannung works without the width.
        t.Markup("M<T>2,Ed</T> = %.2f %s; W<T>2,eff</T> = %.2f cm³; ", -b.M2Ed, l.E.M, q.hF * q.hF * 85 / 6);
        t.Markup("<SZ>sigma</SZ><T>ct</T> = %.3f kN/cm<H>2</H>; f<T>ctd</T> = %.3f kN/cm<H>2</H>; ",
                 Betonzugspannung(b), l.M.fctd);
        t.Markup("Berechnung ist nach 12.9.3 EC2 nicht geregelt: Nachweis erfolgt durch Vergleich der vorhandenen "
                 "Betonzugspannung mit dem Bemessungswert der Betonzugfestigkeit.");
    } else {
        // The line for direction 2 is also written when neither moment is present, so the
        // information never lacks a moment. Direction 3 appears if it has one.
        if (Vorhanden(b.M2Ed, a) || !Vorhanden(b.M3Ed, a))
            Momentzeilen(b, "2", b.Querschnitt.Mx, b.M2Ed, &b.M2Rd, l.E.M, t);
        if (Vorhanden(b.M3Ed, a))
            Momentzeilen(b, "3", b.Querschnitt.My, b.M3Ed, &b.M3Rd, l.E.M, t);
        if (Vorhanden(b.MdFtd, a))
            t.Markup("M<SZ>Delta</SZ><T>Ftd</T> = %.2f %s; ", -b.MdFtd, l.E.M);
        if (Gurtmoment(b) > 0)
            t.Markup("F<T>s,Rd</T> = %.2f %s; z<T>s</T> = %.1f cm; ", b.Querschnitt.FsGurt, l.E.N, b.Querschnitt.zGurt);
        if (Vorhanden(b.Querschnitt.N, a))
            t.Markup("N<T>Ed</T> = %.2f %s; N<T>Rd</T> = %.2f %s; ", b.Querschnitt.N, l.E.N, b.NRd, l.E.N);
        l.Materialzeilen(t, "yd");
        if (l.M.Bewehrt) {
            // Indices 3 and 4 are the compression side and 0 to 2 the tension side, as ordered by
            // Laengsgruppe. The unstressed group at index 5 is in neither sum; its required area
            // is set to 0.
            const double as2 = SummeErf(b, 3, 5);
            const double as1 = SummeErf(b, 0, 3);
            if (Vorhanden(as2))
                t.Markup("A<T>s2</T> = %.2f %s; ", as2, l.E.A2);
            if (Vorhanden(as1))
                t.Markup("A<T>s1</T> = %.2f %s; ", as1, l.E.A2);
        }
        t.Markup("<SZ>epsilon</SZ><T>c,min</T> = %.2f <SZ>Promille</SZ>; ", std::min(q.EpsBetonOben, q.EpsBetonUnten));
        t.Markup("<SZ>epsilon</SZ><T>c,max</T> = %.2f <SZ>Promille</SZ>; ", std::max(q.EpsBetonOben, q.EpsBetonUnten));
        if (l.M.Bewehrt)
            t.Markup("<SZ>epsilon</SZ><T>s</T> = %.2f <SZ>Promille</SZ>; ", q.EpsZugresultierende);
        t.Markup("<SZ>alpha</SZ><T>0</T> = %.1f °; x = %.1f cm; z = %.1f cm; ", q.NulllinieWinkel, q.x, q.z);
        Ausmittenzeilen(b, t);
    }
    t.Markup("</Info>");
}

// The legend to Info, with the same three branches. A symbol added there needs its line here under
// a matching condition.
void Hilfe(const Tabellenlauf& l, Fundamentfall fall, Tabellentext& t)
{
    const EC2Bemessung& b = l.B;
    t.Markup("<HilfeInfo>");
    if (fall == Fundamentfall::Gleichmaessig) {
        t.Hilfezeile("h<T>F</T>", "Fundamenthöhe");
        t.Hilfezeile("a", "Überstand von der Stützenseite an");
        t.Hilfezeile("<SZ>sigma</SZ><T>gd</T>", "Bemessungswert der Bodenpressung");
        t.Hilfezeile("f<T>ctd</T>", "Zugfestigkeit des Betons");
    } else if (fall == Fundamentfall::Exzentrisch) {
        t.Hilfezeile("M<T>Ed</T>", "Einwirkendes Biegemoment");
        t.Hilfezeile("W<T>2,eff</T>", "Widerstandsmoment x 0.85");
        t.Hilfezeile("<SZ>sigma</SZ><T>ct</T>", "Vorhandene Betonzugspannung");
        t.Hilfezeile("f<T>ctd</T>", "Zugfestigkeit des Betons");
    } else {
        const bool n = Vorhanden(b.Querschnitt.N);
        if (n)
            t.Hilfezeile("M<T>Ed0</T>", "Einwirkendes Biegemoment ohne zusätzliche Ausmitten");
        t.Hilfezeile("M<T>Ed</T>", "Einwirkendes Biegemoment");
        t.Hilfezeile("M<T>Rd</T>", "Aufnehmbares Biegemoment");
        if (Vorhanden(b.MdFtd))
            t.Hilfezeile("M<SZ>Delta</SZ><T>Ftd</T>", "zusätzliches Moment aufgrund der Zugkraftdeckung");
        if (Gurtmoment(b) > 0) {
            t.Hilfezeile("F<T>s,Rd</T>", "Zugkraft des Zuggurts (Zugstäbe jenseits des Schwerpunkts) im Bruchzustand");
            t.Hilfezeile("z<T>s</T>", "Hebelarm des Zuggurts; Nenner der Formel: F<T>s,Rd</T> z<T>s</T>");
        }
        if (n) {
            t.Hilfezeile("N<T>Ed</T>", "Einwirkende Normalkraft");
            t.Hilfezeile("N<T>Rd</T>", "Aufnehmbare Normalkraft");
        }
        t.Hilfezeile("<SZ>gamma</SZ><T>c</T>", "Teilsicherheitsbeiwert für Beton");
        t.Hilfezeile("f<T>cd</T>", "Druckfestigkeit des Betons");
        t.Hilfezeile("<SZ>gamma</SZ><T>s</T>", "Teilsicherheitsbeiwert für Betonstahl");
        t.Hilfezeile("f<T>yd</T>", "Streckgrenze des Betonstahls");
        if (Vorhanden(SummeErf(b, 3, 5)))
            t.Hilfezeile("A<T>s2</T>", "Druckbewehrung");
        if (Vorhanden(SummeErf(b, 0, 3)))
            t.Hilfezeile("A<T>s1</T>", "Zugbewehrung");
        t.Hilfezeile("<SZ>epsilon</SZ><T>c,min</T>, <SZ>epsilon</SZ><T>c,max</T>", "Betondehnung");
        t.Hilfezeile("<SZ>epsilon</SZ><T>s</T>", "Stahldehnung");
        t.Hilfezeile("<SZ>alpha</SZ><T>0</T>", "Winkel der Nulllinie");
        t.Hilfezeile("x", "Höhe der Druckzone");
        t.Hilfezeile("d", "statische Nutzhöhe");
        t.Hilfezeile("z", "Hebelarm der inneren Kräfte");
        if (n)
            Ausmittenhilfe(t);
    }
    t.Markup("</HilfeInfo>");
}

// Passes the drawing the neutral axis as a line through two points, labelled with its angle, and
// the points Druck and Zug. Single quotes around the attributes are valid markup and spare
// escaping in the C++ strings.
void Grafik(const BemQuerschnitt& q, Tabellentext& t)
{
    const B2dLine& n = q.Nulllinie;
    t.Markup("<GrafikDaten><Linien Typ='Nulllinie' Text='%.1f °'><Punkt x='%.2f' y='%.2f'/><Punkt x='%.2f' y='%.2f'/>"
             "</Linien>",
             q.NulllinieWinkel, n.x1, n.y1, n.x2, n.y2);
    t.Markup("<Linien Typ='SPDruck' Text='SP-Druck'><Punkt x='%.2f' y='%.2f'/></Linien>", q.Druck.x, q.Druck.y);
    t.Markup("<Linien Typ='SPZug' Text='SP-Zug'><Punkt x='%.2f' y='%.2f'/></Linien></GrafikDaten>", q.Zug.x, q.Zug.y);
}

}  // namespace

void Ausmittenzeilen(const EC2Bemessung& b, Tabellentext& t)
{
    const BemQuerschnitt& q = b.Querschnitt;
    // Ausmitte is dereferenced before the axial force is tested, so it must be set for sections in
    // pure bending too.
    const Ausmittenwerte& w = *q.Ausmitte;
    if (!Vorhanden(b.Querschnitt.N))
        return;
    for (int i = 0; i < 2; ++i) {
        if (!Vorhanden(w.eGesamt[i]))
            continue;
        // The arrays count the axes from 0, the tables from 2: index 0 is printed as axis 2 and
        // index 1 as axis 3.
        const int a = i + 2;
        t.Markup("e<T>%d</T> = %.1f cm; e<T>%d,0</T> = %.1f cm; e<T>%d,i</T> = %.1f cm; ", a, w.eGesamt[i], a, w.e1[i],
                 a, w.ei[i]);
        // The second-order part is shown for compression, which is negative here. Under tension
        // the line ends with the first-order and the additional eccentricity.
        if (b.Querschnitt.N < 0)
            t.Markup("e<T>%d,2</T> = %.1f cm; ", a, w.e2[i]);
    }
    if (Vorhanden(q.l01))
        t.Markup("<SZ>l</SZ><T>k,2</T> = %.1f cm; ", q.l01);
    if (Vorhanden(q.l02))
        t.Markup("<SZ>l</SZ><T>k,3</T> = %.1f cm; ", q.l02);
    if (Vorhanden(w.Schlankheit[0]))
        t.Markup("<SZ>lambda</SZ><T>2</T> = %.2f; ", w.Schlankheit[0]);
    if (Vorhanden(w.Schlankheit[1]))
        t.Markup("<SZ>lambda</SZ><T>3</T> = %.2f; ", w.Schlankheit[1]);
    if (Vorhanden(w.Grenzschlankheit[0]) && Vorhanden(q.l02))
        t.Markup("<SZ>lambda</SZ><T>2,lim</T> = %.2f; ", w.Grenzschlankheit[0]);
    if (Vorhanden(w.Grenzschlankheit[1]) && Vorhanden(q.l01))
        t.Markup("<SZ>lambda</SZ><T>3,lim</T> = %.2f; ", w.Grenzschlankheit[1]);
}

// Writes its lines without any test, so the callers check for an axial force first, as
// Ausmittenzeilen does for the values.
void Ausmittenhilfe(Tabellentext& t)
{
    t.Hilfezeile("e", "Lastausmitte in Achse");
    t.Hilfezeile("l<T>k</T>", "Knicklänge in Achse");
    t.Hilfezeile("<SZ>lambda</SZ>", "Schlankheitsgrad um Achse");
}

void BiegungToXML(Tabellenlauf& l, Tabellentext& t)
{
    const int stufe = l.B.Schalter[EC2Bemessung::T1];
    if (stufe <= 0)
        return;
    // The case is determined once and handed on, so that formula, information and help describe
    // the same check.
    const Fundamentfall fall = Fall(l.B);
    Ergebnistabelle e(t, {.Name = "T1", .Stufe = stufe, .Typ = l.Typ});
    Kopf(l, e, t);
    if (stufe > 1)
        Formel(l, fall, t);
    if (stufe > 2) {
        Info(l, fall, t);
        Hilfe(l, fall, t);
        Grafik(l.B.Querschnitt, t);
    }
    // Closing comes last, after everything that belongs inside the table has gone into the same
    // text t.
    e.Schliessen();
}

Tabellentext EC2Bemessung::AusmitteToXML()
{
    const int stufe = Schalter[T1_07];
    Tabellentext t;
    if (stufe <= 0)
        return t;
    const BemQuerschnitt& q = Querschnitt;
    const Ausmittenwerte& w = *q.Ausmitte;
    const double lambdaE = q.LambdaE;
    // A LambdaE of zero stands for a member without compression. The flag guards the division 1 /
    // LambdaE and selects the mark and the text shown in its place.
    const bool druck = Vorhanden(lambdaE);
    double e = 0;
    double d = 0;
    if (druck) {
        // The axis with the smaller ratio of effective depth to eccentricity governs.
        const bool achse3 = Quotient(q.dKomponenten[1], w.eGesamt[1]) <= Quotient(q.dKomponenten[0], w.eGesamt[0]);
        // Component 0 belongs to axis 2 and component 1 to axis 3, and a tie goes to axis 3. For d
        // = 45 and 40 with e = 10 and 5 the ratios are 4.5 and 8, so axis 2 governs and the
        // formula reads "10.00 / 45.00 =".
        e = w.eGesamt[achse3 ? 1 : 0];
        d = q.dKomponenten[achse3 ? 1 : 0];
    }
    Ergebnistabelle tab(t, {.Name = "T1_07", .Stufe = stufe});
    if (druck) {
        t.Elementf("Ausmitte", "%.2f", e);
        tab.Ausnutzung(1.0 / lambdaE);
    } else {
        tab.Marke(ausnutzung::nichtBerechenbar);
    }
    if (stufe > 1) {
        if (druck)
            t.Elementf("Formel", "%.2f / %.2f =", e, d);
        else
            t.Element("Formel", "Keine Druckkraft vorhanden");
    }
    if (stufe > 2) {
        t.Oeffnen("Info");
        const double a = EC2Tol::anzeige;
        if (Vorhanden(M2Ed, a))
            Momentzeilen(*this, "2", Querschnitt.Mx, M2Ed, nullptr, "kNm", t);
        if (Vorhanden(M3Ed, a))
            Momentzeilen(*this, "3", Querschnitt.My, M3Ed, nullptr, "kNm", t);
        t.Markup("N<T>Ed</T> = %.2f %s; ", Querschnitt.N, "kN");
        Ausmittenzeilen(*this, t);
        t.Schliessen("Info");
        t.Oeffnen("HilfeInfo");
        if (Vorhanden(Querschnitt.N))
            Ausmittenhilfe(t);
        t.Schliessen("HilfeInfo");
    }
    tab.Schliessen();
    return t;
}
