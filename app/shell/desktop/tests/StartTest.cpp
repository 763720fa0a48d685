// The desktop program's start and end: the steps in their order, each in the run log; what is dropped stays
// dropped; another user's lock on a catalogue ends the start; the database loop; the active project.
#include "app/browser/Seitenbrowser.h"
#include "app/database/tests/Testdatenbank.h"
#include "app/print/ErzeugePdf.h"
#include "app/shell/desktop/Anwendung.h"
#include "app/shell/desktop/C_INIT.h"
#include "app/shell/desktop/Nachrichten.h"
#include "platform/Daten.h"
#include "platform/Logdatei.h"
#include "platform/Ordner.h"
#include "platform/tests/Fremdsperre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

class Start : public ::testing::Test {
protected:
    void SetUp() override
    {
        wurzel_ = fs::path(std::getenv("XDG_CONFIG_HOME")).parent_path() /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(wurzel_);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            alt_.emplace_back(name, std::getenv(name));
            ::setenv(name, (wurzel_ / name).c_str(), 1);
        }
        C_INIT& init = C_INIT::Get();
        init.SetzeProjekt(1, "", "", "", "");
        init.SetzeAbschnitt(1, "", "");
        platform::RunLogSammeln(&log_);
    }
    void TearDown() override
    {
        platform::RunLogSammeln(nullptr);
        for (const auto& [name, wert] : alt_)
            ::setenv(name.c_str(), wert.c_str(), 1);
        fs::remove_all(wurzel_);
    }

    fs::path Daten() const { return wurzel_ / "XDG_DATA_HOME/mavrost"; }
    fs::path Katalogordner() const { return Daten() / "XMLOrdner"; }
    // The settings before the start, under the program's key.
    void Einstellen(const std::string& section, const std::string& entry, const std::string& text)
    {
        CRegistry r("mavrost");
        r.SetRegistryKey("mavrost EC");
        r.WriteProfileStringA(section, entry.c_str(), text.c_str());
        r.Sync();
    }
    std::vector<std::string> Schritte() const
    {
        std::vector<std::string> namen;
        const std::string kopf = "<Schritt Name=\"";
        for (size_t p = log_.find(kopf); p != std::string::npos; p = log_.find(kopf, p + 1)) {
            const size_t anfang = p + kopf.size();
            const size_t ende = log_.find('"', anfang);
            namen.push_back(log_.substr(anfang, ende - anfang));
            EXPECT_EQ(log_.compare(ende, 9, "\" Dauer=\""), 0) << log_.substr(p, 80);
        }
        return namen;
    }

    fs::path wurzel_;
    std::vector<std::pair<std::string, std::string>> alt_;
    std::string log_;
    Aufzeichnung ui_;
    C_DBCON con_;
};

TEST_F(Start, AFirstStartAsksNothingAndRunsEveryStepInOrder)
{
    const fs::path vorher = fs::current_path();
    C_mavrostApp app(con_, ui_);
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(ui_.meldungen.empty()) << ui_.meldungen.front();
    EXPECT_EQ(Schritte(),
              (std::vector<std::string> {"Befehlszeile", "Einstellungen", "Datenordner", "Infoseite", "Basiskataloge",
                                         "GlobalParam", "Tempordner", "PDF", "Hauptfenster", "Kataloge", "Datenbank",
                                         "AktivesProjekt", "Status", "Startfenster"}));
    EXPECT_NE(log_.find("</Start><Memory Typ=\"Start\" Pool=\""), std::string::npos) << log_;
    // The default database, the user's catalogue folder with its global parameters, the run's folder.
    EXPECT_EQ(con_.GetCurrentPath(), (Daten() / "Projekte.db").string());
    EXPECT_TRUE(fs::exists(Katalogordner() / "GlobalParam.xml"));
    const fs::path temp = C_INIT::Get().tempDir;
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(fs::is_empty(temp));  // no copies of page resources
    EXPECT_EQ(fs::current_path(), vorher);
    EXPECT_EQ(fegetexcept(), 0);  // no floating-point trap switched on
    EXPECT_NE(app.StatusText().find("<Version Status=\"unbekannt\">V0.1.0.0</Version>"), std::string::npos)
        << app.StatusText();
    EXPECT_NE(app.StatusText().find("Projekte.db</Datenbank>"), std::string::npos) << app.StatusText();
    // The connection's later boxes reach the desktop's user interface.
    con_.GetOberflaeche().Meldung("Später");
    EXPECT_EQ(ui_.meldungen, std::vector<std::string> {"Später"});
    ui_.meldungen.clear();

    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_NE(log_.find("<Memory Typ=\"Ende\" Pool=\""), std::string::npos);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(con_.GetCurrentPath(), "");
    CRegistry r("mavrost");
    r.SetRegistryKey("mavrost EC");
    EXPECT_EQ(r.GetProfileStringA("mavrDBPath", "mavrDBPath"), (Daten() / "Projekte.db").string());
}

// Every file below the folders with its size and time of writing.
std::vector<std::string> Bestand(const std::vector<fs::path>& ordner, const fs::path& flach)
{
    std::vector<std::string> liste;
    const auto eintragen = [&](const fs::directory_entry& e) {
        std::error_code ec;
        const auto zeit = fs::last_write_time(e.path(), ec).time_since_epoch().count();
        liste.push_back(e.path().string() + " " + std::to_string(e.is_regular_file(ec) ? e.file_size(ec) : 0) + " " +
                        std::to_string(zeit));
    };
    for (const fs::path& o : ordner)
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(o))
            eintragen(e);
    for (const fs::directory_entry& e : fs::directory_iterator(flach))
        eintragen(e);
    std::sort(liste.begin(), liste.end());
    return liste;
}

TEST_F(Start, AStartAndItsEndWriteNothingIntoTheProgramsOwnFolders)
{
    const fs::path programm = fs::read_symlink("/proc/self/exe").parent_path();
    const std::vector<fs::path> ordner {GuiOrdner(), platform::DatenOrdner()};
    const std::vector<std::string> vorher = Bestand(ordner, programm);
    {
        C_mavrostApp app(con_, ui_);
        ASSERT_TRUE(app.InitInstance({}));
        app.ExitInstance();
    }
    EXPECT_EQ(Bestand(ordner, programm), vorher);
    // What the run wrote is the user's: the settings, the catalogue folder, the database and the run log.
    EXPECT_TRUE(fs::exists(wurzel_ / "XDG_CONFIG_HOME"));
    EXPECT_TRUE(fs::exists(Daten() / "Projekte.db"));
}

TEST_F(Start, TheSettingChoosesFopAsAProcessPerDocument)
{
    for (const char* wert : {"1", "0"}) {
        Einstellen("PDF", "FopExtern", wert);
        C_mavrostApp app(con_, ui_);
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_EQ(Anwendungsdruck().FopExtern(), std::string(wert) == "1");
        app.ExitInstance();
        EXPECT_FALSE(Anwendungsdruck().Helfer().Laeuft());
    }
}

TEST_F(Start, AnEndWithoutAStartWritesNoSettings)
{
    C_mavrostApp app(con_, ui_);
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_FALSE(fs::exists(wurzel_ / "XDG_CONFIG_HOME"));
    EXPECT_TRUE(log_.empty()) << log_;
}

TEST_F(Start, AWaitingServicePackIsNeitherAskedForNorRun)
{
    const fs::path update = Daten() / "Update";
    fs::create_directories(update);
    const fs::path marke = wurzel_ / "gelaufen";
    {
        std::ofstream bat(update / "SPmavrost.bat");
        bat << "touch '" << marke.string() << "'\n";
    }
    fs::permissions(update / "SPmavrost.bat", fs::perms::owner_all);
    C_mavrostApp app(con_, ui_);
    ASSERT_TRUE(app.InitInstance({"-servicepack"}));
    EXPECT_EQ(app.servicePackKanal, "ServicePacks/EntwicklerSP");
    app.ExitInstance();
    EXPECT_TRUE(ui_.meldungen.empty());
    EXPECT_FALSE(fs::exists(marke));
    EXPECT_TRUE(fs::exists(update / "SPmavrost.bat"));
}

TEST_F(Start, AnotherUsersLockOnACatalogueEndsTheStartWithItsMessage)
{
    struct Fall {
        const char* datei;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"mavrUserOrtsDaten.xml",
         "Ortsdaten werden von einem anderen Benutzer bearbeitet. mavrost kann nicht "
         "geöffnet werden."},
        {"EC1-1eigene.xml",
         "Einwirkungen werden von einem anderen Benutzer bearbeitet. mavrost kann nicht "
         "geöffnet werden."},
        {"mavrUserQuerschnittDaten.xml",
         "Kennwerte werden von einem anderen Benutzer bearbeitet. mavrost kann "
         "nicht geöffnet werden."},
        {"mavrUserBewehrungsDaten.xml",
         "Kennwerte werden von einem anderen Benutzer bearbeitet. mavrost kann "
         "nicht geöffnet werden."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        fs::create_directories(Katalogordner());
        std::ofstream(Katalogordner() / f.datei) << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><mavrost/>";
        fremd::Prozess halter(Katalogordner() / f.datei, true);
        Aufzeichnung ui;
        log_.clear();
        C_mavrostApp app(con_, ui);
        EXPECT_FALSE(app.InitInstance({}));
        EXPECT_EQ(ui.meldungen, std::vector<std::string> {f.meldung});
        EXPECT_EQ(con_.GetCurrentPath(), "");
        app.ExitInstance();
        EXPECT_EQ(log_.find("<Memory"), std::string::npos) << log_;
        fs::remove(Katalogordner() / f.datei);
    }
}

TEST_F(Start, ABrokenUserCatalogueIsNamedAndTheStartGoesOn)
{
    fs::create_directories(Katalogordner());
    std::ofstream(Katalogordner() / "mavrUserOrtsDaten.xml") << "<mavrost>\n<Ort Name=\"A\">\n</mavrost>\n";
    C_mavrostApp app(con_, ui_);
    EXPECT_TRUE(app.InitInstance({}));
    ASSERT_EQ(ui_.meldungen.size(), 1u);
    EXPECT_NE(ui_.meldungen[0].find((Katalogordner() / "mavrUserOrtsDaten.xml").string() + ": "), std::string::npos)
        << ui_.meldungen[0];
    EXPECT_NE(ui_.meldungen[0].find("Zeile 3, Spalte"), std::string::npos) << ui_.meldungen[0];
    EXPECT_NE(log_.find("<Katalog Datei=\"" + (Katalogordner() / "mavrUserOrtsDaten.xml").string() + "\" Zeile=\"3\">"),
              std::string::npos)
        << log_;
    app.ExitInstance();
}

TEST(Umwandlungsschritte, OneBitPerVersionStep)
{
    EXPECT_EQ(Umwandlungsschritte(5711), 0x1000000u);
    EXPECT_EQ(Umwandlungsschritte(4499), 0x1FFFFFFu);
    EXPECT_EQ(Umwandlungsschritte(4500), 0x1FFFFFEu);
    EXPECT_EQ(Umwandlungsschritte(5204), 0x1FFE000u);
    EXPECT_EQ(Umwandlungsschritte(5712), 0u);
    EXPECT_EQ(Umwandlungsschritte(6000), 0u);
}

TEST_F(Start, AnOlderDatabaseIsRefusedNamingItsVersionAndAnotherMayBeChosen)
{
    Testdatenbank alt;
    alt.Verbinden();
    alt.Sql("UPDATE PRO SET Version = 5711");
    alt.con.DisconnectDatabase();
    Einstellen("mavrDBPath", "mavrDBPath", alt.pfad);
    {
        // The choice cancelled: the start ends.
        C_mavrostApp app(con_, ui_);
        EXPECT_FALSE(app.InitInstance({}));
        ASSERT_EQ(ui_.meldungen.size(), 1u);
        EXPECT_NE(ui_.meldungen[0].find("Version 5711"), std::string::npos) << ui_.meldungen[0];
        app.ExitInstance();
    }
    // An existing database chosen in its place is connected and kept.
    Testdatenbank neu;
    Aufzeichnung ui;
    ui.wahl = 3008;
    ui.datei = neu.pfad;
    C_mavrostApp app(con_, ui);
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(con_.GetCurrentPath(), neu.pfad);
    EXPECT_EQ(app.einstellungen.dbPath, neu.pfad);
    app.ExitInstance();
    CRegistry r("mavrost");
    r.SetRegistryKey("mavrost EC");
    EXPECT_EQ(r.GetProfileStringA("mavrDBPath", "mavrDBPath"), neu.pfad);
}

TEST_F(Start, TheAutomaticRunTakesItsListsDatabaseAndCompletesTheList)
{
    Testdatenbank db;
    db.Fixture();
    db.Sql("UPDATE BTL SET BTLtyp = 'Balken', BTLmat = 'EC2' WHERE BTLnr = 9");
    db.con.DisconnectDatabase();
    // The command line's name is taken in lower case.
    const fs::path ordner = fs::temp_directory_path() / ("testlauf-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    std::ofstream(ordner / "liste.xml") << "<mavrost><Datenbank Pfad=\"" + db.pfad +
            "\"><Projekte><Alle/></Projekte></Datenbank></mavrost>";
    C_mavrostApp app(con_, ui_);
    ASSERT_TRUE(app.InitInstance({"-autoxml-" + (ordner / "liste.xml").string()}));
    EXPECT_TRUE(ui_.meldungen.empty()) << ui_.meldungen.front();
    EXPECT_EQ(con_.GetCurrentPath(), db.pfad);
    ASSERT_TRUE(app.testliste.FindElement("//Btl"));
    EXPECT_EQ(app.testliste.GetAttribute("Pro") + "/" + app.testliste.GetAttribute("Abs") + "/" +
                  app.testliste.GetAttribute("Name"),
              "P/A/B");
    const std::vector<std::string> schritte = Schritte();
    EXPECT_NE(std::find(schritte.begin(), schritte.end(), "Testliste"), schritte.end());
    EXPECT_EQ(schritte.back(), "Testlauf");
    app.ExitInstance();
    fs::remove_all(ordner);
}

TEST_F(Start, ARestartClosesTheMainWindowAndStartsTheProgramWithItsCommandLine)
{
    C_mavrostApp app(con_, ui_);
    ASSERT_TRUE(app.InitInstance({"-regpostfix:Neu", "x y"}));
    // The program file's stand-in writes down how it was called.
    const fs::path aufruf = wurzel_ / "aufruf";
    app.programmDatei = wurzel_ / "mavrost.sh";
    std::ofstream(app.programmDatei) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + aufruf.string() + ".teil' && mv '" +
            aufruf.string() + ".teil' '" + aufruf.string() + "'\n";
    fs::permissions(app.programmDatei, fs::perms::owner_all);
    for (platform::Message m; platform::PeekMessage(m);) { }
    ASSERT_TRUE(app.StartProgram());
    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(m));
    EXPECT_EQ(m.message, nachricht::kClose);
    for (int i = 0; i < 1000 && !fs::exists(aufruf); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(aufruf);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "-regpostfix:Neu\nx y\n");
    app.ExitInstance();
}

TEST_F(Start, TheLastComponentsProjectAndSectionBecomeActive)
{
    Testdatenbank db;
    db.Verbinden();
    db.Projekt(5, "Haus");
    db.Sql("UPDATE PRO SET PROlang = ?, PRObauherr = ?, PROort = ? WHERE PROnr = 5",
           {odbc::Wert::Text("Haus Müller"), odbc::Wert::Text("Fa. Bau"), odbc::Wert::Text("Graz")});
    db.Abschnitt(7, 5, "EG");
    db.Sql("UPDATE ABS SET ABSlang = ? WHERE ABSnr = 7", {odbc::Wert::Text("Erdgeschoß")});
    db.con.DisconnectDatabase();
    Einstellen("mavrDBPath", "mavrDBPath", db.pfad);
    Einstellen("AktivState", "Pfad", "Haus\\EG\\Träger 1");
    C_mavrostApp app(con_, ui_);
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(C_INIT::Get().GetActivePathText(), "P: Haus A: EG ");
    EXPECT_EQ(C_INIT::Get().activeProNr, 5);
    EXPECT_EQ(C_INIT::Get().activeAbsNr, 7);
    // Printed documents take them for their head and foot and the PDF's proposed name.
    const AktiverStand druck = Anwendungsdruck().Aktiv();
    EXPECT_EQ(druck.angaben.projekt + "|" + druck.angaben.abschnitt + "|" + druck.angaben.bauherr + "|" +
                  druck.angaben.ort + "|" + druck.projektKurz + "|" + druck.abschnittKurz,
              "Haus Müller|Erdgeschoß|Fa. Bau|Graz|Haus|EG");
    app.ExitInstance();

    // A path the database does not hold leaves the system project active.
    C_INIT::Get().SetzeProjekt(1, "", "", "", "");
    Einstellen("AktivState", "Pfad", "Garage\\EG\\T");
    C_mavrostApp zweite(con_, ui_);
    ASSERT_TRUE(zweite.InitInstance({}));
    EXPECT_EQ(C_INIT::Get().GetActivePathText(), "");
    zweite.ExitInstance();
}

}  // namespace
