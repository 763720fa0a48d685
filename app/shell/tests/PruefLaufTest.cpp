// The check framework through the front end, driven by the tests' check:
// statics, check entries, result sets, evaluation, merge and the search's stop rule.
#include "app/shell/tests/Analysezeilen.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Ergebnis {
    int status = -1;
    XMLParser doc;
};

// Runs the beam job with the member resistance mrd (kNcm).
void Rechne(const char* mrd, Ergebnis& e)
{
    // A folder of this process: another build's tests may run the same job at the same time.
    const fs::path ordner =
        fs::temp_directory_path() / ("mavrost-pruef-" + std::to_string(getpid()) + "-" + std::string(mrd));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    std::ifstream in(MAVROST_PRUEF_AUFTRAG, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string auftrag = s.str();
    auftrag.replace(auftrag.find("@MRd@"), 5, mrd);
    std::ofstream(ordner / "auftrag.xml", std::ios::binary) << auftrag;
    const std::string befehl = "XDG_STATE_HOME=" + (ordner / "state").string() + " " MAVROST_RUN_PRUEF " " +
        (ordner / "auftrag.xml").string() + " " + (ordner / "ergebnis.xml").string() + " 2>/dev/null";
    const int r = std::system(befehl.c_str());
    e.status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    ASSERT_TRUE(e.doc.Load((ordner / "ergebnis.xml").c_str()));
    fs::remove_all(ordner);
}

// The non-empty element data (or Text attributes) of every element of that name, in document order.
std::vector<std::string> Alle(XMLParser& doc, const std::string& name, bool attributText = false)
{
    std::vector<std::string> werte;
    doc.RewindToStart();
    while (doc.FindElement(("//" + name).c_str())) {
        const std::string wert = attributText ? doc.GetAttribute("Text") : doc.GetElementData();
        if (!wert.empty())
            werte.push_back(wert);
    }
    return werte;
}

std::size_t Analysezeilen(const XMLParser& doc)
{
    return ::Analysezeilen(doc.GetDocument());
}

}  // namespace

TEST(PruefLauf, ASufficientBeamEndsTheSearchAfterOnePass)
{
    Ergebnis e;
    Rechne("15000", e);
    EXPECT_EQ(e.status, 0);
    // Hand value: max M 11250 kNcm (1,35·5000 + 1,5·3000) against MRd 15000: 0.75.
    EXPECT_EQ(Alle(e.doc, "Ausnutzung"), std::vector<std::string> {"0.75"});
    EXPECT_TRUE(Alle(e.doc, "Fehler", true).empty());
    // The entry lost its NW_ID in the merge; one pass: one Analyse line.
    EXPECT_EQ(e.doc.GetDocument().find("NW_ID"), std::string::npos);
    EXPECT_EQ(Analysezeilen(e.doc), 1u);
}

TEST(PruefLauf, AnInsufficientBeamRepeatsUntilTheUtilisationStopsFalling)
{
    Ergebnis e;
    Rechne("9000", e);
    EXPECT_EQ(e.status, 1);
    // 11250 / 9000.
    EXPECT_EQ(Alle(e.doc, "Ausnutzung"), std::vector<std::string> {"1.25"});
    EXPECT_EQ(Alle(e.doc, "Fehler", true),
              std::vector<std::string> {"Ausnutzung wird nicht mehr geringer! Suche abgebrochen."});
    // The measure never falls: the stop rule ends the search at its seventh value.
    EXPECT_EQ(Analysezeilen(e.doc), 7u);
}
