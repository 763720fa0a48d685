// The end-anchorage tables: the reinforcement continued to the support (T70_02), the anchorage of
// the governing bar (T70_03), the loop area (T70_04) and the lap of the loops (T70_05).
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Stabdaten.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "calc/ec2/EC2Verankerungsanforderung.h"

#include <algorithm>

namespace {

// Of the share of the span reinforcement a slab, and a beam, must take to the support.
constexpr double teilerPlatte = 2.0;
constexpr double teilerBalken = 4.0;
// The loops are taken as all lapped in one section, per cent.
constexpr double alleGestossen = 100.0;
// Cover and spacing the loops' bond values are shown with (cm).
constexpr double schlaufenAbstand = 2.0;

const char* const auflagertexte[] = {"Endauflager direkte Lagerung", "Endauflager indirekte Lagerung",
                                     "Zwischenauflager"};
const char* const verankerungstexte[] = {"mit gerader Verankerung", "mit Winkelhaken", "mit Schlaufen"};

// Required over available; nothing required is 0, and loops without area or length cannot take
// what is required.
double Ausnutzung(double erforderlich, double vorhanden)
{
    return Vorhanden(erforderlich) ? Ausnutzungsquote::Quote(erforderlich, vorhanden) : 0;
}

Ergebnistabelle Kopf(Tabellentext& t, const char* name, const Ttext& typ, int stufe)
{
    return Ergebnistabelle(t, {.Name = name, .Stufe = stufe, .Typ = typ});
}

// The head of a loop table: its utilisation and, from level 2, the quotient. Without the anchorage
// force (no strut angle or lever arm) nothing can be said of the loops.
Ergebnistabelle Schlaufenkopf(Tabellentext& t, const char* name, const Endverankerungsdaten& r, const Ttext& typ,
                              int stufe, double erforderlich, double vorhanden)
{
    Ergebnistabelle e = Kopf(t, name, typ, stufe);
    e.Ausnutzung(r.Zugkraft() ? Ausnutzung(erforderlich, vorhanden) : Ausnutzungsquote::nichtBerechenbar,
                 {.Stellen = 4});
    if (stufe > 1)
        t.Markup("<Formel>%.2f / %.2f</Formel>", erforderlich, vorhanden);
    return e;
}

// The forces of the support, shown alike in every anchorage table.
void Kraftzeilen(Tabellentext& t, const Endverankerungsdaten& r)
{
    t.Markup("V<T>ed</T> = %.2f kN; ", r.VEd);
    t.Markup("Betondruckstrebenneigung = %.2f°;", r.theta);
    t.Markup("M<T>ed</T> = %.2f kNm; ", r.MEd);
    t.Markup("z = %.2f cm; ", r.z);
    t.Markup("F<T>ed</T> = %.2f kN; ", r.Ankerkraft());
}

// alpha_1 and alpha_2 of a bar; a bar without diameter (no governing bar) has none.
void Formbeiwerte(Tabellentext& t, bool gebogen, bool druck, double cd, double ds)
{
    const bool stab = Vorhanden(ds);
    t.Markup("<SZ>alpha</SZ><T>1</T>= %.2f; ", stab ? EC2_alpha1(gebogen, druck, cd, ds) : 0.0);
    t.Markup("<SZ>alpha</SZ><T>2</T>= %.2f; ", stab ? EC2_alpha2(gebogen, druck, cd, ds) : 0.0);
}

double Bemessungsstreckgrenze(const Endverankerungsdaten& r)
{
    if (r.Gruppen.Gruppen.empty())
        return 0;
    const Teilmaterial& m = r.Gruppen.Gruppen.front().Material;
    return Quotient(m.fk, m.Gamma);
}

Tabellentext Stabverankerung(const Endverankerungsdaten& r, const Ttext& typ)
{
    Tabellentext t;
    const Einzelstab b = r.MassgebenderStab();
    const double s = r.Stababstand(b.x, b.y);
    const double phi = Endverankerungsdaten::Verankerungswinkel(b);
    const Spannung p = Spannung::kNcm2(r.Querdruck());
    const Spannung fctk = Spannung::kNcm2(r.fctk005);
    const double sigma = Quotient(r.Ankerkraft(), r.AsVorh);
    const double hoehe = r.h / 2 + b.y;
    const bool zwischen = r.Auflagerart == 2;
    const bool stab = Vorhanden(b.ds);
    double erforderlich = 10 * b.ds;
    if (!zwischen)
        erforderlich = stab
            ? EC2_lbd(b.ds, Spannung::kNcm2(sigma), r.h, hoehe, phi, 1.0, fctk, r.gammac, b.Betondeckung, s, p)
            : 0;
    const double a = r.VerfuegbareLaenge(b);
    // Without strut angle, lever arm or area the force to anchor is unknown, as the stored lengths
    // say; otherwise the governing bar has an available length, or it is the empty bar that
    // requires none.
    const bool unbekannt = stab && !zwischen && (!r.Zugkraft() || !Vorhanden(r.AsVorh));
    // An end support that no bar below mid-depth reaches cannot anchor its force.
    const bool ohneStaebe = !zwischen && !stab;
    // The anchorage length is at least its minimum (EN 1992-1-1 (8.4), 8.4.4(1)): the verdict reads this value.
    const double mindestens = zwischen ? 0 : EC2_lbmin(sigma < 0, b.ds, b.lbrqd, r.Auflagerart == 0);
    const double auswertung =
        unbekannt || ohneStaebe ? Ausnutzungsquote::nichtBerechenbar : Quotient(std::max(erforderlich, mindestens), a);
    Ergebnistabelle e = Kopf(t, "T70_03", typ, r.T70_03);
    e.Ausnutzung(ohneStaebe ? Ausnutzungsquote::nichtBerechenbar : VerankerungsAusnutzung(r, b),
                 {.Stellen = 4, .Auswertung = auswertung});
    if (r.T70_03 > 1) {
        Anforderung(t, EndverankerungBewehrungXML(r, b));
        t.Markup("<Formel>%.2f / %.2f</Formel>", zwischen ? 10 * b.ds : b.lbd, a);
    }
    if (r.T70_03 > 2) {
        t.Markup("<Info>");
        t.Markup("Bewehrungsnr.= %s; ", b.Name);
        if (r.Schneidenlager)
            t.Markup("Endauflager ohne Auflagerbreite: Verankerung ab der Auflagerachse (9.2.1.4(3)); ");
        else
            t.Markup("%s; ", auflagertexte[std::clamp(r.Auflagerart, 0, 2)]);
        if (ohneStaebe)
            t.Markup("Keine Längsbewehrung unten reicht bis zum Auflager; ");
        t.Markup("%s; ", verankerungstexte[r.Verankerungsart(b)]);
        t.Markup("l<T>b,vorh</T>= %.2f cm; ", a);
        t.Markup("l<T>bd,erf</T>= %.2f cm; ", erforderlich);
        if (!zwischen) {
            const bool druck = sigma < 0;
            t.Markup("l<T>bd,min</T>= %.2f cm; ", mindestens);
            t.Markup("d<T>s</T>= %.2f cm; ", b.ds);
            Kraftzeilen(t, r);
            t.Markup("<SZ>sigma</SZ><T>sd</T> = %.2f kN/cm²; ", sigma);
            t.Markup("f<T>bd</T>= %.2f kN/cm²; ", EC2_fbd(r.h, hoehe, phi, b.ds, 1.0, fctk, r.gammac).InkNcm2());
            t.Markup("l<T>b,rqd</T>= %.2f cm; ", b.lbrqd);
            Formbeiwerte(t, phi != 0, druck, EC2_cd(b.Betondeckung, s, b.ds), b.ds);
            t.Markup("<SZ>alpha</SZ><T>3</T>,<SZ>alpha</SZ><T>4</T>= 1.00; ");
            t.Markup("<SZ>alpha</SZ><T>5</T>= %.2f; ", EC2_alpha5(p));
            t.Markup("Betondeckung = %.2f cm; ", b.Betondeckung);
            t.Markup("Abstand = %.2f cm; ", s);
        }
        t.Markup("</Info>");
    }
    e.Schliessen();
    return t;
}

Tabellentext Schlaufenbewehrung(const Endverankerungsdaten& r, const Ttext& typ)
{
    Tabellentext t;
    const double fyd = Bemessungsstreckgrenze(r);
    const double erforderlich = Quotient(r.Ankerkraft(), fyd);
    const double vorhanden = r.Schlaufenflaeche();
    Ergebnistabelle e = Schlaufenkopf(t, "T70_04", r, typ, r.T70_04, erforderlich, vorhanden);
    if (r.T70_04 > 2) {
        t.Markup("<Info>");
        t.Markup("As<T>erf</T>= %.2f cm²; ", erforderlich);
        t.Markup("As<T>vorh</T>= %.2f cm²; ", vorhanden);
        Kraftzeilen(t, r);
        t.Markup("f<T>yd</T> = %.2f kN/cm²; ", fyd);
        t.Markup("</Info>");
    }
    e.Schliessen();
    return t;
}

Tabellentext Schlaufenstoss(const Endverankerungsdaten& r, const Ttext& typ)
{
    Tabellentext t;
    const double erforderlich = SchlaufenUebergreifung(r);
    const double vorhanden = SchlaufenRandabstand(r);
    Ergebnistabelle e = Schlaufenkopf(t, "T70_05", r, typ, r.T70_05, erforderlich, vorhanden);
    if (r.T70_05 > 2) {
        const Einzelstab l = r.ErsterSchlaufenstab();
        const double ds = SchlaufenDurchmesser(r);
        const double sigma = Quotient(r.Ankerkraft(), r.Schlaufenflaeche());
        const double hoehe = r.h / 2 + l.y;
        const Spannung fctk = Spannung::kNcm2(r.fctk005);
        const double lbrqd = EC2_lbrqd(ds, Spannung::kNcm2(sigma), r.h, hoehe, 0.0, 1.0, fctk, r.gammac);
        const double alpha6 = EC2_alpha6(alleGestossen);
        t.Markup("<Info>");
        t.Markup("l<T>0,erf</T>= %.2f cm²; ", erforderlich);
        t.Markup("l<T>0,vorh</T>= %.2f cm²; ", vorhanden);
        t.Markup("l<T>0,min</T>= %.2f cm; ", EC2_l0min(lbrqd, ds, alpha6));
        t.Markup("d<T>s</T>= %.2f cm; ", ds);
        Kraftzeilen(t, r);
        t.Markup("<SZ>sigma</SZ><T>sd</T> = %.2f kN/cm²; ", sigma);
        t.Markup("f<T>bd</T>= %.2f kN/cm²; ", EC2_fbd(r.h, hoehe, 0.0, ds, 1.0, fctk, r.gammac).InkNcm2());
        t.Markup("l<T>b,rqd</T>= %.2f cm; ", l.lbrqd);
        Formbeiwerte(t, false, false, EC2_cd(schlaufenAbstand, schlaufenAbstand, ds), ds);
        t.Markup("<SZ>alpha</SZ><T>3</T>,<SZ>alpha</SZ><T>5</T>= 1.00; ");
        t.Markup("<SZ>alpha</SZ><T>6</T>= %.2f; ", alpha6);
        t.Markup("Betondeckung = 2,00 cm; ");
        t.Markup("Abstand = 2,00 cm; ");
        t.Markup("</Info>");
    }
    e.Schliessen();
    return t;
}

}  // namespace

Tabellentext Endverankerungsdaten::AuflagerbewehrungToXML(const Ttext& typ) const
{
    Tabellentext t;
    if (T70_02 <= 0)
        return t;
    const double k = Platte ? teilerPlatte : teilerBalken;
    Ergebnistabelle e = Kopf(t, "T70_02", typ, T70_02);
    if (AsAuflager == 0)
        e.Ausnutzungstext("<SZ>unendlich</SZ>");
    else
        e.Ausnutzung(AsFeld / k / AsAuflager, {.Stellen = 4});
    if (T70_02 > 1)
        t.Markup("<Formel>(%.2f / %.0f) / %.2f</Formel>", AsFeld, k, AsAuflager);
    if (T70_02 > 2) {
        t.Markup("<Info>");
        t.Markup("A<T>sv</T>= %.2f cm;", AsAuflager);
        t.Markup("A<T>sv, Feld</T>= %.2f cm;", AsFeld);
        t.Markup("</Info>");
    }
    e.Schliessen();
    return t;
}

Tabellentext Endverankerungsdaten::VerankerungToXML(const Ttext& typ)
{
    if (!HatSchlaufen())
        T70_04 = T70_05 = 0;
    Tabellentext t;
    if (T70_03 > 0)
        t.Anhaengen(Stabverankerung(*this, typ));
    if (T70_04 > 0)
        t.Anhaengen(Schlaufenbewehrung(*this, typ));
    if (T70_05 > 0)
        t.Anhaengen(Schlaufenstoss(*this, typ));
    return t;
}

Tabellentext Endverankerungsdaten::ToXML(const Ttext& typ)
{
    Tabellentext t = Auflagerart == 2 ? Tabellentext() : AuflagerbewehrungToXML(typ);
    t.Anhaengen(VerankerungToXML(typ));
    return t;
}
