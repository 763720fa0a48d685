// T34 and T35: the maximum punching resistance and the resistance without shear reinforcement.
#include "calc/punching/DstAusgabeAlt.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstTabellenAlt.h"
#include "calc/punching/DstToleranz.h"

#include <algorithm>
#include <cmath>

namespace dstausgabealt {

void OhneDurchstanzen(Tabellentext& t, const DstDaten& r, const Ttext& typ, Marken& marken)
{
    const int stufe = dsttabellealt::Stufe(r, 35);
    if (!(r.Stuetzenform == "Rund" || r.Stuetzenkopfform == "Rund") || r.Lastart != "keinekonzLast" || stufe <= 0)
        return;
    Ergebnistabelle tab = dsttabellealt::KopfMitD(t, r, "T35", typ, stufe);
    tab.Ausnutzung(0, {.Stellen = 0, .Virtuell = 1});
    if (!r.Querkraftnachweis && r.SchreibeDstDaten == "Ja")
        t.Anhaengen(DstDaten::AusBewehrungXML(r));
    if (stufe > 1) {
        t.Markup("<Formel>%sDurchstanznachweis nicht erforderlich, siehe Querkraftnachweis!</Formel>",
                 dsttabellealt::Vorsatz(r));
        Umfaenge(t, r, "Querkraftnachweis", marken);
    }
    tab.Schliessen();
}

void MaximalerWiderstand(Tabellentext& t, const DstDaten& r, const Ttext& typ)
{
    const int stufe = dsttabellealt::Stufe(r, 34);
    if (r.aus_vRdmax == 0 || r.aus_vRdcs == 0 || !(r.aus_vRdc > 1.0) || stufe <= 0)
        return;
    Ergebnistabelle tab = dsttabellealt::KopfMitD(t, r, "T34", typ, stufe);
    tab.Ausnutzung(r.aus_vRdmax);
    if (stufe > 1) {
        t.Markup("<Formel>%s%.2fd: %.3f / %.3f =</Formel>", dsttabellealt::Vorsatz(r), r.aFaktor, r.vEdmax, r.vRdmax);
        if (r.aus_vRdmax >= 1.01)
            t.Markup("<Tipp>%s</Tipp>",
                     r.rho_lmax > r.rho_l ? "Zugbewehrung der Platte erhöhen oder Betongüte erhöhen!"
                                          : "Betongüte erhöhen!");
        t.Markup("<HilfeFormel><Text>Durchstanzwiderstand, Formel (6.38, 6.53, (2)(a))</Text></HilfeFormel>");
    }
    if (stufe > 2) {
        t.Markup("<Info>");
        t.Markup("v<T>Ed</T> = %.3f kN/cm<H>2</H>; ", r.vEdmax);
        t.Markup("v<T>Ed,0</T> = %.3f kN/cm<H>2</H>; ", r.vEd0);
        if (r.Art == "Punktfundament" || r.Art == "Streifenfundament" || r.Art == "Fundamentplatte")
            t.Markup("V<T>Ed,0,max</T> = %.2f kN; ", r.VEd0 * r.beta);
        t.Markup("V<T>Ed,max</T> = %.2f kN; ", r.betaVEd);
        t.Markup("<SZ>beta</SZ> = %.2f; ", r.beta);
        dsttabellealt::Bodenreaktion(t, r);
        t.Markup("v<T>Rd,max</T> = %.3f kN/cm<H>2</H>; ", r.vRdmax);
        t.Markup("V<T>Rd,max</T> = %.2f kN; ", r.VRdmax);
        t.Markup("v<T>Rd,c</T> = %.3f kN/cm<H>2</H>; ", r.vRdc);
        t.Markup("V<T>Rd,c</T> = %.2f kN; ", r.VRdc);
        t.Markup("<SZ>kappa</SZ> = %.2f; ", r.kmax);
        dsttabellealt::Nutzhoehen(t, r);
        t.Markup("u<T>0</T> = %.1f cm; ", r.u0);
        t.Markup("u<T>%.2fd</T> = %.1f cm; ", r.aFaktor, r.u1);
        t.Markup("<SZ>nu</SZ> = %.3f ; ", r.nu);
        t.Markup("f<T>cd</T> = %.2f kN/cm<H>2</H>; ", r.fcd / 10);
        t.Markup("<SZ>gamma</SZ><T>c</T> = %.2f ; ", r.gamma_c);
        dsttabellealt::Bewehrungsgrad(t, r);
        t.Markup("</Info><HilfeInfo>");
        t.Markup("<Spalten><Sp1>V<T>Ed</T>, v<T>Ed</T></Sp1><Sp2>Bemessungswert der Querkraft</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1>V<T>Rd,max</T>, v<T>Rd,max</T></Sp1><Sp2>max. aufnehmbare Querkraft</Sp2></Spalten>");
        t.Markup(
            "<Spalten><Sp1>V<T>Rd,c</T>, v<T>Rd,c</T></Sp1><Sp2>Querkraftwiderstand ohne Bewehrung</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1>d<T>ef</T></Sp1><Sp2>mittlere stat. Nutzhöhe</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1>u<T>0</T></Sp1><Sp2>Umfang der Stütze</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1>u<T>2.0d</T></Sp1><Sp2>Umfang Rundschnitt</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1>f<T>cd</T></Sp1><Sp2>Druckfestigkeit des Betons</Sp2></Spalten>");
        t.Markup("<Spalten><Sp1><SZ>rho</SZ></Sp1><Sp2>Bewehrungsgrad der Zugbewehrung (Decke)</Sp2></Spalten>");
        t.Markup("</HilfeInfo>");
    }
    tab.Schliessen();
}

void OhneBewehrung(Tabellentext& t, const DstDaten& r, const Ttext& typ, Marken& marken)
{
    const int stufe = dsttabellealt::Stufe(r, 35);
    if (r.aus_vRdc == 0 || stufe <= 0)
        return;
    Ergebnistabelle tab = dsttabellealt::KopfMitD(t, r, "T35", typ, stufe);
    const bool fehlen = r.BuegelFehlen();
    if (fehlen)
        tab.Ausnutzung(r.aus_vRdc);
    else if (r.aus_vRdc >= 1.01)
        tab.Ausnutzung(0, {.Stellen = 0, .Virtuell = 1});
    else
        tab.Ausnutzung(std::min(r.aus_vRdc, 1.0));
    if (stufe > 1 && (r.aus_vRdc <= 1.0 || std::abs(r.aus_vRdcs) < DstTol::null || fehlen)) {
        if (r.SetSaeulenkopf != "Nein" && r.aus_vRdc >= 1.01)
            t.Markup("<Formel>Platte: %.2fd: %.3f / %.3f = %.2f</Formel>", r.aFaktor, r.vEd, r.vRdc, r.aus_vRdc);
        else
            t.Markup("<Formel>%s%.2fd: %.3f / %.3f =</Formel>", dsttabellealt::Vorsatz(r), r.aFaktor, r.vEd, r.vRdc);
        Umfaenge(t, r, "Kritisch", marken);
        t.Markup("<HilfeFormel><Text>Durchstanzwiderstand, Formel (6.38, 6.47, (2)(b))</Text></HilfeFormel>");
        if (stufe > 2) {
            t.Markup("<Info>");
            t.Markup("v<T>Ed,%.2fd</T> = %.3f kN/cm<H>2</H>; ", r.aFaktor, r.vEd);
            t.Markup("v<T>Rd,c</T> = %.3f kN/cm<H>2</H>; ", r.vRdc);
            t.Markup("V<T>Rd,c</T> = %.2f kN; ", r.VRdc);
            t.Markup("V<T>Ed,max</T> = %.2f kN; ", r.betaVEd);
            t.Markup("<SZ>beta</SZ> = %.2f; ", r.beta);
            dsttabellealt::Bodenreaktion(t, r);
            dsttabellealt::Nutzhoehen(t, r);
            t.Markup("u<T>%.2fd</T> = %.1f cm; ", r.aFaktor, r.u1);
            t.Markup("<SZ>nu</SZ><T>min</T> = %.3f kN/cm<H>2</H>; ", r.vmin);
            dsttabellealt::Bewehrungsgrad(t, r);
            t.Markup("</Info><HilfeInfo>");
            t.Markup("<Spalten><Sp1>V<T>Rd,c</T>, v<T>Rd,c</T></Sp1><Sp2>Querkraftwiderstand ohne "
                     "Bewehrung</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1><SZ>rho</SZ></Sp1><Sp2>Bewehrungsgrad der Zugbewehrung (Decke)</Sp2></Spalten>");
            t.Markup("</HilfeInfo>");
        }
    }
    tab.Schliessen();
}

}  // namespace dstausgabealt
