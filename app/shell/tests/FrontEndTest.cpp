// The command-line front end as a user calls it: arguments, exit status,
// what goes to standard output and what is left on disk.
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Lauf {
    int status;
    std::string ausgabe;  // standard output and error, both through a pipe
};

// Runs a shell command line in which $RUN is the front end and $DIR a fresh folder.
Lauf Starte(const std::string& zeile, const fs::path& ordner)
{
    const std::string befehl = "cd " + ordner.string() +
        " && RUN=" MAVROST_RUN " BEISPIELE=" MAVROST_BEISPIELE " XDG_STATE_HOME=" + ordner.string() + "/state sh -c '" +
        zeile + "' 2>&1";
    Lauf lauf {-1, {}};
    std::FILE* p = ::popen(befehl.c_str(), "r");
    if (!p)
        return lauf;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
        lauf.ausgabe.append(puffer, n);
    const int s = ::pclose(p);
    lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return lauf;
}

std::string Lesen(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Fall {
    const char* zeile;
    int status;
    const char* ausgabe;  // a part of what it prints
    const char* altErhalten;  // the old result file, when it must be left as it was
};

class FrontEnd : public ::testing::TestWithParam<Fall> { };

TEST_P(FrontEnd, StatusOutputAndFiles)
{
    const Fall& f = GetParam();
    const fs::path ordner = fs::temp_directory_path() / ("mavrost-frontend-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    std::ofstream(ordner / "alt.xml") << "<alt/>";
    const Lauf lauf = Starte(f.zeile, ordner);
    EXPECT_EQ(lauf.status, f.status) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(f.ausgabe), std::string::npos) << lauf.ausgabe;
    if (f.altErhalten) {
        EXPECT_EQ(Lesen(ordner / "alt.xml"), "<alt/>");
        std::size_t dateien = 0;
        for (const auto& e : fs::directory_iterator(ordner))
            dateien += e.is_regular_file();
        EXPECT_EQ(dateien, 1u) << "a temporary file was left";
    }
    fs::remove_all(ordner);
}

INSTANTIATE_TEST_SUITE_P(
    Aufrufe, FrontEnd,
    ::testing::Values(Fall {"$RUN --help", 0, "usage: mavrost-run JOB.xml [RESULT.xml]", nullptr},
                      Fall {"$RUN", 2, "usage:", nullptr}, Fall {"$RUN $BEISPIELE", 2, "is a directory", nullptr},
                      Fall {"$RUN fehlt.xml", 2, "cannot read fehlt.xml", nullptr},
                      // What is printed is UTF-8 and says so.
                      Fall {"$RUN $BEISPIELE/traeger-uebernahme.xml", 0, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>",
                            nullptr},
                      // The table of the results goes to standard error, in UTF-8.
                      Fall {"$RUN $BEISPIELE/traeger-unbekannte-norm.xml 2>&1 >/dev/null", 1,
                            "Fehler: (Nachweis) Unbekannte Nachweisnorm 'EN1992'.", nullptr},
                      Fall {"$RUN $BEISPIELE/traeger-uebernahme.xml 2>&1 >/dev/null", 0,
                            "Ergebnis\xC3\xBC"
                            "bersicht: keine Ergebnistabellen\nkeine Fehler\n",
                            nullptr},
                      // A full disk: the old result stays and no partial file is left.
                      Fall {"trap \"\" XFSZ; ulimit -f 0; $RUN $BEISPIELE/traeger-uebernahme.xml alt.xml", 2,
                            "cannot write alt.xml", "<alt/>"}));

// Standard output is the result document alone: the table is not in it.
TEST(FrontEndUebersicht, StandardOutputKeepsTheDocumentOnly)
{
    const fs::path ordner = fs::temp_directory_path() / ("mavrost-frontend-out-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const Lauf lauf = Starte("$RUN $BEISPIELE/traeger-rahmenstatik.xml 2>/dev/null", ordner);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe.find("bersicht"), std::string::npos);
    EXPECT_EQ(lauf.ausgabe.rfind("<?xml", 0), 0u);
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocument(lauf.ausgabe.c_str())) << doc.GetError();
    EXPECT_TRUE(doc.FindElement("/mavrost/Log"));
    fs::remove_all(ordner);
}

// Runs at the same time on one state folder: every record whole, the
// file one document; a state folder that cannot be written costs the log,
// not the result.
TEST(FrontEndLog, ConcurrentRunsKeepEveryRecordAndUnwritableStateIsSaidOnce)
{
    const fs::path ordner = fs::temp_directory_path() / ("mavrost-frontend-log-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const Lauf acht =
        Starte("for i in 1 2 3 4 5 6 7 8; do $RUN $BEISPIELE/traeger-uebernahme.xml r$i.xml & done; wait", ordner);
    EXPECT_EQ(acht.status, 0) << acht.ausgabe;
    const std::string log = Lesen(ordner / "state" / "mavrost" / "Logfile.xml");
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocument(log.c_str())) << doc.GetError() << "\n" << log;
    int laeufe = 0;
    while (doc.FindElement("//Ablauf"))
        laeufe += doc.FindChildElement("Memory") && doc.FindChildElement("Memory");
    EXPECT_EQ(laeufe, 8) << log;

    std::ofstream(ordner / "kein-ordner") << "";
    const Lauf ohne = Starte("XDG_STATE_HOME=$PWD/kein-ordner $RUN $BEISPIELE/traeger-uebernahme.xml", ordner);
    EXPECT_EQ(ohne.status, 0) << ohne.ausgabe;
    EXPECT_NE(ohne.ausgabe.find("</mavrost>"), std::string::npos);
    const std::string satz = "no log is kept";
    const std::size_t erst = ohne.ausgabe.find(satz);
    EXPECT_NE(erst, std::string::npos) << ohne.ausgabe;
    EXPECT_EQ(ohne.ausgabe.find(satz, erst + 1), std::string::npos) << ohne.ausgabe;
    fs::remove_all(ordner);
}

}  // namespace
