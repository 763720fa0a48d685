// One direct SQL statement on an open connection, its result columns as text.
// Every ODBC result code is handed back as it is: 0 success, 1 with information, 100 no more rows.
#pragma once

#include "app/database/C_MavrDB.h"
#include "app/database/Oberflaeche.h"

#include <memory>
#include <string>
#include <vector>

struct CSQLColumn {
    std::string wert;
    int nummer;
    short typ;
};

class CSQLDirect {
public:
    // Column data is read through a buffer of this many bytes, the terminator included.
    static constexpr size_t kSpaltenPuffer = 8192;
    static constexpr int kAnmeldeSekunden = 5;

    CSQLDirect();
    // On the database's open connection (borrowed, never closed here).
    explicit CSQLDirect(C_MavrDB& database);
    // An own connection to a database path (file or "postgresql:…").
    explicit CSQLDirect(const std::string& pfad);
    ~CSQLDirect();
    CSQLDirect(const CSQLDirect&) = delete;
    CSQLDirect& operator=(const CSQLDirect&) = delete;

    short Connect(C_MavrDB& database);
    short Connect(const std::string& pfad);
    void SupressErrors(bool suppress) { suppress_ = suppress; }
    // Where errors are shown (the console's by default).
    void SetOberflaeche(Oberflaeche& ui) { ui_ = &ui; }

    // Runs the statement on a fresh handle; texts and numbers of the caller go in as parameters.
    short ExecuteSQL(const std::string& sql, const std::vector<odbc::Wert>& parameter = {});
    short Fetch();
    void Close();
    std::string GetCol(int column);
    std::string GetCol(const std::string& name, const std::string& table = "");
    // The first result column of that name (in any case) and table; past the last when none.
    int GetColumnID(const std::string& name, const std::string& table = "");
    std::string GetColumnName(int column);
    // 99 (SQL_C_DEFAULT) for a long binary, else 1 (SQL_C_CHAR).
    int GetColumnType(int column);
    // A long binary of at most the buffer's size; 1 when the driver gave bytes.
    int GetColBinary(int column, std::string& binary);
    void BufferAllColumn();
    std::string GetError() const { return fehler_; }
    const std::string& GetStatement() const { return sql_; }

private:
    void Init();
    short Ergebnis(const CDBException& e);
    void DisplayError();
    const CSQLColumn* FindColumn(int column) const;

    std::string sql_;
    std::string fehler_;
    bool suppress_ = false;
    Oberflaeche* ui_;
    std::unique_ptr<C_MavrDB> eigene_;
    odbc::Verbindung* verbindung_ = nullptr;
    std::unique_ptr<odbc::Anweisung> stmt_;
    std::vector<CSQLColumn> spalten_;
};
