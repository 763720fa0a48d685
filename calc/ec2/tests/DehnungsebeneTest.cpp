// The admissible curvature of a working frame and the strain-plane search on simple sections.
#include "calc/ec2/tests/Querschnittsbeispiel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace querschnitt;

namespace {

struct Fall {
    const char* name;
    int modus;
    Umrissgrenzen beton;
    double betonDruck;
    double betonZug;
    Umrissgrenzen stahl;
    double stahlZug;
    double erwartet;
};

}  // namespace

TEST(Dehnungsebene, AdmissibleCurvature)
{
    constexpr double ohne = std::numeric_limits<double>::max();
    const Fall faelle[] = {
        // -3.5 per mille at the lowest fibre 20 below the axis
        {"Beton", Dehnungsmodus::Allgemein, {15, 30, -15, -20}, -0.0035, 0, {}, 0, 0.0035 / 20},
        // the steel at 40 above the axis reaches its 1 per mille before the concrete 100 below
        {"Stahl", Dehnungsmodus::Allgemein, {15, 10, -15, -100}, -0.0035, 0, {10, 40, -10, 40}, 0.001, 0.001 / 40},
        // fully compressed: the pivot 3/7 of the depth from the most compressed edge,
        // y_C = -40 * 2 / 3.5 - 10 = -32.857 with -2 per mille
        {"Drehpunkt", Dehnungsmodus::Allgemein, {15, -10, -15, -50}, -0.0035, 0, {}, 0, 0.002 / (40 * 2 / 3.5 + 10)},
        {"ohne Grenzen", Dehnungsmodus::Allgemein, {15, 30, -15, -20}, 0, 0, {}, 0, ohne},
        // uniform compression at the pivot strain, not at the ultimate one
        {"gleich Druck", Dehnungsmodus::Druck, {15, 30, -15, -20}, -0.0035, 0, {}, 0, -0.002},
        {"gleich Zug", Dehnungsmodus::Zug, {15, 30, -15, -20}, -0.0035, 0, {10, 20, -10, -20}, 0.025, 0.025},
    };
    for (const Fall& f : faelle) {
        BemQuerschnitt q;
        q.Modus = f.modus;
        BetonTeil t = Beton(Rechteck(-15, -25, 15, 25));
        t.Grenzen = f.beton;
        t.EpsDruckGrenze = f.betonDruck;
        t.EpsZugGrenze = f.betonZug;
        q.Arbeit->BetonArbeit.Aendern().Teile.push_back(t);
        if (f.stahlZug != 0) {
            BewGruppe g = Staebe({{0, f.stahl.yMax}}, 3.14);
            g.Grenzen = f.stahl;
            g.EpsDruckGrenze = -0.025;
            g.EpsZugGrenze = f.stahlZug;
            q.Arbeit->BewehrungArbeit.Gruppen.push_back(g);
        }
        EXPECT_DOUBLE_EQ(q.GrenzKruemmung(), f.erwartet) << f.name;
    }
}

TEST(Dehnungsebene, SymmetricRectangleKeepsItsAngleAndFindsEquilibrium)
{
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}, {10, -20}, {-10, 20}, {10, 20}}, 3.14));
    q.N = -400;
    q.Vordrehen(-100, 0);
    q.SetzeDehnungsgrenzen();
    double off = 0, phi = 0;
    q.Dehnungsebene(off, phi, true);
    EXPECT_EQ(phi, 0);
    EXPECT_TRUE(q.Puffer->Konvergiert);
    // Equilibrium: the internal axial force is lambda times the applied one.
    EXPECT_NEAR(q.Arbeit->NIntegral, q.LastfaktorWiderstand * q.N, 0.0005);
    EXPECT_GT(q.LastfaktorWiderstand, 1);
    // The governing strain is the concrete's.
    EXPECT_NEAR(q.EpsBetonUnten, -3.5, 1e-9);
}

TEST(Dehnungsebene, SearchContinuedFromANearbyPlaneFindsTheSamePlane)
{
    // The designs continue from an earlier plane with a short first step: from either side of the
    // solution it is the plane the search from the centroid finds.
    BemQuerschnitt q;
    q.Beton.Aendern().Teile.push_back(Beton(Rechteck(-15, -25, 15, 25)));
    q.Bewehrung.Aendern().Gruppen.push_back(Staebe({{-10, -20}, {10, -20}}, 3.14));
    q.Vordrehen(-100, 0);
    q.SetzeDehnungsgrenzen();
    double loesung = 0, phi = 0;
    q.Dehnungsebene(loesung, phi, true);
    ASSERT_TRUE(q.Puffer->Konvergiert);
    const double lambda = q.LastfaktorWiderstand;
    for (const double abstand : {-3.0, 0.5, 4.0}) {
        double off = loesung + abstand;
        phi = 0;
        q.Dehnungsebene(off, phi, true);
        EXPECT_TRUE(q.Puffer->Konvergiert) << abstand;
        EXPECT_NEAR(off, loesung, 1e-3) << abstand;
        EXPECT_NEAR(q.LastfaktorWiderstand, lambda, 1e-5 * lambda) << abstand;
    }
}
