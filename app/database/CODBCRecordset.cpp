#include "app/database/CODBCRecordset.h"

#include <stdexcept>

namespace {

CDBField::Typ FeldtypVon(SQLSMALLINT sqlTyp)
{
    switch (sqlTyp) {
    case SQL_INTEGER:
    // A short is exchanged as a long.
    case SQL_SMALLINT:
        return CDBField::DBVT_LONG;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return CDBField::DBVT_DOUBLE;
    case SQL_REAL:
        return CDBField::DBVT_SINGLE;
    // ODBC 3 drivers answer 91-93 where ODBC 2 said 9-11.
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return CDBField::DBVT_DATE;
    case SQL_BIT:
        return CDBField::DBVT_BOOL;
    case SQL_TINYINT:
        return CDBField::DBVT_UCHAR;
    case SQL_LONGVARCHAR:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return CDBField::DBVT_BINARY;
    default:
        return CDBField::DBVT_STRING;
    }
}

std::string Gross(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

}  // namespace

CODBCRecordset::CODBCRecordset(C_MavrDB* database) : db_(database) { }

std::string CODBCRecordset::Klammer(const std::string& name)
{
    std::string out = "[";
    for (char c : name) {
        out += c;
        if (c == ']')
            out += ']';
    }
    return out + "]";
}

std::string CODBCRecordset::Gerendert(const std::string& sql)
{
    std::string out;
    tabelle_.clear();
    bool ersterName = true;
    for (size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] == '\'') {
            // A literal passes as it stands, its doubled quotes included.
            size_t ende = sql.find('\'', i + 1);
            while (ende != std::string::npos && ende + 1 < sql.size() && sql[ende + 1] == '\'')
                ende = sql.find('\'', ende + 2);
            if (ende == std::string::npos)
                throw CDBException(SQL_ERROR, "Ein Text ohne Ende in der Anweisung: " + sql, "");
            out += sql.substr(i, ende - i + 1);
            i = ende;
            continue;
        }
        if (sql[i] != '[') {
            out += sql[i];
            continue;
        }
        std::string name;
        size_t j = i + 1;
        for (; j < sql.size(); ++j) {
            if (sql[j] != ']') {
                name += sql[j];
            } else if (j + 1 < sql.size() && sql[j + 1] == ']') {
                name += ']';
                ++j;
            } else {
                break;
            }
        }
        if (j >= sql.size())
            throw CDBException(SQL_ERROR, "Ein Name ohne \"]\" in der Anweisung: " + sql, "");
        if (ersterName)
            tabelle_ = name;
        ersterName = false;
        out += db_->dialekt().Name(name);
        i = j;
    }
    return out;
}

bool CODBCRecordset::Open(const std::string& sql, int, int, const std::vector<odbc::Wert>& parameter)
{
    Close();
    if (!db_ || !db_->IsOpen())
        return false;
    const std::string anweisung = Gerendert(sql);
    odbc::Anweisung a(db_->Verbindung());
    a.Ausfuehren(anweisung, parameter);
    spalten_.clear();
    namen_.clear();
    const int n = a.Spaltenzahl();
    for (int i = 0; i < n; ++i) {
        std::string name;
        const SQLSMALLINT typ = a.Beschreibung(i + 1, name);
        std::string gross = Gross(name);
        for (int k = 2; namen_.count(gross); ++k)
            gross = Gross(name) + std::to_string(k);
        namen_[gross] = i;
        spalten_.emplace_back();
        spalten_.back().Einrichten(FeldtypVon(typ), gross);
        spaltennamen_.push_back(name);
    }
    while (a.Naechste())
        zeilen_.push_back(Zeile(a));
    offen_ = true;
    return true;
}

std::vector<CDBField> CODBCRecordset::Zeile(odbc::Anweisung& a) const
{
    std::vector<CDBField> zeile = spalten_;
    for (size_t i = 0; i < zeile.size(); ++i) {
        CDBField& f = zeile[i];
        const int nr = static_cast<int>(i + 1);
        odbc::Wert w;
        switch (f.GetType()) {
        case CDBField::DBVT_DATE:
            f.SetNull(!a.LesenZeitstempel(nr, f.m_date));
            continue;
        case CDBField::DBVT_DOUBLE:
        case CDBField::DBVT_SINGLE:
            w = a.Lesen(nr, odbc::Wert::Art::Gleitzahl);
            f.m_dblVal = w.gleitzahl;
            f.m_fltVal = static_cast<float>(w.gleitzahl);
            break;
        case CDBField::DBVT_STRING:
        case CDBField::DBVT_BINARY:
            w = a.Lesen(nr, f.GetType() == CDBField::DBVT_STRING ? odbc::Wert::Art::Text : odbc::Wert::Art::Bytes);
            f.m_text = std::move(w.daten);
            break;
        default:
            w = a.Lesen(nr, odbc::Wert::Art::Zahl);
            f.m_lVal = static_cast<int32_t>(w.zahl);
            f.m_iVal = static_cast<int16_t>(w.zahl);
            f.m_chVal = static_cast<unsigned char>(w.zahl);
            f.m_boolVal = w.zahl != 0;
        }
        f.SetNull(w.IstNull());
    }
    return zeile;
}

void CODBCRecordset::Close()
{
    offen_ = false;
    modus_ = Modus::Keiner;
    zeilen_.clear();
    puffer_.clear();
    spaltennamen_.clear();
    zeile_ = 0;
}

void CODBCRecordset::MoveNext()
{
    if (!IsEOF())
        ++zeile_;
}

int CODBCRecordset::GetFieldIndex(const std::string& name) const
{
    const auto it = namen_.find(Gross(name));
    return it == namen_.end() ? -1 : it->second;
}

std::string CODBCRecordset::GetFieldName(int index) const
{
    return index >= 0 && index < static_cast<int>(spalten_.size()) ? spalten_[index].GetName() : std::string();
}

CDBField& CODBCRecordset::Field(int index)
{
    if (index < 0 || index >= static_cast<int>(spalten_.size()))
        throw std::out_of_range("Die Abfrage hat keine Spalte " + std::to_string(index));
    if (modus_ != Modus::Keiner)
        return puffer_[index];
    if (IsEOF()) {
        leer_ = spalten_[index];
        return leer_;
    }
    return zeilen_[zeile_][index];
}

void CODBCRecordset::Edit()
{
    if (IsEOF())
        throw CDBException(SQL_ERROR, "Kein Datensatz zum Bearbeiten in " + tabelle_, "");
    if (tabelle_.empty() || GetFieldIndex("Nr") < 0)
        throw CDBException(SQL_ERROR, "Die Abfrage nennt keine Tabelle mit der Spalte Nr", "");
    puffer_ = zeilen_[zeile_];
    modus_ = Modus::Bearbeiten;
}

void CODBCRecordset::AddNew()
{
    if (!offen_ || tabelle_.empty())
        throw CDBException(SQL_ERROR, "Kein Datensatz kann angefügt werden in " + tabelle_, "");
    puffer_ = spalten_;
    modus_ = Modus::Neu;
}

// The stored value, whatever the null flag says: an assigned field is written.
odbc::Wert CODBCRecordset::Wert(const CDBField& feld) const
{
    switch (feld.GetType()) {
    case CDBField::DBVT_NULL:
    case CDBField::DBVT_BOOL:
        return odbc::Wert::Ganz(feld.m_boolVal ? 1 : 0);
    case CDBField::DBVT_UCHAR:
        return odbc::Wert::Ganz(feld.m_chVal);
    case CDBField::DBVT_SHORT:
        return odbc::Wert::Ganz(feld.m_iVal);
    case CDBField::DBVT_SINGLE:
        return odbc::Wert::Reell(feld.m_fltVal);
    case CDBField::DBVT_DOUBLE:
        return odbc::Wert::Reell(feld.m_dblVal);
    case CDBField::DBVT_STRING:
        return odbc::Wert::Text(feld.m_text);
    case CDBField::DBVT_BINARY:
        return odbc::Wert::Bytes(feld.m_text);
    case CDBField::DBVT_DATE:
        return odbc::Wert::Text(feld.IsoText());
    default:
        return odbc::Wert::Ganz(feld.m_lVal);
    }
}

void CODBCRecordset::Update()
{
    if (modus_ == Modus::Keiner)
        throw CDBException(SQL_ERROR, "Update ohne Edit oder AddNew in " + tabelle_, "");
    const Dialekt& d = db_->dialekt();
    const int schluessel = GetFieldIndex("Nr");
    std::string spalten, fragen;
    std::vector<odbc::Wert> parameter;
    for (size_t i = 0; i < puffer_.size(); ++i) {
        if (static_cast<int>(i) == schluessel || !puffer_[i].Geaendert())
            continue;
        const bool erste = parameter.empty();
        spalten += (erste ? "" : ", ") + d.Name(spaltennamen_[i]) + (modus_ == Modus::Bearbeiten ? " = ?" : "");
        fragen += erste ? "?" : ", ?";
        parameter.push_back(Wert(puffer_[i]));
    }
    const Modus modus = modus_;
    modus_ = Modus::Keiner;
    odbc::Anweisung a(db_->Verbindung());
    if (modus == Modus::Bearbeiten) {
        if (parameter.empty())
            return;
        parameter.push_back(odbc::Wert::Ganz(puffer_[schluessel].ToLong()));
        a.Ausfuehren("UPDATE " + d.Name(tabelle_) + " SET " + spalten + " WHERE " + d.Name(spaltennamen_[schluessel]) +
                         " = ?",
                     parameter);
        zeilen_[zeile_] = puffer_;
        return;
    }
    a.Ausfuehren(parameter.empty() ? "INSERT INTO " + d.Name(tabelle_) + " DEFAULT VALUES"
                                   : "INSERT INTO " + d.Name(tabelle_) + " (" + spalten + ") VALUES (" + fragen + ")",
                 parameter);
}
