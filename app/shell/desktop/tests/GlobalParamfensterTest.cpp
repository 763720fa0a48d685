// The global-parameter window of message 1061: the set named by the three parts is read from the per-user folder
// as it stands and reaches the page's start call with its name; a missing set gives the page an empty text.
#include "app/shell/desktop/Nachrichten.h"
#include "app/shell/desktop/tests/Hauptfensterhilfen.h"
#include "platform/Ordner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(GlobalParamfenster, TheNamedSetReachesThePageAsItStandsAndAMissingOneAsNothing)
{
    Fensterumgebung u;
    const fs::path ordner = platform::CreateDataFolder();
    ASSERT_FALSE(ordner.empty());
    // Not the form the document engine writes back: the page gets the file's bytes.
    const std::string satz = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<mavrost>  <Träger b=\"30\"/></mavrost>";
    std::ofstream(ordner / "Büro.EC2.Träger.xml", std::ios::binary) << satz;
    std::ofstream(ordner / "Haus...xml", std::ios::binary) << "<mavrost/>";
    struct Fall {
        const char* text;
        const char* name;
        std::string gelesen;
    };
    const Fall faelle[] = {
        {"Büro|EC2|Träger", "Büro.EC2.Träger", satz},
        // One bar: the second and third parts stay empty, the name ends in two full stops.
        {"Haus|EG", "Haus..", "<mavrost/>"},
        {"Büro|EC2|Stütze", "Büro.EC2.Stütze", ""},
        // Three bars: the third part is dropped.
        {"Büro|EC2|Träger|x", "Büro.EC2.", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(u.Rahmen().OnBtlGlobalParam(f.text), 0);
        C_HtmlWndFenster* fenster = u.Rahmen().FindHtmlWnd();
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->windowTitle(), "Globale Parameter");
        EXPECT_EQ(C_INIT::Get().statFlag & 0x1F, 0u);
        const QJsonArray aufrufe = Fensterumgebung::WartenAuf(*fenster->Eingabeseite(), 1);
        ASSERT_GE(aufrufe.size(), 1);
        const QJsonArray start = aufrufe[0].toArray();
        ASSERT_EQ(start.size(), 10);
        EXPECT_EQ(start[0].toString(), "GlobalParam");
        EXPECT_EQ(start[6].toString(), "");  // no component document
        EXPECT_EQ(start[7].toString().toLatin1().toStdString(), f.gelesen);
        EXPECT_EQ(start[8].toString().toLatin1().toStdString(), f.name);
        EXPECT_EQ(start[5].toString(), "Aus");
        EXPECT_EQ(start[9].toString(), "false");
        fenster->OnCommand(befehl::kDateiSchliessen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
