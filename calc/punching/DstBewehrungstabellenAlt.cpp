// T40, T36 and T41: the first row, the resistance with punching reinforcement and its total area.
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/punching/DstAusgabeAlt.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstTabellenAlt.h"
#include "xml/TextCoding.h"

#include <algorithm>

namespace {

// Slabs with punching reinforcement are at least this thick (cm).
constexpr double mindestdicke = 20;

// Written as it stands: its '>' is not escaped.
constexpr Markupstueck zuDuenn = "Durchstanzbewehrung erforderlich => mind. h= 20cm";
const char* const kleinerTipp =
    "Bügeldurchmesser verkleinern bzw. Bügelabstände (Abstand s r und Abstand s t) verkleinern!";
const char* const groesserTipp =
    "Bügeldurchmesser vergrößern bzw. Bügelabstände (Abstand s r und Abstand s t) verkleinern!";

// The perimeters of the rows and of the laid link rows, each with its label; the first and the
// last are drawn as checks.
void Reihenumfaenge(Tabellentext& t, const DstDaten& r)
{
    const bool platte = r.SetSaeulenkopf != "Nein";
    for (std::size_t i = 0; i < r.Reihen.size(); ++i) {
        const BewReihe& z = r.Reihen[i];
        const int n = static_cast<int>(i) + 1;
        Ttext label;
        if (1.5 * r.def - z.Abstand_sr >= -0.01 && r.Aswerf_Reihe <= z.Aswerf / 1.6)
            label.fmtcpy("%s%.2fd: %d.Reihe   %.2f + 60 %s = %.2f cm²", platte ? "Platte:" : "", r.aFaktor, n,
                         z.Aswerf / 1.6, "%", z.Aswerf);
        else
            label.fmtcpy("%s%.2fd: %d.Reihe   %.2f cm²", platte ? "Platte:" : "", r.aFaktor, n, z.Aswerf);
        const bool rand = i == 0 || i + 1 == r.Reihen.size();
        t.Anhaengen(r.RundschnittXML(z.Abstand_sr, "Aus", rand ? "Nachweis" : "Aus", z.RundschnittTyp, label));
    }
    if (r.BewehrungsTyp != "Standard Rundstahl")
        return;
    for (std::size_t j = 0; j < r.Buegelreihen.size(); ++j) {
        const BewReihe& b = r.Buegelreihen[j];
        Ttext label;
        label.fmtcpy("%s%.2fd: %d.Reihe  Bü Ø %.0f / %.1f", platte ? "Platte:" : "", r.aFaktor, static_cast<int>(j) + 1,
                     b.ds * 10, b.BerAbstand_t);
        const bool rand = j == 0 || j + 1 == r.Buegelreihen.size();
        t.Anhaengen(r.RundschnittXML(b.Abstand_sr, "Bügel", rand ? "Nachweis" : "Aus", b.RundschnittTyp, label));
    }
}

}  // namespace

namespace dstausgabealt {

void ErsteReihe(Tabellentext& t, const DstDaten& r, const Ttext& typ)
{
    const int stufe = dsttabellealt::Stufe(r, 40);
    // Without a row there is no diameter to compare.
    if (r.BewehrungsTyp != "Standard Rundstahl" || r.aus_Reihe1 == 0 || r.Reihen.empty() || stufe <= 0)
        return;
    const double dsVorh = r.Reihen.front().ds * 10;
    const double dsMax = std::max(8.0, 0.5 * r.def);
    const bool zuDick = dsVorh > dsMax;
    Ergebnistabelle tab = dsttabellealt::KopfMitD(t, r, "T40", typ, stufe);
    tab.Ausnutzung(zuDick ? dsVorh / dsMax : r.aus_Reihe1);
    if (stufe > 1) {
        const bool flaeche = dsttabellealt::Fundamentflaeche(r);
        t.Markup("<Formel>%s", dsttabellealt::Vorsatz(r));
        if (r.h < mindestdicke)
            t.Markup("%s", zuDuenn);
        else if (zuDick && flaeche)
            t.Markup("%.2fd: Øvorh=%.0f / Ømax=%.1f", r.aFaktor, dsVorh, dsMax);
        else if (zuDick)
            t.Markup("Øvorh=%.0f / Ømax=%.1f", dsVorh, dsMax);
        else if (flaeche)
            t.Markup("%.2fd: %.2f / %.2f =", r.aFaktor, r.AswErfReihe1, r.AswVorhReihe1);
        else
            t.Markup("%.2f / %.2f =", r.AswErfReihe1, r.AswVorhReihe1);
        t.Markup("</Formel><Tipp>%s</Tipp>", zuDick ? kleinerTipp : r.aus_Reihe1 > 1.0 ? groesserTipp : "");
    }
    if (stufe > 2)
        t.Markup("<Info>A<T>sw,erf Reihe1</T> = %.2f cm<H>2</H>; A<T>sw,vorh Reihe1</T> = %.2f cm<H>2</H>; "
                 "Ø<T>vorh</T> = %.0f mm; Ø<T>max</T> = %.1f mm; </Info><HilfeInfo></HilfeInfo>",
                 r.AswErfReihe1, r.AswVorhReihe1, dsVorh, dsMax);
    tab.Schliessen();
}

void MitBewehrung(Tabellentext& t, DstDaten& r, const Ttext& typ, Marken& marken)
{
    const int stufe = dsttabellealt::Stufe(r, 36);
    if (r.aus_vRdcs == 0 || !(r.aus_vRdc > 1.0) || stufe <= 0)
        return;
    const bool dick = r.h >= mindestdicke;
    Ergebnistabelle tab = dsttabellealt::KopfMitD(t, r, "T36", typ, stufe);
    tab.Ausnutzung(dick ? r.aus_vRdcs : Ausnutzungsquote::nichtNachweisbar);
    if (stufe > 1) {
        if (dick)
            t.Markup("<Formel>%s%.2fd: %.3f / %.3f =</Formel>", dsttabellealt::Vorsatz(r), r.aFaktor, r.vEd, r.vRdcs);
        else
            t.Markup("<Formel>%s%s</Formel><Tipp>Mindestdicke der Platte mit Durchstanzwewehrung 20 cm!</Tipp>",
                     dsttabellealt::Vorsatz(r), zuDuenn);
        if (r.aus_vRdcs >= 1.01)
            t.Markup("<Tipp>%s</Tipp>", groesserTipp);
        t.Markup("<HilfeFormel><Text>Durchstanzwiderstand, Formel (6.38)</Text></HilfeFormel>");
        if (stufe > 2) {
            if (!r.Buegelreihen.empty()) {
                // The laid links decide the spacings shown and carried to the arrangement.
                r.Abstand_sr = r.Buegelreihen.front().BerAbstand_sr;
                r.Abstand_t = r.Buegelreihen.front().BerAbstand_t;
            }
            t.Markup("<Info>");
            t.Markup("v<T>Ed,%.2fd</T> = %.3f kN/cm<H>2</H>; ", r.aFaktor, r.vEd);
            t.Markup("v<T>Rd,cs</T> = %.3f kN/cm<H>2</H>; ", r.vRdcs);
            t.Markup("V<T>Rd,cs</T> = %.2f kN; ", r.VRdcs);
            dsttabellealt::Nutzhoehen(t, r);
            t.Markup("d<T>crit</T> = %.1f cm; ", r.a);
            t.Markup("u<T>%.2fd</T> = %.1f cm; ", r.aFaktor, r.u1);
            t.Markup("u<T>out,ef</T> = %.1f cm; ", r.uout);
            t.Markup("d<T>out</T> = %.1f cm; ", r.r_out);
            t.Markup("f<T>yd</T> = %.2f kN/cm<H>2</H>; ", r.fyd / 10);
            t.Markup("<SZ>gamma</SZ><T>s</T> = %.2f ; ", r.gamma_s);
            t.Markup("f<T>ywd,ef</T> = %.2f kN/cm<H>2</H>; ", r.fywdef / 10);
            t.Markup("A<T>sw,ges</T> = %.2f cm<H>2</H>; ", r.Asw);
            if (!r.Buegelreihen.empty())
                t.Markup("Bügel<T>Reihen</T> = %d ; ", static_cast<int>(r.Buegelreihen.size()));
            t.Markup("Bew<T>Reihen,erf</T> = %d ; ", static_cast<int>(r.Reihen.size()));
            t.Markup("A<T>sw,erf/Reihe</T> = %.2f cm<H>2</H>; ", r.Aswerf_Reihe);
            t.Markup("s<T>r,0</T> = %.1f cm; ", r.Abstand_sr0);
            t.Markup("s<T>r</T> = %.1f cm; ", r.Abstand_sr);
            t.Markup("s<T>t</T> = %.1f cm; ", r.Abstand_t);
            t.Markup("<SZ>alpha</SZ> = %.1f °; ", r.alpha);
            t.Markup("</Info><HilfeInfo>");
            t.Markup(
                "<Spalten><Sp1>V<T>Rd,s</T>, v<T>Rd,s</T></Sp1><Sp2>Querkraftwiderstand mit Bewehrung</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>d<T>crit</T></Sp1><Sp2>Abstand des kritischen Rundschnitts</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>u<T>out,ef</T></Sp1><Sp2>Umfang äußerste Rundschnitt</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>d<T>out</T></Sp1><Sp2>Abstand des äußersten Rundschnitts</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>A<T>sw,ges</T></Sp1><Sp2>vorhandene Bewehrung für alle Reihen</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>A<T>sw,erf/Reihe</T></Sp1><Sp2>Erforderliche Bewehrung pro Reihe</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>f<T>yd</T>, f<T>ywd,ef</T></Sp1><Sp2>Streckgrenze des Betonstahls</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1>s</Sp1><Sp2>Bewehrungsabstand</Sp2></Spalten>");
            t.Markup("<Spalten><Sp1><SZ>alpha</SZ></Sp1><Sp2>Winkel der Schubbewehrung</Sp2></Spalten>");
            t.Markup("</HilfeInfo>");
        }
        Reihenumfaenge(t, r);
        Umfaenge(t, r, "Kritisch", marken);
        if (r.SchreibeDstDaten == "Ja")
            t.Anhaengen(DstDaten::AusBewehrungXML(r));
    }
    tab.Schliessen();
}

void Gesamtflaeche(Tabellentext& t, const DstDaten& r, const Ttext& typ)
{
    const int stufe = dsttabellealt::Stufe(r, 41);
    if (r.aus_vRdcs == 0 || !(r.aus_vRdc > 1.0) || r.aus_Asw == 0 || r.Asw == 0 || stufe <= 0)
        return;
    Ergebnistabelle tab(t, {.Name = "T41", .Stufe = stufe, .Typ = typ});
    tab.Ausnutzung(r.AswErfGes / r.Asw);
    if (stufe > 1) {
        t.Markup("<Formel>%s", dsttabellealt::Vorsatz(r));
        if (dsttabellealt::Fundamentflaeche(r))
            t.Markup("%.2fd: %.2f / %.2f =", r.aFaktor, r.AswErfGes, r.Asw);
        else
            t.Markup("%.2f / %.2f =", r.AswErfGes, r.Asw);
        t.Markup("</Formel><Tipp>%s</Tipp>",
                 r.aus_Asw > 1.0 ? "Bügelabstände (Abstand s r und Abstand s t) verkleinern!" : "");
        if (stufe > 2)
            t.Markup("<Info>A<T>sw,ges,erf</T> = %.2f cm<H>2</H>; A<T>sw,ges,vorh</T> = %.2f cm<H>2</H>; </Info>"
                     "<HilfeInfo><Spalten><Sp1>A<T>sw,ges,erf</T></Sp1><Sp2>Erforderliche Bewehrung für alle "
                     "Reihen</Sp2></Spalten></HilfeInfo>",
                     r.AswErfGes, r.Asw);
        // The line shear of the non-effective sides needs its share as well.
        t.Markup("<AusBewehrungen><Bewehrung Name='%s' Typ='%s' Wahl='ja'><Aserf>%.2f</Aserf><As>%.2f</As>"
                 "</Bewehrung></AusBewehrungen>",
                 r.BewName, "Schub", Ausnutzungsquote::Quote(r.AswErfGes * (r.VQuer + r.VEd), r.VEd), r.Asw);
    }
    tab.Schliessen();
}

}  // namespace dstausgabealt

Tabellentext DstDaten::ErgReihen(const DstDaten& r, const Ttext& typ)
{
    Tabellentext t;
    const int stufe = dsttabellealt::Stufe(r, 37);
    if (r.aus_vRdcs == 0 || !(r.aus_vRdc > 1.0) || stufe <= 0)
        return t;
    const bool formel = stufe > 1 && r.Lastart != "keinekonzLast" && r.BewehrungsTyp == "Standard Rundstahl";
    for (std::size_t i = 0; i < r.Reihen.size(); ++i) {
        const BewReihe& reihe = r.Reihen[i];
        const int n = static_cast<int>(i) + 1;
        Ergebnistabelle tab(t, {.Name = "T37", .Stufe = stufe, .Typ = typ});
        tab.Ausnutzung(r.aus_vRdcs, {.Virtuell = 1});
        if (formel) {
            t.Markup("<Formel>%s%.2fd: %d.Reihe   %.0f Ø %.0f / %.1f</Formel>", dsttabellealt::Vorsatz(r, true),
                     r.aFaktor, n, reihe.Anzahl, reihe.ds * 10, reihe.Abstand_st);
            if (stufe > 2) {
                const double sr = i == 0 ? reihe.Abstand_sr : reihe.Abstand_sr - r.Reihen[i - 1].Abstand_sr;
                t.Markup("<Info>%d.Reihe; %.0f Ø %.0f; s<T>r</T> = %.1f cm; s<T>r,ges</T> = %.1f cm; s<T>t</T>= %.1f "
                         "cm; A<T>sw,erf/Reihe</T>= %.2f cm<H>2</H>; u<T>Bew,%d</T> = %.1f cm; </Info>",
                         n, reihe.Anzahl, reihe.ds * 10, sr, reihe.Abstand_sr, reihe.Abstand_st, reihe.Aswerf, n,
                         reihe.u);
                t.Markup("<HilfeInfo><Spalten><Sp1>s<T>r</T></Sp1><Sp2>Radiale Abstand der Bewehrungsreihen</Sp2>"
                         "</Spalten><Spalten><Sp1>s<T>t</T></Sp1><Sp2>Tangentialer Abstand der Bewehrungstäbe</Sp2>"
                         "</Spalten><Spalten><Sp1>d<T>s,min</T></Sp1><Sp2>Mindestdurchmesser</Sp2></Spalten>"
                         "<Spalten><Sp1>u<T>Bew</T></Sp1><Sp2>Umfang der Bewehrungsreihe</Sp2></Spalten></HilfeInfo>");
            }
        }
        tab.Schliessen();
    }
    return t;
}
