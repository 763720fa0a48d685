// The whole search of a concrete beam through the front end: started at its smallest bars, the
// EC2 checks, the analysis and the selection run pass by pass until every check is satisfied.
#include "app/shell/tests/Analysezeilen.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Far below the run's own limit of 100 passes: each pass settles at least one item.
constexpr int kHoechstensDurchgaenge = 25;
constexpr double kSekunden = 5;

}  // namespace

// Waits for the EC2 checks to write required areas at the beam's positions (the record filling);
// until then the first pass finds nothing to require and the search ends at once.
TEST(SucheTraeger, DISABLED_TheBeamEndsWithBarsThatCoverEveryRequiredArea)
{
    const fs::path ordner = fs::temp_directory_path() / "mavrost-suche-traeger";
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const std::string befehl = "XDG_STATE_HOME=" + (ordner / "state").string() + " " MAVROST_RUN " " +
        MAVROST_SUCHE_AUFTRAG + " " + (ordner / "ergebnis.xml").string() + " 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    const int r = std::system(befehl.c_str());
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(WIFEXITED(r) ? WEXITSTATUS(r) : -1, 0);
    XMLParser doc;
    ASSERT_TRUE(doc.Load((ordner / "ergebnis.xml").c_str()));
    fs::remove_all(ordner);

    const int n = static_cast<int>(Analysezeilen(doc.GetDocument()));
    std::cout << "search of the beam: " << n << " passes, " << (n > 0 ? sekunden / n : 0) << " s per pass\n";
    EXPECT_GE(n, 2);
    EXPECT_LE(n, kHoechstensDurchgaenge);
    EXPECT_LT(sekunden, kSekunden);
    doc.RewindToStart();
    EXPECT_FALSE(doc.FindElement("//Fehler")) << doc.GetElemXml();
    doc.RewindToStart();
    while (doc.FindElement("//Ausnutzung"))
        EXPECT_LE(TextToDouble(doc.GetElementData()), 1.0) << doc.GetElemXml();

    Bewehrungsanordnung a;
    EXPECT_STREQ(BewehrungsanordnungFromXML(doc, a), "");
    double groesste = 0;
    for (const Bewehrung& b : a.Bewehrungen)
        for (int i = 0; i < static_cast<int>(b.Verlegungen.size()); ++i) {
            const double erf = b.Verlegungen[i]->Aserf;
            groesste = std::max(groesste, erf);
            EXPECT_GE(b.GetAsvorhVerlegung(i), erf) << b.Name << " " << b.Verlegungen[i]->Name;
        }
    EXPECT_GT(groesste, 0);
}
