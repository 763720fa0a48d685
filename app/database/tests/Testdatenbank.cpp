#include "Testdatenbank.h"

#include "app/database/Anlegen.h"
#include "app/database/C_DBPATH.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

std::string Hex(const std::string& bytes, size_t n)
{
    std::string out;
    char puffer[4];
    for (size_t i = 0; i < n && i < bytes.size(); ++i) {
        std::snprintf(puffer, sizeof puffer, "%02X ", static_cast<unsigned char>(bytes[i]));
        out += puffer;
    }
    return out;
}

std::filesystem::path DatenOrdnerDerTests()
{
    return std::filesystem::path(MAVROST_DATA_DIR);
}

namespace {

std::string ServerAdmin()
{
    const char* s = std::getenv("MAVROST_TEST_POSTGRESQL");
    return s ? s : "";
}

std::string MitDatenbank(const std::string& admin, const std::string& name)
{
    std::string pfad = admin;
    size_t pos = pfad.find("dbname=");
    size_t ende = pfad.find(' ', pos);
    return pfad.replace(pos, (ende == std::string::npos ? pfad.size() : ende) - pos, "dbname=" + name);
}

void AufAdmin(const std::string& sql)
{
    odbc::Verbindung v;
    v.Oeffnen(Dialekt::Zu(ServerAdmin()).Verbindungstext());
    odbc::Anweisung a(v);
    a.Ausfuehren(sql);
}

}  // namespace

bool Testdatenbank::AufServer()
{
    return !ServerAdmin().empty();
}

Testdatenbank::Testdatenbank()
{
    char vorlage[] = "/tmp/mavrost-db-XXXXXX";
    ordner = mkdtemp(vorlage);
    con.SetOberflaeche(ui);
    con.SetDatenOrdner(DatenOrdnerDerTests());
    pfad = AufServer() ? LeereServerdatenbank() : (ordner / "Projekte.db").string();
    EXPECT_EQ(con.CreateDatabase(pfad), 1) << (ui.meldungen.empty() ? "" : ui.meldungen.back());
}

std::string Testdatenbank::LeereServerdatenbank()
{
    static std::atomic<int> zaehler {0};
    std::string name = "mt_" + std::to_string(getpid()) + "_" + std::to_string(++zaehler);
    AufAdmin("CREATE DATABASE " + name);
    serverdatenbanken_.push_back(name);
    return MitDatenbank(ServerAdmin(), name);
}

Testdatenbank::~Testdatenbank()
{
    con.DisconnectDatabase();
    for (const auto& name : serverdatenbanken_)
        AufAdmin("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    std::error_code ec;
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(ordner, ec);
}

void Testdatenbank::Verbinden()
{
    ASSERT_EQ(con.ConnectDatabase(pfad), 1) << (ui.meldungen.empty() ? "" : ui.meldungen.back());
}

void Testdatenbank::Sql(const std::string& sql, const std::vector<odbc::Wert>& parameter)
{
    ASSERT_EQ(con.ExecuteSQL(sql, 1, parameter), 1) << sql << ": " << (ui.meldungen.empty() ? "" : ui.meldungen.back());
}

void Testdatenbank::Projekt(int nr, const std::string& kurz)
{
    Sql("INSERT INTO PRO (PROnr, PROkurz, PROsuch, USRnr) VALUES (?, ?, ?, 0)",
        {odbc::Wert::Ganz(nr), odbc::Wert::Text(kurz), odbc::Wert::Text(Suchname(kurz))});
}

void Testdatenbank::Abschnitt(int nr, int pro, const std::string& kurz)
{
    Sql("INSERT INTO ABS (ABSnr, PROnr, ABSkurz, ABSsuch) VALUES (?, ?, ?, ?)",
        {odbc::Wert::Ganz(nr), odbc::Wert::Ganz(pro), odbc::Wert::Text(kurz), odbc::Wert::Text(Suchname(kurz))});
}

void Testdatenbank::Bauteil(int nr, int abs, const std::string& kurz)
{
    Sql("INSERT INTO BTL (BTLnr, ABSnr, PLNnr, BTLkurz, BTLsuch) VALUES (?, ?, 0, ?, ?)",
        {odbc::Wert::Ganz(nr), odbc::Wert::Ganz(abs), odbc::Wert::Text(kurz), odbc::Wert::Text(Suchname(kurz))});
}

void Testdatenbank::Fixture()
{
    Verbinden();
    Projekt(5, "P");
    Projekt(6, "O'Neil");
    Abschnitt(7, 5, "A");
    Abschnitt(8, 1, "S");
    Bauteil(9, 7, "B");
    Bauteil(12, 1, "B1");
    Bauteil(13, 8, "X");
    if (AufServer())
        for (const char* t : {"pro", "abs", "btl"})
            Sql(std::string("SELECT setval(pg_get_serial_sequence('") + t + "', '" + t + "nr'), (SELECT max(" + t +
                "nr) FROM " + t + "))");
}

std::string Testdatenbank::Wert(const std::string& sql, const std::vector<odbc::Wert>& parameter)
{
    odbc::Anweisung a(con.GetDatabase()->Verbindung());
    a.Ausfuehren(sql, parameter);
    if (!a.Naechste())
        return "NULL";
    odbc::Wert w = a.Lesen(1, odbc::Wert::Art::Text);
    return w.IstNull() ? "NULL" : w.daten;
}
