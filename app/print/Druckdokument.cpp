#include "app/print/Druckdokument.h"

#include "app/print/Knoten.h"
#include "app/print/Querschnittsumriss.h"
#include "platform/Kennung.h"
#include "platform/Zeichensatz.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr const char* kKodierung = "ISO-8859-1";
// One text line of the head or foot, in mm.
constexpr double kZeilenhoehe = 4.5;

struct Bereich {
    int index;
    const char* ort;
    const char* bild;  // position word of its image attribute; nullptr: the area has none
};
// The written areas; foot left (3) is never written and counts as one line.
constexpr std::array<Bereich, 5> kBereichsfolge = {{{0, "obenlinks", "Links"},
                                                    {1, "obenmitte", "Mitte"},
                                                    {2, "obenrechts", "Rechts"},
                                                    {4, "untenmitte", "UntenMitte"},
                                                    {5, "untenrechts", "UntenRechts"}}};

// A text as an attribute value: every character that would end or break the value written as a reference.
std::string AttributText(const std::string& text)
{
    std::string aus;
    for (const char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        case '\t':
            aus += "&#9;";
            break;
        case '\n':
            aus += "&#10;";
            break;
        case '\r':
            aus += "&#13;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                aus += c;
        }
    }
    return aus;
}

std::string Attr(const char* name, const std::string& wert)
{
    return std::string(" ") + name + "=\"" + AttributText(wert) + "\"";
}

std::string Fest(double wert)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", wert);
    return text;
}

void PlanFuesseSetzen(xmlNode* e, const std::string& inhalt)
{
    for (; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE)
            continue;
        if (Libxml2().xmlStrcmp(e->name, BAD_CAST "text") == 0 && Attribut(e, "class") == "planFoot") {
            Libxml2().xmlNodeSetContent(e, nullptr);
            Libxml2().xmlNodeAddContent(e, BAD_CAST Latin1NachUtf8(inhalt).c_str());
        } else
            PlanFuesseSetzen(e->children, inhalt);
    }
}

void BildVerweiseSetzen(xmlNode* e, xmlNs* xlink)
{
    for (; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE)
            continue;
        if (Libxml2().xmlStrcmp(e->name, BAD_CAST "image") == 0) {
            const std::string href = Attribut(e, "href");
            if (!href.empty()) {
                Libxml2().xmlUnsetProp(e, BAD_CAST "href");
                Libxml2().xmlSetNsProp(e, xlink, BAD_CAST "href", BAD_CAST Latin1NachUtf8(href).c_str());
            }
        }
        BildVerweiseSetzen(e->children, xlink);
    }
}

// The head and foot images an earlier document copied into the work folder.
void AlteBilderEntfernen(const std::string& arbeitsordner)
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    if (arbeitsordner.empty())
        return;
    for (const fs::directory_entry& e : fs::directory_iterator(arbeitsordner, fehler))
        if (e.path().filename().string().rfind("fop_", 0) == 0)
            fs::remove(e.path(), fehler);
}

// The image of an area copied into the work folder; its file name, or empty when it has none.
std::string BildKopieren(const std::string& quelle, const std::string& arbeitsordner)
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    if (quelle.empty() || arbeitsordner.empty() || fs::file_size(quelle, fehler) == 0 || fehler)
        return {};
    const std::string name = "fop_" + platform::NewGuidString() + fs::path(quelle).extension().string();
    fs::copy_file(quelle, fs::path(arbeitsordner) / name, fs::copy_options::overwrite_existing, fehler);
    return fehler ? std::string() : name;
}

// The area's blocks as Bereich elements, each with the page marks of its own lines; erster is the first one's
// text, the one that counts for the height.
std::string BereichElemente(const std::string& text, const char* ort, int startseite, std::string& erster)
{
    std::string elemente;
    int offset = 0;
    for (std::size_t von = 0;; offset += 20) {
        const std::size_t p = text.find("%blk", von);
        const std::string block =
            InsertPageNumber(ToTextLines(text.substr(von, p == std::string::npos ? std::string::npos : p - von)),
                             startseite);
        if (offset == 0)
            erster = block;
        elemente +=
            "<Bereich" + Attr("Ort", ort) + Attr("offsetX", std::to_string(offset)) + ">" + block + "</Bereich>";
        if (p == std::string::npos)
            return elemente;
        von = p + 4;
    }
}

// Head (areas 0 to 2) or foot (3 to 5) height in mm from the line counts and which areas have an image.
double Hoehe(const int* zeilen, const bool* bild, double bildHoehe)
{
    double summe = 0;
    for (int i = 0; i < 3; ++i) {
        const double n = zeilen[i] * kZeilenhoehe;
        if (bild[i] && n + bildHoehe > summe)
            summe = n + bildHoehe + 2;
        else if (!bild[i] && n > summe)
            summe = n + 1;
    }
    return summe;
}

}  // namespace

std::string EscapeXmlText(std::string text)
{
    ErsetzeAlle(text, "&", "&amp;");
    ErsetzeAlle(text, "<", "&lt;");
    return text;
}

std::string ToTextLines(const std::string& block)
{
    std::string aus = "<text><br>";
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] == '\r' || block[i] == '\n') {
            // CR LF is one break, as is a lone LF or CR.
            if (block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n')
                ++i;
            aus += " </br><br>";
        } else {
            aus += block[i];
        }
    }
    return aus + "</br></text>";
}

std::string InsertPageNumber(std::string t, int startseite)
{
    for (std::size_t p = t.find("%sei"); p != std::string::npos && p > 0; p = t.find("%sei")) {
        const std::size_t q = t.rfind("<br>", p);
        const std::size_t anfang = q == std::string::npos ? 0 : q + 4;
        const std::string vorher = t.substr(anfang, p - anfang);
        t.erase(anfang, p + 4 - anfang);
        t.insert(anfang,
                 "<text Seite='false'>" + vorher + "</text><text Seite='true'>" + std::to_string(startseite) +
                     "</text><text Seite='false'></text>");
    }
    return t;
}

int CountAreaLines(const std::string& bloecke)
{
    const XmlDokument doc = XmlLesen("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + bloecke, kKodierung);
    xmlNode* text = doc ? Libxml2().xmlDocGetRootElement(doc.get()) : nullptr;
    int n = 0;
    for (xmlNode* br = text ? text->children : nullptr; br; br = br->next) {
        if (br->type != XML_ELEMENT_NODE || Libxml2().xmlStrcmp(br->name, BAD_CAST "br") != 0)
            continue;
        const XmlText inhalt(Libxml2().xmlNodeGetContent(br));
        if ((inhalt && *inhalt.get()) || Kind(br, "text"))
            ++n;
    }
    return n;
}

std::string ErzeugeDruckdokument(const std::string& eingabe, const Druckvorgaben& vorgaben, std::string& fehler)
{
    const XmlDokument doc = XmlLesen(eingabe, kKodierung);
    xmlNode* wurzel = doc ? Libxml2().xmlDocGetRootElement(doc.get()) : nullptr;
    if (wurzel && Libxml2().xmlStrcmp(wurzel->name, BAD_CAST "mavrost") != 0)
        wurzel = nullptr;
    if (!wurzel)
        fehler = doc ? "das Ergebnis hat keine Wurzel mavrost" : Lesefehler("das Ergebnis ist kein XML-Dokument");

    xmlNode* einstellungen = Kind(wurzel, "Einstellungen");
    const int startseite = einstellungen ? std::atoi(Attribut(einstellungen, "StartSeite").c_str()) : 1;
    const std::string randHilfe =
        Kind(einstellungen, "Randeinstellung") ? Attribut(Kind(einstellungen, "Randeinstellung"), "RandHilfe") : "36";

    Projektangaben angaben = vorgaben.angaben;
    if (angaben.bauteil.empty())
        angaben.bauteil = Attribut(Kind(wurzel, "Bauteil"), "Name");
    const std::vector<std::string> platzhalter = BuildPlaceholderList(angaben);
    const CHeadFootList& liste = vorgaben.kopfFuss.liste;
    const Seiteneinstellung& seite = vorgaben.kopfFuss.seite;

    std::string kopfFuss;
    int zeilen[kBereiche] = {0, 0, 0, 1, 0, 0};
    bool bild[kBereiche] = {};
    std::string bilder;
    AlteBilderEntfernen(vorgaben.arbeitsordner);
    for (const Bereich& b : kBereichsfolge) {
        std::string erster;
        kopfFuss += BereichElemente(EscapeXmlText(liste.GetText(b.index, platzhalter)), b.ort, startseite, erster);
        zeilen[b.index] = CountAreaLines(erster);
        const std::string datei = BildKopieren(liste.Bild(b.index), vorgaben.arbeitsordner);
        bild[b.index] = !datei.empty();
        if (bild[b.index])
            bilder += Attr((std::string("Bild") + b.bild).c_str(), datei);
    }
    kopfFuss += "<Bereich Ort=\"Startseite\" offsetX=\"0\">" +
        ToTextLines("<text>" + std::to_string(startseite) + "</text>") + "</Bereich>";

    std::string druck =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<mavrost xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
    druck += "<Allgemein" + Attr("Datum", GetDatumText()) + Attr("Version", vorgaben.version);
    if (einstellungen)
        druck += Attr("Duplex", Attribut(einstellungen, "Art") == "Doppelseitig" ? "Ja" : "Nein");
    druck += "><Randeinstellung" + Attr("RandOben", std::to_string(seite.randOben / 100)) +
        Attr("RandRechts", std::to_string(seite.randRechts / 100)) +
        Attr("RandUnten", std::to_string(seite.randUnten / 100)) +
        Attr("RandLinks", std::to_string(seite.randLinks / 100)) +
        Attr("RandHilfe", randHilfe.empty() ? "36" : randHilfe) +
        Attr("RahmenGesamt", seite.rahmen & 1 ? "solid" : "none") +
        Attr("RahmenKopfFuss", seite.rahmen & 8 ? "solid" : "none") + Attr("RahmenStärke", Fest(seite.rahmenStaerke)) +
        Attr("BildHöhe", Fest(seite.bildHoehe)) + bilder +
        Attr("KopfHöheGesammt", Fest(Hoehe(zeilen, bild, seite.bildHoehe))) +
        Attr("FussHöheGesammt", Fest(Hoehe(zeilen + 3, bild + 3, seite.bildHoehe))) + "/></Allgemein>";
    druck += "<KopfFussdaten>" + kopfFuss + "</KopfFussdaten>";

    if (wurzel) {
        // Only the steel and aluminium stress plots need the outlines the check built.
        if (eingabe.find("sigmaPKT") != std::string::npos)
            UmrisseErgaenzen(wurzel);
        PlanFuesseSetzen(wurzel->children, vorgaben.version + " " + angaben.projekt + " " + angaben.abschnitt);
        if (einstellungen) {
            Libxml2().xmlUnlinkNode(einstellungen);
            Libxml2().xmlFreeNode(einstellungen);
        }
        xmlNs* xlink = Libxml2().xmlSearchNsByHref(doc.get(), wurzel, BAD_CAST "http://www.w3.org/1999/xlink");
        if (!xlink)
            xlink = Libxml2().xmlNewNs(wurzel, BAD_CAST "http://www.w3.org/1999/xlink", BAD_CAST "xlink");
        BildVerweiseSetzen(wurzel->children, xlink);
        druck += "<Projekt" + Attr("Name", angaben.projekt) + Attr("Bauherr", angaben.bauherr) +
            Attr("Ort", angaben.ort) + "><Abschnitt" + Attr("Name", angaben.abschnitt) + "><Bauteil" +
            Attr("Name", angaben.bauteil) + ">" + Ausgeschrieben(wurzel) + "</Bauteil></Abschnitt></Projekt>";
    }
    return druck + "</mavrost>\n";
}
