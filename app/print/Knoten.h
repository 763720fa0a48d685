// The few libxml2 steps the print files share: texts it hands out, back in ISO-8859-1.
#pragma once

#include "xml/XmlBibliothek.h"

#include <filesystem>
#include <memory>
#include <string>

struct XmlFrei {
    void operator()(xmlChar* p) const { Libxml2().Freigeben(p); }
    void operator()(xmlDoc* p) const { Libxml2().xmlFreeDoc(p); }
};
using XmlText = std::unique_ptr<xmlChar, XmlFrei>;
using XmlDokument = std::unique_ptr<xmlDoc, XmlFrei>;

// A document text read without network or messages; null when it is none or libxml2 does not load.
XmlDokument XmlLesen(const std::string& text, const char* kodierung);
// The same of a file.
XmlDokument XmlDatei(const std::filesystem::path& datei);
// Why a read gave no document: the reason libxml2 does not load, else sonst.
std::string Lesefehler(std::string sonst);

// libxml2's UTF-8 as ISO-8859-1; a character beyond it becomes "?".
std::string Latin1(const xmlChar* utf8);

// The attribute (its name in ISO-8859-1, as the documents spell it) in ISO-8859-1; empty when missing.
std::string Attribut(xmlNode* e, const char* name);

// The first child element of that name, or null.
xmlNode* Kind(xmlNode* e, const char* name);

// The element with all its content, in ISO-8859-1 (characters beyond it as references).
std::string Ausgeschrieben(xmlNode* e);

void ErsetzeAlle(std::string& text, const std::string& was, const std::string& durch);
