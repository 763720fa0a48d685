#include "app/print/FopOrdner.h"

#include "app/print/Knoten.h"

#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

template <class Tun> void JedesElement(xmlNode* e, const Tun& tun)
{
    for (xmlNode* k = e; k;) {
        xmlNode* naechstes = k->next;  // tun may remove k
        if (k->type == XML_ELEMENT_NODE) {
            JedesElement(k->children, tun);
            tun(k);
        }
        k = naechstes;
    }
}

std::string DateiUrl(const fs::path& pfad)
{
    return "file://" + pfad.string();
}

std::string Speichern(xmlDoc* doc, const fs::path& datei)
{
    return Libxml2().xmlSaveFormatFileEnc(datei.c_str(), doc, "UTF-8", 0) < 0
        ? datei.string() + " kann nicht geschrieben werden"
        : std::string();
}

}  // namespace

std::string PrepareFopFolder(const fs::path& ausgabe, const std::string& arbeitsordner, const fs::path& schriften)
{
    std::error_code fehler;
    fs::create_directories(arbeitsordner, fehler);
    for (const fs::directory_entry& e : fs::directory_iterator(ausgabe, fehler))
        if (e.is_regular_file())
            fs::copy_file(e.path(), fs::path(arbeitsordner) / e.path().filename(), fs::copy_options::overwrite_existing,
                          fehler);
    if (fehler)
        return "die Ausgabevorlagen aus " + ausgabe.string() + " lassen sich nicht kopieren: " + fehler.message();
    const fs::path cfg = fs::path(arbeitsordner) / "cfg.xml";
    const XmlDokument doc = XmlDatei(cfg);
    xmlNode* wurzel = doc ? Libxml2().xmlDocGetRootElement(doc.get()) : nullptr;
    if (!wurzel)
        return Lesefehler(cfg.string() + " ist kein XML-Dokument");
    std::string fehlend;
    JedesElement(wurzel, [&](xmlNode* e) {
        if (Libxml2().xmlStrcmp(e->name, BAD_CAST "base") == 0 && e->parent == wurzel)
            Libxml2().xmlNodeSetContent(e, BAD_CAST DateiUrl(arbeitsordner).c_str());
        if (Libxml2().xmlStrcmp(e->name, BAD_CAST "font") != 0 || !Libxml2().xmlHasProp(e, BAD_CAST "embed-url"))
            return;
        const std::string name = Attribut(e, "embed-url");
        fs::path datei = fs::path(arbeitsordner) / name;
        if (!fs::exists(datei))
            datei = schriften / name;
        if (!fs::exists(datei))
            fehlend += (fehlend.empty() ? "" : ", ") + name;
        Libxml2().xmlSetProp(e, BAD_CAST "embed-url", BAD_CAST DateiUrl(datei).c_str());
    });
    if (!fehlend.empty())
        return "Schrift " + fehlend + " fehlt in " + schriften.string() + " (Debian-Paket fonts-dejavu-core)";
    return Speichern(doc.get(), cfg);
}

std::string BuildBloeckeXsl(const fs::path& ausgabe, const std::string& arbeitsordner, const std::string& statik,
                            const std::string& nachweis, const std::string& bauteil)
{
    const XmlDokument doc = XmlDatei(ausgabe / "Bloecke.xsl");
    xmlNode* wurzel = doc ? Libxml2().xmlDocGetRootElement(doc.get()) : nullptr;
    if (!wurzel)
        return Lesefehler((ausgabe / "Bloecke.xsl").string() + " ist kein XML-Dokument");
    const std::pair<const char*, const std::string*> platzhalter[] = {{"$$NACHWEIS$$", &nachweis},
                                                                      {"$$STATIK$$", &statik},
                                                                      {"$$BAUTEIL$$", &bauteil}};
    JedesElement(wurzel, [&](xmlNode* e) {
        if (Libxml2().xmlStrcmp(e->name, BAD_CAST "include") != 0 || !e->ns ||
            Libxml2().xmlStrcmp(e->ns->href, BAD_CAST "http://www.w3.org/1999/XSL/Transform") != 0)
            return;
        std::string h = Attribut(e, "href");
        for (const auto& [marke, wert] : platzhalter) {
            if (h.find(marke) == std::string::npos)
                continue;
            if (wert->empty())
                h.clear();
            else
                ErsetzeAlle(h, marke, *wert);
        }
        // The names are document texts in ISO-8859-1; the stylesheet files are named without umlauts.
        ErsetzeAlle(h, "\xE4", "ae");
        ErsetzeAlle(h, "\xF6", "oe");
        ErsetzeAlle(h, "\xFC", "ue");
        std::error_code fehler;
        if (!h.empty() && h.find('/') == std::string::npos &&
            fs::is_regular_file(fs::path(arbeitsordner) / h, fehler)) {
            Libxml2().xmlSetProp(e, BAD_CAST "href", BAD_CAST h.c_str());
        } else {
            Libxml2().xmlUnlinkNode(e);
            Libxml2().xmlFreeNode(e);
        }
    });
    return Speichern(doc.get(), fs::path(arbeitsordner) / "Bloecke.xsl");
}
