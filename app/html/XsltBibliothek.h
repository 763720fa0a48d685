// The libxslt functions the XSL transformation calls, loaded from the library on its first transformation: a
// calculation run pays nothing for loading and relocating libxslt.
#pragma once

#include "platform/Bibliothek.h"

#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

// Every libxslt symbol used, named once for the table and for its look-up; xsltDocDefaultLoader is a variable.
#define MAVROST_LIBXSLT(X)                                                                                             \
    X(xsltApplyStylesheetUser)                                                                                         \
    X(xsltDocDefaultLoader)                                                                                            \
    X(xsltFreeStylesheet)                                                                                              \
    X(xsltFreeTransformContext)                                                                                        \
    X(xsltNewSecurityPrefs)                                                                                            \
    X(xsltNewTransformContext)                                                                                         \
    X(xsltParseStylesheetDoc)                                                                                          \
    X(xsltSaveResultToString)                                                                                          \
    X(xsltSecurityForbid)                                                                                              \
    X(xsltSetCtxtSecurityPrefs)                                                                                        \
    X(xsltSetDefaultSecurityPrefs)                                                                                     \
    X(xsltSetGenericErrorFunc)                                                                                         \
    X(xsltSetLoaderFunc)                                                                                               \
    X(xsltSetSecurityPrefs)                                                                                            \
    X(xsltSetTransformErrorFunc)

struct LibxsltFunktionen {
    static constexpr const char* kWer = "libxslt";
    BIBLIOTHEK_TABELLE(MAVROST_LIBXSLT)
};

// The table of the libxslt of the build; throws std::runtime_error naming the library and, where one is
// missing, the function.
const LibxsltFunktionen& Libxslt();
