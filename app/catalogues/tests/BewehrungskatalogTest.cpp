// The shipped reinforcement catalogue: bars by As = pi ds²/4 and 7850 kg/m³, the AQ mesh series of ÖNORM B 4707,
// and the bar and mesh lists of the run-control templates equal to the catalogue's (a mesh's areas across its sheet).
#include "KatalogEintraege.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string_view>
#include <tuple>

namespace {

std::vector<KatalogEintrag> Bewehrung(const std::vector<std::string>& stufen)
{
    static const std::vector<KatalogEintrag> alle = KatalogEintraege(Geliefert().Bewehrung());
    return EintraegeUnter(alle, stufen);
}

// Catalogue text to its printed digits: a rounding of the stated value.
void Gerundet(const KatalogEintrag& e, const char* wert, double genau, int stellen)
{
    const std::string& text = e.werte.at(wert);
    const size_t punkt = text.find('.');
    EXPECT_EQ(punkt == std::string::npos ? 0 : static_cast<int>(text.size() - punkt - 1), stellen) << wert;
    EXPECT_NEAR(TextToNumber(text), genau, 0.5 * std::pow(10.0, -stellen) + 1e-12) << wert;
}

TEST(Bewehrungskatalog, BarsByTheirDiameter)
{
    const auto staebe = Bewehrung({"Bereich EC2", "Sektion Stabstahl", "Liste Bewehrungsstäbe"});
    ASSERT_EQ(staebe.size(), 10u);
    for (const KatalogEintrag& s : staebe) {
        SCOPED_TRACE(s.Name());
        const double ds = std::stod(s.Name()) / 10;  // the name is the diameter in mm, ds in cm
        EXPECT_DOUBLE_EQ(s.Zahl("ds"), ds);
        const double As = M_PI * ds * ds / 4;
        Gerundet(s, "As", As, 3);
        Gerundet(s, "kg", 0.785 * As, 3);
        EXPECT_EQ(s.Zahl("Laenge"), 1400);
        EXPECT_EQ(s.werte.count("dsy"), 0u);
    }
    // Hand rows: d 10 mm 0.785 cm², 0.617 kg/m; d 32 mm 8.042 cm², 6.313 kg/m.
    EXPECT_EQ(staebe[2].werte.at("As"), "0.785");
    EXPECT_EQ(staebe[2].werte.at("kg"), "0.617");
    EXPECT_EQ(staebe[9].werte.at("As"), "8.042");
    EXPECT_EQ(staebe[9].werte.at("kg"), "6.313");
}

TEST(Bewehrungskatalog, SquareMeshesOfTheAqSeries)
{
    const auto matten = Bewehrung({"Bereich EC2", "Sektion Matten", "Liste Matten"});
    ASSERT_EQ(matten.size(), 9u);
    for (const KatalogEintrag& m : matten) {
        SCOPED_TRACE(m.Name());
        // AQ<d>: wires of d/10 mm both ways at 100 mm, sheets 6.00 x 2.40 m.
        const double ds = std::stod(m.Name().substr(2)) / 100;
        EXPECT_DOUBLE_EQ(m.Zahl("ds"), ds);
        EXPECT_DOUBLE_EQ(m.Zahl("dsy"), ds);
        const double As = M_PI * ds * ds / 4 * 10;
        Gerundet(m, "As", As, 3);
        Gerundet(m, "Asy", As, 3);
        Gerundet(m, "kg", 2 * 0.785 * As, 3);
        EXPECT_EQ(m.Zahl("Laenge"), 600);
        EXPECT_EQ(m.Zahl("Breite"), 240);
    }
    // Published rows of the Austrian supply programme (ÖNORM B 4707, B550A): AQ 65 3.32 cm²/m, 5.20 kg/m²;
    // AQ 90 6.36 cm²/m, 9.98 kg/m² (bstg.pittini.it, ÖMAT-Schlaufenmatte, examples 1 and 2).
    EXPECT_NEAR(matten[3].Zahl("As"), 3.32, 0.005);
    EXPECT_NEAR(matten[3].Zahl("kg"), 5.20, 0.02);
    EXPECT_NEAR(matten[7].Zahl("As"), 6.36, 0.005);
    EXPECT_NEAR(matten[7].Zahl("kg"), 9.98, 0.02);
}

TEST(Bewehrungskatalog, EveryEntryNamesItsSource)
{
    for (const KatalogEintrag& e : Bewehrung({})) {
        EXPECT_FALSE(e.quelle.empty()) << e.Name();
        EXPECT_TRUE(e.geprueft.empty()) << e.Name();
    }
}

// The Eisen entries of one named list of a run-control template.
std::vector<std::map<std::string, std::string>> VorlagenListe(const std::string& datei, const std::string& liste)
{
    XMLParser doc;
    EXPECT_TRUE(doc.Load(datei.c_str())) << datei;
    // A template holds its lists at the top, a component document inside its copy of the template.
    if (!doc.FindElement("/mavrost/Wahldaten/Listen") && !doc.FindElement("/mavrost/Ablauf/mavrost/Wahldaten/Listen"))
        return {};
    return EisenDerListe(doc, liste);
}

// The search templates and the examples that copy their lists.
std::vector<std::string> Suchvorlagen()
{
    std::vector<std::string> dateien;
    for (const char* vorlage :
         {"Träger Stabstatik EC2 Suche.xml", "Stütze Schnittkräfte EC2 Suche.xml", "Platte FE-Statik EC2 Suche.xml"})
        dateien.push_back(std::string(MAVROST_DATA_DIR) + "/Vorlagen/Ablauf/" + Latin1NachUtf8(vorlage));
    for (const char* kopie : {"/examples/ec2-traeger-suche.xml", "/app/shell/tests/suche-traeger.xml"})
        dateien.push_back(std::string(MAVROST_SOURCE_DIR) + kopie);
    return dateien;
}

TEST(Bewehrungskatalog, TheListsOfTheSearchTemplatesAreTheCataloguesBarsAndMeshes)
{
    const auto staebe = Bewehrung({"Sektion Stabstahl", "Liste Bewehrungsstäbe"});
    const auto matten = Bewehrung({"Sektion Matten", "Liste Matten"});
    const auto erforderlich = Bewehrung({"Sektion As erforderlich", "Liste As erforderlich"});
    // Template child and the catalogue value it copies; a bar has no cross values.
    using Werte = std::vector<std::pair<const char*, const char*>>;
    const Werte stab = {{"ds", "ds"}, {"As", "As"}, {"Gewicht", "kg"}, {"Lagerlänge", "Laenge"}};
    Werte matte = stab;
    matte.insert(matte.end(), {{"dsy", "dsy"}, {"Asy", "Asy"}, {"Breite", "Breite"}});
    const Werte& mattenwerte = matte;
    for (const std::string& datei : Suchvorlagen()) {
        SCOPED_TRACE(datei);
        for (const auto& [liste, katalog, werte] :
             {std::tuple {"Bewehrungsstäbe", &staebe, &stab}, std::tuple {"Matten", &matten, &mattenwerte},
              std::tuple {"As erforderlich", &erforderlich, &stab}}) {
            const auto eisen = VorlagenListe(datei, liste);
            ASSERT_EQ(eisen.size(), katalog->size()) << liste;
            for (size_t i = 0; i < eisen.size(); ++i) {
                const KatalogEintrag& k = (*katalog)[i];
                SCOPED_TRACE(k.Name());
                EXPECT_EQ(eisen[i].at("Name"), k.Name());
                for (const auto& [vorlage, wert] : *werte) {
                    ASSERT_TRUE(eisen[i].count(vorlage)) << vorlage;
                    // A mesh's areas across its sheet: the catalogue's per metre times the sheet's width or length.
                    const double ueber = werte != &mattenwerte ? 1
                        : std::string_view(vorlage) == "As"    ? k.Zahl("Breite") / 100
                        : std::string_view(vorlage) == "Asy"   ? k.Zahl("Laenge") / 100
                                                               : 1;
                    EXPECT_NEAR(TextToNumber(eisen[i].at(vorlage)), k.Zahl(wert) * ueber, 1e-9) << vorlage;
                }
            }
        }
    }
}

}  // namespace
