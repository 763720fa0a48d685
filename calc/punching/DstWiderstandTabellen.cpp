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
        t.fmtcat("%s", static_cast<const char*>(DstDaten::AusBewehrungXML(r)));
    if (stufe > 1) {
        t.fmtcat("<Formel>%sDurchstanznachweis nicht erforderlich, siehe Querkraftnachweis!</Formel>",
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
        t.fmtcat("<Formel>%s%.2fd: %.3f / %.3f =</Formel>", dsttabellealt::Vorsatz(r), r.aFaktor, r.vEdmax, r.vRdmax);
        if (r.aus_vRdmax >= 1.01)
            t.fmtcat("<Tipp>%s</Tipp>",
                     r.rho_lmax > r.rho_l ? "Zugbewehrung der Platte erhöhen oder Betongüte erhöhen!"
                                          : "Betongüte erhöhen!");
        t.fmtcat("<HilfeFormel><Text>Durchstanzwiderstand, Formel (6.38, 6.53, (2)(a))</Text></HilfeFormel>");
    }
    if (stufe > 2) {
        t.fmtcat("<Info>");
        t.fmtcat("v<T>Ed</T> = %.3f kN/cm<H>2</H>; ", r.vEdmax);
        t.fmtcat("v<T>Ed,0</T> = %.3f kN/cm<H>2</H>; ", r.vEd0);
        if (r.Art == "Punktfundament" || r.Art == "Streifenfundament" || r.Art == "Fundamentplatte")
            t.fmtcat("V<T>Ed,0,max</T> = %.2f kN; ", r.VEd0 * r.beta);
        t.fmtcat("V<T>Ed,max</T> = %.2f kN; ", r.betaVEd);
        t.fmtcat("<SZ>beta</SZ> = %.2f; ", r.beta);
        dsttabellealt::Bodenreaktion(t, r);
        t.fmtcat("v<T>Rd,max</T> = %.3f kN/cm<H>2</H>; ", r.vRdmax);
        t.fmtcat("V<T>Rd,max</T> = %.2f kN; ", r.VRdmax);
        t.fmtcat("v<T>Rd,c</T> = %.3f kN/cm<H>2</H>; ", r.vRdc);
        t.fmtcat("V<T>Rd,c</T> = %.2f kN; ", r.VRdc);
        t.fmtcat("<SZ>kappa</SZ> = %.2f; ", r.kmax);
        dsttabellealt::Nutzhoehen(t, r);
        t.fmtcat("u<T>0</T> = %.1f cm; ", r.u0);
        t.fmtcat("u<T>%.2fd</T> = %.1f cm; ", r.aFaktor, r.u1);
        t.fmtcat("<SZ>nu</SZ> = %.3f ; ", r.nu);
        t.fmtcat("f<T>cd</T> = %.2f kN/cm<H>2</H>; ", r.fcd / 10);
        t.fmtcat("<SZ>gamma</SZ><T>c</T> = %.2f ; ", r.gamma_c);
        dsttabellealt::Bewehrungsgrad(t, r);
        t.fmtcat("</Info><HilfeInfo>");
        t.fmtcat("<Spalten><Sp1>V<T>Ed</T>, v<T>Ed</T></Sp1><Sp2>Bemessungswert der Querkraft</Sp2></Spalten>");
        t.fmtcat("<Spalten><Sp1>V<T>Rd,max</T>, v<T>Rd,max</T></Sp1><Sp2>max. aufnehmbare Querkraft</Sp2></Spalten>");
        t.fmtcat(
            "<Spalten><Sp1>V<T>Rd,c</T>, v<T>Rd,c</T></Sp1><Sp2>Querkraftwiderstand ohne Bewehrung</Sp2></Spalten>");
        t.fmtcat("<Spalten><Sp1>d<T>ef</T></Sp1><Sp2>mittlere stat. Nutzhöhe</Sp2></Spalten>");
        t.fmtcat("<Spalten><Sp1>u<T>0</T></Sp1><Sp2>Umfang der Stütze</Sp2></Spalten>");
        t.fmtcat("<Spalten><Sp1>u<T>2.0d</T></Sp1><Sp2>Umfang Rundschnitt</Sp2></Spalten>");
        t.fmtcat("<Spalten><Sp1>f<T>cd</T></Sp1><Sp2>Druckfestigkeit des Betons</Sp2></Spalten>");
        t.fmtcat("<Spalten><Sp1><SZ>rho</SZ></Sp1><Sp2>Bewehrungsgrad der Zugbewehrung (Decke)</Sp2></Spalten>");
        t.fmtcat("</HilfeInfo>");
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
            t.fmtcat("<Formel>Platte: %.2fd: %.3f / %.3f = %.2f</Formel>", r.aFaktor, r.vEd, r.vRdc, r.aus_vRdc);
        else
            t.fmtcat("<Formel>%s%.2fd: %.3f / %.3f =</Formel>", dsttabellealt::Vorsatz(r), r.aFaktor, r.vEd, r.vRdc);
        Umfaenge(t, r, "Kritisch", marken);
        t.fmtcat("<HilfeFormel><Text>Durchstanzwiderstand, Formel (6.38, 6.47, (2)(b))</Text></HilfeFormel>");
        if (stufe > 2) {
            t.fmtcat("<Info>");
            t.fmtcat("v<T>Ed,%.2fd</T> = %.3f kN/cm<H>2</H>; ", r.aFaktor, r.vEd);
            t.fmtcat("v<T>Rd,c</T> = %.3f kN/cm<H>2</H>; ", r.vRdc);
            t.fmtcat("V<T>Rd,c</T> = %.2f kN; ", r.VRdc);
            t.fmtcat("V<T>Ed,max</T> = %.2f kN; ", r.betaVEd);
            t.fmtcat("<SZ>beta</SZ> = %.2f; ", r.beta);
            dsttabellealt::Bodenreaktion(t, r);
            dsttabellealt::Nutzhoehen(t, r);
            t.fmtcat("u<T>%.2fd</T> = %.1f cm; ", r.aFaktor, r.u1);
            t.fmtcat("<SZ>nu</SZ><T>min</T> = %.3f kN/cm<H>2</H>; ", r.vmin);
            dsttabellealt::Bewehrungsgrad(t, r);
            t.fmtcat("</Info><HilfeInfo>");
            t.fmtcat("<Spalten><Sp1>V<T>Rd,c</T>, v<T>Rd,c</T></Sp1><Sp2>Querkraftwiderstand ohne "
                     "Bewehrung</Sp2></Spalten>");
            t.fmtcat("<Spalten><Sp1><SZ>rho</SZ></Sp1><Sp2>Bewehrungsgrad der Zugbewehrung (Decke)</Sp2></Spalten>");
            t.fmtcat("</HilfeInfo>");
        }
    }
    tab.Schliessen();
}

}  // namespace dstausgabealt
