// Earth-pressure coefficients, soil-weight pressure figures and their resultants, wall self weight.
#include "calc/ec7/StuetzmauerModell.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/ErddruckLastbild.h"
#include "calc/ec7/earthpressure/StuetzmauerEigengewicht.h"
#include "calc/statics/NamensListe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGenau = 1e-6;

StuetzmauerDaten Boden(double phi, double anteil = 100, double faktor = 1.0)
{
    StuetzmauerDaten d;
    d.phi_ueber = phi;
    d.EaAnt = d.EoAnt = d.EpAnt = d.EaAnt_A = d.EoAnt_A = d.EpAnt_A = anteil;
    d.ErhoehFak_A = d.ErhoehFak_I = faktor;
    d.gamma_ueber = 18;
    return d;
}

std::vector<Gelaendekante> Gelaende(double beta)
{
    Gelaendekante k;
    k.x0 = 0;
    k.y0 = 300;
    k.x1 = 1000;
    k.y1 = 300 + 1000 * std::tan(beta * M_PI / 180);
    k.beta = beta;
    return {k};
}

ErddruckLastbild Kante(double alpha, double delta)
{
    ErddruckLastbild b;
    b.a_x = 0;
    b.a_y = 300;
    b.e_x = 0;
    b.e_y = 0;
    b.alpha = alpha;
    b.delta = delta;
    return b;
}

struct BeiwertFall {
    const char* name;
    double phi, alpha, delta, beta;
    double kAktiv, khAktiv, thetaAktiv;
    double kRuhe, omegaRuhe;
    double kPassiv, thetaPassiv;
};

// Rankine (smooth vertical wall, level ground): Ka = (1 − sin φ)/(1 + sin φ), K0 = 1 − sin φ (Jaky), Kp = 1/Ka;
// Coulomb closed form as in EN 1997-1 Annex C.1 (φ 30°, δ 20°: Ka 0.297314, Ka,h = Ka·cos δ; chart C.1.1 ≈ 0.28);
// inclined ground β 10°, δ 0: Coulomb Ka 0.373679, K0 of inclined ground 0.580892.
const BeiwertFall kBeiwerte[] = {
    {"Rankine", 30, 0, 0, 0, 1.0 / 3, 1.0 / 3, 60, 0.5, 0, 3, 30},
    {"CoulombWandreibung", 30, 0, 20, 0, 0.297314, 0.279384, NAN, 0.5, 20, NAN, NAN},
    {"GeneigtesGelaende", 30, 0, 0, 10, 0.373679, 0.373679, NAN, 0.580892, 0, NAN, NAN},
    // Terrain at φ: the slip plane lies in it.
    {"GelaendeMitPhi", 30, 0, 0, 30, NAN, NAN, 30, NAN, 0, NAN, 30},
    // Falling terrain: the at-rest pressure acts horizontally though the wall is rough.
    {"FallendesGelaende", 30, 0, 20, -10, NAN, NAN, NAN, NAN, 0, NAN, NAN},
};

void Pruefe(double soll, double ist, const char* was, const char* fall)
{
    if (!std::isnan(soll)) {
        EXPECT_NEAR(ist, soll, kGenau) << fall << ' ' << was;
    }
}

TEST(Erddruckbeiwerte, AktivRuhePassiv)
{
    for (const BeiwertFall& f : kBeiwerte) {
        const StuetzmauerDaten d = Boden(f.phi);
        ErddruckLastbild b = Kante(f.alpha, f.delta);
        b.BeiwerteAktiv(d, Gelaende(f.beta), nullptr);
        b.BeiwerteRuhe(d, Gelaende(f.beta), nullptr);
        b.BeiwertePassiv(d, Gelaende(f.beta), nullptr);
        ASSERT_EQ(b.Beiwerte.size(), 3u);
        Pruefe(f.kAktiv, b.Beiwerte[0].K, "Ka", f.name);
        Pruefe(f.khAktiv, b.Beiwerte[0].kh, "Kah", f.name);
        Pruefe(f.thetaAktiv, b.Beiwerte[0].theta, "theta a", f.name);
        Pruefe(f.kRuhe, b.Beiwerte[1].K, "K0", f.name);
        Pruefe(f.omegaRuhe, b.Beiwerte[1].omega, "omega 0", f.name);
        Pruefe(f.kPassiv, b.Beiwerte[2].K, "Kp", f.name);
        Pruefe(f.thetaPassiv, b.Beiwerte[2].theta, "theta p", f.name);
        Pruefe(f.delta, b.Beiwerte[0].omega, "omega a", f.name);
        // Without cohesion no cohesion coefficients.
        EXPECT_EQ(b.Beiwerte[0].Kc, 0) << f.name;
        EXPECT_EQ(b.Beiwerte[2].Kc, 0) << f.name;
    }
}

// Rankine with cohesion: Kac = −2·√Ka, Kpc = 2·√Kp.
TEST(Erddruckbeiwerte, KohaesionAnteilUndErhoehung)
{
    StuetzmauerDaten d = Boden(30, 50, 1.2);
    d.c_ = 5;
    d.EaAnt = 100;  // internal stability keeps its own shares
    ErddruckLastbild b = Kante(0, 0);
    b.BeiwerteAktiv(d, Gelaende(0), nullptr);
    b.BeiwertePassiv(d, Gelaende(0), nullptr);
    const InnereLasten innere;
    b.BeiwerteAktiv(d, Gelaende(0), &innere);
    b.BeiwerteRuhe(d, Gelaende(0), nullptr);
    ASSERT_EQ(b.Beiwerte.size(), 4u);
    const ErddruckBeiwert& aktiv = b.Beiwerte[0];
    EXPECT_NEAR(aktiv.K, 0.5 / 3, kGenau);
    EXPECT_NEAR(aktiv.kh, 0.5 / 3 * 1.2, kGenau);
    EXPECT_NEAR(aktiv.Kc, 0.5 * -2 * std::sqrt(1.0 / 3), kGenau);
    EXPECT_NEAR(aktiv.kch, 0.5 * -2 * std::sqrt(1.0 / 3) * 1.2, kGenau);
    EXPECT_NEAR(b.Beiwerte[1].Kc, 0.5 * 2 * std::sqrt(3.0), kGenau);
    EXPECT_EQ(b.Beiwerte[1].Faktor, 1.0);  // no increase of the passive pressure
    EXPECT_NEAR(b.Beiwerte[2].K, 1.0 / 3, kGenau);
    // At rest against active: (1 − sin φ)/Ka,h = 1.5, whatever the shares.
    EXPECT_NEAR(b.Beiwerte[3].Verhaeltnis, 1.5, kGenau);
    EXPECT_EQ(b.Beiwerte[3].Kc, 0);
}

TEST(Erddruckbeiwerte, EineZeileJeGelaendekanteOhneKanteKeine)
{
    ErddruckLastbild b = Kante(0, 0);
    b.BeiwerteAktiv(Boden(30), {}, nullptr);
    EXPECT_TRUE(b.Beiwerte.empty());
    std::vector<Gelaendekante> zwei = Gelaende(0);
    zwei.push_back(Gelaende(10).front());
    b.BeiwerteAktiv(Boden(30), zwei, nullptr);
    b.BeiwerteAktiv(Boden(30), zwei, nullptr);
    ASSERT_EQ(b.Beiwerte.size(), 4u);
    EXPECT_NEAR(b.Beiwerte[1].K, 0.373679, kGenau);
    EXPECT_NEAR(b.Beiwerte[2].K, 1.0 / 3, kGenau);
}

ErddruckTiefenpunkt Punkt(double hoehe, double eh, int zone)
{
    ErddruckTiefenpunkt p;
    p.Diagrammhoehe = hoehe;
    p.Ordinate.e_h = eh;
    p.Zone = zone;
    return p;
}

// Triangle 0 … 20 kN/m² over 3 m: 30 kN/m at a third of the height.
TEST(Bodendruck, DreieckUeberDieWandhoehe)
{
    ErddruckGeometrie g;
    g.a_x = 50;
    g.a_y = 300;
    g.Tiefenpunkte = {Punkt(300, 0, 1), Punkt(150, 10, 1), Punkt(0, 20, 1)};
    std::vector<GrundbauLast> ziel;
    g.Resultierende({{200, 0}}, 2, 40, ziel, 1.0, 1.0, nullptr);
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_NEAR(ziel[0].Fx, -30, kGenau);
    EXPECT_NEAR(ziel[0].z, 100 - 40, kGenau);
    EXPECT_NEAR(ziel[0].x, 50 - 100, kGenau);
    EXPECT_EQ(ziel[0].Name, Ttext("ERD"));
    ASSERT_EQ(g.Ordinaten.size(), 2u);
    EXPECT_EQ(g.Ordinaten[0].Niveau, 3.0);
    EXPECT_EQ(g.Ordinaten[1].e_h, 20.0);
}

struct Zonenfall {
    double eb1, et2;
    double unten1;  // zone 1's bottom ordinate after the junction
    double oben2;
};

TEST(Bodendruck, ZonenwechselNimmtDieGroessereOrdinate)
{
    for (const Zonenfall& f : {Zonenfall {10, 12, 12, 12}, Zonenfall {12, 10, 12, 12}}) {
        ErddruckGeometrie g;
        g.Tiefenpunkte = {Punkt(300, 0, 1), Punkt(200, f.eb1, 1), Punkt(199, f.et2, 2), Punkt(0, 30, 2)};
        std::vector<GrundbauLast> ziel;
        g.Resultierende({{0, 0}}, 2, 0, ziel, 1.0, 1.0, nullptr);
        ASSERT_EQ(g.Ordinaten.size(), 4u);
        EXPECT_EQ(g.Ordinaten[1].e_h, f.unten1);
        EXPECT_EQ(g.Ordinaten[2].e_h, f.oben2);
        // Both zones meet at one height.
        EXPECT_EQ(g.Ordinaten[1].Niveau, g.Ordinaten[2].Niveau);
    }
}

// Passive Rankine on a 1 m face: γ·Kp·h²/2 = 18·3·1/2 = 27 kN/m, pushing towards the air side.
TEST(Bodendruck, PassivDreieck)
{
    StuetzmauerDaten d = Boden(30);
    NamensListe namen;
    ErddruckLastbild b(&namen);
    b.a_y = 100;
    b.e_y = 0;
    std::vector<Gelaendekante> kanten = Gelaende(0);
    kanten[0].y0 = kanten[0].y1 = 100;
    b.BeiwertePassiv(d, kanten, nullptr);
    b.Gelaendeschnittpunkte(kanten);
    b.OrdinatenPassiv(kanten, d, 0, nullptr);
    ASSERT_EQ(b.OrdinatenBoden.size(), 2u);
    EXPECT_EQ(b.OrdinatenBoden[0].e_h, 0);
    EXPECT_NEAR(b.OrdinatenBoden[1].e_h, 18 * 3.0, kGenau);
    std::vector<GrundbauLast> ziel;
    b.ResultierendePassiv({{0, 0}}, 3, 0, ziel);
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_NEAR(ziel[0].Fx, 27, kGenau);
    EXPECT_NEAR(ziel[0].z, 100.0 / 3, kGenau);
    EXPECT_THROW(ErddruckLastbild().OrdinatenPassiv({}, d, 0, nullptr), std::out_of_range);
}

// 40 × 200 cm foundation, γ 25 kN/m³: 0.8 m² · 25 = 20 kN/m.
TEST(Stuetzmauer, EigengewichtFundamentVorWand)
{
    StuetzmauerDaten d;
    d.Wichte = d.Wichte2 = 25;
    std::vector<B2dPoint> kontur(10);
    kontur[0] = {200, 0};
    kontur[9] = {0, 0};
    const std::vector<B2dPoint> fundament {{0, 0}, {200, 0}, {200, 40}, {0, 40}, {0, 0}};
    const std::vector<B2dPoint> wand {{60, 40}, {90, 40}, {90, 340}, {60, 340}, {60, 40}};
    std::vector<GrundbauLast> aussen, innen;
    StuetzmauerEigengewicht(d, kontur, wand, fundament, aussen, innen);
    ASSERT_EQ(aussen.size(), 2u);
    ASSERT_EQ(innen.size(), 2u);
    EXPECT_NEAR(aussen[0].Fz, 20, kGenau);
    EXPECT_EQ(aussen[0].Art, 0);
    EXPECT_NEAR(aussen[0].x, 0, kGenau);
    EXPECT_NEAR(aussen[0].z, 20, kGenau);
    EXPECT_NEAR(aussen[1].Fz, 0.3 * 3 * 25, kGenau);
    EXPECT_NEAR(aussen[1].x, 75 - 100, kGenau);
    EXPECT_EQ(innen[1].Art, 1);
}

struct Schnittfall {
    std::array<double, 4> g1, g2;
    B2dPoint s;
};

TEST(Druckgeometrie, GeradenschnittAuchSenkrechtUndWaagrecht)
{
    const Schnittfall faelle[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5}}, {{3, 0, 3, 10}, {0, 0, 10, 5}, {3, 1.5}},
        {{0, 0, 10, 5}, {4, -1, 4, 8}, {4, 2}},   {{0, 7, 10, 7}, {0, 0, 10, 10}, {7, 7}},
        {{3, 0, 3, 10}, {0, 6, 10, 6}, {3, 6}},
    };
    for (const Schnittfall& f : faelle) {
        B2dPoint s;
        Geradenschnitt(f.g1, f.g2, s);
        EXPECT_NEAR(s.x, f.s.x, kGenau);
        EXPECT_NEAR(s.y, f.s.y, kGenau);
    }
}

// The wall of the Rankine case: vertical smooth edge 300 → 0 at x 0, level terrain at 300, φ 30° (θ 60°).
ErddruckLastbild Rankinewand(double beta = 0)
{
    ErddruckLastbild b = Kante(0, 0);
    b.BeiwerteAktiv(Boden(30), Gelaende(beta), nullptr);
    return b;
}

LinienLast Linie(double x, double p, bool veraenderlich)
{
    LinienLast l;
    l.x = x;
    l.y = 300;
    l.Anfang = p;
    l.Name = "P1";
    l.Typ = veraenderlich ? "Nutzlast" : "Ständig";
    l.Veraenderlich = veraenderlich;
    return l;
}

// Line load 10 kN/m at 100 cm: band from 300 − 100·tan 30° to 300 − 100·tan 60° (115.47 cm);
// wedge force ΔE_h = P·tan(θ − φ) = 5.7735 kN/m spread over the band: e_h = 5.0 kN/m².
TEST(Auflasten, LinienlastUeberDenKeil)
{
    ErddruckLastbild b = Rankinewand();
    std::vector<GrundbauLast> ziel;
    b.AuflastenAktiv({{0, 0}}, Gelaende(0), {}, {Linie(100, 10, true)}, Boden(30), ziel);
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_NEAR(ziel[0].Fx, -10 * std::tan(M_PI / 6), kGenau);
    EXPECT_EQ(ziel[0].Art, 10);
    EXPECT_EQ(ziel[0].Nummer, 1);
    EXPECT_EQ(ziel[0].Typ, Ttext("Nutzlast"));
    ASSERT_EQ(b.OrdinatenLinie.size(), 2u);
    EXPECT_NEAR(b.OrdinatenLinie[0].e_h, 5.0, kGenau);
    EXPECT_NEAR(b.OrdinatenLinie[0].Niveau, (300 - 100 * std::tan(M_PI / 6)) / 100, kGenau);
    EXPECT_NEAR(b.OrdinatenLinie[1].Niveau, (300 - 100 * std::tan(M_PI / 3)) / 100, kGenau);
    EXPECT_EQ(b.OrdinatenLinie[1].Veraenderlich, 1);
    // At rest the wedge force grows by K0·cos ω0 / Ka,h = 1.5.
    ErddruckLastbild ruhe = Kante(0, 0);
    ruhe.BeiwerteRuhe(Boden(30), Gelaende(0), nullptr);
    ziel.clear();
    ruhe.AuflastenRuhe({{0, 0}}, Gelaende(0), {}, {Linie(100, 10, false)}, Boden(30), ziel);
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_EQ(ziel[0].Art, 11);
    EXPECT_NEAR(ruhe.OrdinatenLinie[0].e_h, 7.5, kGenau);
}

// A strip from 10 to 1000 cm is wide: q·Ka over the band from the φ line of its near end to the base.
TEST(Auflasten, BreiterStreifenUndSteilesGelaende)
{
    StreifenLast s;
    s.x = 10;
    s.y = s.yEnde = 300;
    s.xEnde = 1000;
    s.qAnfang = 10;
    s.Laenge = 990;
    s.Name = "Q";
    s.Typ = "Ständig";
    ErddruckLastbild b = Rankinewand();
    std::vector<GrundbauLast> ziel;
    b.AuflastenAktiv({{0, 0}}, Gelaende(0), {s}, {}, Boden(30), ziel);
    ASSERT_EQ(ziel.size(), 1u);
    const double hoehe = (300 - 10 * std::tan(M_PI / 6)) / 100;
    EXPECT_NEAR(ziel[0].Fx, -10.0 / 3 * hoehe, kGenau);
    EXPECT_NEAR(ziel[0].z, 100 * hoehe / 2, kGenau);
    EXPECT_EQ(ziel[0].Art, 7);
    EXPECT_NEAR(b.OrdinatenStreifen[1].e_h, 10.0 / 3, kGenau);
    // Terrain steeper than φ: no surcharge pressure at all.
    ErddruckLastbild steil = Rankinewand(35);
    ziel.clear();
    steil.AuflastenAktiv({{0, 0}}, Gelaende(35), {s}, {Linie(100, 10, false)}, Boden(30), ziel);
    EXPECT_TRUE(ziel.empty());
    EXPECT_TRUE(steil.OrdinatenStreifen.empty());
}

// On the air side a wide strip pushes the wall: Kp·q = 30 kN/m² over the band below the φ line of its near end.
// A line load there has no band: the passive θ equals φ, so both lines meet the edge at one height.
TEST(Auflasten, PassivDrueckendUndOhneBand)
{
    ErddruckLastbild b = Kante(0, 0);
    b.BeiwertePassiv(Boden(30), Gelaende(0), nullptr);
    StreifenLast s;
    s.x = -10;
    s.y = s.yEnde = 300;
    s.xEnde = -1000;
    s.qAnfang = 10;
    s.Laenge = 990;
    std::vector<GrundbauLast> ziel;
    b.AuflastenPassiv({{0, 0}}, Gelaende(0), {s}, {Linie(-100, 10, false)}, Boden(30), ziel);
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_EQ(ziel[0].Art, 12);
    EXPECT_NEAR(ziel[0].Fx, 30 * (300 - 10 * std::tan(M_PI / 6)) / 100, kGenau);
    EXPECT_TRUE(b.OrdinatenLinie.empty());
}

}  // namespace
