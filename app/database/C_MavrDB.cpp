#include "app/database/C_MavrDB.h"

#include <filesystem>

void C_MavrDB::OpenEx(const std::string& pfad)
{
    Close();
    Dialekt dialekt = Dialekt::Zu(pfad);
    // The SQLite driver makes a missing file; opening must never create a database.
    std::error_code ec;
    if (dialekt.art() == Dialekt::Art::SQLite && !std::filesystem::is_regular_file(pfad, ec))
        throw CDBException(SQL_ERROR, "Die Datei gibt es nicht.", "");
    auto verbindung = std::make_unique<odbc::Verbindung>();
    verbindung->Oeffnen(dialekt.Verbindungstext());
    dialekt.Einrichten(*verbindung);
    schreibbar_ = !dialekt.NurLesen(*verbindung);
    verbindung_ = std::move(verbindung);
    dialekt_ = dialekt;
    pfad_ = pfad;
}

void C_MavrDB::Close()
{
    verbindung_.reset();
    pfad_.clear();
    schreibbar_ = false;
}

bool C_MavrDB::Antwortet()
{
    if (!IsOpen())
        return false;
    try {
        odbc::Anweisung a(*verbindung_);
        a.Ausfuehren("SELECT 1");
        return a.Naechste();
    } catch (const CDBException&) {
        return false;
    }
}

odbc::Verbindung& C_MavrDB::Verbindung() const
{
    if (!verbindung_)
        throw CDBException(SQL_INVALID_HANDLE, "Keine Datenbank geöffnet", "");
    return *verbindung_;
}
