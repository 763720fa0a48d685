#include "app/print/Knoten.h"

#include "platform/Zeichensatz.h"

#include <stdexcept>

namespace {

constexpr int kLeseoptionen = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Where libxml2 does not load, a read gives no document, as a text that is none does; Lesefehler says why.
template <class Lesen> XmlDokument Gelesen(const Lesen& lesen)
{
    try {
        return XmlDokument(lesen(Libxml2()));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

XmlDokument XmlLesen(const std::string& text, const char* kodierung)
{
    return Gelesen([&](const Libxml2Funktionen& xml) {
        return xml.xmlReadMemory(text.data(), static_cast<int>(text.size()), "dokument.xml", kodierung,
                                 kLeseoptionen | XML_PARSE_HUGE);
    });
}

XmlDokument XmlDatei(const std::filesystem::path& datei)
{
    return Gelesen(
        [&](const Libxml2Funktionen& xml) { return xml.xmlReadFile(datei.c_str(), nullptr, kLeseoptionen); });
}

std::string Lesefehler(std::string sonst)
{
    try {
        Libxml2();
        return sonst;
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

std::string Latin1(const xmlChar* utf8)
{
    std::string aus;
    for (const unsigned char* p = utf8; p && *p;) {
        unsigned c = *p++;
        if (c >= 0xC0 && c < 0xE0 && (*p & 0xC0) == 0x80)
            c = ((c & 0x1F) << 6) | (*p++ & 0x3F);
        else if (c >= 0x80)
            for (c = '?'; (*p & 0xC0) == 0x80; ++p) { }
        aus += static_cast<char>(c);
    }
    return aus;
}

std::string Attribut(xmlNode* e, const char* name)
{
    const XmlText v(e ? Libxml2().xmlGetProp(e, BAD_CAST Latin1NachUtf8(name).c_str()) : nullptr);
    return v ? Latin1(v.get()) : std::string();
}

xmlNode* Kind(xmlNode* e, const char* name)
{
    for (xmlNode* k = e ? e->children : nullptr; k; k = k->next)
        if (k->type == XML_ELEMENT_NODE && Libxml2().xmlStrcmp(k->name, BAD_CAST name) == 0)
            return k;
    return nullptr;
}

void ErsetzeAlle(std::string& text, const std::string& was, const std::string& durch)
{
    if (was.empty())
        return;
    for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + durch.size()))
        text.replace(p, was.size(), durch);
}

std::string Ausgeschrieben(xmlNode* e)
{
    xmlBuffer* puffer = Libxml2().xmlBufferCreate();
    xmlSaveCtxt* ziel = Libxml2().xmlSaveToBuffer(puffer, "ISO-8859-1", XML_SAVE_NO_DECL);
    Libxml2().xmlSaveTree(ziel, e);
    Libxml2().xmlSaveClose(ziel);
    std::string text(reinterpret_cast<const char*>(Libxml2().xmlBufferContent(puffer)),
                     Libxml2().xmlBufferLength(puffer));
    Libxml2().xmlBufferFree(puffer);
    return text;
}
