#include "app/database/Odbc.h"

#include "app/database/OdbcBibliothek.h"

#include <charconv>

CDBException::CDBException(short retCode, std::string error, std::string stateNativeOrigin)
    : std::runtime_error(error),
      m_nRetCode(retCode),
      m_strError(std::move(error)),
      m_strStateNativeOrigin(std::move(stateNativeOrigin))
{
}

namespace odbc {

namespace {

    // One environment serves every connection of the process.
    SQLHENV Umgebung()
    {
        static const SQLHENV env = [] {
            SQLHENV h = SQL_NULL_HENV;
            Odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h);
            Odbc().SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
            return h;
        }();
        return env;
    }

    bool Erfolg(SQLRETURN rc)
    {
        return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
    }

    void Pruefen(SQLSMALLINT typ, SQLHANDLE handle, SQLRETURN rc)
    {
        if (!Erfolg(rc))
            throw Fehler(typ, handle, rc);
    }

    // The driver reports SQL_BINARY for SQLite's BLOB: every binary type is a long binary here.
    bool IstBinaer(SQLSMALLINT typ)
    {
        return typ == SQL_LONGVARBINARY || typ == SQL_VARBINARY || typ == SQL_BINARY;
    }

}  // namespace

Wert Wert::Ganz(int64_t z)
{
    Wert w;
    w.art = Art::Zahl;
    w.zahl = z;
    return w;
}

Wert Wert::Reell(double d)
{
    Wert w;
    w.art = Art::Gleitzahl;
    w.gleitzahl = d;
    return w;
}

Wert Wert::Text(std::string t)
{
    Wert w;
    w.art = Art::Text;
    w.daten = std::move(t);
    return w;
}

Wert Wert::Bytes(std::string b)
{
    Wert w;
    w.art = Art::Bytes;
    w.daten = std::move(b);
    return w;
}

Wert Wert::Null(Art typ)
{
    Wert w;
    w.nullArt = typ;
    return w;
}

int64_t Wert::AlsZahl() const
{
    switch (art) {
    case Art::Zahl:
        return zahl;
    case Art::Gleitzahl:
        return static_cast<int64_t>(gleitzahl);
    case Art::Text: {
        int64_t z = 0;
        size_t anfang = daten.find_first_not_of(' ');
        if (anfang != std::string::npos)
            std::from_chars(daten.data() + anfang, daten.data() + daten.size(), z);
        return z;
    }
    default:
        return 0;
    }
}

double Wert::AlsGleitzahl() const
{
    if (art == Art::Gleitzahl)
        return gleitzahl;
    if (art == Art::Text) {
        double d = 0;
        std::from_chars(daten.data(), daten.data() + daten.size(), d);
        return d;
    }
    return static_cast<double>(AlsZahl());
}

std::string Wert::AlsText() const
{
    switch (art) {
    case Art::Zahl:
        return std::to_string(zahl);
    case Art::Gleitzahl: {
        char puffer[32];
        auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, gleitzahl);
        return std::string(puffer, ende);
    }
    case Art::Null:
        return {};
    default:
        return daten;
    }
}

std::u16string NachUtf16(const std::string& latin1)
{
    std::u16string out;
    out.reserve(latin1.size());
    for (unsigned char c : latin1)
        out += static_cast<char16_t>(c);
    return out;
}

std::string AusUtf16(const std::u16string& utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char16_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size())
            ++i;  // a pair stands for one character beyond the range
        out += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return out;
}

CDBException Fehler(SQLSMALLINT typ, SQLHANDLE handle, SQLRETURN rc)
{
    std::string text;
    std::string herkunft;
    for (SQLSMALLINT satz = 1; handle != SQL_NULL_HANDLE; ++satz) {
        SQLCHAR state[6] = {};
        SQLINTEGER nativ = 0;
        SQLCHAR nachricht[1024] = {};
        SQLSMALLINT laenge = 0;
        if (!Erfolg(Odbc().SQLGetDiagRec(typ, handle, satz, state, &nativ, nachricht, sizeof nachricht, &laenge)))
            break;
        if (!text.empty())
            text += "\r";
        text += reinterpret_cast<char*>(nachricht);
        herkunft += "State:" + std::string(reinterpret_cast<char*>(state)) + ",Native:" + std::to_string(nativ) +
            ",Origin:ODBC\r";
    }
    if (text.empty())
        text = rc == SQL_INVALID_HANDLE ? "Ungültiger ODBC-Zugriff" : "Der ODBC-Treiber meldet keinen Text";
    return CDBException(static_cast<short>(rc), text, herkunft);
}

Verbindung::Verbindung()
{
    Pruefen(SQL_HANDLE_ENV, Umgebung(), Odbc().SQLAllocHandle(SQL_HANDLE_DBC, Umgebung(), &dbc_));
}

Verbindung::~Verbindung()
{
    Schliessen();
    Odbc().SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
}

void Verbindung::Oeffnen(const std::string& verbindungstext, int anmeldeSekunden)
{
    Schliessen();
    if (anmeldeSekunden > 0)
        Odbc().SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                                 reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(anmeldeSekunden)), 0);
    std::u16string text = NachUtf16(verbindungstext);
    SQLRETURN rc =
        Odbc().SQLDriverConnectW(dbc_, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                 static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    Pruefen(SQL_HANDLE_DBC, dbc_, rc);
    offen_ = true;
}

void Verbindung::Schliessen()
{
    if (offen_) {
        Odbc().SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        Odbc().SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
        Odbc().SQLDisconnect(dbc_);
    }
    offen_ = false;
}

void Verbindung::TransaktionBeginnen()
{
    Pruefen(SQL_HANDLE_DBC, dbc_,
            Odbc().SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0));
}

void Verbindung::TransaktionBeenden(bool festschreiben)
{
    SQLRETURN rc = Odbc().SQLEndTran(SQL_HANDLE_DBC, dbc_, festschreiben ? SQL_COMMIT : SQL_ROLLBACK);
    Odbc().SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    Pruefen(SQL_HANDLE_DBC, dbc_, rc);
}

std::vector<std::string> InstallierteTreiber()
{
    std::vector<char> liste(10000, '\0');
    WORD laenge = 0;
    std::vector<std::string> namen;
    if (!Odbcinst().SQLGetInstalledDrivers(liste.data(), static_cast<WORD>(liste.size()), &laenge))
        return namen;
    for (const char* p = liste.data(); *p && p < liste.data() + liste.size(); p += namen.back().size() + 1)
        namen.emplace_back(p);
    return namen;
}

Anweisung::Anweisung(const Verbindung& verbindung)
{
    Pruefen(SQL_HANDLE_DBC, verbindung.Handle(), Odbc().SQLAllocHandle(SQL_HANDLE_STMT, verbindung.Handle(), &stmt_));
}

Anweisung::~Anweisung()
{
    Odbc().SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

void Anweisung::Ausfuehren(const std::string& sql, const std::vector<Wert>& parameter)
{
    Odbc().SQLFreeStmt(stmt_, SQL_CLOSE);
    Odbc().SQLFreeStmt(stmt_, SQL_RESET_PARAMS);
    // The buffers must live until the statement has run.
    std::vector<std::u16string> texte(parameter.size());
    std::vector<SQLLEN> laengen(parameter.size());
    std::vector<SQLBIGINT> zahlen(parameter.size());
    std::vector<double> reelle(parameter.size());
    std::u16string anweisung = NachUtf16(sql);
    Pruefen(SQL_HANDLE_STMT, stmt_,
            Odbc().SQLPrepareW(stmt_, reinterpret_cast<SQLWCHAR*>(anweisung.data()),
                               static_cast<SQLINTEGER>(anweisung.size())));
    for (size_t i = 0; i < parameter.size(); ++i) {
        const Wert& w = parameter[i];
        const auto nr = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc = SQL_SUCCESS;
        Wert::Art art = w.IstNull() ? w.nullArt : w.art;
        laengen[i] = w.IstNull() ? SQL_NULL_DATA : 0;
        switch (art) {
        case Wert::Art::Zahl:
            zahlen[i] = w.zahl;
            rc = Odbc().SQLBindParameter(stmt_, nr, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &zahlen[i], 0,
                                         &laengen[i]);
            break;
        case Wert::Art::Gleitzahl:
            reelle[i] = w.gleitzahl;
            rc = Odbc().SQLBindParameter(stmt_, nr, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &reelle[i], 0,
                                         &laengen[i]);
            break;
        case Wert::Art::Bytes: {
            if (!w.IstNull())
                laengen[i] = static_cast<SQLLEN>(w.daten.size());
            rc = Odbc().SQLBindParameter(stmt_, nr, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                         std::max<SQLULEN>(w.daten.size(), 1), 0, const_cast<char*>(w.daten.data()),
                                         static_cast<SQLLEN>(w.daten.size()), &laengen[i]);
            break;
        }
        default: {
            texte[i] = NachUtf16(w.daten);
            if (!w.IstNull())
                laengen[i] = static_cast<SQLLEN>(texte[i].size() * sizeof(char16_t));
            SQLSMALLINT sqlTyp = texte[i].size() > 255 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
            rc = Odbc().SQLBindParameter(stmt_, nr, SQL_PARAM_INPUT, SQL_C_WCHAR, sqlTyp,
                                         std::max<SQLULEN>(texte[i].size(), 1), 0, texte[i].data(),
                                         static_cast<SQLLEN>(texte[i].size() * sizeof(char16_t)), &laengen[i]);
        }
        }
        Pruefen(SQL_HANDLE_STMT, stmt_, rc);
    }
    SQLRETURN rc = Odbc().SQLExecute(stmt_);
    if (rc != SQL_NO_DATA)
        Pruefen(SQL_HANDLE_STMT, stmt_, rc);
}

bool Anweisung::Naechste()
{
    SQLRETURN rc = Odbc().SQLFetch(stmt_);
    if (rc == SQL_NO_DATA)
        return false;
    Pruefen(SQL_HANDLE_STMT, stmt_, rc);
    return true;
}

int Anweisung::Spaltenzahl()
{
    SQLSMALLINT n = 0;
    Pruefen(SQL_HANDLE_STMT, stmt_, Odbc().SQLNumResultCols(stmt_, &n));
    return n;
}

std::string Anweisung::Spaltenname(int spalte)
{
    std::string name;
    Beschreiben(spalte, name);
    return name;
}

// The names through the narrow calls: the driver manager's wide form of them reads past its own buffer.
SQLSMALLINT Anweisung::Beschreiben(int spalte, std::string& name)
{
    SQLCHAR puffer[256] = {};
    SQLSMALLINT laenge = 0;
    SQLSMALLINT typ = 0;
    SQLULEN groesse = 0;
    SQLSMALLINT stellen = 0;
    SQLSMALLINT nullbar = 0;
    Pruefen(SQL_HANDLE_STMT, stmt_,
            Odbc().SQLDescribeCol(stmt_, static_cast<SQLUSMALLINT>(spalte), puffer, sizeof puffer, &laenge, &typ,
                                  &groesse, &stellen, &nullbar));
    name = reinterpret_cast<char*>(puffer);
    return typ;
}

std::string Anweisung::Tabellenname(int spalte)
{
    SQLCHAR name[256] = {};
    SQLSMALLINT laenge = 0;
    if (!Erfolg(Odbc().SQLColAttribute(stmt_, static_cast<SQLUSMALLINT>(spalte), SQL_DESC_TABLE_NAME, name, sizeof name,
                                       &laenge, nullptr)))
        return {};
    return reinterpret_cast<char*>(name);
}

SQLSMALLINT Anweisung::Spaltentyp(int spalte)
{
    std::string name;
    const SQLSMALLINT typ = Beschreiben(spalte, name);
    return IstBinaer(typ) ? SQL_LONGVARBINARY : typ;
}

Wert Anweisung::Lesen(int spalte, Wert::Art art)
{
    const auto nr = static_cast<SQLUSMALLINT>(spalte);
    SQLLEN laenge = 0;
    if (art == Wert::Art::Zahl || art == Wert::Art::Gleitzahl) {
        SQLBIGINT z = 0;
        double d = 0;
        SQLRETURN rc = art == Wert::Art::Zahl ? Odbc().SQLGetData(stmt_, nr, SQL_C_SBIGINT, &z, 0, &laenge)
                                              : Odbc().SQLGetData(stmt_, nr, SQL_C_DOUBLE, &d, 0, &laenge);
        Pruefen(SQL_HANDLE_STMT, stmt_, rc);
        if (laenge == SQL_NULL_DATA)
            return Wert::Null(art);
        return art == Wert::Art::Zahl ? Wert::Ganz(z) : Wert::Reell(d);
    }
    // Long values arrive in pieces; each call continues where the last one stopped.
    const bool text = art == Wert::Art::Text;
    const SQLSMALLINT cTyp = text ? SQL_C_WCHAR : SQL_C_BINARY;
    std::string bytes;
    char stueck[65536];
    for (;;) {
        SQLRETURN rc = Odbc().SQLGetData(stmt_, nr, cTyp, stueck, sizeof stueck, &laenge);
        if (rc == SQL_NO_DATA)
            break;
        Pruefen(SQL_HANDLE_STMT, stmt_, rc);
        if (laenge == SQL_NULL_DATA)
            return Wert::Null(art);
        size_t voll = text ? sizeof stueck - sizeof(SQLWCHAR) : sizeof stueck;
        size_t n = (laenge == SQL_NO_TOTAL || static_cast<size_t>(laenge) > voll) ? voll : static_cast<size_t>(laenge);
        bytes.append(stueck, n);
        if (rc == SQL_SUCCESS)
            break;
    }
    if (!text)
        return Wert::Bytes(std::move(bytes));
    std::u16string utf16(bytes.size() / sizeof(char16_t), u'\0');
    bytes.copy(reinterpret_cast<char*>(utf16.data()), utf16.size() * sizeof(char16_t));
    return Wert::Text(AusUtf16(utf16));
}

Wert Anweisung::LesenBegrenzt(int spalte, size_t n)
{
    std::u16string puffer(n, u'\0');
    SQLLEN laenge = 0;
    SQLRETURN rc = Odbc().SQLGetData(stmt_, static_cast<SQLUSMALLINT>(spalte), SQL_C_WCHAR, puffer.data(),
                                     static_cast<SQLLEN>(n * sizeof(char16_t)), &laenge);
    if (!Erfolg(rc) || laenge == SQL_NULL_DATA)
        return Wert::Null(Wert::Art::Text);
    return Wert::Text(AusUtf16(puffer.substr(0, puffer.find(u'\0'))));
}

bool Anweisung::LesenZeitstempel(int spalte, TIMESTAMP_STRUCT& zeit)
{
    SQLLEN laenge = 0;
    Pruefen(SQL_HANDLE_STMT, stmt_,
            Odbc().SQLGetData(stmt_, static_cast<SQLUSMALLINT>(spalte), SQL_C_TYPE_TIMESTAMP, &zeit, sizeof zeit,
                              &laenge));
    return laenge != SQL_NULL_DATA;
}

}  // namespace odbc
