// The cross-section result tables of a steel member in fire (EN 1993-1-2 4.2.3): bending with shear (T12, T13),
// compression and tension (T7, T8), shear (T3, T4), torsion (T29 to T32) and the markers of what is not checked.
#include "calc/ec3/Brandschreiber.h"
#include "calc/ec3/Markentabelle.h"

#include "calc/checkbase/Tabellenrahmen.h"

#include <cmath>

namespace {

bool Winkel(int art)
{
    return art >= 6 && art <= 9;
}

}  // namespace

bool Brandschreiber::Verweigert()
{
    // The torsion marker comes first; the steel at 1200 °C before every class.
    if (!(OhneTorsionsnachweis(s_.Querschnittsgruppe) && s_.MitTorsion()) && s_.Temperaturgrenze()) {
        Markentabelle(t_, Stufe(12), "T12", "T27", typ_, kTemperaturFormel, Temperaturinfo(s_));
        return true;
    }
    return Querschnittsschreiber::Verweigert();
}

void Brandschreiber::Abminderungsfaktoren()
{
    if (!abminderung_)
        t_.Markup("k<T>y,</T><SZ><T>Theta</T></SZ> = %.4f; k<T>E,</T><SZ><T>Theta</T></SZ> = %.4f; ", s_.ky_Theta,
                  s_.kE_Theta);
}

void Brandschreiber::Abminderungsspalte()
{
    if (!abminderung_)
        t_.Hilfezeile("k<T>y,</T><SZ><T>Theta</T></SZ>, k<T>E,</T><SZ><T>Theta</T></SZ>", "Abminderungsfaktoren");
}

// The moduli of the class, once.
void Brandschreiber::Widerstandsmomente()
{
    if (sw_.moduli)
        return;
    if (s_.Klasse <= 2) {
        t_.Markup("W<T>pl,2</T> = %.1f cm<H>3</H>; W<T>pl,3</T> = %.1f cm<H>3</H>; ", s_.Wpl2, s_.Wpl3);
    } else if (s_.Klasse == 3) {
        t_.Markup("W<T>el,2</T> = %.1f cm<H>3</H>; W<T>el,3</T> = %.1f cm<H>3</H>; ", s_.W2, s_.W3);
    } else {
        WennNichtNull(t_, "W<T>eff,2</T> = %.1f cm<H>3</H>; ", s_.Weff2);
        WennNichtNull(t_, "W<T>eff,3</T> = %.1f cm<H>3</H>; ", s_.Weff3);
    }
}

void Brandschreiber::Widerstandsmomentspalte()
{
    if (sw_.moduli)
        return;
    if (s_.Klasse <= 2)
        t_.Hilfezeile("W<T>pl</T>", "plastisches Widerstandsmoment um die Achse");
    else if (s_.Klasse == 3)
        t_.Hilfezeile("W<T>el</T>", "elastisches Widerstandsmoment um die Achse");
    else
        t_.Hilfezeile("W<T>eff</T>", "effektives Widerstandsmoment um die Achse");
}

void Brandschreiber::Biegung()
{
    if (m2_ != 0)
        T12T13(true);
    if (m3_ != 0)
        T12T13(false);
}

// (4.8), (4.17): the moment resistance reduced for shear in fire.
void Brandschreiber::T12T13(bool achse2)
{
    if (!Oeffnen(achse2 ? 12 : 13, "T27"))
        return;
    const char* a = achse2 ? "2" : "3";
    const double m = achse2 ? m2_ : m3_, rd = achse2 ? s_.MVRdFi2 : s_.MVRdFi3;
    // ρ of the moment about the axis comes from the shear across it.
    const double rho = achse2 ? s_.rho3 : s_.rho2;
    const double axial = Axialglied();
    if (Formel(false)) {
        if (axial != 0)
            t_.Markup("%.3f + ", axial);
        Quotient(m, rd);
        Hilfe(biegehilfe_, sw_.biegehilfe);
    }
    if (stufe_ > 2) {
        t_.Markup("<Info>");
        Klassenzeilen(achse2 ? 12 : 13);
        t_.Markup("M<T>%s,Ed</T> = %.2f kNm; M<T>%s,V,fi,Rd</T> = %.2f kNm; ", a, m, a, rd);
        if (achse2)
            Nahtzeilen(12);
        Flanschblock();
        if (!achse2)
            Nahtzeilen(13);
        Teilfaktor();
        t_.Markup("A<T>v,%s</T> = %.2f cm<H>2</H>; ", achse2 ? "3" : "2", achse2 ? s_.Av3 : s_.Av2);
        if (rho != 0)
            t_.Markup("<SZ>rho</SZ><T>%s</T> = %.4f; ", a, rho);
        Widerstandsmomente();
        Abminderungsfaktoren();
        t_.Markup("</Info><HilfeInfo>");
        if (!sw_.momentspalte)
            t_.Hilfezeile("M<T>Ed</T>", "einwirkendes Moment um Achse");
        if (achse2 || !sw_.schubspalten)
            t_.Hilfezeile("A<T>v</T>", "wirksame Schubfläche");
        if (achse2 || !sw_.reduziertspalten) {
            t_.Markup("<Spalten><Sp1>M<T>V,%sfi,Rd</T></Sp1><Sp2>abgeminderte Momententragfähigkeit</Sp2></Spalten>",
                      achse2 ? "" : ",");
            t_.Hilfezeile("<SZ>rho</SZ>", "Abminderungsbeiwert");
        }
        Abminderungsspalte();
        Widerstandsmomentspalte();
        t_.Markup("</HilfeInfo>");
        sw_.klassentext = sw_.moduli = sw_.momentspalte = sw_.reduziertspalten = abminderung_ = true;
    }
    Schliessen(axial + std::fabs(m / rd) + Flanschverhaeltnis(), rd != 0);
}

// (4.3) and the compression resistance N_c,fi,Rd.
void Brandschreiber::T7T8(bool druck)
{
    if (!Oeffnen(druck ? 7 : 8, "T27"))
        return;
    const double rd = druck ? s_.NRdFi : s_.NtRdFi;
    if (Formel(false)) {
        Quotient(s_.N, rd);
        t_.Markup("</Formel>");
        if (!druck)
            t_.Hilfeformel("Zug, Formel (4.3)");
    }
    if (stufe_ > 2) {
        t_.Markup("<Info>");
        if (druck)
            Klassenzeilen(7);
        t_.Markup("N<T>Ed</T> = %.2f kN; N<T>%s,fi,Rd</T> = %.2f kN; ", s_.N, druck ? "c" : "t", rd);
        Nahtzeilen(druck ? 7 : 8);
        Flanschblock();
        Teilfaktor();
        t_.Markup("<SZ>sigma</SZ><T>1,Ed</T> = %.2f kN/cm<H>2</H>; ", Axialspannung(druck));
        Abminderungsfaktoren();
        t_.Markup("</Info><HilfeInfo>");
        t_.Hilfezeile("N<T>Ed</T>", "einwirkende Normalkraft");
        if (druck)
            t_.Hilfezeile("N<T>c,fi,Rd</T>", "Normaltragfähigkeit unter Druck");
        else
            t_.Hilfezeile("N<T>t,fi,Rd</T>", "Normaltragfähigkeit unter Zug");
        t_.Hilfezeile("<SZ>sigma</SZ><T>1,Ed</T>", "Normalspannung");
        if (druck)
            Abminderungsspalte();
        t_.Markup("</HilfeInfo>");
        sw_.klassentext = sw_.klassentext || druck;
        abminderung_ = true;
    }
    Schliessen(std::fabs(s_.N / rd) + Flanschverhaeltnis(), rd != 0);
}

// (4.16): V_fi,t,Rd.
void Brandschreiber::T3T4(bool achse2)
{
    if (!Oeffnen(achse2 ? 3 : 4, "T28"))
        return;
    const char* a = achse2 ? "2" : "3";
    const double v = achse2 ? s_.V2 : s_.V3, rd = achse2 ? s_.VfiRd2 : s_.VfiRd3;
    const double av = achse2 ? s_.Av2 : s_.Av3, tauAchse = achse2 ? s_.tau2 : s_.tau3;
    const bool winkel = Winkel(s_.Querschnittsart);
    if (Formel(false)) {
        t_.Markup("%.3f / %.3f =", v, rd);
        Hilfe(texte_.querkraft, sw_.schubhilfe);
    }
    if (stufe_ > 2) {
        t_.Markup("<Info>");
        Klassenzeilen(achse2 ? 3 : 4);
        t_.Markup("V<T>%s,Ed</T> = %.2f kN; ", a, v);
        if (achse2) {
            WennNichtNull(t_, "V<T>Fl,Ed</T> = %.2f kN; ", s_.VFl);
            t_.Markup("V<T>2,fi,Rd</T> = %.2f kN; A<T>v,2</T> = %.2f cm<H>2</H>; ", rd, av);
            Teilfaktor();
        } else {
            t_.Markup("V<T>3,fi,Rd</T> = %.2f kN; ", rd);
            Teilfaktor();
            t_.Markup("A<T>v,3</T> = %.2f cm<H>2</H>; ", av);
        }
        if (!winkel) {
            if (tauAchse != 0 && s_.tau == 0)
                t_.Markup("<SZ>tau</SZ><T>%s,Ed</T> = %.2f kN/cm<H>2</H>; ", a, tauAchse);
            if (s_.tau != 0)
                t_.Markup("<SZ>tau</SZ><T>%s,Ed</T> = %.2f kN/cm<H>2</H>; ", a, s_.tau);
            if (achse2 || !sw_.statisch)
                t_.Markup("<SZ>S</SZ><T>2</T> = %.1f cm<H>3</H>; <SZ>S</SZ><T>3</T> = %.1f cm<H>3</H>; ", s_.S2, s_.S3);
        }
        Abminderungsfaktoren();
        t_.Markup("</Info>");
        if (achse2 || !sw_.schubspalten) {
            t_.Markup("<HilfeInfo>");
            t_.Hilfezeile("V<T>Ed</T>", "einwirkende Querkraft");
            if (achse2 && s_.VFl != 0)
                t_.Hilfezeile("V<T>Fl,Ed</T>", "Wölbquerkraft im Flansch");
            t_.Markup("<Spalten><Sp1>V<T>%s,fi,Rd</T></Sp1><Sp2>Querkrafttragfähigkeit</Sp2></Spalten>",
                      achse2 ? "2" : "3");
            t_.Hilfezeile("A<T>v</T>", "wirksame Schubfläche");
            if (!winkel)
                t_.Markup("<Spalten><Sp1><SZ>tau</SZ><T>Ed</T></Sp1><Sp2>%s</Sp2></Spalten>",
                          achse2 ? "Schubspannung" : "Bemessungswert der Schubspannung");
            t_.Markup("</HilfeInfo>");
        }
        sw_.klassentext = sw_.schubspalten = sw_.statisch = abminderung_ = true;
    }
    Schliessen(std::fabs(v / rd), rd != 0);
}

// T_fi,Rd = k_y,θ T_Rd γM0 / γM,fi.
void Brandschreiber::T29()
{
    if (!Oeffnen(29, "T29"))
        return;
    const double f = Widerstandsfaktor(), tRd = f * s_.TRd, tau1 = f * s_.tau1Rd;
    const bool woelb = s_.TwEd != 0;
    if (Formel(false)) {
        if (woelb)
            t_.Markup("T<T>Ed</T>= %.3f + %.3f= %.3f kNm", std::fabs(s_.TtEd), std::fabs(s_.TwEd),
                      std::fabs(s_.TtEd) + std::fabs(s_.TwEd));
        else
            t_.Markup("%.3f / %.3f =", s_.TtEd, tRd);
        t_.Markup("</Formel>");
    }
    if (stufe_ > 2) {
        t_.Markup("<Info>");
        WennNichtNull(t_, "M<T>1,Ed</T> = %.2f kNm; ", s_.T / 100);
        t_.Markup("T<T>Ed</T> = %.3f kNm; T<T>t,Ed</T> = %.3f kNm; ", s_.TEd, s_.TtEd);
        if (woelb)
            t_.Markup("T<T>w,Ed</T> = %.3f kNm; ", s_.TwEd);
        else
            t_.Markup("T<T>fi,Rd</T> = %.3f kNm; ", tRd);
        Torsionsspannungen();
        t_.Markup("<SZ>tau</SZ><T>1,fi,Rd</T> = %.3f kN/cm<H>2</H>; ", tau1);
        WennNichtNull(t_, "W<T>T</T> = %.2f cm<H>3</H>; ", s_.Wt);
        t_.Markup("</Info><HilfeInfo>");
        if (!woelb)
            t_.Hilfezeile("T<T>fi,Rd</T>", "Torsionsbeanspruchbarkeit");
        t_.Markup("</HilfeInfo>");
    }
    Schliessen(woelb ? std::fabs(Torsionsschub() / tau1) : std::fabs(s_.TEd / tRd), tRd != 0);
}

void Brandschreiber::T30()
{
    if (!Oeffnen(30, "T30"))
        return;
    const double zul = Widerstandsfaktor() * s_.zulSigmaW;
    if (Formel(false)) {
        t_.Markup("%.3f / %.3f =</Formel>", s_.sigmaW, zul);
    }
    if (stufe_ > 2)
        Woelbinfo();
    Schliessen(std::fabs(s_.sigmaW / zul), s_.TRd != 0 && zul != 0);
}

void Brandschreiber::Klassenzeilen(int nummer)
{
    if (nummer == 12 || nummer == 13 || nummer == 7)
        Klassentext();
}

Tabellentext MetallStab::QuerschnittBrandToXML(const Ttext& typ)
{
    return Brandschreiber(*this, typ, "Querkraft, Formel (4.16)", "Biegung, Formel (4.8, 4.17)").Text();
}
