// Connecting and accepting a database, creating one from the scripts, and one box for each way it can fail.
#include "Testdatenbank.h"

#include "app/database/Anlegen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

}  // namespace

TEST(Verbindung, VersionDecidesWhetherTheDatabaseIsAccepted)
{
    struct Fall {
        const char* anweisung;  // run on the fresh database before connecting again
        int ergebnis;
        const char* meldung;
    } faelle[] = {
        {nullptr, 1, nullptr},
        {"UPDATE PRO SET Version = 5713 WHERE PROnr = 1", 0,
         "Diese Datenbank hat ein höhere Version als mavrost !!!\r\r"},
        {"DELETE FROM PRO", 0, "Mit dieser Datenbank kann mavrost nicht rechnen !!!\r\r"},
        {"UPDATE PRO SET Version = NULL", 0, "Mit dieser Datenbank kann mavrost nicht rechnen !!!\r\r"},
        {"UPDATE PRO SET Version = 5711", 0,
         "Die Datenbank hat die Version 5711; ältere Datenbanken kann mavrost noch nicht konvertieren !!!"},
    };
    for (const auto& f : faelle) {
        Testdatenbank t;
        t.Verbinden();
        if (f.anweisung) {
            t.Sql(f.anweisung);
            t.con.DisconnectDatabase();
        }
        EXPECT_EQ(t.con.ConnectDatabase(t.pfad), f.ergebnis) << (f.anweisung ? f.anweisung : "");
        ASSERT_EQ(t.ui.meldungen.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(t.ui.meldungen[0], f.meldung);
            EXPECT_EQ(t.con.GetCurrentPath(), "");
        }
    }
}

TEST(Verbindung, TheCurrentPathIsNotOpenedTwice)
{
    Testdatenbank t;
    t.Verbinden();
    const odbc::Verbindung* erste = &t.con.GetDatabase()->Verbindung();
    const CdbBTL* btl = t.con.BTL();
    EXPECT_EQ(t.con.ConnectDatabase(t.pfad), 1);
    EXPECT_EQ(&t.con.GetDatabase()->Verbindung(), erste);
    EXPECT_EQ(t.con.BTL(), btl);
    EXPECT_EQ(t.con.GetVersion(), 5712);
    EXPECT_TRUE(t.ui.meldungen.empty());
    t.con.DisconnectDatabase();
    EXPECT_EQ(t.con.BTL(), nullptr);
    EXPECT_FALSE(t.con.GetDatabase()->IsOpen());
}

TEST(Verbindung, BadFilesGiveOneBoxWithTheDriverTextAndThePath)
{
    if (Testdatenbank::AufServer())
        GTEST_SKIP() << "files only";
    Testdatenbank t;
    const std::string kein = (t.ordner / "fehlt" / "Projekte.db").string();
    const std::string text = (t.ordner / "text.db").string();
    std::ofstream(text) << "Dies ist keine Datenbank, sondern ein Brief an den Bauherrn.\n";
    const std::string option = (t.ordner / "x.db;LoadExt=/tmp/x.so").string();
    struct Fall {
        std::string pfad;
        const char* grund;
    } faelle[] = {
        {kein, "Die Datei gibt es nicht."},
        {text, "not a database"},
        {option, "; { }"},
    };
    for (const auto& f : faelle) {
        t.ui.meldungen.clear();
        EXPECT_EQ(t.con.ConnectDatabase(f.pfad), 0);
        ASSERT_EQ(t.ui.meldungen.size(), 1u) << f.pfad;
        EXPECT_TRUE(Enthaelt(t.ui.meldungen[0], f.grund)) << t.ui.meldungen[0];
        EXPECT_TRUE(Enthaelt(t.ui.meldungen[0], "Datenbank: " + f.pfad)) << t.ui.meldungen[0];
        EXPECT_EQ(t.con.GetCurrentPath(), "");
    }
    // Nothing was made on the way.
    EXPECT_FALSE(std::filesystem::exists(t.ordner / "fehlt"));
    EXPECT_FALSE(std::filesystem::exists(option));
}

TEST(Verbindung, AWriteProtectedFileIsRefusedEvenForRoot)
{
    if (Testdatenbank::AufServer())
        GTEST_SKIP() << "files only";
    Testdatenbank t;
    ASSERT_EQ(chmod(t.pfad.c_str(), 0444), 0);
    EXPECT_EQ(t.con.ConnectDatabase(t.pfad), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0], "Es kann kein Update auf die Datenbank durchgeführt werden!");
    EXPECT_TRUE(t.con.IsReadOnly());
    EXPECT_EQ(t.con.GetCurrentPath(), "");
}

TEST(Verbindung, AReadOnlyServerDatabaseIsRefused)
{
    if (!Testdatenbank::AufServer())
        GTEST_SKIP() << "server only";
    Testdatenbank t;
    t.Verbinden();
    const std::string name = t.pfad.substr(t.pfad.find("dbname=") + 7,
                                           t.pfad.find(' ', t.pfad.find("dbname=")) - t.pfad.find("dbname=") - 7);
    t.Sql("ALTER DATABASE " + name + " SET default_transaction_read_only = on");
    t.con.DisconnectDatabase();
    EXPECT_EQ(t.con.ConnectDatabase(t.pfad), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0], "Es kann kein Update auf die Datenbank durchgeführt werden!");
}

TEST(Verbindung, ALostServerIsConnectedAgain)
{
    if (!Testdatenbank::AufServer())
        GTEST_SKIP() << "server only";
    Testdatenbank t;
    t.Verbinden();
    const odbc::Verbindung* erste = &t.con.GetDatabase()->Verbindung();
    // Another session ends this one, as a restarted server would.
    C_DBCON admin;
    admin.SetOberflaeche(t.ui);
    ASSERT_EQ(admin.ConnectDatabase(t.pfad), 1);
    ASSERT_EQ(
        admin.ExecuteSQL("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                         "AND pid <> pg_backend_pid()",
                         1),
        1);
    EXPECT_EQ(t.con.ConnectDatabase(t.pfad), 1);
    EXPECT_NE(&t.con.GetDatabase()->Verbindung(), erste);
    EXPECT_EQ(t.con.GetVersion(), 5712);
}

TEST(Verbindung, ExecuteSqlShowsTheErrorBoxOnlyWhenAsked)
{
    Testdatenbank t;
    t.Verbinden();
    EXPECT_EQ(t.con.ExecuteSQL("SELECT * FROM KeineTabelle", 0), 0);
    EXPECT_TRUE(t.ui.meldungen.empty());
    EXPECT_EQ(t.con.ExecuteSQL("SELECT * FROM KeineTabelle", 1), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].rfind("Fehler Nr -1 beim Kontaktieren der Datenbank !!!\r\rFehlermeldung:\r", 0), 0u)
        << t.ui.meldungen[0];
    EXPECT_TRUE(Enthaelt(t.ui.meldungen[0], "\r\rState, Native, Origin:\rState:")) << t.ui.meldungen[0];
    EXPECT_TRUE(Enthaelt(t.ui.meldungen[0], "keinetabelle") || Enthaelt(t.ui.meldungen[0], "KeineTabelle"));
}

TEST(Verbindung, QuotedAndBoundValuesNeverChangeTheStatement)
{
    Testdatenbank t;
    t.Fixture();
    const Dialekt& d = t.con.GetDatabase()->dialekt();
    EXPECT_EQ(t.con.ExecuteSQL("SELECT " + d.Name("x]; DROP TABLE PRO; --") + " FROM PRO", 0), 0);
    EXPECT_EQ(t.con.ExecuteSQL("SELECT PROnr FROM " + d.Name("PRO; DROP TABLE PRO"), 0), 0);
    t.Sql("UPDATE PRO SET PROlang = ? WHERE PROnr = ?",
          {odbc::Wert::Text("O'Neil'); DROP TABLE PRO; --"), odbc::Wert::Ganz(6)});
    EXPECT_EQ(t.Wert("SELECT PROlang FROM PRO WHERE PROnr = 6"), "O'Neil'); DROP TABLE PRO; --");
    EXPECT_EQ(t.Wert("SELECT count(*) FROM PRO"), "3");
}

TEST(Verbindung, FirstUseMakesTheDefaultDatabase)
{
    Testdatenbank t;
    const std::string alt = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", (t.ordner / "daten").c_str(), 1);
    const std::filesystem::path erwartet = t.ordner / "daten" / "mavrost" / "Projekte.db";
    EXPECT_EQ(StandardDatenbank(), erwartet);
    EXPECT_EQ(DatenbankBeimStart(t.con), 1);
    EXPECT_TRUE(t.ui.meldungen.empty()) << t.ui.meldungen[0];
    EXPECT_EQ(t.ui.pfad, erwartet.string());
    EXPECT_EQ(t.con.GetCurrentPath(), erwartet.string());
    EXPECT_EQ(t.con.GetVersion(), 5712);
    // The next start finds the stored path; nothing but the file is in the folder.
    t.con.DisconnectDatabase();
    EXPECT_EQ(DatenbankBeimStart(t.con), 1);
    t.con.DisconnectDatabase();
    size_t dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(erwartet.parent_path()))
        dateien += e.path().filename() == "Projekte.db" ? 0 : 1;
    EXPECT_EQ(dateien, 0u);
    alt.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", alt.c_str(), 1);
}

TEST(Verbindung, AStartThatCannotConnectEndsWhenTheChoiceIsCancelled)
{
    Testdatenbank t;
    t.ui.pfad = (t.ordner / "weg.db").string();
    t.ui.wahl = 2;
    EXPECT_EQ(DatenbankBeimStart(t.con), 0);
    EXPECT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.pfad, (t.ordner / "weg.db").string());
}

TEST(Verbindung, TheChoiceDialogMakesOrOpensADatabase)
{
    if (Testdatenbank::AufServer())
        GTEST_SKIP() << "files only";
    Testdatenbank t;
    std::string pfad;
    t.ui.wahl = 3007;
    t.ui.datei = (t.ordner / "neu.db").string();
    EXPECT_EQ(t.con.ConfigDatabase(pfad), 1);
    EXPECT_EQ(pfad, *t.ui.datei);
    EXPECT_EQ(t.con.ConnectDatabase(pfad), 1);
    // An existing file is opened as it is.
    t.ui.wahl = 3008;
    t.ui.datei = t.pfad;
    EXPECT_EQ(t.con.ConfigDatabase(pfad), 1);
    EXPECT_EQ(pfad, t.pfad);
    t.ui.datei.reset();
    EXPECT_EQ(t.con.ConfigDatabase(pfad), 0);
    t.ui.wahl = 2;
    EXPECT_EQ(t.con.ConfigDatabase(pfad), 2);
    EXPECT_EQ(pfad, t.pfad);
}

namespace {

// A data folder whose scripts fail at their last statement.
std::filesystem::path KaputteSkripte(const std::filesystem::path& ordner, const char* dialekt)
{
    std::filesystem::path daten = ordner / "kaputt";
    for (const char* teil : {"Verwaltung", "Material"}) {
        std::filesystem::create_directories(daten / "Datenbank" / dialekt / teil);
        std::filesystem::copy(DatenOrdnerDerTests() / "DatenBank" / dialekt / teil,
                              daten / "Datenbank" / dialekt / teil);
    }
    const std::filesystem::path verwaltung = daten / "Datenbank" / dialekt / "Verwaltung";
    std::ofstream(verwaltung / "99-Fehler.sql") << "-- fails\nINSERT INTO KeineTabelle VALUES (1)\n";
    return daten;
}

}  // namespace

TEST(Verbindung, AFailedCreationLeavesNothingBehind)
{
    Testdatenbank t;
    const char* dialekt = Testdatenbank::AufServer() ? "PostgreSQL" : "SQLite";
    t.con.SetDatenOrdner(KaputteSkripte(t.ordner, dialekt));
    const std::string ziel = Testdatenbank::AufServer() ? t.LeereServerdatenbank() : (t.ordner / "neu.db").string();
    EXPECT_EQ(t.con.CreateDatabase(ziel), 0);
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_TRUE(Enthaelt(t.ui.meldungen[0], "99-Fehler.sql: INSERT INTO KeineTabelle")) << t.ui.meldungen[0];
    EXPECT_TRUE(Enthaelt(t.ui.meldungen[0], "Datenbank: " + ziel));
    if (Testdatenbank::AufServer()) {
        // The transaction took the tables with it.
        C_DBCON probe;
        probe.SetOberflaeche(t.ui);
        EXPECT_EQ(probe.ConnectDatabase(ziel), 0);
        EXPECT_TRUE(Enthaelt(t.ui.meldungen.back(), "nicht rechnen"));
    } else {
        for (const auto& e : std::filesystem::directory_iterator(t.ordner))
            EXPECT_TRUE(e.path().filename() == "Projekte.db" || e.path().filename() == "kaputt") << e.path();
    }
    // A missing script folder names itself; the resolver ignores the case of "Datenbank".
    t.ui.meldungen.clear();
    t.con.SetDatenOrdner(t.ordner / "nichts");
    EXPECT_EQ(t.con.CreateDatabase((t.ordner / "zwei.db").string()), 0);
    EXPECT_TRUE(Enthaelt(t.ui.meldungen.at(0), "Verwaltung\" fehlen in ")) << t.ui.meldungen[0];
    EXPECT_FALSE(OrdnerOhneFall(DatenOrdnerDerTests(), "Datenbank\\sqlite\\VERWALTUNG").empty());
    EXPECT_TRUE(OrdnerOhneFall(DatenOrdnerDerTests(), "Datenbank\\..\\DatenBank").empty());
}

TEST(Verbindung, ANewDatabaseOverAnOldOneReplacesItOnlyWhenComplete)
{
    if (Testdatenbank::AufServer())
        GTEST_SKIP() << "files only";
    Testdatenbank t;
    t.Fixture();
    t.con.DisconnectDatabase();
    t.con.SetDatenOrdner(KaputteSkripte(t.ordner, "SQLite"));
    std::string pfad;
    t.ui.wahl = 3007;
    t.ui.datei = t.pfad;
    EXPECT_EQ(t.con.ConfigDatabase(pfad), 0);
    EXPECT_EQ(pfad, "");
    t.Verbinden();
    EXPECT_EQ(t.Wert("SELECT PROkurz FROM PRO WHERE PROnr = 6"), "O'Neil");
    // With sound scripts the old file gives way to a new empty one.
    t.con.DisconnectDatabase();
    t.con.SetDatenOrdner(DatenOrdnerDerTests());
    EXPECT_EQ(t.con.ConfigDatabase(pfad), 1);
    t.Verbinden();
    EXPECT_EQ(t.Wert("SELECT count(*) FROM PRO"), "1");
}
