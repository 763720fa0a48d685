// The tables of libxml2, libxslt and unixODBC, loaded on first use: each loads from the build's library, and a
// library that lacks one of its symbols or does not load is named with the symbol in the failure.
#include "app/database/Odbc.h"
#include "app/database/OdbcBibliothek.h"
#include "app/html/XsltBibliothek.h"
#include "platform/tests/Ladefehler.h"
#include "xml/XmlBibliothek.h"

#include <gtest/gtest.h>

namespace {

TEST(Bibliotheken, LadefehlerNennenBibliothekUndFunktion)
{
    LadefehlerPruefen<Libxml2Funktionen>("xmlBufferContent");
    LadefehlerPruefen<LibxsltFunktionen>("xsltApplyStylesheetUser");
    LadefehlerPruefen<OdbcFunktionen>("SQLAllocHandle");
    LadefehlerPruefen<OdbcinstFunktionen>("SQLGetInstalledDrivers");
}

TEST(Bibliotheken, VariablenSindDieDerBibliothek)
{
    // The variables the libraries' own code uses: this program links them, so those are its copies.
    EXPECT_EQ(Libxml2().xmlFree, &xmlFree);
    EXPECT_EQ(Libxslt().xsltDocDefaultLoader, &xsltDocDefaultLoader);
    EXPECT_NO_THROW(Odbc());
    EXPECT_NO_THROW(Odbcinst());
}

}  // namespace
