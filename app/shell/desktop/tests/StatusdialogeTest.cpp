// The status window's ending, its list's width and lines, its repainting that runs no page request, and the
// conversion windows before they exist.
#include "app/shell/desktop/Statusdialoge.h"
#include "app/browser/tests/Seitenhilfen.h"
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>

namespace {

std::vector<std::string> Zeilen(CHListBox& liste)
{
    std::vector<std::string> zeilen;
    for (int i = 0; i < liste.count(); ++i)
        zeilen.push_back(liste.item(i)->text().toLatin1().toStdString());
    return zeilen;
}

TEST(CDlgMavrStatus, EndingWithAndWithoutMessages)
{
    QWidget hauptfenster;
    CDlgMavrStatus status(nullptr);
    EXPECT_EQ(status.CreateDia(&hauptfenster), 1);
    EXPECT_FALSE(hauptfenster.isEnabled());
    EXPECT_FALSE(status.Ok().isEnabled());
    EXPECT_EQ(status.EndDia(), 1);
    EXPECT_EQ(status.IsOpen(), 0);
    EXPECT_TRUE(hauptfenster.isEnabled());
    EXPECT_FALSE(status.isVisible());

    status.CreateDia(&hauptfenster);
    status.AddTextError("Querschnitt Q1 fehlt");
    EXPECT_EQ(status.EndDia(), 0);
    EXPECT_EQ(status.IsOpen(), 1);
    EXPECT_TRUE(status.Ok().isEnabled());
    EXPECT_TRUE(status.isVisible());
    // The close box gives the main window back and leaves the window for the user to confirm.
    status.close();
    EXPECT_TRUE(status.isVisible());
    EXPECT_TRUE(hauptfenster.isEnabled());
    status.Ok().click();
    EXPECT_EQ(status.IsOpen(), 0);
    EXPECT_FALSE(status.isVisible());
}

TEST(CDlgMavrStatus, EveryNonEmptyLineIsShownAndTheLastSelected)
{
    struct Fall {
        const char* text;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"eins", {"eins"}},
        {"eins\nzwei\ndrei", {"eins", "zwei", "drei"}},
        // An empty line does not end the message, nor is it shown.
        {"eins\n\ndrei", {"eins", "drei"}},
        {"\neins\n", {"eins"}},
        {"", {}},
    };
    for (const Fall& f : faelle) {
        CDlgMavrStatus status(nullptr);
        status.CreateDia(nullptr);
        status.AddTextError(f.text);
        EXPECT_EQ(Zeilen(status.Liste()), f.zeilen) << f.text;
        if (!f.zeilen.empty()) {
            EXPECT_EQ(status.Liste().currentRow(), status.Liste().count() - 1) << f.text;
        }
        status.DestroyDia();
    }
}

TEST(CDlgMavrStatus, TheWidestLineKeepsTheScrollRange)
{
    CDlgMavrStatus status(nullptr);
    status.CreateDia(nullptr);
    status.AddTextError("kurz");
    const int kurz = status.Liste().Breiteste();
    status.AddTextError(std::string(300, 'W'));
    const int lang = status.Liste().Breiteste();
    EXPECT_GT(lang, kurz);
    status.AddTextError("kurz");
    EXPECT_EQ(status.Liste().Breiteste(), lang);
    status.DestroyDia();
}

TEST(CDlgMavrStatus, APageRequestWaitsWhileTheWindowRepaints)
{
    std::vector<unsigned> genommen;
    NachrichtenpumpeStarten([&](const platform::Message& m) {
        genommen.push_back(m.message);
        return true;
    });
    CDlgMavrStatus status(nullptr);
    status.CreateDia(nullptr);
    platform::PostThreadMessage(std::this_thread::get_id(), 1099, 0, 0);
    status.AddTextStatus("Konvertiere Bauteil 1");
    status.AddTextError("Bauteil 1 ohne Querschnitt");
    EXPECT_TRUE(genommen.empty());
    EXPECT_TRUE(Warten([&] { return !genommen.empty(); }));
    EXPECT_EQ(genommen, std::vector<unsigned> {1099});
    status.DestroyDia();
    NachrichtenpumpeAnhalten();
}

TEST(CDlgConvertDB, NothingHappensBeforeTheWindowIsMade)
{
    CDlgConvertDB fortschritt(nullptr);
    EXPECT_EQ(fortschritt.SetText("Bauteil 1"), 0);
    fortschritt.StepIt();
    EXPECT_EQ(fortschritt.Text(), "");
    fortschritt.m_StepCount = 10;
    fortschritt.CreateDia(nullptr);
    EXPECT_EQ(fortschritt.Fortschritt().maximum(), 10);
    EXPECT_EQ(fortschritt.SetText("Bauteil 1"), 1);
    EXPECT_EQ(fortschritt.Text(), "Bauteil 1");
    fortschritt.StepIt();
    EXPECT_EQ(fortschritt.Fortschritt().value(), 1);
    fortschritt.DestroyDia();
    EXPECT_EQ(fortschritt.SetText("Bauteil 2"), 0);
}

}  // namespace
