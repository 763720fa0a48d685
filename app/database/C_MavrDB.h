// The database object: one ODBC connection to a SQLite file or a PostgreSQL server.
#pragma once

#include "app/database/Dialekt.h"
#include "app/database/Odbc.h"

#include <memory>
#include <string>

class C_MavrDB {
public:
    // Opens the database at the path (a file, or "postgresql:…"); throws
    // CDBException with the driver's text. No cursor library: the recordsets read whole rows.
    void OpenEx(const std::string& pfad);
    void Close();
    bool IsOpen() const { return verbindung_ && verbindung_->IstOffen(); }
    // False when the program may not write (set by OpenEx).
    bool CanUpdate() const { return schreibbar_; }
    // Whether the connection still answers (a server may have gone away).
    bool Antwortet();
    const std::string& Pfad() const { return pfad_; }
    const Dialekt& dialekt() const { return dialekt_; }
    odbc::Verbindung& Verbindung() const;

private:
    std::unique_ptr<odbc::Verbindung> verbindung_;
    Dialekt dialekt_;
    std::string pfad_;
    bool schreibbar_ = false;
};
