#include "app/print/KopfFussDatenbank.h"

#include "app/database/CHeadFoot.h"
#include "app/database/C_DBCON.h"
#include "app/print/ErzeugePdf.h"
#include "platform/Ordner.h"

#include <cstdint>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char* const kBereichsnamen[kBereiche] = {"Kopf links", "Kopf Mitte", "Kopf rechts",
                                               "Fuß links",  "Fuß Mitte",  "Fuß rechts"};

// The file ending of the image kinds FOP draws, by their first bytes; empty for anything else.
std::string Bildart(const std::string& datei)
{
    const struct {
        std::string kennung;
        const char* endung;
    } arten[] = {{"\x89PNG\r\n\x1a\n", ".png"}, {"\xFF\xD8\xFF", ".jpg"}, {"GIF8", ".gif"}, {"BM", ".bmp"}};
    for (const auto& a : arten)
        if (datei.compare(0, a.kennung.size(), a.kennung) == 0)
            return a.endung;
    return {};
}

// The image file in a stored picture block, or why there is none.
bool Bilddatei(const std::string& block, std::string& datei, std::string& fehler)
{
    if (block.size() < 4) {
        fehler = "ist kürzer als seine Längenangabe";
        return false;
    }
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i)
        n = n << 8 | static_cast<unsigned char>(block[i]);
    if (n == 0 || n > block.size() - 4) {
        fehler = "ist beschädigt: " + std::to_string(n) + " Bytes angegeben, " + std::to_string(block.size() - 4) +
            " vorhanden";
        return false;
    }
    datei = block.substr(4, n);
    if (Bildart(datei).empty()) {
        fehler = "ist kein PNG-, JPEG-, GIF- oder BMP-Bild";
        return false;
    }
    return true;
}

}  // namespace

std::string LoadHeadFoot(C_DBCON& con, const fs::path& bildordner, KopfFuss& kopfFuss)
{
    CHeadFoot gespeichert(con);
    if (!gespeichert.Load())
        return "Die Kopf- und Fußzeile der Projektdatenbank ist nicht lesbar (Tabelle HeadFoot).";
    KopfFuss neu = kopfFuss;
    neu.seite.rahmen = gespeichert.frame;
    neu.seite.rahmenStaerke = gespeichert.frame > 0 && gespeichert.width == 0 ? 1 : gespeichert.width;
    neu.seite.bildHoehe = gespeichert.pictureHeight;
    for (int i = 0; i < kBereiche; ++i) {
        neu.liste.SetText(i, gespeichert.texts[i]);
        neu.liste.SetImage(i, "");
        if (gespeichert.pictures[i].empty())
            continue;
        std::string datei, fehler;
        if (!Bilddatei(gespeichert.pictures[i], datei, fehler))
            return std::string("Das Bild des Bereichs ") + kBereichsnamen[i] +
                " der Kopf- und Fußzeile in der Projektdatenbank " + fehler + ".";
        std::error_code ec;
        fs::create_directories(bildordner, ec);
        const fs::path pfad = bildordner / ("Bereich" + std::to_string(i) + Bildart(datei));
        std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
        aus << datei;
        if (!aus.flush())
            return "Das Bild der Kopf- und Fußzeile kann nicht nach " + pfad.string() + " geschrieben werden.";
        neu.liste.SetImage(i, pfad.string());
    }
    kopfFuss = std::move(neu);
    return {};
}

bool DruckKopfFuss(KopfFuss& kopfFuss, std::string& fehler)
{
    if (!KopfFussVorgabe(kopfFuss, fehler))
        return false;
    C_DBCON& con = GetGlobalDBCON();
    if (!con.GetDatabase() || !con.GetDatabase()->IsOpen())
        return true;
    const std::string temp = platform::ProzessTempOrdner();
    fehler =
        LoadHeadFoot(con, temp.empty() ? fs::temp_directory_path() / "mavrost-kopffuss" : fs::path(temp) / "kopffuss",
                     kopfFuss);
    return fehler.empty();
}
