#include "calc/checkbase/Fehler.h"
#include "calc/concrete/Betonformeln.h"
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Textwahl.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>
#include <string>

namespace {

// Up to this neutral-axis angle (degrees) a flanged section is bent about its web.
constexpr double stegWinkel = 10.0;

// A design that failed or did not converge is told to the stage, and its load factor reads as
// not computable (9999) in the tables.
void MeldeFehler(BemQuerschnitt& q)
{
    if (q.Fehler.Length() > 0)
        FehlerMelden(std::string(q.Fehler));
    if (!q.Konvergiert)
        q.LastfaktorWiderstand = q.Bemessungsfaktor = nichtBerechenbarerLastfaktor;
}

// The tension bars of the designed section that the design may enlarge: stressed in tension, not fixed.
bool VergroesserbarerZugstab(const Einzelstab& s)
{
    return s.Aktiv && !s.Fest && s.Spannung > 0;
}

// Where the design fails (lambda < 1), 1/lambda times the tension bars under-asks, since the lever
// arm shrinks as they grow: the design is rerun from the section as given with those bars scaled
// until it just holds. Returns that factor times lambda, 1 where it holds or the reruns do not settle.
double Entwurfskorrektur(const BemQuerschnitt& gegeben, const BemQuerschnitt& bemessen, const char* bauteil)
{
    const double lambda = bemessen.Bemessungsfaktor;
    if (!bemessen.Konvergiert || bemessen.Unbewehrt != 0 || !(lambda > 0) || lambda >= 1)
        return 1;
    const auto& gruppen = bemessen.Bewehrung->Gruppen;
    bool zugstaebe = false;
    for (const BewGruppe& g : gruppen)
        for (const Einzelstab& s : g.Staebe)
            zugstaebe = zugstaebe || VergroesserbarerZugstab(s);
    if (!zugstaebe || gegeben.Bewehrung->Gruppen.size() != gruppen.size())
        return 1;
    double faktor = 1 / lambda;
    for (int schritt = 0; schritt < EC2Tol::entwurfsSchritte; ++schritt) {
        BemQuerschnitt k = gegeben;
        for (std::size_t gi = 0; gi < gruppen.size(); ++gi) {
            auto& staebe = k.Bewehrung.Aendern().Gruppen[gi].Staebe;
            for (std::size_t j = 0; j < staebe.size() && j < gruppen[gi].Staebe.size(); ++j)
                if (VergroesserbarerZugstab(gruppen[gi].Staebe[j]))
                    staebe[j].As *= faktor;
        }
        k.Bemessung(bauteil);
        const double l = k.Bemessungsfaktor;
        if (!k.Konvergiert || !(l > 0))
            return 1;
        if (std::fabs(l - 1) < EC2Tol::entwurfsfaktor)
            return faktor * lambda;
        faktor /= l;
    }
    return 1;
}

}  // namespace

void EC2Bemessung::BetonAnhaengen()
{
    // Without a section there is nothing to append; the design then reports its missing concrete.
    if (Beton->Umriss.Count() > 0)
        Querschnitt.Beton = Vorrat->Angehaengt(Querschnitt.Beton, Beton);
}

int EC2Bemessung::BiegeSchubRechnen(bool auflagerSeite, int /*modus*/)
{
    BetonAnhaengen();
    BemQuerschnitt& q = Querschnitt;
    const BemQuerschnitt gegeben = q;
    q.Bemessung(Bauteil);
    MeldeFehler(q);
    Zugkorrektur = Entwurfskorrektur(gegeben, q, Bauteil);
    Endlaengen();
    if (!auflagerSeite && std::fabs(q.LambdaE - 1.0) < EC2Tol::null)
        q.Querkraft();
    else
        q.V1 = q.V2 = q.V1Strich = q.V2Strich = 0;
    q.Torsion();
    BiegungUebernehmen();
    SchubUebernehmen();
    BewehrungsgrenzenPruefen();
    return 0;
}

bool EC2Bemessung::GebtaugKurzzeitRechnen()
{
    BetonAnhaengen();
    BemQuerschnitt& q = Querschnitt;
    q.t = tKurzzeit;
    q.RissbreiteBerechnen = false;
    const bool ergebnis = q.Gebrauchstauglichkeit(0);
    if (q.Fehler.Length() > 0)
        FehlerMelden(std::string(q.Fehler));
    // The short-term deflection table scales the elastic deflection by this run's curvature ratio.
    rTot = q.Verformungsverhaeltnis;
    w0 = q.Resultierende();
    return ergebnis;
}

bool EC2Bemessung::GeometrieRechnen()
{
    BetonAnhaengen();
    return Querschnitt.Randabstaende();
}

Mindestflaeche EC2Bemessung::MindestbewehrungBalken() const
{
    const BemQuerschnitt& q = Querschnitt;
    Mindestflaeche m;
    m.d = q.d;
    const double fck = q.Beton->Teile.empty() ? Beton->Material.fk : q.Beton->Teile[0].Material.fk;
    m.fctm = EC2_fctm(Spannung::kNcm2(fck)).InkNcm2();
    if (q.Bewehrung->Gruppen.empty())
        return m;
    const bool steg = EinerVon(QuerschnittTyp, {"Plattenbalken", "Überzug", "Deckensprung"}) &&
        std::fabs(q.NulllinieWinkel) < stegWinkel;
    m.bt = steg ? q.bw1 : q.Breite1;
    m.fyk = q.Bewehrung->Gruppen[0].Material.fk;
    m.As = EC2_AsMinBiegung(Spannung::kNcm2(fck), Spannung::kNcm2(m.fyk), m.bt, m.d);
    return m;
}

Mindestflaeche EC2Bemessung::MindestbewehrungStuetze() const
{
    const BemQuerschnitt& q = Querschnitt;
    Mindestflaeche m;
    m.Ac = q.Ac;
    m.NEd = q.N;
    // The compressed member's bars work on the compression branch, the value its table shows.
    if (!q.Bewehrung->Gruppen.empty())
        m.fyd = std::fabs(q.Bewehrung->Gruppen[0].Material.Druckbemessungswert());
    if (EinerVon(Bauteil, {"Wand", "Schnittkraft-Wand", "SFAnschluss"}))
        m.As = EC2_AsMinWand(m.Ac);
    else if (m.fyd > 0)
        m.As = EC2_AsMinStuetze(m.NEd, Spannung::kNcm2(m.fyd), m.Ac);
    return m;
}
