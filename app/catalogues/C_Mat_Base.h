// Typed access to one material table of the project database: the selected rows as records with their display
// names, look-ups by index and name, the default record, an old record the caller supplies, and writing back.
#pragma once

#include "app/catalogues/Materialsaetze.h"
#include "app/database/CODBCRecordset.h"
#include "app/database/C_DBCON.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

template <class T> class C_Mat_Base {
public:
    // Fills the record (its name at least) with a material the caller needs and the table lacks.
    using OldData = bool (*)(T& satz, void* user);

    explicit C_Mat_Base(C_MavrDB* database = GetGlobalActDB()) : recordset_(database) { }
    virtual ~C_Mat_Base() = default;
    C_Mat_Base(const C_Mat_Base&) = delete;
    C_Mat_Base& operator=(const C_Mat_Base&) = delete;

    void AddData(T& satz)
    {
        namen_.emplace_back(satz.Name);
        saetze_.push_back(satz);
    }
    void Clear()
    {
        namen_.clear();
        saetze_.clear();
    }
    T& GetData(unsigned index) { return index < saetze_.size() ? saetze_[index] : Leer(); }
    T& GetData(const char* name)
    {
        const int nr = GetNr(name);
        return nr < 0 ? Leer() : saetze_[nr];
    }
    const char* GetDataName(unsigned index) const { return saetze_.at(index).Name; }
    const std::string& GetName(unsigned index) const { return namen_.at(index); }
    // The last record of exactly that name, -1 when none.
    int GetNr(const char* name) const
    {
        for (size_t i = saetze_.size(); i-- > 0;)
            if (std::strcmp(saetze_[i].Name, name) == 0)
                return static_cast<int>(i);
        return -1;
    }
    int GetSize() const { return static_cast<int>(namen_.size()); }
    int GetDefault() const { return default_; }
    void SetDefault(int index) { default_ = index; }
    bool IsOld(unsigned index) const { return index < namen_.size() && namen_[index].rfind('*', 0) == 0; }
    void SetOld(OldData callback, void* user)
    {
        old_ = callback;
        user_ = user;
    }
    const std::string& GetStatement() const { return sql_; }

    void ReLoad() { GetFromDB(); }

    // Writes the records over the statement's rows in order; records beyond them become new rows, rows beyond
    // the records stay. Typ takes the selection's own type, so that the rows stay selected.
    void Save()
    {
        if (sql_.empty() || !recordset_.Open(sql_, -1, 0, parameter_))
            return;
        for (size_t i = 0; i < saetze_.size(); ++i) {
            T kopie = saetze_[i];
            const bool neu = recordset_.IsEOF();
            neu ? recordset_.AddNew() : recordset_.Edit();
            Setze("Name", kopie.Name);
            if (filterTyp_ || neu)
                Setze("Typ", static_cast<int>(filterTyp_.value_or(-1)));
            Setze("Default", static_cast<int>(i) == default_ ? -1 : 0);
            SetMyData(kopie);
            recordset_.Update();
            recordset_.MoveNext();
        }
        recordset_.Close();
    }

protected:
    // The record's other fields from the current row, and into the row being written.
    virtual void GetMyData(T& satz) { Spalten(satz, true); }
    virtual void SetMyData(T& satz) { Spalten(satz, false); }
    virtual std::string GetSort() { return {}; }
    // Reads (lesen) or writes the columns of the record's other fields.
    virtual void Spalten(T& satz, bool lesen) = 0;

    void AddOldData(T& satz)
    {
        namen_.push_back(std::string("*") + satz.Name);
        saetze_.push_back(satz);
        default_ = static_cast<int>(saetze_.size()) - 1;
    }

    // The statement over table "M_" + stem; the where clause's names are bound from the parameters, and a
    // clause "Typ = n" is remembered as the selection's type.
    void BuildSQL(const std::string& stamm, const std::optional<std::string>& where,
                  std::vector<odbc::Wert> parameter = {}, std::optional<int32_t> filterTyp = std::nullopt)
    {
        sql_ = "SELECT * FROM " + CODBCRecordset::Klammer("M_" + stamm);
        if (where)
            sql_ += " WHERE " + *where;
        if (const std::string sort = GetSort(); !sort.empty())
            sql_ += " ORDER BY " + sort;
        parameter_ = std::move(parameter);
        filterTyp_ = filterTyp;
    }

    void LoadData(const std::string& stamm, const std::optional<std::string>& where, MAT_LAGE lage,
                  std::vector<odbc::Wert> parameter = {}, std::optional<int32_t> filterTyp = std::nullopt)
    {
        default_ = 0;
        lage_ = lage;
        BuildSQL(stamm, where, std::move(parameter), filterTyp);
        GetFromDB();
    }

    // Sets Typ of every row of the statement; nothing when the statement cannot run. A row the database refuses
    // to change raises its CDBException.
    void TypAllerZeilen(long typ)
    {
        try {
            if (sql_.empty() || !recordset_.Open(sql_, -1, 0, parameter_))
                return;
        } catch (const CDBException&) {
            return;
        }
        for (; !recordset_.IsEOF(); recordset_.MoveNext()) {
            recordset_.Edit();
            Setze("Typ", typ);
            recordset_.Update();
        }
        recordset_.Close();
    }

    // The Nr of the row of that name in a table (the name bound): no value without such a row or without a
    // column Nr; nothing at all when the statement cannot run.
    std::optional<std::optional<long>> NrVon(const char* tabelle, const char* name)
    {
        std::optional<std::optional<long>> nr;
        try {
            if (recordset_.Open("SELECT Nr FROM " + CODBCRecordset::Klammer(tabelle) + " WHERE Name = ?", -1, 0,
                                {odbc::Wert::Text(name ? name : "")})) {
                const int spalte = recordset_.GetFieldIndex("Nr");
                nr.emplace();
                if (!recordset_.IsEOF() && spalte >= 0)
                    *nr = recordset_.Field(spalte).ToLong();
            }
        } catch (const CDBException&) {
        }
        recordset_.Close();
        return nr;
    }

    // The rows of a table whose Typ is the Nr of a name in another table (all rows for a name it lacks);
    // nothing is loaded when that table cannot be read.
    void LoadTypVon(const char* stamm, const char* typTabelle, const char* name)
    {
        const std::optional<std::optional<long>> nr = NrVon(typTabelle, name);
        if (!nr)
            return;
        if (*nr)
            LoadData(stamm, "Typ = " + std::to_string(**nr), MAT_LAGE_NORMAL, {}, static_cast<int32_t>(**nr));
        else
            LoadData(stamm, std::nullopt, MAT_LAGE_NORMAL);
    }

    // The rows of the statement; afterwards the old record the callback supplies, as the default.
    void GetFromDB()
    {
        Clear();
        if (!recordset_.Open(sql_, -1, 0, parameter_))
            return;
        const int name = recordset_.GetFieldIndex("Name");
        const int standard = recordset_.GetFieldIndex("Default");
        for (int zeile = 0; !recordset_.IsEOF(); ++zeile, recordset_.MoveNext()) {
            if (name < 0)
                continue;
            T satz {};
            const std::string text = recordset_.Field(name).ToString();
            text.copy(satz.Name, sizeof satz.Name - 1);
            GetMyData(satz);
            AddData(satz);
            if (standard >= 0 && recordset_.Field(standard).ToBool())
                default_ = zeile;
        }
        T alt {};
        if (old_ && old_(alt, user_))
            AddOldData(alt);
        recordset_.Close();
    }

    // A column of the current row: 0 when the table has none.
    double Zahl(const char* spalte)
    {
        const int i = recordset_.GetFieldIndex(spalte);
        return i < 0 ? 0.0 : recordset_.Field(i).ToDouble();
    }
    int32_t Ganz(const char* spalte)
    {
        const int i = recordset_.GetFieldIndex(spalte);
        return i < 0 ? 0 : recordset_.Field(i).ToLong();
    }
    void Spalte(const char* spalte, double& wert, bool lesen)
    {
        lesen ? void(wert = Zahl(spalte)) : Setze(spalte, wert);
    }
    void Spalte(const char* spalte, int32_t& wert, bool lesen)
    {
        lesen ? void(wert = Ganz(spalte)) : Setze(spalte, static_cast<long>(wert));
    }
    // Writes a column of the row being edited; a column the table lacks is skipped.
    template <class W> void Setze(const char* spalte, W wert)
    {
        if (const int i = recordset_.GetFieldIndex(spalte); i >= 0)
            recordset_.Field(i).Assign(wert);
    }

    CODBCRecordset recordset_;
    int default_ = 0;
    MAT_LAGE lage_ = MAT_LAGE_NORMAL;

private:
    T& Leer()
    {
        leer_ = T {};
        return leer_;
    }

    T leer_ {};
    std::string sql_;
    std::vector<odbc::Wert> parameter_;
    std::optional<int32_t> filterTyp_;
    std::vector<std::string> namen_;
    std::vector<T> saetze_;
    OldData old_ = nullptr;
    void* user_ = nullptr;
};
