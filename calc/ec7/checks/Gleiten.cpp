#include "calc/ec7/GrundbauModell.h"
#include "calc/ec7/checks/Ergebnistabelle.h"
#include "geometry/Angles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNormalzurSohle = 1000000;

// A utilisation with nothing to resist it: none without a load, else not verifiable.
double Ausnutzung(double last, double widerstand)
{
    if (!(widerstand > 0))
        return last == 0 ? 0 : ec7::kNichtNachweisbar;
    return std::abs(last / widerstand);
}

}  // namespace

int GrundbauModell::Gleiten()
{
    Gleitwerte& g = Gleit;
    // The base inclination counts with at most a third of the base friction angle.
    alpha = std::min(delta_d / 3, Sohlneigung);
    const double rad = angles::radiansPerDegree;
    g.d = Lastgruppen.Ea_Neigung - alpha;
    g.tan_delta_d = std::tan(delta_d * rad);
    g.tan_delta_s = std::abs(std::tan(g.d * rad));
    g.Q_t = std::sin(g.d * rad) * Lastgruppen.Ea_R;
    g.Verhaeltnis = g.d != 0 ? g.tan_delta_d / g.tan_delta_s : kNormalzurSohle;
    g.R_d = gamma_Rh > 0 ? Ep_Reibung / gamma_Rh : 0;
    g.R_pd = gamma_Re > 0 ? Rp_t / gamma_Re : 0;
    const bool faktoren = gamma_Rh > 0 && (Rp_t == 0 || gamma_Re > 0);
    Ausnutzung_Gleiten = faktoren ? Ausnutzung(g.Q_t, g.R_d + g.R_pd) : ec7::kNichtNachweisbar;
    g.R_u = gamma_Rh > 0 ? Lastgruppen.OF_A_eff * cu_d / gamma_Rh : 0;
    Ausnutzung_GleitenAn = cu_d == 0 ? 0 : gamma_Rh > 0 ? Ausnutzung(g.Q_t, g.R_u) : ec7::kNichtNachweisbar;
    return 0;
}

Tabellentext GrundbauModell::GleitenToXML() const
{
    Tabellentext t;
    if (ResGesamt.H == 0)
        return t;
    const Gleitwerte& g = Gleit;
    const Lastgruppenwerte& L = Lastgruppen;
    const char* einheit = ec7::Krafteinheit(Fundamentform);
    const auto kraefte = [&] {
        ec7::Kraftzeile(t, "R<T>z,d</T>", L.Ea_V, einheit);
        ec7::Kraftzeile(t, "R<T>x,d</T>", L.Ea_Hx, einheit);
        ec7::Kraftzeile(t, "R<T>y,d</T>", L.Ea_Hy, einheit);
    };
    const auto kopf = [&](const char* tabelle, int stufe) {
        Ergebnistabelle e = ec7::Tabellenkopf(t, tabelle, stufe);
        t.Markup("<AusFund><Res_Fx>%.2f</Res_Fx></AusFund>", L.Ea_Hx);
        return e;
    };
    const int s104 = ec7::Detailstufe(*this, "T104");
    if (SchalterGleiten == "Ein" && s104 > 0) {
        Ergebnistabelle e = kopf("T104", s104);
        if (s104 > 1) {
            if (Rp_t != 0)
                t.Markup("<Formel>%.2f / (%.2f + %.2f) =</Formel>", g.Q_t, g.R_d, g.R_pd);
            else
                t.Markup("<Formel>%.2f / %.2f =</Formel>", g.Q_t, g.R_d);
            t.Hilfeformel("Gleitsicherheit, B4435-2 Formel (43)");
        }
        if (s104 > 2) {
            t.Markup("<Info>Q<T>t</T> = %.2f %s; R<T>d</T> = %.2f %s; ", g.Q_t, einheit, g.R_d, einheit);
            if (Rp_t != 0)
                t.Markup("R<T>p,d</T> = %.2f %s; ", g.R_pd, einheit);
            kraefte();
            t.Markup("tan <SZ>delta</SZ><T>s</T> = %.3f; tan <SZ>delta</SZ><T>d</T> = %.3f; "
                     "<SZ>delta</SZ><T>s</T> = %.2f°; <SZ>phi</SZ><T>d</T> = %.2f°; <SZ>delta</SZ> = %.2f°; "
                     "<SZ>delta</SZ><T>d</T> = %.2f°; Sohlneigung = %.2f°; <SZ>alpha</SZ> = %.2f°; "
                     "<SZ>gamma</SZ><T>R,h</T> = %.2f ; ",
                     g.tan_delta_s, g.tan_delta_d, L.Ea_Neigung, phi_d_unter, delta, delta_d, Sohlneigung, alpha,
                     gamma_Rh);
            if (Rp_t != 0)
                t.Markup("<SZ>gamma</SZ><T>R,e</T> = %.2f ; ", gamma_Re);
            t.Markup("</Info><HilfeInfo>");
            t.Hilfezeile("R<T>d</T>", "Scherwiderstand");
            if (Rp_t != 0)
                t.Hilfezeile("R<T>p,d</T>", "passiver Scherwiderstand");
            t.Hilfezeile("<SZ>delta</SZ><T>s</T>", "Lastneigung der Resultierenden");
            t.Hilfezeile("<SZ>phi</SZ><T>d</T>", "Reibungswinkel des Bodens unter der Sohle");
            t.Hilfezeile("<SZ>delta</SZ>", "Sohlreibungswinkel");
            t.Hilfezeile("<SZ>delta</SZ><T>d</T>",
                         "Bemessungswert des Sohlreibungswinkels, höchstens <SZ>phi</SZ><T>d</T>");
            t.Hilfezeile("<SZ>alpha</SZ>", "rechnerische Sohlneigung");
            t.Hilfezeile("<SZ>gamma</SZ><T>R,h</T>", "Teilsicherheitsbeiwert");
            t.Markup("</HilfeInfo>");
        }
        ec7::Abschluss(e, Ausnutzung_Gleiten);
    }
    const int s105 = ec7::Detailstufe(*this, "T105");
    if (SchalterGleitenAn == "Ein" && cu_d != 0 && s105 > 0) {
        Ergebnistabelle e = kopf("T105", s105);
        if (s105 > 1) {
            t.Markup("<Formel>%.2f / %.2f =</Formel>", g.Q_t, g.R_u);
            t.Hilfeformel("Gleitsicherheit, B4435-2 Formel (43)");
        }
        if (s105 > 2) {
            t.Markup("<Info>Q<T>t</T> = %.2f %s; ", g.Q_t, einheit);
            kraefte();
            t.Markup("A' = %.2f m<H>2</H>; c<T>u,d</T> = %.2f kN/m<H>2</H>; <SZ>delta</SZ><T>s</T> = %.2f°; "
                     "Sohlneigung = %.2f°; <SZ>alpha</SZ> = %.2f°; <SZ>gamma</SZ><T>R,h</T> = %.2f ; ",
                     L.OF_A_eff, cu_d, L.Ea_Neigung, Sohlneigung, alpha, gamma_Rh);
            t.Markup("</Info><HilfeInfo>");
            t.Hilfezeile("<SZ>c</SZ><T>u,d</T>", "Anfangsscherfestigkeit");
            t.Markup("</HilfeInfo>");
        }
        ec7::Abschluss(e, Ausnutzung_GleitenAn);
    }
    return t;
}
