// The shear between web and flanges of a T-beam: the flanges' shares of the change of the
// longitudinal force against the transverse reinforcement, the strut and the concrete alone.
#include "calc/concrete/Betonformeln.h"
#include "calc/concrete/Betonwinkel.h"
#include "calc/ec2/BerNachEC2.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/sections/berQuerFlansch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto Null = EC2Tol::istNull;

double Quotient(double a, double b)
{
    return Null(b) ? 0 : a / b;
}

bool HatBewehrung(const Gurtseite& s)
{
    return !Null(s.Asf1 + s.Asf2);
}

// The utilisations of one side: strut, transverse reinforcement, concrete alone.
double uMax(const Gurtseite& s, const Gurtdaten& g)
{
    return HatBewehrung(s) ? Quotient(s.vEd, g.vRdmax) : 0;
}

double uS(const Gurtseite& s)
{
    return HatBewehrung(s) ? Quotient(s.vEd, s.vRds) : 0;
}

double uC(const Gurtseite& s, const Gurtdaten& g)
{
    return Quotient(s.vEd, g.kfctd);
}

void Seite(Gurtseite& s, double dFd, double A, double dx, double fyd, double thetaf, double xVon, double xBis)
{
    s.dFd = Quotient(dFd * s.A, A);
    s.vEd = Quotient(s.dFd, s.hf * dx);
    // Transverse bars that end before the range considered do not count.
    if (xVon > s.x1 || xBis > s.x2) {
        s.Bewehrung = "";
        s.Asf1 = 0;
        s.sf = 0;
    }
    s.vRds = Quotient((s.Asf2 + s.Asf1) * fyd, std::tan(thetaf * Betonwinkel::radProGrad) * s.hf * 100.0);
}

void SeitenAnforderung(Tabellentext& t, const Gurtseite& s, const char* lage, const Gurtdaten& g)
{
    if (!Null(s.b) && Null(s.A))
        t.Markup("<Add Typ='Gurt' Lage='%s' NameQuerschnitt='%s' Betondruckstrebe='%.2f'>%s</Add>", lage,
                 g.NameQuerschnitt, g.thetaf, g.Anforderung);
}

void Anforderungen(Tabellentext& t, const Gurtdaten& g, double u)
{
    const Gurtseite& l = g.Links;
    const Gurtseite& r = g.Rechts;
    t.Markup("<AusBewehrungen>");
    if (!g.Druckgurt) {
        SeitenAnforderung(t, l, "links", g);
        SeitenAnforderung(t, r, "rechts", g);
    }
    if (Quotient(std::max(l.vEd, r.vEd), g.kfctd) > 1 && u > 1) {
        for (const Gurtseite* s : {&l, &r})
            if (!Null(s->Asf1))
                t.Markup("<Bewehrung Name='%s' Wahl='%s'><Aserf>%.2f</Aserf></Bewehrung>", s->Bewehrung, "ja",
                         s->Asf1 * u);
        const Ttext& name = g.NameQuerschnitt;
        const bool ohneL = !Null(l.A) && Null(l.Asf1);
        const bool ohneR = !Null(r.A) && Null(r.Asf1);
        if (l.hf != r.hf) {
            if (ohneL)
                t.Markup("<Add Typ='SchubGurt' Lage='links' NameQuerschnitt='%s'></Add>", name);
            if (ohneR)
                t.Markup("<Add Typ='SchubGurt' Lage='rechts' NameQuerschnitt='%s'></Add>", name);
        } else if (ohneL || ohneR) {
            t.Markup("<Add Typ='SchubGurt' Lage='' NameQuerschnitt='%s'></Add>", name);
        }
    }
    t.Markup("</AusBewehrungen>");
}

Ergebnistabelle Kopf(Tabellentext& t, const char* name, const Ttext& typ, int stufe, double u)
{
    Ergebnistabelle e(t, {.Name = name, .Stufe = stufe, .Typ = typ});
    e.Ausnutzung(u, {.Stellen = 4});
    return e;
}

void Formel(Tabellentext& t, double a, double b, const char* hilfe)
{
    t.Markup("<Formel>%.2f / %.2f</Formel>", a, b);
    t.Hilfeformel(hilfe);
}

// The lengths, moments and forces every table with requests shows first.
void Kraftzeilen(Tabellentext& t, const Gurtdaten& g)
{
    t.Markup("<SZ>Delta</SZ>x = %.2f cm; ", g.dx);
    t.Markup("M<T>x</T> = %.2f kNm; z<T>x</T> = %.2f cm; ", g.Mx, g.zx);
    t.Markup("M<T>x/2</T> = %.2f kNm; z<T>x/2</T> = %.2f cm; ", g.Mx2, g.zx2);
    t.Markup("<SZ>Delta</SZ>F<T>d</T> = %.2f kN; ", g.dFd);
    t.Markup("<SZ>Delta</SZ>F<T>d,links</T> = %.2f kN; ", g.Links.dFd);
    t.Markup("<SZ>Delta</SZ>F<T>d,rechts</T> = %.2f kN; ", g.Rechts.dFd);
}

void Querbewehrung(Gurtseite& s, const NeigungDaten& n)
{
    s.Bewehrung = n.Name.Text();
    s.Asf1 = n.AsY;
    s.sf = n.Abstand;
    s.x1 = n.LaengeVor;
    s.x2 = n.LaengeNach;
    s.Asf2 = n.AsZ;
}

// Strut angles in the flange, degrees.
constexpr double thetaMax = 45.0;
constexpr double thetaMinDruckgurt = 26.5;
constexpr double thetaMinZuggurt = 38.6;

}  // namespace

void BerNachEC2::Plattenbalken(double Mx, double Mx2, double zx, double zx2, double dx, double dFd, double xVon,
                               double xBis)
{
    Gurtdaten& gurt = *Gurt;
    BemQuerschnitt& q = Bemessung.Aendern().Querschnitt;
    const auto* pb = dynamic_cast<const berQuerPlattenbalken*>(Stab.Querschnitt.get());
    if (Bemessung->QuerschnittTyp == "Plattenbalken") {
        if (q.DruckBeton.y > 0) {
            std::vector<Gurtstreifen> streifen;
            q.Gurtkraefte(streifen, 0);
            gurt.Links.A = gurt.Aw = gurt.Rechts.A = 0;
            for (const Gurtstreifen& s : streifen) {
                if (s.Lage == 1)
                    gurt.Links.A += s.Flaeche;
                else if (s.Lage == 3)
                    gurt.Aw += s.Flaeche;
                else if (s.Lage == 5)
                    gurt.Rechts.A += s.Flaeche;
            }
            gurt.Anforderung = "";
            gurt.Druckgurt = true;
        } else {
            gurt.Links.A = gurt.Aw = gurt.Rechts.A = 0;
            gurt.Anforderung = "";
            if (!q.Bewehrung->Gruppen.empty() && pb) {
                const BewGruppe& g = q.Bewehrung->Gruppen.front();
                const double ya = pb->Schwerpunkt.y;
                Ttext name;
                double ds = 0;
                BewStaebeImBereich(g, 0, ya, pb->b, name, gurt.Links.A, ds);
                BewStaebeImBereich(g, 2, ya, pb->b, name, gurt.Rechts.A, ds);
                BewStaebeImBereich(g, 1, ya, pb->b, gurt.Anforderung, gurt.Aw, ds);
            }
            gurt.Druckgurt = false;
        }
        if (pb) {
            gurt.Links.hf = pb->hf1;
            gurt.Rechts.hf = pb->hf2;
            gurt.Links.b = pb->b1;
            gurt.Rechts.b = pb->b2;
        }
        gurt.NameQuerschnitt = Bemessung->QuerschnittName;
    }
    gurt.Mx = Mx;
    gurt.Mx2 = Mx2;
    gurt.zx = zx;
    gurt.zx2 = zx2;
    gurt.dx = dx;
    gurt.dFd = dFd;
    Querbewehrung(gurt.Links, Stab.Reihen->GurtLinks);
    Querbewehrung(gurt.Rechts, Stab.Reihen->GurtRechts);
    if (!q.Bewehrung->Gruppen.empty())
        gurt.fyd = q.Bewehrung->Gruppen.front().Bemessungsfestigkeit();
    gurt.fck = Stab.Beton->fk;
    gurt.fctk = Stab.Beton->fctk005;
    gurt.gammac = Stab.Beton->Gamma;
    const double thetaMin = gurt.Druckgurt ? thetaMinDruckgurt : thetaMinZuggurt;
    gurt.thetaf = std::max(std::min(Stab.Reihen->Gesamt.Theta, thetaMax), thetaMin);
    gurt.xVon = xVon;
    gurt.xBis = xBis;
}

void BerNachEC2::GurtNachweis(double Mx, double Mx2, double zx, double zx2, double dx, double dFd, double xVon,
                              double xBis)
{
    Plattenbalken(Mx, Mx2, zx, zx2, dx, dFd, xVon, xBis);
    Gurt->Berechne();
    Gurt->SchalterUebernehmen(Hauptschalter()[EC2Bemessung::T1]);
}

void Gurtdaten::Berechne()
{
    const double A = Aw + Links.A + Rechts.A;
    Seite(Links, dFd, A, dx, fyd, thetaf, xVon, xBis);
    Seite(Rechts, dFd, A, dx, fyd, thetaf, xVon, xBis);
    const double t = thetaf * Betonwinkel::radProGrad;
    nu = 0.6 * (1.0 - 10.0 * fck / 250.0);
    vRdmax = nu * Quotient(fck, gammac) * std::sin(t) * std::cos(t);
    kfctd = k * EC2_fctd(1.0, Spannung::kNcm2(fctk), gammac).InkNcm2();
}

void Gurtdaten::SchalterUebernehmen(int t1)
{
    const double m = std::max(uMax(Links, *this), uMax(Rechts, *this));
    const double s = std::max(uS(Links), uS(Rechts));
    const double c = std::max(uC(Links, *this), uC(Rechts, *this));
    int& ziel = m > s && m > c ? T55_2 : (s > c ? T55_1 : T55_3);
    for (int bit : {4, 8, 16, 64, 128})
        ziel |= t1 & bit;
    for (int bit : {32, 256}) {
        T55_1 |= t1 & bit;
        T55_2 |= t1 & bit;
        T55_3 |= t1 & bit;
    }
}

Tabellentext Gurtdaten::ToXML(const Ttext& typ) const
{
    Tabellentext t;
    const double vEd = std::max(Links.vEd, Rechts.vEd);
    if (!HatBewehrung(Links) && !HatBewehrung(Rechts)) {
        if (T55_3 < 2)
            return t;
        const double u = Quotient(vEd, kfctd);
        Ergebnistabelle e = Kopf(t, "T55_3", typ, T55_3, u);
        Anforderungen(t, *this, u);
        Formel(t, vEd, kfctd, "ohne Schubbewehrung im Gurt 6.2.4(6)");
        t.Markup("<Info>");
        Kraftzeilen(t, *this);
        t.Markup("v<T>Ed,links</T> = %.2f kN/cm<H>2</H>; v<T>Ed,rechts</T> = %.2f kN/cm<H>2</H>; ", Links.vEd,
                 Rechts.vEd);
        t.Markup("v<T>Rd</T> = %.2f kN/cm<H>2</H>; ", kfctd);
        t.Markup("f<T>ctd</T> = %.2f kN/cm<H>2</H>; k = %.2f; ", Quotient(kfctd, k), k);
        t.Markup("</Info><HilfeInfo>");
        t.Hilfezeile("f<T>ctd</T>", "Betonzugfestigkeit");
        t.Hilfezeile("k", "lt. ÖNorm Pkt. 6.2.4(6)");
        t.Markup("</HilfeInfo>");
        e.Schliessen();
        return t;
    }
    if (T55_1 >= 2) {
        const double ul = uS(Links), ur = uS(Rechts);
        const Gurtseite& g = ur > ul ? Rechts : Links;
        const double u = std::max(ul, ur);
        Ergebnistabelle e = Kopf(t, "T55_1", typ, T55_1, u);
        Anforderungen(t, *this, u);
        Formel(t, g.vEd, g.vRds, "Druckstrebe im Gurt Formel (6.21)");
        t.Markup("<Info>");
        Kraftzeilen(t, *this);
        for (const auto& [s, lage] : {std::pair {&Links, "links"}, std::pair {&Rechts, "rechts"}}) {
            t.Markup("v<T>Ed,%s</T> = %.2f kN/cm<H>2</H>; v<T>Rds,%s</T> = %.2f kN/cm<H>2</H>; ", lage, s->vEd, lage,
                     s->vRds);
            t.Markup("A<T>sf,%s</T> = %.2f cm<H>2</H>/m; ", lage, s->Asf1 + s->Asf2);
            if (!Null(s->sf))
                t.Markup("s<T>f,%s</T> = %.2f cm; ", lage, s->sf);
        }
        t.Markup("f<T>yd</T> = %.2f kN/cm<H>2</H>; <SZ>theta</SZ> = %.2f; ", fyd, thetaf);
        t.Markup("</Info><HilfeInfo>");
        t.Hilfezeile("A<T>sf</T>", "Querbewehrung");
        t.Hilfezeile("sF<T>f</T>", "Abstand Querbewehrung");
        t.Markup("</HilfeInfo>");
        e.Schliessen();
    }
    if (T55_2 >= 2 && !Null(vRdmax)) {
        const double vl = HatBewehrung(Links) ? Links.vEd : 0;
        const double vr = HatBewehrung(Rechts) ? Rechts.vEd : 0;
        const double v = std::max(vl, vr);
        Ergebnistabelle e = Kopf(t, "T55_2", typ, T55_2, v / vRdmax);
        Formel(t, v, vRdmax, "Druckstrebe im Gurt Formel (6.22)");
        t.Markup("<Info>");
        t.Markup("<SZ>Delta</SZ>x = %.2f cm; <SZ>Delta</SZ>F<T>d</T> = %.2f kN; ", dx, dFd);
        const Markupstueck A = Druckgurt ? Markupstueck("A<T>c") : Markupstueck("A<T>S");
        t.Markup("%s,links</T> = %.2f cm<H>2</H>; %s,rechts</T> = %.2f cm<H>2</H>; %s</T> = %.2f cm<H>2</H>; ", A,
                 Links.A, A, Rechts.A, A, Links.A + Rechts.A + Aw);
        t.Markup("<SZ>Delta</SZ>F<T>d,links</T> = %.2f kN; <SZ>Delta</SZ>F<T>d,rechts</T> = %.2f kN; ", Links.dFd,
                 Rechts.dFd);
        t.Markup("v<T>Ed,links</T> = %.2f kN/cm<H>2</H>; v<T>Ed,rechts</T> = %.2f kN/cm<H>2</H>; ", Links.vEd,
                 Rechts.vEd);
        t.Markup("v<T>Rdc</T> = %.2f kN/cm<H>2</H>;", vRdmax);
        t.Markup(" <SZ>nu</SZ> = %.2f; f<T>cd</T> = %.2f kN/cm<H>2</H>; <SZ>theta</SZ> = %.2f; ", nu,
                 Quotient(fck, gammac), thetaf);
        t.Markup("</Info><HilfeInfo>");
        t.Hilfezeile("<SZ>Delta</SZ>x", "betrachtete Länge EN1992 Pkt 6.2.4(3)");
        t.Hilfezeile("<SZ>Delta</SZ>F<T>d</T>", "Längskraftdifferenz");
        t.Hilfezeile("A<T>c</T>", "Betondruckfläche");
        t.Hilfezeile("<SZ>nu</SZ>", "Festigkeitsabminderung nach EN1992 Formel 6.6N");
        t.Markup("</HilfeInfo>");
        e.Schliessen();
    }
    return t;
}
