// Reading the zones of a page document into polygons, and the answer of the zone branch.
#include "calc/wind/WLAuswertung.h"
#include "calc/wind/tests/Antwort.h"
#include "calc/wind/tests/Seitendokument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wind {
namespace {

    using test::Bereichsangabe;
    using test::Rechteck;

    bool GleicheMenge(Ring a, Ring b)
    {
        const auto ordnung = [](const Punkt& p, const Punkt& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); };
        std::sort(a.begin(), a.end(), ordnung);
        std::sort(b.begin(), b.end(), ordnung);
        return a == b;
    }

    TEST(Zonen, UmrissWirdEinRechteckMitVierEcken)
    {
        const Bereichsangabe f {
            "F",
            "F",
            {{"e101", -1.2, "7"}},
            {test::Flaechenangabe(test::Eckpunkte {{"0", "0"}, {"50", "0"}, {"100", "0"}, {"100", "50"}, {"0", "50"}})},
            "5"};
        const test::Antwort a = test::Auswerten(test::Seitendokument({f}), test::Zonenanfrage({{"F", "k"}}));
        ASSERT_EQ(a.Bereiche.size(), 1u);
        const test::Antwortbereich& b = a.Bereiche[0];
        ASSERT_EQ(b.Schalen.size(), 1u);
        const test::Schale& s = b.Schalen[0];
        EXPECT_EQ(s.Area, "5000.000000");
        EXPECT_EQ(s.Cx, "50.000000");
        EXPECT_EQ(s.Cy, "25.000000");
        ASSERT_EQ(s.Punkte.size(), 5u);
        EXPECT_EQ(s.Punkte.front(), s.Punkte.back());
        EXPECT_TRUE(GleicheMenge(Ring(s.Punkte.begin(), s.Punkte.end() - 1), {{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
        EXPECT_EQ(b.Attribute.at("Name"), "F");
        EXPECT_EQ(b.Attribute.at("Höhe"), "600");
        EXPECT_EQ(b.Attribute.at("Streifen"), "1");
        EXPECT_EQ(b.Attribute.at("GrafikID"), "Dach0");
        EXPECT_EQ(b.Werte.at("Bereich1").at("Wert"), "-1.200000");
        EXPECT_EQ(b.Werte.at("Bereich1").at("id"), "7");
        EXPECT_EQ(b.Werte.at("Bereich1").at("Neigung"), "5.000000");
        // side "oben" alone: the smallest and the largest value of the side, nothing below
        EXPECT_EQ(b.Werte.at("Bereich2").at("Wert"), "-1.200000");
        EXPECT_EQ(b.Werte.at("Bereich3").at("Wert"), "0.000000");
        EXPECT_EQ(b.Werte.at("Bereich4").at("Bezeichnung"), "");
        EXPECT_EQ(a.Wurzel.at("Typ"), "Windlasten");
        EXPECT_EQ(
            a.Wurzel.at("Info"),
            "Flachdach mit globalen Windlasten (cpe 10). Lasten der Dachoberseite; Für die Anströmrichtung von 0°;");
    }

    TEST(Zonen, WelcheFlaechenZaehlen)
    {
        // Each row: one area and whether it gives a zone for direction "0", Lage "D", side "oben".
        struct Fall {
            const char* was;
            test::Flaechenangabe flaeche;
            std::string typ;
            bool zaehlt;
        };
        const Fall faelle[] = {
            {"as asked", Rechteck(0, 0, 100, 100), "e101", true},
            {"Dir alle counts for every direction", Rechteck(0, 0, 100, 100, "alle"), "e101", true},
            {"another direction", Rechteck(0, 0, 100, 100, "90"), "e101", false},
            {"Lage is a substring test", Rechteck(0, 0, 100, 100, "0", "oben", "Dl"), "e101", true},
            {"another position", Rechteck(0, 0, 100, 100, "0", "oben", "H"), "e101", false},
            {"another side", Rechteck(0, 0, 100, 100, "0", "unten"), "e101", false},
            {"no pressure of the wanted type", Rechteck(0, 0, 100, 100), "e102", false},
        };
        for (const Fall& f : faelle) {
            const Bereichsangabe b {"F", "F", {{f.typ, -1.0}}, {f.flaeche}};
            const test::Antwort a = test::Auswerten(test::Seitendokument({b}), test::Zonenanfrage({{"F", "k"}}));
            EXPECT_EQ(a.Bereiche.size(), f.zaehlt ? 1u : 0u) << f.was;
        }
    }

    TEST(Zonen, BruchteileWerdenAufsRasterGezogen)
    {
        const Bereichsangabe f {
            "F",
            "F",
            {{"e101", -1.0}},
            {test::Flaechenangabe(test::Eckpunkte {{"0.4", "0,4"}, {"100.6", "0"}, {"100.5", "49.5"}, {"0", "50.2"}})}};
        const test::Antwort a = test::Auswerten(test::Seitendokument({f}), test::Zonenanfrage({{"F", "k"}}));
        ASSERT_EQ(a.Bereiche.size(), 1u);
        EXPECT_EQ(a.Bereiche[0].Schalen[0].Area, "5050.000000");  // 0…101 × 0…50
    }

    TEST(Zonen, DurchbiegeZonenLesenPhi)
    {
        const Bereichsangabe f {"DB2", "DB2", {{"e101", -1.0, "1", "0,35"}}, {Rechteck(0, 0, 100, 100)}};
        const test::Antwort a = test::Auswerten(test::Seitendokument({f}), test::Zonenanfrage({{"DB2", "k"}}));
        ASSERT_EQ(a.Bereiche.size(), 1u);
        EXPECT_EQ(a.Bereiche[0].Werte.at("Bereich1").at("Wert"), "0.350000");
    }

    TEST(Zonen, GetrennteTeileEinerGruppeWerdenZweiSchalen)
    {
        const Bereichsangabe f {"F", "F", {{"e101", -1.0}}, {Rechteck(0, 0, 100, 100), Rechteck(200, 0, 300, 100)}};
        const test::Antwort a = test::Auswerten(test::Seitendokument({f}), test::Zonenanfrage({{"F", "k"}}));
        ASSERT_EQ(a.Bereiche.size(), 1u);
        ASSERT_EQ(a.Bereiche[0].Schalen.size(), 2u);
        EXPECT_EQ(a.Bereiche[0].Schalen[0].Area, "10000.000000");
    }

    std::string Protokoll()
    {
        const char* state = std::getenv("XDG_STATE_HOME");
        std::ifstream in(std::filesystem::path(state ? state : "") / "mavrost" / "Logfile.xml");
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TEST(Zonen, UnlesbarerUmrissEndetImFehler)
    {
        struct Fall {
            const char* was;
            test::Flaechenangabe flaeche;
            const char* grund;  // as the run log holds it
        };
        const Fall faelle[] = {
            {"a letter", test::Flaechenangabe(test::Eckpunkte {{"0", "0"}, {"a", "0"}, {"100", "100"}}),
             "Bereich &quot;F&quot;, Punkt 2: x &quot;a&quot; ist keine Zahl"},
            {"an empty coordinate", test::Flaechenangabe(test::Eckpunkte {{"0", "0"}, {"100", ""}, {"100", "100"}}),
             "Punkt 2: y &quot;&quot; ist keine Zahl"},
            {"a number with a tail", test::Flaechenangabe(test::Eckpunkte {{"0", "0"}, {"100", "5m"}, {"100", "100"}}),
             "y &quot;5m&quot; ist keine Zahl"},
            {"one point is no ring", test::Flaechenangabe(test::Eckpunkte {{"10", "10"}}), "ring"},
        };
        for (const Fall& f : faelle) {
            const Bereichsangabe b {"F", "F", {{"e101", -1.0}}, {Rechteck(0, 0, 100, 100), f.flaeche}};
            const test::Antwort a = test::Auswerten(test::Seitendokument({b}), test::Zonenanfrage({{"F", "k"}}));
            EXPECT_EQ(a.LetztesKind, "Fehler") << f.was;
            EXPECT_EQ(a.Fehlertext, "Auswertung fehlerhaft. Analyse abgebrochen.") << f.was;
            EXPECT_TRUE(a.Bereiche.empty()) << f.was;
            EXPECT_NE(Protokoll().find(f.grund), std::string::npos) << f.was;
        }
    }

    TEST(Zonen, OhneFormNurDieWurzel)
    {
        Detailstufenanfrage anfrage = test::Zonenanfrage({{"F", "k"}});
        anfrage.FormName = "Wand vorne";
        const Bereichsangabe f {"F", "F", {{"e101", -1.0}}, {Rechteck(0, 0, 100, 100)}};
        const test::Antwort a = test::Auswerten(test::Seitendokument({f}), anfrage);
        EXPECT_TRUE(a.Bereiche.empty());
        EXPECT_EQ(a.LetztesKind, "");
        EXPECT_EQ(a.Wurzel.at("Info"),
                  "mit Windlasten aus Kraftbeiwerten (cf). Lasten der Dachoberseite; Für die Anströmrichtung von 0°;");
    }

}  // namespace
}  // namespace wind
