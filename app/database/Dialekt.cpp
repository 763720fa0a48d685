#include "app/database/Dialekt.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kServerPraefix = "postgresql:";

// The SQLite driver reads no braced values, so none of these may pass into a connection string.
void Pruefen(const std::string& wert, const std::string& was)
{
    if (wert.find_first_of(";{}") != std::string::npos)
        throw CDBException(SQL_ERROR,
                           was + " \"" + wert +
                               "\" enthält eines der Zeichen ; { }, die der Treiber als weitere Optionen läse.",
                           "");
}

}  // namespace

bool Dialekt::IstServer(const std::string& pfad)
{
    return pfad.rfind(kServerPraefix, 0) == 0;
}

Dialekt Dialekt::Zu(const std::string& pfad)
{
    Dialekt d;
    if (!IstServer(pfad)) {
        Pruefen(pfad, "Der Pfad");
        d.datei_ = pfad;
        return d;
    }
    d.art_ = Art::PostgreSQL;
    std::string rest = pfad.substr(std::string(kServerPraefix).size());
    size_t pos = 0;
    while (pos < rest.size()) {
        size_t ende = rest.find(' ', pos);
        if (ende == std::string::npos)
            ende = rest.size();
        std::string paar = rest.substr(pos, ende - pos);
        pos = ende + 1;
        if (paar.empty())
            continue;
        size_t gleich = paar.find('=');
        std::string schluessel = paar.substr(0, gleich);
        std::string wert = gleich == std::string::npos ? std::string() : paar.substr(gleich + 1);
        Pruefen(wert, "Der Wert von " + schluessel);
        if (schluessel == "host")
            d.host_ = wert;
        else if (schluessel == "port")
            d.port_ = wert;
        else if (schluessel == "dbname")
            d.dbname_ = wert;
        else if (schluessel == "user")
            d.user_ = wert;
        else
            throw CDBException(SQL_ERROR, "Unbekannte Angabe \"" + schluessel + "\" in der Serverangabe " + pfad, "");
    }
    return d;
}

const char* Dialekt::Skriptordner() const
{
    return art_ == Art::SQLite ? "SQLite" : "PostgreSQL";
}

std::string Dialekt::TreiberWahl(Art art, const std::vector<std::string>& installiert)
{
    // Debian's "SQLite" is the driver of SQLite 2 without a library behind it.
    const char* erste = art == Art::SQLite ? "SQLite3" : "PostgreSQL Unicode";
    const char* zweite = art == Art::SQLite ? "SQLite3" : "PostgreSQL ANSI";
    for (const auto& n : installiert)
        if (n == erste)
            return n;
    for (const auto& n : installiert)
        if (n.find(zweite) != std::string::npos)
            return n;
    return {};
}

std::string Dialekt::Verbindungstext() const
{
    std::string treiber = TreiberWahl(art_, odbc::InstallierteTreiber());
    if (treiber.empty())
        throw CDBException(SQL_ERROR,
                           std::string("Kein ODBC-Treiber für ") + Skriptordner() + " installiert (" +
                               (art_ == Art::SQLite ? "libsqliteodbc" : "odbc-postgresql") + ").",
                           "");
    if (art_ == Art::SQLite)
        return "Driver={" + treiber + "};Database=" + datei_ + ";Timeout=5000;NoWCHAR=0";
    std::string text = "Driver={" + treiber + "}";
    if (!host_.empty())
        text += ";Servername=" + host_;
    if (!port_.empty())
        text += ";Port=" + port_;
    if (!dbname_.empty())
        text += ";Database=" + dbname_;
    if (!user_.empty())
        text += ";Username=" + user_;
    // No password here: libpq takes it from ~/.pgpass, or the server trusts the local peer.
    return text + ";ByteaAsLongVarBinary=1;TextAsLongVarchar=0;CommLog=0;Debug=0";
}

void Dialekt::Einrichten(odbc::Verbindung& verbindung) const
{
    if (art_ != Art::SQLite)
        return;
    odbc::Anweisung a(verbindung);
    a.Ausfuehren("PRAGMA foreign_keys=ON");
    // A file that is not a database fails at its first read, not at the connect.
    a.Ausfuehren("SELECT count(*) FROM sqlite_master");
}

std::string Dialekt::Name(const std::string& bezeichner) const
{
    // SQLite reads an unknown "name" as a text, never a `name`; PostgreSQL folds
    // unquoted names, as the set-up scripts were written, so quoting keeps the folded form.
    const char marke = art_ == Art::SQLite ? '`' : '"';
    std::string out(1, marke);
    for (char c : bezeichner) {
        if (c == marke)
            out += marke;
        out += art_ == Art::PostgreSQL && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out + marke;
}

std::string Dialekt::EinfuegenMitSchluessel(const std::string& insert, const std::string& schluessel) const
{
    return art_ == Art::PostgreSQL ? insert + " RETURNING " + Name(schluessel) : insert;
}

std::string Dialekt::NeuerSchluessel() const
{
    return art_ == Art::SQLite ? "SELECT last_insert_rowid()" : "";
}

bool Dialekt::NurLesen(odbc::Verbindung& verbindung) const
{
    if (art_ == Art::SQLite) {
        // The driver answers "not read-only" for any file, and root may write through 0444.
        struct stat st { };
        if (stat(datei_.c_str(), &st) != 0)
            return true;
        return access(datei_.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    }
    odbc::Anweisung a(verbindung);
    a.Ausfuehren("SELECT CASE WHEN current_setting('transaction_read_only') = 'on' OR "
                 "(to_regclass('btl') IS NOT NULL AND NOT has_table_privilege('btl', 'UPDATE')) THEN 1 ELSE 0 END");
    return !a.Naechste() || a.Lesen(1, odbc::Wert::Art::Zahl).zahl != 0;
}
