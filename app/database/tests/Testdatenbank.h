// A fresh project database for each test (a SQLite file in its own folder,
// or a new database on the server MAVROST_TEST_POSTGRESQL names), the
// issue's fixture rows, and a user interface that records its boxes.
#pragma once

#include "app/database/C_DBCON.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Aufzeichnung : Oberflaeche {
    std::vector<std::string> meldungen;
    int wahl = 2;
    std::optional<std::string> datei;
    std::string pfad;

    void Meldung(const std::string& text) override { meldungen.push_back(text); }
    int DatenbankWahl() override { return wahl; }
    std::optional<std::string> DateiWahl(bool) override { return datei; }
    std::string DatenbankPfad() override { return pfad; }
    void DatenbankPfadSetzen(const std::string& p) override { pfad = p; }
};

// The first n bytes in hexadecimal, each followed by a blank.
std::string Hex(const std::string& bytes, size_t n);

// The data folder of the build tree.
std::filesystem::path DatenOrdnerDerTests();

class Testdatenbank {
public:
    Testdatenbank();
    ~Testdatenbank();
    Testdatenbank(const Testdatenbank&) = delete;
    Testdatenbank& operator=(const Testdatenbank&) = delete;

    static bool AufServer();
    // The server path of a further empty database (dropped with this one).
    std::string LeereServerdatenbank();
    std::filesystem::path ordner;  // a folder of this test's own
    std::string pfad;  // the database made from the scripts
    Aufzeichnung ui;
    C_DBCON con;

    // Connects con; fails the test on anything but 1.
    void Verbinden();
    // PRO (5,'P'), (6,"O'Neil"); ABS (7,5,'A'), (8,1,'S'); BTL (9,7,'B'), (12,1,'B1'), (13,8,'X').
    void Fixture();
    void Projekt(int nr, const std::string& kurz);
    void Abschnitt(int nr, int pro, const std::string& kurz);
    void Bauteil(int nr, int abs, const std::string& kurz);
    // The first column of the first row of a query, as text; "NULL" for none.
    std::string Wert(const std::string& sql, const std::vector<odbc::Wert>& parameter = {});
    void Sql(const std::string& sql, const std::vector<odbc::Wert>& parameter = {});

private:
    std::vector<std::string> serverdatenbanken_;
};
