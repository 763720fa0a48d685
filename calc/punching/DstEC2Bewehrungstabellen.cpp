// The EN punching tables of reinforcement: slab bars over the column (T57_1 to T57_4), U-bars at
// free edges (T57_9) and the link detailing (T57_8).
#include "calc/checkbase/Tabellenrahmen.h"
#include "calc/punching/DstEC2Datensaetze.h"
#include "calc/punching/DstTabelle.h"
#include "calc/punching/DstToleranz.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace dsttabelle;

namespace {

// The bar request for a slab record at the ratio given.
void Stabanforderung(Tabellentext& t, const SlabReinforcementRecord& r, double ratio)
{
    if (ratio <= 1)
        return;
    const double vorn = r.LaengeVorh[0] - r.LaengeErf[0];
    const double nach = r.LaengeVorh[1] - r.LaengeErf[1];
    const double beginn = r.VerlegungVorh[0] - r.VerlegungErf[0] > 0 ? std::floor(r.VerlegungErf[0] - r.ds) : 0.0;
    const double ende = r.VerlegungVorh[1] - r.VerlegungErf[1] < 0 ? std::ceil(r.ds + r.VerlegungErf[1]) : 0.0;
    t.Markup("<Bewehrung Name='%s' Typ='DstDecke' Wahl='ja'><Aserf>%.2f</Aserf><LängeVorn>%.2f</LängeVorn>"
             "<LängeNach>%.2f</LängeNach>",
             r.Name, r.asMin, vorn > 0 ? std::ceil(vorn) : 0.0, nach < 0 ? std::floor(nach) : 0.0);
    // The placing runs across the bars: along x for bars in y.
    if (r.RichtungY)
        t.Markup("<VerlBeginn x='%.2f'/><VerlEnde x='%.2f'/></Bewehrung>", beginn, ende);
    else
        t.Markup("<VerlBeginn y='%.2f'/><VerlEnde y='%.2f'/></Bewehrung>", beginn, ende);
}

}  // namespace

Tabellentext SlabReinforcementRecord::ErgXML(const char* name, const char* typ, int stufe, int schluessel,
                                             double asVorh, double VEd, double d, double fyd) const
{
    Tabellentext t;
    if (asMin == 0 || stufe <= 0)
        return t;
    Ergebnistabelle tab = Kopf(t, name, typ, stufe);
    const bool fehlt = asVorh < DstTol::null;
    const bool zuKlein = LaengeVorh[0] > LaengeErf[0] || LaengeErf[1] > LaengeVorh[1] ||
        VerlegungVorh[0] > VerlegungErf[0] || VerlegungErf[1] > VerlegungVorh[1];
    const double ratio = fehlt || zuKlein ? nichtErfuellt : asMin / asVorh;
    if (fehlt || zuKlein)
        Marke(tab, nichtErfuellt);
    else
        Ausnutzung(tab, ratio);
    if (stufe > 1) {
        Tabellentext a;
        if (fehlt)
            a.Markup("<Add Funktion='%d' Typ='DstDecke' z='%.2f'></Add>", schluessel, z);
        else
            Stabanforderung(a, *this, ratio);
        Anforderung(t, a);
        if (fehlt)
            t.Markup("<Formel>Deckenbewehrung fehlt</Formel>");
        else if (zuKlein)
            t.Markup("<Formel>Verlegebereich zu klein</Formel>");
        else {
            t.Markup("<Formel>%.2f / %.2f</Formel>", asMin, asVorh);
        }
    }
    if (stufe > 2) {
        Tabellentext info, hilfe;
        if (fehlt) {
            info.Markup("Lage = %s; ", Oben ? "oben" : "unten");
            info.Markup("Richtung = %s; ", RichtungY ? "y" : "x");
        } else if (zuKlein) {
            info.Markup("Länge<T>vorh</T> = %.2f/%.2f %s; ", LaengeVorh[0], LaengeVorh[1], "cm");
            info.Markup("Länge<T>erf</T> = %.2f/%.2f %s; ", LaengeErf[0], LaengeErf[1], "cm");
            info.Markup("Verlegung<T>vorh</T> = %.2f/%.2f %s; ", VerlegungVorh[0], VerlegungVorh[1], "cm");
            info.Markup("Verlegung<T>erf</T> = %.2f/%.2f %s; ", VerlegungErf[0], VerlegungErf[1], "cm");
            hilfe.Hilfezeile("Länge und Verlegung", "von/bis");
        } else {
            Werte(info,
                  {
                      {"a<T>s,vorh</T> = %.2f %s; ", asVorh, "cm²/m"},
                      {"a<T>s,min</T> = %.2f %s; ", asMin, "cm²/m"},
                      {"V<T>Ed</T> = %.2f %s; ", VEd, "kN"},
                      {"d = %.2f %s; ", d, "cm"},
                      {"f<T>yd</T> = %.2f %s; ", fyd, "kN/cm²"},
                      {"e/b<T>eff</T> = %.3f %s; ", eta, ""},
                      {"b<T>eff</T> = %.2f %s; ", beff, "cm"},
                  });
            Hilfen(hilfe,
                   {
                       {"a<T>s,vorh</T>", "vorhandene Bewehrung"},
                       {"a<T>s,min</T>", "Mindestbewehrung"},
                       {"V<T>Ed</T>", "Durchstanzlast"},
                       {"d", "Nutzhöhe"},
                       {"f<T>yd</T>", "vorhandene Bewehrung"},
                       {"e/b<T>eff</T>", "bezogene Ausmitte"},
                       {"b<T>eff</T>", "Wirkungsbereich"},
                   });
        }
        InfoUndHilfe(t, info, hilfe);
    }
    tab.Schliessen();
    return t;
}

Tabellentext EdgeBarRecord::ErgXML(const char* typ) const
{
    Tabellentext t;
    if (Detailstufe <= 0)
        return t;
    Ergebnistabelle tab = Kopf(t, "T57_9", typ, Detailstufe);
    const bool x = UXErf && !UXVorh, y = UYErf && !UYVorh;
    Marke(tab, x || y ? nichtErfuellt : erfuellt);
    if (Detailstufe > 1) {
        t.Markup("<Formel>");
        if (x)
            t.Markup("U-Bügel in X-Richtung erforderlich");
        if (y)
            t.Markup("%sU-Bügel in Y-Richtung erforderlich", x ? ", " : "");
        if (!x && !y)
            t.Markup("eingehalten");
        t.Markup("</Formel>");
    }
    if (Detailstufe > 2) {
        t.Markup("<Info>");
        const Markupstueck ubuegel = "U-Bügel<T>erf</T>";
        const Markupstueck gerade = "gerade";
        t.Markup("X-Richtung = %s %s; ", UXErf ? ubuegel : gerade, "");
        t.Markup("Y-Richtung = %s %s; ", UYErf ? ubuegel : gerade, "");
        t.Markup("</Info><HilfeInfo></HilfeInfo>");
    }
    tab.Schliessen();
    return t;
}

Tabellentext LinkDetailingRecord::ErgXML(const char* typ) const
{
    Tabellentext t;
    if (Detailstufe <= 0)
        return t;
    Ergebnistabelle tab = Kopf(t, "T57_8", typ, Detailstufe);
    struct Regel {
        double wert;
        double zweiter;  // a second ratio that names the rule but does not enter the utilisation
        mavrost::xml::Markupformat<const char*> text;
    } const regeln[] = {
        {Verhaeltnis(AswMin, AswVorh), 0, "%sMindestdurchmesser"},
        {Verhaeltnis(ErsteReihe, ErsteReiheMax), Verhaeltnis(ErsteReiheMin, ErsteReihe),
         "%sAbstand 1. Bewehrungsreihe"},
        {Verhaeltnis(sr, srMax), 0, "%sradialer Abstand"},
        {Verhaeltnis(st, stMax), 0, "%stangentialer Abstand"},
        {Verhaeltnis(hMin, h), 0, "%sMindestdeckenstärke"},
        {Verhaeltnis(ds, dsMax), 0, "%sMaximaldurchmesser"},
        {Verhaeltnis(VerlegebreiteErf, VerlegebreiteVorh), 0, "%sVerlegebreich der Stanzbewehrung"},
    };
    double U = std::numeric_limits<double>::lowest();
    Tabellentext text;
    bool genannt = false;
    for (const Regel& r : regeln) {
        U = std::max(U, r.wert);
        if (r.wert > 1 || r.zweiter > 1) {
            text.Markup(r.text, genannt ? ", " : "");
            genannt = true;
        }
    }
    if (!(U > 1))
        U = erfuellt;
    if (genannt)
        text.Markup(" nicht eingehalten");
    else
        text.Markup("eingehalten");
    Marke(tab, U);
    if (Detailstufe > 1) {
        Tabellentext a;
        if (U > 1)
            a.Markup("<Add Typ='Dst' d='%.2f' uBew='%.2f' s='%.2f'></Add>", d, VerlegebreiteErf, std::floor(sr - 1));
        Anforderung(t, a);
        t.Markup("<Formel>");
        t.Anhaengen(text);
        t.Markup("</Formel>");
    }
    if (Detailstufe > 2) {
        Tabellentext info, hilfe;
        Werte(info,
              {
                  {"A<T>sw,min</T> = %.2f %s; ", AswMin, "cm²"},
                  {"A<T>sw,vorh</T> = %.2f %s; ", AswVorh, "cm²"},
              });
        Werte(info,
              {
                  {"Abst. 1.Reihe<T>max</T> = %.2f %s; ", ErsteReiheMax, "cm"},
                  {"Abst. 1.Reihe<T>min</T> = %.2f %s; ", ErsteReiheMin, "cm"},
                  {"Abst. 1.Reihe<T>vorh</T> = %.2f %s; ", ErsteReihe, "cm"},
                  {"s<T>r,max</T> = %.2f %s; ", srMax, "cm"},
                  {"s<T>r,vorh</T> = %.2f %s; ", sr, "cm"},
                  {"s<T>t,max</T> = %.2f %s; ", stMax, "cm"},
                  {"s<T>t,vorh</T> = %.2f %s; ", st, "cm"},
                  {"h<T>min</T> = %.2f %s; ", hMin, "cm"},
                  {"h<T>vorh</T> = %.2f %s; ", h, "cm"},
                  {"Ø Bü<T>max</T> = %.2f %s; ", dsMax, "cm"},
                  {"Ø Bü<T>vorh</T> = %.2f %s; ", ds, "cm"},
                  {"Verlegebreite<T>vorh</T> = %.2f %s; ", VerlegebreiteVorh, "cm"},
                  {"Verlegebreite<T>erf</T> = %.2f %s; ", VerlegebreiteErf, "cm"},
              });
        Werte(info,
              {
                  {"f<T>ck</T> = %.2f %s; ", fck, "kN/cm²"},
                  {"f<T>yk</T> = %.2f %s; ", fyk, "kN/cm²"},
                  {"<SZ>alpha</SZ> = %.2f %s; ", alpha, "°"},
              });
        Hilfen(hilfe,
               {
                   {"A<T>sw,min</T>", "Mindestbewehrung eines Büglschenkels"},
                   {"A<T>sw,vorh</T>", "vorhanden Bewehrung"},
                   {"s<T>r</T>", "radialer Abstand"},
                   {"s<T>t</T>", "tangentialer Abstand"},
                   {"h", "Deckenstärke"},
                   {"<SZ>alpha</SZ>", "Winkel der Durchstanzbewehrung"},
               });
        InfoUndHilfe(t, info, hilfe);
    }
    tab.Schliessen();
    return t;
}
