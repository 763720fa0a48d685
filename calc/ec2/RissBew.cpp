// The minimum reinforcement of a tension zone for crack control and its result table.
#include "calc/ec2/RissBew.h"

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>

namespace B1992 {

namespace {

    constexpr Markupstueck cm2 = "cm<H>2</H>";
    constexpr Markupstueck kNcm2 = "kN/cm<H>2</H>";

}  // namespace

double RissBew::fctEff() const
{
    return EC2_fctm(Spannung::kNcm2(Werte[fck])).InkNcm2();
}

double RissBew::sigmaS() const
{
    return std::sqrt(fctEff() * 6.0 * Werte[wk] * Werte[Es] / Werte[ds]);
}

double RissBew::k() const
{
    return 1.0;
}

void RissBew::Berechne(double sigmaC)
{
    Werte[sigmac] = sigmaC;
    Rechne();
}

void RissBew::Rechne()
{
    const double s = sigmaS();
    // A zone without concrete in tension or without a steel stress needs nothing.
    if (std::fabs(Werte[Act]) < EC2Tol::null || !(s > EC2Tol::null)) {
        Werte[AsErf] = 0;
        return;
    }
    Werte[AsErf] = EC2_AsMinRiss(Beiwert(), k(), Spannung::kNcm2(fctEff()), Werte[Act], Spannung::kNcm2(s));
}

Tabellentext RissBew::ErgXML(Ttext name, int detail) const
{
    Tabellentext t;
    // Written at every level: the rule's table stands even where its word is off.
    Ergebnistabelle e(t, {.Name = name, .Stufe = detail, .AuchOhneStufe = true});
    if (std::fabs(Werte[AsVorh]) < EC2Tol::null)
        e.Marke(ausnutzung::nichtBerechenbar);
    else
        e.Ausnutzung(Werte[AsErf] / Werte[AsVorh]);
    if (detail > 1) {
        t.Markup("<Formel>%.2f / %.2f =</Formel>", Werte[AsErf], Werte[AsVorh]);
        t.Hilfeformel("Mindestbewehrung für die Begrenzung der Rissbreite Abschnitt 7.3.2");
    }
    if (detail > 2) {
        t.Markup("<Info>");
        t.Markup("A<T>s,erf</T> = %.2f %s; ", Werte[AsErf], cm2);
        t.Markup("A<T>s,vorh</T> = %.2f %s; ", Werte[AsVorh], cm2);
        t.Markup("h = %.2f %s; ", Werte[h], "cm");
        t.Markup("b = %.2f %s; ", Werte[b], "cm");
        t.Markup("A<T>ct</T> = %.2f %s; ", Werte[Act], cm2);
        t.Markup("d<T>s</T> = %.2f %s; ", Werte[ds], "cm");
        Werkstoffzeilen(t);
        t.Markup("k<T>c</T> = %.2f %s; ", Beiwert(), "");
        t.Markup("k = %.2f %s; ", k(), "");
        Kraftzeilen(t);
        t.Markup("<SZ>sigma</SZ><T>s</T> = %.2f %s; ", sigmaS(), kNcm2);
        Schlusszeilen(t);
        t.Markup("</Info>");
        t.Markup("<HilfeInfo></HilfeInfo>");
    }
    e.Schliessen();
    return t;
}

void RissBewGurt::Berechne(double)
{
    Rechne();
}

double RissBewGurt::Beiwert() const
{
    if (std::fabs(Werte[Act]) < EC2Tol::null)
        return 0.5;
    return EC2_kcGurt(Werte[Fcr], Werte[Act], Spannung::kNcm2(fctEff()));
}

void RissBewGurt::Kraftzeilen(Tabellentext& t) const
{
    t.Markup("F<T>cr</T> = %.2f %s; ", Werte[Fcr], "kN");
}

double RissBewSteg::Beiwert() const
{
    return EC2_kcSteg(Spannung::kNcm2(Werte[sigmac]), Werte[h], Spannung::kNcm2(fctEff()));
}

void RissBewSteg::Werkstoffzeilen(Tabellentext& t) const
{
    t.Markup("f<T>ck</T> = %.2f %s; ", Werte[fck], kNcm2);
    t.Markup("E<T>s</T> = %.2f %s; ", Werte[Es], kNcm2);
    t.Markup("f<T>ct,eff</T> = %.2f %s; ", fctEff(), kNcm2);
}

void RissBewSteg::Schlusszeilen(Tabellentext& t) const
{
    t.Markup("<SZ>sigma</SZ><T>c</T> = %.2f %s; ", Werte[sigmac], kNcm2);
}

}  // namespace B1992
