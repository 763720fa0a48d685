// The load sides: intersections of the smallest and largest values, the overlay of both sides, free roofs, net order.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Antwort.h"
#include "calc/wind/tests/Seitendokument.h"

#include <gtest/gtest.h>

#include <random>

namespace wind {
namespace {

    using test::Bereichsangabe;
    using test::Rechteck;

    double Wert(const test::Antwortbereich& b, const char* satz)
    {
        return test::Zahl(b.Werte.at(satz).at("Wert"));
    }

    TEST(Lastseiten, ObenUndUntenUeberlagertTragenVierWerte)
    {
        // above: F −1.2 on 0…100, G −0.8 on 100…300; below: one zone +0.2 / −0.3 on 50…300
        const Bereichsangabe f {"F", "F", {{"e101", -1.2}}, {Rechteck(0, 0, 100, 100)}};
        const Bereichsangabe g {"G", "G", {{"e101", -0.8}}, {Rechteck(100, 0, 300, 100)}};
        const Bereichsangabe u1 {"U", "U", {{"e101", 0.2}}, {Rechteck(50, 0, 300, 100, "0", "unten")}};
        const Bereichsangabe u2 {"V", "V", {{"e101", -0.3}}, {Rechteck(50, 0, 300, 100, "0", "unten")}};
        Detailstufenanfrage a = test::Zonenanfrage({{"F", "a"}, {"G", "b"}, {"U", "u"}, {"V", "v"}}, {"oben", "unten"});
        const test::Antwort ohneMax = test::Auswerten(test::Seitendokument({f, g, u1, u2}), a);
        ASSERT_EQ(ohneMax.Bereiche.size(), 2u);
        // without Max the smallest upper minus the largest lower value ranks first: F −1.2 − 0.2
        const test::Antwortbereich& erster = ohneMax.Bereiche[0];
        EXPECT_EQ(erster.Attribute.at("Name"), "F");
        EXPECT_DOUBLE_EQ(Wert(erster, "Bereich1"), -1.2);
        EXPECT_DOUBLE_EQ(Wert(erster, "Bereich2"), -1.2);
        EXPECT_DOUBLE_EQ(Wert(erster, "Bereich3"), 0.2);
        EXPECT_DOUBLE_EQ(Wert(erster, "Bereich4"), -0.3);
        EXPECT_EQ(erster.Schalen.at(0).Area, "5000.000000");
        EXPECT_EQ(erster.Attribute.at("Lage"), "");
        EXPECT_EQ(erster.Attribute.at("Höhe"), "0");
        EXPECT_EQ(ohneMax.Bereiche[1].Schalen.at(0).Area, "20000.000000");
        EXPECT_NE(ohneMax.Wurzel.at("Info").find("Dachoberseite und Dachunterseite überlagert"), std::string::npos);

        // with Max the largest upper minus the smallest lower value: G −0.8 + 0.3 before F −1.2 + 0.3
        a.Max = true;
        const test::Antwort mitMax = test::Auswerten(test::Seitendokument({f, g, u1, u2}), a);
        ASSERT_EQ(mitMax.Bereiche.size(), 2u);
        EXPECT_EQ(mitMax.Bereiche[0].Attribute.at("Name"), "G");
    }

    TEST(Lastseiten, NettoTrifftSichSelbst)
    {
        const Bereichsangabe f {"F", "F", {{"e101", -1.2}}, {Rechteck(0, 0, 100, 100, "0", "net")}};
        const Bereichsangabe g {"G", "G", {{"e101", -0.8}}, {Rechteck(100, 0, 200, 100, "0", "net")}};
        const test::Antwort a =
            test::Auswerten(test::Seitendokument({f, g}), test::Zonenanfrage({{"F", "a"}, {"G", "b"}}, {"net"}));
        ASSERT_EQ(a.Bereiche.size(), 2u);  // touching zones give no third
        for (const test::Antwortbereich& b : a.Bereiche)
            EXPECT_EQ(b.Werte.at("Bereich1").at("Wert"), b.Werte.at("Bereich2").at("Wert"));
        const std::string key = a.Bereiche[0].Attribute.at("Kriterium");
        EXPECT_EQ(key.substr(0, key.size() / 2), key.substr(key.size() / 2));
    }

    TEST(Lastseiten, FreiesDachNimmtDasKleinsteWDerUnterenBeiwerte)
    {
        // A free roof: the lower values 0 and 1 pick the most negative w of the entries with Phi 0 or 1.
        Bereichsangabe f {"A",
                          "A",
                          {{"e101", 0.5},
                           {"e101x", -0.9, "2", "0"},
                           {"e101y", -1.4, "3", "1"},
                           {"e101z", -2.5, "4", "0.5"}},
                          {Rechteck(0, 0, 100, 100)}};
        Bereichsangabe u0 {"U0", "U0", {{"e101", 0}}, {Rechteck(0, 0, 100, 100, "0", "unten")}};
        Bereichsangabe u1 {"U1", "U1", {{"e101", 1}}, {Rechteck(0, 0, 100, 100, "0", "unten")}};
        const std::string dok = test::Seitendokument({f, u0, u1}, "Dach", "Flachdach", "", "FlachdachFrei");
        const test::Antwort a =
            test::Auswerten(dok, test::Zonenanfrage({{"A", "a"}, {"U0", "u"}, {"U1", "v"}}, {"oben", "unten"}));
        ASSERT_EQ(a.Bereiche.size(), 1u);
        const test::Antwortbereich& b = a.Bereiche[0];
        EXPECT_DOUBLE_EQ(Wert(b, "Bereich1"), -1.4);
        EXPECT_EQ(b.Werte.at("Bereich3").at("Bezeichnung"), "");
        EXPECT_DOUBLE_EQ(Wert(b, "Bereich4"), 0);
    }

    // Random zones on the grid: rectangles and, with schraeg, every third one a slanted quadrilateral.
    Zonenliste Zufallszonen(GeosKontext& g, std::mt19937& zufall, int n, const char* name, int raster,
                            bool mitSchraegen)
    {
        Zonenliste z(n);
        for (int i = 0; i < n; ++i) {
            const double x = raster * (zufall() % 200), y = raster * (zufall() % 200);
            const double b = raster * (2 + zufall() % 30), h = raster * (2 + zufall() % 30);
            const double schraeg = mitSchraegen && i % 3 == 2 ? raster * (1 + zufall() % 5) : 0;
            z[i].Name = std::string(name).append(std::to_string(i));
            z[i].Kriterium = z[i].Name;
            z[i].Bereich1.Wert = -i;
            z[i].Polygon = g.Polygon({{x, y}, {x + b, y}, {x + b + schraeg, y + h}, {x + schraeg, y + h}});
        }
        return z;
    }

    Geometrie PrecDifferenz(GeosKontext& g, const Geometrie& a, const Geometrie& b)
    {
        return g.Uebernehmen(GEOSDifferencePrec_r(g.Handle(), a.get(), b.get(), 1.0));
    }

    TEST(Lastseiten, SchnittflaechenWieDieEinfacheDoppelschleife)
    {
        // The envelope test, the plain overlay of axis-parallel zones and their intersection in place of the
        // two differences give what every pair tried with GEOS's own test and snapped differences gives.
        WLAuswertung w;
        GeosKontext& g = w.Geos();
        std::mt19937 zufall(7604);
        const Zonenliste a = Zufallszonen(g, zufall, 60, "a", 10, true), b = Zufallszonen(g, zufall, 60, "b", 10, true);
        std::vector<std::pair<std::string, double>> soll;
        for (const WindZone& q : a)
            for (const WindZone& r : b)
                if (GEOSIntersects_r(g.Handle(), q.Polygon.get(), r.Polygon.get()) == 1) {
                    const Geometrie teil =
                        w.Vereinfachen(PrecDifferenz(g, r.Polygon, PrecDifferenz(g, r.Polygon, q.Polygon)));
                    if (!g.IstLeer(teil) && g.Flaeche(teil) > 100)
                        soll.emplace_back(r.Kriterium + q.Kriterium, g.Flaeche(teil));
                }
        const Zonenliste ist = w.Schnittflaechen(a, b);
        ASSERT_EQ(ist.size(), soll.size());
        ASSERT_GT(ist.size(), 20u);
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].Kriterium, soll[i].first);
            EXPECT_EQ(g.Flaeche(ist[i].Polygon), soll[i].second) << soll[i].first;
        }
    }

    TEST(Lastseiten, BeschneidenWieMitDerGanzenBedecktenFlaeche)
    {
        // Axis-parallel zones clipped by the pieces they meet are what clipping by the whole covered area, grown
        // by snapped unions and cleaned each time, gives (edges of 10 and more, so cleaning the cover removes
        // nothing). Slanted edges differ by the snapping of the grown cover, which the pieces never get.
        WLAuswertung w;
        GeosKontext& g = w.Geos();
        std::mt19937 zufall(76);
        Zonenliste zonen = Zufallszonen(g, zufall, 150, "z", 10, false);
        Zonenliste soll;
        Geometrie bedeckt = zonen.front().Polygon;
        soll.push_back(zonen.front());
        for (std::size_t i = 1; i < zonen.size(); ++i) {
            WindZone z = zonen[i];
            if (GEOSIntersects_r(g.Handle(), z.Polygon.get(), bedeckt.get()) == 1)
                z.Polygon = w.Vereinfachen(PrecDifferenz(g, z.Polygon, bedeckt));
            if (g.Flaeche(z.Polygon) > 5) {
                bedeckt = w.Vereinfachen(
                    g.Uebernehmen(GEOSUnionPrec_r(g.Handle(), bedeckt.get(), zonen[i].Polygon.get(), 1.0)));
                soll.push_back(std::move(z));
            }
        }
        const Zonenliste ist = w.Vereinigen(zonen);
        ASSERT_EQ(ist.size(), soll.size());
        ASSERT_LT(ist.size(), zonen.size());  // some are wholly covered
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].Name, soll[i].Name);
            EXPECT_NEAR(g.Flaeche(ist[i].Polygon), g.Flaeche(soll[i].Polygon), 1e-6) << soll[i].Name;
        }
    }

    TEST(Lastseiten, ExtremwerteOrdnenNachDemNettowert)
    {
        Zonenliste z(4);
        const double b1[] = {-1.0, -2.0, -1.0, 0.5}, b2[] = {0.2, 0.1, 0.7, 0.2}, b3[] = {0.2, -0.5, 0.2, 0},
                     b4[] = {-0.3, -0.3, -0.1, -0.3};
        for (int i = 0; i < 4; ++i) {
            z[i].Bereich1.Wert = b1[i];
            z[i].Bereich2.Wert = b2[i];
            z[i].Bereich3.Wert = b3[i];
            z[i].Bereich4.Wert = b4[i];
            z[i].Streifen = i;
        }
        const auto folge = [](const Zonenliste& l) {
            std::vector<int> f;
            for (const WindZone& x : l)
                f.push_back(x.Streifen);
            return f;
        };
        // net B1 − B3: −1.2, −1.5, −1.2, 0.5 ascending, equal ones in list order
        EXPECT_EQ(folge(WLAuswertung::Extremwerte(z, false)), (std::vector<int> {1, 0, 2, 3}));
        // net B2 − B4: 0.5, 0.4, 0.8, 0.5 descending
        EXPECT_EQ(folge(WLAuswertung::Extremwerte(z, true)), (std::vector<int> {2, 0, 3, 1}));
    }

}  // namespace
}  // namespace wind
