// The driver manager's functions, looked up once in the libraries the build found.
#include "app/database/OdbcBibliothek.h"

#include "app/database/Odbc.h"

#include <stdexcept>

namespace {

template <class Tabelle> const Tabelle& Geladen(const char* soname)
{
    try {
        return bibliothek::Geladen<Tabelle>(soname);
    } catch (const std::runtime_error& e) {
        throw CDBException(SQL_ERROR, e.what(), "");
    }
}

}  // namespace

const OdbcFunktionen& Odbc()
{
    return Geladen<OdbcFunktionen>(MAVROST_ODBC_SONAME);
}

const OdbcinstFunktionen& Odbcinst()
{
    return Geladen<OdbcinstFunktionen>(MAVROST_ODBCINST_SONAME);
}
