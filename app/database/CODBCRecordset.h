// A recordset over any statement: its columns bound at run time to fields of their own type, found by name; the
// rows of one open, and editing and adding a row of the table the statement reads.
#pragma once

#include "app/database/CDBField.h"
#include "app/database/C_MavrDB.h"

#include <map>
#include <string>
#include <vector>

class CODBCRecordset {
public:
    // Bound to the database object (none: every open fails).
    explicit CODBCRecordset(C_MavrDB* database);
    virtual ~CODBCRecordset() = default;
    CODBCRecordset(const CODBCRecordset&) = delete;
    CODBCRecordset& operator=(const CODBCRecordset&) = delete;

    // Runs the statement and reads its rows; the cursor stands on the first. A name in brackets ("[M_STAB]", "]]"
    // for a "]" in it) is written as the dialect quotes names; the parameters are bound in order. The first
    // bracketed name is the table that Edit and AddNew change, by its key column Nr. False without a database;
    // a failing statement raises CDBException.
    virtual bool Open(const std::string& sql, int openType = -1, int options = 0,
                      const std::vector<odbc::Wert>& parameter = {});
    bool IsOpen() const { return offen_; }
    void Close();
    bool IsEOF() const { return !offen_ || zeile_ >= zeilen_.size(); }
    bool IsBOF() const { return IsEOF(); }
    void MoveNext();

    // The upper-case name's index, -1 when there is no such column.
    int GetFieldIndex(const std::string& name) const;
    std::string GetFieldName(int index) const;
    int GetODBCFieldCount() const { return static_cast<int>(spalten_.size()); }
    // The field of the current row, or of the row being edited or added; past the last row an empty field of
    // the column's type. An index out of range is a fault of the program and throws std::out_of_range.
    CDBField& Field(int index);
    CDBField& operator[](int index) { return Field(index); }

    // Raise CDBException: nothing to edit, no table or key, or the driver refuses the change.
    void Edit();
    void AddNew();
    // Writes the assigned fields of the edited or new row; a new row stays behind the cursor.
    void Update();

    // A name as one bracketed name of a statement.
    static std::string Klammer(const std::string& name);

private:
    std::string Gerendert(const std::string& sql);
    std::vector<CDBField> Zeile(odbc::Anweisung& a) const;
    odbc::Wert Wert(const CDBField& feld) const;

    C_MavrDB* db_;
    bool offen_ = false;
    std::string tabelle_;
    std::vector<CDBField> spalten_;  // each column's field as bound, without a value
    std::vector<std::string> spaltennamen_;  // as the driver names them
    std::map<std::string, int> namen_;
    std::vector<std::vector<CDBField>> zeilen_;
    size_t zeile_ = 0;
    enum class Modus { Keiner, Bearbeiten, Neu } modus_ = Modus::Keiner;
    std::vector<CDBField> puffer_;
    CDBField leer_;
};
