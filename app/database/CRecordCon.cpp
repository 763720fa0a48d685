#include "app/database/CRecordCon.h"

#include "app/database/C_DBCON.h"

#include <cstring>
#include <stdexcept>

CRecordCon::CRecordCon(C_MavrDB& db, const Tabellenform& form) : db_(db), form_(form) { }

void CRecordCon::SetFilter(const std::string& spalte, odbc::Wert wert)
{
    Index(spalte.c_str());
    filterSpalte_ = spalte;
    filterWert_ = std::move(wert);
}

void CRecordCon::ClearFilter()
{
    filterSpalte_.clear();
}

void CRecordCon::SetSort(const std::string& spalte)
{
    if (!spalte.empty())
        Index(spalte.c_str());
    sortSpalte_ = spalte;
}

bool CRecordCon::OpenWithRetry(int /*openType*/, int options, C_DBCON* box)
{
    nurLesen_ = (options & kReadOnly) != 0;
    for (int versuch = 1;; ++versuch) {
        try {
            Oeffnen();
            offen_ = true;
            zeile_ = 0;
            modus_ = Modus::Keiner;
            return true;
        } catch (const CDBException& e) {
            if (versuch < kOeffnungsversuche)
                continue;
            if (box)
                box->ErrorBox(e);
            return false;
        }
    }
}

std::string CRecordCon::Spaltenliste() const
{
    std::string liste;
    for (const auto& f : form_.felder)
        liste += (liste.empty() ? "" : ", ") + db_.dialekt().Name(f.name);
    return liste;
}

void CRecordCon::Oeffnen()
{
    const Dialekt& d = db_.dialekt();
    std::string sql = "SELECT " + Spaltenliste() + " FROM " + d.Name(form_.tabelle);
    std::vector<odbc::Wert> parameter;
    if (!filterSpalte_.empty()) {
        sql += " WHERE " + d.Name(filterSpalte_) + " = ?";
        parameter.push_back(filterWert_);
    }
    if (!sortSpalte_.empty())
        sql += " ORDER BY " + d.Name(sortSpalte_);
    odbc::Anweisung a(db_.Verbindung());
    a.Ausfuehren(sql, parameter);
    zeilen_.clear();
    while (a.Naechste()) {
        std::vector<odbc::Wert> zeile;
        zeile.reserve(form_.felder.size());
        for (size_t i = 0; i < form_.felder.size(); ++i)
            zeile.push_back(a.Lesen(static_cast<int>(i + 1), ArtVon(form_.felder[i].art)));
        zeilen_.push_back(std::move(zeile));
    }
}

void CRecordCon::Close()
{
    offen_ = false;
    modus_ = Modus::Keiner;
    zeilen_.clear();
    puffer_.clear();
}

void CRecordCon::MoveNext()
{
    if (!IsEOF())
        ++zeile_;
}

void CRecordCon::Edit()
{
    if (nurLesen_ || IsEOF())
        throw CDBException(SQL_ERROR, std::string("Kein Datensatz zum Bearbeiten in ") + form_.tabelle, "");
    puffer_ = zeilen_[zeile_];
    geaendert_.assign(puffer_.size(), false);
    modus_ = Modus::Bearbeiten;
}

void CRecordCon::AddNew()
{
    if (nurLesen_ || !offen_)
        throw CDBException(SQL_ERROR, std::string("Kein Datensatz kann angefügt werden in ") + form_.tabelle, "");
    puffer_.clear();
    for (const auto& f : form_.felder)
        puffer_.push_back(odbc::Wert::Null(ArtVon(f.art)));
    geaendert_.assign(puffer_.size(), false);
    modus_ = Modus::Neu;
}

int32_t CRecordCon::Update()
{
    if (modus_ == Modus::Keiner)
        throw CDBException(SQL_ERROR, std::string("Update ohne Edit oder AddNew in ") + form_.tabelle, "");
    const Dialekt& d = db_.dialekt();
    const std::string schluessel = form_.felder[0].name;
    std::vector<odbc::Wert> parameter;
    std::string sql;
    odbc::Anweisung a(db_.Verbindung());
    int32_t nr = 0;
    if (modus_ == Modus::Bearbeiten) {
        for (size_t i = 1; i < puffer_.size(); ++i) {
            if (!geaendert_[i])
                continue;
            sql += (parameter.empty() ? "" : ", ") + d.Name(form_.felder[i].name) + " = ?";
            parameter.push_back(puffer_[i]);
        }
        nr = static_cast<int32_t>(puffer_[0].AlsZahl());
        if (!parameter.empty()) {
            parameter.push_back(puffer_[0]);
            a.Ausfuehren("UPDATE " + d.Name(form_.tabelle) + " SET " + sql + " WHERE " + d.Name(schluessel) + " = ?",
                         parameter);
        }
        zeilen_[zeile_] = puffer_;
    } else {
        std::string spalten, fragen;
        for (size_t i = 0; i < puffer_.size(); ++i) {
            if (!geaendert_[i])
                continue;
            spalten += (parameter.empty() ? "" : ", ") + d.Name(form_.felder[i].name);
            fragen += parameter.empty() ? "?" : ", ?";
            parameter.push_back(puffer_[i]);
        }
        std::string insert = parameter.empty()
            ? "INSERT INTO " + d.Name(form_.tabelle) + " DEFAULT VALUES"
            : "INSERT INTO " + d.Name(form_.tabelle) + " (" + spalten + ") VALUES (" + fragen + ")";
        a.Ausfuehren(d.EinfuegenMitSchluessel(insert, schluessel), parameter);
        if (!d.NeuerSchluessel().empty())
            a.Ausfuehren(d.NeuerSchluessel());
        if (a.Naechste())
            nr = static_cast<int32_t>(a.Lesen(1, odbc::Wert::Art::Zahl).zahl);
        puffer_[0] = odbc::Wert::Ganz(nr);
        zeilen_.push_back(puffer_);
        zeile_ = zeilen_.size() - 1;
    }
    modus_ = Modus::Keiner;
    return nr;
}

odbc::Wert& CRecordCon::operator[](const char* spalte)
{
    size_t i = Index(spalte);
    if (modus_ != Modus::Keiner) {
        geaendert_[i] = true;
        return puffer_[i];
    }
    if (IsEOF())
        throw CDBException(SQL_ERROR, std::string("Kein Datensatz in ") + form_.tabelle, "");
    return zeilen_[zeile_][i];
}

const odbc::Wert& CRecordCon::Wert(const char* spalte) const
{
    size_t i = Index(spalte);
    if (modus_ != Modus::Keiner)
        return puffer_[i];
    if (IsEOF())
        throw CDBException(SQL_ERROR, std::string("Kein Datensatz in ") + form_.tabelle, "");
    return zeilen_[zeile_][i];
}

void CRecordCon::SetFieldNull(const char* spalte)
{
    size_t i = Index(spalte);
    odbc::Wert& feld = (*this)[spalte];
    feld = odbc::Wert::Null(ArtVon(form_.felder[i].art));
}

bool CRecordCon::IsFieldNullable(const char* spalte) const
{
    return Index(spalte) != 0;
}

size_t CRecordCon::Index(const char* spalte) const
{
    for (size_t i = 0; i < form_.felder.size(); ++i)
        if (std::strcmp(form_.felder[i].name, spalte) == 0)
            return i;
    throw std::logic_error(std::string("Spalte ") + spalte + " gibt es in " + form_.tabelle + " nicht");
}

odbc::Wert::Art CRecordCon::ArtVon(Feldart art) const
{
    switch (art) {
    case Feldart::Text:
        return odbc::Wert::Art::Text;
    case Feldart::LongBinary:
        return odbc::Wert::Art::Bytes;
    case Feldart::Double:
        return odbc::Wert::Art::Gleitzahl;
    default:
        return odbc::Wert::Art::Zahl;
    }
}
