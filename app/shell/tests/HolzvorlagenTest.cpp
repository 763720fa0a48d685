// The timber templates run as shipped: a component template under its run-control template gives the tables
// of every state it defines, with the governing utilisations of the hand calculation.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/tests/Vorlagenauftrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace {

struct Holzvorlagen : EigenerZustand {
    Holzvorlagen() : EigenerZustand("mavrost-holzvorlagen-test") { }
};

}  // namespace

TEST_F(Holzvorlagen, EachTemplateRunsAsShippedWithItsHandValues)
{
    struct Fall {
        std::filesystem::path ablauf;
        std::filesystem::path bauteil;
        std::map<std::pair<std::string, std::string>, double> soll;
    };
    const Fall faelle[] = {
        // EN 1995-1-1 with ÖNORM B 1995-1-1, C24 12/16, l_k 300 cm: N_Ed 78 kN (kmod 0.8) and 40.5 kN (kmod 0.6);
        // (6.2) 0.406/1.292 = 0.31, 0.211/0.969 = 0.22; weak axis lambda_rel 1.469, k_c 0.393 (6.25-6.29):
        // (6.24) 0.80 and 0.55.
        {u8"Stütze Schnittkräfte EC5.xml",
         u8"Holzstütze.xml",
         {{{"GZT", "T3"}, 0.31}, {{"GZT", "T7"}, 0.80}, {{"GZT-G", "T3"}, 0.22}, {{"GZT-G", "T7"}, 0.55}}},
        // GL24h 14/40, l 500 cm, (6.10) q_d 0.1575 kN/cm: M 4922 kNcm, V 39.4 kN, kmod 0.8, gamma_M 1.25;
        // (6.11) 1.318 / (1.536 * k_h 1.041) = 0.82; (6.33) lambda_rel,m 0.572, k_crit 1: 0.82;
        // (6.13) 1.5 * 39.4 / (0.67 * 560) = 0.157 / 0.224 = 0.70; (6.16) 39.4 / 168 = 0.234 / (1.75 * 0.160) = 0.84;
        // w_inst (G + Q) 5 * 0.11 * 500^4 / (384 * 1150 * 74667) + 1.2 * 3437.5 / (65 * 560) = 1.156 cm, / (l/300)
        // 0.69.
        {u8"Träger Stabstatik EC5.xml",
         u8"Holzträger.xml",
         {{{"GZT", "T2"}, 0.70},
          {{"GZT", "T5"}, 0.82},
          {{"GZT", "T8"}, 0.82},
          {{"GZG", "T9"}, 0.69},
          {{"Auflager", "T10"}, 0.84}}},
        // C24 14/26 at 62.5 cm, l 450 cm, q_d 0.0356 kN/cm: (6.11) 0.572 / 1.477 = 0.39, k_crit 1 (l_ef 50): 0.39;
        // (6.13) 1.5 * 8.02 / (0.67 * 364) / 0.246 = 0.20; (6.16) 8.02 / 140 / (1.5 * 0.154) = 0.25; w_inst 0.62 / 1.50
        // = 0.41. NA.7.5: (EI)_l 3879772, (EI)_b 270833 Nm²/m; f_1 11.39 Hz, 8 / 11.38 = 0.70; b_F 2.10 m, w_stat
        // 0.233 mm / 0.25 = 0.93; no T17 above 8 Hz.
        {u8"Träger Stabstatik EC5.xml",
         u8"Holzbalkendecke.xml",
         {{{"GZT", "T2"}, 0.20},
          {{"GZT", "T5"}, 0.39},
          {{"GZT", "T8"}, 0.39},
          {{"GZG", "T9"}, 0.41},
          {{"GZG", "T14"}, 0.70},
          {{"GZG", "T15"}, 0.93},
          {{"Auflager", "T10"}, 0.25}}},
        // CLT 5 x 40 mm, 1 m strip, l 500 cm: I_0,net 52800, I_ef 46553 (gamma 0.8676, l_ref 500); q_d 0.0705 kN/cm:
        // 2203 / 5280 / 1.536 = 0.27; rolling shear 17.6 * 3200 / (52800 * 100) / 0.0672 = 0.16; bearing 0.018 / 0.16
        // = 0.11; w_inst 0.79 / 1.67 = 0.48, w_net,fin 1.03 / 2.00 = 0.51. NA.7.5: (EI)_l 5391678, (EI)_b 782918,
        // f_1 7.88 Hz (below 8: no T14), b_F 2.806 m, w_stat 0.172 / 0.25 = 0.69, a_rms 0.058 / 0.05 = 1.16.
        {u8"Träger Stabstatik EC5.xml",
         u8"BSP-Decke.xml",
         {{{"GZT", "T5"}, 0.27},
          {{"GZT", "T22"}, 0.16},
          {{"GZG", "T9"}, 0.51},
          {{"GZG", "T15"}, 0.69},
          {{"GZG", "T17"}, 1.16},
          {{"Auflager", "T10"}, 0.11}}},
    };
    for (const Fall& f : faelle) {
        StillerBrowser browser;
        const Rechenantwort antwort = Einzelrechnung(Vorlagenauftrag(f.ablauf, f.bauteil), browser);
        EXPECT_FALSE(antwort.HatFehler) << f.bauteil;
        EXPECT_EQ(antwort.Dokument.find("<Fehler"), std::string::npos) << f.bauteil;
        EXPECT_EQ(MassgebendJeZustand(antwort.Dokument), f.soll) << f.bauteil;
    }
}

// The CLT floor whose layer material lacks the rolling shear modulus: the section completion names section, state
// and reason for each state and derives none; the frame statics then cannot run, and no table is written.
TEST_F(Holzvorlagen, ACrossLaminatedBuildUpWithoutGrmeanIsNamedAndGetsNoTables)
{
    std::string auftrag = Vorlagenauftrag(u8"Träger Stabstatik EC5.xml", u8"BSP-Decke.xml");
    for (std::size_t p = auftrag.find("<Grmean>5</Grmean>"); p != std::string::npos;
         p = auftrag.find("<Grmean>5</Grmean>"))
        auftrag.erase(p, 18);
    StillerBrowser browser;
    const Rechenantwort antwort = Einzelrechnung(auftrag, browser);
    const std::string& d = antwort.Dokument;
    for (const char* zustand : {"GZT", "GZG", "Auflager"})
        EXPECT_NE(d.find(std::string("Brettsperrholz-Querschnitt &apos;BSP 200 5s&apos;, Zustand &apos;") + zustand +
                         "&apos;: das Material der Schichten hat keinen Rollschubmodul Grmean."),
                  std::string::npos)
            << zustand;
    EXPECT_EQ(d.find("<Erg Name='T"), std::string::npos);
}

// The glulam beam as a search over the list of the search run-control template: it ends at 12/40, the first
// section of the list that passes; 16/28, its neighbour before it in the list, run as the component's section,
// fails. EN 1995-1-1 with ÖNORM B 1995-1-1, M 4922 kNcm, f_m,d 1.536, V 39.4 kN:
// 12/40: (6.11) 4922 / 3200 / (1.536 * 1.041) = 0.96, k_crit 1 (lambda_rel,m 0.667): 0.96; (6.13) 1.5 * 39.4 /
// (0.67 * 480) / 0.224 = 0.82; w_inst 1.216 + 1.2 * 3437.5 / (65 * 480) = 1.348 cm / 1.67 = 0.81; (6.16) 39.4 / 144 /
// 0.280 = 0.98. 16/28: 4922 / 2091 / (1.536 * 1.079) = 1.42; w_inst 2.659 + 0.142 = 2.80 cm / 1.67 = 1.68.
TEST_F(Holzvorlagen, TheSearchEndsAtTheFirstSectionOfTheListThatPasses)
{
    const std::string suche = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec5-holztraeger-suche.xml");
    StillerBrowser browser;
    const Rechenantwort gewaehlt = Einzelrechnung(suche, browser);
    EXPECT_EQ(gewaehlt.Dokument.find("<Fehler"), std::string::npos);
    EXPECT_NE(gewaehlt.Dokument.find("<Querschnitt Name=\"Q1\" Typ='Rechteck' Bezeichnung='12x40'>"),
              std::string::npos);
    EXPECT_EQ(MassgebendJeZustand(gewaehlt.Dokument),
              (std::map<std::pair<std::string, std::string>, double> {{{"GZT", "T2"}, 0.82},
                                                                      {{"GZT", "T5"}, 0.96},
                                                                      {{"GZT", "T8"}, 0.96},
                                                                      {{"GZG", "T9"}, 0.81},
                                                                      {{"Auflager", "T10"}, 0.98}}));

    // A candidate without its height at the head of the list is named and passed over; the search still ends at 12/40.
    std::string luecke = suche;
    const std::size_t liste = luecke.find("<Querschnitte>") + 14;
    luecke.insert(liste,
                  "<Querschnitt Typ=\"Rechteck\" Bezeichnung=\"8/?\"><Zustand Name=\"GZT\"><b>8</b></Zustand>"
                  "</Querschnitt>");
    const std::string uebergangen = Einzelrechnung(luecke, browser).Dokument;
    EXPECT_NE(uebergangen.find("Der Querschnitt &apos;8/?&apos; (Rechteck) der Auswahlliste hat keine Breite b und"),
              std::string::npos);
    EXPECT_NE(uebergangen.find("<Querschnitt Name=\"Q1\" Typ='Rechteck' Bezeichnung='12x40'>"), std::string::npos);
    EXPECT_EQ(MassgebendJeZustand(uebergangen), MassgebendJeZustand(gewaehlt.Dokument));

    // The neighbour without the search: the list and the requirement gone, its b and h in every state.
    std::string nachbar = suche;
    const std::size_t von = nachbar.find("<Wahldaten"), bis = nachbar.find("</Wahldaten>");
    ASSERT_LT(von, bis);
    nachbar.erase(von, bis + 12 - von);
    const std::string werte = "<b>14</b><h>40</h><A>560</A><It>28518</It><I2>74667</I2><I3>9147</I3>";
    int zustaende = 0;
    for (std::size_t at = nachbar.find(werte); at != std::string::npos; at = nachbar.find(werte), ++zustaende)
        nachbar.replace(at, werte.size(), "<b>16</b><h>28</h>");
    EXPECT_EQ(zustaende, 3);
    const auto massgebend = MassgebendJeZustand(Einzelrechnung(nachbar, browser).Dokument);
    EXPECT_EQ(massgebend.at({"GZT", "T5"}), 1.42);
    EXPECT_EQ(massgebend.at({"GZG", "T9"}), 1.68);
}
