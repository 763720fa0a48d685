// The ODBC driver manager's functions, loaded from unixODBC on the first connection: a calculation run pays
// nothing for loading and relocating libodbc and libodbcinst.
#pragma once

#include "platform/Bibliothek.h"

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

// Every libodbc function called, named once for the table and for its look-up.
#define MAVROST_ODBC(X)                                                                                                \
    X(SQLAllocHandle)                                                                                                  \
    X(SQLBindParameter)                                                                                                \
    X(SQLColAttribute)                                                                                                 \
    X(SQLDescribeCol)                                                                                                  \
    X(SQLDisconnect)                                                                                                   \
    X(SQLDriverConnectW)                                                                                               \
    X(SQLEndTran)                                                                                                      \
    X(SQLExecute)                                                                                                      \
    X(SQLFetch)                                                                                                        \
    X(SQLFreeHandle)                                                                                                   \
    X(SQLFreeStmt)                                                                                                     \
    X(SQLGetData)                                                                                                      \
    X(SQLGetDiagRec)                                                                                                   \
    X(SQLNumResultCols)                                                                                                \
    X(SQLPrepareW)                                                                                                     \
    X(SQLSetConnectAttr)                                                                                               \
    X(SQLSetEnvAttr)

// The driver list comes from the installer library.
#define MAVROST_ODBCINST(X) X(SQLGetInstalledDrivers)

struct OdbcFunktionen {
    static constexpr const char* kWer = "ODBC";
    BIBLIOTHEK_TABELLE(MAVROST_ODBC)
};

struct OdbcinstFunktionen {
    static constexpr const char* kWer = "ODBC";
    BIBLIOTHEK_TABELLE(MAVROST_ODBCINST)
};

// The tables of the build's unixODBC. A library that does not load throws CDBException with SQL_ERROR and the
// message naming the library and, where one is missing, the function, as a failure of the driver does.
const OdbcFunktionen& Odbc();
const OdbcinstFunktionen& Odbcinst();
