// The libxml2 functions the print files and the XSL transformation call, loaded from the library on first use:
// a calculation run pays nothing for loading and relocating libxml2 and what it pulls in (ICU, liblzma).
#pragma once

#include "platform/Bibliothek.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

// Every libxml2 symbol used, named once for the table and for its look-up; xmlFree is a variable.
#define MAVROST_LIBXML2(X)                                                                                             \
    X(xmlBufferContent)                                                                                                \
    X(xmlBufferCreate)                                                                                                 \
    X(xmlBufferFree)                                                                                                   \
    X(xmlBufferLength)                                                                                                 \
    X(xmlCtxtGetLastError)                                                                                             \
    X(xmlCtxtReadMemory)                                                                                               \
    X(xmlDocGetRootElement)                                                                                            \
    X(xmlFree)                                                                                                         \
    X(xmlFreeDoc)                                                                                                      \
    X(xmlFreeNode)                                                                                                     \
    X(xmlFreeParserCtxt)                                                                                               \
    X(xmlGetProp)                                                                                                      \
    X(xmlHasProp)                                                                                                      \
    X(xmlInitParser)                                                                                                   \
    X(xmlNewChild)                                                                                                     \
    X(xmlNewNs)                                                                                                        \
    X(xmlNewParserCtxt)                                                                                                \
    X(xmlNodeAddContent)                                                                                               \
    X(xmlNodeGetContent)                                                                                               \
    X(xmlNodeSetContent)                                                                                               \
    X(xmlReadFile)                                                                                                     \
    X(xmlReadMemory)                                                                                                   \
    X(xmlSaveClose)                                                                                                    \
    X(xmlSaveFormatFileEnc)                                                                                            \
    X(xmlSaveToBuffer)                                                                                                 \
    X(xmlSaveTree)                                                                                                     \
    X(xmlSearchNsByHref)                                                                                               \
    X(xmlSetGenericErrorFunc)                                                                                          \
    X(xmlSetNsProp)                                                                                                    \
    X(xmlSetProp)                                                                                                      \
    X(xmlStrcmp)                                                                                                       \
    X(xmlStrdup)                                                                                                       \
    X(xmlUnlinkNode)                                                                                                   \
    X(xmlUnsetProp)

struct Libxml2Funktionen {
    static constexpr const char* kWer = "libxml2";
    BIBLIOTHEK_TABELLE(MAVROST_LIBXML2)
    // What xmlFree does: frees a text libxml2 handed out.
    void Freigeben(void* p) const { (*xmlFree)(p); }
};

// The table of the libxml2 of the build; throws std::runtime_error naming the library and, where one is
// missing, the function.
const Libxml2Funktionen& Libxml2();
