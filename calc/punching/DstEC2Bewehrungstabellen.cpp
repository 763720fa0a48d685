// The EN punching tables of reinforcement: slab bars over the column (T57_1 to T57_4), U-bars at
// free edges (T57_9) and the link detailing (T57_8).
#include "calc/checkbase/Tabellenrahmen.h"
#include "calc/punching/DstEC2Datensaetze.h"
#include "calc/punching/DstTabelle.h"
#include "calc/punching/DstToleranz.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace dsttabelle;

namespace {

// The bar request for a slab record at the ratio given.
void Stabanforderung(Ttext& t, const SlabReinforcementRecord& r, double ratio)
{
    if (ratio <= 1)
        return;
    const double vorn = r.LaengeVorh[0] - r.LaengeErf[0];
    const double nach = r.LaengeVorh[1] - r.LaengeErf[1];
    const char* quer = r.RichtungY ? "x" : "y";
    t.fmtcat("<Bewehrung Name='%s' Typ='DstDecke' Wahl='ja'><Aserf>%.2f</Aserf><LängeVorn>%.2f</LängeVorn>"
             "<LängeNach>%.2f</LängeNach><VerlBeginn %s='%.2f'/><VerlEnde %s='%.2f'/></Bewehrung>",
             Kodiert(r.Name).c_str(), r.asMin, vorn > 0 ? std::ceil(vorn) : 0.0, nach < 0 ? std::floor(nach) : 0.0,
             quer, r.VerlegungVorh[0] - r.VerlegungErf[0] > 0 ? std::floor(r.VerlegungErf[0] - r.ds) : 0.0, quer,
             r.VerlegungVorh[1] - r.VerlegungErf[1] < 0 ? std::ceil(r.ds + r.VerlegungErf[1]) : 0.0);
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
        Ttext a("");
        if (fehlt)
            a.fmtcat("<Add Funktion='%d' Typ='DstDecke' z='%.2f'></Add>", schluessel, z);
        else
            Stabanforderung(a, *this, ratio);
        Anforderung(t, a);
        if (fehlt)
            t.fmtcat("<Formel>Deckenbewehrung fehlt</Formel>");
        else if (zuKlein)
            t.fmtcat("<Formel>Verlegebereich zu klein</Formel>");
        else {
            t.fmtcat("<Formel>%.2f / %.2f", asMin, asVorh);
            t.fmtcat("</Formel>");
        }
    }
    if (stufe > 2) {
        Ttext info(""), hilfe("");
        if (fehlt) {
            info.fmtcat("Lage = %s; ", Oben ? "oben" : "unten");
            info.fmtcat("Richtung = %s; ", RichtungY ? "y" : "x");
        } else if (zuKlein) {
            info.fmtcat("Länge<T>vorh</T> = %.2f/%.2f %s; ", LaengeVorh[0], LaengeVorh[1], "cm");
            info.fmtcat("Länge<T>erf</T> = %.2f/%.2f %s; ", LaengeErf[0], LaengeErf[1], "cm");
            info.fmtcat("Verlegung<T>vorh</T> = %.2f/%.2f %s; ", VerlegungVorh[0], VerlegungVorh[1], "cm");
            info.fmtcat("Verlegung<T>erf</T> = %.2f/%.2f %s; ", VerlegungErf[0], VerlegungErf[1], "cm");
            Hilfezeile(hilfe, "Länge und Verlegung", "von/bis");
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
        Ttext text("");
        if (x)
            text.fmtcat("%sU-Bügel in X-Richtung erforderlich", "");
        if (y)
            text.fmtcat("%sU-Bügel in Y-Richtung erforderlich", x ? ", " : "");
        if (!x && !y)
            text = "eingehalten";
        t.fmtcat("<Formel>%s", static_cast<const char*>(text));
        t.fmtcat("</Formel>");
    }
    if (Detailstufe > 2) {
        t.fmtcat("<Info>");
        t.fmtcat("X-Richtung = %s %s; ", UXErf ? "U-Bügel<T>erf</T>" : "gerade", "");
        t.fmtcat("Y-Richtung = %s %s; ", UYErf ? "U-Bügel<T>erf</T>" : "gerade", "");
        t.fmtcat("</Info><HilfeInfo></HilfeInfo>");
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
        const char* text;
    } const regeln[] = {
        {Verhaeltnis(AswMin, AswVorh), 0, "Mindestdurchmesser"},
        {Verhaeltnis(ErsteReihe, ErsteReiheMax), Verhaeltnis(ErsteReiheMin, ErsteReihe),
         "%sAbstand 1. Bewehrungsreihe"},
        {Verhaeltnis(sr, srMax), 0, "%sradialer Abstand"},
        {Verhaeltnis(st, stMax), 0, "%stangentialer Abstand"},
        {Verhaeltnis(hMin, h), 0, "%sMindestdeckenstärke"},
        {Verhaeltnis(ds, dsMax), 0, "%sMaximaldurchmesser"},
        {Verhaeltnis(VerlegebreiteErf, VerlegebreiteVorh), 0, "%sVerlegebreich der Stanzbewehrung"},
    };
    double U = std::numeric_limits<double>::lowest();
    Ttext text("");
    bool genannt = false;
    for (const Regel& r : regeln) {
        U = std::max(U, r.wert);
        if (r.wert > 1 || r.zweiter > 1) {
            text.fmtcat(r.text, genannt ? ", " : "");
            genannt = true;
        }
    }
    if (!(U > 1))
        U = erfuellt;
    if (genannt)
        text.fmtcat(" nicht eingehalten");
    else
        text = "eingehalten";
    Marke(tab, U);
    if (Detailstufe > 1) {
        Ttext a("");
        if (U > 1)
            a.fmtcat("<Add Typ='Dst' d='%.2f' uBew='%.2f' s='%.2f'></Add>", d, VerlegebreiteErf, std::floor(sr - 1));
        Anforderung(t, a);
        t.fmtcat("<Formel>%s", static_cast<const char*>(text));
        t.fmtcat("</Formel>");
    }
    if (Detailstufe > 2) {
        Ttext info(""), hilfe("");
        Werte(info,
              {
                  {"A<T>sw,min</T> = %.2f %s; ", AswMin, "cm²"},
                  {"A<T>sw,vorh</T> = %.2f %s; ", AswVorh, "cm²"},
              });
        const std::pair<const char*, double> laengen[] = {
            {"Abst. 1.Reihe<T>max</T> = %.2f %s; ", ErsteReiheMax},
            {"Abst. 1.Reihe<T>min</T> = %.2f %s; ", ErsteReiheMin},
            {"Abst. 1.Reihe<T>vorh</T> = %.2f %s; ", ErsteReihe},
            {"s<T>r,max</T> = %.2f %s; ", srMax},
            {"s<T>r,vorh</T> = %.2f %s; ", sr},
            {"s<T>t,max</T> = %.2f %s; ", stMax},
            {"s<T>t,vorh</T> = %.2f %s; ", st},
            {"h<T>min</T> = %.2f %s; ", hMin},
            {"h<T>vorh</T> = %.2f %s; ", h},
            {"Ø Bü<T>max</T> = %.2f %s; ", dsMax},
            {"Ø Bü<T>vorh</T> = %.2f %s; ", ds},
            {"Verlegebreite<T>vorh</T> = %.2f %s; ", VerlegebreiteVorh},
            {"Verlegebreite<T>erf</T> = %.2f %s; ", VerlegebreiteErf},
        };
        for (const auto& [format, wert] : laengen)
            Wert(info, format, wert, "cm");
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
