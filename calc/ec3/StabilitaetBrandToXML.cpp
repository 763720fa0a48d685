// The stability result tables of a steel member in fire: (4.21a) to (4.21d) of EN 1993-1-2 in T20 (flexural
// buckling with bending, χ_min,fi) and T19 (lateral-torsional buckling with bending), and the markers T20 and T16
// of what is not checked.
#include "calc/ec3/Markentabelle.h"

#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/checkbase/Tabellenrahmen.h"

#include <cmath>
#include <optional>

namespace {

class BDKBrandschreiber {
public:
    BDKBrandschreiber(const MetallStab& s, const Ttext& typ) : s_(s), typ_(typ), m2_(s.M2 / 100), m3_(s.M3 / 100) { }

    Tabellentext Text()
    {
        const bool torsion = s_.MitTorsion();
        const bool klasse4 = s_.Klasse == 4;
        // Class 4 writes no buckling table as a circular hollow section or under torsion: the cross-section tables
        // say why.
        const bool ohneTabelle = klasse4 && (s_.Querschnittsart == 12 || s_.Querschnittsart == 15);
        const bool ohneTabelleTorsion = klasse4 && torsion;
        if (s_.Temperaturgrenze())
            Stabilitaetsmarke(t_, s_, 20, typ_, kTemperaturFormel, Temperaturinfo(s_));
        else if (ohneTabelle)
            return t_;
        else if (OhneTorsionsnachweis(s_.Querschnittsgruppe) && torsion)
            Stabilitaetsmarke(t_, s_, 20, typ_, kTorsionFormel, kTorsionInfo);
        else if (ohneTabelleTorsion)
            return t_;
        else if (s_.LKnick3 == 0 || s_.LKnick2 == 0)
            Stabilitaetsmarke(t_, s_, 20, typ_, kLaengeFormel, kLaengeInfo);
        else if (s_.Kippfall() != 0 && (s_.Kippfall() == 3 ? s_.LKipp3 : s_.LKipp2) == 0)
            Stabilitaetsmarke(t_, s_, 20, typ_, kKippFormel, kKippInfo);
        else
            Tabellen();
        return t_;
    }

private:
    void Tabellen()
    {
        if (s_.Interaktion[0].u != 0)
            Tabelle(20, s_.Interaktion[0]);
        if (s_.Interaktion[1].u != 0)
            Tabelle(19, s_.Interaktion[1]);
    }

    // T20 amplifies its axis-2 term under "2,1", T19 under "3,1".
    bool AlphaAuf2(int nummer) const { return (s_.Hauptebene == "2,1") == (nummer == 20); }

    // The flange-bending ratio of warping in fire, 0 without a bimoment.
    double Flanschbiegung() const
    {
        return s_.FlZaehler == 0 ? 0 : std::fabs(s_.FlZaehler / (s_.FlNenner * s_.Brandfaktor()));
    }

    void Tabelle(int nummer, const MetallStab::Interaktionsglieder& g)
    {
        stufe_ = Tabellenstufe(s_, nummer);
        Ttext name;
        name.fmtcpy("T%d", nummer);
        tabelle_.emplace(t_, Tabellenkopf {.Name = name, .Stufe = stufe_, .Gruppe = "T29", .Typ = typ_});
        if (!tabelle_->Offen())
            return;
        const bool auf2 = AlphaAuf2(nummer);
        const double fl = Flanschbiegung();
        if (stufe_ > 1) {
            t_.Markup("<Formel>");
            if (s_.Hauptebene == "2,1" || s_.Hauptebene == "3,1") {
                const double b = auf2 ? s_.alphaA2 * g.m2 : g.m2, c = auf2 ? g.m3 : s_.alphaA3 * g.m3;
                if (fl == 0)
                    t_.Markup("%.3f + %.3f + %.3f =", g.n, b, c);
                else
                    t_.Markup("%.3f + %.3f + %.3f + %.3f =", g.n, b, c, fl);
            }
            t_.Markup("</Formel>");
            if (!formelhilfe_)
                t_.Hilfeformel("Biegedrillknicken, Formel (4.21a bis 4.21d)");
            formelhilfe_ = true;
        }
        if (stufe_ > 2) {
            t_.Markup("<Info>");
            Info(nummer);
            t_.Markup("</Info>");
            if (nummer == 20 || !spalten_)
                Spalten(nummer);
            spalten_ = true;
        }
        tabelle_->Verhaeltnis(g.u + fl);
        tabelle_->Schliessen();
    }

    void Info(int nummer)
    {
        t_.Markup("Klasse = %d; ", s_.Klasse);
        if (s_.N != 0)
            t_.Markup("N<T>Ed</T> = %.2f kN; N<T>b,2,fi,Rd</T> = %.2f kN; N<T>b,3,fi,Rd</T> = %.2f kN; ", s_.N,
                      s_.NbRd2, s_.NbRd3);
        t_.Markup("<SZ>gamma</SZ><T>M,fi</T> = %.2f ; ", s_.Gamma_Mfi);
        if (nummer == 20)
            t_.Markup("<SZ>chi</SZ><T>min,fi</T> = %.4f; <SZ>chi</SZ><T>3,fi</T> = %.4f; "
                      "<SZ>chi</SZ><T>LT,fi</T> = %.4f; <SZ>mu</SZ><T>y</T> = %.4f; <SZ>mu</SZ><T>z</T> = %.4f; "
                      "<SZ>beta</SZ><T>M,2</T> = %.2f; <SZ>beta</SZ><T>M,3</T> = %.2f; k<T>2,fi</T> = %.2f; "
                      "k<T>3,fi</T> = %.2f; ",
                      s_.chiMin, s_.chi3, s_.chiLT, s_.muy, s_.muz, s_.betamy, s_.betamz, s_.kyyCm, s_.kzzCm);
        else
            t_.Markup("<SZ>chi</SZ><T>3,fi</T> = %.4f; <SZ>chi</SZ><T>LT,fi</T> = %.4f; <SZ>mu</SZ><T>LT</T> = %.4f; "
                      "<SZ>mu</SZ><T>z</T> = %.4f; <SZ>beta</SZ><T>M,LT</T> = %.2f; <SZ>beta</SZ><T>M,3</T> = %.2f; "
                      "k<T>LT,fi</T> = %.2f; k<T>3,fi</T> = %.2f; ",
                      s_.chi3, s_.chiLT, s_.muLT, s_.muz, s_.betamLT, s_.betamz, s_.kLT, s_.kzzCm);
        Momente();
    }

    // The moments, each amplified where the main plane puts its factor.
    void Momente()
    {
        if (m2_ != 0) {
            if (s_.Hauptebene == "2,1")
                t_.Markup("M<T>2,2,Ed</T> = %.2f kNm; Faktor <SZ>alpha</SZ> = %.2f; ", s_.alphaA2 * m2_, s_.alphaA2);
            else
                t_.Markup("M<T>2,Ed</T> = %.2f kNm; ", m2_);
            Zusatzmoment(2, s_.dM2, s_.eN2);
            if (s_.MbRdFi != 0)
                t_.Markup("M<T>b,fi,Rd</T> = %.2f kNm; M<T>cr,fi</T> = %.2f kNm; ", s_.MbRdFi, s_.McrFi);
            else
                t_.Markup("M<T>2,V,fi,Rd</T> = %.2f kNm; ", s_.MVRdFi2);
        }
        if (m3_ != 0) {
            if (s_.Querschnittsart == 21) {
                t_.Markup("<SZ>chi</SZ><T>LT</T> = %.4f; ", s_.chiLT3);
                if (s_.MbRdFi3 != 0)
                    t_.Markup("M<T>b,fi,Rd</T> = %.2f kNm; M<T>cr,fi</T> = %.2f kNm; ", s_.MbRdFi3, s_.McrFi3);
                WennNichtNull(t_, "<SZ>alpha</SZ><T>LT</T> = %.3f; ", s_.alphaLT);
                WennNichtNull(t_, "<SZ>lambda</SZ><T>LT</T> = %.3f; ", s_.lambdaLT);
                t_.Markup("k<T>c,2</T> = %.3f; ", s_.kc);
            }
            if (s_.Hauptebene == "3,1")
                t_.Markup("M<T>2,3,Ed</T> = %.2f kNm; Faktor <SZ>alpha</SZ> = %.2f; ", s_.alphaA3 * m3_, s_.alphaA3);
            else
                t_.Markup("M<T>3,Ed</T> = %.2f kNm; ", m3_);
            Zusatzmoment(3, s_.dM3, s_.eN3);
        }
    }

    // N e_N of class 4 about the axis.
    void Zusatzmoment(int achse, double dM, double eN)
    {
        if (dM != 0)
            t_.Markup("<SZ>Delta</SZ>M<T>%d</T> = %.2f kNm; e<T>N,%d</T> = %.2f cm; ", achse, dM / 100, achse, eN);
    }

    void Spalten(int nummer)
    {
        t_.Markup("<HilfeInfo>");
        t_.Hilfezeile("<SZ>chi</SZ>", "Abminderungsbeiwert");
        t_.Hilfezeile("<SZ>mu</SZ>", "Beiwert");
        if (nummer == 20) {
            t_.Hilfezeile("<SZ>beta</SZ><T>M</T>", "Anpassungsfaktor");
            t_.Hilfezeile("k<T>2,fi</T>, k<T>3,fi</T>", "Interaktionsfaktoren");
        } else {
            t_.Hilfezeile("<SZ>beta</SZ>", "Anpassungsfaktor");
            t_.Hilfezeile("k<T>3,fi</T>, k<T>LT,fi</T>", "Interaktionsfaktoren");
        }
        if (s_.alphaA2 != 1 || s_.alphaA3 != 1)
            t_.Hilfezeile("Faktor <SZ>alpha</SZ>", "Dischinger-Faktor");
        t_.Markup("</HilfeInfo>");
    }

    const MetallStab& s_;
    const Ttext& typ_;
    const double m2_, m3_;
    Tabellentext t_;
    std::optional<Ergebnistabelle> tabelle_;
    int stufe_ = 0;
    bool formelhilfe_ = false, spalten_ = false;
};

}  // namespace

Tabellentext MetallStab::BDKBrandToXML(const Ttext& typ) const
{
    return BDKBrandschreiber(*this, typ).Text();
}

Tabellentext MetallStab::StabilitaetBrandToXML(const Ttext& typ) const
{
    Tabellentext t;
    const bool torsion = MitTorsion();
    // Fire has no table of its own here: the temperature, torsion and length markers, in this order.
    if (Temperaturgrenze())
        Stabilitaetsmarke(t, *this, 16, typ, kTemperaturFormel, Temperaturinfo(*this));
    else if (!(Klasse == 4 && torsion))
        StabilitaetVerweigert(t, typ);
    return t;
}
