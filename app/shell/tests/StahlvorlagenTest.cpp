// The steel templates run as shipped: a component template under its run-control template gives the tables of
// every state it defines, with the governing utilisations of the hand calculation.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/tests/Vorlagenauftrag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

struct Stahlvorlagen : EigenerZustand {
    Stahlvorlagen() : EigenerZustand("mavrost-stahlvorlagen-test") { }
};

// The largest utilisation of each table by name, over all states.
std::map<std::string, double> Massgebend(const std::string& ergebnis)
{
    std::map<std::string, double> werte;
    for (const auto& [tabelle, u] : MassgebendJeZustand(ergebnis)) {
        double& w = werte[tabelle.second];
        w = std::max(w, u);
    }
    return werte;
}

}  // namespace

TEST_F(Stahlvorlagen, EachTemplateRunsAsShippedWithItsHandValues)
{
    struct Fall {
        std::filesystem::path ablauf;
        std::filesystem::path bauteil;
        std::map<std::string, double> soll;
    };
    // The beam: EN 1993-1-1, IPE 300 (EN 10365: I_z 603.8, I_w 125900, I_t 19.9), S235, L 600 cm, fork supported,
    // k_c 1 (C_1 1): q_d = 1.35 * 0.06 + 1.5 * 0.05 = 0.156 kN/cm, M_Ed 70.20 kNm, V_Ed 46.80 kN. M_cr = 90.04 kNm
    // (6.3.2.2, G = E / 2.6), lambda_LT 1.2806, curve b (6.3.2.3), chi_LT 0.5340, M_b,Rd 78.86 kNm: T19 = T20 (N 0)
    // 0.89; (6.13) M_pl,Rd 147.66 kNm: T12 0.48; V_pl,Rd 348.42 kN: T4 0.13; T17 h_w / t_w 39.15 / 60 = 0.65;
    // quasi-permanent w = 5 q L^4 / (384 E I) + q L^2 / (8 G A_v) = 0.7375 cm against l/250 = 2.4: T25 0.31.
    const std::map<std::string, double> traeger = {{"T4", 0.13},  {"T12", 0.48}, {"T17", 0.65},
                                                   {"T19", 0.89}, {"T20", 0.89}, {"T25", 0.31}};
    const Fall faelle[] = {
        {u8"Träger Stabstatik EC3.xml", u8"Stahlträger.xml", traeger},
        // The search over IPE 200 to 450 ends at IPE 300: IPE 270 fails by lateral-torsional buckling.
        {u8"Träger Stabstatik EC3 Suche.xml", u8"Stahlträger.xml", traeger},
        // The column: HEB 200 (EN 10365: A 78.08, I_t 59.7), S235, 400 cm, N_Ed = 1.35 * 200 + 1.5 * 150 = 495 kN,
        // M_Ed 30 kNm, V_Ed 7.5 kN. (6.10) 495 / 1834.88 = T7 0.27; 6.3.1 curves b / c: N_b,2,Rd 1623.50,
        // N_b,3,Rd 1167.87 kN; M_cr 427.34 kNm, chi_LT 0.9196, M_b,Rd 138.86 kNm; Annex B with k_c 1: (6.61)
        // 0.3049 + 1.0911 * 30 / 138.86 = T20 0.54, (6.62) 0.4238 + 1.0719 * 0.9525 * 30 / 138.86 = T19 0.64;
        // T17 18.89 / 60 = 0.31; T4 7.5 / 336.9 = 0.02 (A_v 24.83 cm2).
        {u8"Schnittkräfte EC3.xml",
         u8"Stahlstütze.xml",
         {{"T4", 0.02}, {"T7", 0.27}, {"T17", 0.31}, {"T19", 0.64}, {"T20", 0.54}}},
    };
    for (const Fall& f : faelle) {
        StillerBrowser browser;
        const Rechenantwort antwort = Einzelrechnung(Vorlagenauftrag(f.ablauf, f.bauteil), browser);
        EXPECT_FALSE(antwort.HatFehler) << f.bauteil;
        EXPECT_EQ(antwort.Dokument.find("<Fehler"), std::string::npos) << f.bauteil;
        EXPECT_EQ(Massgebend(antwort.Dokument), f.soll) << f.bauteil;
    }
}
