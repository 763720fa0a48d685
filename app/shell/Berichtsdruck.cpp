#include "app/shell/Berichtsdruck.h"

#include "app/print/ErzeugePdf.h"
#include "app/print/KopfFussDatenbank.h"
#include "platform/Zeichensatz.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

bool PdfZielPruefen(const std::string& pdf, std::string& fehler)
{
    std::error_code ec;
    const fs::path ziel(pdf);
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    if (fs::is_directory(ziel, ec))
        fehler = pdf + Latin1NachUtf8(" ist ein Ordner");
    else if (!fs::is_directory(ordner, ec))
        fehler = Latin1NachUtf8("der Ordner von ") + pdf + Latin1NachUtf8(" fehlt");
    else if (access(ordner.c_str(), W_OK) != 0 || (fs::exists(ziel, ec) && access(ziel.c_str(), W_OK) != 0))
        fehler = pdf + Latin1NachUtf8(" kann nicht geschrieben werden");
    return fehler.empty();
}

std::string BerichtDrucken(const std::string& ergebnis, const std::string& pdf)
{
    Druckvorgaben vorgaben;
    vorgaben.angaben = Anwendungsdruck().Aktiv().angaben;
    std::string fehler;
    if (!DruckKopfFuss(vorgaben.kopfFuss, fehler))
        return Latin1NachUtf8(fehler);
    return Latin1NachUtf8(Anwendungsdruck().ErzeugePdf(ergebnis, vorgaben, pdf));
}
