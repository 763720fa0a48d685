#include "calc/ec2/EC2Tabellenform.h"

#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Bemessung.h"

#include <cstring>

void QuotientFormel(Ttext& t, double a, double b)
{
    t.fmtcat("<Formel>%.2f / %.2f =</Formel>", a, b);
}

void Ausnutzungselement(Ergebnistabelle& e, double u)
{
    if (u == Ausnutzungsquote::nichtBerechenbar)
        e.Marke(u);
    else
        e.Ausnutzung(u);
}

Einheiten::Einheiten(const char* querschnittTyp)
    : Platte(std::strcmp(querschnittTyp, "Platte") == 0),
      M(Platte ? "kNm/m" : "kNm"),
      N(Platte ? "kN/m" : "kN"),
      A1("cm<H>2</H>"),
      A2(Platte ? "cm<H>2</H>/m" : "cm<H>2</H>"),
      A3(Platte ? "cm<H>2</H>" : "cm<H>2</H>/m"),
      A4("cm<H>2</H>/m")
{
}

Tabellenmaterial::Tabellenmaterial(const EC2Bemessung& b)
{
    const BemQuerschnitt& q = b.Querschnitt;
    const BetonTeil& beton = q.Beton.Teile.empty() ? b.Beton : q.Beton.Teile.front();
    gammaC = beton.Material.Gamma;
    fcd = beton.Bemessungsfestigkeit();
    fctd = beton.Material.Zugbemessungswert();
    fck = beton.Material.fk;
    fctk005 = beton.Material.fctk005;
    Bewehrt = !q.Bewehrung.Gruppen.empty();
    gammaS = fyd = fydc = fyk = 0;
    if (Bewehrt) {
        const BewGruppe& g = q.Bewehrung.Gruppen.front();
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
    t.fmtcat("%s", static_cast<const char*>(Kopf));
    Ausnutzungselement(e, Ausnutzung);
    t.fmtcat("%s", static_cast<const char*>(NachAusnutzung));
    if (ZeigtAnforderung()) {
        if (MitAnforderung)
            t.fmtcat("<AusBewehrungen>%s</AusBewehrungen>", static_cast<const char*>(Anforderung));
        QuotientFormel(t, Zaehler, Nenner);
        if (Hilfetext)
            Hilfeformel(t, Hilfetext);
    }
    if (ZeigtInfo())
        t.fmtcat("<Info>%s</Info>%s", static_cast<const char*>(Info), LeereHilfeInfo ? "<HilfeInfo></HilfeInfo>" : "");
    e.Schliessen();
    return t;
}
