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
        t_.fmtcat("k<T>y,</T><SZ><T>Theta</T></SZ> = %.4f; k<T>E,</T><SZ><T>Theta</T></SZ> = %.4f; ", s_.ky_Theta,
                  s_.kE_Theta);
}

void Brandschreiber::Abminderungsspalte()
{
    if (!abminderung_)
        Hilfezeile(t_, "k<T>y,</T><SZ><T>Theta</T></SZ>, k<T>E,</T><SZ><T>Theta</T></SZ>", "Abminderungsfaktoren");
}

// The moduli of the class, once.
void Brandschreiber::Widerstandsmomente()
{
    if (sw_.moduli)
        return;
    if (s_.Klasse <= 2) {
        t_.fmtcat("W<T>pl,2</T> = %.1f cm<H>3</H>; W<T>pl,3</T> = %.1f cm<H>3</H>; ", s_.Wpl2, s_.Wpl3);
    } else if (s_.Klasse == 3) {
        t_.fmtcat("W<T>el,2</T> = %.1f cm<H>3</H>; W<T>el,3</T> = %.1f cm<H>3</H>; ", s_.W2, s_.W3);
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
        Hilfezeile(t_, "W<T>pl</T>", "plastisches Widerstandsmoment um die Achse");
    else if (s_.Klasse == 3)
        Hilfezeile(t_, "W<T>el</T>", "elastisches Widerstandsmoment um die Achse");
    else
        Hilfezeile(t_, "W<T>eff</T>", "effektives Widerstandsmoment um die Achse");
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
            t_.fmtcat("%.3f + ", axial);
        Quotient(m, rd);
        Hilfe(biegehilfe_, sw_.biegehilfe);
    }
    if (stufe_ > 2) {
        t_.Oeffnen("Info");
        Klassenzeilen(achse2 ? 12 : 13);
        t_.fmtcat("M<T>%s,Ed</T> = %.2f kNm; M<T>%s,V,fi,Rd</T> = %.2f kNm; ", a, m, a, rd);
        if (achse2)
            Nahtzeilen(12);
        Flanschblock();
        if (!achse2)
            Nahtzeilen(13);
        Teilfaktor();
        t_.fmtcat("A<T>v,%s</T> = %.2f cm<H>2</H>; ", achse2 ? "3" : "2", achse2 ? s_.Av3 : s_.Av2);
        if (rho != 0)
            t_.fmtcat("<SZ>rho</SZ><T>%s</T> = %.4f; ", a, rho);
        Widerstandsmomente();
        Abminderungsfaktoren();
        t_.Schliessen("Info");
        t_.Oeffnen("HilfeInfo");
        if (!sw_.momentspalte)
            Hilfezeile(t_, "M<T>Ed</T>", "einwirkendes Moment um Achse");
        if (achse2 || !sw_.schubspalten)
            Hilfezeile(t_, "A<T>v</T>", "wirksame Schubfläche");
        if (achse2 || !sw_.reduziertspalten) {
            Hilfezeile(t_, achse2 ? "M<T>V,fi,Rd</T>" : "M<T>V,,fi,Rd</T>", "abgeminderte Momententragfähigkeit");
            Hilfezeile(t_, "<SZ>rho</SZ>", "Abminderungsbeiwert");
        }
        Abminderungsspalte();
        Widerstandsmomentspalte();
        t_.Schliessen("HilfeInfo");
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
        t_.Schliessen("Formel");
        if (!druck)
            Hilfeformel(t_, "Zug, Formel (4.3)");
    }
    if (stufe_ > 2) {
        t_.Oeffnen("Info");
        if (druck)
            Klassenzeilen(7);
        t_.fmtcat(druck ? "N<T>Ed</T> = %.2f kN; N<T>c,fi,Rd</T> = %.2f kN; "
                        : "N<T>Ed</T> = %.2f kN; N<T>t,fi,Rd</T> = %.2f kN; ",
                  s_.N, rd);
        Nahtzeilen(druck ? 7 : 8);
        Flanschblock();
        Teilfaktor();
        t_.fmtcat("<SZ>sigma</SZ><T>1,Ed</T> = %.2f kN/cm<H>2</H>; ", Axialspannung(druck));
        Abminderungsfaktoren();
        t_.Schliessen("Info");
        t_.Oeffnen("HilfeInfo");
        Hilfezeile(t_, "N<T>Ed</T>", "einwirkende Normalkraft");
        if (druck)
            Hilfezeile(t_, "N<T>c,fi,Rd</T>", "Normaltragfähigkeit unter Druck");
        else
            Hilfezeile(t_, "N<T>t,fi,Rd</T>", "Normaltragfähigkeit unter Zug");
        Hilfezeile(t_, "<SZ>sigma</SZ><T>1,Ed</T>", "Normalspannung");
        if (druck)
            Abminderungsspalte();
        t_.Schliessen("HilfeInfo");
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
        t_.fmtcat("%.3f / %.3f =", v, rd);
        Hilfe(texte_.querkraft, sw_.schubhilfe);
    }
    if (stufe_ > 2) {
        t_.Oeffnen("Info");
        Klassenzeilen(achse2 ? 3 : 4);
        t_.fmtcat("V<T>%s,Ed</T> = %.2f kN; ", a, v);
        if (achse2) {
            WennNichtNull(t_, "V<T>Fl,Ed</T> = %.2f kN; ", s_.VFl);
            t_.fmtcat("V<T>2,fi,Rd</T> = %.2f kN; A<T>v,2</T> = %.2f cm<H>2</H>; ", rd, av);
            Teilfaktor();
        } else {
            t_.fmtcat("V<T>3,fi,Rd</T> = %.2f kN; ", rd);
            Teilfaktor();
            t_.fmtcat("A<T>v,3</T> = %.2f cm<H>2</H>; ", av);
        }
        if (!winkel) {
            if (tauAchse != 0 && s_.tau == 0)
                t_.fmtcat("<SZ>tau</SZ><T>%s,Ed</T> = %.2f kN/cm<H>2</H>; ", a, tauAchse);
            if (s_.tau != 0)
                t_.fmtcat("<SZ>tau</SZ><T>%s,Ed</T> = %.2f kN/cm<H>2</H>; ", a, s_.tau);
            if (achse2 || !sw_.statisch)
                t_.fmtcat("<SZ>S</SZ><T>2</T> = %.1f cm<H>3</H>; <SZ>S</SZ><T>3</T> = %.1f cm<H>3</H>; ", s_.S2, s_.S3);
        }
        Abminderungsfaktoren();
        t_.Schliessen("Info");
        if (achse2 || !sw_.schubspalten) {
            t_.Oeffnen("HilfeInfo");
            Hilfezeile(t_, "V<T>Ed</T>", "einwirkende Querkraft");
            if (achse2 && s_.VFl != 0)
                Hilfezeile(t_, "V<T>Fl,Ed</T>", "Wölbquerkraft im Flansch");
            Hilfezeile(t_, achse2 ? "V<T>2,fi,Rd</T>" : "V<T>3,fi,Rd</T>", "Querkrafttragfähigkeit");
            Hilfezeile(t_, "A<T>v</T>", "wirksame Schubfläche");
            if (!winkel)
                Hilfezeile(t_, "<SZ>tau</SZ><T>Ed</T>", achse2 ? "Schubspannung" : "Bemessungswert der Schubspannung");
            t_.Schliessen("HilfeInfo");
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
            t_.fmtcat("T<T>Ed</T>= %.3f + %.3f= %.3f kNm", std::fabs(s_.TtEd), std::fabs(s_.TwEd),
                      std::fabs(s_.TtEd) + std::fabs(s_.TwEd));
        else
            t_.fmtcat("%.3f / %.3f =", s_.TtEd, tRd);
        t_.Schliessen("Formel");
    }
    if (stufe_ > 2) {
        t_.Oeffnen("Info");
        WennNichtNull(t_, "M<T>1,Ed</T> = %.2f kNm; ", s_.T / 100);
        t_.fmtcat("T<T>Ed</T> = %.3f kNm; T<T>t,Ed</T> = %.3f kNm; ", s_.TEd, s_.TtEd);
        if (woelb)
            t_.fmtcat("T<T>w,Ed</T> = %.3f kNm; ", s_.TwEd);
        else
            t_.fmtcat("T<T>fi,Rd</T> = %.3f kNm; ", tRd);
        Torsionsspannungen();
        t_.fmtcat("<SZ>tau</SZ><T>1,fi,Rd</T> = %.3f kN/cm<H>2</H>; ", tau1);
        WennNichtNull(t_, "W<T>T</T> = %.2f cm<H>3</H>; ", s_.Wt);
        t_.Schliessen("Info");
        t_.Oeffnen("HilfeInfo");
        if (!woelb)
            Hilfezeile(t_, "T<T>fi,Rd</T>", "Torsionsbeanspruchbarkeit");
        t_.Schliessen("HilfeInfo");
    }
    Schliessen(woelb ? std::fabs(Torsionsschub() / tau1) : std::fabs(s_.TEd / tRd), tRd != 0);
}

void Brandschreiber::T30()
{
    if (!Oeffnen(30, "T30"))
        return;
    const double zul = Widerstandsfaktor() * s_.zulSigmaW;
    if (Formel(false)) {
        t_.fmtcat("%.3f / %.3f =", s_.sigmaW, zul);
        t_.Schliessen("Formel");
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
