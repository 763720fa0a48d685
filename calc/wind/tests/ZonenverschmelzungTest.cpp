// Merging the zones of one load side: governing values, rank, union and clipping.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Seitendokument.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace wind {
namespace {

    using test::Bereichsangabe;
    using test::Rechteck;

    struct Seite {
        WLAuswertung w;
        XMLParser d;
        Zonenliste zonen;
        Seite(const std::vector<Bereichsangabe>& bereiche, const Detailstufenanfrage& a, bool max)
            : d(test::Dokument(test::Seitendokument(bereiche))), zonen(w.SeitenPolygone(d, a, max, "oben"))
        {
        }
        double Flaeche(std::size_t i) { return w.Geos().Flaeche(zonen.at(i).Polygon); }
    };

    const Bereichsangabe kK1 {"K1", "K1", {{"e101", 1.2}}, {Rechteck(0, 0, 100, 100)}};
    const Bereichsangabe kK2 {"K2", "K2", {{"e101", 0.8}}, {Rechteck(50, 0, 150, 100)}};

    TEST(Zonenverschmelzung, HoeherRangigeZoneBeschneidetDieNiedrigere)
    {
        const Detailstufenanfrage a = test::Zonenanfrage({{"K1", "a"}, {"K2", "b"}});
        Seite groesste({kK1, kK2}, a, true);
        ASSERT_EQ(groesste.zonen.size(), 2u);
        EXPECT_EQ(groesste.zonen[0].Name, "K1");
        EXPECT_EQ(groesste.Flaeche(0), 10000);
        EXPECT_EQ(groesste.zonen[1].Name, "K2");
        EXPECT_EQ(groesste.Flaeche(1), 5000);
        EXPECT_EQ(groesste.zonen[1].Polygon.Umgebung().xmin, 100);
        EXPECT_EQ(groesste.zonen[1].Polygon.Umgebung().xmax, 150);
        EXPECT_EQ(groesste.zonen[1].Kriterium, "b00.000000600D0.800000");

        // the minimum set ranks the smallest value first
        Seite kleinste({kK1, kK2}, a, false);
        ASSERT_EQ(kleinste.zonen.size(), 2u);
        EXPECT_EQ(kleinste.zonen[0].Name, "K2");
        EXPECT_EQ(kleinste.Flaeche(1), 5000);
        EXPECT_EQ(kleinste.zonen[1].Polygon.Umgebung().xmax, 50);

        // a rest 2 wide collapses when cleaned and is dropped
        const Bereichsangabe schmal {"K2", "K2", {{"e101", 0.8}}, {Rechteck(0, 0, 102, 100)}};
        Seite rest({kK1, schmal}, a, true);
        ASSERT_EQ(rest.zonen.size(), 1u);
        EXPECT_EQ(rest.zonen[0].Name, "K1");
    }

    TEST(Zonenverschmelzung, InnereZoneStanztEinLoch)
    {
        const Bereichsangabe innen {"K1", "K1", {{"e101", 1.2}}, {Rechteck(40, 40, 60, 60)}};
        const Bereichsangabe aussen {"K2", "K2", {{"e101", 0.8}}, {Rechteck(0, 0, 100, 100)}};
        Seite s({innen, aussen}, test::Zonenanfrage({{"K1", "a"}, {"K2", "b"}}), true);
        ASSERT_EQ(s.zonen.size(), 2u);
        const Geometrie& p = s.zonen[1].Polygon;
        ASSERT_EQ(s.w.Geos().Typ(p), GEOS_POLYGON);
        EXPECT_EQ(s.Flaeche(1), 9600);
        const std::vector<Ring> loecher = s.w.Geos().Innenringe(p.get());
        ASSERT_EQ(loecher.size(), 1u);
        EXPECT_EQ(loecher[0].size(), 5u);
    }

    TEST(Zonenverschmelzung, RichtungenZusammengefasstVereinigtUndNimmtDenGroesserenWert)
    {
        const Bereichsangabe f {"F",
                                "F",
                                {{"e101", -1.0}},
                                {Rechteck(0, 0, 100, 100, "0"), Rechteck(50, 0, 150, 100, "90")}};
        Detailstufenanfrage a = test::Zonenanfrage({{"F", "a"}});
        a.Richtungen = {"0", "90"};
        a.Zusammengefasst = {true};
        Seite zusammen({f}, a, true);
        ASSERT_EQ(zusammen.zonen.size(), 1u);
        EXPECT_EQ(zusammen.Flaeche(0), 15000);
        EXPECT_EQ(zusammen.w.Geos().Typ(zusammen.zonen[0].Polygon), GEOS_POLYGON);

        a.Zusammengefasst = {false};
        Seite getrennt({f}, a, true);
        ASSERT_EQ(getrennt.zonen.size(), 2u);
        EXPECT_EQ(getrennt.Flaeche(0) + getrennt.Flaeche(1), 15000);
    }

    WindZone Zone(WLAuswertung& w, std::string name, std::string key, double wert, const Ring& umriss,
                  std::string id = "")
    {
        WindZone z;
        z.Name = std::move(name);
        z.Kriterium = std::move(key);
        z.Bereich1.Wert = wert;
        z.Bereich1.id = std::move(id);
        z.Polygon = w.Geos().Polygon(umriss);
        return z;
    }

    Ring Quadrat(double x0, double y0, double x1, double y1)
    {
        return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    }

    TEST(Zonenverschmelzung, VereinigenGleicherSchluessel)
    {
        WLAuswertung w;
        // inside another of its key: swallowed; of two equal ones the first stays
        Zonenliste innen {Zone(w, "A", "k", 1, Quadrat(0, 0, 100, 100), "1"),
                          Zone(w, "A", "k", 1, Quadrat(10, 10, 20, 20), "2"),
                          Zone(w, "A", "k", 1, Quadrat(0, 0, 100, 100), "3")};
        Zonenliste v = w.Vereinigen(innen);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].Bereich1.id, "1");
        EXPECT_EQ(w.Geos().Flaeche(v[0].Polygon), 10000);

        // sharing an edge: one polygon; apart: one multi-polygon
        Zonenliste nachbarn {Zone(w, "A", "k", 1, Quadrat(0, 0, 100, 100)),
                             Zone(w, "A", "k", 1, Quadrat(100, 0, 200, 100))};
        v = w.Vereinigen(nachbarn);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(w.Geos().Typ(v[0].Polygon), GEOS_POLYGON);
        EXPECT_EQ(w.Geos().Flaeche(v[0].Polygon), 20000);
        Zonenliste getrennt {Zone(w, "A", "k", 1, Quadrat(0, 0, 100, 100)),
                             Zone(w, "A", "k", 1, Quadrat(300, 0, 400, 100))};
        v = w.Vereinigen(getrennt);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(w.Geos().Typ(v[0].Polygon), GEOS_MULTIPOLYGON);

        // a rest that cleaning collapses (100 × 2) is dropped and covers nothing: C keeps 100 × 10, not 100 × 8
        Zonenliste rest {Zone(w, "A", "a", 3, Quadrat(0, 0, 100, 100)), Zone(w, "B", "b", 2, Quadrat(0, 0, 100, 102)),
                         Zone(w, "C", "c", 1, Quadrat(0, 0, 100, 110))};
        v = w.Vereinigen(rest);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[1].Name, "C");
        EXPECT_EQ(w.Geos().Flaeche(v[1].Polygon), 1000);
    }

    TEST(Zonenverschmelzung, MassgebendeWerteJeSchluessel)
    {
        const auto liste = [] {
            Zonenliste z(4);
            const char* namen[] = {"X", "B/C", "Y", "Z"};
            const double werte[] = {1.0, 1.0, 0.5, 7.0};
            const char* keys[] = {"a", "a", "a", "b"};
            for (int i = 0; i < 4; ++i) {
                z[i].Name = namen[i];
                z[i].Kriterium = keys[i];
                z[i].Bereich1.Wert = werte[i];
                z[i].Bereich1.id = std::to_string(i);
                z[i].Lage = "L" + std::to_string(i);
                z[i].Hoehe = 100 * i;
            }
            return z;
        };
        Zonenliste groesste = liste();
        WLAuswertung::MassgebendeWerte(groesste, true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(groesste[i].Bereich1.id, "1") << i;  // B/C wins the tie of 1.0
            EXPECT_EQ(groesste[i].Lage, "L1");
            EXPECT_EQ(groesste[i].Hoehe, 100);
        }
        EXPECT_EQ(groesste[0].Name, "X");
        EXPECT_EQ(groesste[3].Bereich1.id, "3");
        Zonenliste kleinste = liste();
        WLAuswertung::MassgebendeWerte(kleinste, false);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kleinste[i].Bereich1.Wert, 0.5) << i;

        Zonenliste gleich = liste();
        WLAuswertung::GleicheWerte(gleich);
        EXPECT_EQ(gleich[1].Name, "X");  // the first zone of the value 1.0 is the model
        EXPECT_EQ(gleich[1].Bereich1.id, "0");
        EXPECT_EQ(gleich[2].Name, "Y");
    }

    // The order written out as it is stated: distinct values, distinct keys, then every zone of each pair.
    Zonenliste Woertlich(const Zonenliste& zonen, bool max)
    {
        std::set<double> werteMenge;
        std::set<std::string> keys;
        for (const WindZone& z : zonen) {
            werteMenge.insert(z.Bereich1.Wert);
            keys.insert(z.Kriterium);
        }
        std::vector<double> werte(werteMenge.begin(), werteMenge.end());
        if (max)
            std::reverse(werte.begin(), werte.end());
        Zonenliste ergebnis;
        for (double v : werte)
            for (const std::string& k : keys)
                for (const WindZone& z : zonen)
                    if (z.Bereich1.Wert == v && z.Kriterium == k)
                        ergebnis.push_back(z);
        return ergebnis;
    }

    TEST(Zonenverschmelzung, SortierenWieDieWoertlicheOrdnung)
    {
        std::mt19937 zufall(76);
        const char* keys[] = {"a", "B", "b", "\xe4", "ab", "a\xfc", ""};
        for (int liste = 0; liste < 200; ++liste) {
            Zonenliste zonen(zufall() % 40);
            for (std::size_t i = 0; i < zonen.size(); ++i) {
                zonen[i].Bereich1.Wert = static_cast<int>(zufall() % 7) * 0.25 - 0.75;
                zonen[i].Kriterium = keys[zufall() % 7];
                zonen[i].Streifen = static_cast<int>(i);
            }
            for (bool max : {false, true}) {
                const Zonenliste soll = Woertlich(zonen, max);
                const Zonenliste ist = WLAuswertung::Sortieren(zonen, max);
                ASSERT_EQ(ist.size(), soll.size());
                for (std::size_t i = 0; i < ist.size(); ++i)
                    ASSERT_EQ(ist[i].Streifen, soll[i].Streifen) << "list " << liste << " place " << i;
            }
        }
    }

}  // namespace
}  // namespace wind
