#include "calc/ec2/EC2Tabellenform.h"

#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Bemessung.h"

#include <cstring>

void QuotientFormel(Tabellentext& t, double a, double b)
{
    t.Markup("<Formel>%.2f / %.2f =</Formel>", a, b);
}

void Anforderung(Tabellentext& t, const Tabellentext& anforderung)
{
    t.Markup("<AusBewehrungen>");
    t.Anhaengen(anforderung);
    t.Markup("</AusBewehrungen>");
}

void Ausnutzungselement(Ergebnistabelle& e, double u)
{
    if (u == Ausnutzungsquote::nichtBerechenbar)
        e.Marke(u);
    else
        e.Ausnutzung(u);
}

namespace {
constexpr Markupstueck cm2 = "cm<H>2</H>";
constexpr Markupstueck cm2m = "cm<H>2</H>/m";
}  // namespace

Einheiten::Einheiten(const char* querschnittTyp)
    : Platte(std::strcmp(querschnittTyp, "Platte") == 0),
      M(Platte ? "kNm/m" : "kNm"),
      N(Platte ? "kN/m" : "kN"),
      A1(cm2),
      A2(Platte ? cm2m : cm2),
      A3(Platte ? cm2 : cm2m),
      A4(cm2m)
{
}

Tabellenmaterial::Tabellenmaterial(const EC2Bemessung& b)
{
    const BemQuerschnitt& q = b.Querschnitt;
    const BetonTeil& beton = q.Beton->Teile.empty() ? *b.Beton : q.Beton->Teile.front();
    gammaC = beton.Material.Gamma;
    fcd = beton.Bemessungsfestigkeit();
    fctd = beton.Material.Zugbemessungswert();
    fck = beton.Material.fk;
    fctk005 = beton.Material.fctk005;
    Bewehrt = !q.Bewehrung->Gruppen.empty();
    gammaS = fyd = fydc = fyk = 0;
    if (Bewehrt) {
        const BewGruppe& g = q.Bewehrung->Gruppen.front();
        gammaS = g.Material.Gamma;
        fyd = g.Bemessungsfestigkeit();
        fydc = std::fabs(g.Material.Druckbemessungswert());
        fyk = g.Material.fk;
    }
}

double FctmKNcm2(double fck)
{
    return EC2_fctm(Spannung::kNcm2(fck)).InkNcm2();
}

double AswMinimum(const Tabellenmaterial& m, double bw, double alpha)
{
    if (!m.Bewehrt || !Vorhanden(m.fyk))
        return 0;
    return EC2_AswMinSchub(Spannung::kNcm2(m.fck), Spannung::kNcm2(m.fyk), m.gammaS, bw, alpha);
}

Tabellentext Detailtabelle::Text() const
{
    Tabellentext t;
    Ergebnistabelle e(t, {.Name = Name, .Stufe = Stufe});
    if (!e.Offen())
        return t;
    t.Anhaengen(Kopf);
    Ausnutzungselement(e, Ausnutzung);
    t.Anhaengen(NachAusnutzung);
    if (ZeigtAnforderung()) {
        if (MitAnforderung)
            ::Anforderung(t, Anforderung);
        QuotientFormel(t, Zaehler, Nenner);
        if (Hilfetext)
            t.Hilfeformel(Hilfetext);
    }
    if (ZeigtInfo()) {
        t.Markup("<Info>");
        t.Anhaengen(Info);
        t.Markup("</Info>");
        if (LeereHilfeInfo)
            t.Markup("<HilfeInfo></HilfeInfo>");
    }
    e.Schliessen();
    return t;
}
