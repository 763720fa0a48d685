#include "app/html/TransformXsl.h"

#include "xml/TextCoding.h"

#include "app/html/XsltBibliothek.h"
#include "xml/XmlBibliothek.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace {

// No DTD is loaded, no entity expanded, nothing fetched over the network.
constexpr int kLeseoptionen = XML_PARSE_NONET | XML_PARSE_NOCDATA;
constexpr int kUnsicher = XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR;

// The messages of libxml2 and libxslt on this thread go here while a call runs, never to standard error.
thread_local std::string* meldungen = nullptr;

void Melden(void*, const char* format, ...)
{
    if (!meldungen)
        return;
    char puffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    *meldungen += puffer;
}

xsltDocLoaderFunc standardLader = nullptr;

// Documents and stylesheets that a stylesheet imports or reads are parsed as safely as the texts themselves.
xmlDocPtr SichererLader(const xmlChar* uri, xmlDictPtr dict, int optionen, void* ctxt, xsltLoadType typ)
{
    return standardLader(uri, dict, (optionen & ~kUnsicher) | kLeseoptionen, ctxt, typ);
}

// The process's one policy, set before the first transformation.
xsltSecurityPrefsPtr Sicherheit()
{
    static xsltSecurityPrefsPtr prefs = [] {
        Libxml2().xmlInitParser();
        Libxslt().xsltSetGenericErrorFunc(nullptr, Melden);
        standardLader = *Libxslt().xsltDocDefaultLoader;
        Libxslt().xsltSetLoaderFunc(SichererLader);
        xsltSecurityPrefsPtr p = Libxslt().xsltNewSecurityPrefs();
        for (xsltSecurityOption o : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                     XSLT_SECPREF_WRITE_NETWORK})
            Libxslt().xsltSetSecurityPrefs(p, o, Libxslt().xsltSecurityForbid);
        Libxslt().xsltSetDefaultSecurityPrefs(p);
        return p;
    }();
    return prefs;
}

struct DocFrei {
    void operator()(xmlDocPtr d) const { Libxml2().xmlFreeDoc(d); }
};
using Dokument = std::unique_ptr<xmlDoc, DocFrei>;
struct StilFrei {
    void operator()(xsltStylesheetPtr s) const { Libxslt().xsltFreeStylesheet(s); }
};
using Stil = std::unique_ptr<xsltStylesheet, StilFrei>;

std::string Fehlerseite(std::string grund, const std::string& was, int zeile, int spalte)
{
    while (!grund.empty() && (grund.back() == '\n' || grund.back() == '\r'))
        grund.pop_back();
    return "<html><head><title>Fehler</title></head><body><ul><li>Fehler :" + Kodiert(grund) +
        "</li><li>URL: " + Kodiert(was) + "</li><li>Zeile: " + std::to_string(zeile) +
        "</li><li>Spalte: " + std::to_string(spalte) + "</li></ul></body></html>";
}

std::string Fehlerseite(const std::string& was, const xmlError* fehler)
{
    return Fehlerseite(fehler && fehler->message ? fehler->message : "unbekannter Fehler", was,
                       fehler ? fehler->line : 0, fehler ? fehler->int2 : 0);
}

// libxslt names the stylesheet's line of a compile or run-time error as "line N" in its message; it gives no
// column.
std::string XsltFehlerseite(const std::string& meldung, const char* ersatz)
{
    int zeile = 0;
    const std::size_t p = meldung.find(" line ");
    if (p != std::string::npos)
        zeile = std::atoi(meldung.c_str() + p + 6);
    return Fehlerseite(meldung.empty() ? ersatz : meldung, "Stylesheet", zeile, 0);
}

// Parses the text as ISO-8859-1; on failure the error page into seite.
Dokument Lesen(const std::string& text, const char* was, std::string& seite)
{
    xmlParserCtxtPtr ctxt = Libxml2().xmlNewParserCtxt();
    if (!ctxt) {
        seite = Fehlerseite(was, nullptr);
        return nullptr;
    }
    Dokument d(Libxml2().xmlCtxtReadMemory(ctxt, text.data(), static_cast<int>(text.size()), was, "ISO-8859-1",
                                           kLeseoptionen));
    if (!d || !ctxt->wellFormed) {
        seite = Fehlerseite(was, Libxml2().xmlCtxtGetLastError(ctxt));
        d.reset();
    }
    Libxml2().xmlFreeParserCtxt(ctxt);
    return d;
}

Stil Kompilieren(const std::string& xsl, std::string& seite)
{
    Dokument d = Lesen(xsl, "Stylesheet", seite);
    if (!d)
        return nullptr;
    std::string meldung;
    meldungen = &meldung;
    Stil stil(Libxslt().xsltParseStylesheetDoc(d.get()));
    meldungen = nullptr;
    if (stil)
        d.release();  // the stylesheet owns it now
    if (!stil || stil->errors > 0) {
        seite = XsltFehlerseite(meldung, "Das Stylesheet ist kein XSLT.");
        return nullptr;
    }
    if (!stil->encoding)
        stil->encoding = Libxml2().xmlStrdup(reinterpret_cast<const xmlChar*>("ISO-8859-1"));
    return stil;
}

Transformation Anwenden(const std::string& xml, xsltStylesheetPtr stil)
{
    Transformation t;
    Dokument eingabe = Lesen(xml, "Dokument", t.Text);
    if (!eingabe)
        return t;
    std::string meldung;
    meldungen = &meldung;
    xsltTransformContextPtr ctxt = Libxslt().xsltNewTransformContext(stil, eingabe.get());
    if (ctxt) {
        Libxslt().xsltSetCtxtSecurityPrefs(Sicherheit(), ctxt);
        Libxslt().xsltSetTransformErrorFunc(ctxt, nullptr, Melden);
        Dokument ergebnis(Libxslt().xsltApplyStylesheetUser(stil, eingabe.get(), nullptr, nullptr, nullptr, ctxt));
        const bool gelaufen = ergebnis && ctxt->state == XSLT_STATE_OK;
        xmlChar* text = nullptr;
        int laenge = 0;
        if (gelaufen && Libxslt().xsltSaveResultToString(&text, &laenge, ergebnis.get(), stil) == 0) {
            t.Erfolg = true;
            t.Text = text ? std::string(reinterpret_cast<char*>(text), static_cast<size_t>(laenge)) : std::string();
        }
        Libxml2().Freigeben(text);
        Libxslt().xsltFreeTransformContext(ctxt);
    }
    meldungen = nullptr;
    if (!t.Erfolg)
        t.Text = XsltFehlerseite(meldung, "Die Transformation ist gescheitert.");
    return t;
}

// libxml2 keeps its error handler per thread. Where libxml2 or libxslt does not load, the error page names
// the library and the function into seite.
bool Einrichten(std::string& seite)
{
    try {
        Sicherheit();
        Libxml2().xmlSetGenericErrorFunc(nullptr, Melden);
        return true;
    } catch (const std::runtime_error& e) {
        seite = Fehlerseite(e.what(), "Transformation", 0, 0);
        return false;
    }
}

}  // namespace

Transformation TransformXsl(const std::string& xml, const std::string& xsl)
{
    Transformation t;
    if (!Einrichten(t.Text))
        return t;
    Stil stil = Kompilieren(xsl, t.Text);
    return stil ? Anwenden(xml, stil.get()) : t;
}

Transformation TransformXslDatei(const std::string& xml, const std::filesystem::path& xsl)
{
    if (Transformation t; !Einrichten(t.Text))
        return t;
    struct Eintrag {
        std::filesystem::file_time_type zeit;
        std::uintmax_t groesse = 0;
        std::shared_ptr<xsltStylesheet> stil;
    };
    static std::mutex schutz;
    static std::map<std::filesystem::path, Eintrag> zwischenspeicher;
    std::error_code ec;
    const auto zeit = std::filesystem::last_write_time(xsl, ec);
    const auto groesse = ec ? 0 : std::filesystem::file_size(xsl, ec);
    if (ec)
        return {false, "Das Stylesheet " + xsl.string() + " fehlt."};
    std::shared_ptr<xsltStylesheet> stil;
    {
        std::lock_guard lock(schutz);
        auto it = zwischenspeicher.find(xsl);
        if (it != zwischenspeicher.end() && it->second.zeit == zeit && it->second.groesse == groesse)
            stil = it->second.stil;
    }
    if (!stil) {
        std::ifstream in(xsl, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in)
            return {false, "Das Stylesheet " + xsl.string() + " kann nicht gelesen werden."};
        Transformation t;
        Stil neu = Kompilieren(text.str(), t.Text);
        if (!neu)
            return t;
        stil = std::shared_ptr<xsltStylesheet>(neu.release(), StilFrei());
        std::lock_guard lock(schutz);
        zwischenspeicher[xsl] = {zeit, groesse, stil};
    }
    return Anwenden(xml, stil.get());
}
