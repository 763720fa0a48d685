// The example jobs run through the front end, with the results they must give.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/KonsolenBrowser.h"
#include "app/shell/Programmstart.h"
#include "kernel/console.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Lesen(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct AufzeichnenderBrowser : c_cefBrowser {
    std::vector<std::string> nachrichten;
    bool ExecuteJSArg(const char*, const char* text) override
    {
        nachrichten.push_back(text);
        return true;
    }
};

struct Beispiele : ::testing::Test {
    std::filesystem::path state = std::filesystem::temp_directory_path() / "mavrost-shell-test";

    void SetUp() override
    {
        std::filesystem::remove_all(state);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        ProgrammStart();
    }
    void TearDown() override { std::filesystem::remove_all(state); }

    std::string Rechne(const char* name, AufzeichnenderBrowser& browser)
    {
        return Einzelrechnung(Lesen(std::filesystem::path(MAVROST_BEISPIELE) / name), browser);
    }
    static std::vector<std::string> Fehler(const std::string& ergebnis)
    {
        XMLParser doc;
        doc.SetDocument(ergebnis.c_str());
        std::vector<std::string> texte;
        while (doc.FindElement("//Fehler"))
            if (!doc.GetAttribute("Text").empty())
                texte.push_back(doc.GetAttribute("Text"));
        return texte;
    }
    static int Zaehle(const std::string& text, const std::string& teil)
    {
        int n = 0;
        for (std::size_t at = text.find(teil); at != std::string::npos; at = text.find(teil, at + 1))
            ++n;
        return n;
    }
};

}  // namespace

TEST_F(Beispiele, WithoutStagesTheComponentComesBackWithItsLog)
{
    AufzeichnenderBrowser browser;
    const std::string ergebnis = Rechne("traeger-uebernahme.xml", browser);
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocument(ergebnis.c_str()));
    EXPECT_TRUE(doc.FindElement("/mavrost/Stäbe/Stab"));
    EXPECT_FALSE(doc.FindElement("/mavrost/Status"));
    ASSERT_TRUE(doc.FindElement("/mavrost/Log/Ablauf/Memory"));
    EXPECT_EQ(doc.GetAttribute("Typ"), "Start");
    EXPECT_FALSE(HatFehler(ergebnis));
    EXPECT_TRUE(browser.nachrichten.empty());

    // The log file got the opening line and one Ablauf per run.
    Rechne("traeger-uebernahme.xml", browser);
    clog.Close();  // the stream keeps the file open after a run
    const std::string log = Lesen(state / "mavrost" / "Logfile.xml");
    EXPECT_EQ(log.rfind("<mavrost><Memory Typ=\"Start\"", 0), 0u) << log;
    EXPECT_EQ(Zaehle(log, "<Ablauf Satus=\"Start\">"), 2);
    EXPECT_EQ(Zaehle(log, "</Ablauf>"), 2);
}

TEST_F(Beispiele, SearchOutcomes)
{
    struct Fall {
        const char* job;
        int analysen;
        std::vector<std::string> fehler;
    };
    const Fall faelle[] = {
        {"traeger-ausnutzung-erfuellt.xml", 1, {}},
        {"traeger-ausnutzung-stillstand.xml", 7, {"Ausnutzung wird nicht mehr geringer! Suche abgebrochen."}},
        {"traeger-suche-ohne-abbruchregel.xml", 100, {"Die Suche wurde nach 100 Durchgängen abgebrochen."}},
        {"traeger-unbekannte-norm.xml", 0, {"Unbekannte Nachweisnorm 'EN1992'."}},
        {"auftrag-ohne-eingabe.xml", 1, {"Der Berechnungsauftrag enthält keine gültige Eingabe."}},
    };
    for (const Fall& f : faelle) {
        AufzeichnenderBrowser browser;
        const std::string ergebnis = Rechne(f.job, browser);
        EXPECT_EQ(Fehler(ergebnis), f.fehler) << f.job;
        EXPECT_EQ(HatFehler(ergebnis), !f.fehler.empty()) << f.job;
        int starts = 0;
        for (const std::string& n : browser.nachrichten)
            starts += n == "{ \"Art\":\"Analyse\", \"Text\":\"Start\" }";
        EXPECT_EQ(starts, f.analysen) << f.job;
        XMLParser doc;
        ASSERT_TRUE(doc.SetDocument(ergebnis.c_str())) << f.job;
        EXPECT_TRUE(doc.FindElement("/mavrost/Log/Ablauf")) << f.job;
    }
}

TEST_F(Beispiele, UtilisationIsReportedPerPass)
{
    AufzeichnenderBrowser browser;
    Rechne("traeger-ausnutzung-stillstand.xml", browser);
    ASSERT_GE(browser.nachrichten.size(), 3u);
    EXPECT_EQ(browser.nachrichten[0], "{ \"Art\":\"Analyse\", \"Text\":\"Start\" }");
    EXPECT_EQ(browser.nachrichten[1], "{ \"Art\":\"Ausnutzung\", \"Text\":\"1.18\" }");
    EXPECT_EQ(browser.nachrichten[2], "{ \"Art\":\"Analyse\", \"Text\":\"Stop\" }");
}

TEST(KonsolenBrowser, TerminalGetsUtf8)
{
    EXPECT_EQ(Latin1NachUtf8("St\xE4"
                             "be"),
              "St\xC3\xA4"
              "be");
    EXPECT_EQ(Latin1NachUtf8("abc"), "abc");
}
