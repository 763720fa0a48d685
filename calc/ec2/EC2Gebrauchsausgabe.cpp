// The serviceability result tables: crack width, long-term deflection and deflection increment.
#include "calc/ec2/EC2Gebrauchsausgabe.h"

#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Toleranz.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

constexpr auto Null = EC2Tol::istNull;

// A deflection below this shows an infinite slenderness (cm).
constexpr double keineDurchbiegung = 0.001;

void Spalte(Ttext& t, const char* a, const char* b)
{
    t.fmtcat("<Spalten><Sp1>%s</Sp1><Sp2>%s</Sp2></Spalten>", a, b);
}

using Spaltenliste = std::initializer_list<std::pair<const char*, const char*>>;

// The help rows of the deflection tables: the values' rows unless given by forces, then the curvature rows.
void Hilfezeilen(Ttext& t, bool schnittkraefte, Spaltenliste werte, Spaltenliste kruemmung)
{
    t.fmtcat("</Info><HilfeInfo>");
    if (!schnittkraefte)
        for (const auto& [a, b] : werte)
            Spalte(t, a, b);
    for (const auto& [a, b] : kruemmung)
        Spalte(t, a, b);
    t.fmtcat("</HilfeInfo>");
}

Tabellentext T14(const Gebrauchswerte& w, const char* typ)
{
    Tabellentext t;
    if (w.T14 <= 0 || w.Modus != 1)
        return t;
    Ergebnistabelle e(t, {.Name = "T14", .Stufe = w.T14, .Typ = typ});
    if (w.T14 > 1) {
        t.fmtcat("<Formel>");
        t.fmtcat("%.3f / %.3f =", w.wkVorh, w.wkZul);
        t.fmtcat("</Formel><HilfeFormel><Text>Rissbreite Abschnitt 7.3.4</Text></HilfeFormel>");
    }
    if (w.T14 > 2) {
        t.fmtcat("<Info>");
        t.fmtcat("w<T>k,zul</T>= %.3f cm; ", w.wkZul);
        t.fmtcat(w.Arbeitsfuge ? "w<T>k,Er,vorh</T>= %.3f cm; " : "w<T>k,vorh</T>= %.3f cm; ", w.wkVorh);
        t.fmtcat("<SZ>phi</SZ>= %.2f; ", w.phi);
        if (w.Arbeitsfuge)
            t.fmtcat("Arbeitsfuge; ");
        else
            t.fmtcat("A<T>c,eff</T>= %.2f cm<H>2</H>; ", w.AcEff);
        t.fmtcat("</Info><HilfeInfo>");
        if (w.Arbeitsfuge) {
            Spalte(t, "w<T>k,Er</T>", "Einzelrissbreite");
        } else {
            Spalte(t, "w<T>k</T>", "Rissbreite");
            Spalte(t, "A<T>c,eff</T>", "Betonfläche um die Zugbewehrung");
        }
        t.fmtcat("</HilfeInfo>");
    }
    e.Ausnutzung(Null(w.wkZul) ? 0.0 : w.wkVorh / w.wkZul, {.Stellen = 4});
    e.Schliessen();
    return t;
}

// "(l / 250; 1.20cm) / (l / 300; 1.00cm) =" or "1.20cm / 1.00cm =".
void Verhaeltnis(Ttext& t, const Gebrauchswerte& w, double wIst, double wGrenze)
{
    if (!Null(w.l) && !(w.Bauteil == "Torvaxe")) {
        Ttext schlankheit;
        if (std::fabs(wIst) < keineDurchbiegung)
            schlankheit = "<SZ>unendlich</SZ>";
        else
            schlankheit.fmtcat("%.0f", w.l / std::fabs(wIst));
        t.fmtcat("(l / %s; %.2fcm) / (l / %.0f; %.2fcm) =", static_cast<const char*>(schlankheit), wIst,
                 Null(wGrenze) ? 0.0 : w.l / wGrenze, wGrenze);
    } else {
        t.fmtcat("%.2fcm / %.2fcm =", wIst, wGrenze);
    }
}

void Verformungswerte(Ttext& t, const Gebrauchswerte& w, const char* tag)
{
    if (!tag || !*tag)
        return;
    auto wert = [&](double v) { t.fmtcat("<%s>%.5f</%s>", tag, v * w.rTot, tag); };
    if (w.Verformung.uxGefunden || w.Verformung.uzGefunden) {
        t.fmtcat("<d Dir='xz'>");
        wert(w.Verformung.dxz);
        t.fmtcat("</d>");
    }
    if (w.Verformung.uyGefunden) {
        t.fmtcat("<d Dir='y'>");
        wert(w.Verformung.dy);
        t.fmtcat("</d>");
    }
    struct Verschiebung {
        bool gefunden;
        double u;
        const char* dir;
    };
    for (const Verschiebung& v : {Verschiebung {w.Verformung.uxGefunden, w.Verformung.ux, "x"},
                                  Verschiebung {w.Verformung.uyGefunden, w.Verformung.uy, "y"},
                                  Verschiebung {w.Verformung.uzGefunden, w.Verformung.uz, "z"}}) {
        if (!v.gefunden)
            continue;
        t.fmtcat("<u Dir='%s'>", v.dir);
        wert(v.u);
        t.fmtcat("</u>");
    }
}

// The utilisation of members given by their internal forces: how far the curvature factor v lies
// above 1.
void VirtuelleAusnutzung(Ergebnistabelle& e, double v)
{
    if (!Null(v))
        e.Ausnutzung(Null(v - 1) ? 0.0001 : 1 - 1 / v, {.Stellen = 4, .Virtuell = 1});
}

// u of a deflection against its limit; false when none is written.
bool Ausnutzung(const Gebrauchswerte& w, double wIst, double wGrenze, double& u)
{
    if (Null(wGrenze))
        return false;
    if (w.Verformung.uneg == "Ein")
        u = std::fabs(wIst / wGrenze);
    else if (w.w0 >= 0)
        u = wIst / wGrenze;
    else
        return false;
    return true;
}

Tabellentext T15(const Gebrauchswerte& w, const char* typ, const char* tag)
{
    Tabellentext t;
    if (w.T15 <= 0)
        return t;
    const double wTot = w.rTot * w.w0;
    const double wc = w.Modus != 0 && w.Verformung.UeberhoehungEin ? w.Verformung.Ueberhoehung : 0;
    double wMax = wTot - wc;
    const double wZul = w.Modus == 0 ? 1.0 : w.Verformung.zulDurchbiegung;
    auto werte = [&] {
        if (!Null(wc)) {
            t.fmtcat("w<T>c</T>= %.2f cm; ", wc);
            t.fmtcat("w<T>max</T>= %.2f cm; ", wMax);
        }
        t.fmtcat("w<T>tot</T>= %.2f cm; ", wTot);
        if (w.Modus == 1)
            t.fmtcat("w<T>zul</T>= %.2f cm; ", wZul);
    };
    const char* moment = w.Bauteil == "Platte" ? "kNm/m" : "kNm";
    Ergebnistabelle e(t, {.Name = "T15", .Stufe = w.T15, .Typ = typ});
    werte();
    if (w.T15 > 1) {
        t.fmtcat("<Formel>");
        if (w.Schnittkraefte)
            t.fmtcat("Kriechzahl und Krümmung siehe Info");
        else if (w.Modus == 0)
            t.fmtcat("%.2fcm", wMax);
        else
            Verhaeltnis(t, w, wMax, wZul);
        t.fmtcat("</Formel><HilfeFormel><Text>Durchbiegung Abschnitt 7.4.3</Text></HilfeFormel>");
    }
    if (w.T15 > 2) {
        t.fmtcat("<Info>");
        if (!w.Schnittkraefte)
            werte();
        if (!Null(w.M2))
            t.fmtcat("Rissmoment M<T>2</T>= %.2f %s; ", -w.M2 / 100, moment);
        if (!Null(w.M3))
            t.fmtcat("Rissmoment M<T>3</T>= %.2f %s; ", -w.M3 / 100, moment);
        t.fmtcat("<SZ>phi</SZ>= %.2f; ", w.phi);
        t.fmtcat("1/r= %.2f; ", w.rTot);
        t.fmtcat("t= %.0f Tage; ", w.t);
        t.fmtcat("<SZ>Phi</SZ>= %.2f %; ", w.Luftfeuchte);
        Hilfezeilen(t, w.Schnittkraefte,
                    {{"w<T>c</T>", "Überhöhung"},
                     {"w<T>max</T>", "Durchbiegung"},
                     {"w<T>tot</T>", "Verformung"},
                     {"w<T>zul</T>", "zulässige Durchbiegung"}},
                    {{"<SZ>phi</SZ>", "Kriechzahl"},
                     {"<SZ>1/r</SZ>", "Krümmung"},
                     {"t", "Einwirkungszeit (Tage)"},
                     {"<SZ>Phi</SZ>", "Relative Luftfeuchtigkeit"}});
    }
    if (Null(w.rTot))
        wMax = w.w0;
    if (w.Durchbiegung)
        t.fmtcat("<KrümmFaktor>%.3f</KrümmFaktor>", w.rTot);
    double u = 0;
    if (w.Schnittkraefte)
        VirtuelleAusnutzung(e, w.rTot);
    else if (Ausnutzung(w, wMax, wZul, u))
        e.Ausnutzung(u, {.Stellen = 4, .Virtuell = w.Modus == 0 ? 1 : 0});
    Verformungswerte(t, w, tag);
    e.Schliessen();
    return t;
}

Tabellentext T16(const Gebrauchswerte& w, const char* typ)
{
    Tabellentext t;
    if (w.T16 <= 0 || w.Modus != 1)
        return t;
    const double wInst = w.rInst * w.w0;
    const double wTot = w.rTot * w.w0;
    const double wZuw = (w.rTot - w.rInst) * w.w0;
    auto werte = [&] {
        t.fmtcat("w<T>inst</T>= %.2f cm; ", wInst);
        t.fmtcat("w<T>zuw</T>= %.2f cm; ", wZuw);
        t.fmtcat("w<T>tot</T>= %.2f cm; ", wTot);
        t.fmtcat("w<T>zul</T>= %.2f cm; ", w.Verformung.zulDurchbiegungZuwachs);
    };
    Ergebnistabelle e(t, {.Name = "T16", .Stufe = w.T16, .Typ = typ});
    werte();
    if (w.T16 > 1) {
        t.fmtcat("<Formel>");
        if (w.Schnittkraefte)
            t.fmtcat("Krümmung siehe Info");
        else
            Verhaeltnis(t, w, wZuw, w.Verformung.zulDurchbiegungZuwachs);
        t.fmtcat("</Formel><HilfeFormel><Text>Durchbiegung Abschnitt 7.4.3</Text></HilfeFormel>");
    }
    if (w.T16 > 2) {
        t.fmtcat("<Info>");
        if (!w.Schnittkraefte)
            werte();
        t.fmtcat("1/r<T>inst</T>= %.2f; ", w.rInst);
        t.fmtcat("1/r<T>zuw</T>= %.2f; ", w.rTot - w.rInst);
        t.fmtcat("1/r<T>tot</T>= %.2f; ", w.rTot);
        Hilfezeilen(t, w.Schnittkraefte,
                    {{"w<T>inst</T>", "Anfangsverformung"},
                     {"w<T>zuw</T>", "Verformungszuwachs"},
                     {"w<T>tot</T>", "Endverformung"},
                     {"w<T>zul</T>", "zulässiger Verformungszuwachs"}},
                    {{"1/r<T>inst</T>", "Krümmung zum Anfangszeitpunkt"},
                     {"1/r<T>zuw</T>", "Krümmungszuwachs"},
                     {"1/r<T>tot</T>", "Krümmung zum Endzeitpunkt"}});
    }
    const double v = w.rTot - w.rInst;
    if (w.Durchbiegung)
        t.fmtcat("<KrümmFaktor>%.3f</KrümmFaktor>", v);
    if (w.Schnittkraefte)
        VirtuelleAusnutzung(e, v);
    else if (const std::optional<double> u = ZuwachsAusnutzung(w))
        e.Ausnutzung(*u, {.Stellen = 4});
    e.Schliessen();
    return t;
}

}  // namespace

std::optional<double> ZuwachsAusnutzung(const Gebrauchswerte& w)
{
    if (w.Modus != 1 || w.Schnittkraefte)
        return std::nullopt;
    const double v = w.rTot - w.rInst;
    double u = 0;
    if (!Ausnutzung(w, Null(v) ? w.w0 : v * w.w0, w.Verformung.zulDurchbiegungZuwachs, u))
        return std::nullopt;
    return u;
}

Tabellentext GebrauchstauglichkeitXML(const Gebrauchswerte& w, const char* typ, const char* tag)
{
    Tabellentext t;
    for (const Tabellentext& teil : {T14(w, typ), T15(w, typ, tag), T16(w, typ)})
        t.Anhaengen(teil);
    return t;
}

Tabellentext EC2Bemessung::GebrauchstauglichkeitToXML(Ttext Typ, const char* tag)
{
    const BemQuerschnitt& q = Querschnitt;
    if (!q.RissbreiteBerechnen)
        Schalter[T14] = 0;
    if (!q.DurchbiegungBerechnen)
        Schalter[T15] = Schalter[T16] = 0;
    Tabellentext t = GebrauchstauglichkeitXML(Gebrauchsdaten(), Typ, tag);
    t.Anhaengen(RissBewToXML());
    return t;
}

Gebrauchswerte EC2Bemessung::Gebrauchsdaten() const
{
    const BemQuerschnitt& q = Querschnitt;
    Gebrauchswerte w;
    w.T14 = Schalter[T14];
    w.T15 = Schalter[T15];
    w.T16 = Schalter[T16];
    w.Modus = q.Langzeit;
    w.wkVorh = q.wk;
    w.wkZul = zulRissbreite;
    w.phi = q.phiKriechen;
    w.AcEff = q.AcEff;
    w.Arbeitsfuge = q.Arbeitsfuge;
    w.w0 = w0;
    w.rInst = rInst;
    w.rTot = rTot;
    w.l = Spannweite;
    w.Bauteil = Bauteil;
    w.Schnittkraefte = Schnittkraefte;
    w.Durchbiegung = q.DurchbiegungBerechnen;
    w.Verformung = Verformung;
    w.M2 = q.Rissmoment.x;
    w.M3 = q.Rissmoment.y;
    w.t = q.t;
    w.Luftfeuchte = q.Luftfeuchte;
    return w;
}
