#include "app/print/ErzeugePdf.h"

#include "app/print/FopOrdner.h"
#include "app/print/Knoten.h"
#include "platform/Daten.h"
#include "platform/Kennung.h"
#include "platform/Ordner.h"
#include "platform/Prozesse.h"
#include "platform/Zeichensatz.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Lesen(const fs::path& datei, bool& gelesen)
{
    std::ifstream in(datei, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    gelesen = static_cast<bool>(in);
    return text.str();
}

// What names the block stylesheets: the check definition, the statics and the component type.
struct Bauteilart {
    std::string statik, nachweis, bauteil;
};

Bauteilart ArtLesen(const std::string& ergebnis)
{
    Bauteilart art;
    const XmlDokument doc = XmlLesen(ergebnis, "ISO-8859-1");
    xmlNode* wurzel = doc ? Libxml2().xmlDocGetRootElement(doc.get()) : nullptr;
    for (xmlNode* e = wurzel ? wurzel->children : nullptr; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE)
            continue;
        // Members carry the internal forces of their frame statics at every place.
        if (Libxml2().xmlStrcmp(e->name, BAD_CAST Latin1NachUtf8("Stäbe").c_str()) == 0)
            art.statik = "Stabwerk";
        const char* ziel = Libxml2().xmlStrcmp(e->name, BAD_CAST "Nachweise") == 0 ? "Name"
            : Libxml2().xmlStrcmp(e->name, BAD_CAST "Bauteil") == 0                ? "Typ"
                                                                                   : nullptr;
        const std::string wert = ziel ? Attribut(e, ziel) : std::string();
        if (!wert.empty())
            (ziel[0] == 'N' ? art.nachweis : art.bauteil) = wert;
    }
    return art;
}

// Whether the file is a whole PDF: its header, and the end mark FOP writes last.
bool GanzesPdf(const fs::path& datei)
{
    bool gelesen = false;
    const std::string text = Lesen(datei, gelesen);
    return gelesen && text.rfind("%PDF-", 0) == 0 &&
        text.find("%%EOF", text.size() > 64 ? text.size() - 64 : 0) != std::string::npos;
}

// One document through Debian's fop launcher in the work folder. Its exit status is not told, so the PDF itself
// says whether it succeeded; its output gives the reason when not.
std::string FopExternStarten(const std::string& arbeitsordner, const std::string& xml, const std::string& pdf)
{
    const std::string ausgabe = platform::RunCapture("fop",
                                                     {"-r", "-c", arbeitsordner + "cfg.xml", "-xsl",
                                                      arbeitsordner + "A4_seite.xsl", "-xml", xml, "-pdf", pdf},
                                                     arbeitsordner);
    if (GanzesPdf(pdf))
        return {};
    if (ausgabe.empty())
        return "fop kann nicht gestartet werden (Debian-Paket fop)";
    // FOP's error line; else its output without the launcher's warnings and the Java stack.
    std::string text;
    std::istringstream zeilen(ausgabe);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.rfind("[ERROR] ", 0) == 0) {
            zeile.erase(0, 8);
            return zeile.rfind("FOP - ", 0) == 0 ? zeile.substr(6) : zeile;
        }
        if (!zeile.empty() && zeile.rfind("[warning] ", 0) != 0 && zeile.rfind("\tat ", 0) != 0 && text.size() < 2000)
            text += (text.empty() ? "" : " ") + zeile;
    }
    return text.empty() ? "fop hat kein PDF geschrieben" : text;
}

}  // namespace

fs::path Ausgabeordner()
{
    const fs::path& daten = platform::DatenOrdner();
    return daten.empty() ? daten : daten.parent_path() / "mavrost-gui" / "Ausgabe";
}

Druckausgabe& Anwendungsdruck()
{
    const std::string temp = platform::ProzessTempOrdner();
    static Druckausgabe druck(Ausgabeordner(), temp.empty() ? temp : temp + "fop/");
    return druck;
}

bool KopfFussVorgabe(KopfFuss& kopfFuss, std::string& fehler)
{
    const fs::path datei = Ausgabeordner() / "KopfFuss.xml";
    bool gelesen = false;
    const std::string text = Lesen(datei, gelesen);
    if (!gelesen) {
        fehler = datei.string() + " kann nicht gelesen werden";
        return false;
    }
    if (!KopfFussLesen(text, kopfFuss, fehler)) {
        fehler = datei.string() + ": " + fehler;
        return false;
    }
    return true;
}

Druckausgabe::Druckausgabe(fs::path ausgabe, std::string arbeitsordner)
    : ausgabe_(std::move(ausgabe)), arbeitsordner_(std::move(arbeitsordner))
{
    if (!arbeitsordner_.empty() && arbeitsordner_.back() != '/')
        arbeitsordner_ += '/';
}

Druckausgabe::~Druckausgabe()
{
    Abwarten();
}

void Druckausgabe::Abwarten()
{
    if (vorbereitung_.joinable())
        vorbereitung_.join();
}

std::string Druckausgabe::UpdateTempFop(const std::string& statik, const std::string& nachweis,
                                        const std::string& bauteil)
{
    Abwarten();
    vorbereitet_ = false;
    geladen_.clear();
    return Laden(statik, nachweis, bauteil);
}

std::string Druckausgabe::BauteilartLaden(const std::string& statik, const std::string& nachweis,
                                          const std::string& bauteil)
{
    Abwarten();
    return Laden(statik, nachweis, bauteil);
}

void Druckausgabe::BauteilartVorbereiten(const std::string& statik, const std::string& nachweis,
                                         const std::string& bauteil)
{
    Abwarten();
    vorbereitung_ = std::thread([this, statik, nachweis, bauteil] { Laden(statik, nachweis, bauteil); });
}

std::string Druckausgabe::Laden(const std::string& statik, const std::string& nachweis, const std::string& bauteil)
{
    if (arbeitsordner_.empty())
        return "kein temporärer Ordner für FOP";
    if (!vorbereitet_) {
        if (std::string fehler = PrepareFopFolder(ausgabe_, arbeitsordner_, kSchriftenordner); !fehler.empty())
            return fehler;
        vorbereitet_ = true;
    }
    const std::string schluessel = nachweis + '\n' + statik + '\n' + bauteil;
    if (schluessel == geladen_ && (extern_ || helfer_.Laeuft()))
        return {};
    if (std::string fehler = BuildBloeckeXsl(ausgabe_, arbeitsordner_, statik, nachweis, bauteil); !fehler.empty())
        return fehler;
    if (extern_) {
        geladen_ = schluessel;
        return {};
    }
    if (std::string fehler =
            helfer_.LoadXsl(arbeitsordner_ + "A4_seite.xsl", arbeitsordner_ + "cfg.xml", arbeitsordner_);
        !fehler.empty()) {
        geladen_.clear();
        return "FOP: " + fehler;
    }
    geladen_ = schluessel;
    return {};
}

Druckausgabe::Ziel Druckausgabe::SavePdfAs(std::string name, std::string& pfad) const
{
    std::erase(name, '/');
    const std::string ordner = arbeitsordner_.empty() ? std::string() : arbeitsordner_ + platform::NewGuidString();
    std::error_code ec;
    const bool angelegt = !ordner.empty() && fs::create_directories(ordner, ec);
    if (frage_) {
        // The dialog may move the current folder; the program's relative paths keep theirs.
        const fs::path hier = fs::current_path(ec);
        const fs::path gewaehlt = frage_(name);
        if (!hier.empty())
            fs::current_path(hier, ec);
        if (gewaehlt.empty())
            return Ziel::Abgebrochen;
        pfad = gewaehlt.string();
        return Ziel::Gewaehlt;
    }
    if (!angelegt)
        return Ziel::OhneOrdner;
    pfad = ordner + "/" + name + ".pdf";
    return Ziel::Gewaehlt;
}

std::string Druckausgabe::ErzeugePdf(const std::string& ergebnis, const Druckvorgaben& vorgaben, const fs::path& pdf)
{
    const Bauteilart art = ArtLesen(ergebnis);
    if (std::string fehler = BauteilartLaden(art.statik, art.nachweis, art.bauteil); !fehler.empty())
        return fehler;

    Druckvorgaben mit = vorgaben;
    mit.arbeitsordner = arbeitsordner_;
    if (mit.version.empty())
        mit.version = "mavrost " MAVROST_VERSION;
    std::string lesefehler;
    const std::string druck = ErzeugeDruckdokument(ergebnis, mit, lesefehler);
    const std::string xml = arbeitsordner_ + "Erg.xml";
    {
        std::ofstream aus(xml, std::ios::binary | std::ios::trunc);
        aus << druck;
        if (!aus.flush())
            return xml + " kann nicht geschrieben werden";
    }

    std::string vorlaeufig = pdf.string() + ".XXXXXX";
    const int fd = mkstemp(vorlaeufig.data());
    if (fd < 0)
        return pdf.string() + " kann nicht geschrieben werden: " + std::strerror(errno);
    // The new file gets the old one's permissions, or those a new file would get.
    struct stat alt { };
    const mode_t maske = umask(0);
    umask(maske);
    fchmod(fd, stat(pdf.c_str(), &alt) == 0 ? alt.st_mode & 07777 : 0666 & ~maske);
    close(fd);
    const std::string fehler = extern_ ? FopExternStarten(arbeitsordner_, xml, vorlaeufig)
                                       : helfer_.Start(xml, vorlaeufig, arbeitsordner_ + "FopErr.txt");
    std::error_code ec;
    if (!fehler.empty()) {
        fs::remove(vorlaeufig, ec);
        return "FOP: " + fehler;
    }
    fs::rename(vorlaeufig, pdf, ec);
    if (ec) {
        fs::remove(vorlaeufig, ec);
        return pdf.string() + " kann nicht geschrieben werden: " + ec.message();
    }
    return {};
}
