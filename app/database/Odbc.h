// The thin ODBC layer: handles that free themselves, bound values, the
// driver's diagnostics as one exception; texts cross it as UTF-16.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A failure of the driver: its return code, its message and the state,
// native code and origin of every diagnostic record.
class CDBException : public std::runtime_error {
public:
    CDBException(short retCode, std::string error, std::string stateNativeOrigin);
    short m_nRetCode;
    std::string m_strError;
    std::string m_strStateNativeOrigin;
};

namespace odbc {

// One value of a parameter or a column. Texts are ISO-8859-1, bytes are kept as they are.
struct Wert {
    enum class Art { Null, Zahl, Gleitzahl, Text, Bytes };
    Art art = Art::Null;
    Art nullArt = Art::Text;  // the column type a NULL parameter stands for
    int64_t zahl = 0;
    double gleitzahl = 0;
    std::string daten;  // the text or the bytes

    static Wert Ganz(int64_t z);
    static Wert Reell(double d);
    static Wert Text(std::string t);
    static Wert Bytes(std::string b);
    static Wert Null(Art typ);
    bool IstNull() const { return art == Art::Null; }
    // The value as a number (0 for NULL, a text read as a decimal integer).
    int64_t AlsZahl() const;
    double AlsGleitzahl() const;
    // The value as text (empty for NULL, a number in decimal).
    std::string AlsText() const;
};

// ISO-8859-1 as UTF-16 and back; a character beyond U+00FF reads as "?".
std::u16string NachUtf16(const std::string& latin1);
std::string AusUtf16(const std::u16string& utf16);

// The diagnostics of a handle as an exception (return code rc).
CDBException Fehler(SQLSMALLINT typ, SQLHANDLE handle, SQLRETURN rc);

class Verbindung {
public:
    Verbindung();
    ~Verbindung();
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // Connects without any dialog; throws CDBException on failure.
    void Oeffnen(const std::string& verbindungstext, int anmeldeSekunden = 0);
    void Schliessen();
    bool IstOffen() const { return offen_; }
    SQLHDBC Handle() const { return dbc_; }
    // A transaction in manual-commit mode; Beenden(true) commits.
    void TransaktionBeginnen();
    void TransaktionBeenden(bool festschreiben);

private:
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool offen_ = false;
};

// Names of the installed drivers (the driver manager's list).
std::vector<std::string> InstallierteTreiber();

class Anweisung {
public:
    explicit Anweisung(const Verbindung& verbindung);
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    // Runs the statement with its parameters bound in order; throws CDBException on failure.
    void Ausfuehren(const std::string& sql, const std::vector<Wert>& parameter = {});
    // The next row; false at the end.
    bool Naechste();
    int Spaltenzahl();
    std::string Spaltenname(int spalte);
    std::string Tabellenname(int spalte);
    SQLSMALLINT Spaltentyp(int spalte);
    // The column's name into name and its SQL type as the driver reports it.
    SQLSMALLINT Beschreibung(int spalte, std::string& name) { return Beschreiben(spalte, name); }
    // The whole value of a column of the current row (NULL as Art::Null).
    Wert Lesen(int spalte, Wert::Art art);
    // A text of at most n characters, as a fixed buffer reads it.
    Wert LesenBegrenzt(int spalte, size_t n);
    // A date and time of the current row into zeit; false for NULL.
    bool LesenZeitstempel(int spalte, TIMESTAMP_STRUCT& zeit);
    SQLHSTMT Handle() const { return stmt_; }

private:
    // The column's name into name; answers its SQL type.
    SQLSMALLINT Beschreiben(int spalte, std::string& name);

    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

}  // namespace odbc
