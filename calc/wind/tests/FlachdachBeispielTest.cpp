// The example page examples/seiten/wind-flachdach.xml by hand: a flat roof 20 × 10 m, h = 6 m, at Hallein,
// terrain category II, wind from 0° (along x, the 10 m side upwind) and 90° (along y, the 20 m side upwind).
#include "calc/wind/tests/Antwort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace wind {
namespace {

    std::string Seite()
    {
        std::ifstream in(std::string(MAVROST_BEISPIELE) + "/seiten/wind-flachdach.xml", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // v_b,0 = 23.4 m/s, q_b,0 = 0.34 kN/m² for Hallein: ÖNORM B 1991-1-4:2019 Annex A as the federal hazard map
    // (hora.gv.at) quotes it. q_p(z) = q_b,0 · 2.10 · (z/10)^0.24 for terrain category II: ÖNORM B 1991-1-4,
    // transcribed from memory (to be checked against the printed standard). z_e = h = 6 m.
    const double kQp = 0.34 * 2.10 * std::pow(0.6, 0.24);
    // c_pe,10 of a flat roof with sharp eaves, EN 1991-1-4 Table 7.2 (from memory): F −1.8, G −1.2, H −0.7, I ±0.2.
    const double kF = -1.8 * kQp, kG = -1.2 * kQp, kH = -0.7 * kQp, kI = 0.2 * kQp;

    // Side "oben", both directions and load cases (1: I −0.2, 2: I +0.2), as the example's requests ask.
    Detailstufenanfrage Oben(bool richtungenZusammen)
    {
        Detailstufenanfrage a = test::Zonenanfrage({{"F", "F"}, {"G", "G"}, {"H", "H"}, {"I", "I"}});
        a.Richtungen = {"0", "90"};
        a.Lastfaelle = {"1", "2"};
        a.Zusammengefasst = {richtungenZusammen, false, false, false, false};
        return a;
    }

    TEST(FlachdachBeispiel, DruckeAufDerSeite)
    {
        // the page's values as the example states them, six decimals
        EXPECT_NEAR(kQp, 0.631618, 5e-7);
        EXPECT_NEAR(kF, -1.136912, 5e-7);
        EXPECT_NEAR(kG, -0.757942, 5e-7);
        EXPECT_NEAR(kH, -0.442133, 5e-7);
        EXPECT_NEAR(kI, 0.126324, 5e-7);
    }

    struct Teil {
        const char* name;
        double kleinster, groesster;  // Bereich1: the minimum set's value, Bereich2: the maximum set's
        double flaeche;  // cm²
    };

    // e = min(b, 2h): 10 m at 0°, 12 m at 90° (EN 1991-1-4 7.2.3, Figure 7.6). Zones in cm:
    // 0°:  F 0…100 × 0…250 and × 750…1000, G 0…100 × 250…750, H 100…500, I 500…2000 (whole width);
    // 90°: F 0…300 and 1700…2000 × 0…120, G 300…1700 × 0…120, H 120…600, I 600…1000 (whole length).
    // Maximum set (largest first, I of load case 2 with +0.2): I0 500…2000 × all; I90 0…500 × 600…1000;
    // H0 100…500 × 0…600; H90 0…100 × 120…600; F0 0…100 × 0…120 (G swallowed by I and H).
    // Minimum set (most negative first): F0 50 000, F90 less F0 60 000, G0 50 000, G90 168 000,
    // H0 100…500 × 120…1000, H90 500…2000 × 120…600, I0 500…2000 × 600…1000 (I90 covered).
    // The answer: every common part of a maximum zone (outer) and a minimum zone, ordered by the smallest value.
    TEST(FlachdachBeispiel, ObenJeRichtung)
    {
        const Teil soll[] = {
            {"F", kF, kI, 300 * 120},  // F90 right corner in I0
            {"F", kF, kI, 100 * 250},  // F0 upper corner in I90
            {"F", kF, kH, 200 * 120},  // F90 left, x 100…300, in H0
            {"F", kF, kH, 100 * 130},  // F0 lower, y 120…250, in H90
            {"F", kF, kF, 100 * 120},  {"G", kG, kI, 1200 * 120},  // G90 x 500…1700 in I0
            {"G", kG, kI, 100 * 150},  // G0 y 600…750 in I90
            {"G", kG, kH, 200 * 120},  // G90 x 300…500 in H0
            {"G", kG, kH, 100 * 350},  // G0 y 250…600 in H90
            {"H", kH, kI, 1500 * 480}, {"H", kH, kI, 400 * 400},  {"H", kH, kH, 400 * 480}, {"I", -kI, kI, 1500 * 400},
        };
        const test::Antwort a = test::Auswerten(Seite(), Oben(false));
        ASSERT_EQ(a.Bereiche.size(), std::size(soll));
        double summe = 0;
        for (std::size_t i = 0; i < std::size(soll); ++i) {
            const test::Antwortbereich& b = a.Bereiche[i];
            EXPECT_EQ(b.Attribute.at("Name"), soll[i].name) << i;
            EXPECT_NEAR(test::Zahl(b.Werte.at("Bereich1").at("Wert")), soll[i].kleinster, 5e-7) << i;
            EXPECT_NEAR(test::Zahl(b.Werte.at("Bereich2").at("Wert")), soll[i].groesster, 5e-7) << i;
            ASSERT_EQ(b.Schalen.size(), 1u) << i;
            EXPECT_EQ(test::Zahl(b.Schalen[0].Area), soll[i].flaeche) << i;
            summe += soll[i].flaeche;
        }
        EXPECT_EQ(summe, 2000.0 * 1000.0);
    }

    TEST(FlachdachBeispiel, ObenRichtungenZusammengefasst)
    {
        // Directions combined: maximum set I 1 700 000, H 288 000, F 12 000; minimum set F 110 000, G 218 000,
        // H 1 072 000, I 600 000 (each the union of both directions less what ranks before it).
        const Teil soll[] = {
            {"F", kF, kI, 25000 + 36000},  {"F", kF, kH, 24000 + 13000}, {"F", kF, kF, 12000},
            {"G", kG, kI, 15000 + 144000}, {"G", kG, kH, 35000 + 24000}, {"H", kH, kI, 160000 + 720000},
            {"H", kH, kH, 192000},         {"I", -kI, kI, 600000},
        };
        const test::Antwort a = test::Auswerten(Seite(), Oben(true));
        ASSERT_EQ(a.Bereiche.size(), std::size(soll));
        for (std::size_t i = 0; i < std::size(soll); ++i) {
            const test::Antwortbereich& b = a.Bereiche[i];
            EXPECT_EQ(b.Attribute.at("Name"), soll[i].name) << i;
            EXPECT_NEAR(test::Zahl(b.Werte.at("Bereich1").at("Wert")), soll[i].kleinster, 5e-7) << i;
            EXPECT_NEAR(test::Zahl(b.Werte.at("Bereich2").at("Wert")), soll[i].groesster, 5e-7) << i;
            double flaeche = 0;
            for (const test::Schale& s : b.Schalen)
                flaeche += test::Zahl(s.Area);
            EXPECT_EQ(flaeche, soll[i].flaeche) << i;
        }
    }

    TEST(FlachdachBeispiel, Kraefte)
    {
        // The page's forces per zone part, F = w · A (kN, four decimals), A in m²:
        // 0°: F 2 × 2.5, G 5, H 40, I 150; 90°: F 2 × 3.6, G 16.8, H 96, I 80.
        const auto kraft = [](double w, double a) { return std::floor(w * a * 1e4 + 0.5) * 1e-4; };
        struct Teilkraft {
            double f, cx, cy;  // one part: its force and centroid (cm)
        };
        const auto resultierende = [](std::initializer_list<Teilkraft> teile, double& fz, double& px, double& py) {
            // weights (Fz + 2e) with e = 0.0001, as the page's rule weights each part
            double g = 0, mx = 0, my = 0;
            fz = 0;
            for (const Teilkraft& t : teile) {
                fz += t.f;
                g += t.f + 2e-4;
                mx += (t.f + 2e-4) * t.cx;
                my += (t.f + 2e-4) * t.cy;
            }
            px = mx / g;
            py = my / g;
        };
        struct Soll {
            double fz, px, py;
        };
        Soll soll[4];
        for (int lf = 0; lf < 2; ++lf) {
            const double i = lf == 0 ? -kI : kI;
            resultierende({{kraft(kF, 2.5), 50, 125},
                           {kraft(kF, 2.5), 50, 875},
                           {kraft(kG, 5), 50, 500},
                           {kraft(kH, 40), 300, 500},
                           {kraft(i, 150), 1250, 500}},
                          soll[lf].fz, soll[lf].px, soll[lf].py);
            resultierende({{kraft(kF, 3.6), 150, 60},
                           {kraft(kF, 3.6), 1850, 60},
                           {kraft(kG, 16.8), 1000, 60},
                           {kraft(kH, 96), 1000, 360},
                           {kraft(i, 80), 1000, 800}},
                          soll[2 + lf].fz, soll[2 + lf].px, soll[2 + lf].py);
        }
        // the sums by hand: 0° LF 1: 2·(−2.8423) − 3.7897 − 17.6853 − 18.9485 = −46.1081
        EXPECT_NEAR(soll[0].fz, -46.1081, 1e-9);
        EXPECT_NEAR(soll[1].fz, -8.2111, 1e-9);
        EXPECT_NEAR(soll[2].fz, -73.4698, 1e-9);
        EXPECT_NEAR(soll[3].fz, -53.2580, 1e-9);

        Detailstufenanfrage anfrage;
        anfrage.Druckbeiwert = {"F"};
        anfrage.Richtungen = {"0", "90"};
        anfrage.FormName = "Dach";
        const test::Antwort a = test::Auswerten(Seite(), anfrage);
        ASSERT_EQ(a.Bereiche.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            const auto& b = a.Bereiche[k].Attribute;
            EXPECT_NEAR(test::Zahl(b.at("Fz")), soll[k].fz, 1e-9) << k;
            EXPECT_NEAR(test::Zahl(b.at("Px")), soll[k].px, 1e-6) << k;
            EXPECT_NEAR(test::Zahl(b.at("Py")), soll[k].py, 1e-6) << k;
            EXPECT_EQ(b.at("Pz"), "600.000000");  // the flat roof at h_G
        }
        // opposite forces of load case 2 place its resultant outside the roof, on its true line of action
        EXPECT_LT(test::Zahl(a.Bereiche[1].Attribute.at("Px")), 0);
    }

}  // namespace
}  // namespace wind
