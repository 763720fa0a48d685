#include "calc/checkbase/Fehler.h"
#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/EC2Stabdaten.h"
#include "calc/ec2/EC2Tabellenform.h"
#include "calc/sections/berQuerBalken.h"
#include "kernel/seh.h"

#include <algorithm>
#include <cmath>

namespace {

// Bar functions of the corbel reinforcement.
constexpr int funktionZugband = 1;
constexpr int funktionHorizontalbuegel = 3;
// The lap of the main tie is taken as fully lapped in one section (per cent).
constexpr double gestossenerAnteil = 100.0;

using Ausnutzungsquote::Quote;

double r2(double v)
{
    return std::floor(100 * v + 0.5) / 100;
}

const char* const kN = "kN";
const char* const cm = "cm";
const char* const cm2 = "cm²";
const char* const kNcm2 = "kN/cm²";
const char* const grad = "°";
const char* const ohne = "";

// One "name = value unit; " item of an information line.
struct Eintrag {
    mavrost::xml::Markupformat<double, const char*> format;
    double wert;
    const char* einheit;
};

Tabellentext Info(std::initializer_list<Eintrag> eintraege)
{
    Tabellentext t;
    for (const Eintrag& e : eintraege)
        t.Markup(e.format, e.wert, e.einheit);
    return t;
}

Tabellentext Formel(mavrost::xml::Markupformat<double, double> format, double a, double b)
{
    Tabellentext t;
    t.Markup(format, a, b);
    return t;
}

// One corbel table: the opening, detail word and utilisation; from detail 2 the requirement and the
// formula, from detail 3 the information and the help.
struct Tabelle {
    const char* name;
    int stufe;
    double ausnutzung;
    Tabellentext anforderung;
    Tabellentext formel;
    Tabellentext info;
    Markupstueck hilfe;
};

void Schreibe(Tabellentext& t, const Tabelle& tab, const Ttext& typ)
{
    Ergebnistabelle e(t, {.Name = tab.name, .Stufe = tab.stufe, .Typ = typ});
    if (!e.Offen())
        return;
    e.Ausnutzung(tab.ausnutzung, {.Stellen = 4});
    if (tab.stufe > 1) {
        if (tab.anforderung.Length() > 0)
            Anforderung(t, tab.anforderung);
        t.Anhaengen(tab.formel);
    }
    if (tab.stufe > 2) {
        t.Markup("<Info>");
        t.Anhaengen(tab.info);
        t.Markup("</Info>%s", tab.hilfe);
    }
    e.Schliessen();
}

void Fehler(const char* text)
{
    FehlerMelden(text);
    throw SEH_TYPE {1};
}

}  // namespace

void Konsolenverankerung::Berechne(double ds, double Ftd, double AsVorh, double hc, double hoehe, double fctk005,
                                   double alphact, double gammac, double c, double s)
{
    sigmasd = Quote(Ftd, AsVorh);
    const Spannung sigma = Spannung::kNcm2(sigmasd);
    const Spannung fctk = Spannung::kNcm2(fctk005);
    // The tie is straight: the bond condition depends on its height only.
    constexpr double gerade = 0;
    eta1 = EC2_eta1(hc, hoehe, gerade);
    eta2 = EC2_eta2(ds);
    fctd = EC2_fctd(alphact, fctk, gammac).InkNcm2();
    fbd = EC2_fbd(hc, hoehe, gerade, ds, alphact, fctk, gammac).InkNcm2();
    lbrqd = EC2_lbrqd(ds, sigma, hc, hoehe, gerade, alphact, fctk, gammac);
    lbmin = EC2_lbmin(false, ds, lbrqd, true);
    l0 = EC2_Uebergreifungslaenge(ds, sigma, hc, hoehe, gerade, alphact, fctk, gammac, c, s, gestossenerAnteil);
}

void Konsolenbemessung::Zugbandlagen(const BewGruppen& bewehrung)
{
    Lagenflaechen.clear();
    nZugband = 0;
    AsVorh = 0;
    double moment = 0;
    for (const BewGruppe& g : bewehrung.Gruppen)
        for (const Einzelstab& s : g.Staebe) {
            if (s.CodeFunktion != funktionZugband)
                continue;
            ymin = nZugband == 0 ? s.y : std::min(ymin, s.y);
            ymax = nZugband == 0 ? s.y : std::max(ymax, s.y);
            ++nZugband;
            Lagenflaechen[s.Name] += s.Asv;
            AsVorh += s.Asv;
            moment += s.Asv * s.y;
        }
    ys = Quote(moment, AsVorh);
    if (nZugband == 0)
        ys = ymin = ymax = 0;
}

void Konsolenbemessung::BuegelLage(const B1992::Adapter& a)
{
    AsBuegelHorizontal = 0;
    for (const BewGruppe& g : a.Bewehrung->Gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.CodeFunktion == funktionHorizontalbuegel) {
                BuegelHorizontal = s.Name.Text();
                AsBuegelHorizontal += s.Asv;
            }
    BuegelVertikal = a.Reihen->Gesamt.Name.Text();
    AsBuegelVertikal = a.Reihen->Gesamt.AsZ;
}

void Konsolenbemessung::Vorbereiten(const B1992::Adapter& a)
{
    if (const auto* k = dynamic_cast<const berQuerKonsole*>(a.Querschnitt.get())) {
        B = k->Breite;
        ac = k->ac;
        aw = k->aw;
        hc = k->h;
        bw = k->b;
        this->a = k->a;
        b = k->bKonsole;
    }
    FEd = a.Vertikalkraft;
    HEd = a.Horizontalkraft;
    fck = a.Beton->fk;
    gammac = a.Beton->Gamma;
    alphact = a.Beton->Alpha;
    fctk005 = a.Beton->fctk005;
    lb1 = a.Ort->lb1;
    lb2 = a.Ort->lb2;
    cs = a.Ort->BetondeckungSeitlich;
    Zugbandlagen(*a.Bewehrung);
    BuegelLage(a);

    d = hc / 2 + ys;
    S0 = hc / 2 - ymax;
    S = ymax - ymin;
    fcd = Quote(fck, gammac);
    if (!a.Bewehrung->Gruppen.empty()) {
        const BewGruppe& g = a.Bewehrung->Gruppen.front();
        fyd = Quote(g.Material.fk, g.Material.Gamma);
        if (!g.Staebe.empty()) {
            ds = g.Staebe.front().ds;
            y1 = g.Staebe.front().y;
        }
    }
    lbVorhStoss = lb1 - ds / 2;
    Dm = lb2 - ds;
    const auto namen = Lagenflaechen.size();
    sl = namen >= 2 ? S / static_cast<double>(namen - 1) : 0;
}

void Konsolenbemessung::Berechne()
{
    if (!(FEd > 0))
        return;
    EC2_HorizontalkraftMin(HEd, FEd);
    aH = EC2_MalGeteilt(hc - d, HEd, FEd);
    aF = EC2_KonsoleHebel(ac, aH, d);
    z0 = EC2_z09(d);
    if (aF != 0)
        theta = std::atan(z0 / aF) / Betonwinkel::radProGradKurz;
    const double sinT = std::sin(theta * Betonwinkel::radProGradKurz);
    const double tanT = std::tan(theta * Betonwinkel::radProGradKurz);
    nuStrich = EC2_nuStrich(Spannung::kNcm2(fck));
    Fcd = EC2_StrebenKraft(FEd, theta);
    Ftd = EC2_KonsoleZugkraft(FEd, z0, HEd, aF);
    AsErf = Quote(Ftd, fyd);

    d1 = EC2_Viertel(d);
    sigmaEd = Quote(Fcd, d1 * bw);
    k1 = EC2_Konst125();
    sigmaRd = k1 * nuStrich * fcd;

    HorizontaleBuegel = ac <= hc / 2;
    if (HorizontaleBuegel) {
        AsLnkErf = EC2_Faktor04(AsErf);
        AsLnkVorh = AsBuegelHorizontal;
        BuegelVon = d - hc / 2;
        BuegelBis = BuegelVon - tanT * (ac + aH);
    } else {
        AsLnkErf = EC2_HalbGeteilt(FEd, fyd);
        AsLnkVorh = AsBuegelVertikal;
        BuegelVon = B / 2;
        BuegelBis = B / 2 + ac;
    }

    k2 = EC2_Konst09();
    sigmaRd2 = k2 * nuStrich * fcd;
    u = S + 2 * S0;
    a2 = (Quote(u, tanT) + a) * sinT;
    sigmaEd1 = Quote(FEd, a * b);
    sigmaEd2 = Quote(Fcd, a2 * b);

    Verankerung.Berechne(ds, Ftd, AsVorh, hc, hc / 2 + y1, fctk005, alphact, gammac, S0 - ds / 2, sl);
    ab = sl > 0 && S0 > sl / 2 ? sl / 2 : S0;
    FbtLeibung = nZugband * EC2_KonsoleSchlaufe(Dm, ab, ds, fcd);
    lbdVorh = aw - ac + a / 2 - cs;
    lbGerade = lbdVorh - ds - Dm / 2;
    FbtGerade = Verankerung.lbrqd > 0 ? std::max(0.0, lbGerade / Verankerung.lbrqd * Ftd) : 0;
    Fbt = FbtLeibung + FbtGerade;
}

Tabellentext Konsolenbemessung::ToXML(const Ttext& typ) const
{
    if (FEd < 0)
        Fehler("Mindestens ein Lastfall ergibt eine nicht erlaubte Abhebekraft!");
    if (z0 > 2 * aF)
        Fehler("Konsole ist zu hoch! Berechnung nach ÖNORM B1992-1-1 Pkt.25.4.3 ist mit mavrost nicht möglich.");

    // The requirement of every tie-layer name with its area times f.
    auto lagen = [this](double f) {
        Tabellentext r;
        for (const auto& [name, A] : Lagenflaechen)
            r.Markup("<Bewehrung Name='%s' Wahl='ja'><Aserf>%.2f</Aserf></Bewehrung>", name, r2(A * f));
        return r;
    };
    Tabellentext t;
    const Markupstueck hilfe = "<HilfeInfo>HilfeInfo</HilfeInfo>";
    const Markupstueck leer = "<HilfeInfo></HilfeInfo>";

    const double u3 = Quote(AsErf, AsVorh);
    Schreibe(t,
             {"T56_3", T56_3, u3, u3 > 1 ? lagen(u3) : Tabellentext(),
              Formel("<Formel>%.2f / %.2f =</Formel>", AsErf, AsVorh),
              Info({{"F<T>Ed</T> = %.2f %s; ", FEd, kN},
                    {"H<T>Ed</T> = %.2f %s; ", HEd, kN},
                    {"d = %.2f %s; ", d, cm},
                    {"a = %.2f %s; ", aF, cm},
                    {"z = %.2f %s; ", z0, cm},
                    {"<SZ>Theta</SZ> = %.2f %s; ", theta, grad},
                    {"F<T>td</T> = %.2f %s; ", Ftd, kN},
                    {"f<T>yd</T> = %.2f %s; ", fyd, kNcm2},
                    {"A<T>s,erf</T> = %.2f %s; ", AsErf, cm2},
                    {"A<T>s,vorh</T> = %.2f %s; ", AsVorh, cm2}}),
              "<HilfeInfo><Bild><Path>svg/EC2/Konsole/Bild17.svg</Path></Bild></HilfeInfo>"},
             typ);

    Schreibe(t,
             {"T56_1", T56_1, Quote(sigmaEd, sigmaRd), Tabellentext(),
              Formel("<Formel>%.2f / %.2f</Formel>", sigmaEd, sigmaRd),
              Info({{"F<T>Ed</T> = %.2f %s; ", FEd, kN},
                    {"d = %.2f %s; ", d, cm},
                    {"a = %.2f %s; ", aF, cm},
                    {"z = %.2f %s; ", z0, cm},
                    {"<SZ>Theta</SZ> = %.2f %s; ", theta, grad},
                    {"F<T>cd</T> = %.2f %s; ", Fcd, kN},
                    {"d<T>1</T> = %.2f %s; ", d1, cm},
                    {"<SZ>sigma</SZ><T>Ed</T> = %.2f %s; ", sigmaEd, kNcm2},
                    {"f<T>ck</T> = %.2f %s; ", fck, kNcm2},
                    {"v' = %.2f %s; ", nuStrich, ohne},
                    {"f<T>cd</T> = %.2f %s; ", fcd, kNcm2},
                    {"k<T>1</T> = %.2f %s; ", k1, ohne},
                    {"<SZ>sigma</SZ><T>Rd</T> = %.2f %s; ", sigmaRd, kNcm2}}),
              hilfe},
             typ);

    const double u4 = AsLnkVorh == 0 ? 0 : Quote(AsLnkErf, AsLnkVorh);
    Tabellentext buegel;
    if (u4 > 1) {
        buegel.Markup("<Bewehrung Name='%s' VerlName='%s' Wahl='ja'><Aserf>%.2f</Aserf>",
                      HorizontaleBuegel ? BuegelHorizontal : BuegelVertikal, HorizontaleBuegel ? "oben" : "",
                      r2(AsLnkVorh * u4));
        if (HorizontaleBuegel)
            buegel.Markup("<VerlBeginn z='%.2f'/><VerlEnde z='%.2f'/>", BuegelVon, BuegelBis);
        else
            buegel.Markup("<VerlBeginn x='%.2f'/><VerlEnde x='%.2f'/>", BuegelVon, BuegelBis);
        buegel.Markup("</Bewehrung>");
    }
    Tabellentext info4 = HorizontaleBuegel
        ? Info({{"A<T>s,main</T> = %.2f %s; ", AsErf, cm2}})
        : Info({{"F<T>Ed</T> = %.2f %s; ", FEd, kN}, {"f<T>yd</T> = %.2f %s; ", fyd, kNcm2}});
    info4.Markup("%s", HorizontaleBuegel ? "horizontale Bügel; " : "vertikale Bügel; ");
    info4.Anhaengen(
        Info({{"A<T>s,lnk</T> = %.2f %s; ", AsLnkErf, cm2}, {"A<T>s,vorh</T> = %.2f %s; ", AsLnkVorh, cm2}}));
    Schreibe(t,
             {"T56_4", T56_4, u4, buegel,
              Formel("<Formel>%.2f / %.2f</Formel><HilfeFormel>Hilfeformel</HilfeFormel>", AsLnkErf, AsLnkVorh), info4,
              hilfe},
             typ);

    const double sigmaEdMax = std::max(sigmaEd1, sigmaEd2);
    Schreibe(t,
             {"T56_2", T56_2, Quote(sigmaEdMax, sigmaRd2), Tabellentext(),
              Formel("<Formel> %.2f / %.2f</Formel>", sigmaEdMax, sigmaRd2),
              Info({{"F<T>Ed</T> = %.2f %s; ", FEd, kN},
                    {"<SZ>sigma</SZ><T>Ed,1</T> = %.2f %s; ", sigmaEd1, kNcm2},
                    {"d = %.2f %s; ", d, cm},
                    {"a = %.2f %s; ", aF, cm},
                    {"z = %.2f %s; ", z0, cm},
                    {"<SZ>Theta</SZ> = %.2f %s; ", theta, grad},
                    {"F<T>cd</T> = %.2f %s; ", Fcd, kN},
                    {"S<T>0</T> = %.2f %s; ", S0, cm},
                    {"S = %.2f %s; ", S, cm},
                    {"u = %.2f %s; ", u, cm},
                    {"a<T>2</T> = %.2f %s; ", a2, cm},
                    {"<SZ>sigma</SZ><T>Ed,2</T> = %.2f %s; ", sigmaEd2, kNcm2},
                    {"k<T>2</T> = %.2f %s; ", k2, ohne},
                    {"f<T>ck</T> = %.2f %s; ", fck, kNcm2},
                    {"v' = %.2f %s; ", nuStrich, ohne},
                    {"f<T>cd</T> = %.2f %s; ", fcd, kNcm2},
                    {"<SZ>sigma</SZ><T>Rd</T> = %.2f %s; ", sigmaRd2, kNcm2}}),
              leer},
             typ);

    const double u5 = Quote(Ftd, Fbt);
    Tabellentext schlaufen;
    if (u5 > 1) {
        const double R = std::floor(2 * (sl - ds + 0.5) + 0.5);
        const double f = R / 2 + ds;
        if (sl == 0 || (f > 3 * ds && f > 2))
            schlaufen = lagen(1.2);
        else
            schlaufen.Markup("<Konsolenschlaufenabstand>%.2f</Konsolenschlaufenabstand>", f);
    }
    Schreibe(t,
             {"T56_5", T56_5, u5, schlaufen, Formel("<Formel>%.2f / %.2f</Formel>", Ftd, Fbt),
              Info({{"l<T>bd,vorh</T> = %.2f %s; ", lbdVorh, cm},
                    {"Ø<T>m</T> = %.2f %s; ", Dm, cm},
                    {"l<T>b,Gerade</T> = %.2f %s; ", lbGerade, cm},
                    {"F<T>bt,Gerade</T> = %.2f %s; ", FbtGerade, kN},
                    {"a<T>b</T> = %.2f %s; ", ab, cm},
                    {"f<T>cd</T> = %.2f %s; ", fcd, kNcm2},
                    {"F<T>bt,Leibung</T> = %.2f %s; ", FbtLeibung, kN},
                    {"F<T>bt</T> = %.2f %s; ", Fbt, kN},
                    {"F<T>td</T> = %.2f %s; ", Ftd, kN}}),
              leer},
             typ);

    const Konsolenverankerung& v = Verankerung;
    const double u6 = Quote(v.l0, lbVorhStoss);
    Tabellentext stoss;
    if (u6 > 1) {
        const double e = std::floor(v.l0 + 1) - lbVorhStoss;
        for (const auto& lage : Lagenflaechen)
            stoss.Markup("<Bewehrung Name='%s' Wahl='ja'><LängeVorn>%.2f</LängeVorn><LängeNach>%.2f</LängeNach>"
                         "</Bewehrung>",
                         lage.first, e, e);
    }
    Schreibe(t,
             {"T56_6", T56_6, u6, stoss, Formel("<Formel>%.2f / %.2f</Formel>", v.l0, lbVorhStoss),
              Info({{"Ø = %.2f %s; ", ds, cm},
                    {"F<T>td</T> = %.2f %s; ", Ftd, kN},
                    {"A<T>s,vorh</T> = %.2f %s; ", AsVorh, cm2},
                    {"<SZ>sigma</SZ><T>sd</T> = %.2f %s; ", v.sigmasd, kNcm2},
                    {"<SZ>eta</SZ><T>1</T> = %.2f %s; ", v.eta1, ohne},
                    {"<SZ>eta</SZ><T>2</T> = %.2f %s; ", v.eta2, ohne},
                    {"f<T>ctk,0.05</T> = %.2f %s; ", fctk005, kNcm2},
                    {"<SZ>gamma</SZ><T>C</T> = %.2f %s; ", gammac, ohne},
                    {"f<T>ctd</T> = %.2f %s; ", v.fctd, kNcm2},
                    {"f<T>bd</T> = %.2f %s; ", v.fbd, kNcm2},
                    {"l<T>b,rqd</T> = %.2f %s; ", v.lbrqd, cm},
                    {"l<T>b,min</T> = %.2f %s; ", v.lbmin, cm},
                    {"l<T>0</T> = %.2f %s; ", v.l0, cm},
                    {"l<T>b,vorh</T> = %.2f %s; ", lbVorhStoss, cm}}),
              leer},
             typ);
    return t;
}
