// The deflection check of ÖNORM B 1995-1-1 NA.7.2 and its table T9.
#include "calc/ec5/member/BerNachweis.h"
#include "calc/ec5/member/HolzTabelle.h"

#include <cmath>

namespace B1995 {

void BerNachweis::Durchbiegung()
{
    // Without upward deflections only the upward part goes; what remains points down.
    const bool aufwaertsWeg = dxz < 0 && negativeDurchbiegung == "Aus";
    const double a = aufwaertsWeg ? 0 : dxz;
    wVorh = std::hypot(a, dy);
    if (dxz < 0 && !aufwaertsWeg)
        wVorh = -wVorh;
    wGrenz = wZul;
}

Tabellentext BerNachweis::DurchbiegungToXML(const Ttext& ergebnisTyp, const Ttext& wertName)
{
    Tabellentext t;
    if (std::fabs(wVorh) < 1e-10)
        wVorh = 1e-5;
    const bool end = durchbiegungsTyp == "Enddurchbiegung";
    if (end)
        wGrenz = 1;
    const int stufe = Wort(9);
    Ergebnistabelle e(t, {.Name = "T9", .Stufe = stufe, .Gruppe = "T9", .Typ = ergebnisTyp});
    if (!e.Offen())
        return t;
    const bool ein = negativeDurchbiegung == "Ein";
    const bool anfang = durchbiegungsTyp == "Elastische Anfangsdurchbiegung";
    if (ergebnisTyp.Length() && wGrenz != 0) {
        if (stufe > 1) {
            Ttext r = "<SZ>unendlich</SZ>";
            if (std::fabs(wVorh) >= 0.001)
                r.fmtcpy("%.0f", l / std::fabs(wVorh));
            Ttext formel;
            if (end)
                formel.fmtcpy("l / %s;  w vorh = %.2fcm", static_cast<const char*>(r), wVorh);
            else
                formel.fmtcpy("(l / %s; %.2fcm) / (l / %.0f; %.2fcm) =", static_cast<const char*>(r), wVorh, l / wZul,
                              wGrenz);
            // The formula may hold the sign of infinity, markup the builder reads.
            t.Oeffnen("Formel");
            t.strcat(formel, formel.Length());
            t.Schliessen("Formel");
            t.Oeffnen("HilfeFormel");
            t.Element("Text", "Enddurchbiegung Formel (NA.7.2-E1)");
            t.Element("Text", "elast. Anfangsdurchbiegung Formel (NA.7.2-E2)");
            t.Element("Text", "Gesamte Enddurchbiegung Formel (NA.7.2)");
            t.Schliessen("HilfeFormel");
        }
        if (stufe > 2) {
            t.Oeffnen("Info");
            DurchbiegungQuerschnitt(t);
            t.fmtcat(end ? "w<T>fin</T> = %.2f cm; "
                         : (anfang ? "w<T>inst</T> = %.2f cm; " : "w<T>net,fin</T> = %.2f cm; "),
                     wVorh);
            if (!end)
                t.fmtcat("w<T>zul</T> = %.2f cm; ", wGrenz);
            t.fmtcat("k<T>def</T> = %.2f; ", kdef);
            t.fmtcat("E<T>0,mean</T> = %.1f kN/cm<H>2</H>; ", E0mean1);
            t.fmtcat(ein ? "die negativen Durchbiegungen werden berücksichtigt"
                         : "die negativen Durchbiegungen werden nicht berücksichtigt");
            t.Schliessen("Info");
            t.Oeffnen("HilfeInfo");
            if (end)
                Hilfezeile(t, "w<T>fin</T>", "Enddurchbiegung");
            else if (anfang)
                Hilfezeile(t, "w<T>inst</T>", "elast. Anfangsdurchbiegung");
            else
                Hilfezeile(t, "w<T>net,fin</T>", "Gesamte Enddurchbiegung");
            if (!end)
                Hilfezeile(t, "w<T>zul</T>", "zulässige Durchbiegung");
            Hilfezeile(t, "k<T>def</T>", "Verformungsbeiwert");
            DurchbiegungHilfe(t);
            t.Schliessen("HilfeInfo");
        }
    }
    if (wGrenz != 0 && (ein || wVorh >= 0))
        HolzAusnutzung(e, ein ? std::fabs(wVorh / wGrenz) : wVorh / wGrenz, nichtBerechnet, end);
    if (wertName.Length()) {
        const char* w = wertName;
        const auto wert = [&](const char* element, const char* richtung, double v) {
            t.fmtcat("<%s Dir='%s'><%s>%.5f</%s></%s>", element, richtung, w, v, w, element);
        };
        if (ausgabeX || ausgabeZ)
            wert("d", "xz", dxz);
        if (ausgabeY)
            wert("d", "y", dy);
        if (ausgabeX)
            wert("u", "x", ux);
        if (ausgabeY)
            wert("u", "y", uy);
        if (ausgabeZ)
            wert("u", "z", uz);
    }
    e.Schliessen();
    OhneNichtZahlen(t);
    return t;
}

void BerNachweis::DurchbiegungQuerschnitt(Ttext&) const { }

void BerNachweis::DurchbiegungHilfe(Ttext&) const { }

}  // namespace B1995
