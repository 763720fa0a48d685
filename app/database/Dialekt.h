// What differs between the SQLite file and a PostgreSQL server: the driver,
// the connection string, quoted names, the key of an insert, read-only.
#pragma once

#include "app/database/Odbc.h"

#include <string>

class Dialekt {
public:
    enum class Art { SQLite, PostgreSQL };

    // The path names a SQLite file, or a server as
    // "postgresql:host=… port=… dbname=… user=…". Throws CDBException for a
    // value the driver would read as further options, or an unknown key.
    static Dialekt Zu(const std::string& pfad);
    static bool IstServer(const std::string& pfad);

    Art art() const { return art_; }
    // The folder of the set-up scripts below "DatenBank".
    const char* Skriptordner() const;
    // The connection string with the chosen driver; throws CDBException without one.
    std::string Verbindungstext() const;
    // What a connection runs first.
    void Einrichten(odbc::Verbindung& verbindung) const;
    // A table or column name as one identifier, whatever it holds.
    std::string Name(const std::string& bezeichner) const;
    // The statement that inserts and answers its own key as one column.
    std::string EinfuegenMitSchluessel(const std::string& insert, const std::string& schluessel) const;
    // The statement answering the new key afterwards (empty when the insert answers it).
    std::string NeuerSchluessel() const;
    // Whether the program may not write: a file without write access, or a
    // server session that is read-only or may not change components.
    bool NurLesen(odbc::Verbindung& verbindung) const;
    // The file of a SQLite database (empty for a server).
    const std::string& Datei() const { return datei_; }

    // The driver of the dialect among the installed ones (empty when none fits).
    static std::string TreiberWahl(Art art, const std::vector<std::string>& installiert);

private:
    Art art_ = Art::SQLite;
    std::string datei_;
    std::string host_, port_, dbname_, user_;
};
