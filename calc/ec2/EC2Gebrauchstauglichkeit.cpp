// The serviceability analysis of a section: effective tension area, the uncracked states with
// and without creep, the cracking moment, the cracked states, crack width and deformation ratio.
#include "calc/ec2/BemQuerschnitt.h"
#include "calc/ec2/Bereiche.h"
#include "calc/ec2/EC2Toleranz.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Law kinds of a material: cracked and uncracked linear-elastic, and plain concrete in service.
constexpr int linieGerissen = 1;
constexpr int linieUngerissen = 2;
constexpr int linieUnbewehrtGebrauch = 4;
// Strength coefficient of plain concrete.
constexpr double alphaUnbewehrt = 0.8;

constexpr auto Null = EC2Tol::istNull;

// Gives the law of that kind modulus E in both branches.
void Elastisch(EC2Material& m, int art, double E)
{
    m.WaehleArbeitslinie(art);
    if (Arbeitslinie* l = m.LinieAendern()) {
        l->fk = std::fabs(l->EpsFliess * E);
        l->fkZug = std::fabs(l->EpsFliessZug * E);
    }
}

// The cracked laws: concrete without tension (plain concrete its own service law), steel linear.
void Gerissen(BetonTeile& beton, BewGruppen& staebe, bool unbewehrt, double phi)
{
    for (BetonTeil& t : beton.Teile) {
        if (unbewehrt)
            t.Material.WaehleArbeitslinie(linieUnbewehrtGebrauch);
        else
            Elastisch(t.Material, linieGerissen, t.Material.Em / (1 + phi));
    }
    for (BewGruppe& g : staebe.Gruppen)
        g.Material.WaehleArbeitslinie(linieGerissen);
}

// The factor a cracked state is divided by: plain concrete's service law cuts its tension off,
// so its states do not scale with the load.
double Gerissenmassstab(double lambda, bool unbewehrt)
{
    return unbewehrt ? 1.0 : lambda;
}

// Curvature between the tension resultant and the lowest concrete fibre of the last state.
double Kruemmung(const BemQuerschnitt& q)
{
    const double d = std::fabs(q.Puffer->ZugStahl.y - q.Arbeit->BetonArbeit->Grenzen.yMin);
    return Null(d) ? 0 : (q.EpsZugresultierende - q.EpsBetonUnten) / d;
}

// The stress at the part's highest fibre: the strips' peak lies half a strip inside.
double Randspannung(const BetonTeil& teil, double kruemmung, int modus)
{
    const double eps = modus == Dehnungsmodus::Allgemein ? teil.Grenzen.yMax * kruemmung : kruemmung;
    const Arbeitslinie& l = teil.Material.Linie();
    if (eps >= 0)
        return l.Zugspannung(eps + l.Vorspannung, teil.Material.Zugbemessungswert());
    return l.Druckspannung(eps, teil.Bemessungsfestigkeit());
}

}  // namespace

bool BemQuerschnitt::Gebrauchstauglichkeit(int langzeit)
{
    return Gemerkt("Gebrauchstauglichkeit " + std::to_string(langzeit),
                   [&] { return GebrauchstauglichkeitRechnen(langzeit); });
}

bool BemQuerschnitt::GebrauchstauglichkeitRechnen(int langzeit)
{
    Aufgabe = 4;
    Langzeit = langzeit;
    phiKriechen = Kriechzahl();
    KruemmungSchwinden = SchwindVerhaeltnis = 0;
    const bool unbewehrt = Unbewehrt != 0;
    if (unbewehrt && Bewehrung->Gruppen.empty())
        RissbreiteBerechnen = DurchbiegungBerechnen = false;
    if (!RissbreiteBerechnen && !DurchbiegungBerechnen)
        return false;
    if (Beton->Teile.empty() || Hauptteil < 0 || Hauptteil >= static_cast<int>(Beton->Teile.size()))
        return false;
    if (Null(Mx) && Null(My))
        DurchbiegungBerechnen = false;
    const bool ohneKraft = Null(N) && Null(Mx) && Null(My);
    if (!PruefeBewehrung() && !unbewehrt)
        return false;
    Konvergiert = true;
    Fehler = "";
    if (ohneKraft) {
        Spannungsfrei();
        return true;
    }

    // The uncracked laws with creep stay in the section.
    for (BetonTeil& t : Beton.Aendern().Teile) {
        t.Material.Gamma = 1;
        if (unbewehrt)
            t.Material.Alpha = alphaUnbewehrt;
        Elastisch(t.Material, linieUngerissen, t.Material.Em / (1 + phiKriechen));
    }
    for (BewGruppe& g : Bewehrung.Aendern().Gruppen) {
        g.Material.WaehleArbeitslinie(linieUngerissen);
        g.Material.Gamma = 1;
    }
    const std::size_t haupt = static_cast<std::size_t>(Hauptteil);
    double q = 0, phi = 0;
    // Each search ends within its tolerance of the service forces, at lambda times them. The laws
    // are linear (cracked concrete and steel positively homogeneous), so lambda times the state
    // under the forces is what was found: the results are divided by the factor returned here.
    // The first search that finds no equilibrium is the one reported.
    bool konvergiert = true;
    Ttext fehler;
    // The cracked states share the parts, laws and, mostly, the frame: under N = 0 the first plane of one
    // serves the next.
    // And the cracked state of the crack width is that under the service forces where they bend about one axis.
    Grenzebene gerissen;
    Gebrauchsloesung rissbreite;
    const auto zustand = [&](Grenzebene* ebene = nullptr, Gebrauchsloesung* merken = nullptr,
                             const Gebrauchsloesung* nehmen = nullptr) {
        q = phi = 0;
        const Grenzebene start = Ebenenstart();
        if (!nehmen || !LoesungNehmen(*nehmen, q, phi)) {
            Gebrauchszustand(q, phi, ebene);
            if (merken && N == 0)
                *merken = LoesungMerken(start, q, phi);
        }
        if (Konvergiert)
            return LastfaktorWiderstand;
        if (konvergiert)
            fehler = Fehler;
        konvergiert = false;
        return 1.0;
    };

    B2dRegion wirksam;
    if (RissbreiteBerechnen) {
        Einachsig = true;
        Modus = Dehnungsmodus::Allgemein;
        B2dRegion teil[2];
        const double momente[2][2] = {{Mx, 0}, {0, My}};
        for (int r = 0; r < 2; ++r) {
            const double M = momente[r][0] + momente[r][1];
            Vordrehen(momente[r][0], momente[r][1]);
            Arbeit->BetonVorgedreht.Aendern().Umriss();
            const Umrissgrenzen g = Arbeit->BetonVorgedreht->Grenzen;
            double hd = 0;
            if (!Null(M)) {
                // h_c,ef takes the neutral axis of the cracked section.
                Gerissen(Arbeit->BetonVorgedreht.Aendern(), Arbeit->BewehrungVorgedreht, unbewehrt, phiKriechen);
                zustand(&gerissen, &rissbreite);
                hd = std::fabs(g.yMax - ZugStahl.y);
            }
            const double h = g.yMax - g.yMin, x = std::fabs(Arbeit->BetonArbeit->Grenzen.yMin);
            const double hcef = std::min({2.5 * hd, (h - x) / 3, h / 2});
            if (hcef > 0) {
                teil[r] = Schnittbereich(Arbeit->BetonVorgedreht->Teile[haupt].Umriss,
                                         Rechteckbereich(g.xMin - 1, g.yMax + 1, g.xMax + 1, g.yMax - hcef));
                teil[r].Transform(Arbeit->Vordrehung);
            }
        }
        if (Null(teil[0].Area()))
            wirksam.Assign(teil[1]);
        else if (Null(teil[1].Area()))
            wirksam.Assign(teil[0]);
        else if (!teil[0].Unite(teil[1], wirksam))
            wirksam.Assign(teil[0]);
    }

    // The uncracked state with creep under the service forces.
    Einachsig = false;
    const int modus =
        Null(Mx) && Null(My) ? (N > 0 ? Dehnungsmodus::Zug : Dehnungsmodus::Druck) : Dehnungsmodus::Allgemein;
    Modus = modus;
    Vordrehen(Mx, My);
    const double lambdaI = zustand();
    if (RissbreiteBerechnen) {
        const Umrissgrenzen& g = Arbeit->BetonArbeit->Grenzen;
        B2dRegion zugzone = Rechteckbereich(g.xMin - 1, 0, g.xMax + 1, g.yMax + 1);
        zugzone.Transform(Arbeit->Vordrehung.Multiply(Arbeit->Transformation));
        AcEff = WirksameZugflaeche(Schnittbereich(zugzone, wirksam));
    }
    const double kappaI = Kruemmung(*this) / lambdaI;
    // Shrinkage bends the section in the long term only (EN 1992-1-1 7.4.3(6)).
    const double epsCs = Langzeit == 1 && DurchbiegungBerechnen ? Schwinddehnung() : 0;
    const double kappaCsI = Schwindkruemmung(epsCs, false);

    // The uncracked concrete without creep gives the cracking moment.
    Vordrehen(Mx, My);
    Arbeit->BewehrungVorgedreht.Gruppen.clear();
    for (BetonTeil& t : Arbeit->BetonVorgedreht.Aendern().Teile)
        Elastisch(t.Material, linieUngerissen, t.Material.Em);
    const double lambda0 = zustand();
    const double flaeche = Beton->Flaeche();
    const double sigmaN = Null(flaeche) ? 0 : N / flaeche;
    const double sigmaI = Randspannung(Arbeit->BetonArbeit->Teile.front(), Puffer->Kruemmung / lambda0, Modus);
    const double fctm = Beton->Teile.front().Material.fctm;
    const double tRiss = Null(sigmaI - sigmaN) ? 1.0 : (fctm - sigmaN) / (sigmaI - sigmaN);
    Rissmoment = Arbeit->Vordrehung.ApplyVector({tRiss * MVektor.x, 0});
    Arbeit->BetonSkaliert = Arbeit->BetonArbeit;
    BetonTeil& skaliert = Arbeit->BetonSkaliert.Aendern().Teile[haupt];
    skaliert.SigmaDruck *= tRiss / lambda0;
    skaliert.SigmaZug *= tRiss / lambda0;
    Arbeit->Transformationen = {Arbeit->Transformation, Arbeit->TransformationInvers, Arbeit->Vordrehung,
                                Arbeit->VordrehungInvers};
    Arbeit->Gespeichert = {Arbeit->AcDruck, tRiss * Arbeit->FcDruck / lambda0, Arbeit->AcZug,
                           tRiss * Arbeit->FcZug / lambda0};
    const Umrissgrenzen& g0 = Arbeit->BetonArbeit->Grenzen;
    const double kappa0 = Null(g0.yMax - g0.yMin) ? 0 : (EpsBetonOben - EpsBetonUnten) / (g0.yMax - g0.yMin) / lambda0;

    double sigmaSr = 0;
    if (DurchbiegungBerechnen) {
        Vordrehen(Rissmoment.x / 100, Rissmoment.y / 100);
        Gerissen(Arbeit->BetonVorgedreht.Aendern(), Arbeit->BewehrungVorgedreht, unbewehrt, phiKriechen);
        const double lambdaR = Gerissenmassstab(zustand(&gerissen), unbewehrt);
        double As = 0, phiEq = 0;
        Zugbewehrung(As, phiEq, sigmaSr);
        sigmaSr /= lambdaR;
    }

    // The cracked state with creep under the service forces.
    Modus = modus;
    Vordrehen(Mx, My);
    Gerissen(Arbeit->BetonVorgedreht.Aendern(), Arbeit->BewehrungVorgedreht, unbewehrt, phiKriechen);
    const double lambdaII = Gerissenmassstab(zustand(&gerissen, nullptr, &rissbreite), unbewehrt);
    AcDruckzone = Druckzonenflaeche();
    z = B2dDistance(ZugStahl, Druck);
    x = std::fabs(Arbeit->BetonArbeit->Grenzen.yMin);
    Nulllinie.SetPoints(Arbeit->Vordrehung.Apply(Nulllinie.StartPoint()),
                        Arbeit->Vordrehung.Apply(Nulllinie.EndPoint()));
    NulllinieSchneiden();
    double As = 0, phiEq = 0, sigmaS = 0;
    Zugbewehrung(As, phiEq, sigmaS);
    sigmaS /= lambdaII;

    if (RissbreiteBerechnen)
        wk = Rissbreite(AcEff, As, phiEq, sigmaS);
    if (DurchbiegungBerechnen) {
        const double kappaII = Kruemmung(*this) / lambdaII;
        double v = Verteilungsbeiwert(sigmaSr, sigmaS, kappa0, kappaI, kappaII) * Beton->Teile.front().Material.eta_2;
        if (!Null(v) && v < 1)
            v = 1;
        Verformungsverhaeltnis = v;
        // The ratio clears the flag where the state has no curvature.
        if (DurchbiegungBerechnen) {
            const double zeta = Null(sigmaS) ? 0 : Rissanteil(sigmaSr, sigmaS);
            const double kappaCs = (1 - zeta) * kappaCsI + zeta * Schwindkruemmung(epsCs, true);
            KruemmungSchwinden = kappaCs / 1000;
            SchwindVerhaeltnis = Null(kappa0) ? 0 : kappaCs / std::fabs(kappa0);
        }
    }

    MInnenVektor = Arbeit->Vordrehung.ApplyVector(MInnenVektor);
    MVektor = Arbeit->Vordrehung.ApplyVector(MVektor);
    for (B2dPoint* p : {&DruckBeton, &Druck, &ZugStahl, &Zug})
        *p = Arbeit->Vordrehung.Apply(*p);
    MInnen1 = Null(MInnenVektor.x) ? 0 : MInnenVektor.x / 100;
    MInnen2 = Null(MInnenVektor.y) ? 0 : MInnenVektor.y / 100;
    NEd = N;
    NInnen = Null(Arbeit->NIntegral) ? 0 : Arbeit->NIntegral;
    Konvergiert = konvergiert;
    Fehler = fehler;
    return true;
}

void BemQuerschnitt::Spannungsfrei()
{
    // The design's direction for a moment-free section is no service force: a search under it
    // would have to scale its limits down to nothing.
    Mx = My = 0;
    MVektor = MInnenVektor = Rissmoment = {};
    wk = AcEff = AcDruckzone = z = x = 0;
    MInnen1 = MInnen2 = NInnen = NEd = 0;
    // No cracking state either: the crack-control strips find nothing to read.
    Arbeit->BetonSkaliert.Aendern().Teile.clear();
    Arbeit->Gespeichert = {};
}
