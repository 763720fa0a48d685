// The printed document in the desktop: a component window's kind loaded into FOP when the window opens, the
// save dialog of the setting PDF/SaveBeforeOpen.
#include "app/shell/desktop/Druckanbindung.h"
#include "app/print/ErzeugePdf.h"
#include "app/shell/desktop/tests/Hauptfensterhilfen.h"
#include "platform/Ordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Bloecke()
{
    std::ifstream in(Anwendungsdruck().Arbeitsordner() + "Bloecke.xsl", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Druckanbindung, DasBauteilfensterLaedtSeineArtInFop)
{
    Fensterumgebung u;
    // The work folder as the program's start leaves it (tests before may have removed the temporary folder).
    ASSERT_EQ(Anwendungsdruck().UpdateTempFop("", "", ""), "");
    std::filesystem::remove(Anwendungsdruck().Arbeitsordner() + "Bloecke.xsl");
    u.Rahmen().OnBtlNew("<mavrost><Statik Name=\"Stabwerk\"/><Nachweis Name=\"EC3\"/><Bauteil Name=\"Träger\"/>"
                        "</mavrost>");
    ASSERT_NE(u.Rahmen().FindHtmlWnd(), nullptr);
    // Built beside the window's start, before any document is asked for: what uses FOP next waits for it.
    EXPECT_TRUE(Anwendungsdruck().Helfer().Laeuft());
    const std::string bloecke = Bloecke();
    EXPECT_NE(bloecke.find("href=\"EC3.xsl\""), std::string::npos) << bloecke;
    EXPECT_NE(bloecke.find("href=\"Statik_Stabwerk.xsl\""), std::string::npos) << bloecke;
}

struct PdfFragen : Rueckfragen {
    std::vector<std::string> vorschlaege;
    std::filesystem::path Speichern(const std::string&) override { return {}; }
    void Meldung(const std::string&) override { }
    std::filesystem::path PdfSpeichern(const std::string& vorschlag) override
    {
        vorschlaege.push_back(vorschlag);
        return "/daten/" + vorschlag + ".pdf";
    }
};

TEST(Druckanbindung, SaveBeforeOpenFragtDenBenutzer)
{
    PdfFragen fragen;
    RueckfragenSetzen(&fragen);
    Druckausgabe druck(Ausgabeordner(), platform::ProzessTempOrdner() + "anbindung/");
    std::string pfad;
    DruckAnbinden(druck, 1);
    EXPECT_EQ(druck.SavePdfAs("Bau - EG - Wand 1", pfad), Druckausgabe::Ziel::Gewaehlt);
    EXPECT_EQ(pfad, "/daten/Bau - EG - Wand 1.pdf");
    // Any other value asks nobody: the PDF goes into a new folder of the work folder.
    for (const int wert : {0, 2}) {
        DruckAnbinden(druck, wert);
        EXPECT_EQ(druck.SavePdfAs("Wand", pfad), Druckausgabe::Ziel::Gewaehlt);
        EXPECT_EQ(pfad.rfind(platform::ProzessTempOrdner() + "anbindung/", 0), 0u) << pfad;
    }
    EXPECT_EQ(fragen.vorschlaege, std::vector<std::string> {"Bau - EG - Wand 1"});
    RueckfragenSetzen(nullptr);
}

}  // namespace
