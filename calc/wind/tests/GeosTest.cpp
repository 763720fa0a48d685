// The GEOS wrappers: failures thrown after the call with GEOS's reason, owned copies, the grid and the
// axis-parallel test that chooses the plain overlay, and the errors of loading GEOS.
#include "calc/wind/Geos.h"
#include "calc/wind/GeosBibliothek.h"
#include "platform/tests/Ladefehler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wind {
namespace {

    TEST(Geos, FehlerKommtNachDemAufrufMitDemGrund)
    {
        GeosKontext g;
        try {
            g.Polygon({{5, 5}, {5, 5}});  // closed, two coordinates: too short for a ring (GEOS 3.11 takes three)
            FAIL() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("LinearRing"), std::string::npos) << e.what();
        }
        // the context works on after a failure
        EXPECT_EQ(g.Flaeche(g.Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 100);
    }

    TEST(Geos, KopienSindEigen)
    {
        GeosKontext g;
        Geometrie a = g.Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        const Geometrie b = a;
        a = g.Polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
        EXPECT_EQ(g.Flaeche(b), 100);
        EXPECT_EQ(g.Flaeche(a), 400);
        EXPECT_NE(a.get(), b.get());
    }

    TEST(Geos, LeererSchwerpunktIstNull)
    {
        GeosKontext g;
        EXPECT_EQ(g.Schwerpunkt(g.LeeresMultiPolygon()), (Punkt {0, 0}));
    }

    TEST(Geos, RasterUndRechtwinkligkeit)
    {
        GeosKontext g;
        struct Fall {
            const char* was;
            Ring ring;
            bool rechtwinklig;
        };
        const Fall faelle[] = {
            {"a rectangle", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true},
            {"an L on the grid", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, true},
            {"fractions snapped onto the grid", {{0.4, 0}, {10.5, 0}, {10.5, 4.6}, {0.4, 4.6}}, true},
            {"a slanted edge", {{0, 0}, {10, 0}, {12, 5}, {0, 5}}, false},
        };
        for (const Fall& f : faelle)
            EXPECT_EQ(g.Polygon(f.ring).Rechtwinklig(), f.rechtwinklig) << f.was;
        // 10.5 rounds up, 0.4 down, as the fixed precision model rounds: 11 × 5
        EXPECT_EQ(g.Flaeche(g.Polygon(faelle[2].ring)), 55);
        EXPECT_EQ(GeosKontext::AufRaster(-0.5), 0);
        EXPECT_EQ(GeosKontext::AufRaster(-1.5), -1);
    }

    TEST(Geos, LadefehlerNennenBibliothekUndFunktion)
    {
        LadefehlerPruefen<GeosFunktionen>("GEOS_init_r");
    }

}  // namespace
}  // namespace wind
