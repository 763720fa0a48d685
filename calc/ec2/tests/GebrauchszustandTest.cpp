// The service state of a cracked section against the elastic hand calculation, and the
// prescribed-strain start plane.
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace querschnitt;

namespace {

// Rectangle 30/50, 3 x 3.14 at d = 45, concrete E_c, steel 20000 kN/cm², under Mx = -100 kNm.
BemQuerschnitt Gerissen(double Ec)
{
    BemQuerschnitt q;
    BetonTeil t = Beton(Rechteck(-15, -25, 15, 25));
    t.Material.Arbeitslinien = {Linear(Ec, false)};
    t.Material.Alpha = t.Material.Gamma = 1;
    q.Beton.Aendern().Teile.push_back(t);
    BewGruppe g = Staebe({{-10, -20}, {0, -20}, {10, -20}}, 3.14);
    g.Material.Arbeitslinien = {Linear(20000, true)};
    g.Material.Alpha = g.Material.Gamma = 1;
    q.Bewehrung.Aendern().Gruppen.push_back(g);
    q.Mx = -100;
    q.Vordrehen(-100, 0);
    return q;
}

}  // namespace

TEST(Gebrauchszustand, CrackedRectangleAgainstTheElasticSection)
{
    // n = 20000 / 3000 = 6.667: 15 x² = 62.8 (45 - x) -> x = 11.7913; I = 30 x³ / 3 + 62.8 (45 - x)²
    // = 85650.96 cm^4; sigma_c = 10000 * 11.7913 / 85650.96 = 1.37666, eps_c = -0.45889 per mille;
    // sigma_s = 6.667 * 10000 * 33.2087 / 85650.96 = 25.8481, eps_s = 1.29241 per mille.
    BemQuerschnitt q = Gerissen(3000);
    double off = 0, phi = 0;
    q.Gebrauchszustand(off, phi);
    ASSERT_TRUE(q.Konvergiert) << static_cast<const char*>(q.Fehler);
    const double lambda = q.LastfaktorWiderstand;
    EXPECT_NEAR(lambda, 1, 0.005);
    // The laws are linear: one step from the ultimate limit to the service state, not a bisection of it.
    EXPECT_GE(q.Gebrauchsschritte, 1);
    EXPECT_LE(q.Gebrauchsschritte, 3);
    // Strains grow with the moment: divided by lambda they are those of 100 kNm.
    EXPECT_NEAR(q.EpsBetonUnten / lambda, -0.45889, 1e-4);
    EXPECT_NEAR(q.EpsStahlOben / lambda, 1.29241, 1e-4);
    EXPECT_NEAR(q.Arbeit->BewehrungArbeit.Gruppen.front().Staebe.front().Spannung / lambda, 25.8481, 2e-3);
    // The neutral axis lies x below the compressed edge.
    EXPECT_NEAR(std::fabs(q.Arbeit->BetonArbeit->Grenzen.yMin), 11.7913, 2e-3);
}

TEST(Gebrauchszustand, LongTermStateWithTheEffectiveModulus)
{
    // Creep lowers the concrete modulus to E / (1 + phi): the axis goes down, the steel strain stays
    // nearly where it was and the concrete strain grows. phi 2 gives n = 20: 15 x² = 188.4 (45 - x)
    // -> x = 18.3094; I = 30 x³ / 3 + 188.4 (45 - x)² = 195593.3 cm^4;
    // eps_c = -10000 * 18.3094 / 195593.3 / 1000 = -0.93610 per mille.
    BemQuerschnitt q = Gerissen(1000);
    double off = 0, phi = 0;
    q.Gebrauchszustand(off, phi);
    ASSERT_TRUE(q.Konvergiert);
    EXPECT_NEAR(q.EpsBetonUnten / q.LastfaktorWiderstand, -0.93610, 1e-4);
}

TEST(Gebrauchszustand, StartPlaneThroughTheCompressionLimit)
{
    // N < 0: the compression limit at the lowest fibre and 0 at the highest; the prescribed
    // curvature is 3.5 per mille over the 50 cm depth.
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    q.N = -500;
    q.Vordrehen(-0.5, 0);
    double off = 0, phi = 0;
    q.StartEbene(off, phi);
    EXPECT_DOUBLE_EQ(q.EpsUnten, -0.0035);
    EXPECT_DOUBLE_EQ(q.EpsOben, 0);
    EXPECT_NEAR(q.VorgabeKruemmung(), 0.0035 / 50, 1e-15);
    EXPECT_NEAR(q.EpsBetonUnten, -3.5, 1e-6);
    EXPECT_NEAR(q.EpsBetonOben, 0, 1e-6);
    EXPECT_EQ(q.LastfaktorWiderstand, 0);
    // N >= 0: 0 at the lowest fibre and the limit's magnitude, as a stretch, at the highest.
    q.N = 100;
    q.StartEbene(off, phi);
    EXPECT_DOUBLE_EQ(q.EpsUnten, 0);
    EXPECT_DOUBLE_EQ(q.EpsOben, 0.0035);
    EXPECT_NEAR(q.EpsBetonOben, 3.5, 1e-6);
}

TEST(Gebrauchszustand, ForcesBeyondTheSectionAreNotComputable)
{
    // Steel that carries 10 kN/cm² at most: 9.42 * 10 * ~40 = 37.7 kNm < 100 kNm. No strain state
    // carries the moment; the search must say so instead of showing its last state.
    BemQuerschnitt q = Gerissen(3000);
    Arbeitslinie& stahl = q.Arbeit->BewehrungVorgedreht.Gruppen.front().Material.Arbeitslinien.front();
    stahl.fkZug = 10;
    stahl.EpsFliessZug = 10.0 / 20000;
    stahl.kZug = 0;
    stahl.EpsGrenzZug = 0.025;
    double off = 0, phi = 0;
    q.Gebrauchszustand(off, phi);
    EXPECT_FALSE(q.Konvergiert);
    EXPECT_NE(std::string(q.Fehler), "");
    EXPECT_DOUBLE_EQ(1 / q.LastfaktorWiderstand, 9999);
    // The same section under a moment it carries is found again on the same state.
    stahl.fkZug = 1000;
    stahl.EpsFliessZug = 1000.0 / 20000;
    stahl.kZug = 1;
    stahl.EpsGrenzZug = 0.1;
    q.Gebrauchszustand(off, phi);
    EXPECT_TRUE(q.Konvergiert) << static_cast<const char*>(q.Fehler);
    EXPECT_NEAR(q.LastfaktorWiderstand, 1, 0.005);
}

namespace {

// The rectangle of Gerissen under Mx = mx; schief keeps the left bar only, so that its cracked state turns.
BemQuerschnitt Schnitt(bool schief, double mx, bool einachsig)
{
    BemQuerschnitt q = Gerissen(3000);
    if (schief)
        q.Bewehrung.Aendern().Gruppen.front().Staebe.resize(1);
    q.Mx = mx;
    q.Vordrehen(mx, 0);
    q.Einachsig = einachsig;
    return q;
}

// A search on the state of Schnitt(schief, mx, einachsig) changed by aendern, after one on that of -100 kNm.
struct Uebernahmefall {
    const char* was;
    bool schief;
    double mx;
    bool einachsig;
    void (*aendern)(BemQuerschnitt&);
    bool genommen;
};

void ErwarteGleich(const BemQuerschnitt& mit, double offMit, double phiMit, const BemQuerschnitt& ohne, double offOhne,
                   double phiOhne, const char* was)
{
    EXPECT_TRUE(GleicherZustand(mit, ohne)) << was;
    EXPECT_EQ(std::memcmp(&offMit, &offOhne, sizeof offMit), 0) << was;
    EXPECT_EQ(std::memcmp(&phiMit, &phiOhne, sizeof phiMit), 0) << was;
}

void Unveraendert(BemQuerschnitt&) { }

}  // namespace

TEST(Gebrauchszustand, FirstPlaneTakenOnlyFromAnEqualStart)
{
    // Under N = 0 the first plane of a search does not depend on the size of the moment. A search that takes
    // the one kept must end bit for bit where its own first plane leads, and take it only from an equal start.
    const Uebernahmefall faelle[] = {
        {"another size of moment", false, -150, false, Unveraendert, true},
        {"the moment turned", false, -100, false, [](BemQuerschnitt& q) { q.Vordrehen(-100, -30); }, false},
        {"an axial force", false, -100, false, [](BemQuerschnitt& q) { q.N = -50; }, false},
        // Too small for a start plane of its own, but weighed in the residual.
        {"an axial force within the zero tolerance", false, -100, false, [](BemQuerschnitt& q) { q.N = -5e-11; },
         false},
        {"another start of the neutral axis", false, -100, false, [](BemQuerschnitt& q) { q.NulllinieStart = 2; },
         false},
        {"one axis after an angle search that did not turn", false, -150, true, Unveraendert, true},
        {"one axis after an angle search that turned", true, -150, true, Unveraendert, false},
    };
    for (const Uebernahmefall& f : faelle) {
        BemQuerschnitt erste = Schnitt(f.schief, -100, false);
        Grenzebene ebene;
        double off = 0, phi = 0;
        erste.Gebrauchszustand(off, phi, &ebene);
        ASSERT_TRUE(ebene.Gesetzt) << f.was;
        ASSERT_EQ(ebene.Ungedreht, !f.schief) << f.was;

        BemQuerschnitt mit = Schnitt(f.schief, f.mx, f.einachsig);
        f.aendern(mit);
        BemQuerschnitt ohne = mit;
        double offOhne = 0, phiOhne = 0, offMit = 0, phiMit = 0;
        ohne.Gebrauchszustand(offOhne, phiOhne);
        mit.Gebrauchszustand(offMit, phiMit, &ebene);
        ErwarteGleich(mit, offMit, phiMit, ohne, offOhne, phiOhne, f.was);
        EXPECT_EQ(ebene.Genommen, f.genommen ? 1 : 0) << f.was;
    }
}

TEST(Gebrauchszustand, WholeSearchTakenOnlyUnderTheSameMomentFromAnEqualStart)
{
    // The crack width's search on one axis stands for the service search under the same forces: taken, the state
    // must be bit for bit the one that search leaves, and it must not be taken where it would lead elsewhere.
    const Uebernahmefall faelle[] = {
        {"the same moment searching the angle", false, -100, false, Unveraendert, true},
        {"another size of moment", false, -150, false, Unveraendert, false},
        {"the moment turned", false, -100, false, [](BemQuerschnitt& q) { q.Vordrehen(-100, -30); }, false},
        {"an axial force within the zero tolerance", false, -100, false, [](BemQuerschnitt& q) { q.N = -5e-11; },
         false},
        {"the same moment after a search that would have turned", true, -100, false, Unveraendert, false},
    };
    for (const Uebernahmefall& f : faelle) {
        BemQuerschnitt erste = Schnitt(f.schief, -100, true);
        double off = 0, phi = 0;
        const Grenzebene start = erste.Ebenenstart();
        erste.Gebrauchszustand(off, phi);
        const Gebrauchsloesung loesung = erste.LoesungMerken(start, off, phi);

        BemQuerschnitt mit = Schnitt(f.schief, f.mx, f.einachsig);
        f.aendern(mit);
        BemQuerschnitt ohne = mit;
        double offOhne = 0, phiOhne = 0, offMit = 0, phiMit = 0;
        ohne.Gebrauchszustand(offOhne, phiOhne);
        const bool genommen = mit.LoesungNehmen(loesung, offMit, phiMit);
        EXPECT_EQ(genommen, f.genommen) << f.was;
        if (genommen)
            ErwarteGleich(mit, offMit, phiMit, ohne, offOhne, phiOhne, f.was);
    }
}
