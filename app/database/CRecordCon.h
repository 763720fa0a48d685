// A recordset over one table: its columns in their fixed order, a bound
// filter and sort, the rows of one open, editing and adding of a row.
#pragma once

#include "app/database/C_MavrDB.h"

#include <cstdint>
#include <string>
#include <vector>

enum class Feldart { Long, Text, LongBinary, Double, JaNein, Datum };

struct Feldbeschreibung {
    const char* name;
    Feldart art;
};

// A table layout; the first column is the record number.
struct Tabellenform {
    const char* tabelle;
    std::vector<Feldbeschreibung> felder;
};

class C_DBCON;

class CRecordCon {
public:
    static constexpr int kDefault = -1;
    static constexpr int kSnapshot = 1;
    static constexpr int kReadOnly = 4;
    // Opening raises up to this many times before the box is shown.
    static constexpr int kOeffnungsversuche = 5;

    CRecordCon(C_MavrDB& db, const Tabellenform& form);
    virtual ~CRecordCon() = default;
    CRecordCon(const CRecordCon&) = delete;
    CRecordCon& operator=(const CRecordCon&) = delete;

    const Tabellenform& Form() const { return form_; }
    int GetFieldCount() const { return static_cast<int>(form_.felder.size()); }
    std::string GetDefaultSQL() const { return std::string("[") + form_.tabelle + "]"; }
    std::string GetDefaultConnect() const { return "ODBC;DSN=mavrost"; }

    // The filter compares one column with a value, which is bound.
    void SetFilter(const std::string& spalte, odbc::Wert wert);
    void ClearFilter();
    void SetSort(const std::string& spalte);

    // True when open; the fifth raising open shows the connection's box (when it has one).
    bool OpenWithRetry(int openType = kDefault, int options = 0, C_DBCON* box = nullptr);
    bool IsOpen() const { return offen_; }
    void Close();
    bool IsEOF() const { return !offen_ || zeile_ >= zeilen_.size(); }
    void MoveNext();

    // Editing the current row or a new one; Update writes the changed fields and
    // answers the record number. All three raise CDBException.
    void Edit();
    void AddNew();
    int32_t Update();

    // The field of the current row (or of the row being edited) by its
    // column name; an unknown name is a fault of the program and throws.
    odbc::Wert& operator[](const char* spalte);
    const odbc::Wert& Wert(const char* spalte) const;
    void SetFieldNull(const char* spalte);
    // Every column but the record number accepts NULL.
    bool IsFieldNullable(const char* spalte) const;

protected:
    // One open of the rows; raises CDBException.
    virtual void Oeffnen();

private:
    size_t Index(const char* spalte) const;
    odbc::Wert::Art ArtVon(Feldart art) const;
    std::string Spaltenliste() const;

    C_MavrDB& db_;
    const Tabellenform& form_;
    std::string filterSpalte_;
    odbc::Wert filterWert_;
    std::string sortSpalte_;
    bool offen_ = false;
    bool nurLesen_ = false;
    enum class Modus { Keiner, Bearbeiten, Neu } modus_ = Modus::Keiner;
    std::vector<std::vector<odbc::Wert>> zeilen_;
    size_t zeile_ = 0;
    std::vector<odbc::Wert> puffer_;
    std::vector<bool> geaendert_;
};
