#include "app/database/CSQLDirect.h"

#include <strings.h>

namespace {

std::string OhneEndleerraum(std::string text)
{
    size_t ende = text.find_last_not_of(" \t\r\n");
    text.erase(ende == std::string::npos ? 0 : ende + 1);
    return text;
}

}  // namespace

CSQLDirect::CSQLDirect()
{
    Init();
}

CSQLDirect::CSQLDirect(C_MavrDB& database)
{
    Init();
    Connect(database);
}

CSQLDirect::CSQLDirect(const std::string& pfad)
{
    Init();
    Connect(pfad);
}

CSQLDirect::~CSQLDirect() = default;

void CSQLDirect::Init()
{
    ui_ = &StandardOberflaeche();
    suppress_ = false;
}

short CSQLDirect::Ergebnis(const CDBException& e)
{
    fehler_ = e.m_strError;
    DisplayError();
    return e.m_nRetCode;
}

short CSQLDirect::Connect(C_MavrDB& database)
{
    stmt_.reset();
    try {
        verbindung_ = &database.Verbindung();
        stmt_ = std::make_unique<odbc::Anweisung>(*verbindung_);
        return SQL_SUCCESS;
    } catch (const CDBException& e) {
        verbindung_ = nullptr;
        return Ergebnis(e);
    }
}

short CSQLDirect::Connect(const std::string& pfad)
{
    stmt_.reset();
    verbindung_ = nullptr;
    auto eigene = std::make_unique<C_MavrDB>();
    try {
        eigene->OpenEx(pfad);
    } catch (const CDBException& e) {
        return Ergebnis(e);
    }
    eigene_ = std::move(eigene);
    return Connect(*eigene_);
}

short CSQLDirect::ExecuteSQL(const std::string& sql, const std::vector<odbc::Wert>& parameter)
{
    sql_ = sql;
    if (!verbindung_)
        return SQL_INVALID_HANDLE;
    Close();
    try {
        stmt_->Ausfuehren(sql, parameter);
        return SQL_SUCCESS;
    } catch (const CDBException& e) {
        return Ergebnis(e);
    }
}

short CSQLDirect::Fetch()
{
    spalten_.clear();
    if (!stmt_)
        return SQL_INVALID_HANDLE;
    try {
        return stmt_->Naechste() ? SQL_SUCCESS : SQL_NO_DATA;
    } catch (const CDBException& e) {
        return Ergebnis(e);
    }
}

void CSQLDirect::Close()
{
    spalten_.clear();
    if (stmt_)
        stmt_ = std::make_unique<odbc::Anweisung>(*verbindung_);
}

const CSQLColumn* CSQLDirect::FindColumn(int column) const
{
    for (const auto& s : spalten_)
        if (s.nummer == column)
            return &s;
    return nullptr;
}

std::string CSQLDirect::GetCol(int column)
{
    if (const CSQLColumn* s = FindColumn(column))
        return s->wert;
    std::string wert;
    short typ = 0;
    if (stmt_) {
        try {
            typ = stmt_->Spaltentyp(column);
            if (GetColumnType(column) == SQL_C_DEFAULT) {
                std::string bytes = stmt_->Lesen(column, odbc::Wert::Art::Bytes).daten;
                wert = bytes.substr(0, std::min(bytes.find('\0'), kSpaltenPuffer - 1));
            } else {
                wert = stmt_->LesenBegrenzt(column, kSpaltenPuffer).daten;
            }
        } catch (const CDBException&) {
            wert.clear();
        }
    }
    wert = OhneEndleerraum(wert);
    spalten_.push_back({wert, column, typ});
    return wert;
}

std::string CSQLDirect::GetCol(const std::string& name, const std::string& table)
{
    return GetCol(GetColumnID(name, table));
}

int CSQLDirect::GetColumnID(const std::string& name, const std::string& table)
{
    if (!stmt_)
        return 1;
    try {
        const int n = stmt_->Spaltenzahl();
        for (int i = 1; i <= n; ++i) {
            // PostgreSQL answers folded names: the names compare without case, as Access did.
            if (strcasecmp(OhneEndleerraum(stmt_->Spaltenname(i)).c_str(), name.c_str()) != 0)
                continue;
            if (table.empty() || strcasecmp(OhneEndleerraum(stmt_->Tabellenname(i)).c_str(), table.c_str()) == 0)
                return i;
        }
        return n + 1;
    } catch (const CDBException&) {
        return 0;
    }
}

std::string CSQLDirect::GetColumnName(int column)
{
    try {
        return stmt_ ? OhneEndleerraum(stmt_->Spaltenname(column)) : std::string();
    } catch (const CDBException&) {
        return {};
    }
}

int CSQLDirect::GetColumnType(int column)
{
    try {
        return stmt_ && stmt_->Spaltentyp(column) == SQL_LONGVARBINARY ? SQL_C_DEFAULT : SQL_C_CHAR;
    } catch (const CDBException&) {
        return SQL_C_CHAR;
    }
}

int CSQLDirect::GetColBinary(int column, std::string& binary)
{
    if (GetColumnType(column) != SQL_C_DEFAULT)
        return 0;
    try {
        std::string bytes = stmt_->Lesen(column, odbc::Wert::Art::Bytes).daten;
        if (bytes.empty())
            return 0;
        binary = bytes.substr(0, kSpaltenPuffer);
        return 1;
    } catch (const CDBException&) {
        return 0;
    }
}

void CSQLDirect::BufferAllColumn()
{
    if (!stmt_)
        return;
    int n = 0;
    try {
        n = stmt_->Spaltenzahl();
    } catch (const CDBException&) {
        return;
    }
    for (int i = 1; i <= n; ++i)
        GetCol(i);
}

void CSQLDirect::DisplayError()
{
    if (!suppress_ && !fehler_.empty())
        ui_->Meldung(fehler_);
}
